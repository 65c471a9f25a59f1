/*
 * Holds the help viewer's start-up logic and the text helpers of its local search. Main cleans the
 * command text, loads the window, and then stays hidden, goes home or navigates. adres_naar_url
 * and map_van_pad turn address texts into URLs and folders. The search pipeline strips scripts,
 * styles and then tags from page text, and sorteer_resultaten orders the three-column result grid
 * in place. zoekmodus is program-wide state that the search window reads for its column layout.
 */
#include "viewer/codeQuillora.h"

#include "platform/FlexGrid.h"
#include "platform/VbStrings.h"
#include "viewer/frmQuilloraModel.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace codeQuillora {

QString zoekmodus = QStringLiteral("search");

QString schoon_argument(const QString& tekst)
{
    QString t = vb::trim(tekst);
    qsizetype lengte = -1;
    // Repeats until a pass removes nothing, e.g. ` ""a b"" ` gives `"a b"` after one pass and `a
    // b` after the next.
    while (t.size() != lengte) {
        lengte = t.size();
        if (t.startsWith(u'"'))
            t.remove(0, 1);
        if (t.endsWith(u'"'))
            t.chop(1);
        t = vb::trim(t);
    }
    return t;
}

void Main(const QString& argumenten, frmQuilloraModel& venster)
{
    const QString tekst = schoon_argument(argumenten);
    venster.Form_Load();
    // Compared after cleaning, so `"/hgiyewt"` in quotes also keeps the window hidden without
    // navigating.
    if (tekst == verborgen_argument)
        return;
    if (tekst.isEmpty())
        venster.browser().GoHome();
    else
        venster.browser().Navigate2(tekst);
    venster.Visible = true;
}

kijker_opdracht splits_opdracht(const QString& regel)
{
    // Only the first colon splits, so "Ga : C:\help" gives the key "ga" and the value "C:\help".
    const qsizetype dubbelepunt = regel.indexOf(u':');
    if (dubbelepunt < 0)
        return {vb::trim(regel).toLower(), {}};
    return {vb::trim(regel.left(dubbelepunt)).toLower(), vb::trim(regel.mid(dubbelepunt + 1))};
}

QUrl adres_naar_url(const QString& adres)
{
    if (adres.isEmpty())
        return {};
    // A scheme of two letters or more: a drive letter ("C:") is no scheme.
    static const QRegularExpression schema(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    if (schema.match(adres).hasMatch())
        return QUrl(adres);
    // The last "#" separates the anchor: "help\a.htm#top" gives the path "help\a.htm" with the
    // fragment "top".
    const qsizetype hekje = adres.lastIndexOf(u'#');
    const QString pad = hekje < 0 ? adres : adres.left(hekje);
    QUrl url = QUrl::fromLocalFile(QFileInfo(pad).absoluteFilePath());
    if (hekje >= 0)
        url.setFragment(adres.mid(hekje + 1));
    return url;
}

QString map_van_pad(const QString& pad)
{
    // Cuts at the last "\", ":" or "/", leaving out the separator: "C:\help\a.htm" gives
    // "C:\help", "C:a.htm" gives "C", and a path without any separator gives an empty text.
    for (qsizetype i = pad.size() - 1; i >= 0; --i)
        if (pad[i] == u'\\' || pad[i] == u':' || pad[i] == u'/')
            return pad.left(i);
    return {};
}

QString haal_html_titel(const QString& html)
{
    const qsizetype begin = html.toLower().indexOf(QStringLiteral("<title>"));
    if (begin < 0)
        return {};
    // 7 is the length of "<title>"; the closing tag is searched without regard to case, and the
    // title keeps its original case.
    const QString na = html.mid(begin + 7);
    const qsizetype einde = na.indexOf(QStringLiteral("</title>"), 0, Qt::CaseInsensitive);
    if (einde < 0)
        return {};
    return vb::trim(na.left(einde));
}

namespace {

// Drops every block from an exact opening tag to its exact closing tag; an unclosed block runs to
// the end of the text.
QString verwijder_blokken(const QString& tekst, QStringView open, QStringView sluit)
{
    if (!tekst.contains(open))
        return tekst;
    QString resultaat;
    resultaat.reserve(tekst.size());
    qsizetype positie = 0;
    while (positie < tekst.size()) {
        const qsizetype begin = tekst.indexOf(open, positie);
        if (begin < 0) {
            resultaat += QStringView(tekst).mid(positie);
            break;
        }
        resultaat += QStringView(tekst).mid(positie, begin - positie);
        // The search for the closing tag starts after the opening tag, so a closing tag before it
        // is never paired with it.
        const qsizetype einde = tekst.indexOf(sluit, begin + open.size());
        if (einde < 0)
            break;
        positie = einde + sluit.size();
    }
    return resultaat;
}

} // namespace

QString verwijder_scripts(const QString& tekst)
{
    return verwijder_blokken(tekst, u"<script>", u"</script>");
}

QString verwijder_styles(const QString& tekst)
{
    return verwijder_blokken(tekst, u"<style>", u"</style>");
}

QString verwijder_tags(const QString& tekst)
{
    // The output can only be shorter, so it is written into a buffer of the input's size and
    // truncated at the end.
    QString resultaat(tekst.size(), Qt::Uninitialized);
    QChar* uit = resultaat.data();
    qsizetype lengte = 0;
    // Not held at 0: a stray ">" drops text until a "<" balances it.
    int diepte = 0;
    // "a<b>c" gives "ac"; in "x>y<z" the ">" makes the depth -1, so "y" is dropped until "<"
    // brings it back to 0, giving "xz".
    for (const QChar c : tekst) {
        if (c == u'<')
            ++diepte;
        else if (c == u'>')
            --diepte;
        else if (diepte == 0)
            uit[lengte++] = c;
    }
    resultaat.truncate(lengte);
    return resultaat;
}

void sorteer_resultaten(FlexGrid& grid, int kolom, const QString& richting)
{
    if (kolom < 0 || kolom > 2)
        return;
    const bool oplopend = richting == u"oplopend";
    const auto sleutel = [&](int rij) { return grid.TextMatrix(rij, kolom).toLower(); };
    // Strictly smaller (ascending) or larger (descending): of equal keys the upper row stays.
    const auto beter = [&](const QString& a, const QString& b) {
        // Column 2 compares numeric values, so "10" sorts after "9"; columns 0 and 1 compare
        // lower-cased text.
        if (kolom == 2)
            return oplopend ? vb::val(a) < vb::val(b) : vb::val(a) > vb::val(b);
        return oplopend ? a < b : a > b;
    };
    // The list is hidden while rows change places: it is drawn once, sorted.
    const bool tekenen = grid.Redraw();
    grid.setRedraw(false);
    const int laatste = grid.Rows() - 1;
    // Selection sort over data rows 1..last; row 0 is the header and never moves.
    for (int j = 1; j <= laatste; ++j) {
        int beste = j;
        QString beste_sleutel = sleutel(j);
        for (int r = j + 1; r <= laatste; ++r) {
            QString s = sleutel(r);
            if (beter(s, beste_sleutel)) {
                beste = r;
                beste_sleutel = std::move(s);
            }
        }
        // All three cells are swapped, so each row stays together.
        if (beste != j)
            for (int c = 0; c <= 2; ++c) {
                const QString tekst = grid.TextMatrix(j, c);
                grid.setTextMatrix(j, c, grid.TextMatrix(beste, c));
                grid.setTextMatrix(beste, c, tekst);
            }
    }
    grid.setRedraw(tekenen);
}

void reset_zoekmodus()
{
    zoekmodus = QStringLiteral("search");
}

} // namespace codeQuillora
