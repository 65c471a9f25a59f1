#pragma once
// Base64 of texts and files, for the pictures that a web page carries inline (standard alphabet,
// "=" padding, no line breaks).
#include <QString>
#include <QStringList>

namespace codeBase64 {

// The text's characters taken as Windows-1252 bytes.
QString base64_tekst(const QString& tekst);

// The file's bytes, read in pieces of `stukgrootte` bytes (a multiple of 3, so the pieces'
// encodings join without padding in between). A file that cannot be read gives an empty text and
// "Error <number>: <description>" in `meldingen`: whether to show it is the caller's choice, as
// automatic runs show no boxes. An empty file gives an empty text and no message.
QString base64_bestand(const QString& pad, QStringList& meldingen, qint64 stukgrootte = 3 * 16384);

} // namespace codeBase64
