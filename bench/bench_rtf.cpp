// Rich-text building blocks on large input: a 3,000 x 1,000 pixel logo turned into a picture group,
// and a 200 KB HTML text turned into rich text and into plain lines.
#include "output/Afbeeldingen.h"
#include "output/codeRTFHtml.h"
#include "output/codeRTFIMAGE.h"

#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// The image and options are built once, outside the timed loop, so each iteration times only
// logo_naar_rtf plus constructing a holder.
void BM_LogoNaarRtf(benchmark::State& state)
{
    QTemporaryDir map;
    // Each channel follows the position (x mod 256, y mod 256, (x+y) mod 256), so pixel (300, 10)
    // becomes rgb(44, 10, 54) and neighbouring pixels differ.
    QImage beeld(3000, 1000, QImage::Format_RGB32);
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x)
            beeld.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
    tOPMAAK opmaak;
    opmaak.logo = map.filePath(QStringLiteral("logo.bmp"));
    // QImage picks the format from the .bmp suffix, and the file must exist before the loop reads
    // opmaak.logo.
    beeld.save(opmaak.logo);
    opmaak.logohoogte = QStringLiteral("30");
    for (auto _ : state) {
        Afbeeldingen::Afbeeldingshouder Picture1;
        benchmark::DoNotOptimize(codeRTFIMAGE::logo_naar_rtf(Picture1, opmaak));
    }
}
BENCHMARK(BM_LogoNaarRtf)->Unit(benchmark::kMillisecond);

QString groot_html()
{
    QString html;
    // Whole snippets are appended until the length reaches 204,800 UTF-16 units, so the last
    // append may overshoot that.
    while (html.size() < 200 * 1024)
        html += QStringLiteral("<p align=\"left\">De <b>winnaar</b> &amp; <i>tweede</i> <font color=\"#FF0000\">rood</font> "
                               "<a href=\"http://x.nl\">link</a><br/></p><ul><li>een</li><li>twee</li></ul>");
    return html;
}

void BM_HtmlNaarRtf(benchmark::State& state)
{
    const QString html = groot_html();
    for (auto _ : state)
        benchmark::DoNotOptimize(codeRTF::html_naar_rtf(html));
}
BENCHMARK(BM_HtmlNaarRtf)->Unit(benchmark::kMillisecond);

void BM_HtmlNaarTekst(benchmark::State& state)
{
    const QString html = groot_html();
    for (auto _ : state)
        benchmark::DoNotOptimize(codeRTF::html_naar_tekst(html));
}
BENCHMARK(BM_HtmlNaarTekst)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Set before the application object is built, so no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
