// Re-importing the generated jumping schedule of 4,000 entries after the main program changed a
// few dozen: riders renamed, entries added and removed, two blocks of the start order swapped. The
// program has the schedule open without ten of its entries; the file then gets those ten back,
// 30 riders renamed and two blocks of 500 entries of the start order swapped.
#include "EchtRooster.h"

#include "core/codeHippodar.h"
#include "core/codeHippodarRoostergrids.h"
#include "files/codeImportLog.h"
#include "files/codeRoosterbestandImporteerDeelnemers.h"
#include "model/codeRubrieken.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QSet>

#include <algorithm>

namespace {

using namespace codeHippodar;

const QByteArray crlf = "\r\n";

// The generated file as its lines, and the places in it the changes work on.
struct Roosterbestand {
    QList<QByteArray> regels;
    qsizetype kopregel = -1;

    explicit Roosterbestand(const QString& pad)
    {
        QFile bestand(pad);
        if (bestand.open(QIODevice::ReadOnly))
            regels = bestand.readAll().split('\n');
        for (QByteArray& regel : regels)
            if (regel.endsWith('\r'))
                regel.chop(1);
        while (!regels.isEmpty() && regels.last().isEmpty())
            regels.removeLast();
        for (qsizetype i = 0; i < regels.size(); ++i)
            if (regels[i].startsWith("rnr:"))
                kopregel = i;
    }

    // The header line's fields: the schedule's own, then seven per row ("dnr:" and six cells).
    QList<QByteArray> kopvelden() const { return regels[kopregel].split('\t'); }

    // Entries and their rows go; their numbered lines too.
    Roosterbestand zonder(const QSet<QByteArray>& inrs) const
    {
        Roosterbestand kopie = *this;
        kopie.regels.clear();
        for (qsizetype i = 0; i < regels.size(); ++i) {
            const QByteArray& regel = regels[i];
            if (i == kopregel) {
                kopie.kopregel = kopie.regels.size();
                const QList<QByteArray> velden = kopvelden();
                QList<QByteArray> over;
                for (qsizetype v = 0; v < velden.size(); ++v) {
                    if (velden[v].startsWith("dnr:") && inrs.contains(velden[v].mid(4))) {
                        v += 6;
                        continue;
                    }
                    over << velden[v];
                }
                kopie.regels << over.join('\t');
                continue;
            }
            const qsizetype dubbelepunt = regel.indexOf(':'), tab = regel.indexOf('\t');
            const QByteArray sleutel = regel.left(dubbelepunt);
            const bool genummerd = sleutel == "dnr" || sleutel == "dptn" || sleutel == "sptn" || sleutel == "versch";
            if (genummerd && tab > dubbelepunt && inrs.contains(regel.mid(dubbelepunt + 1, tab - dubbelepunt - 1)))
                continue;
            kopie.regels << regel;
        }
        return kopie;
    }

    // Every hundredth entry record up to the 3,000th gets " jr." after the rider's name.
    void hernoem_ruiters()
    {
        int record = 0;
        for (QByteArray& regel : regels) {
            if (!regel.startsWith("dnr:") || !regel.contains('\t'))
                continue;
            if (++record % 100 != 0 || record > 3000)
                continue;
            const qsizetype naam = regel.indexOf("\tna:");
            const qsizetype einde = naam < 0 ? -1 : regel.indexOf('\t', naam + 1);
            if (einde > naam)
                regel.insert(einde, " jr.");
        }
    }

    // The rows 1001..1500 and 2501..3000 of the header's start order change places.
    void wissel_blokken()
    {
        const QList<QByteArray> velden = kopvelden();
        const qsizetype eerste = std::find_if(velden.begin(), velden.end(), [](const QByteArray& v) { return v.startsWith("dnr:"); })
                                 - velden.begin();
        QList<QList<QByteArray>> rijen;
        for (qsizetype v = eerste; v + 7 <= velden.size(); v += 7)
            rijen << velden.mid(v, 7);
        if (rijen.size() < 3000)
            return;
        std::swap_ranges(rijen.begin() + 1000, rijen.begin() + 1500, rijen.begin() + 2500);
        QList<QByteArray> nieuw = velden.mid(0, eerste);
        for (const QList<QByteArray>& rij : rijen)
            nieuw << rij;
        regels[kopregel] = nieuw.join('\t');
    }

    bool schrijf(const QString& pad) const
    {
        const QByteArray inhoud = regels.join(crlf) + crlf;
        QFile bestand(pad);
        return bestand.open(QIODevice::WriteOnly | QIODevice::Truncate) && bestand.write(inhoud) == inhoud.size();
    }
};

// Ten entries from the middle of the start order.
QSet<QByteArray> tien_inschrijvingen(const Roosterbestand& bestand)
{
    QSet<QByteArray> inrs;
    const QList<QByteArray> velden = bestand.kopvelden();
    int rij = 0;
    for (const QByteArray& veld : velden)
        if (veld.startsWith("dnr:") && veld != "dnr:P" && ++rij >= 2000 && inrs.size() < 10)
            inrs.insert(veld.mid(4));
    return inrs;
}

bool importeer(const QString& pad)
{
    codeImportLog::importlog_legen();
    codeRubrieken::gewijzigde_rubrieken.clear();
    return codeRoosterbestand::importeer_deelnemers(pad);
}

void BM_ImporteerDeelnemers4000(benchmark::State& state)
{
    const Roosterbestand gegenereerd(roosterbestand(echtrooster::springen));
    const Roosterbestand oud = gegenereerd.zonder(tien_inschrijvingen(gegenereerd));
    Roosterbestand nieuw = gegenereerd;
    nieuw.hernoem_ruiters();
    nieuw.wissel_blokken();
    const QString zonder_tien = echtrooster::variant(echtrooster::springen, QStringLiteral("big_4000_min10.rst"), {});
    if (zonder_tien.isEmpty() || !oud.schrijf(zonder_tien) || !echtrooster::open(state, zonder_tien))
        return;
    const QString pad = roosterbestand_pad;
    for (auto _ : state) {
        state.PauseTiming();
        (void)oud.schrijf(pad);
        (void)importeer(pad);
        (void)nieuw.schrijf(pad);
        codeImportLog::importlog_legen();
        codeRubrieken::gewijzigde_rubrieken.clear();
        state.ResumeTiming();
        if (!codeRoosterbestand::importeer_deelnemers(pad))
            state.SkipWithError("the changed file was not imported");
    }
    // The import log of the last run: what it found added and changed.
    state.counters["toegevoegd"] = double(codeImportLog::importlog_toegevoegd.count(QStringLiteral("\r\n")));
    state.counters["gewijzigd"] = double(codeImportLog::importlog_gewijzigd.count(QStringLiteral("\r\n")));
    echtrooster::rooster_gewijzigd();
    echtrooster::tel_inschrijvingen(state);
}
BENCHMARK(BM_ImporteerDeelnemers4000)->Unit(benchmark::kMillisecond);

} // namespace

VELDORINE_BENCHMARK_MAIN();
