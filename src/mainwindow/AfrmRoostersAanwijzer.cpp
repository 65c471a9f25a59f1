/*
 * Works out what the schedule grid's pointer events show and change, on a FlexGrid passed in
 * rather than on widgets. Rows are tied to entries through the entry-number column: a leading
 * number below 1 means the row holds no entry, and every test for entries here uses that rule.
 * grdRooster_MouseUp is the entry point for a release. It restores column widths and then either
 * lets markeer toggle a live or new mark or adjusts the right-click selection. When a mark
 * changed, it republishes the web results.
 */
#include "mainwindow/AfrmRoostersAanwijzer.h"

#include "core/Conversions.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarDatums.h"
#include "core/codeHippodarKlok.h"
#include "core/codeHippodarVertaal.h"
#include "model/codeHippodarGridselectie.h"
#include "model/codeHippodarKolomkoppen.h"
#include "model/codeUitgeslotenRedenen.h"
#include "model/tCOMBINATIE.h"
#include "platform/FlexGrid.h"
#include "publication/codeWebPublicatie.h"

#include <algorithm>

using namespace codeHippodar;

namespace AfrmRoostersAanwijzer {
namespace {

// The leading number of the entry-number cell; it is below 1 for rows without an entry.
double inschrijving(const FlexGrid& grid, int rij)
{
    return conv::leading_number(grid.TextMatrix(rij, kolommen.inr));
}

} // namespace

QString combinatie_info(const FlexGrid& grid, int rij)
{
    const double inr = inschrijving(grid, rij);
    // Rows without an entry get no caption.
    if (inr < 1)
        return {};
    tCOMBINATIE combinatie;
    // The number is clamped to MAX_INSCHRIJVINGEN + 1 before the cast, so the conversion to
    // int32_t stays in range.
    haal_combinatie(combinatie, int32_t(std::min<double>(inr, MAX_INSCHRIJVINGEN + 1)));
    // Both ages are measured against today's date, given as d-M-yyyy text.
    const QString vandaag = nu().date().toString(QStringLiteral("d-M-yyyy"));
    const QString ruiterleeftijd = leeftijd_tekst(combinatie.gebdat, vandaag);
    const QString paardleeftijd = leeftijd_per_kalenderjaar(combinatie.di_gb, vandaag);

    QString tekst = grid.TextMatrix(rij, kolommen.ruiter);
    if (!ruiterleeftijd.isEmpty())
        tekst += QStringLiteral(" (") + ruiterleeftijd + u')';
    const QString paard = grid.TextMatrix(rij, kolommen.paard);
    if (!paard.isEmpty()) {
        tekst += QStringLiteral(" met ") + paard;
        const QString& geslacht = combinatie.geslacht_dier;
        const QString& kleur = combinatie.di_kl;
        // Details join sex, age with "jaar" and colour using ", ", and skip the empty parts. Sex
        // "merrie", age 8 and no colour give " (merrie, 8 jaar)"; no sex gives " (8 jaar,
        // <colour>)".
        QString details;
        if (!geslacht.isEmpty()) {
            details = geslacht;
            if (!paardleeftijd.isEmpty())
                details += QStringLiteral(", ") + paardleeftijd + u' ' + vertaal(QStringLiteral("jaar"));
            if (!kleur.isEmpty())
                details += QStringLiteral(", ") + kleur;
        } else if (!paardleeftijd.isEmpty()) {
            details = paardleeftijd + u' ' + vertaal(QStringLiteral("jaar"));
            if (!kleur.isEmpty())
                details += QStringLiteral(", ") + kleur;
        } else {
            details = kleur;
        }
        if (!details.isEmpty())
            tekst += QStringLiteral(" (") + details + u')';
    }
    return tekst;
}

QString legenda(const QString& uitvoertaal)
{
    // Only "EN", in any letter case, selects the English legend; every other language gets the
    // Dutch one.
    if (uitvoertaal.compare(u"EN", Qt::CaseInsensitive) == 0)
        return QStringLiteral(" E = EL (Eliminated)     R = RET (Retired)     D = DIS (Diskwalified)     N = NS (Not Started)"
                              "     Backspace = wissen (van rechts)     Del = wissen (hele cel ineens)     DoubleClick = calculator");
    return QStringLiteral(" U = Uit (Uitgesloten)     V = Vrijw (Vrijwillig verlaten)     D = Dis (Gediskwalificeerd)"
                          "     N = NG (Niet Gestart)     Backspace = wissen (van rechts)     Del = wissen (hele cel ineens)"
                          "     Dubbelklik = rekenmachine");
}

QString kop_tooltip(int16_t kolom, const QString& rdis)
{
    const auto& k = kolommen;
    // Columns that have a fixed text. The first match wins, so two entries sharing a column index
    // leave that column with the earlier text.
    const std::pair<int16_t, const char16_t*> koppen[] = {
        {k.live, u"live (linkermuisklik) / new (rechtermuisklik"},
        {k.inr, u"Inschrijfnummer"},
        {k.hnr, u"Hoofdstelnummer"},
        {k.cnr, u"Combinatienummer"},
        {k.pklasse, u"Prestatieklasse"},
        {k.hc, u"Hors hippodar"},
        {k.klasse, u"Klasse"},
        {k.categorie, u"Diercategorie"},
        {k.lcat, u"Leeftijdscategorie"},
        {k.hoogte, u"Hoogte"},
        {k.hinspr, u"Hindernisbreedte/Spoorbreedte"},
        {k.restbedrag, u"Nog verschuldigd"},
    };
    for (const auto& [kop, tekst] : koppen)
        if (kolom == kop)
            return QString::fromUtf16(tekst);
    // The proef column's text depends on the discipline code: D, AD and MD give "ProefID", S and
    // MV give the course text, and any other code gives none.
    if (kolom == k.proef) {
        if (rdis == u"D" || rdis == u"AD" || rdis == u"MD")
            return QStringLiteral("ProefID");
        if (rdis == u"S" || rdis == u"MV")
            return QStringLiteral("Parcours (1e, 2e)");
        return {};
    }
    // The score columns a[1..6] and b[1..6] take their description from kolomkop_omschrijving.
    for (int i = 1; i <= 6; ++i)
        if (kolom == k.a[size_t(i)] || kolom == k.b[size_t(i)])
            return kolomkop_omschrijving(kolom);
    return {};
}

QString tooltip(const FlexGrid& grid, int rij, int kolom, const QString& rdis)
{
    QString tekst;
    // Header tooltips apply to row 0, except over the nr column.
    if (rij == 0 && kolom >= 0 && kolom != kolommen.nr)
        tekst = kop_tooltip(int16_t(kolom), rdis);
    const auto& a = kolommen.a;
    // In the odd score columns a[1], a[3] and a[5], a cell starting with "uit" in any case
    // replaces the header text with the exclusion reason: "UIT12" looks up reason 12.
    if (rij >= 0 && rij < grid.Rows() && (kolom == a[1] || kolom == a[3] || kolom == a[5])) {
        const QString cel = grid.TextMatrix(rij, kolom);
        if (cel.left(3).compare(u"uit", Qt::CaseInsensitive) == 0) {
            int16_t reden = 0;
            conv::to_int16(conv::leading_number(cel.mid(3)), reden);
            tekst = codeUitgesloten::uitsluiting_omschrijving(reden, rdis);
        }
    }
    return tekst;
}

void breedtes_herstellen(FlexGrid& grid)
{
    // The scroll position is saved first and restored only after redraw is back on, because width
    // changes can move it.
    const int top_rij = grid.TopRow();
    const int linker_kolom = grid.LeftCol();
    grid.setRedraw(false);
    const auto& k = kolommen;
    const auto herstel = [&](int16_t kolom) {
        // Column indexes outside 0..Cols()-1 are skipped.
        if (kolom >= 0 && kolom < grid.Cols())
            grid.setColWidth(kolom, kolombreedtes[size_t(kolom)]);
    };
    for (int16_t kolom : {k.nr, k.hnr, k.hc, k.klasse, k.kolom20})
        herstel(kolom);
    for (int i = 1; i <= 6; ++i) {
        herstel(k.a[size_t(i)]);
        // A b column narrower than 1 is hidden and is left hidden.
        if (grid.ColWidth(k.b[size_t(i)]) >= 1)
            herstel(k.b[size_t(i)]);
    }
    grid.setRedraw(true);
    grid.setTopRow(top_rij);
    grid.setLeftCol(linker_kolom);
}

bool markeer(FlexGrid& grid, int rij, const QString& merk)
{
    // merk is compared with "live"; any other value toggles the clicked row as "new".
    const bool live = merk == u"live";
    bool gewijzigd_merk = false;
    for (int r = 1; r < grid.Rows(); ++r) {
        const QString oud = grid.TextMatrix(r, kolommen.live).toLower();
        QString nieuw;
        // Rows without an entry are cleared. The clicked row toggles the requested mark. Every
        // other row loses that same mark but keeps any other. Clicking live on row 3 while row 5
        // is live clears row 5 and sets row 3.
        if (inschrijving(grid, r) < 1)
            nieuw.clear();
        else if (r == rij && live)
            nieuw = oud == u"live" ? QString() : QStringLiteral("live");
        else if (r == rij)
            nieuw = oud == u"new" ? QString() : QStringLiteral("new");
        else
            nieuw = oud == merk ? QString() : oud;
        // Cells are compared in lower case and written only when they differ, so the result is
        // true only when some mark really changed.
        if (nieuw != oud) {
            grid.setTextMatrix(r, kolommen.live, nieuw);
            gewijzigd_merk = true;
        }
    }
    return gewijzigd_merk;
}

bool grdRooster_MouseUp(FlexGrid& grid, int Button, int rij, int kolom, QWidget* eigenaar)
{
    // Widths are restored on every release, whatever the button.
    breedtes_herstellen(grid);
    const bool links = Button == 1, rechts = Button == 2;
    // Marks change only for a single-row selection, so a drag over the Live column toggles
    // nothing.
    const bool enkele_rij = grid.Row() == grid.RowSel();
    const bool live_kolom = kolom == kolommen.live;
    bool merk_gewijzigd = false;
    bool menu = false;
    if (links && live_kolom && enkele_rij) {
        merk_gewijzigd = markeer(grid, rij, QStringLiteral("live"));
    } else if (rechts && live_kolom && enkele_rij) {
        merk_gewijzigd = markeer(grid, rij, QStringLiteral("new"));
    } else if (rechts) {
        // The selection's row range, with the header row kept out of the lower bound.
        int r1 = std::max(std::min(grid.Row(), grid.RowSel()), 1);
        int r2 = std::max(grid.Row(), grid.RowSel());
        // A right click on a data row outside the selection moves the current cell there and
        // recolours the selection for that one row.
        if (rij >= 1 && rij < grid.Rows() && (rij < r1 || rij > r2)) {
            grid.set_current_cell(rij, grid.Col());
            r1 = r2 = rij;
            kleur_myFormGridSelectie(grid, false);
        }
        // The menu is offered when any row in the range holds an entry; the loop stops at the
        // first such row.
        if (grid.Row() >= grid.FixedRows())
            for (int r = r1; r <= r2 && r < grid.Rows() && !menu; ++r)
                menu = inschrijving(grid, r) >= 1;
    }
    if (merk_gewijzigd)
        codeWebPublicatie::publiceer_web_uitslag(eigenaar);
    return menu;
}

} // namespace AfrmRoostersAanwijzer
