/*
 * Handles typing in the schedule grid's score columns a[1..6]. KeyDown records the modifier state,
 * clears a cell on Delete and moves the current cell on Return according to the row's method.
 * KeyPress then filters the character: a status letter writes its text into the column that
 * statuskolom picks, backspace trims, and only digits, one point and, for methods 3 and 23, one
 * minus are appended. An emptied score offers to clear the calculator's points. For S and MV
 * disciplines the row's extra columns and the barrage are worked out again. Dialogs run with the
 * timers off.
 */
#include "mainwindow/AfrmRoostersInvoer.h"

#include "core/Conversions.h"
#include "core/MainWindowServices.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarDisciplines.h"
#include "core/codeHippodarProgrammatitel.h"
#include "core/codeHippodarRoostergrids.h"
#include "core/codeHippodarStatuscodes.h"
#include "core/codeHippodarVertaal.h"
#include "core/codeStringbewerkingen.h"
#include "mainwindow/AfrmRoostersRekenmachine.h"
#include "model/codeExtraKolommen.h"
#include "model/codeHippodarJuryScorestring.h"
#include "model/codeRoosterregels.h"
#include "model/codeSoortTabel.h"
#include "model/tROOSTERINFO.h"
#include "platform/FlexGrid.h"
#include "platform/Ui.h"
#include "platform/VbKeys.h"
#include "ranking/codeBarrage.h"
#include "ranking/codeHippodarWisScoresCombinatie.h"
#include "ranking/codeScoresSpringen.h"
#include "ranking/codeUitgesloten.h"

#include <algorithm>
#include <initializer_list>

using namespace codeHippodar;

namespace {

bool een_van(int16_t methode, std::initializer_list<int16_t> methodes)
{
    return std::find(methodes.begin(), methodes.end(), methode) != methodes.end();
}

// The index 1..6 of a score column, 0 for any other column.
int a_index(int kolom)
{
    for (int i = 1; i <= 6; ++i)
        if (kolom == kolommen.a[size_t(i)])
            return i;
    return 0;
}

// The entry number a row's entry-number cell holds; 0 for rows without an entry (empty, "0", "P",
// above the last entry). Compared before narrowing, so that 70000 is not read as a small number.
int16_t inschrijving_van_rij(const FlexGrid& grid, int rij)
{
    // Blanks are trimmed before the tests, so " P " also counts as no entry.
    const QString tekst = codeStringbewerkingen::trim_blanks(grid.TextMatrix(rij, kolommen.inr));
    if (tekst.isEmpty() || tekst == u"0" || tekst.compare(u"P", Qt::CaseInsensitive) == 0)
        return 0;
    const double waarde = conv::leading_number(tekst);
    if (waarde > MAX_INSCHRIJVINGEN || waarde < 1)
        return 0;
    return conv::text_to_int16(tekst);
}

bool springen_of_mennen(int16_t methode)
{
    const QString discipline = discipline_van_ringtype(methode);
    return discipline == u"S" || discipline == u"MV";
}

} // namespace

QString AfrmRoostersInvoer::statustekst(const QString& uitvoertaal, QChar letter)
{
    // English uses the letters E, R, D and N, other languages U, V, D and N. A letter without a
    // status gives empty text and is then not written at all.
    if (uitvoertaal.compare(u"EN", Qt::CaseInsensitive) == 0) {
        switch (letter.unicode()) {
        case u'E': return QStringLiteral("EL");
        case u'R': return QStringLiteral("RET");
        case u'D': return QStringLiteral("DIS");
        case u'N': return QStringLiteral("NS");
        default: return {};
        }
    }
    switch (letter.unicode()) {
    case u'U': return QStringLiteral("U");
    case u'V': return QStringLiteral("Vrijw");
    case u'D': return QStringLiteral("Dis");
    case u'N': return QStringLiteral("NG");
    default: return {};
    }
}

int16_t AfrmRoostersInvoer::statuskolom(int16_t methode, int16_t kolom)
{
    const int i = a_index(kolom);
    const auto& a = kolommen.a;
    // A status goes to the first column of its group. In these methods a[1..4] all map to a[1];
    // further groups pair the columns. In the last group, i=4 gives a[4 - 5 % 2] = a[3], and i=3
    // gives a[3 - 0] = a[3].
    if (een_van(methode, {0, 7, 12, 13, 15}))
        return i >= 1 && i <= 4 ? a[1] : kolom;
    if (een_van(methode, {1, 2, 3, 5, 8, 10, 16, 17, 19, 20, 22, 23}))
        return i == 1 || i == 2 ? a[1] : i == 3 || i == 4 ? a[3] : kolom;
    if (methode == 4)
        return i == 1 || i == 2 ? a[1] : kolom;
    if (een_van(methode, {6, 9, 11, 14, 18, 21}))
        return i >= 1 ? a[size_t(i - (i + 1) % 2)] : kolom;
    return kolom;
}

bool AfrmRoostersInvoer::voorbij_kolomgrens(int16_t methode, int16_t kolom)
{
    // In these methods, score columns past a[4] (past a[2] for method 4) take no typed characters.
    if (een_van(methode, {0, 7, 12, 13, 15, 1, 2, 19, 20, 3, 5, 8, 23, 10, 16, 17}))
        return kolom > kolommen.a[4];
    if (methode == 4)
        return kolom > kolommen.a[2];
    return false;
}

AfrmRoostersInvoer::Cel AfrmRoostersInvoer::enter_doel(int16_t methode, Cel huidig, int laatste_rij)
{
    const int i = a_index(huidig.kolom);
    const auto& a = kolommen.a;
    const auto rechts = [&] { return Cel{huidig.rij, huidig.kolom + 1}; };
    const auto volgende_rij = [&](int kolom) {
        return huidig.rij < laatste_rij ? Cel{huidig.rij + 1, kolom} : huidig;
    };
    // Return walks across a row's group and then down to the group's first column on the next row;
    // on the last row it stays put. Method 1 in a[2] goes to a[1] of the next row, and in a[3] to
    // a[4].
    if (een_van(methode, {0, 7, 12, 13, 15, 5, 10, 16})) {
        if (i >= 4)
            return volgende_rij(a[1]);
        return i >= 1 ? rechts() : huidig;
    }
    if (een_van(methode, {1, 2, 3, 8, 17, 19, 20, 22, 23})) {
        if (i == 1 || i == 3)
            return rechts();
        if (i == 2 || i == 4)
            return volgende_rij(a[size_t(i - 1)]);
        return huidig;
    }
    if (methode == 4) {
        if (i == 1)
            return rechts();
        if (i == 2)
            return volgende_rij(a[1]);
        return huidig;
    }
    // In the paired methods, odd columns step right and even ones drop to the odd column of the
    // next row.
    if (een_van(methode, {6, 9, 11, 14, 18, 21})) {
        if (i % 2 == 1)
            return rechts();
        if (i >= 2)
            return volgende_rij(a[size_t(i - 1)]);
    }
    return huidig;
}

void AfrmRoostersInvoer::vraag_wissen_rekenmachine(int32_t inr, int16_t omloop)
{
    if (inr < 1 || inr > MAX_INSCHRIJVINGEN)
        return;
    // The question is asked only when the calculator holds dressage or jumping points for that
    // entry.
    if (!heeft_scores_dressuur(int16_t(inr), roosternummer) && !codeScoresSpringen::heeft_scores_springen(inr, omloop))
        return;
    // A re-import while the question waits could move the rows under the answer.
    const TimersUit timers_uit;
    if (Ui::instance().msgbox(QStringLiteral("punten ook uit de rekenmachine verwijderen?"), vb::vbYesNo | vb::vbQuestion,
                              programmatitel())
        == vb::vbYes)
        wis_scores_combinatie(inr, roosternummer, omloop);
}

void AfrmRoostersInvoer::grdRooster_KeyDown(int& KeyCode, int Shift)
{
    laatste_shift = int16_t(Shift);
    // With Ctrl held the key is swallowed.
    if (Shift & vbkeys::vbCtrlMask) {
        KeyCode = 0;
        return;
    }
    FlexGrid& grid = grdRooster();
    const int16_t kolom = int16_t(grid.Col());
    // Only the score columns react.
    if (a_index(kolom) == 0)
        return;
    const int rij = grid.Row();
    const int16_t inr = inschrijving_van_rij(grid, rij);
    const int16_t methode = codeRoosterregels::manier_van_regel(roosterinfo.rcom, inr);
    const bool wissen = KeyCode == vbkeys::vbKeyDelete;
    bool cel_gewist = false;

    if (wissen) {
        // Delete ignores the header and empty cells, so no question is asked for them.
        if (rij >= 1 && !grid.TextMatrix(rij, kolom).isEmpty()) {
            grid.setTextMatrix(rij, kolom, QString());
            cel_gewist = true;
            vraag_wissen_rekenmachine(inr, AfrmRoostersRekenmachine::omloop_van_kolom(kolom));
            gewijzigd = true;
        }
    } else if (KeyCode == vbkeys::vbKeyReturn) {
        const Cel doel = enter_doel(methode, {rij, kolom}, grid.Rows() - 1);
        if (doel != Cel{rij, kolom})
            grid.set_current_cell(doel.rij, doel.kolom);
    }

    if (selectiewerk)
        selectiewerk();
    // Every key in a score column, arrows too, would recompute all rows. With the extra columns kept
    // current after each change, only an emptied cell changes anything: its row and its combined
    // ranking.
    if (cel_gewist && springen_of_mennen(methode))
        codeExtraKolommen::bepaal_extra_kolommen_na_toets(int16_t(rij));
    // The barrage is worked out again after any Delete, even when no cell was emptied.
    if (wissen) {
        codeBarrage::na_toets();
        main_window_services().bepaal_barrage(QStringLiteral("Private Sub grdRooster_KeyDown"), true);
    }
}

void AfrmRoostersInvoer::grdRooster_KeyPress(int& KeyAscii)
{
    // A character whose KeyDown came with any modifier is ignored.
    if (laatste_shift != 0)
        return;
    FlexGrid& grid = grdRooster();
    const int16_t kolom = int16_t(grid.Col());
    if (a_index(kolom) == 0)
        return;
    actieve_omloop = AfrmRoostersRekenmachine::omloop_van_kolom(kolom);
    const int rij = grid.Row();
    const int16_t inr = inschrijving_van_rij(grid, rij);
    if (rij < grid.FixedRows() || inr < 1)
        return;
    const int16_t methode = codeRoosterregels::manier_van_regel(roosterinfo.rcom, inr);

    const QString oorspronkelijk = grid.TextMatrix(rij, kolom);
    const QChar getypt(KeyAscii);
    const QChar letter = getypt.toUpper();
    const bool is_letter = letter >= u'A' && letter <= u'Z';
    const int backspace = 8, escape = 27;
    // In tables of sort "S", any non-letter other than 7, backspace or escape opens the calculator
    // instead of being typed.
    if (!is_letter && KeyAscii != 7 && KeyAscii != backspace && KeyAscii != escape
        && codeSoortTabel::soort_tabel(methode, actieve_omloop) == u"S") {
        KeyAscii = 0;
        if (toon_calculator)
            toon_calculator();
        return;
    }
    // Escape is the only key reaching here that leaves gewijzigd alone.
    if (KeyAscii != escape)
        gewijzigd = true;

    QString c = getypt;
    if (is_letter) {
        const QString status = statustekst(uitvoertaal, letter);
        if (!status.isEmpty()) {
            const int16_t doel = statuskolom(methode, kolom);
            QString tekst = status;
            // An exclusion asks for a reason in a dialog primed with the target cell, and its
            // result replaces the plain "U".
            if (status == u"U") {
                auto& uitsluiting = codeUitgesloten::uitsluiting;
                uitsluiting.celtekst = grid.TextMatrix(rij, doel);
                uitsluiting.discipline = discipline_van_ringtype(methode);
                uitsluiting.datum = roosterinfo.rdatum;
                {
                    // A re-import while the dialog waits could put the answer on another entry.
                    const TimersUit timers_uit;
                    codeUitgesloten::vraag_uitsluiting(eigenaar);
                }
                tekst = uitsluiting.celtekst;
            }
            grid.setTextMatrix(rij, doel, tekst);
            KeyAscii = 0;
        }
    }
    if (KeyAscii == backspace) {
        KeyAscii = 0;
        QString tekst = grid.TextMatrix(rij, kolom);
        // Backspace on a status clears the whole cell; otherwise it drops the last character.
        if (is_statuscode(tekst))
            tekst.clear();
        else
            tekst.chop(1);
        grid.setTextMatrix(rij, kolom, tekst);
        if (tekst.isEmpty())
            vraag_wissen_rekenmachine(inr, AfrmRoostersRekenmachine::omloop_van_kolom(kolom));
    }
    if (voorbij_kolomgrens(methode, kolom))
        c.clear();

    const QString voor = grid.TextMatrix(rij, kolom);
    // A cell 8 characters long, or one holding a status, takes no further characters.
    if (voor.size() == 8 || is_statuscode(voor)) {
        // A status or a shortened cell changes the row's extra columns as a digit does; keeping
        // them current here lets the next key recompute only its own row.
        if (springen_of_mennen(methode))
            codeExtraKolommen::bepaal_extra_kolommen_na_toets(int16_t(rij));
        return;
    }
    // A comma is accepted as the decimal point. A second point is dropped, and so is a minus,
    // unless the method is 3 or 23 and the cell has none yet.
    if (c == u",")
        c = QStringLiteral(".");
    if (c == u"." && voor.contains(u'.'))
        c.clear();
    if (c == u"-" && (voor.contains(u'-') || (methode != 3 && methode != 23)))
        c.clear();
    if (c.size() == 1 && ((c[0] >= u'0' && c[0] <= u'9') || c[0] == u'.' || c[0] == u'-'))
        grid.setTextMatrix(rij, kolom, voor + c);
    KeyAscii = 0;
    if (springen_of_mennen(methode)) {
        codeExtraKolommen::bepaal_extra_kolommen_na_toets(int16_t(rij));
        // The barrage is worked out again only when the key actually changed the cell.
        if (grid.TextMatrix(rij, kolom) != oorspronkelijk) {
            codeBarrage::na_toets();
            main_window_services().bepaal_barrage(QStringLiteral("Private Sub grdRooster_KeyPress"), true);
        }
    }
}
