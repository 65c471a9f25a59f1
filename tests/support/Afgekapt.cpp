/*
 * Finds texts a window cuts off. afgekapte_teksten walks every child widget that is visible in the
 * window, belongs to that same window and still has a visible part. It hands labels, buttons and
 * group boxes to checks that compare the pixels the text needs, in the widget's own font, with the
 * room left after margins and after whatever the parent widgets clip. Rich-text labels are
 * measured with a QTextDocument, plain ones with QFontMetrics. Each finding becomes one line built
 * by regel.
 */
#include "support/Afgekapt.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>

namespace {

// The text as shown: without the "&" that marks a mnemonic ("&&" is one "&").
QString zichtbare_tekst(QString tekst)
{
    // "&&" is parked as \x01 first, so that removing single "&" cannot eat it: "&Save && close"
    // becomes "Save & close".
    tekst.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    tekst.remove(u'&');
    tekst.replace(u'\x01', u'&');
    return tekst;
}

// The widest line of the text.
int tekstbreedte(const QFontMetrics& maten, const QString& tekst)
{
    int breedste = 0;
    for (const QString& regel : tekst.split(u'\n'))
        breedste = std::max(breedste, maten.horizontalAdvance(regel));
    return breedste;
}

// The part of the widget that its parents leave visible, up to the window, in the window's
// coordinates; empty when it is scrolled out of sight.
QRect zichtbaar_deel(const QWidget& w)
{
    QRect vlak = w.rect();
    const QWidget* kind = &w;
    // Each step moves the rectangle into the parent's coordinates and clips it to the parent. The
    // loop stops once the widget reached is a window.
    for (const QWidget* ouder = w.parentWidget(); ouder && !kind->isWindow(); kind = ouder, ouder = ouder->parentWidget())
        vlak = QRect(kind->mapToParent(vlak.topLeft()), vlak.size()).intersected(ouder->rect());
    return vlak;
}

// Clamps to 0 when the clipped rectangle comes out with a negative width.
int zichtbare_breedte(const QWidget& w) { return std::max(0, zichtbaar_deel(w).width()); }

QString naam(const QWidget& w)
{
    return w.objectName().isEmpty() ? QString::fromLatin1(w.metaObject()->className()) : w.objectName();
}

QString regel(const QWidget& w, const QString& tekst, int nodig, int ruimte)
{
    return QStringLiteral("%1 '%2' needs %3 px, has %4").arg(naam(w), tekst).arg(nodig).arg(ruimte);
}

void label(const QLabel& l, QStringList& uit)
{
    const QString tekst = l.text();
    if (tekst.isEmpty())
        return;
    // A text shortened to fit is cut off unless its tooltip holds the whole of it.
    if (tekst.endsWith(QChar(0x2026)) && !l.toolTip().startsWith(tekst.chopped(1)))
        uit << QStringLiteral("%1 '%2' is shortened without the whole text as tooltip").arg(naam(l), tekst);
    // Removes the label's margin from each of the four sides of the contents rectangle.
    QRect vlak = l.contentsRect().adjusted(l.margin(), l.margin(), -l.margin(), -l.margin());
    const QRect zichtbaar = zichtbaar_deel(l);
    // The room shrinks by whatever parents hide: a 100 px label with only 30 px visible loses 70
    // px.
    vlak.setWidth(vlak.width() - (l.width() - std::max(0, zichtbaar.width())));
    vlak.setHeight(vlak.height() - (l.height() - std::max(0, zichtbaar.height())));
    const int inspringing = std::max(0, l.indent());
    // AutoText counts as rich only when Qt::mightBeRichText says so.
    const bool rijk = l.textFormat() == Qt::RichText || (l.textFormat() == Qt::AutoText && Qt::mightBeRichText(tekst));
    if (rijk) {
        QTextDocument document;
        document.setDefaultFont(l.font());
        document.setDocumentMargin(0);
        document.setHtml(tekst);
        if (l.wordWrap()) {
            document.setTextWidth(vlak.width() - inspringing);
            // Rounded to the nearest pixel before comparing.
            const int hoog = int(document.size().height() + 0.5);
            if (hoog > vlak.height())
                uit << regel(l, document.toPlainText(), hoog, vlak.height()) + QStringLiteral(" (height)");
        } else if (const int breed = int(document.idealWidth() + 0.5); breed > vlak.width() - inspringing) {
            uit << regel(l, document.toPlainText(), breed, vlak.width() - inspringing);
        }
        return;
    }
    // A label shows "&" as a mnemonic only when it has a buddy.
    const QString getoond = l.buddy() ? zichtbare_tekst(tekst) : tekst;
    const QFontMetrics maten(l.font());
    if (l.wordWrap()) {
        // A height of 100000 leaves the wrapped text unbounded, so boundingRect reports its full
        // height; a word too wide for the line also fails.
        const QRect nodig = maten.boundingRect(QRect(0, 0, vlak.width() - inspringing, 100000),
                                                Qt::TextWordWrap | int(l.alignment()), getoond);
        if (nodig.height() > vlak.height() || nodig.width() > vlak.width() - inspringing)
            uit << regel(l, getoond, nodig.height(), vlak.height()) + QStringLiteral(" (height)");
        return;
    }
    const int breed = tekstbreedte(maten, getoond);
    if (breed > vlak.width() - inspringing)
        uit << regel(l, getoond, breed, vlak.width() - inspringing);
    // Every line must fit in the height too.
    const int hoog = maten.height() + int(getoond.count(u'\n')) * maten.lineSpacing();
    if (hoog > vlak.height())
        uit << regel(l, getoond, hoog, vlak.height()) + QStringLiteral(" (height)");
}

void knop(const QAbstractButton& k, QStringList& uit)
{
    const QString tekst = zichtbare_tekst(k.text());
    if (tekst.isEmpty())
        return;
    const QFontMetrics maten(k.font());
    int nodig = tekstbreedte(maten, tekst);
    int ruimte = k.width();
    // The width that parent widgets clip away, taken off the room below.
    const int verborgen = k.width() - zichtbare_breedte(k);
    QStyleOptionButton optie;
    optie.initFrom(&k);
    optie.text = k.text();
    if (!k.icon().isNull()) {
        optie.icon = k.icon();
        optie.iconSize = k.iconSize();
        // Adds the icon's width plus 4 px for the gap before the text.
        nodig += k.iconSize().width() + 4;
    }
    // Check boxes and radio buttons get the style's contents rectangle beside the indicator; other
    // buttons lose the style's button margin on both sides.
    if (qobject_cast<const QCheckBox*>(&k))
        ruimte = k.style()->subElementRect(QStyle::SE_CheckBoxContents, &optie, &k).width();
    else if (qobject_cast<const QRadioButton*>(&k))
        ruimte = k.style()->subElementRect(QStyle::SE_RadioButtonContents, &optie, &k).width();
    else
        ruimte -= 2 * k.style()->pixelMetric(QStyle::PM_ButtonMargin, &optie, &k);
    ruimte -= verborgen;
    if (nodig > ruimte)
        uit << regel(k, tekst, nodig, ruimte);
}

// A frame's title within the frame.
void kader(const QGroupBox& k, QStringList& uit)
{
    const QString tekst = zichtbare_tekst(k.title());
    if (tekst.isEmpty())
        return;
    const int nodig = QFontMetrics(k.font()).horizontalAdvance(tekst);
    // The contents width, less the part that parents clip.
    const int ruimte = k.contentsRect().width() - (k.width() - zichtbare_breedte(k));
    if (nodig > ruimte)
        uit << regel(k, tekst, nodig, ruimte) + QStringLiteral(" (title)");
}

} // namespace

QStringList afgekapte_teksten(const QWidget& venster)
{
    QStringList uit;
    for (const QWidget* w : venster.findChildren<QWidget*>()) {
        // Skips hidden widgets, widgets of other windows and widgets clipped out of sight.
        if (!w->isVisibleTo(&venster) || w->window() != &venster || zichtbaar_deel(*w).isEmpty())
            continue;
        // A widget is checked as a QLabel first, then as a button, then as a group box; any other
        // widget is ignored.
        if (const auto* l = qobject_cast<const QLabel*>(w))
            label(*l, uit);
        else if (const auto* k = qobject_cast<const QAbstractButton*>(w))
            knop(*k, uit);
        else if (const auto* g = qobject_cast<const QGroupBox*>(w))
            kader(*g, uit);
    }
    return uit;
}
