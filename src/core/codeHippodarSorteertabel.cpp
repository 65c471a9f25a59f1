/*
 * Stores each row once in rijen_; volgorde_ maps each position to a stored row, so moves and
 * reorders permute only integers, while texts and cached numbers stay put.
 */
#include "core/codeHippodarSorteertabel.h"

#include "core/Conversions.h"

#include <algorithm>
#include <cassert>

namespace codeHippodar {

// Copies the text only when it holds a comma: "3,5" becomes "3.5" and reads as 3.5.
double sorteerwaarde(const QString& tekst)
{
    if (!tekst.contains(u','))
        return conv::leading_number(tekst);
    return conv::leading_number(QString(tekst).replace(u',', u'.'));
}

QString Sorteertabel::TextMatrix(int rij, int kolom) const
{
    return geldig(rij, kolom) ? rij_op(rij).tekst[static_cast<size_t>(kolom)] : QString();
}

void Sorteertabel::setTextMatrix(int rij, int kolom, const QString& tekst)
{
    if (!geldig(rij, kolom))
        return;
    Rij& r = rij_op(rij);
    r.tekst[static_cast<size_t>(kolom)] = tekst;
    // The cached number is rewritten with the text, so getal never disagrees with TextMatrix.
    r.getal[static_cast<size_t>(kolom)] = sorteerwaarde(tekst);
}

void Sorteertabel::AddItem(const QString& regel)
{
    std::array<QString, KOLOMMEN> cellen;
    const QStringView tekst(regel);
    qsizetype begin = 0;
    for (size_t kolom = 0; kolom < KOLOMMEN; ++kolom) {
        const qsizetype tab = tekst.indexOf(u'\t', begin);
        // "a\tb" fills columns 0 and 1 and leaves the others empty; the tenth cell ends at the
        // next TAB, and whatever follows it is dropped.
        cellen[kolom] = tekst.mid(begin, tab < 0 ? -1 : tab - begin).toString();
        if (tab < 0)
            break;
        begin = tab + 1;
    }
    voeg_toe(std::move(cellen));
}

void Sorteertabel::voeg_toe(std::array<QString, KOLOMMEN>&& cellen)
{
    Rij r;
    r.tekst = std::move(cellen);
    for (size_t kolom = 0; kolom < KOLOMMEN; ++kolom)
        r.getal[kolom] = sorteerwaarde(r.tekst[kolom]);
    // A new row's position is the end of the order and points to its own storage index.
    volgorde_.push_back(static_cast<int>(rijen_.size()));
    rijen_.push_back(std::move(r));
}

void Sorteertabel::setRowPosition(int rij, int positie)
{
    // An out-of-range row or position, or a move onto itself, changes nothing.
    if (!geldig(rij, 0) || !geldig(positie, 0) || rij == positie)
        return;
    const auto van = volgorde_.begin() + rij;
    const auto naar = volgorde_.begin() + positie;
    // With A B C D, row 3 to position 0 rotates to D A B C; row 0 to position 2 rotates to B C A
    // D.
    if (rij > positie)
        std::rotate(naar, van, van + 1);
    else
        std::rotate(van, van + 1, naar + 1);
}

// `volgorde` names current positions, so it is composed with the existing mapping rather than
// taken as storage indexes.
void Sorteertabel::herschik(const std::vector<int>& volgorde)
{
    assert(volgorde.size() == volgorde_.size());
    std::vector<int> nieuw;
    nieuw.reserve(volgorde.size());
    for (const int rij : volgorde)
        nieuw.push_back(volgorde_[static_cast<size_t>(rij)]);
    volgorde_ = std::move(nieuw);
}

} // namespace codeHippodar
