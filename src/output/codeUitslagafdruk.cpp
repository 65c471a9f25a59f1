/*
 * Prints the result of the open schedule through a ranking walk. uitslag_naar_printer runs
 * uitslag_naar_printer_uitvoeren twice: first a test pass that asks the questions, lays the copy
 * out and counts its pages, then the real pass. Each pass builds one Pass, and
 * codeUitslag::uitslag_doorlopen drives it through blok_begin, regel, scheiding and blok_einde for
 * every group. Pass prints group headings, the caption row and entry rows through codeUitslagrij,
 * and breaks the page when a row or the footer text no longer fits. The test pass's page counter
 * comes back as `aantal_paginas`, which the real pass hands to every footer; font and position
 * live in the shared printer object between calls.
 */
#include "output/codeUitslagafdruk.h"

#include "core/Conversions.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarAfdrukhulp.h"
#include "core/codeHippodarRoostergrids.h"
#include "core/codeHippodarVertaal.h"
#include "core/tOPMAAK.h"
#include "model/codeHippodarAfdrukregels.h"
#include "model/codeHippodarGelijkeDecimalen.h"
#include "model/codeHippodarGroepsindelingen.h"
#include "model/codePuntenkolommen.h"
#include "model/tROOSTERINFO.h"
#include "model/tWEDSTRIJD.h"
#include "output/Uitvoeropties.h"
#include "output/codeAfdrukpagina.h"
#include "output/codeStartlijstafdruk.h"
#include "output/codeStartlijstrij.h"
#include "output/codeUitslag.h"
#include "output/codeUitslagrij.h"
#include "platform/Printer.h"
#include "platform/Printers.h"
#include "ranking/codeBepaalRangordeUitslagteksten.h"
#include "ranking/codeBerekenDressuur.h"

#include <algorithm>

namespace codeUitslagafdruk {

using namespace codeHippodar;
using namespace codeAfdrukpagina;
using codeUitslag::Uitslagblok;
using codeUitslag::Uitslagregel;

namespace {

// The caller's name handed to the judges' points check in the test pass.
const QString aanroeper = QStringLiteral("Public Function uitslag_naar_printer_uitvoeren");

int juryleden()
{
    // Clamped to 0..5, so the signature reserve stays between 0 and 10 lines. For example, a rajl
    // of 7 gives 5 judges and a reserve of 10 lines.
    return std::clamp<int>(roosterinfo.rajl, 0, 5);
}

// A Uitslaguitvoer that prints what the ranking walk feeds it; `echte_pass` goes to Paginering and
// `totaal` is the page count the footers show.
class Pass : public codeUitslag::Uitslaguitvoer {
public:
    Pass(bool echte_pass, int16_t totaal)
        : paginering(echte_pass)
        , aantal_paginas(totaal)
    {
    }

    void kopie()
    {
        // Restarting the counter makes every copy number its pages from 1.
        pagina = 0;
        open_pagina();
        printer_lijstkop(codeOpmaak::opmaak_uitslag, vertaal(QStringLiteral("UITSLAG")),
                         wedstrijdinfo.wedstrijdtekstbovenuitslagen, roosterinfo.rkopuitslag);

        codeUitslag::uitslag_doorlopen(*this);

        tekstletter();
        // The footer needs 2 lines per judge plus its own text lines. With 3 judges and a 4-line
        // footer that is past_niet(10); if it does not fit, the page is closed first so the footer
        // starts a fresh page.
        if (past_niet(2 * juryleden() + aantal_tekstregels(roosterinfo.rvoetuitslag)))
            uitslag_pagina_einde();
        open_pagina();
        printer_vrije_tekst(roosterinfo.rvoetuitslag, false);
        uitslag_pagina_einde();
    }

    void blok_begin(const Uitslagblok& blok) override
    {
        tekstletter();
        // In start order no group heading is printed, and the rank column's caption is the
        // schedule grid's heading of the number column.
        if (codeUitslag::in_startvolgorde()) {
            lege_regel();
            rangkop = vertaal(grdRooster().TextMatrix(0, kolommen.nr));
        } else {
            QString kop;
            // Only a block with laatste_groep of 1 or more gets the group description. trimmed()
            // drops the edge spaces that the joined texts leave, for example when the description
            // is empty.
            if (blok.laatste_groep >= 1)
                kop = rubrieken_omschrijving(blok.groepsleutel, roosterinfo.rcom);
            kop = (kop + codeBepaalRangorde::tekst_aantal_gestart(blok.aantal_gestart, blok.aantal_te_gaan,
                                                                  blok.methode))
                      .trimmed();
            Printer& p = printer();
            open_pagina();
            p.FontBold = true;
            p.CurrentX = printer_marge_links;
            p.Print(kop);
            p.FontBold = false;
            lege_regel();
            rangkop = vertaal(QStringLiteral("Rang"));
        }
        kopregel(blok);
    }

    void scheiding() override { lege_regel(); }

    void regel(const Uitslagblok& blok, const Uitslagregel& r) override
    {
        // An entry row needs 2 lines plus 2 per judge; with 3 judges that is 8. If they don't fit,
        // the page is closed and the caption row is printed again at the top of the next one.
        if (past_niet(2 + 2 * juryleden())) {
            lege_regel();
            uitslag_pagina_einde();
            kopregel(blok);
        }
        const bool startvolgorde = codeUitslag::in_startvolgorde();
        open_pagina();
        // No prize amount is printed in start order.
        codeUitslagrij::naarPRINTER_uitslagrij(grdRooster(), r.rang, blok.methode, r.mex, r.rij, r.hc,
                                               startvolgorde ? QString() : codeBepaalRangorde::opmaak_bedrag(r.prijs),
                                               r.prijswinnaar, blok.max_decimalen);
    }

    void blok_einde(const Uitslagblok&) override
    {
        // Two empty lines separate one group from the next.
        lege_regel();
        lege_regel();
    }

    // Left public because uitslag_naar_printer_uitvoeren reads it after the test pass as the page
    // count of one copy.
    int16_t pagina = 0;

private:
    // Every print in Pass is preceded by this call to Paginering.
    void open_pagina() { paginering.open_pagina(); }

    // The page furniture leaves other sizes behind; the table is printed in the text size.
    static void tekstletter()
    {
        // Size and bold are reset here because page furniture and headings leave other settings
        // behind.
        Printer& p = printer();
        p.FontSize = conv::leading_number(lettergrootte_tekst);
        p.FontBold = false;
    }

    void lege_regel()
    {
        // Prints an empty text from the left edge so the printer moves one line down.
        open_pagina();
        printer().CurrentX = 0;
        printer().Print(QString());
    }

    // Only entry rows and the footer text are tested for room; the reserve is the signature block.
    static bool past_niet(int regels)
    {
        // Compares the bottom of `regels` more lines with the page height minus the bottom margin.
        // Example: CurrentY 13500, TextHeight 250, 8 lines gives 15500; against a ScaleHeight of
        // 15000 and a margin of 1000 (limit 14000) it does not fit.
        Printer& p = printer();
        return p.CurrentY + regels * p.TextHeight() > p.ScaleHeight() - printer_marge_onder;
    }

    void kopregel(const Uitslagblok& blok)
    {
        open_pagina();
        // The caption row is grid row 0 with `rangkop` in the rank column, printed with
        // prijswinnaar true, so it comes out bold.
        codeUitslagrij::naarPRINTER_uitslagrij(grdRooster(), rangkop, blok.methode, blok.mex, 0, false, QString(), true,
                                               blok.max_decimalen);
    }

    void uitslag_pagina_einde()
    {
        // The counter goes up before the footer so that the footer shows this page's number.
        ++pagina;
        printer_ondertekening();
        printer_paginavoet(roosterinfo, QStringLiteral("Uitslag"), QString::number(pagina),
                           QString::number(aantal_paginas));
        paginering.pagina_klaar();
        // The signature and footer leave their own font behind; the next rows need the text size.
        tekstletter();
    }

    codeStartlijstafdruk::Paginering paginering;
    int16_t aantal_paginas;
    QString rangkop;
};

} // namespace

// The test pass asks its three questions in order, and any Cancel returns false before the printer
// is touched. The point column flags are set before any layout.
bool uitslag_naar_printer_uitvoeren(QWidget* eigenaar, const QString& soort, int16_t& aantal_paginas)
{
    if (afdrukken_bezig)
        return false;
    Uitvoeropties::uitvoersoort = QStringLiteral("afdruk_uitslag");
    const bool echt = soort != u"test";
    if (!echt) {
        if (!codeBerekenDressuur::controleer_jurypunten_compleet(aanroeper))
            return false;
        if (!Uitvoeropties::toon_uitvoeropties(QStringLiteral("afdruk_uitslag"), eigenaar))
            return false;
        if (!codeStartlijstafdruk::kies_printer(eigenaar, QStringLiteral("uitslag")))
            return false;
    }
    codePuntenkolommen::bepaal_puntenkolomvlaggen();

    // Lives until the function returns, through both the test and the real printing.
    const codeStartlijstafdruk::Afdrukbezig bezig;
    gelijke_decimalen_rooster();
    Printers& printers = Printers::instance();
    // The printer name is read before the device is replaced; document_afsluiten gets it at the
    // end of the real pass.
    const QString printernaam = printers.huidige_printer();
    // The device depends on the pass (`!echt`) and on the orientation; margins are set only in the
    // test pass.
    printer().set_device(printers.apparaat(!echt, codeStartlijstafdruk::orientatie()));
    if (!echt)
        codeStartlijstafdruk::marges_zetten(codeOpmaak::opmaak_uitslag, printer().device());
    codeStartlijstrij::vergeet_maten();
    Printer& p = printer();
    p.FontName = publicatie_instellingen.algemeen_fontname;
    p.Orientation = codeStartlijstafdruk::orientatie();
    p.FontSize = conv::leading_number(lettergrootte_tekst);
    p.FontBold = false;
    p.ForeColor = Qt::black;

    const codeUitslag::Proevenbeurt proeven;
    const int16_t afdrukken = publicatie_instellingen.aantal_afdrukken;
    // The test pass lays out at most one copy (0 when aantal_afdrukken is 0); the real pass prints
    // them all. Example: 3 copies means 1 in the test pass and 3 in the real pass.
    const int kopieen = echt ? afdrukken : std::min<int>(1, afdrukken);
    Pass pass(echt, aantal_paginas);
    for (int kopie = 1; kopie <= kopieen; ++kopie)
        pass.kopie();
    if (!echt) {
        // The pages of the one test copy go back to the caller, and the test document is discarded
        // with KillDoc.
        aantal_paginas = pass.pagina;
        p.KillDoc();
        return true;
    }
    return codeStartlijstafdruk::document_afsluiten(printernaam);
}

void uitslag_naar_printer(QWidget* eigenaar)
{
    if (afdrukken_bezig)
        return;
    // The font sizes are checked once before both passes; lettergroottes_standaard runs only when
    // both passes return true.
    lettergroottes_controleren(publicatie_instellingen.algemeen_fontsize);
    int16_t aantal_paginas = 0;
    // The test pass fills `aantal_paginas`, and the same variable is passed to the real pass for
    // its footers.
    if (!uitslag_naar_printer_uitvoeren(eigenaar, QStringLiteral("test"), aantal_paginas))
        return;
    if (!uitslag_naar_printer_uitvoeren(eigenaar, QStringLiteral("echt"), aantal_paginas))
        return;
    lettergroottes_standaard();
}

} // namespace codeUitslagafdruk
