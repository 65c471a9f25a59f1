// The secretary's key paths in the real programs on an X display without a window manager: every
// window a key opens takes the next keys in its first field, and when it closes the main grid takes
// them back on the row it was on. The keys go through the X server; the results are read from the
// working copy the program saves.
#include "Proefprogramma.h"
#include "XScherm.h"
#include "XToetsen.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStringDecoder>
#include <functional>
#include <gtest/gtest.h>

namespace {

// What the schedule generator tells of a schedule: its entries in the start order, the number of
// marks of the test the first one rides and a search term that finds the fifth entry first.
struct Roosterfeiten {
    std::vector<int> volgorde;
    int onderdelen = 0;
    QString zoekterm;
};

std::map<QString, Roosterfeiten> schrijf_roosters(const QString& map)
{
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral(VELDORINE_ROOSTERS_PY), QStringLiteral(VELDORINE_GEN_SCHEDULE), map});
    python.waitForFinished(60000);
    std::map<QString, Roosterfeiten> feiten;
    const QJsonObject alles = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    for (auto it = alles.begin(); it != alles.end(); ++it) {
        Roosterfeiten f;
        for (const QJsonValue inr : it.value()[QStringLiteral("volgorde")].toArray())
            f.volgorde.push_back(inr.toInt());
        f.onderdelen = it.value()[QStringLiteral("onderdelen")].toInt();
        f.zoekterm = it.value()[QStringLiteral("zoekterm")].toString();
        feiten[it.key()] = f;
    }
    return feiten;
}

// The working copy as the program saved it.
class Werkkopie {
public:
    explicit Werkkopie(const QString& pad)
    {
        QFile bestand(pad);
        if (bestand.open(QIODevice::ReadOnly))
            tekst_ = QStringDecoder("windows-1252")(bestand.readAll());
    }
    // The value of the entry's line "<sleutel>:<inr>".
    QString regel(const QString& sleutel, int inr) const
    {
        const QString begin = QStringLiteral("\n%1:%2\t").arg(sleutel).arg(inr);
        const qsizetype plek = tekst_.indexOf(begin);
        if (plek < 0)
            return {};
        const qsizetype van = plek + begin.size();
        return tekst_.mid(van, tekst_.indexOf(QStringLiteral("\r\n"), van) - van);
    }
    // The entry's score cells a(1) .. a(6) in the header line.
    QStringList cellen(int inr) const
    {
        const QString kop = regel(QStringLiteral("rnr"), 1);
        const QStringList items = kop.split(u'\t');
        const qsizetype i = items.indexOf(QStringLiteral("dnr:%1").arg(inr));
        return i < 0 ? QStringList() : items.mid(i + 1, 6);
    }

private:
    QString tekst_;
};

// One window on the secretary's path: the keys that open it on the row `rij` (0 the first entry in
// the start order), the title it must have when it takes the keyboard, the keys typed straight
// after it opens up to and including the one that closes it, and what it must have changed. In the
// keys, text is typed as it stands ("\n" Enter, "\t" Tab, "\x1b" Escape), "{ctrl+o}" is one key with
// its modifiers and "{wacht:<title>}" waits until a window of that title has the keyboard.
struct Venster {
    const char* naam;
    const char* rooster;
    int rij;
    const char* openen;
    const char* titel;
    std::function<QString(const Roosterfeiten&)> toetsen;
    // Empty when the working copy shows what the window must change, else what is wrong.
    std::function<QString(const Werkkopie&, const Roosterfeiten&, const QString& documenten)> gevolg;
};

// Each judge's marks: a 7 and Enter per movement, then the keys that lead from the judge's last mark
// to the next judge's first one, and after the last judge Enter on OK.
std::function<QString(const Roosterfeiten&)> alle_cijfers(const QString& na_jurylid, int juryleden = 3)
{
    return [na_jurylid, juryleden](const Roosterfeiten& f) {
        QString toetsen;
        for (int j = 0; j < juryleden; ++j)
            toetsen += QStringLiteral("7\n").repeated(f.onderdelen) + na_jurylid;
        return toetsen + u'\n';
    };
}

// Every judge's every mark is a 7 in the entry's detail, and the score cells hold a result.
QString cijfers_bewaard(const Werkkopie& kopie, const Roosterfeiten& f, const QString&)
{
    const int inr = f.volgorde[0];
    const QString detail = kopie.regel(QStringLiteral("dptn"), inr);
    for (int j = 1; j <= 3; ++j)
        for (int c = 0; c < f.onderdelen; ++c)
            if (!(detail + u'\t').contains(QStringLiteral("\t%1_%2:7\t").arg(j).arg(c)))
                return QStringLiteral("no mark 7 of judge %1 for movement %2 in \"%3\"").arg(j).arg(c + 1).arg(detail);
    const QStringList cellen = kopie.cellen(inr);
    if (cellen.value(0).isEmpty())
        return QStringLiteral("no result in the score cells: ") + cellen.join(u'|');
    return {};
}

QString niets_bewaard(const Werkkopie& kopie, const Roosterfeiten& f, const QString&)
{
    const QString detail = kopie.regel(QStringLiteral("dptn"), f.volgorde[0]) + kopie.regel(QStringLiteral("sptn"), f.volgorde[0]);
    return detail.trimmed().isEmpty() ? QString() : QStringLiteral("stored: ") + detail;
}

// Faults 4 and base time 65.23 in the first round.
QString ronde_bewaard(const Werkkopie& kopie, const Roosterfeiten& f, const QString&)
{
    const QString sptn = kopie.regel(QStringLiteral("sptn"), f.volgorde[0]) + u'\t';
    if (!sptn.contains(QStringLiteral("r_sprftn1:4\t")) || !sptn.contains(QStringLiteral(":65.23\t")))
        return QStringLiteral("round not stored: ") + sptn;
    if (!kopie.cellen(f.volgorde[0]).contains(QStringLiteral("65.23")))
        return QStringLiteral("time not in the grid: ") + kopie.cellen(f.volgorde[0]).join(u'|');
    return {};
}

QString geen_gevolg(const Werkkopie&, const Roosterfeiten&, const QString&) { return {}; }

const QString springronde = QStringLiteral("4\n65.23\n\n\n");

const Venster vensters[] = {
    // The calculators: every mark of every judge, or a round, typed straight after F5; OK by Enter.
    {"Dressuur", "dressuur_D", 0, "{F5}", "^Rekenmachine 1 ", alle_cijfers(QStringLiteral("\n\n")), cijfers_bewaard},
    {"Dressuur2022", "dressuur_7", 0, "{F5}", "^Rekenmachine 2 ", alle_cijfers(QStringLiteral("\n\n")), cijfers_bewaard},
    {"Kur1", "dressuur_K", 0, "{F5}", "^Rekenmachine 3 ", alle_cijfers(QStringLiteral("\n\n")), cijfers_bewaard},
    {"Kur2", "dressuur_K2", 0, "{F5}", "^Rekenmachine 4 ", alle_cijfers(QStringLiteral("\n")), cijfers_bewaard},
    {"VrijeProef", "dressuur_V", 0, "{F5}", "^Rekenmachine 5 ", alle_cijfers(QStringLiteral("\n\n")), cijfers_bewaard},
    {"Springen", "springen_V5", 0, "{F5}", "^Rekenmachine Springen", [](const Roosterfeiten&) { return springronde; },
     ronde_bewaard},
    {"SpringenVoor2023", "springen_V4", 0, "{F5}", "^Rekenmachine Springen", [](const Roosterfeiten&) { return springronde; },
     ronde_bewaard},
    {"Mennen", "mennen_V5", 0, "{F5}", "^Rekenmachine", [](const Roosterfeiten&) { return springronde; }, ronde_bewaard},
    // Closed without storing: Escape and Annuleren.
    {"DressuurEscape", "dressuur_D", 0, "{F5}", "^Rekenmachine 1 ", [](const Roosterfeiten&) { return QStringLiteral("7\n\x1b"); },
     niets_bewaard},
    {"DressuurAnnuleren", "dressuur_D", 0, "{F5}", "^Rekenmachine 1 ",
     [](const Roosterfeiten&) { return QStringLiteral("7\n{alt+a}"); }, niets_bewaard},
    {"SpringenEscape", "springen_V5", 0, "{F5}", "^Rekenmachine Springen", [](const Roosterfeiten&) { return QStringLiteral("4\x1b"); },
     niets_bewaard},
    // F5 on a cell with an elimination: the reasons; the next reason in the list, OK by Enter.
    {"Uitsluiting", "dressuur_D", 1, "{Down}{F5}", "^Uitsluiting", [](const Roosterfeiten&) { return QStringLiteral("{Down}\n"); },
     [](const Werkkopie& kopie, const Roosterfeiten& f, const QString&) {
         const QString cel = kopie.cellen(f.volgorde[1]).value(0);
         return cel.startsWith(QStringLiteral("Uit")) && cel != u"Uit1" ? QString() : QStringLiteral("reason not changed: ") + cel;
     }},
    // The secretariat note of a round, through the calculator's button.
    {"Notitie", "springen_V5", 0, "{F5}", "^Rekenmachine Springen",
     [](const Roosterfeiten&) {
         return QStringLiteral("4\n65.23\n\n{shift+Tab}\n{wacht:^Notitie secretariaat$}Hoefijzer kwijt\t\n"
                               "{wacht:^Rekenmachine Springen}\t\n");
     },
     [](const Werkkopie& kopie, const Roosterfeiten& f, const QString&) {
         const QString sptn = kopie.regel(QStringLiteral("sptn"), f.volgorde[0]);
         return sptn.contains(QStringLiteral("not:Hoefijzer kwijt")) ? QString() : QStringLiteral("no note: ") + sptn;
     }},
    // The main window's own dialogs.
    {"Zoeken", "dressuur_D", 4, "{ctrl+f}", "^Zoek deelnemer$",
     [](const Roosterfeiten& f) { return f.zoekterm + u'\n'; }, geen_gevolg},
    {"Combinatienummer", "dressuur_D", 0, "{shift+Tab}{shift+Tab} ", "^Wijzg het combinatienummer$",
     [](const Roosterfeiten&) { return QStringLiteral("77ab\n"); },
     [](const Werkkopie& kopie, const Roosterfeiten& f, const QString&) {
         const QString record = kopie.regel(QStringLiteral("dnr"), f.volgorde[0]) + u'\t';
         return record.contains(QStringLiteral("\tco:77AB\t")) ? QString() : QStringLiteral("number not changed: ") + record.left(300);
     }},
    {"Instellingen", "dressuur_D", 0, "{alt+b}{Down}{Down}{Down}\n", "^Bestand \\| Instellingen$",
     [](const Roosterfeiten&) { return QStringLiteral("USD\n"); }, geen_gevolg},
    // The start list through the output options, the printer choice and the PDF file's name.
    {"Afdrukken", "dressuur_D", 0, "{alt+s}a", "^Startlijst \\| Afdrukken$",
     [](const Roosterfeiten&) {
         return QStringLiteral(" \n{wacht:^Kies Printer$}\n{wacht:^Afdrukken naar PDF-bestand$}startlijst-toetsen.pdf\n"
                               "{wacht:^Veldorine$}\n");
     },
     [](const Werkkopie&, const Roosterfeiten&, const QString& documenten) {
         const QString pad = documenten + QStringLiteral("/Mijn Hippodar 3.5 bestanden/DOCUMENTEN/startlijst-toetsen.pdf");
         return QFile::exists(pad) ? QString() : QStringLiteral("no file ") + pad;
     }},
};

void PrintTo(const Venster& venster, std::ostream* uit) { *uit << venster.naam; }

class Toetspaden : public ::testing::TestWithParam<Venster> {
protected:
    XScherm scherm;
    Proefprogramma programma{scherm};

    Display* x() const { return scherm.display(); }
    QString toestand()
    {
        return programma.toestand(QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    }
    bool wacht_op(const QString& patroon) { return programma.wacht_op_focus(QRegularExpression(patroon)); }

    // Types the keys, with "{...}" as one key or a wait (see Venster).
    void toetsen(const QString& reeks)
    {
        static const QRegularExpression deel(QStringLiteral("\\{([^}]+)\\}|[^{]+"));
        for (auto it = deel.globalMatch(reeks); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            if (m.captured(1).isEmpty()) {
                xtoetsen::typ(x(), m.captured(0));
            } else if (m.captured(1).startsWith(QStringLiteral("wacht:"))) {
                const QString titel = m.captured(1).mid(6);
                ASSERT_TRUE(wacht_op(titel)) << "no window \"" << titel.toStdString() << "\" took the keyboard\n"
                                             << toestand().toStdString();
            } else {
                xtoetsen::toets(x(), m.captured(1));
            }
        }
    }
};

TEST_P(Toetspaden, KeysLandInTheWindowAndGoBackToTheGrid)
{
    const Venster& v = GetParam();
    ASSERT_TRUE(scherm.gestart()) << scherm.waarom().toStdString();
    const QString map = programma.documenten() + QStringLiteral("/roosters");
    const auto feiten = schrijf_roosters(map);
    ASSERT_TRUE(feiten.count(QString::fromLatin1(v.rooster))) << "no schedule " << v.rooster;
    const Roosterfeiten& f = feiten.at(QString::fromLatin1(v.rooster));
    const QString rooster = map + u'/' + QString::fromLatin1(v.rooster) + QStringLiteral(".rst");
    const QString hoofdvenster = u'^' + QRegularExpression::escape(rooster) + u'$';

    // The schedule opens through Ctrl+O, its path typed into the file dialog.
    ASSERT_TRUE(programma.start(QStringLiteral(VELDORINE_PROGRAMMA)));
    ASSERT_TRUE(wacht_op(QStringLiteral("^Hippodar 3.5 Veldorineprogramma"))) << toestand().toStdString();
    ASSERT_NO_FATAL_FAILURE(toetsen(QStringLiteral("{ctrl+o}{wacht:^Veldorine$}") + rooster + u'\n'));
    ASSERT_TRUE(wacht_op(hoofdvenster)) << toestand().toStdString();

    ASSERT_NO_FATAL_FAILURE(toetsen(QString::fromLatin1(v.openen)));
    ASSERT_TRUE(wacht_op(QString::fromLatin1(v.titel))) << toestand().toStdString();
    ASSERT_NO_FATAL_FAILURE(toetsen(v.toetsen(f)));
    ASSERT_TRUE(wacht_op(hoofdvenster)) << "the window did not close\n" << toestand().toStdString();

    // The grid has the keys on the window's row: "N" on the row below it marks that entry not
    // started, and Ctrl+S saves.
    ASSERT_NO_FATAL_FAILURE(toetsen(QStringLiteral("{Down}n{ctrl+s}")));
    const QString werkkopie = rooster + u's';
    const int volgende = f.volgorde[size_t(v.rij + 1)];
    const bool niet_gestart = programma.wacht_tot([&] { return Werkkopie(werkkopie).cellen(volgende).value(0) == u"NG"; });
    ASSERT_TRUE(niet_gestart) << "the keys after the window did not reach the grid on the row below entry "
                              << f.volgorde[size_t(v.rij)] << "\n"
                              << toestand().toStdString();
    const QString fout = v.gevolg(Werkkopie(werkkopie), f, programma.documenten());
    EXPECT_TRUE(fout.isEmpty()) << fout.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Vensters, Toetspaden, ::testing::ValuesIn(vensters),
                         [](const ::testing::TestParamInfo<Venster>& info) { return std::string(info.param.naam); });

} // namespace

namespace {

// The help viewer's search window opens with its button, reached with Shift+Tab from the page, and
// takes the query typed straight after it.
TEST(ToetspadenHulp, TheSearchWindowTakesTheQueryTypedStraightAfterItOpens)
{
    XScherm scherm;
    ASSERT_TRUE(scherm.gestart()) << scherm.waarom().toStdString();
    Proefprogramma quillora(scherm);
    const QString help = quillora.home() + QStringLiteral("/HELP");
    QDir().mkpath(help);
    const std::pair<const char*, const char*> paginas[] = {
        {"index.htm", "<html><head><title>Inleiding</title></head><body><p>Welkom.</p></body></html>"},
        {"2 Barrage.htm", "<html><head><title>Barrage</title></head><body><p>De zwaluwstaart.</p></body></html>"},
    };
    for (const auto& [naam, inhoud] : paginas) {
        QFile pagina(help + u'/' + QString::fromLatin1(naam));
        ASSERT_TRUE(pagina.open(QIODevice::WriteOnly));
        pagina.write(inhoud);
    }
    auto toestand = [&] { return quillora.toestand(QStringLiteral("hulp_zoeken")).toStdString(); };
    ASSERT_TRUE(quillora.start(QStringLiteral(QUILLORA_PROGRAMMA), {help + QStringLiteral("/index.htm")}));
    ASSERT_TRUE(quillora.wacht_op_focus(QRegularExpression(QStringLiteral("^Quillora 3.1 - Inleiding$")))) << toestand();
    xtoetsen::toets(scherm.display(), QStringLiteral("shift+Tab"));
    xtoetsen::toets(scherm.display(), QStringLiteral("shift+Tab"));
    xtoetsen::typ(scherm.display(), QStringLiteral(" "));
    ASSERT_TRUE(quillora.wacht_op_focus(QRegularExpression(QStringLiteral("^   Zoek$")))) << toestand();
    xtoetsen::typ(scherm.display(), QStringLiteral("zwaluwstaart\n"));
    EXPECT_TRUE(quillora.wacht_op_focus(QRegularExpression(QStringLiteral("^   Zoek$")), 1000)) << toestand();
}

} // namespace
