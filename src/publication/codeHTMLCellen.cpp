/*
 * Builds HTML fragments as returned strings: table cells, header cells, the logo and country
 * flags. Both cell kinds go through one builder that adds alignment, width and optional bold, and
 * puts "&nbsp;" in place of a blank text, in the caller's variable too. The logo and the flags
 * first find their file, then either embed it as a Base64 data URI or refer to it by name. Inline
 * flags are cached per country code, and the cache stays filled until vlaggen_vergeten clears it.
 */
#include "publication/codeHTMLCellen.h"

#include "core/codeFiles.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarDebugtrace.h"
#include "core/codeHippodarPaden.h"
#include "core/codeStringbewerkingen.h"
#include "core/codeSystemFSO.h"
#include "output/Afbeeldingen.h"
#include "output/Htmltekst.h"
#include "output/Landen.h"
#include "publication/codeBase64.h"

#include <QHash>

namespace codeHTML {

namespace {

// Base64 text per country code, filled by html_vlag on first use. An empty entry stands for a file
// that gave no Base64 text, so that file is not read again and the flag falls back to the FLAGS
// reference.
QHash<QString, QString> vlaggen_base64;

// Matches one letter, ignoring case: "R" gives " align='right'", while "x" or "" gives nothing.
// The leading space lets the result follow the tag name directly.
QString uitlijning_attribuut(const QString& uitlijning)
{
    const QString code = uitlijning.toLower();
    if (code == u"l")
        return QStringLiteral(" align='left'");
    if (code == u"c")
        return QStringLiteral(" align='center'");
    if (code == u"r")
        return QStringLiteral(" align='right'");
    return {};
}

// Example: cel("td", "c", 20, true, "") gives "<td align='center' width='20%'><b>&nbsp;</b></td>"
// and sets the caller's text to "&nbsp;".
QString cel(const QString& soort, const QString& uitlijning, int breedte, bool vet, QString& tekst)
{
    QString uit = u'<' + soort + uitlijning_attribuut(uitlijning);
    if (breedte >= 0)
        uit += QStringLiteral(" width='") + QString::number(breedte) + QStringLiteral("%'");
    uit += u'>';
    if (vet)
        uit += QStringLiteral("<b>");
    // Trimming is only used for the test; a text that is not blank is written with its blanks
    // kept.
    if (codeStringbewerkingen::trim_blanks(tekst).isEmpty())
        tekst = QStringLiteral("&nbsp;");
    uit += tekst;
    if (vet)
        uit += QStringLiteral("</b>");
    return uit + QStringLiteral("</") + soort + u'>';
}

// The image subtype is the file's extension as bestandsextensie returns it, lower-cased, so one
// URI form serves every picture kind.
QString data_uri(const QString& pad, const QString& base64)
{
    return QStringLiteral("data:image/") + Afbeeldingen::bestandsextensie(pad).toLower() + QStringLiteral(";base64,")
           + base64;
}

} // namespace

QString html_td(const QString& uitlijning, int breedte, bool vet, QString& tekst)
{
    return cel(QStringLiteral("td"), uitlijning, breedte, vet, tekst);
}

QString html_td_leeg() { return QStringLiteral("<td>&nbsp;</td>"); }

QString html_th(const QString& uitlijning, int breedte, QString& tekst)
{
    return cel(QStringLiteral("th"), uitlijning, breedte, false, tekst);
}

QString html_th_leeg() { return QStringLiteral("<th>&nbsp;</th>"); }

QString html_logo(const QString& pad, bool inline_afbeelding, QStringList& meldingen)
{
    if (pad.isEmpty())
        return {};
    // mid(1, 1) == ":" catches a drive path such as "c:\logo.gif", and the literal "\\\\" is two
    // backslashes, a server path. Neither form is looked up.
    if (pad.mid(1, 1) == u":" || pad.startsWith(QStringLiteral("\\\\"))) {
        codeHippodar::debug_schrijf({QStringLiteral("codeHTML"), QStringLiteral("html_logo")},
                                    QStringLiteral("Windows-pad zonder logo: ") + pad);
        return {};
    }
    QString bestand = pad;
    // For a relative path, backslashes become slashes and the HTML folder from paden is put in
    // front of it.
    if (!bestand.startsWith(u'/')) {
        bestand.replace(u'\\', u'/');
        bestand = codeHippodar::paden[codeHippodar::PAD_HTML] + bestand;
    }
    if (!codeSystemFSO::fso_bestand_bestaat(bestand))
        return {};
    // If the Base64 text comes back empty, the file-name reference below is written instead.
    if (inline_afbeelding) {
        const QString base64 = codeBase64::base64_bestand(bestand, meldingen);
        if (!base64.isEmpty())
            return QStringLiteral("<center><img src='") + data_uri(bestand, base64) + QStringLiteral("'></center>");
    }
    // Only the file's name is written, so the page expects the picture in its own folder.
    return QStringLiteral("<center><img src='") + Htmltekst::html_codeer(codeFiles::bestandsnaam_uit_pad(bestand))
           + QStringLiteral("'></center>");
}

QString html_vlag(const QString& code, const QString& alternatief, QStringList& meldingen)
{
    const QString bestand = Landen::land_vlagbestand(code);
    if (bestand.isEmpty() || !codeSystemFSO::fso_bestand_bestaat(bestand))
        return {};
    const QString alt = QStringLiteral("' alt='") + Htmltekst::html_codeer(alternatief) + QStringLiteral("'>");
    if (codeHippodar::publicatie_instellingen.html_inlineimage) {
        // Looks up the code first. Even an empty result is stored, so each code's file is read at
        // most once between two calls to vlaggen_vergeten.
        auto gevonden = vlaggen_base64.constFind(code);
        if (gevonden == vlaggen_base64.constEnd())
            gevonden = vlaggen_base64.insert(code, codeBase64::base64_bestand(bestand, meldingen));
        if (!gevonden->isEmpty())
            return QStringLiteral("<img src='") + data_uri(bestand, *gevonden) + alt;
    }
    // The reference is built from the code plus ".gif", not from the name of the file that was
    // found, and uses a backslash as written.
    return QStringLiteral("<img src='FLAGS\\") + code + QStringLiteral(".gif") + alt;
}

void vlaggen_vergeten() { vlaggen_base64.clear(); }

} // namespace codeHTML
