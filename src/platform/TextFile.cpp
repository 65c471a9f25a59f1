#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <array>

namespace textfile {

namespace {

constexpr const char* codec_name = "windows-1252";

// The characters that bytes 0x80..0x9F stand for; all other bytes stand for the Latin-1 character
// of the same number.
const std::array<char16_t, 32>& upper_control_range()
{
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

bool representable(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return true;
    for (char16_t mapped : upper_control_range())
        if (mapped == c)
            return true;
    return false;
}

bool folder_exists(const QString& path)
{
    return QFileInfo(path).absoluteDir().exists();
}

Result read_failure(QFileDevice::FileError error, const QString& path, const QString& text)
{
    if (error != QFileDevice::OpenError && error != QFileDevice::PermissionsError)
        return Result{57, text};
    if (QFileInfo::exists(path))
        return Result{75, text};
    return Result{int16_t(folder_exists(path) ? 53 : 76), text};
}

} // namespace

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

QByteArray to_windows1252(const QString& text)
{
    QString mappable = text;
    for (QChar& c : mappable)
        if (!representable(c.unicode()))
            c = u'?';
    QStringEncoder encoder(codec_name);
    return encoder(mappable);
}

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

QStringList decode_lines(const QByteArray& bytes)
{
    // Windows-1252 is one byte a character and keeps CR and LF, so the text splits like the bytes.
    const QString text = from_windows1252(bytes);
    QStringList lines;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf(u'\n', start);
        const qsizetype next = end < 0 ? text.size() : end + 1;
        if (end < 0)
            end = text.size();
        else if (end > start && text.at(end - 1) == u'\r')
            --end;
        lines.append(text.mid(start, end - start));
        start = next;
    }
    return lines;
}

QByteArray encode_lines(const QStringList& lines)
{
    QString text;
    for (const QString& line : lines) {
        text += line;
        text += u"\r\n";
    }
    return to_windows1252(text);
}

ReadResult read_lines(const QString& path)
{
    ReadResult result;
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
    if (file.error() != QFileDevice::NoError) {
        static_cast<Result&>(result) = read_failure(file.error(), path, file.errorString());
        return result;
    }
    result.lines = decode_lines(bytes);
    return result;
}

Result write_bytes(QIODevice& device, const QByteArray& bytes)
{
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
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return write_failure(file.error(), path, file.errorString());
    Result result = write(file);
    if (result.ok() && file.error() != QFileDevice::NoError)
        result = write_failure(file.error(), path, file.errorString());
    if (!result.ok()) {
        file.cancelWriting();
        return result;
    }
    if (!file.commit())
        return write_failure(file.error(), path, file.errorString());
    return {};
}

Result save_lines(const QString& path, const QStringList& lines)
{
    return save_file(path, [&lines](QIODevice& device) { return write_lines(device, lines); });
}

} // namespace textfile
