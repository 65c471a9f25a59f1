#include "publication/codeHTMLUitslag.h"

#include "core/Conversions.h"
#include "core/MainWindowServices.h"
#include "core/codeFiles.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarBestandsfout.h"
#include "core/codeHippodarBestandsnamen.h"
#include "core/codeHippodarKlok.h"
#include "core/codeHippodarPaden.h"
#include "core/codeHippodarParcoursverkennen.h"
#include "core/codeHippodarRangordeVerbergen.h"
#include "core/codeHippodarRoostergrids.h"
#include "core/codeHippodarTekstrecords.h"
#include "core/codeHippodarVertaal.h"
#include "core/tFTPINSTELLINGEN.h"
#include "model/codeHippodarGelijkeDecimalen.h"
#include "model/codeHippodarGroepsindelingen.h"
#include "model/codeHippodarKolomkoppen.h"
#include "model/codeHippodarProefparcours.h"
#include "model/codeHippodarRijmarkeringen.h"
#include "model/codeRoosterregels.h"
#include "model/codeRubrieken.h"
#include "model/tROOSTERINFO.h"
#include "model/tWEDSTRIJD.h"
#include "output/Htmltekst.h"
#include "output/Uitvoeropties.h"
#include "platform/FlexGrid.h"
#include "platform/TextFile.h"
#include "platform/Ui.h"
#include "publication/codeHTMLUitslagrij.h"
#include "publication/codeUitslagWachtend.h"
#include "ranking/codeBepaalRangorde.h"
#include "ranking/codeBerekenDressuur.h"

#include <QDateTime>
#include <QFile>

namespace codeHTMLUitslag {

namespace {

using namespace codeHippodar;
using codeHTMLUitslagrij::Rijvlaggen;
using codeHTMLUitslagrij::naarHTMbestand_uitslagrij;
namespace w = codeUitslagWachtend;
namespace uk = codeUitslagkolommen;

constexpr int32_t donkerrood = 192;

std::function<void(const QString&, int32_t)> lblFTP_zetten;

void lblFTP(const QString& tekst)
{
    if (lblFTP_zetten)
        lblFTP_zetten(tekst, donkerrood);
}

QString tijd()
{
    return nu().toString(QStringLiteral("H:mm:ss"));
}

QString tabelkop()
{
    return publicatie_instellingen.html_tabelrand
               ? QStringLiteral("<table border=1 width='100%' class='table table-responsive table-striped'>")
               : QStringLiteral("<table border=0 width='100%' class='table table-responsive table-striped'>");
}

int16_t inr_van_rij(int32_t rij)
{
    return conv::text_to_int16(grdRooster().TextMatrix(rij, kolommen.inr));
}

// The ring's fixed name: trimmed and made safe for a file name, so no name leaves the HTML folder.
QString ringbestandsnaam()
{
    return geldige_bestandsnaam(QStringLiteral("uitslag_ring") + roosterinfo.rring.trimmed()) + QStringLiteral(".html");
}

void logo(QStringList& regels, const QString& id, const QString& bestand)
{
    const bool inline_afbeelding = publicatie_instellingen.html_inlineimage;
    regels << QStringLiteral("<div id='") + id + QStringLiteral("'>");
    if (!bestand.isEmpty()) {
        regels << w::html_logo(bestand, inline_afbeelding);
        if (!inline_afbeelding)
            w::publicatielijst_toevoegen(bestand, QString());
    }
    regels << QStringLiteral("</div>");
}

QString paginatitel()
{
    return (vertaal(QStringLiteral("Uitslag")) + u' ' + w::html_tekst(wedstrijden[1].titel)).trimmed();
}

// The schedule text: its header (or description), the ring, the date and the start time.
QString roostertekst()
{
    const tROOSTERINFO& info = roosterinfo;
    const QChar lijn(7);
    QString kop = info.rkopuitslag;
    if (Htmltekst::html_is_leeg(kop) || kop.trimmed().isEmpty())
        kop = w::html_tekst(info.roms);
    QString tekst = kop + lijn;
    if (!info.rring.isEmpty())
        tekst += lijn + w::html_tekst((info.rtype + u' ' + info.rring).trimmed());
    if (publicatie_instellingen.aanvangstijdvermeldenvlag) {
        const QString datum = datum_of_wedstrijddatum(info.rdatum);
        if (!datum.isEmpty())
            tekst += lijn + vertaal(QStringLiteral("Datum")) + QStringLiteral(": ") + w::html_tekst(datum);
        const QString aanvang = (info.rbty + parcoursverkennen_tekst(info.rcom)).trimmed();
        if (!aanvang.isEmpty())
            tekst += lijn + vertaal(QStringLiteral("Aanvang")) + QStringLiteral(": ") + w::html_tekst(aanvang);
    }
    return tekst;
}

struct Pagina {
    QStringList& regels;
    int16_t live_inr, new_inr;
    bool interactief;

    bool is_live(int16_t inr) const { return live_inr >= 1 && live_inr == inr; }
    bool is_nieuw(int16_t inr) const { return new_inr >= 1 && new_inr == inr; }

    void kopregel(QString rang, const uk::Kolomkeuze& keuze, const std::vector<uk::Uitslagkolom>& kolommen)
    {
        QString prijs;
        Rijvlaggen vlaggen;
        vlaggen.prijswinnaar = true;
        naarHTMbestand_uitslagrij(rang, keuze, kolommen, 0, vlaggen, prijs, regels);
    }

    void gerangschikt()
    {
        const tROOSTERINFO& info = roosterinfo;
        const tPublicatieInstellingen& p = publicatie_instellingen;
        int16_t hoogste = -1;
        if (singlesignin == 1) {
            codeRubrieken::rubriek_titels(info, groepen, hoogste);
        } else {
            int16_t hk = -1, hc = -1;
            bepaal_klassen_indeling(info, klassen_indeling, hk);
            bepaal_categorie_indeling(info, categorie_indeling, hc);
            hoogste = combineer_indelingen(info, klassen_indeling, categorie_indeling, groepen);
        }
        hoogste = int16_t(std::min<int>(hoogste, MAX_GROEPEN));
        const int16_t selectie = p.uitslag_combinatiesvlag;
        for (int g = 0; g <= hoogste; ++g) {
            const QString groep = groepen[size_t(g)];
            int16_t gestart = 0, te_gaan = 0, prijzen = 0;
            if (!codeBepaalRangorde::bepaalvolgorde(groep, gestart, te_gaan, prijzen, 0, p.deelnemersmethc, 1, interactief))
                continue;
            w::bepaal_RangPerJury(QStringLiteral("naarHTMbestand_uitslag"));
            const Sorteertabel& t = grdBepaalVolgorde();
            if (t.Rows() == 0)
                continue;
            const int16_t inr0 = inr_van_rij(conv::text_to_int32(t.TextMatrix(0, 0)));
            const int16_t manier = codeRoosterregels::manier_van_regel(info.rcom, inr0);
            const int16_t mex = codeRoosterregels::mex_van_regel(info.rmex, inr0);
            QString kop;
            if (hoogste >= 1)
                kop = w::html_tekst(rubrieken_omschrijving(groep, info.rcom) + proef_parcours_tekst());
            kop += w::html_tekst(w::tekst_aantal_gestart(gestart, te_gaan, manier));
            regels << QStringLiteral("<b>") + kop.trimmed() + QStringLiteral("</b><br>");
            regels << tabelkop();
            const uk::Kolomkeuze keuze = uk::huidige_kolomkeuze(manier, mex);
            const std::vector<uk::Uitslagkolom> kolommen = uk::uitslagkolommen(keuze);
            kopregel(vertaal(QStringLiteral("Rang")), keuze, kolommen);
            // Hidden ranks cover the prize places, as on the monitor.
            rangorde_verbergen_schudden(prijzen);
            Rijvlaggen vlaggen;
            vlaggen.decimalen = w::bepaal_max_decimalen_volgorde();
            vlaggen.prijswinnaar = true;
            bool verbergen = rangorde_verbergen;
            bool scheiding = false;
            for (int i = 0; i < t.Rows(); ++i) {
                const int32_t rij = conv::text_to_int32(t.TextMatrix(i, 0));
                const QString rang = t.TextMatrix(i, 1);
                QString prijs = w::opmaak_bedrag(t.TextMatrix(i, 2));
                const int16_t inr = inr_van_rij(rij);
                const double getal = conv::leading_number(rang);
                const bool x = rang == u"x";
                const bool prijsrij = getal <= prijzen && !x;
                if ((selectie == 1 && !prijsrij) || (selectie == 2 && (!prijsrij || getal > 3 || x)) ||
                    (selectie == 4 && (getal > 1 || x)))
                    break;
                if (!prijsrij) {
                    if (prijzen > 0 && !scheiding) {
                        regels << QStringLiteral("<tr><td>&nbsp;</td></tr>");
                        scheiding = true;
                    }
                    vlaggen.prijswinnaar = false;
                }
                if (getal > prijzen || x)
                    verbergen = false;
                vlaggen.verbergen = verbergen;
                vlaggen.live = is_live(inr);
                vlaggen.nieuw = is_nieuw(inr);
                vlaggen.hc = is_hc(info, inr);
                if ((vlaggen.hc && !p.deelnemersmethc) || (selectie == 3 && !is_geselecteerd(info, inr)) ||
                    (selectie == 6 && !is_coupe(info, inr)))
                    continue;
                vlaggen.oneven = !vlaggen.oneven;
                QString rangtekst = rang;
                naarHTMbestand_uitslagrij(rangtekst, keuze, kolommen, rij, vlaggen, prijs, regels);
            }
            regels << QStringLiteral("</table>") << QStringLiteral("<br>");
        }
    }

    void startvolgorde()
    {
        const tROOSTERINFO& info = roosterinfo;
        const FlexGrid& grid = grdRooster();
        QStringList manieren;
        verzamel_manieren(info, grid, manieren);
        const int16_t decimalen = w::bepaal_max_decimalen_rooster();
        for (const QString& m_tekst : manieren) {
            const int16_t m = conv::text_to_int16(m_tekst);
            regels << tabelkop();
            int16_t mex = info.rmex;
            for (int r = 1; r < grid.Rows(); ++r) {
                const int16_t inr = inr_van_rij(r);
                if (inr != 0) {
                    mex = codeRoosterregels::mex_van_regel(info.rmex, inr);
                    break;
                }
            }
            const uk::Kolomkeuze keuze = uk::huidige_kolomkeuze(m, mex);
            const std::vector<uk::Uitslagkolom> kolommen = uk::uitslagkolommen(keuze);
            kopregel(grid.TextMatrix(0, kolommen_nr()), keuze, kolommen);
            Rijvlaggen vlaggen;
            vlaggen.decimalen = decimalen;
            for (int r = 1; r < grid.Rows(); ++r) {
                const int16_t inr = inr_van_rij(r);
                if (inr == 0 || codeRoosterregels::manier_van_regel(info.rcom, inr) != m)
                    continue;
                vlaggen.hc = is_hc(info, inr);
                if (vlaggen.hc && !publicatie_instellingen.deelnemersmethc)
                    continue;
                vlaggen.live = is_live(inr);
                vlaggen.nieuw = is_nieuw(inr);
                vlaggen.oneven = !vlaggen.oneven;
                const uk::Kolomkeuze rijkeuze = uk::huidige_kolomkeuze(m, codeRoosterregels::mex_van_regel(info.rmex, inr));
                QString rang = grid.TextMatrix(r, kolommen_nr());
                QString prijs;
                naarHTMbestand_uitslagrij(rang, rijkeuze, kolommen, r, vlaggen, prijs, regels);
            }
            regels << QStringLiteral("</table>") << QStringLiteral("<br>");
        }
    }

    static int16_t kolommen_nr() { return codeHippodar::kolommen.nr; }
};

void schrijf_kop(QStringList& regels)
{
    const tPublicatieInstellingen& p = publicatie_instellingen;
    w::html_paginakop(regels, paginatitel(), p.html_inlineimage, p.html_alleenbodycontent);
    logo(regels, QStringLiteral("logo"), p.html_uitslag_logo);
}

// Writes the page whole; a failure is reported when interactive and leaves the old file.
bool schrijf_pagina(const QString& pad, const QStringList& regels, bool interactief)
{
    const textfile::Result r = textfile::save_lines(pad, regels);
    if (r.ok())
        return true;
    if (interactief)
        Ui::instance().msgbox(QStringLiteral("Error %1: %2\r\n bij het maken van het bestand '%3'").arg(r.number).arg(r.text, pad),
                              vb::vbOKOnly);
    return false;
}

bool ftp_onvolledig(bool interactief)
{
    const tFTPINSTELLINGEN& f = codeFTP::ftp_instellingen;
    if (!f.ftp_url.isEmpty() && !f.ftp_username.isEmpty() && !f.ftp_password.isEmpty())
        return false;
    if (interactief)
        Ui::instance().msgbox(QStringLiteral("Controleer de FTP-instellingen"), vb::vbOKOnly, QStringLiteral("Uitslag uploaden"));
    else
        lblFTP(tijd() + QStringLiteral(" Controleer de FTP-instellingen"));
    return !developer_modus_publicatie;
}

void publiceren(const QString& pad, bool uploaden)
{
    w::publicatiebestanden_kopieren(codeFiles::map_uit_pad(pad));
    if (uploaden)
        w::ftp_bestanden_in_wachtrij(w::lstFTPfilesIntern, codeFTP::ftp_instellingen.ftp_doeldiruitslagen);
    else
        main_window_services().open_met_standaardprogramma(pad);
}

} // namespace

void registreer_lblFTP(std::function<void(const QString&, int32_t)> zetten)
{
    lblFTP_zetten = std::move(zetten);
}

QString voorgestelde_naam(const QString& map)
{
    const tPublicatieInstellingen& p = publicatie_instellingen;
    const QString nummer = (QStringLiteral("000") + QString::number(roosternummer)).right(3);
    QString naam = QStringLiteral("uitslag") + nummer;
    if (p.html_naamgevinguitslag == 1)
        naam += u' ' + geldige_bestandsnaam(haal_veld(QStringLiteral("roms"), roosterinfo_regel, QStringLiteral("\t")));
    else if (p.html_naamgevinguitslag == 2 && !p.html_vastenaamuitslag.trimmed().isEmpty())
        naam = geldige_bestandsnaam(p.html_vastenaamuitslag);
    return map + naam + QStringLiteral(".html");
}

QString naarHTMbestand_uitslag(QWidget* form, bool interactief, int16_t live_inr, int16_t new_inr)
{
    tPublicatieInstellingen& p = publicatie_instellingen;
    const tROOSTERINFO& info = roosterinfo;
    Uitvoeropties::uitvoersoort = QStringLiteral("html_uitslag");
    const QString map = haal_htmlmap();
    QString pad = voorgestelde_naam(map);
    if (interactief) {
        if (!Uitvoeropties::toon_uitvoeropties(QStringLiteral("html_uitslag"), form))
            return {};
        const std::optional<QString> gekozen = Ui::instance().save_file(
            form, QStringLiteral("Uitslagen | Opslaan als HTML"), pad, QStringLiteral("HTML bestanden [html]|*.html"));
        if (!gekozen)
            return {};
        pad = *gekozen;
    } else {
        p.alleen_selectie = false;
    }
    paden[PAD_HTML] = codeFiles::map_uit_pad(pad);

    QStringList regels;
    schrijf_kop(regels);
    if (!p.html_uitslag_tekst.isEmpty()) {
        QString tekst = p.html_uitslag_tekst;
        regels << QStringLiteral("<div id='koptekst'>") << tekst.replace(QChar(7), QStringLiteral("<br>\r\n")).split(QStringLiteral("\r\n"))
               << QStringLiteral("</div>") << QStringLiteral("<div id='hr'><hr></div>");
    }
    if (p.algemeen_pubdatumtijd)
        regels << QStringLiteral("<div id='datumtijd'>Lijst gemaakt op: ") + nu().toString(QStringLiteral("dd-MM-yyyy HH:mm:ss")) +
                      QStringLiteral("</div>")
               << QStringLiteral("<div id='hr'><hr></div>");
    p.ruiternaamkolomvlag = true;
    p.diernaamkolomvlag = true;
    w::bepaal_puntenkolomvlaggen();
    if (wedstrijdinfo.wedstrijdtekstbovenuitslagen)
        w::html_tekstblok(regels, wedstrijdinfo.wedstrijdtekst, QStringLiteral("wedstrijdtekst"));
    logo(regels, QStringLiteral("roosterlogo"), info.rlogohtml);
    w::html_tekstblok(regels, roostertekst(), QStringLiteral("roostertekst"));
    w::html_juryleden(info, regels);
    w::html_schrijvers(info, regels);
    w::html_toezichthouder(info, regels);
    regels << QStringLiteral("<div id='tabel'>");
    Pagina pagina{regels, live_inr, new_inr, interactief};
    if (p.uitslag_combinatiesvlag == 5 || info.rmeet == 1)
        pagina.startvolgorde();
    else
        pagina.gerangschikt();
    regels << QStringLiteral("</div>");
    w::html_uitcodes(regels, info.rcom);
    if (!info.rvoetuitslag.trimmed().isEmpty())
        w::html_tekstblok(regels, info.rvoetuitslag, QStringLiteral("roostervoettekst"));
    regels << QStringLiteral("<div id='hr'><hr></div>");
    w::html_paginavoet(regels, p.html_alleenbodycontent);
    return schrijf_pagina(pad, regels, interactief) ? pad : QString();
}

QString naarHTMbestand_uitslag_clear_ringfile(QWidget*, bool interactief)
{
    Uitvoeropties::uitvoersoort = QStringLiteral("html_uitslag");
    const QString pad = haal_htmlmap() + ringbestandsnaam();
    paden[PAD_HTML] = codeFiles::map_uit_pad(pad);
    QStringList regels;
    schrijf_kop(regels);
    const textfile::Result r = textfile::save_lines(pad, regels);
    if (r.ok())
        return pad;
    if (interactief)
        meld_fout_bestand_maken(int16_t(r.number), pad, QString());
    return {};
}

void uitslag_naar_HTM(QWidget* form, bool uploaden, bool interactief, int16_t live_inr, int16_t new_inr)
{
    // An automatic run asks nothing; the judges' marks are checked only when someone is there to answer.
    if (interactief && !codeBerekenDressuur::controleer_jurypunten_compleet(QStringLiteral("uitslag_naar_HTM")))
        return;
    if (uploaden && ftp_onvolledig(interactief))
        return;
    if (!uploaden)
        lblFTP(QString());
    gelijke_decimalen_rooster();
    w::publicatielijst_leegmaken();
    const QString pad = naarHTMbestand_uitslag(form, interactief, live_inr, new_inr);
    if (pad.isEmpty()) {
        if (!interactief)
            lblFTP(tijd() + QStringLiteral(" Upload error"));
        return;
    }
    const QString kopie = codeFiles::map_uit_pad(pad) + ringbestandsnaam();
    if (kopie.compare(pad, Qt::CaseInsensitive) != 0) {
        // A copy that cannot be made leaves the older one; the page itself stands.
        const textfile::ReadResult pagina = textfile::read_lines(pad);
        if (pagina.ok())
            (void)textfile::save_lines(kopie, pagina.lines);
    }
    w::publicatielijst_toevoegen(pad, QString());
    w::publicatielijst_toevoegen(kopie, QString());
    publiceren(pad, uploaden);
}

void lege_uitslag_naar_HTM(QWidget* form, bool uploaden, bool interactief)
{
    if (uploaden && ftp_onvolledig(interactief))
        return;
    if (!uploaden)
        lblFTP(QString());
    w::publicatielijst_leegmaken();
    const QString pad = naarHTMbestand_uitslag_clear_ringfile(form, interactief);
    if (pad.isEmpty()) {
        if (!interactief)
            lblFTP(tijd() + QStringLiteral(" Upload error"));
        return;
    }
    w::publicatielijst_toevoegen(pad, QString());
    publiceren(pad, uploaden);
}

} // namespace codeHTMLUitslag
