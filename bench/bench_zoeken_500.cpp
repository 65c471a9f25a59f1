// The help viewer's local search: every page of the folder read, lower-cased, stripped and counted
// afresh, here over 500 pages of about 20 KB each, for a query of words, a phrase and an exclusion.
#include "viewer/Webbrowser.h"
#include "viewer/frmLocalSearchModel.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <benchmark/benchmark.h>

namespace {

struct VasteBrowser : Webbrowser {
    QString locatie;
    void Navigate2(const QString&) override {}
    void GoBack() override {}
    void GoForward() override {}
    void Stop() override {}
    void Refresh2() override {}
    void GoHome() override {}
    void Afdrukken() override {}
    QString LocationURL() const override { return locatie; }
    QString Titel() const override { return {}; }
};

// 500 pages of paragraphs with tags, a script and a style block, different words per page.
void schrijf_paginas(const QString& map)
{
    const QByteArray woorden[] = {"paard", "wagen", "rubriek", "proef", "jury", "omloop", "startlijst", "uitslag",
                                  "Caf\xe9", "hindernis", "springen", "dressuur", "mennen", "combinatie"};
    for (int p = 0; p < 500; ++p) {
        QByteArray html = "<html><head><title>Hoofdstuk " + QByteArray::number(p) +
                          "</title><style>p { color: red }</style><script>var x = 1;</script></head><body>";
        int w = p;
        while (html.size() < 20000) {
            html += "<p class=\"tekst\">";
            for (int i = 0; i < 12; ++i)
                html += woorden[size_t(w++ * 5 % 14)] + ' ';
            html += "<b>De rode wagen</b></p>\r\n";
        }
        html += "</body></html>";
        QFile f(map + QStringLiteral("/%1 Hoofdstuk.htm").arg(p));
        if (f.open(QIODevice::WriteOnly))
            f.write(html);
    }
}

void BM_Zoeken500Paginas(benchmark::State& state)
{
    QTemporaryDir map;
    schrijf_paginas(map.path());
    VasteBrowser browser;
    browser.locatie = QUrl::fromLocalFile(map.filePath(QStringLiteral("0 Hoofdstuk.htm"))).toString();
    frmLocalSearchModel zoek(browser);
    zoek.Form_Load();
    zoek.txtZoek = QStringLiteral("paard jury \"rode wagen\" -onbekend +proef");
    for (auto _ : state) {
        zoek.btnZoek_Click();
        benchmark::DoNotOptimize(zoek.MSFlexGrid1.Rows());
    }
    state.counters["rijen"] = zoek.MSFlexGrid1.Rows() - 1;
}
BENCHMARK(BM_Zoeken500Paginas)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
