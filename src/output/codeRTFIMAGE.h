#pragma once
// Logos and pictures of HTML texts go into the documents as Windows metafiles: the bitmap drawn at
// its pixel size in the anisotropic mapping mode, its bytes as hexadecimal in a picture group.
#include "core/tOPMAAK.h"
#include "output/Afbeeldingen.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <cstdint>

namespace codeRTFIMAGE {

// The picture group of the record's logo, shown `logohoogte` millimetres high, or across the text
// width of the record's page when it has no height (empty margins become "20"). The picture is
// loaded into `Picture1`. Empty when the picture cannot be loaded.
QString logo_naar_rtf(Afbeeldingen::Afbeeldingshouder& Picture1, tOPMAAK& opmaak);

// The metafile of one bitmap: header, mapping mode 8, window origin 0,0, window extent of the
// bitmap's size, one device-independent bit-blit of the bitmap and the end record.
QByteArray metabestand_van(const QImage& bitmap);

// Two upper-case hex digits.
QString byte_naar_hex(uint8_t waarde);

} // namespace codeRTFIMAGE
