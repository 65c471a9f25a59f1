#include "mainwindow/codeHelp.h"

#include "core/codeHippodarPaden.h"
#include "core/codeHippodarPauzeer.h"
#include "platform/DdeLink.h"
#include "platform/FileLookup.h"
#include "platform/Shell.h"
#include "platform/Ui.h"

#include <QFileInfo>

namespace codeHelp {

QString QuilloraDDElabel_Caption;

namespace {

const QString toepassing = QStringLiteral("Quillora 3.1");
const QString onderwerp = QStringLiteral("frmQuillora");
const QString item = QStringLiteral("DDElabel");
// The Linux name of the viewer's program file.
const QString programmanaam = QStringLiteral("quillora");

DdeClient& link()
{
    static DdeClient client;
    return client;
}

// Requests the item until it reads empty or more than 10 seconds went by, pausing 0.2 seconds
// between requests. An unanswered request leaves the caption as it was.
void wacht_tot_gereed()
{
    const double begin = codeHippodar::klok_seconden();
    do {
        if (const std::optional<QString> tekst = link().request(item))
            QuilloraDDElabel_Caption = *tekst;
        codeHippodar::pauzeer(0.2);
    } while (!QuilloraDDElabel_Caption.isEmpty() && codeHippodar::klok_seconden() - begin <= 10.0);
}

// The name of the first file of the help folder that matches the pattern, without regard to case.
QString eerste_bestand(const QString& map, const QString& patroon)
{
    const QStringList bestanden = filelookup::find_files(map, patroon);
    return bestanden.isEmpty() ? QString() : QFileInfo(bestanden.first()).fileName();
}

} // namespace

int16_t maak_help_link()
{
    link().close();
    return int16_t(link().open(toepassing, onderwerp));
}

void stuur_help_opdracht(const QString& opdracht)
{
    QuilloraDDElabel_Caption = QStringLiteral("bezig");
    link().poke(item, QuilloraDDElabel_Caption);
    link().execute(opdracht);
    wacht_tot_gereed();
}

void toon_help(int16_t pagina, int16_t anker)
{
    using codeHippodar::paden;
    const QString programmamap = paden[codeHippodar::PAD_BIN];
    const QString programma = filelookup::find_path(programmamap, programmanaam);
    if (programma.isEmpty() || !QFileInfo(programma).isFile()) {
        Ui::instance().msgbox(QStringLiteral("Om de Help te kunnen gebruiken moet de Quillora in de map '")
                                  + programmamap + QStringLiteral(" ' staan"),
                              vb::vbOKOnly);
        return;
    }

    bool nieuw = true;
    if (maak_help_link() == 0)
        nieuw = false;
    else
        Shell::instance().start_program(programma, {QStringLiteral("/hgiyewt")});

    int16_t fout = 0;
    for (int poging = 1; poging <= 30; ++poging) {
        fout = maak_help_link();
        Ui::instance().doevents();
        if (fout == 0)
            break;
        if (poging < 30)
            codeHippodar::pauzeer(1);
    }
    if (fout != 0) {
        Ui::instance().msgbox(QStringLiteral("Geen link established\r\nStart de Quillora handmatig."), vb::vbOKOnly);
        return;
    }

    maak_help_link();
    wacht_tot_gereed();

    const QString helpmap = paden[codeHippodar::PAD_HELP];
    QString pagina_pad;
    if (pagina != 0) {
        // The blank after the number keeps chapter 12 out of chapter 1.
        pagina_pad = helpmap + eerste_bestand(helpmap, QString::number(pagina) + QStringLiteral(" *.htm"));
        if (anker >= 0)
            pagina_pad += u'#' + QString::number(anker);
    } else {
        pagina_pad = helpmap + eerste_bestand(helpmap, QStringLiteral("index.htm"));
    }

    if (nieuw) {
        stuur_help_opdracht(QStringLiteral("adres:no"));
        stuur_help_opdracht(QStringLiteral("localsearch2:yes"));
        stuur_help_opdracht(QStringLiteral("width:1080"));
        stuur_help_opdracht(QStringLiteral("height:80%"));
        stuur_help_opdracht(QStringLiteral("home:") + helpmap + QStringLiteral("index.htm"));
    }
    stuur_help_opdracht(QStringLiteral("toon:") + pagina_pad);
    // Made anew by the next call; closed now so that no conversation outlives the program's events.
    link().close();
}

void reset_help()
{
    link().close();
    QuilloraDDElabel_Caption.clear();
}

} // namespace codeHelp
