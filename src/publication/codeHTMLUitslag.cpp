/*
 * Builds and publishes the web result page of the current schedule. naarHTMbestand_uitslag chooses
 * the file, writes the frame and fixed sections through codeHTML, then lets the shared result walk
 * codeUitslag::uitslag_doorlopen drive Pagina, which turns each block into a heading and a table
 * of rows. The lines are saved in one go. uitslag_naar_HTM checks the marks and FTP settings and
 * empties the publication list, then writes the page plus a copy under the ring's fixed name. The
 * listed files are then copied beside the page and either queued for upload or opened locally.
 * When interactive, messages appear in a box; otherwise they go on the main window's FTP label
 * with the time in front.
 */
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
#include "model/codePuntenkolommen.h"
#include "model/codeRoosterregels.h"
#include "model/codeRubrieken.h"
#include "model/tROOSTERINFO.h"
#include "model/tWEDSTRIJD.h"
#include "output/Htmltekst.h"
#include "output/Uitvoeropties.h"
#include "output/codeUitslag.h"
#include "platform/FlexGrid.h"
#include "platform/TextFile.h"
#include "platform/Ui.h"
#include "publication/codeHTMLUitslagrij.h"
#include "publication/codeHTMLCellen.h"
#include "publication/codeHTMLPagina.h"
#include "publication/codePublicatielijst.h"
#include "ranking/codeBepaalRangordeUitslagteksten.h"
#include "ranking/codeBerekenDressuur.h"
#include "ranking/codeRangPerJury.h"

#include <QDateTime>
#include <QFile>

namespace codeHTMLUitslag {

namespace {

using namespace codeHippodar;
using codeHTMLUitslagrij::Rijvlaggen;
using codeHTMLUitslagrij::naarHTMbestand_uitslagrij;
namespace w = codeHTML;
namespace pl = codePublicatielijst;
using Htmltekst::html_codeer;
namespace uk = codeUitslagkolommen;

// The colour value passed to lblFTP_ForeColor before every label message in this file.
constexpr int32_t donkerrood = 192;

void lblFTP(const QString& tekst)
{
    MainWindowServices& venster = main_window_services();
    venster.lblFTP_ForeColor(donkerrood);
    venster.lblFTP_Caption(tekst);
}

QString tijd()
{
    // The hour has no leading zero, for example "9:05:03".
    return nu().toString(QStringLiteral("H:mm:ss"));
}

QString tabelkop()
{
    // Only the border differs between the two forms; the classes are the same.
    return publicatie_instellingen.html_tabelrand
               ? QStringLiteral("<table border=1 width='100%' class='table table-responsive table-striped'>")
               : QStringLiteral("<table border=0 width='100%' class='table table-responsive table-striped'>");
}

// The ring's fixed name: trimmed and made safe for a file name, so no name leaves the HTML folder.
QString ringbestandsnaam()
{
    return geldige_bestandsnaam(QStringLiteral("uitslag_ring") + roosterinfo.rring.trimmed()) + QStringLiteral(".html");
}

void logo(QStringList& regels, const QString& id, const QString& bestand, QStringList& meldingen)
{
    const bool inline_afbeelding = publicatie_instellingen.html_inlineimage;
    // The div is written even when there is no picture, so the page always has this id.
    regels << QStringLiteral("<div id='") + id + QStringLiteral("'>");
    if (!bestand.isEmpty()) {
        regels << w::html_logo(bestand, inline_afbeelding, meldingen);
        // A relative picture lies in the HTML folder, where the picture tag looks for it too.
        if (!inline_afbeelding)
            pl::publicatielijst_toevoegen(bestand.startsWith(u'/') ? bestand : paden[PAD_HTML] + bestand, QString());
    }
    regels << QStringLiteral("</div>");
}

QString paginatitel()
{
    // Trimmed so that a competition with no title gives just the translated word.
    return (vertaal(QStringLiteral("Uitslag")) + u' ' + html_codeer(wedstrijden[1].titel)).trimmed();
}

// The schedule text: its header (or description), the ring, the date and the start time.
QString roostertekst()
{
    const tROOSTERINFO& info = roosterinfo;
    const QChar lijn(7);
    QString kop = info.rkopuitslag;
    // A header that html_is_leeg reports empty, or that is blank, is replaced by the schedule's
    // escaped description. The header itself is taken as HTML.
    if (Htmltekst::html_is_leeg(kop) || kop.trimmed().isEmpty())
        kop = html_codeer(info.roms);
    // The header is followed by one mark and each later item starts with another, so there is an
    // empty line under the header. Example: header "Kop" and ring "B 3" become
    // "Kop<br>\r\n<br>\r\nB 3" in html_tekstblok.
    QString tekst = kop + lijn;
    if (!info.rring.isEmpty())
        tekst += lijn + html_codeer((info.rtype + u' ' + info.rring).trimmed());
    if (publicatie_instellingen.aanvangstijdvermeldenvlag) {
        const QString datum = datum_of_wedstrijddatum(info.rdatum);
        if (!datum.isEmpty())
            tekst += lijn + vertaal(QStringLiteral("Datum")) + QStringLiteral(": ") + html_codeer(datum);
        // The start time and the course-walk text of the ring type, joined and trimmed; when both
        // are empty nothing is written.
        const QString aanvang = (info.rbty + parcoursverkennen_tekst(info.rcom)).trimmed();
        if (!aanvang.isEmpty())
            tekst += lijn + vertaal(QStringLiteral("Aanvang")) + QStringLiteral(": ") + html_codeer(aanvang);
    }
    return tekst;
}

// The page as the sink of the shared result walk: a heading and a table per block, the rows
// striped, ranks hidden over the prize places when the main window asks for it.
class Pagina : public codeUitslag::Uitslaguitvoer {
public:
    // live_inr and new_inr are entry numbers to mark; a value below 1 marks no row.
    Pagina(QStringList& regels, QStringList& meldingen, int16_t live_inr, int16_t new_inr)
        : regels_(regels), meldingen_(meldingen), live_(live_inr), nieuw_(new_inr)
    {
    }

    void blok_begin(const codeUitslag::Uitslagblok& blok) override
    {
        const bool gerangschikt = !codeUitslag::in_startvolgorde();
        if (gerangschikt) {
            // Ranks per judge are worked out again for each ranked block, before its caption row
            // and rows are written.
            codeRangPerJury::bepaal_RangPerJury(QStringLiteral("naarHTMbestand_uitslag"));
            QString kop;
            // The group's description and the course text come first only when the block belongs
            // to a group (laatste_groep of 1 or more).
            if (blok.laatste_groep >= 1)
                kop = html_codeer(rubrieken_omschrijving(blok.groepsleutel, roosterinfo.rcom) + proef_parcours_tekst());
            kop += html_codeer(codeBepaalRangorde::tekst_aantal_gestart(blok.aantal_gestart, blok.aantal_te_gaan, blok.methode));
            regels_ << QStringLiteral("<b>") + kop.trimmed() + QStringLiteral("</b><br>");
        }
        regels_ << tabelkop();
        // The column choice follows the block's method and mex and is kept for the block's rows;
        // each row only replaces mex with its own.
        keuze_ = uk::huidige_kolomkeuze(blok.methode, blok.mex);
        kolommen_ = uk::uitslagkolommen(keuze_);
        // In start order the caption of the rank column is the grid's own caption for the number
        // column.
        QString rang = gerangschikt ? vertaal(QStringLiteral("Rang")) : grdRooster().TextMatrix(0, kolommen.nr);
        QString prijs;
        Rijvlaggen kopvlaggen;
        kopvlaggen.prijswinnaar = true;
        naarHTMbestand_uitslagrij(rang, keuze_, kolommen_, 0, kopvlaggen, prijs, regels_, meldingen_);
        // Hidden ranks cover the prize places, as on the monitor; the walk reads the table after this.
        verbergen_ = false;
        if (gerangschikt) {
            rangorde_verbergen_schudden(blok.aantal_prijzen);
            verbergen_ = rangorde_verbergen;
        }
        // Striping starts again in every block, so each block's first row is odd.
        oneven_ = false;
    }

    // A separator is a table row with a single empty cell.
    void scheiding() override { regels_ << QStringLiteral("<tr><td>&nbsp;</td></tr>"); }

    void regel(const codeUitslag::Uitslagblok& blok, const codeUitslag::Uitslagregel& regel) override
    {
        const bool gerangschikt = !codeUitslag::in_startvolgorde();
        Rijvlaggen vlaggen;
        oneven_ = !oneven_;
        vlaggen.oneven = oneven_;
        vlaggen.hc = regel.hc;
        vlaggen.prijswinnaar = gerangschikt && regel.prijswinnaar;
        // Once a row that is not a prize winner clears hiding, it stays off for the rest of the
        // block, so hiding covers only the leading run of prize winners.
        if (!regel.prijswinnaar)
            verbergen_ = false;
        vlaggen.verbergen = verbergen_;
        vlaggen.live = live_ >= 1 && live_ == regel.inr;
        vlaggen.nieuw = nieuw_ >= 1 && nieuw_ == regel.inr;
        vlaggen.decimalen = blok.max_decimalen;
        QString rang = regel.rang;
        // The prize amount is shown only in ranked order.
        QString prijs = gerangschikt ? codeBepaalRangorde::opmaak_bedrag(regel.prijs) : QString();
        const uk::Kolomkeuze keuze{keuze_.manier, regel.mex, keuze_.dubbel};
        naarHTMbestand_uitslagrij(rang, keuze, kolommen_, regel.rij, vlaggen, prijs, regels_, meldingen_);
    }

    void blok_einde(const codeUitslag::Uitslagblok&) override { regels_ << QStringLiteral("</table>") << QStringLiteral("<br>"); }

private:
    QStringList& regels_;
    QStringList& meldingen_;
    int16_t live_, nieuw_;
    uk::Kolomkeuze keuze_;
    std::vector<uk::Uitslagkolom> kolommen_;
    bool verbergen_ = false;
    bool oneven_ = false;
};

void schrijf_kop(QStringList& regels, QStringList& meldingen)
{
    const tPublicatieInstellingen& p = publicatie_instellingen;
    w::html_paginakop(regels, paginatitel(), p.html_inlineimage, p.html_alleenbodycontent, meldingen);
    // The logo comes straight after the page head, in the div "logo".
    logo(regels, QStringLiteral("logo"), p.html_uitslag_logo, meldingen);
}

// Template and picture problems: a box when someone is there, else the label.
void meld(const QStringList& meldingen, bool interactief)
{
    for (const QString& melding : meldingen) {
        if (interactief)
            Ui::instance().msgbox(melding, vb::vbOKOnly);
        else
            lblFTP(tijd() + u' ' + melding);
    }
}

// The HTML folder; a folder that cannot be made is reported in a box, or on the label when nobody
// watches.
QString htmlmap(bool interactief)
{
    // Interactive runs let haal_htmlmap report on its own. Otherwise only the first line of the
    // first message goes on the label.
    if (interactief)
        return haal_htmlmap();
    QStringList meldingen;
    const QString map = haal_htmlmap(meldingen);
    if (!meldingen.isEmpty())
        lblFTP(tijd() + u' ' + meldingen.first().section(QStringLiteral("\r\n"), 0, 0));
    return map;
}

// Writes the page whole; a failure is reported when interactive and leaves the old file.
bool schrijf_pagina(const QString& pad, const QStringList& regels, bool interactief)
{
    // On failure the box shows the error number and text along with the path, for example "Error
    // 5: ... bij het maken van het bestand '<path>'".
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
    // A URL, a user name and a password must all be set.
    if (!f.ftp_url.isEmpty() && !f.ftp_username.isEmpty() && !f.ftp_password.isEmpty())
        return false;
    if (interactief)
        Ui::instance().msgbox(QStringLiteral("Controleer de FTP-instellingen"), vb::vbOKOnly, QStringLiteral("Uitslag uploaden"));
    else
        lblFTP(tijd() + QStringLiteral(" Controleer de FTP-instellingen"));
    // In developer_modus_publicatie the message is still given, but false is returned so that
    // publishing goes on.
    return !developer_modus_publicatie;
}

void publiceren(const QString& pad, bool uploaden)
{
    // The files on the publication list are copied into the page's folder before they are queued
    // or the page is opened.
    pl::publicatiebestanden_kopieren(codeFiles::map_uit_pad(pad));
    if (uploaden)
        pl::ftp_bestanden_in_wachtrij(pl::lstFTPfilesIntern, codeFTP::ftp_instellingen.ftp_doeldiruitslagen);
    else
        main_window_services().open_met_standaardprogramma(pad);
}

} // namespace

QString voorgestelde_naam(const QString& map)
{
    const tPublicatieInstellingen& p = publicatie_instellingen;
    // The schedule number is padded to three digits: 7 gives "007", and 1234 gives "234" because
    // only the last three are kept.
    const QString nummer = (QStringLiteral("000") + QString::number(roosternummer)).right(3);
    QString naam = QStringLiteral("uitslag") + nummer;
    // Naming setting 1 adds a space and the schedule line's roms field. Setting 2 with a fixed
    // name that is not blank replaces the whole name. Anything else keeps "uitslagNNN".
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
    // Set first, because the codeHTML template and stylesheet lookups check it.
    Uitvoeropties::uitvoersoort = QStringLiteral("html_uitslag");
    const QString map = htmlmap(interactief);
    QString pad = voorgestelde_naam(map);
    if (interactief) {
        // Cancelling either dialog returns an empty path and writes nothing.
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
    // The HTML folder becomes the folder of the chosen file before anything is built, so relative
    // logo and stylesheet paths are looked up there.
    paden[PAD_HTML] = codeFiles::map_uit_pad(pad);

    QStringList regels, meldingen;
    schrijf_kop(regels, meldingen);
    if (!p.html_uitslag_tekst.isEmpty()) {
        QString tekst = p.html_uitslag_tekst;
        // Marks become "<br>\r\n" and the text is then split on "\r\n", so each piece is a line of
        // its own. The text is not escaped.
        regels << QStringLiteral("<div id='koptekst'>") << tekst.replace(QChar(7), QStringLiteral("<br>\r\n")).split(QStringLiteral("\r\n"))
               << QStringLiteral("</div>") << QStringLiteral("<div id='hr'><hr></div>");
    }
    if (p.algemeen_pubdatumtijd)
        regels << QStringLiteral("<div id='datumtijd'>Lijst gemaakt op: ") + nu().toString(QStringLiteral("dd-MM-yyyy HH:mm:ss")) +
                      QStringLiteral("</div>")
               << QStringLiteral("<div id='hr'><hr></div>");
    // Rider and horse name columns are always on for this page; the point-column flags are then
    // worked out from the settings.
    p.ruiternaamkolomvlag = true;
    p.diernaamkolomvlag = true;
    codePuntenkolommen::bepaal_puntenkolomvlaggen();
    if (wedstrijdinfo.wedstrijdtekstbovenuitslagen)
        w::html_tekstblok(regels, wedstrijdinfo.wedstrijdtekst, QStringLiteral("wedstrijdtekst"));
    logo(regels, QStringLiteral("roosterlogo"), info.rlogohtml, meldingen);
    w::html_tekstblok(regels, roostertekst(), QStringLiteral("roostertekst"));
    w::html_juryleden(info, regels);
    w::html_schrijvers(info, regels);
    w::html_toezichthouder(info, regels);
    regels << QStringLiteral("<div id='tabel'>");
    {
        // The Proevenbeurt and the Pagina exist only during the walk; the braces end them before
        // the table div is closed.
        const codeUitslag::Proevenbeurt proeven;
        Pagina pagina(regels, meldingen, live_inr, new_inr);
        codeUitslag::uitslag_doorlopen(pagina, interactief);
    }
    regels << QStringLiteral("</div>");
    w::html_uitcodes(regels, info.rcom);
    if (!info.rvoetuitslag.trimmed().isEmpty())
        w::html_tekstblok(regels, info.rvoetuitslag, QStringLiteral("roostervoettekst"));
    regels << QStringLiteral("<div id='hr'><hr></div>");
    w::html_paginavoet(regels, p.html_alleenbodycontent, meldingen);
    // The head and the foot each read the template, so the same message can appear twice.
    meldingen.removeDuplicates();
    meld(meldingen, interactief);
    // The path is returned only when the file was saved, and callers treat an empty path as
    // failure.
    return schrijf_pagina(pad, regels, interactief) ? pad : QString();
}

// Writes only the page head and logo under the ring's fixed name, with no table and no footer.
QString naarHTMbestand_uitslag_clear_ringfile(QWidget*, bool interactief)
{
    Uitvoeropties::uitvoersoort = QStringLiteral("html_uitslag");
    const QString pad = htmlmap(interactief) + ringbestandsnaam();
    paden[PAD_HTML] = codeFiles::map_uit_pad(pad);
    QStringList regels, meldingen;
    schrijf_kop(regels, meldingen);
    meldingen.removeDuplicates();
    meld(meldingen, interactief);
    const textfile::Result r = textfile::save_lines(pad, regels);
    if (r.ok())
        return pad;
    if (interactief)
        meld_fout_bestand_maken(int16_t(r.number), pad, QString());
    return {};
}

void uitslag_naar_HTM(QWidget* form, bool uploaden, bool interactief, int16_t live_inr, int16_t new_inr)
{
    // An automatic run asks nothing: it publishes and says on the label that marks are missing.
    if (interactief) {
        if (!codeBerekenDressuur::controleer_jurypunten_compleet(QStringLiteral("uitslag_naar_HTM")))
            return;
    } else if (!codeBerekenDressuur::jurypunten_onvolledig().isEmpty()) {
        lblFTP(tijd() + QStringLiteral(" Niet alle jurypunten ingevuld"));
    }
    // With upload asked and FTP settings incomplete, nothing is written, except in developer mode,
    // where ftp_onvolledig returns false.
    if (uploaden && ftp_onvolledig(interactief))
        return;
    // A local run clears the label of earlier messages.
    if (!uploaden)
        lblFTP(QString());
    gelijke_decimalen_rooster();
    // The list is emptied so that only this page's files are copied or uploaded.
    pl::publicatielijst_leegmaken();
    const QString pad = naarHTMbestand_uitslag(form, interactief, live_inr, new_inr);
    if (pad.isEmpty()) {
        if (!interactief)
            lblFTP(tijd() + QStringLiteral(" Upload error"));
        return;
    }
    // The ring copy is skipped when the chosen name already is the ring name, ignoring case.
    const QString kopie = codeFiles::map_uit_pad(pad) + ringbestandsnaam();
    if (kopie.compare(pad, Qt::CaseInsensitive) != 0) {
        // A copy that cannot be made leaves the older one; the page itself stands.
        const textfile::ReadResult pagina = textfile::read_lines(pad);
        if (pagina.ok())
            (void)textfile::save_lines(kopie, pagina.lines);
    }
    pl::publicatielijst_toevoegen(pad, QString());
    pl::publicatielijst_toevoegen(kopie, QString());
    publiceren(pad, uploaden);
}

void lege_uitslag_naar_HTM(QWidget* form, bool uploaden, bool interactief)
{
    // An empty page needs no mark check; only the FTP settings are checked before uploading.
    if (uploaden && ftp_onvolledig(interactief))
        return;
    if (!uploaden)
        lblFTP(QString());
    pl::publicatielijst_leegmaken();
    const QString pad = naarHTMbestand_uitslag_clear_ringfile(form, interactief);
    if (pad.isEmpty()) {
        if (!interactief)
            lblFTP(tijd() + QStringLiteral(" Upload error"));
        return;
    }
    pl::publicatielijst_toevoegen(pad, QString());
    publiceren(pad, uploaden);
}

} // namespace codeHTMLUitslag
