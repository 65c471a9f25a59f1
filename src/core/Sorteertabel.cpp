/*
 * Rows of fixed-width text columns in which each cell also keeps a numeric sort value, derived
 * whenever the cell is set, so sorting compares numbers without parsing text again. Rows arrive as
 * tab-separated lines and are reordered by moving one row or by applying a whole new order.
 */
#include "core/Sorteertabel.h"

#include "core/Conversions.h"

#include <algorithm>
#include <cassert>

namespace codeHippodar {

double sorteerwaarde(const QString& tekst)
{
    // A decimal comma counts as a point: "7,5" is parsed as "7.5"; text without a comma is parsed
    // without a copy.
    if (!tekst.contains(u','))
        return conv::leading_number(tekst);
    return conv::leading_number(QString(tekst).replace(u',', u'.'));
}

QString Sorteertabel::TextMatrix(int rij, int kolom) const
{
    return geldig(rij, kolom) ? rijen_[static_cast<size_t>(rij)].tekst[static_cast<size_t>(kolom)] : QString();
}

void Sorteertabel::setTextMatrix(int rij, int kolom, const QString& tekst)
{
    if (!geldig(rij, kolom))
        return;
    Rij& r = rijen_[static_cast<size_t>(rij)];
    r.tekst[static_cast<size_t>(kolom)] = tekst;
    r.getal[static_cast<size_t>(kolom)] = sorteerwaarde(tekst);
}

double Sorteertabel::getal(int rij, int kolom) const
{
    return geldig(rij, kolom) ? rijen_[static_cast<size_t>(rij)].getal[static_cast<size_t>(kolom)] : 0.0;
}

void Sorteertabel::AddItem(const QString& regel)
{
    Rij r;
    const QStringView tekst(regel);
    qsizetype begin = 0;
    for (size_t kolom = 0; kolom < KOLOMMEN; ++kolom) {
        const qsizetype tab = tekst.indexOf(u'\t', begin);
        r.tekst[kolom] = tekst.mid(begin, tab < 0 ? -1 : tab - begin).toString();
        r.getal[kolom] = sorteerwaarde(r.tekst[kolom]);
        // Text after the tab that ends the last column is dropped.
        if (tab < 0)
            break;
        begin = tab + 1;
    }
    rijen_.push_back(std::move(r));
}

void Sorteertabel::setRowPosition(int rij, int positie)
{
    if (!geldig(rij, 0) || !geldig(positie, 0) || rij == positie)
        return;
    const auto van = rijen_.begin() + rij;
    const auto naar = rijen_.begin() + positie;
    // With rows A B C D, moving 3 to 1 gives A D B C, and moving 0 to 2 gives B C A D.
    if (rij > positie)
        std::rotate(naar, van, van + 1);
    else
        std::rotate(van, van + 1, naar + 1);
}

void Sorteertabel::herschik(const std::vector<int>& volgorde)
{
    // volgorde[i] names the old row that becomes row i.
    assert(volgorde.size() == rijen_.size());
    std::vector<Rij> nieuw;
    nieuw.reserve(rijen_.size());
    for (const int rij : volgorde)
        nieuw.push_back(std::move(rijen_[static_cast<size_t>(rij)]));
    rijen_ = std::move(nieuw);
}

} // namespace codeHippodar
