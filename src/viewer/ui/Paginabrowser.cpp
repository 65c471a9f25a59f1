/*
 * Implements Webbrowser on top of QTextBrowser: navigation, history, reload and printing map to
 * the base class, and the current address is tracked through sourceChanged. loadResource is the
 * only way pages are read. about: addresses give an empty page. Local files are decoded by
 * lees_pagina, using a BOM or a meta charset found in the first 2048 bytes, with Windows-1252
 * otherwise. Any other address, or a file that cannot be opened, gives a short notice page.
 */
#include "viewer/ui/Paginabrowser.h"

#include "platform/TextFile.h"
#include "platform/Ui.h"
#include "viewer/codeQuillora.h"

#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTextDocument>

namespace {

// GoHome shows this address; loadResource answers any about: address with an empty page.
const QUrl lege_pagina(QStringLiteral("about:blank"));

QString onbereikbaar(const QUrl& url)
{
    // The address is HTML-escaped, so any markup in it is shown as text.
    return QStringLiteral("<html><head><title>Pagina niet gevonden</title></head><body><p>De pagina <b>%1</b> "
                          "kan niet worden getoond.</p></body></html>")
        .arg(url.toDisplayString().toHtmlEscaped());
}

} // namespace

Paginabrowser::Paginabrowser(QWidget* parent)
    : QTextBrowser(parent)
{
    setObjectName(QStringLiteral("WebBrowser1"));
    // Links are followed inside the widget through loadResource; none is passed on to the desktop.
    setOpenExternalLinks(false);
    setOpenLinks(true);
    // Connected before any window's handler, so that they read the new address.
    connect(this, &QTextBrowser::sourceChanged, this, [this](const QUrl& url) { locatie_ = url; });
}

void Paginabrowser::Navigate2(const QString& adres)
{
    const QUrl url = codeQuillora::adres_naar_url(adres);
    // An address that does not make a valid URL is ignored, and the current page stays.
    if (url.isValid())
        setSource(url, QTextDocument::HtmlResource);
}

void Paginabrowser::GoBack() { backward(); }

void Paginabrowser::GoForward() { forward(); }

// Pages are read at once: there is never a navigation under way to stop.
void Paginabrowser::Stop() {}

void Paginabrowser::Refresh2() { reload(); }

void Paginabrowser::GoHome() { setSource(lege_pagina, QTextDocument::HtmlResource); }

void Paginabrowser::Afdrukken()
{
    QPrinter printer;
    QPrintDialog dialoog(&printer, this);
    // Nothing is printed when the dialog is cancelled.
    if (Ui::instance().show_modal(dialoog) == QDialog::Accepted)
        document()->print(&printer);
}

QString Paginabrowser::LocationURL() const { return locatie_.toString(QUrl::FullyEncoded); }

QString Paginabrowser::Titel() const { return documentTitle(); }

QString Paginabrowser::lees_pagina(const QByteArray& inhoud)
{
    static const QRegularExpression verklaring(QStringLiteral("<meta[^>]*charset"),
                                               QRegularExpression::CaseInsensitiveOption);
    // Byte order marks for UTF-8, UTF-16LE and UTF-16BE.
    const bool bom = inhoud.startsWith("\xEF\xBB\xBF") || inhoud.startsWith("\xFF\xFE") || inhoud.startsWith("\xFE\xFF");
    // fromLatin1 maps each byte to one character, so the pattern sees the raw bytes. A declaration
    // after the first 2048 bytes is not found.
    if (bom || verklaring.match(QString::fromLatin1(inhoud.left(2048))).hasMatch()) {
        QStringDecoder decoder = QStringDecoder::decoderForHtml(inhoud);
        // A charset name the decoder does not know gives an invalid decoder and falls back to
        // Windows-1252.
        if (decoder.isValid())
            return decoder.decode(inhoud);
    }
    return textfile::from_windows1252(inhoud);
}

QVariant Paginabrowser::loadResource(int type, const QUrl& name)
{
    // A relative name is resolved against the page shown; before any page is shown, it is used as
    // it stands.
    const QUrl url = name.isRelative() && source().isValid() ? source().resolved(name) : name;
    if (type != QTextDocument::HtmlResource)
        return QTextBrowser::loadResource(type, url);
    if (url.scheme() == u"about")
        return QStringLiteral("<html><body></body></html>");
    if (!url.isLocalFile())
        return onbereikbaar(url);
    QFile bestand(url.toLocalFile());
    if (!bestand.open(QIODevice::ReadOnly))
        return onbereikbaar(url);
    return lees_pagina(bestand.readAll());
}
