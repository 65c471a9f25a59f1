/*
 * Takes a country flag's picture group out of the rich-text file that lies beside its image,
 * scales it to 70 % and keeps it per country code. rtf_vlag checks the code, answers from the
 * cache if it can, and otherwise reads the file through rtf_pict_uit_bestand. vergeet_rtf_vlaggen
 * empties the cache so the next document reads each file again.
 */
#include "output/codeRTFVlag.h"

#include "core/codeHippodarPaden.h"
#include "core/codeSystemFSO.h"
#include "output/Landen.h"
#include "platform/TextFile.h"

#include <QFile>
#include <QHash>

namespace codeRTF {

namespace {

QHash<QString, QString> gelezen_vlaggen;

} // namespace

QString rtf_pict_uit_bestand(const QString& pad)
{
    if (!codeSystemFSO::fso_bestand_bestaat(pad))
        return {};
    QFile bestand(pad);
    if (!bestand.open(QIODevice::ReadOnly))
        return {};
    const QString tekst = textfile::from_windows1252(bestand.readAll());
    const qsizetype begin = tekst.indexOf(QStringLiteral("{\\pict"));
    if (begin < 0)
        return {};
    // The depth counts the opening brace at `begin`, and the scan starts just past "{\pict". The
    // brace that brings the depth below 1 closes the group: in "{\pict{a}b}" the inner braces go 2
    // then 1, and the last brace reaches 0.
    int diepte = 1;
    for (qsizetype i = begin + 6; i < tekst.size(); ++i) {
        if (tekst[i] == u'{')
            ++diepte;
        else if (tekst[i] == u'}' && --diepte < 1)
            return tekst.mid(begin, i + 1 - begin);
    }
    // A group that is never closed gives the rest of the text.
    return tekst.mid(begin);
}

QString rtf_vlag(const QString& code)
{
    if (!Landen::is_vlagcode(code))
        return {};
    const auto gevonden = gelezen_vlaggen.constFind(code);
    if (gevonden != gelezen_vlaggen.constEnd())
        return *gevonden;
    QString groep = rtf_pict_uit_bestand(codeHippodar::paden[codeHippodar::PAD_FLAGS] + code + QStringLiteral(".gif.rtf"));
    groep.replace(QStringLiteral("\\pict"), QStringLiteral("\\pict\\picscalex70\\picscaley70"));
    // An empty result is cached too, so a missing file is not looked for again until the flags are
    // forgotten.
    gelezen_vlaggen.insert(code, groep);
    return groep;
}

void vergeet_rtf_vlaggen()
{
    gelezen_vlaggen.clear();
}

} // namespace codeRTF
