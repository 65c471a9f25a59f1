/*
 * Converts the program's text files between Windows-1252 bytes and QString lines, and saves them
 * atomically through QSaveFile. Three tables, each built from Qt's codec on first use and kept for
 * the process, do the per-character work, so encoding and decoding never call the codec per file.
 * Reading runs read_lines into decode_lines; saving runs save_lines into save_file, write_lines,
 * encode_lines and append_windows1252. Every failure becomes a Result whose number read_failure or
 * write_failure picks from the Qt file error and whether the file or its folder exists.
 */
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <array>
#include <cstring>

namespace textfile {

namespace {

// Both the table builders and the availability checks in read_lines and write_lines use this name,
// so they all see the same codec.
constexpr const char* codec_name = "windows-1252";

// The characters that bytes 0x80..0x9F stand for; all other bytes stand for the Latin-1 character
// of the same number.
const std::array<char16_t, 32>& upper_control_range()
{
    // Built once in a thread-safe static; if the decoder gives fewer than 32 characters, the
    // missing entries stay 0.
    static const std::array<char16_t, 32> table = [] {
        std::array<char16_t, 32> result{};
        QByteArray bytes;
        for (int b = 0x80; b < 0xA0; ++b)
            bytes.append(char(b));
        QStringDecoder decoder(codec_name);
        const QString text = decoder(bytes);
        for (int i = 0; i < 32 && i < text.size(); ++i)
            result[size_t(i)] = text.at(i).unicode();
        return result;
    }();
    return table;
}

// The character of every byte.
const std::array<char16_t, 256>& character_table()
{
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> result{};
        QByteArray bytes;
        for (int b = 0; b < 256; ++b)
            bytes.append(char(b));
        const QString text = QStringDecoder(codec_name)(bytes);
        for (int b = 0; b < 256 && b < text.size(); ++b)
            result[size_t(b)] = text.at(b).unicode();
        return result;
    }();
    return table;
}

// A unit below 0x80 or in 0xA0..0xFF is held as the byte of the same number; any other unit only
// when it is one of the 32 characters the codec gives bytes 0x80..0x9F.
bool representable(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return true;
    for (char16_t mapped : upper_control_range())
        if (mapped == c)
            return true;
    return false;
}

// The byte of every UTF-16 unit, "?" where Windows-1252 has none: a file of megabytes is encoded
// in one pass without copies.
const std::array<char, 0x10000>& byte_table()
{
    // The 64 KiB table is filled once by encoding each representable unit alone. Surrogate halves
    // are never representable, so each half of an emoji maps to "?".
    static const std::array<char, 0x10000> table = [] {
        std::array<char, 0x10000> result;
        result.fill('?');
        QStringEncoder encoder(codec_name);
        for (char32_t c = 0; c < 0x10000; ++c) {
            if (!representable(char16_t(c)))
                continue;
            const QByteArray byte = encoder(QString(QChar(char16_t(c))));
            // Anything the encoder does not turn into exactly one byte keeps the "?" from fill.
            if (byte.size() == 1)
                result[c] = byte[0];
        }
        return result;
    }();
    return table;
}

bool folder_exists(const QString& path)
{
    return QFileInfo(path).absoluteDir().exists();
}

// An open or permission failure is sorted by what exists on disk. With /a/b.txt missing but /a
// present the result is 53; with /a missing as well it is 76; with the file present but unreadable
// it is 75. Any other read error is 57.
Result read_failure(QFileDevice::FileError error, const QString& path, const QString& text)
{
    if (error != QFileDevice::OpenError && error != QFileDevice::PermissionsError)
        return Result{57, text};
    if (QFileInfo::exists(path))
        return Result{75, text};
    return Result{int16_t(folder_exists(path) ? 53 : 76), text};
}

} // namespace

// A refused open becomes 70 while the target's folder exists and 76 when it is missing; errors
// from replacing the old file become 75.
Result write_failure(QFileDevice::FileError error, const QString& path, const QString& text)
{
    switch (error) {
    case QFileDevice::OpenError:
    case QFileDevice::PermissionsError:
        return Result{int16_t(folder_exists(path) ? 70 : 76), text};
    case QFileDevice::ResourceError: // what the file engine reports for a full disk
        return Result{61, text};
    case QFileDevice::RenameError:
    case QFileDevice::RemoveError:
    case QFileDevice::CopyError:
        return Result{75, text};
    default:
        return Result{57, text};
    }
}

// The bytes are sized once and filled through a raw pointer, because each UTF-16 unit gives
// exactly one byte, so the output grows by text.size().
void append_windows1252(QByteArray& bytes, QStringView text, bool blank_line_breaks)
{
    const std::array<char, 0x10000>& table = byte_table();
    const qsizetype start = bytes.size();
    bytes.resize(start + text.size());
    char* out = bytes.data() + start;
    for (const QChar c : text)
        *out++ = table[c.unicode()];
    if (blank_line_breaks)
        std::replace_if(bytes.begin() + start, bytes.end(), [](char b) { return b == '\r' || b == '\n'; }, ' ');
}

QByteArray to_windows1252(const QString& text)
{
    QByteArray bytes;
    append_windows1252(bytes, text);
    return bytes;
}

// Works per UTF-16 unit, so a capital that needs more than one unit is never produced. "é" becomes
// "É" because Windows-1252 holds "É".
QString to_upper(const QString& text)
{
    QString upper = text;
    for (QChar& c : upper) {
        const QChar capital = c.toUpper();
        if (representable(capital.unicode()))
            c = capital;
    }
    return upper;
}

QString from_windows1252(const QByteArray& bytes)
{
    QStringDecoder decoder(codec_name);
    return decoder(bytes);
}

// Pure ASCII answers false, since it reads the same in Windows-1252 and so says nothing about the
// encoding.
bool holds_utf8(QByteArrayView bytes)
{
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; }))
        return false;
    // An unfinished character at the end: a lead byte and the continuation bytes it may still take.
    qsizetype end = bytes.size();
    qsizetype lead = end;
    // Steps back over at most three trailing continuation bytes to reach a possible lead byte.
    while (lead > 0 && end - lead < 3 && (uchar(bytes[lead - 1]) & 0xC0) == 0x80)
        --lead;
    if (lead > 0) {
        const uchar first = uchar(bytes[lead - 1]);
        const qsizetype following = end - lead;
        // Trace for "A\xE2\x82": the lead byte 0xE2 needs 2 continuation bytes but only 1 follows,
        // so end becomes 1 and only "A" is checked, which gives true. A byte that is no valid lead
        // gives 0, and isValidUtf8 then judges the tail as it stands.
        const int needed = first >= 0xC2 && first <= 0xDF ? 1 : first >= 0xE0 && first <= 0xEF ? 2 : first >= 0xF0 && first <= 0xF4 ? 3 : 0;
        if (needed > following)
            end = lead - 1;
    }
    return bytes.first(end).isValidUtf8();
}

QStringList decode_lines(const QByteArray& bytes)
{
    // Windows-1252 is one byte a character and keeps CR and LF, so the bytes split like the text;
    // each line is decoded straight from its bytes.
    const std::array<char16_t, 256>& table = character_table();
    const char* data = bytes.constData();
    const qsizetype size = bytes.size();
    QStringList lines;
    qsizetype start = 0;
    // "a\r\nb\n" gives "a" and "b"; "a\n\n" gives "a" and ""; a last line without LF runs to the
    // end.
    while (start < size) {
        const auto* lf = static_cast<const char*>(std::memchr(data + start, '\n', size_t(size - start)));
        qsizetype end = lf ? lf - data : size;
        const qsizetype next = lf ? end + 1 : size;
        // A CR is dropped only just before an LF, so a lone CR, or one at the very end, stays in
        // the line; end > start keeps the check inside the line.
        if (lf && end > start && data[end - 1] == '\r')
            --end;
        // Each byte is one UTF-16 unit, so end - start is the exact length and the buffer is
        // filled in full.
        QString line(end - start, Qt::Uninitialized);
        char16_t* out = reinterpret_cast<char16_t*>(line.data());
        for (qsizetype i = start; i < end; ++i)
            *out++ = table[static_cast<unsigned char>(data[i])];
        lines.append(line);
        start = next;
    }
    return lines;
}

QByteArray encode_lines(const QStringList& lines)
{
    // Reserves the exact total: each line's unit count plus 2 for CR LF, one byte per unit.
    qsizetype size = 0;
    for (const QString& line : lines)
        size += line.size() + 2;
    QByteArray bytes;
    bytes.reserve(size);
    for (const QString& line : lines) {
        append_windows1252(bytes, line);
        bytes.append("\r\n", 2);
    }
    return bytes;
}

ReadResult read_lines(const QString& path)
{
    ReadResult result;
    // Without the codec the file is not opened at all: the result is 57 and no lines.
    if (!QStringDecoder(codec_name).isValid()) {
        static_cast<Result&>(result) = Result{57, QStringLiteral("Windows-1252 is not available")};
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        static_cast<Result&>(result) = read_failure(file.error(), path, file.errorString());
        return result;
    }
    const QByteArray bytes = file.readAll();
    // readAll gives no error of its own, so a failed read is found through the file's error after
    // the call.
    if (file.error() != QFileDevice::NoError) {
        static_cast<Result&>(result) = read_failure(file.error(), path, file.errorString());
        return result;
    }
    result.lines = decode_lines(bytes);
    return result;
}

Result write_bytes(QIODevice& device, const QByteArray& bytes)
{
    // Any write that returns fewer bytes than given, including -1, counts as a failure.
    if (device.write(bytes) != bytes.size()) {
        const QString reason = device.errorString();
        // A file keeps the kind of failure (a full disk is a ResourceError); any other device a write error.
        const auto* file = qobject_cast<const QFileDevice*>(&device);
        const QFileDevice::FileError error =
            file && file->error() != QFileDevice::NoError ? file->error() : QFileDevice::WriteError;
        return write_failure(error, file ? file->fileName() : QString(),
                             reason.isEmpty() ? QStringLiteral("Could not write all data") : reason);
    }
    return {};
}

Result write_lines(QIODevice& device, const QStringList& lines)
{
    if (!QStringEncoder(codec_name).isValid())
        return Result{57, QStringLiteral("Windows-1252 is not available")};
    return write_bytes(device, encode_lines(lines));
}

Result save_file(const QString& path, const std::function<Result(QFileDevice&)>& write)
{
    // QSaveFile writes to a temporary file, so path stays untouched until commit.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return write_failure(file.error(), path, file.errorString());
    Result result = write(file);
    // A callback may report success while the device has recorded an error; that error still fails
    // the save.
    if (result.ok() && file.error() != QFileDevice::NoError)
        result = write_failure(file.error(), path, file.errorString());
    if (!result.ok()) {
        // Drops the temporary file so the later destruction does not replace path.
        file.cancelWriting();
        return result;
    }
    // commit renames the temporary file over path; a failed rename or flush is mapped like any
    // write error.
    if (!file.commit())
        return write_failure(file.error(), path, file.errorString());
    return {};
}

Result save_lines(const QString& path, const QStringList& lines)
{
    // The lambda holds lines by reference, which stays valid because save_file calls it before
    // returning.
    return save_file(path, [&lines](QIODevice& device) { return write_lines(device, lines); });
}

} // namespace textfile
