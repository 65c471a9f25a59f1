#include "files/codeRoosterbestandBestandOpenenOpdracht.h"

#include "core/MainWindowServices.h"
#include "core/codeFiles.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarDatums.h"
#include "core/codeHippodarKlassenlijsten.h"
#include "core/codeHippodarKlok.h"
#include "core/codeHippodarPaden.h"
#include "core/codeHippodarRoostergrids.h"
#include "core/codeSystemFSO.h"
#include "files/codeLockfile.h"
#include "files/codeImportLog.h"
#include "files/codeRingmeester.h"
#include "files/codeRoosterbestandBestandOpslaanOpdracht.h"
#include "files/codeRoosterbestandFormaat.h"
#include "files/codeRoosterbestandImporteerDeelnemers.h"
#include "files/codeRoosterbestandRoosterscherm.h"
#include "files/codeRoosterbestandRubriekenBuitenGroepen.h"
#include "files/codeRoosterbestandVervolgaanroepen.h"
#include "model/codeExtraKolommen.h"
#include "model/codeRubriekHerberekening.h"
#include "model/codeRubrieken.h"
#include "model/tROOSTERINFO.h"
#include "platform/Ui.h"

#include <QFile>
#include <utility>

namespace codeRoosterbestand {

using namespace codeHippodar;

namespace {

const QString crlf = QStringLiteral("\r\n");

// What reading a file found that the secretary should hear of once the open is done.
struct Leesmeldingen {
    QStringList teksten;
};

void geen_rooster_open()
{
    roosterbestand_pad.clear();
    roosterbestand_tijd.clear();
    ringmeester_rid.clear();
    werkkopie_pad.clear();
    ringmeester_exportbestand.clear();
    roosterscherm().zet_caption(roosterscherm().programmatitel() + QStringLiteral(" - [naamloos]"));
}

void open_inhoud(const QString& pad, Roosterbestandinhoud inhoud, Leesmeldingen& meldingen)
{
    if (inhoud.toestand == Bestandstoestand::onleesbaar || inhoud.toestand == Bestandstoestand::geen_roosterbestand) {
        geen_rooster_open();
        return;
    }
    const Zandloper zandloper;
    const Leesverslag verslag = lees_roosterregels(std::move(inhoud.regels));
    if (verslag.buiten_bereik > 0)
        meldingen.teksten << QStringLiteral("In het bestand '") + pad + QStringLiteral("' zijn ")
                                 + QString::number(verslag.buiten_bereik)
                                 + QStringLiteral(" regels met een inschrijvingsnummer buiten 0 tot en met 4000 overgeslagen.");
    if (inhoud.utf8)
        meldingen.teksten << QStringLiteral("Het bestand '") + pad
                                 + QStringLiteral("' lijkt in UTF-8 geschreven: letters met accenten kunnen verkeerd worden weergegeven.");

    FlexGrid& grid = grdRooster();
    Roosterscherm& scherm = roosterscherm();
    scherm.kleur_myFormGridSelectie(grid, true);
    grid.setRedraw(false);
    vul_klassenlijsten();
    scherm.vulrooster(QStringLiteral("open_bestand"), grid, roosterinfo_regel, false);
    grid.setRow(1);
    grid.setCol(kolommen.a[1]);
    scherm.kleur_myFormGridSelectie(grid, false);
    scherm.zet_caption(roosterbestand_pad);
    scherm.grid_focus();
}

// The open schedule saved when it changed; False when the user chose to stay.
bool bewaar_open_rooster()
{
    if (werkkopie_pad.isEmpty() || !gewijzigd)
        return true;
    if (BestandOpslaanOpdracht(false, QStringLiteral("load")))
        return true;
    switch (Ui::instance().msgbox(QStringLiteral("De gegevens zijn gewijzigd, opslaan?"), vb::vbYesNoCancel + vb::vbQuestion)) {
    case vb::vbYes:
        return BestandOpslaanOpdracht(false, QStringLiteral("load"));
    case vb::vbNo:
        return true;
    default:
        return false;
    }
}

// The last schedule folder when a file can be made there, else the documents base folder.
QString beginmap()
{
    if (!bestandspad.isEmpty()) {
        const QString proef = bestandspad + QStringLiteral("~tmp.tmp");
        QFile bestand(proef);
        if (bestand.open(QIODevice::WriteOnly)) {
            bestand.close();
            QFile::remove(proef);
            return bestandspad;
        }
    }
    return paden[PAD_DOCUMENTENBASIS];
}

// A free name beside the working copy to keep an unreadable one under.
QString apart_naam(const QString& werkkopie)
{
    const QString basis = werkkopie + u'.' + nu().toString(QStringLiteral("yyyyMMddhhmmss")) + QStringLiteral(".onleesbaar");
    QString naam = basis;
    for (int i = 2; QFile::exists(naam); ++i)
        naam = basis + u'.' + QString::number(i);
    return naam;
}

void meld(const QString& tekst) { Ui::instance().msgbox(tekst, vb::vbOKOnly + vb::vbExclamation); }

} // namespace

void rooster_verversen()
{
    roosterscherm().vullabels();
    vervolgaanroepen().bereken_starttijden();
    vervolgaanroepen().toon_aantal_combinaties();
    codeExtraKolommen::bepaal_extra_kolommen(-1);
    vervolgaanroepen().bepaal_barrage(QString(), true);
}

void verwerk_gewijzigde_rubrieken(const QString& aanroeper)
{
    const QString gewijzigde = codeRubrieken::gewijzigde_rubrieken.mid(1);
    codeRubrieken::gewijzigde_rubrieken = gewijzigde;
    if (gewijzigde.isEmpty())
        return;
    roosterscherm().maak_roosterinfo_regel(QString(), roosternummer);
    codeRubriekHerberekening::rubric_recalculate_all(gewijzigde, true);
    roosterscherm().vulrooster(aanroeper, grdRooster(), roosterinfo_regel, true);
    rooster_verversen();
}

void open_bestand(const QString& pad)
{
    Leesmeldingen meldingen;
    open_inhoud(pad, lees_roosterbestand(pad), meldingen);
}

void BestandOpenenOpdracht()
{
    // A tick inside the open (during the lock question, say) could save a half-opened schedule.
    const TimersUit timers_uit;
    if (!bewaar_open_rooster())
        return;

    const std::optional<QString> gekozen =
        roosterscherm().CmDialog1_ShowOpen(beginmap(), QStringLiteral("Roosterbestanden (*.rst)|*.rst"));
    if (!gekozen)
        return;
    const QString rooster = *gekozen;
    const QString werkkopie = rooster + u's';

    // Everything that would stop the open is found before the open schedule is left. The file
    // time comes before the content, so that a file rewritten while it is read comes again.
    const QString roostertijd = bestandsdatum_tekst(rooster, QStringLiteral("yyyymmddhhnnss"));
    Roosterbestandinhoud roosterinhoud = lees_roosterbestand(rooster);
    if (roosterinhoud.toestand == Bestandstoestand::onleesbaar
        || roosterinhoud.toestand == Bestandstoestand::geen_roosterbestand) {
        meld(bestandsmelding(rooster, roosterinhoud));
        return;
    }
    bool werkkopie_lezen = codeSystemFSO::fso_bestand_bestaat(werkkopie);
    Roosterbestandinhoud werkkopie_inhoud;
    if (werkkopie_lezen) {
        werkkopie_inhoud = lees_roosterbestand(werkkopie);
        if (werkkopie_inhoud.toestand != Bestandstoestand::goed) {
            // Opening it would show an empty schedule, and the save at the end would overwrite
            // every score it still holds: it is kept aside and the schedule file is opened.
            if (roosterinhoud.toestand != Bestandstoestand::goed) {
                meld(bestandsmelding(rooster, roosterinhoud));
                return;
            }
            const QString apart = apart_naam(werkkopie);
            if (!QFile::rename(werkkopie, apart)) {
                meld(bestandsmelding(werkkopie, werkkopie_inhoud) + crlf + QStringLiteral("Het bestand kan niet opzij worden gezet als '")
                     + apart + QStringLiteral("'; het rooster wordt niet geopend."));
                return;
            }
            meld(bestandsmelding(werkkopie, werkkopie_inhoud) + crlf + QStringLiteral("Het is bewaard als '") + apart
                 + QStringLiteral("'. Het rooster wordt geopend vanuit '") + rooster + QStringLiteral("'."));
            werkkopie_lezen = false;
        }
    } else if (roosterinhoud.toestand != Bestandstoestand::goed) {
        meld(bestandsmelding(rooster, roosterinhoud));
        return;
    }

    if (!werkkopie_pad.isEmpty())
        codeLockfile::verwijder_lockfile(werkkopie_pad);

    roosterbestand_pad = rooster;
    werkkopie_pad = werkkopie;
    bestandspad = codeFiles::map_uit_pad(roosterbestand_pad);
    roosterbestand_tijd = bestandsdatum_tekst(roosterbestand_pad, QStringLiteral("yyyymmddhhnnss"));

    Roosterscherm& scherm = roosterscherm();
    scherm.rooster_leegmaken(QStringLiteral("BestandOpenenOpdracht"));

    FlexGrid& grid = grdRooster();
    Leesmeldingen meldingen;
    if (werkkopie_lezen) {
        QString vraag;
        if (codeLockfile::lockfile_in_gebruik(werkkopie_pad, vraag, scherm.programmatitel())
            && Ui::instance().msgbox(vraag, vb::vbYesNo + vb::vbExclamation) != vb::vbYes) {
            geen_rooster_open();
            gewijzigd = false;
            return;
        }
        grid.setRedraw(false);
        codeImportLog::importlog_legen();
        open_inhoud(werkkopie_pad, std::move(werkkopie_inhoud), meldingen);
        codeRubrieken::gewijzigde_rubrieken.clear();
        // A schedule file still being written is left for the timer: its time stays behind.
        if (!importeer_deelnemers(std::move(roosterinhoud), roostertijd, Importsoort::openen))
            roosterbestand_tijd.clear();
        rooster_verversen();
        verwerk_gewijzigde_rubrieken(QStringLiteral("BestandOpenenOpdracht"));
        grid.setRedraw(true);
        // A failed save has shown its message; the schedule is open all the same.
        (void)BestandOpslaanOpdracht(false, QStringLiteral("load"));
    } else {
        grid.setRedraw(false);
        open_inhoud(roosterbestand_pad, std::move(roosterinhoud), meldingen);
        rooster_verversen();
        grid.setRedraw(true);
        (void)BestandOpslaanOpdracht(false, QStringLiteral("load"));
    }

    if (werkkopie_pad.isEmpty()) {
        gewijzigd = false;
        return;
    }

    // The refresh after reading put the current cell on the head number, where a typed digit is
    // lost: the open ends on the first score cell of row 1.
    if (grid.Rows() > 1) {
        grid.set_current_cell(1, kolommen.a[1]);
        scherm.kleur_myFormGridSelectie(grid, false);
    }

    grid.setColWidth(kolommen.restbedrag, rooster_toon_restbedrag == 1 ? kolombreedtes[size_t(kolommen.restbedrag)] : 0);

    vervolgaanroepen().ringmeester_verwijder_exportbestand();
    ringmeester_rid = roosterinfo.rid;
    ringmeester_exportbestand = bestandspad + codeRingmeester::ringmeester_bestandsnaam() + QStringLiteral(".rmr");
    vervolgaanroepen().ringmeester_make_export_file();
    vervolgaanroepen().ringmeester_check_for_mutations();

    gewijzigd = false;
    if (const QString melding = melding_rubrieken_buiten_groepen(roosterbestand_pad); !melding.isEmpty())
        meldingen.teksten << melding;
    for (const QString& tekst : meldingen.teksten)
        meld(tekst);
}

} // namespace codeRoosterbestand
