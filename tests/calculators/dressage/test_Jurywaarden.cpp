// The judges' values each calculator hands the outputs (its jurywaarden, computed from a stored
// detail string without a window) against what the calculator model shows once it has loaded the
// same string: for every detail string of generated dressage schedules, in the layout of every
// test type, with and without the totals-only entry.
//
// The schedules have 240 entries in 60 classes each, which keeps this test short in the sanitizer
// build; with VELDORINE_JURYWAARDEN_VOLLEDIG=1 they are the benchmarks' size, 4,000 entries in 300
// classes (some fifteen thousand detail strings; a minute and a half).
#include "calculators/dressage/Beslismoment.h"
#include "calculators/dressage/frmRekenmachineDressuur7Model.h"
#include "calculators/dressage/frmRekenmachineDressuurModel.h"
#include "calculators/dressage/frmRekenmachineDressuurVrijeProefModel.h"
#include "calculators/freestyle/frmRekenmachineDressuurKur1Model.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarRoostergrids.h"
#include "model/codeHippodarDressuurRekenmachine.h"
#include "model/codeHippodarJuryScorestring.h"
#include "model/tPROEF.h"
#include "model/tROOSTERINFO.h"
#include "platform/TextFile.h"

#include "support/DressuurRekenmachines.h"
#include "support/RecordingMainWindowServices.h"
#include "support/SchoneToestand.h"
#include "support/ScriptedUi.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace {

using namespace codeHippodar;

constexpr int16_t INR = 1;
constexpr int16_t ROOSTER = 1;

struct Inschrijving {
    QString proefid;
    QString detail; // as the schedule file holds it
};

struct Rooster {
    QString naam;
    int juryleden = 0;
    std::map<QString, QString> proeven; // test id -> definition
    std::vector<Inschrijving> inschrijvingen;
};

QString na_tab(const QString& regel)
{
    return regel.mid(regel.indexOf(u'\t') + 1);
}

QString veld(const QString& regel, QStringView sleutel)
{
    const QString begin = u'\t' + sleutel.toString() + u':';
    const qsizetype van = regel.indexOf(begin);
    if (van < 0)
        return {};
    const qsizetype waarde = van + begin.size();
    const qsizetype tot = regel.indexOf(u'\t', waarde);
    return regel.mid(waarde, tot < 0 ? -1 : tot - waarde);
}

int nummer(const QString& regel)
{
    return regel.mid(regel.indexOf(u':') + 1, regel.indexOf(u'\t') - regel.indexOf(u':') - 1).toInt();
}

Rooster lees(const QString& pad, const QString& naam, int juryleden)
{
    Rooster r{naam, juryleden, {}, {}};
    std::map<int, QString> proef_van_rubriek, rubriek_van_inr;
    const textfile::ReadResult bestand = textfile::read_lines(pad);
    for (const QString& regel : bestand.lines) {
        if (regel.startsWith(u"proef:"))
            r.proeven[regel.mid(6, regel.indexOf(u'\t') - 6)] = na_tab(regel);
        else if (regel.startsWith(u"rubriek:"))
            proef_van_rubriek[nummer(regel)] = veld(regel, u"pid");
        else if (regel.startsWith(u"dnr:"))
            rubriek_van_inr[nummer(regel)] = veld(regel, u"rubi");
        else if (regel.startsWith(u"dptn:") && !na_tab(regel).isEmpty())
            r.inschrijvingen.push_back({proef_van_rubriek[rubriek_van_inr[nummer(regel)].toInt()], na_tab(regel)});
    }
    return r;
}

// The generated schedules: two seeds, three to five judges each. The generator runs once per test
// program, for all of them at once.
bool volledig()
{
    return qEnvironmentVariableIntValue("VELDORINE_JURYWAARDEN_VOLLEDIG") == 1;
}

int inschrijvingen()
{
    return volledig() ? 4000 : 240;
}

const std::vector<Rooster>& roosters()
{
    static const std::vector<Rooster> gelezen = [] {
        static QTemporaryDir map;
        const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
        struct Opdracht {
            QString naam;
            int juryleden;
            std::unique_ptr<QProcess> proces;
        };
        std::vector<Opdracht> opdrachten;
        for (const int seed : {20240622, 7})
            for (const int juryleden : {3, 4, 5}) {
                const QString naam = QStringLiteral("seed%1_jury%2.rst").arg(seed).arg(juryleden);
                auto proces = std::make_unique<QProcess>();
                proces->start(python, {QStringLiteral(VELDORINE_SCHEMAGENERATOR), QStringLiteral("--dressage"), QStringLiteral("-n"),
                                       QString::number(inschrijvingen()), QStringLiteral("-c"),
                                       QString::number(volledig() ? 300 : 60), QStringLiteral("--seed"),
                                       QString::number(seed), QStringLiteral("--judges"), QString::number(juryleden),
                                       QStringLiteral("-o"), map.filePath(naam)});
                opdrachten.push_back({naam, juryleden, std::move(proces)});
            }
        std::vector<Rooster> roosters;
        for (Opdracht& o : opdrachten) {
            o.proces->waitForFinished(-1);
            roosters.push_back(lees(map.filePath(o.naam), o.naam, o.juryleden));
        }
        return roosters;
    }();
    return gelezen;
}

// What a calculator model shows of a judge, and what the outputs get from its jurywaarden.
QString beschrijving(const DressuurJurywaarden& w)
{
    return w.percentage + u'|' + w.tech_subtotaal + u'|' + w.art_subtotaal + u'|' + w.beslismoment[0] + u'|' + w.beslismoment[1];
}

std::vector<QString> rij(const FlexGrid& raster, int r)
{
    std::vector<QString> cellen;
    for (int c = 0; c < raster.Cols(); ++c)
        cellen.push_back(raster.TextMatrix(r, c));
    return cellen;
}

// The test types and the models that show them; "D" is the generator's own.
struct Soort {
    const char16_t* soort;
    const char16_t* groepen; // the definition's mark groups, penalties after "/"
};
const Soort soorten[] = {{u"D", nullptr}, {u"7", u"%1h/%2"}, {u"V", u"%1h/%2h"}, {u"K", u"%1/%2"}, {u"K2", u"%1@/%2%p"}};

struct Jurywaarden : SchoneToestand {
    ScriptedUi ui;
    RecordingMainWindowServices diensten;
    DressuurRekenmachines rekenmachines;
    int vergeleken = 0;
    QStringList verschillen;

    void SetUp() override
    {
        SchoneToestand::SetUp();
        init_kolomnummers();
        grdRooster().setRows(2);
        grdRooster().setCols(33);
        huidige_rij = 1;
        huidige_inr = INR;
        roosternummer = ROOSTER;
        proeven_uit_rooster = true;
    }

    // The test's definition as a test of another type: the same movements and tie-break movements
    // (unless given), the mark groups of that type, and one movement weighted "-%" as its penalty
    // column.
    static tPROEF proef(const QString& id, const QString& definitie, const Soort& soort, const QStringList& beslismomenten = {})
    {
        QStringList velden = definitie.split(u'\t');
        if (soort.groepen) {
            static const QRegularExpression geen_cijfer(QStringLiteral("[^0-9]"));
            const QStringList groepen = velden[9].split(u'/');
            const QString n1 = QString(groepen[0]).remove(geen_cijfer);
            const QString n2 = QString(groepen[1]).remove(geen_cijfer);
            velden[2] = QString::fromUtf16(soort.soort);
            velden[9] = QString::fromUtf16(soort.groepen).arg(n1, n2);
            const int straf = 11 + n1.toInt(); // the last technical movement
            velden[straf] = velden[straf].section(u'*', 0, 0) + QStringLiteral("*-%*") + velden[straf].section(u'*', 2);
        }
        for (int i = 0; i < beslismomenten.size(); ++i)
            velden[10 + i] = beslismomenten[i];
        rooster_proefcodes = {id};
        rooster_proefdefinities = {velden.join(u'\t')};
        tPROEF p = funPROEFVELDEN(zoek_proefindex(id));
        p.proefid = id;
        return p;
    }

    // Loads the detail string into the test's calculator model and compares what the model shows
    // with the jurywaarden of the string.
    void vergelijk(const tPROEF& p, const QString& detail, const QString& waar)
    {
        juryscoresregels[size_t(INR)] = detail;
        huidige_proef = p;
        const auto model = maak_dressuur_rekenmachine(p.soort);
        ASSERT_TRUE(model);
        model->Form_Load();
        const DressuurJurywaardenFunctie functie = dressuur_jurywaarden(p.soort);
        ASSERT_TRUE(functie);
        const DressuurJurytabel tabel = functie(detail, p, dressuur_rekenomgeving());
        for (int j = 0; j <= 5; ++j) {
            DressuurJurywaarden getoond;
            if (j >= 1 && j < model->scores().Rows()) {
                getoond = {model->percentage(j), model->tech_subtotaal(j), model->art_subtotaal(j), {}};
                const std::vector<QString> cijfers = rij(model->scores(), j);
                getoond.beslismoment = {beslismomentcijfer(cijfers, p.extra_onderdeel1), beslismomentcijfer(cijfers, p.extra_onderdeel2)};
            }
            if (beschrijving(getoond) != beschrijving(tabel[size_t(j)]) && verschillen.size() < 10)
                verschillen << QStringLiteral("%1, type %2, judge %3: model %4, jurywaarden %5, detail %6")
                                   .arg(waar, p.soort)
                                   .arg(j)
                                   .arg(beschrijving(getoond), beschrijving(tabel[size_t(j)]), detail.left(300));
        }
        ++vergeleken;
    }

    // A detail string in the layout of the test's calculator, stored by its model after the marks
    // of the generated string were put in its grid; k varies what else the judges leave behind.
    template <class Model>
    static QString opgeslagen(Model& m, const std::vector<std::vector<QString>>& cijfers, int k)
    {
        juryscoresregels[size_t(INR)].clear();
        m.Form_Load();
        for (int j = 1; j < m.grdScores.Rows(); ++j) {
            // Judge 2 of every fourth entry typed totals only, judge 1 of others left marks out.
            if (k % 4 == 2 && j == 2)
                continue;
            for (int c = 0; c < m.grdScores.Cols() && c < int(cijfers[size_t(j)].size()); ++c)
                if (!(k % 4 == 3 && j == 1 && c < 3))
                    m.grdScores.setTextMatrix(j, c, cijfers[size_t(j)][size_t(c)]);
        }
        vul_vakken(m, k);
        EXPECT_TRUE(m.opslag(false));
        return haal_scores_dressuur(INR, ROOSTER);
    }

    static void vul_vakken(frmRekenmachineDressuurModel& m, int k)
    {
        if (k % 4 == 1)
            for (int j = 1; j <= m.aantal_juryleden; ++j) {
                m.txtAftrek[size_t(j)] = QStringLiteral("2");
                m.txtAftrekPerc[size_t(j)] = QStringLiteral("0.5");
            }
        if (k % 4 == 2)
            m.zet_txtTotaal(2, QStringLiteral("181.5"));
    }
    static void vul_vakken(frmRekenmachineDressuur7Model& m, int k)
    {
        if (k % 4 == 1)
            for (int j = 1; j <= m.aantal_juryleden; ++j) {
                m.txtTechStraf[size_t(j)] = QStringLiteral("1");
                m.txtAftrekPerc[size_t(j)] = QStringLiteral("0.5");
            }
        if (k % 4 == 2) {
            m.txtTechSubtotaal[2] = QStringLiteral("150");
            m.txtArtSubtotaal[2] = QStringLiteral("30.5");
        }
    }
    static void vul_vakken(frmRekenmachineDressuurVrijeProefModel& m, int k)
    {
        if (k % 4 == 1)
            for (int j = 1; j <= m.aantal_juryleden; ++j)
                m.txtAftrek[size_t(j)] = QStringLiteral("1");
    }
    static void vul_vakken(frmRekenmachineDressuurKur1Model& m, int k)
    {
        if (k % 4 == 1)
            for (int j = 1; j <= m.aantal_juryleden; ++j) {
                m.txtAftrek[size_t(j)] = QStringLiteral("0.5");
                m.chkTijdsoverschrijding[size_t(j)] = 1;
                m.txtTechStraf[size_t(j)] = QStringLiteral("2");
                m.txtArtStraf[size_t(j)] = QStringLiteral("1");
                m.txtStraf[size_t(j)] = QStringLiteral("0.5");
            }
        if (k % 4 == 2) {
            m.txtTechSubtotaal[2] = QStringLiteral("61.5");
            m.txtArtSubtotaal[2] = QStringLiteral("64");
        }
    }

    QString opgeslagen_als(const tPROEF& p, const std::vector<std::vector<QString>>& cijfers, int k)
    {
        huidige_proef = p;
        const QString soort = p.soort;
        if (soort == u"7") {
            frmRekenmachineDressuur7Model m;
            return opgeslagen(m, cijfers, k);
        }
        if (soort == u"V") {
            frmRekenmachineDressuurVrijeProefModel m;
            return opgeslagen(m, cijfers, k);
        }
        if (soort == u"K" || soort == u"K2") {
            frmRekenmachineDressuurKur1Model m(soort == u"K" ? kurjury::Uitvoering::Kur1 : kurjury::Uitvoering::Kur2);
            return opgeslagen(m, cijfers, k);
        }
        frmRekenmachineDressuurModel m;
        return opgeslagen(m, cijfers, k);
    }
};

// Each judge's marks of a detail string of the generator, by column.
std::vector<std::vector<QString>> cijfers_van(const QString& detail)
{
    std::vector<std::vector<QString>> cijfers(6);
    for (const QString& item : detail.split(u'\t')) {
        const qsizetype streep = item.indexOf(u'_'), dubbelepunt = item.indexOf(u':');
        bool getal = false;
        const int j = item.left(streep).toInt();
        const int c = item.mid(streep + 1, dubbelepunt - streep - 1).toInt(&getal);
        if (streep != 1 || !getal || j < 1 || j > 5)
            continue;
        auto& rij = cijfers[size_t(j)];
        if (int(rij.size()) <= c)
            rij.resize(size_t(c + 1));
        rij[size_t(c)] = item.mid(dubbelepunt + 1);
    }
    return cijfers;
}

// Every stored detail string of the generated schedules, and for every third entry the same marks
// stored by the calculator of every test type (the generator writes standard tests only).
TEST_F(Jurywaarden, EqualWhatTheCalculatorShowsForEveryGeneratedDetailString)
{
    constexpr int ELKE_ZOVEELSTE = 3;
    ASSERT_EQ(roosters().size(), 6u);
    for (const Rooster& rooster : roosters()) {
        ASSERT_GT(int(rooster.inschrijvingen.size()), inschrijvingen() / 2) << qPrintable(rooster.naam);
        roosterinfo.rajl = int16_t(rooster.juryleden);
        std::map<std::pair<QString, int>, tPROEF> proeven;
        const auto proef_als = [&](const QString& id, int s) {
            auto gevonden = proeven.find({id, s});
            if (gevonden == proeven.end())
                gevonden = proeven.emplace(std::pair{id, s}, proef(id, rooster.proeven.at(id), soorten[s])).first;
            return gevonden->second;
        };
        int k = 0;
        for (const Inschrijving& ins : rooster.inschrijvingen) {
            ++k;
            const QString waar = rooster.naam + QStringLiteral(" #") + QString::number(k);
            rekenmachine_focus = 0;
            vergelijk(proef_als(ins.proefid, 0), ins.detail, waar);
            if (k % ELKE_ZOVEELSTE != 0)
                continue;
            const std::vector<std::vector<QString>> cijfers = cijfers_van(ins.detail);
            // The calculators keep the totals-only entry between them: on for every other round of
            // the four ways the judges' boxes are left.
            const int variant = k / ELKE_ZOVEELSTE;
            for (int s = 0; s < int(std::size(soorten)); ++s) {
                rekenmachine_focus = int16_t(variant / 4 % 2);
                const tPROEF p = proef_als(ins.proefid, s);
                vergelijk(p, opgeslagen_als(p, cijfers, variant), waar);
            }
        }
    }
    EXPECT_TRUE(verschillen.isEmpty()) << qPrintable(verschillen.join(u'\n'));
    EXPECT_GT(vergeleken, 6 * inschrijvingen() / 2);
}

// Strings no calculator of this version stores: items of judges the schedule does not name, names
// no calculator keeps, odd column names, a value twice, decimal commas, blanks, points without
// marks, the older layouts of the 2022 tests, and tie-break numbers that are fractions or beyond
// the test.
TEST_F(Jurywaarden, EqualWhatTheCalculatorShowsForUnusualDetailStrings)
{
    const auto& [id, definitie] = *roosters().front().proeven.begin();
    const int kolommen = definitie.count(u'*') / 2;
    QStringList te_veel; // a mark more than the test has, as the older layouts kept the penalty
    for (int j = 1; j <= 5; ++j)
        for (int c = 0; c <= kolommen; ++c)
            te_veel << QStringLiteral("%1_%2:%3").arg(j).arg(c).arg(4 + (c * j) % 6);
    const QString randgevallen[] = {
        QString(),
        QStringLiteral("1\t1_0:7\t1_1:8\t1_s:55\t2_t:60\t2_a:30\t2_s:70.5\t3_m:2\t3_n:1\t3_o:1\t1_ts:1\t1_as:1\t4_0:9"
                       "\t6_0:5\t1_99:7\t1_x:3\t1_-1:4\t1_1.6:5\t1_0:6\tnot:x\a"),
        QStringLiteral("1_t:120\t1_a:40\t1_s:65.000\t2_t:\t2_a:31\t3_m:1\t3_s:12"),
        QStringLiteral("1_0:7,5\t1_1:8\t1_t:60,5\t1_a:30\t2_2: 6 \t2_s: \t2_m:1,5\t3_o:0"),
        te_veel.join(u'\t') + QStringLiteral("\t1_ts:2\t2_as:1\t1_m:0.5\tnot:"),
    };
    for (const int juryleden : {3, 5})
        for (const int focus : {0, 1})
            for (const Soort& soort : soorten)
                for (const QString& proefid : {id, QStringLiteral("CH-T-22"), QStringLiteral("GPF-22")})
                    for (const QStringList& beslis : {QStringList{}, QStringList{QStringLiteral("2.5"), QStringLiteral("99")}}) {
                        roosterinfo.rajl = int16_t(juryleden);
                        rekenmachine_focus = int16_t(focus);
                        const tPROEF p = proef(proefid, definitie, soort, beslis);
                        for (const QString& detail : randgevallen)
                            vergelijk(p, detail, QStringLiteral("%1 judges, totals only %2, %3").arg(juryleden).arg(focus).arg(proefid));
                    }
    EXPECT_TRUE(verschillen.isEmpty()) << qPrintable(verschillen.join(u'\n'));
}

} // namespace
