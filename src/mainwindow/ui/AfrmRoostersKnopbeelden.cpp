/*
 * Builds the button and menu icons. A name is looked up in a fixed table that gives a theme icon
 * name, a badge kind and a fallback text, and the result is painted into one pixmap per size in
 * maten. The base picture comes from the icon theme, with Adwaita set once as the fallback theme,
 * or else becomes a coloured tile with the text. A badge, when the entry has one, is painted over
 * the lower right corner. uitgeschakeld turns any such icon into a light, half-transparent grey
 * one at the same sizes.
 */
#include "mainwindow/ui/AfrmRoostersKnopbeelden.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace AfrmRoostersKnopbeelden {
namespace {

// Which small picture goes in the lower right corner; geen leaves the main picture the whole
// square.
enum class Badge { geen, startlijst, uitslag, omhoog, erbij, weg };

// One row of the table: the key afbeelding is called with, the theme icon name, the badge, and the
// text a tile shows when the theme has no icon.
struct Beeld {
    const char16_t* naam;
    const char16_t* thema;  // the icon of the freedesktop naming, empty: always drawn
    Badge badge;
    const char16_t* tekst;  // the drawn picture's text
};

// Keys must match exactly; entries with an empty thema, such as "HC" and "combinatienummer",
// always get the drawn tile.
constexpr Beeld beelden[] = {
    {u"bestandopenen", u"document-open", Badge::geen, u"O"},
    {u"bestandopslaan", u"document-save", Badge::geen, u"S"},
    {u"bestandopslaanals", u"document-save-as", Badge::geen, u"S"},
    {u"startlijstafdrukken", u"document-print", Badge::startlijst, u"P"},
    {u"startlijsttekstverwerker", u"x-office-document", Badge::startlijst, u"W"},
    {u"uitslagafdrukken", u"document-print", Badge::uitslag, u"P"},
    {u"uitslagtekstverwerker", u"x-office-document", Badge::uitslag, u"W"},
    {u"uitslagscherm", u"preferences-desktop-display", Badge::uitslag, u"M"},
    {u"uitslaghtml", u"text-html", Badge::uitslag, u"<>"},
    {u"uitslaguploaden", u"emblem-web", Badge::omhoog, u"FTP"},
    {u"uitslagexcel", u"x-office-spreadsheet", Badge::uitslag, u"X"},
    {u"instellingen", u"preferences-system", Badge::geen, u"I"},
    {u"zoeken", u"edit-find", Badge::geen, u"?"},
    {u"rekenmachine", u"accessories-calculator", Badge::geen, u"+-"},
    {u"combinatienummer", u"", Badge::geen, u"nr"},
    {u"HC", u"", Badge::geen, u"HC"},
    {u"monitorplaatsen", u"preferences-desktop-display", Badge::erbij, u"M+"},
    {u"monitorverwijderen", u"preferences-desktop-display", Badge::weg, u"M-"},
};

// The pixel sizes every icon gets a pixmap for; QIcon chooses among them when a widget asks for a
// size.
constexpr int maten[] = {16, 24, 32, 48};

// A theme icon, looked up in Adwaita when the desktop's theme has none of that name.
QIcon uit_thema(const QString& naam)
{
    // The fallback theme is set on the first call only, through the static's one-time
    // initialisation, and always before the first lookup.
    static const bool terugval = [] {
        QIcon::setFallbackThemeName(QStringLiteral("Adwaita"));
        return true;
    }();
    Q_UNUSED(terugval);
    // hasThemeIcon is checked first so that a missing name yields a null icon, which callers test
    // with isNull to draw a replacement.
    return QIcon::hasThemeIcon(naam) ? QIcon::fromTheme(naam) : QIcon();
}

// A rounded tile with the text, for a name without a theme icon.
void teken_tegel(QPainter& p, const QRectF& vlak, const QString& tekst, const QColor& kleur)
{
    // The border is the fill colour darkened, the half-pixel inset keeps the pen's stroke inside
    // the square, and the corner radius is a sixth of the width.
    p.setPen(kleur.darker(140));
    p.setBrush(kleur);
    p.drawRoundedRect(vlak.adjusted(0.5, 0.5, -0.5, -0.5), vlak.width() / 6, vlak.width() / 6);
    QFont letter = p.font();
    letter.setBold(true);
    // Texts of three or more characters get a smaller font. Example: "FTP" in the 80% main area of
    // a 16-pixel icon is 12.8 high, and 12.8 × 0.36 truncates to 4, which is raised to the minimum
    // of 5 pixels; "O" filling a 48-pixel icon gets 24.
    letter.setPixelSize(std::max(5, int(vlak.height() * (tekst.size() > 2 ? 0.36 : 0.5))));
    p.setFont(letter);
    p.setPen(Qt::white);
    p.drawText(vlak, Qt::AlignCenter, tekst);
}

// A sheet with three lines: the start list.
void teken_lijst(QPainter& p, const QRectF& vlak)
{
    // The pen grows with the badge: a twelfth of its width, but at least one pixel.
    p.setPen(QPen(QColor(60, 60, 60), std::max(1.0, vlak.width() / 12)));
    p.setBrush(Qt::white);
    p.drawRect(vlak.adjusted(1, 0.5, -1, -0.5));
    // Three lines at a quarter, half and three quarters of the height, indented more on the left
    // than on the right.
    for (int i = 1; i <= 3; ++i) {
        const double y = vlak.top() + vlak.height() * i / 4.0;
        p.drawLine(QPointF(vlak.left() + vlak.width() * 0.28, y), QPointF(vlak.right() - vlak.width() * 0.25, y));
    }
}

// A cup: the result.
void teken_beker(QPainter& p, const QRectF& vlak)
{
    // A theme trophy, when present, replaces the whole drawn cup.
    const QIcon beker = uit_thema(QStringLiteral("trophy-gold"));
    if (!beker.isNull()) {
        beker.paint(&p, vlak.toRect());
        return;
    }
    p.setPen(QColor(140, 100, 0));
    p.setBrush(QColor(235, 185, 20));
    // Angles are in sixteenths of a degree. Starting at 180 degrees and sweeping 180 more paints
    // the lower half of the ellipse as the bowl. The rectangles below it are the stem down from
    // the centre and the foot along the bottom 15%.
    p.drawPie(vlak.adjusted(vlak.width() * 0.15, 0, -vlak.width() * 0.15, -vlak.height() * 0.2), 180 * 16, 180 * 16);
    p.drawRect(QRectF(vlak.center().x() - vlak.width() * 0.08, vlak.center().y(), vlak.width() * 0.16, vlak.height() * 0.3));
    p.drawRect(QRectF(vlak.left() + vlak.width() * 0.25, vlak.bottom() - vlak.height() * 0.15, vlak.width() * 0.5,
                      vlak.height() * 0.15));
}

void teken_badge(QPainter& p, Badge badge, const QRectF& vlak)
{
    // Paints the named theme icon over the badge area, or a coloured tile with the given text when
    // the theme lacks that icon.
    const auto thema_of = [&](const char* naam, const QString& tekst, const QColor& kleur) {
        const QIcon beeld = uit_thema(QString::fromLatin1(naam));
        if (beeld.isNull())
            teken_tegel(p, vlak, tekst, kleur);
        else
            beeld.paint(&p, vlak.toRect());
    };
    switch (badge) {
    case Badge::geen: break;
    case Badge::startlijst: teken_lijst(p, vlak); break;
    case Badge::uitslag: teken_beker(p, vlak); break;
    case Badge::omhoog: thema_of("go-up", QStringLiteral("^"), QColor(40, 110, 190)); break;
    case Badge::erbij: thema_of("list-add", QStringLiteral("+"), QColor(30, 140, 70)); break;
    case Badge::weg: thema_of("edit-delete", QStringLiteral("x"), QColor(170, 40, 40)); break;
    }
}

// Paints one square pixmap of maat pixels; basis is the theme icon already looked up, or null to
// paint a tile instead.
QPixmap teken(Badge badge, const QString& tekst, const QIcon& basis, int maat)
{
    QPixmap doek(maat, maat);
    // Starts transparent so that only the painted parts show.
    doek.fill(Qt::transparent);
    QPainter p(&doek);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // With a badge the picture leaves the lower right corner to it.
    const bool met_badge = badge != Badge::geen;
    const QRectF vol(0, 0, maat, maat);
    // With a badge, the main picture takes the upper left 80%. The badge square starts at 45% and
    // reaches the corner, so the two overlap and the badge, painted last, lies on top. At 32
    // pixels the main picture spans 0..25.6 and the badge spans 14.4..32.
    const QRectF hoofd = met_badge ? QRectF(0, 0, maat * 0.8, maat * 0.8) : vol;
    if (basis.isNull())
        teken_tegel(p, hoofd, tekst, QColor(40, 110, 190));
    else
        basis.paint(&p, hoofd.toRect());
    if (met_badge)
        teken_badge(p, badge, QRectF(maat * 0.45, maat * 0.45, maat * 0.55, maat * 0.55));
    return doek;
}

} // namespace

// Unknown names keep the defaults: no theme icon, no badge and the upper-cased first character, so
// "abc" gives a tile with "A". An empty name gives a tile with empty text.
QIcon afbeelding(const QString& naam)
{
    QString thema;
    Badge badge = Badge::geen;
    QString tekst = naam.left(1).toUpper();
    // The loop does not stop at a match; with the table's unique keys that makes no difference.
    for (const Beeld& b : beelden)
        if (naam == QStringView(b.naam)) {
            thema = QString::fromUtf16(b.thema);
            badge = b.badge;
            tekst = QString::fromUtf16(b.tekst);
        }
    // The theme is looked up once and the result reused for all four sizes.
    const QIcon basis = thema.isEmpty() ? QIcon() : uit_thema(thema);
    QIcon icoon;
    for (int maat : maten)
        icoon.addPixmap(teken(badge, tekst, basis, maat));
    return icoon;
}

// Each size is rendered from the given icon and recoloured pixel by pixel.
QIcon uitgeschakeld(const QIcon& beeld)
{
    QIcon grijs;
    for (int maat : maten) {
        // ARGB32 makes each scan line an array of QRgb, which the reinterpret_cast below relies
        // on.
        QImage kleur = beeld.pixmap(maat, maat).toImage().convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < kleur.height(); ++y) {
            auto* rij = reinterpret_cast<QRgb*>(kleur.scanLine(y));
            for (int x = 0; x < kleur.width(); ++x) {
                // Lighter grey, half as opaque: plainly out of use.
                const int g = 128 + qGray(rij[x]) / 2;
                rij[x] = qRgba(g, g, g, qAlpha(rij[x]) / 2);
            }
        }
        grijs.addPixmap(QPixmap::fromImage(kleur));
    }
    return grijs;
}

} // namespace AfrmRoostersKnopbeelden
