/*
 * Prints the start list in two passes. The test pass asks for the options and the printer, lays
 * the list out and counts its pages; the real pass prints with that total in each footer. Pass
 * walks the grid rows for each copy, ends a page when too little room is left, and repeats caption
 * row 0 at the top of the next page. Paginering opens pages only when needed, and Afdrukbezig
 * holds the grid and the busy flag for the length of a pass.
 */
#include "output/codeStartlijstafdruk.h"

#include "core/Conversions.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarAfdrukhulp.h"
#include "core/codeHippodarRoostergrids.h"
#include "core/codeHippodarStartlijstpunten.h"
#include "core/codeHippodarVertaal.h"
#include "core/tOPMAAK.h"
#include "model/codeHippodarAfdrukregels.h"
#include "model/codeRoosterregels.h"
#include "model/tROOSTERINFO.h"
#include "model/tWEDSTRIJD.h"
#include "output/Eenheden.h"
#include "output/Uitvoeropties.h"
#include "output/codeAfdrukpagina.h"
#include "output/codeStartlijstrij.h"
#include "platform/Printer.h"
#include "platform/Printers.h"
#include "platform/Ui.h"

#include <QtGlobal>
#include <cmath>

namespace codeStartlijstafdruk {

using namespace codeHippodar;
using namespace codeAfdrukpagina;

namespace {

// kies_printer ends the program if this is still unset.
PrinterkeuzeVenster printerkeuze_venster = nullptr;

class Pass {
public:
    Pass(bool echte_pass, int16_t totaal)
        : paginering(echte_pass)
        , paginas(totaal)
    {
    }

    void open_pagina() { paginering.open_pagina(); }

    int extra_regels() const
    {
        // The judges' sheet needs two lines per judge, with rajl clamped to 0..5: rajl 3 gives 6
        // lines, and rajl 9 gives 10.
        return publicatie_instellingen.jurykladlijst ? 2 * std::clamp<int>(roosterinfo.rajl, 0, 5) : 0;
    }

    bool past_niet(double nodig)
    {
        Printer& p = printer();
        return p.ScaleHeight() - printer_marge_onder < p.CurrentY + nodig;
    }

    double regelhoogte() { return printer().TextHeight(); }

    void pagina_einde()
    {
        // Counts the pages of the current copy only, because kopie sets it back to 0.
        ++pagina;
        if (publicatie_instellingen.jurykladlijst) {
            printer().CurrentX = 0;
            printer().Print(QString());
            // On the judges' sheet the signature comes before the footer.
            printer_ondertekening();
        }
        printer_paginavoet(roosterinfo, QStringLiteral("Startlijst"), QString::number(pagina),
                           QString::number(paginas));
        paginering.pagina_klaar();
    }

    void rij(int16_t r)
    {
        open_pagina();
        const FlexGrid& grid = grdRooster();
        codeStartlijstrij::naarPRINTER_startlijstrij(r, grid, !grid.TextMatrix(r, kolommen.hc).isEmpty());
    }

    void kopie()
    {
        pagina = 0;
        open_pagina();
        printer_lijstkop(codeOpmaak::opmaak_startlijst, vertaal(QStringLiteral("STARTLIJST")),
                         wedstrijdinfo.wedstrijdtekstbovenstartlijsten, roosterinfo.rkop);

        const FlexGrid& grid = grdRooster();
        for (int r = 0; r < grid.Rows(); ++r) {
            // Row 0 is the caption and is always printed; the selection filters only the entries.
            if (r >= 1 && publicatie_instellingen.alleen_selectie && !codeRoosterregels::regel_in_selectie(int16_t(r)))
                continue;
            rij(int16_t(r));
            // The check comes after the row is printed. If there is no room for 4 more lines plus
            // the judges' lines (10 line heights when extra_regels is 6), the page ends and the
            // caption starts the next one.
            if (past_niet((4 + extra_regels()) * regelhoogte())) {
                pagina_einde();
                rij(0);
            }
        }

        if (!roosterinfo.rvoet.trimmed().isEmpty()) {
            const int16_t tekstregels = aantal_tekstregels(roosterinfo.rvoet);
            const double nodig = conv::round_half_even((4 + extra_regels() + tekstregels) * regelhoogte());
            // The footer text is not split; if it does not fit, it moves as a whole to a new page.
            if (past_niet(nodig))
                pagina_einde();
            open_pagina();
            printer().CurrentX = 0;
            printer().Print(QString());
            printer().Print(QString());
            printer_vrije_tekst(roosterinfo.rvoet, false);
        }
        printer().CurrentX = 0;
        printer().Print(QString());
        printer().Print(QString());
        // Each copy ends with a page end, and so with a footer.
        pagina_einde();
    }

    int16_t pagina = 0;

private:
    Paginering paginering;
    int16_t paginas;
};

// Asks what the list shows and on which printer; false when the secretary cancelled.
bool vragen(QWidget* venster)
{
    if (!Uitvoeropties::toon_uitvoeropties(QStringLiteral("afdruk_startlijst"), venster))
        return false;
    if (!kies_printer(venster, QStringLiteral("startlijst")))
        return false;

    auto& v = publicatie_instellingen;
    v.ruiternaamkolomvlag = true;
    v.diernaamkolomvlag = true;
    // Every score and total column is cleared first, and only the method's score columns are
    // switched back on.
    for (int k = 1; k <= 6; ++k)
        v.puntenkolomvlag[size_t(k)] = v.totaalkolomvlag[size_t(k)] = false;
    // The judges' sheet always shows scores without asking; otherwise only a "yes" answer shows
    // them.
    bool punten_tonen = v.jurykladlijst;
    if (!punten_tonen)
        punten_tonen = vraag_punten_op_startlijst() == u"yes";
    if (punten_tonen)
        for (int k = 1; k <= puntenkolommen_voor_methode(roosterinfo.rcom); ++k)
            v.puntenkolomvlag[size_t(k)] = true;
    return true;
}

} // namespace

void registreer_printerkeuze_venster(PrinterkeuzeVenster opener)
{
    printerkeuze_venster = opener;
}

void marges_zetten(const tOPMAAK& o, const PrintDevice& apparaat)
{
    const auto marge = [](const QString& mm, double papier, double bedrukbaar) {
        const double twips = Eenheden::mm_naar_twips(int32_t(conv::round_half_even(conv::leading_number(mm))));
        // Half the unprintable strip (paper minus printable area) is taken off each side, and the
        // result is rounded down and kept at zero or more. A 1000-twip margin on paper that is 400
        // twips larger than its printable area gives 800.
        return int32_t(std::max(0.0, std::floor(twips - (papier - bedrukbaar) / 2)));
    };
    printer_marge_boven = marge(o.bovenmarge, apparaat.paper_height(), apparaat.printable_height());
    printer_marge_onder = marge(o.ondermarge, apparaat.paper_height(), apparaat.printable_height());
    printer_marge_links = marge(o.linkermarge, apparaat.paper_width(), apparaat.printable_width());
    printer_marge_rechts = marge(o.rechtermarge, apparaat.paper_width(), apparaat.printable_width());
}

int16_t orientatie()
{
    // Any value other than "portrait" gives landscape.
    return publicatie_instellingen.papierstand == u"portrait" ? 1 : 2;
}

bool kies_printer(QWidget* venster, const QString& uitvoer)
{
    if (!printerkeuze_venster)
        qFatal("The printer choice was asked for before the window library registered it");
    printerkeuze_venster(venster, uitvoer);
    // The dialog sets geannuleerd.
    return !geannuleerd;
}

bool document_afsluiten(const QString& printernaam)
{
    Printer& p = printer();
    p.EndDoc();
    if (!p.failed())
        return true;
    Ui::instance().msgbox(QStringLiteral("Het afdrukken op printer '") + printernaam + QStringLiteral("' is mislukt."),
                          vb::vbOKOnly | vb::vbExclamation);
    return false;
}

void Paginering::open_pagina()
{
    // open_te_maken starts false, so the first drawing uses the document's own first page and no
    // NewPage is issued for it.
    if (open_te_maken) {
        printer().NewPage();
        open_te_maken = false;
    }
}

void Paginering::pagina_klaar()
{
    // In the test pass each page is thrown away; in the real pass the next page opens only when
    // something is drawn on it.
    if (echt)
        open_te_maken = true;
    else
        printer().KillDoc();
    printer_naar_bovenmarge();
}

Afdrukbezig::Afdrukbezig()
    : redraw(grdRooster().Redraw())
{
    grdRooster().setRedraw(false);
    afdrukken_bezig = true;
}

Afdrukbezig::~Afdrukbezig()
{
    grdRooster().setRedraw(redraw);
    afdrukken_bezig = false;
}

int puntenkolommen_voor_methode(int16_t rcom)
{
    switch (rcom) {
    case 0: case 7: case 12: case 13: case 15:
        return 3;
    case 1: case 2: case 3: case 5: case 8: case 10: case 11: case 16: case 17: case 19: case 20: case 22: case 23:
        return 4;
    case 4:
        return 2;
    // Method 21 carries six, as the rich-text start list does.
    case 6: case 9: case 14: case 18: case 21:
        return 6;
    // Methods that are not listed get no score columns.
    default:
        return 0;
    }
}

bool startlijst_naar_printer_uitvoeren(QWidget* venster, const QString& soort, int16_t& paginas)
{
    if (afdrukken_bezig)
        return false;
    Uitvoeropties::uitvoersoort = QStringLiteral("afdruk_startlijst");
    // Any kind other than "test" counts as the real pass.
    const bool echt = soort != u"test";
    // Only the test pass asks; the real pass uses the same choices.
    if (!echt && !vragen(venster))
        return false;

    const Afdrukbezig bezig;
    Printers& printers = Printers::instance();
    const QString printernaam = printers.huidige_printer();
    printer().set_device(printers.apparaat(!echt, orientatie()));
    // The margins are set only in the test pass and the real pass keeps them.
    if (!echt)
        marges_zetten(codeOpmaak::opmaak_startlijst, printer().device());
    codeStartlijstrij::vergeet_maten();
    Printer& p = printer();
    p.FontName = publicatie_instellingen.algemeen_fontname;
    p.Orientation = orientatie();
    p.FontSize = conv::leading_number(lettergrootte_tekst);
    p.FontBold = false;
    p.ForeColor = Qt::black;

    // The test pass lays out at most one copy, because its page count is per copy.
    const int kopieen = echt ? publicatie_instellingen.aantal_afdrukken : std::min<int>(1, publicatie_instellingen.aantal_afdrukken);
    Pass pass(echt, paginas);
    for (int kopie = 1; kopie <= kopieen; ++kopie)
        pass.kopie();
    if (!echt) {
        // The number of pages the real pass will print in its footers.
        paginas = pass.pagina;
        p.KillDoc();
        return true;
    }
    return document_afsluiten(printernaam);
}

void startlijst_naar_printer(QWidget* venster)
{
    if (afdrukken_bezig)
        return;
    // The grid's selected rows are stored before either pass runs.
    publicatie_instellingen.selectie_vanaf = int16_t(grdRooster().Row());
    publicatie_instellingen.selectie_tot = int16_t(grdRooster().RowSel());
    lettergroottes_controleren(publicatie_instellingen.algemeen_fontsize);
    int16_t paginas = 0;
    if (!startlijst_naar_printer_uitvoeren(venster, QStringLiteral("test"), paginas))
        return;
    // The real pass runs only if the test pass ran to its end.
    startlijst_naar_printer_uitvoeren(venster, QStringLiteral("echt"), paginas);
    // Reached only after a test pass that ran to its end; an early return leaves the checked font
    // sizes in place.
    lettergroottes_standaard();
}

} // namespace codeStartlijstafdruk
