/*
 * Loads logo and flag pictures into holders. PNG files are read and drawn scaled onto a box filled
 * with the background colour, and other files are loaded at their own size. A failure yields a
 * number, a source and a text for the caller. The two shared holders are emptied by
 * reset_afbeeldingen. The file also gives file extensions and a picture file's height in points.
 */
#include "output/Afbeeldingen.h"

#include "core/Conversions.h"
#include "core/codeSystemFSO.h"
#include "platform/VbColor.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

namespace Afbeeldingen {

Afbeeldingshouder picLogo;
Afbeeldingshouder picFlag;

void reset_afbeeldingen()
{
    picLogo = {};
    picFlag = {};
}

namespace {

// The text behind the last "." of the part behind the last separator; empty when that part has none.
QString extensie(const QString& bestand, QStringView scheidingstekens)
{
    // The scan runs backwards, so a separator reached before any point means the last name part
    // has no extension. For example, "c:\map.1\logo" stops at the "\" and gives empty, and
    // "logo.PNG" gives "PNG".
    for (qsizetype i = bestand.size() - 1; i >= 0; --i) {
        const QChar c = bestand[i];
        if (scheidingstekens.contains(c))
            return {};
        if (c == u'.')
            return bestand.mid(i + 1);
    }
    return {};
}

} // namespace

QString bestandsextensie(const QString& pad) { return extensie(pad, u"\\/"); }

QString bestandsextensie_klein(const QString& bestand) { return extensie(bestand, u"\\/:").toLower(); }

QImage gdiplus_laad_geschaald(const QString& bestand, int32_t& breedte, int32_t& hoogte, int32_t achtergrondkleur,
                              bool verhouding_behouden)
{
    QImageReader lezer(bestand);
    // With the automatic transform off, the pixels are used as stored and are not rotated by
    // orientation metadata.
    lezer.setAutoTransform(false);
    const QImage beeld = lezer.read();
    if (beeld.isNull())
        return {};
    // A -1 in either size makes both sizes the picture's own, and the caller's variables are
    // overwritten through the references.
    if (breedte == -1 || hoogte == -1) {
        breedte = beeld.width();
        hoogte = beeld.height();
    }
    // Zero or other negative sizes give a null image rather than an empty box.
    if (breedte <= 0 || hoogte <= 0)
        return {};

    QImage vak(breedte, hoogte, QImage::Format_RGB32);
    vak.fill(vbcolor::to_qcolor(achtergrondkleur));
    QPainter schilder(&vak);
    schilder.setRenderHint(QPainter::SmoothPixmapTransform);
    if (verhouding_behouden) {
        const double ri = double(beeld.width()) / beeld.height();
        const double rb = double(breedte) / hoogte;
        double w = 0;
        double h = 0;
        // The side that limits the fit is chosen here. Example: a 200x100 picture (ri 2) in a
        // 100x100 box (rb 1) fits the width and comes out 100x50, with the lower half of the box
        // left in the background colour.
        if (rb < ri) {
            w = breedte;
            h = breedte / ri;
        } else {
            w = hoogte * ri;
            h = hoogte;
        }
        // The sizes are rounded half to even, so a computed height of 50.5 becomes 50.
        schilder.drawImage(QRectF(0, 0, conv::round_half_even(w), conv::round_half_even(h)), beeld);
    } else {
        schilder.drawImage(QRectF(0, 0, breedte, hoogte), beeld);
    }
    return vak;
}

bool laad_afbeelding(Afbeeldingshouder& doel, const QString& bestand, int32_t& breedte, int32_t& hoogte,
                     int32_t achtergrondkleur, Laadfout* fout)
{
    QImage geladen;
    Laadfout reden;
    // The background colour is stored in the holder before loading, so it changes even when the
    // PNG then fails to load.
    if (bestandsextensie_klein(bestand) == u"png") {
        doel.achtergrondkleur = achtergrondkleur;
        geladen = gdiplus_laad_geschaald(bestand, breedte, hoogte, achtergrondkleur, true);
        if (geladen.isNull())
            reden = {999, QStringLiteral("GDI+ Module"), QStringLiteral("Error loading picture ") + bestand};
    } else {
        // breedte and hoogte are neither used nor changed for non-PNG files.
        geladen = QImage(bestand);
        if (geladen.isNull()) {
            // The numbers the runtime gave a missing file and an unreadable picture.
            reden = codeSystemFSO::fso_bestand_bestaat(bestand)
                        ? Laadfout{481, QStringLiteral("LoadPicture"), QStringLiteral("Invalid picture")}
                        : Laadfout{53, QStringLiteral("LoadPicture"), QStringLiteral("File not found")};
        }
    }
    // The holder is changed only on success, and a given fout is then reset to number 0 with empty
    // texts.
    if (geladen.isNull()) {
        if (fout)
            *fout = reden;
        return false;
    }
    doel.afbeelding = geladen;
    if (fout)
        *fout = {};
    return true;
}

double afbeelding_hoogte_punten(const QString& bestand)
{
    const QSize grootte = QImageReader(bestand).size();
    if (!grootte.isValid())
        return 12.5;
    // The height is converted at 15 twips a pixel and 20 twips a point: a 40-pixel picture is 600
    // twips, which is 30 points.
    return grootte.height() * 15 / 20.0;
}

} // namespace Afbeeldingen
