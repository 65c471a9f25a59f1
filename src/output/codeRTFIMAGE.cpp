/*
 * Turns a bitmap into a Windows metafile in memory and wraps it as a hexadecimal picture group.
 * metabestand_van writes the header and five records, and voeg_dib_toe fills in the bit-blit
 * record's bitmap. logo_naar_rtf loads the record's logo, flattens transparency onto white, builds
 * the metafile, encodes it and sets the natural and shown sizes. Record sizes are counted in
 * 16-bit words, and all numbers are little-endian.
 */
#include "output/codeRTFIMAGE.h"

#include "core/Conversions.h"
#include "core/codeHippodarProgrammatitel.h"
#include "output/Eenheden.h"
#include "platform/Ui.h"

#include <QPainter>
#include <QtEndian>
#include <array>

namespace codeRTFIMAGE {
namespace {

// Metafile record functions.
constexpr uint16_t META_SETMAPMODE = 0x0103;
constexpr uint16_t META_SETWINDOWORG = 0x020B;
constexpr uint16_t META_SETWINDOWEXT = 0x020C;
constexpr uint16_t META_DIBBITBLT = 0x0940;
constexpr uint32_t SRCCOPY = 0x00CC0020;
constexpr int MM_ANISOTROPIC = 8;

void woord(QByteArray& uit, uint16_t waarde)
{
    char bytes[2];
    qToLittleEndian(waarde, bytes);
    uit.append(bytes, 2);
}

void dubbelwoord(QByteArray& uit, uint32_t waarde)
{
    char bytes[4];
    qToLittleEndian(waarde, bytes);
    uit.append(bytes, 4);
}

// Starts a record of the given size in 16-bit words with its function; the parameters follow.
void begin_record(QByteArray& uit, uint32_t woorden, uint16_t functie)
{
    dubbelwoord(uit, woorden);
    woord(uit, functie);
}

// Appends the bitmap as a device-independent bitmap of 24 bits, rows bottom-up, each padded to 4
// bytes, written straight into the reserved bytes (a logo may have millions of pixels).
void voeg_dib_toe(QByteArray& uit, const QImage& bitmap)
{
    const QImage rgb = bitmap.convertToFormat(QImage::Format_RGB888);
    const int breedte = rgb.width();
    const int hoogte = rgb.height();
    // Rows are padded to 4 bytes: 10 pixels take 30 bytes, rounded up to 32.
    const qsizetype rijbytes = (qsizetype(breedte) * 3 + 3) & ~qsizetype(3);
    // A 40-byte bitmap info header. The positive height marks the rows as bottom-up.
    dubbelwoord(uit, 40);
    dubbelwoord(uit, uint32_t(breedte));
    dubbelwoord(uit, uint32_t(hoogte));
    woord(uit, 1);
    woord(uit, 24);
    dubbelwoord(uit, 0); // no compression
    dubbelwoord(uit, uint32_t(rijbytes * hoogte));
    for (int i = 0; i < 4; ++i)
        dubbelwoord(uit, 0); // resolution and palette: none
    const qsizetype begin = uit.size();
    // The padding bytes stay zero from the resize.
    uit.resize(begin + rijbytes * hoogte, '\0');
    char* doel = uit.data() + begin;
    for (int y = hoogte - 1; y >= 0; --y, doel += rijbytes) {
        const uchar* bron = rgb.constScanLine(y);
        for (int x = 0; x < breedte; ++x) {
            // Format_RGB888 holds red, green and blue in that order, while the bitmap rows want
            // blue, green and red.
            doel[3 * x] = char(bron[3 * x + 2]);
            doel[3 * x + 1] = char(bron[3 * x + 1]);
            doel[3 * x + 2] = char(bron[3 * x]);
        }
    }
}

// What the screen showed of a picture with transparent parts: the picture on white.
QImage op_wit(const QImage& afbeelding)
{
    if (!afbeelding.hasAlphaChannel())
        return afbeelding;
    // Converting to 24 bits drops the alpha channel; drawing onto white first decides what the
    // transparent parts become.
    QImage vlak(afbeelding.size(), QImage::Format_RGB32);
    vlak.fill(Qt::white);
    QPainter schilder(&vlak);
    schilder.drawImage(0, 0, afbeelding);
    return vlak;
}

// An empty margin is written back into the record as "20", which is why the layout is passed by
// reference.
int32_t marge_twips(QString& marge)
{
    if (marge.isEmpty())
        marge = QStringLiteral("20");
    int32_t mm = 0;
    conv::to_int32(conv::leading_number(marge), mm);
    return Eenheden::mm_naar_twips(mm);
}

int32_t afgerond(double waarde)
{
    int32_t uit = 0;
    conv::to_int32(waarde, uit);
    return uit;
}

} // namespace

QByteArray metabestand_van(const QImage& bitmap)
{
    const uint16_t breedte = uint16_t(bitmap.width());
    const uint16_t hoogte = uint16_t(bitmap.height());
    const qsizetype rijbytes = (qsizetype(breedte) * 3 + 3) & ~qsizetype(3);
    // The bit-blit record's words are 3 for size and function, then the raster operation, six
    // coordinates, the header and the pixel bytes, halved. For a 10 by 10 bitmap, (4 + 12 + 40 +
    // 320) / 2 = 188, plus 3 gives 191, and the total is 9 + 4 + 5 + 5 + 191 + 3 = 217 words. The
    // halving is exact because each row's byte count is a multiple of 4.
    const uint32_t blitwoorden = uint32_t(3 + (4 + 12 + 40 + rijbytes * hoogte) / 2);
    const uint32_t totaal = 9 + 4 + 5 + 5 + blitwoorden + 3;

    QByteArray uit;
    uit.reserve(qsizetype(totaal) * 2);
    woord(uit, 2);      // a metafile on disk
    woord(uit, 9);      // header size in words
    woord(uit, 0x0300); // version
    dubbelwoord(uit, totaal);
    woord(uit, 0); // objects
    dubbelwoord(uit, blitwoorden); // the largest record
    woord(uit, 0);

    begin_record(uit, 4, META_SETMAPMODE);
    woord(uit, MM_ANISOTROPIC);
    begin_record(uit, 5, META_SETWINDOWORG);
    woord(uit, 0); // y first, as the records hold it
    woord(uit, 0);
    begin_record(uit, 5, META_SETWINDOWEXT);
    woord(uit, hoogte);
    woord(uit, breedte);
    begin_record(uit, blitwoorden, META_DIBBITBLT);
    dubbelwoord(uit, SRCCOPY);
    for (uint16_t waarde : {uint16_t(0), uint16_t(0), hoogte, breedte, uint16_t(0), uint16_t(0)})
        woord(uit, waarde); // source y, x, height, width, destination y, x
    voeg_dib_toe(uit, bitmap);
    // The end record: three words with function 0.
    begin_record(uit, 3, 0);
    return uit;
}

QString byte_naar_hex(uint8_t waarde)
{
    return QString::number(waarde, 16).toUpper().rightJustified(2, u'0');
}

QString logo_naar_rtf(Afbeeldingen::Afbeeldingshouder& Picture1, tOPMAAK& opmaak)
{
    int32_t breedte = -1;
    int32_t hoogte = -1;
    if (!Afbeeldingen::laad_afbeelding(Picture1, opmaak.logo, breedte, hoogte, 0xFFFFFF))
        return {};
    const QImage bitmap = op_wit(Picture1.afbeelding);
    const int pixelbreedte = bitmap.width();
    const int pixelhoogte = bitmap.height();
    if (pixelbreedte <= 0 || pixelhoogte <= 0)
        return {};

    const QByteArray meta = metabestand_van(bitmap);
    // A large metafile only brings a warning; the conversion goes on.
    if (meta.size() > 2000000)
        Ui::instance().msgbox(QStringLiteral("Door de afmetingen van het logo kost het omzetten van het logo naar "
                                             "RTF-formaat meer tijd.\r\nGebruik liever een logo met kleinere afmetingen."),
                              vb::vbOKOnly, codeHippodar::programmatitel());

    // One table of digit pairs and one reservation: a large logo has millions of bytes.
    static const std::array<std::array<char16_t, 2>, 256> paren = [] {
        std::array<std::array<char16_t, 2>, 256> tabel{};
        const char16_t* cijfers = u"0123456789abcdef";
        for (int i = 0; i < 256; ++i)
            tabel[size_t(i)] = {cijfers[i >> 4], cijfers[i & 15]};
        return tabel;
    }();
    // Each byte becomes two lower-case hex digits, written straight into a string of twice the
    // metafile's size.
    QString data(meta.size() * 2, Qt::Uninitialized);
    char16_t* schrijf = reinterpret_cast<char16_t*>(data.data());
    for (const char byte : meta) {
        const auto& paar = paren[uint8_t(byte)];
        *schrijf++ = paar[0];
        *schrijf++ = paar[1];
    }

    int32_t w = 0;
    int32_t h = 0;
    // Without a height the picture spans the paper width less both margins, in twips (11907 for
    // portrait, 16840 otherwise), and its height follows the pixel ratio. For example, 9639 twips
    // across 800 by 200 pixels gives 9639 / 800 * 200 = 2409.75 before conversion.
    if (conv::leading_number(opmaak.logohoogte) <= 0) {
        const int32_t papier = opmaak.papierstand == u"portrait" ? 11907 : 16840;
        const int32_t links = marge_twips(opmaak.linkermarge);
        const int32_t rechts = marge_twips(opmaak.rechtermarge);
        w = papier - links - rechts;
        h = afgerond(double(w) / pixelbreedte * pixelhoogte);
    } else {
        int32_t mm = 0;
        conv::to_int32(conv::leading_number(opmaak.logohoogte), mm);
        h = Eenheden::mm_naar_twips(mm);
        w = afgerond(double(h) / pixelhoogte * pixelbreedte);
    }
    // The natural size in hundredths of a millimetre at 96 pixels per inch, so 96 pixels give
    // 2540.
    const int32_t picw = afgerond(pixelbreedte * 2540.0 / 96);
    const int32_t pich = afgerond(pixelhoogte * 2540.0 / 96);
    return QStringLiteral("{\\pict\\wmetafile8\\picw%1\\pich%2\\picwgoal%3\\pichgoal%4 ").arg(picw).arg(pich).arg(w).arg(h) +
           data + u'}';
}

} // namespace codeRTFIMAGE
