#pragma once
// The detail items every dressage calculator keeps in an entry's jury_scorestring: a judge number,
// "_" and a movement column or a suffix ("1_14:7.5", "2_s:210"), and "not" for the note. Each
// calculator restores the items it knows and skips the rest.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <string>
#include <vector>

namespace dressuurdetail {

struct Juryitem {
    int16_t jurylid = 0;
    QString achtervoegsel; // the key from its third character: a column number or a suffix
    QString waarde;
};

struct Detail {
    std::vector<Juryitem> items;
    bool heeft_notitie = false;
    QString notitie; // with line breaks, as the note box shows it
};

// Reads a detail string as the store keeps it. Items without a key (the leading schedule number)
// or without "_" are skipped. The terminating Chr(7) is not part of any value.
Detail lees(const QString& scorestring);

// The column of a numeric suffix ("14"); false for any other suffix.
bool kolom_van(const QString& achtervoegsel, int& kolom);

// Each judge's items as every calculator restores them: only judges 1 to juryleden count; an item
// named by a movement column below kolommen is a mark (zet_cijfer(j, kolom, waarde)), any other goes
// first to herstel_item(j, naam, waarde), which returns false for an item the calculator does not
// keep; that one is read as a column still when it names one.
template <class ZetCijfer, class HerstelItem>
void herstel(const Detail& detail, int juryleden, int kolommen, ZetCijfer zet_cijfer, HerstelItem herstel_item)
{
    for (const Juryitem& item : detail.items) {
        const int j = item.jurylid;
        if (j < 1 || j > juryleden)
            continue;
        const QString& naam = item.achtervoegsel;
        // A movement column starts with a digit, which no named item does.
        const bool kolomnaam = !naam.isEmpty() && naam[0].isDigit();
        if (!kolomnaam && herstel_item(j, naam, item.waarde))
            continue;
        int kolom = 0;
        if (kolom_van(naam, kolom) && kolom >= 0 && kolom < kolommen)
            zet_cijfer(j, kolom, item.waarde);
    }
}

// Builds the items of a detail string in the order they are added.
class Schrijver {
public:
    void voeg_toe(int jurylid, const QString& achtervoegsel, const QString& waarde);
    // The same with the movement column as suffix.
    void voeg_toe(int jurylid, int kolom, const QString& waarde);
    // "not:" and the note in its stored form; always the last item.
    void notitie(const QString& tekst);
    QString tekst() const;

private:
    void scheiding();
    void voeg(const QString& tekst);
    std::u16string tekst_;
};

} // namespace dressuurdetail
