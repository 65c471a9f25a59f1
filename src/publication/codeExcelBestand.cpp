/*
 * Turns an in-memory workbook into .xlsx bytes with libxlsxwriter. The library writes to a file in
 * a temporary folder, which is read back and, through bewaar_werkmap, saved to its place. One
 * Schrijver serves every sheet: it shares one library format per distinct Opmaak and one PNG per
 * picture file, and keeps the first refused write and the names of cut cells. Each sheet is
 * written as columns, then rows, then cells, then pictures, with text stripped of the characters
 * XML cannot hold.
 */
#include "publication/codeExcelBestand.h"

#include "core/codeHippodarKlok.h"

#include <QBuffer>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QTemporaryDir>
#include <map>
#include <tuple>
#include <xlsxwriter.h>

namespace codeExcelBestand {

using namespace codeExcel;

namespace {

// Everything a cell, row or column format can differ in.
struct Opmaak {
    bool vet = false;
    bool gecentreerd = false;
    int32_t achtergrond = -1;
    QString getalnotatie;
    std::array<int8_t, 4> randen{};
    // Compares every field in turn, so equal formats meet as one key in Schrijver's map.
    auto sleutel() const { return std::tie(vet, gecentreerd, achtergrond, getalnotatie, randen); }
    bool operator<(const Opmaak& ander) const { return sleutel() < ander.sleutel(); }
};

uint8_t lxw_rand(int8_t gewicht)
{
    // Only rand_dun, rand_middel and rand_dik have lines; geen_rand and any other value draw none.
    switch (gewicht) {
    case rand_dun: return LXW_BORDER_THIN;
    case rand_middel: return LXW_BORDER_MEDIUM;
    case rand_dik: return LXW_BORDER_THICK;
    default: return LXW_BORDER_NONE;
    }
}

// The library keeps this many bytes of a font name or number format and cuts longer ones by bytes.
constexpr qsizetype max_opmaakveld = LXW_FORMAT_FIELD_LEN - 1;

bool is_xml_teken(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
           || (c >= 0x10000 && c <= 0x10FFFF);
}

// The text without the characters XML 1.0 cannot hold (lone surrogates included): the library
// writes font names, formats and sheet names into the XML parts as they come.
QString xml_tekst(const QString& tekst)
{
    QString uit;
    uit.reserve(tekst.size());
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const QChar c = tekst[i];
        // A high surrogate is kept only together with the low one after it; a lone half of a pair
        // is dropped.
        if (c.isHighSurrogate() && i + 1 < tekst.size() && tekst[i + 1].isLowSurrogate()) {
            uit += c;
            uit += tekst[++i];
        } else if (!c.isSurrogate() && is_xml_teken(c.unicode())) {
            uit += c;
        }
    }
    return uit;
}

// UTF-8 of at most `max` bytes, never cut inside a character.
QByteArray utf8_tot(const QString& tekst, qsizetype max)
{
    QByteArray bytes = tekst.toUtf8();
    if (bytes.size() <= max)
        return bytes;
    qsizetype einde = max;
    // Steps back over continuation bytes (10xxxxxx) to the start of a character. "aaé" is 61 61 C3
    // A9, and a max of 3 lands on A9, so the cut falls at 2 and gives "aa".
    while (einde > 0 && (uchar(bytes[einde]) & 0xC0) == 0x80)
        --einde;
    bytes.truncate(einde);
    return bytes;
}

QString celnaam(lxw_row_t rij, lxw_col_t kolom)
{
    char naam[LXW_MAX_CELL_NAME_LENGTH];
    lxw_rowcol_to_cell(naam, rij, kolom);
    return QString::fromLatin1(naam);
}

// Windows colours hold red in the lowest byte.
lxw_color_t lxw_kleur(int32_t kleur)
{
    const uint32_t k = uint32_t(kleur) & 0xFFFFFF;
    // Swaps the lowest and third bytes and drops the top one: &H0000FF, red, becomes 0xFF0000.
    return ((k & 0xFF) << 16) | (k & 0xFF00) | ((k >> 16) & 0xFF);
}

class Schrijver {
public:
    Schrijver(lxw_workbook* boek, const QByteArray& fontnaam)
        : boek_(boek)
        , fontnaam_(fontnaam)
    {
    }

    // Each distinct Opmaak gets one library format, made on first use; the formats belong to the
    // workbook.
    lxw_format* formaat(const Opmaak& o)
    {
        auto gevonden = formaten_.find(o);
        if (gevonden != formaten_.end())
            return gevonden->second;
        lxw_format* f = workbook_add_format(boek_);
        // The first sheet's font goes into every format, so every written cell carries it.
        if (!fontnaam_.isEmpty())
            format_set_font_name(f, fontnaam_.constData());
        if (o.vet)
            format_set_bold(f);
        if (o.gecentreerd)
            format_set_align(f, LXW_ALIGN_CENTER);
        if (o.achtergrond >= 0) {
            format_set_pattern(f, LXW_PATTERN_SOLID);
            format_set_bg_color(f, lxw_kleur(o.achtergrond));
        }
        if (!o.getalnotatie.isEmpty())
            format_set_num_format(f, utf8_tot(xml_tekst(o.getalnotatie), max_opmaakveld).constData());
        // All four edges are set each time; a weight of 0 sets none.
        format_set_left(f, lxw_rand(o.randen[rand_links]));
        format_set_top(f, lxw_rand(o.randen[rand_boven]));
        format_set_right(f, lxw_rand(o.randen[rand_rechts]));
        format_set_bottom(f, lxw_rand(o.randen[rand_onder]));
        formaten_.emplace(o, f);
        return f;
    }

    // The picture as PNG at 96 dpi (the sheet's points are 4/3 pixel); empty when the file does
    // not read as a picture.
    const QByteArray& png(const QString& bestand)
    {
        auto gevonden = beelden_.constFind(bestand);
        if (gevonden != beelden_.constEnd())
            return *gevonden;
        QByteArray bytes;
        QImage beeld(bestand);
        if (!beeld.isNull()) {
            // 3780 dots per metre is about 96 dots per inch.
            beeld.setDotsPerMeterX(3780);
            beeld.setDotsPerMeterY(3780);
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            beeld.save(&buffer, "PNG");
        }
        // An unreadable file is cached as empty too, so it is read only once.
        return *beelden_.insert(bestand, bytes);
    }

    // Keeps the first refused write, named by `waar` only then; the workbook is not written.
    template <typename Waar>
    void controleer(lxw_error uitkomst, const Waar& waar)
    {
        // The message, with its `waar` part, is built only on a failure.
        if (uitkomst != LXW_NO_ERROR)
            weiger(QString::fromUtf8(lxw_strerror(uitkomst)) + QStringLiteral(" (") + waar() + u')');
    }
    void weiger(const QString& reden)
    {
        if (fout.isEmpty())
            fout = reden;
    }

    QString fout;
    QStringList ingekorte_cellen;

private:
    lxw_workbook* boek_;
    QByteArray fontnaam_;
    std::map<Opmaak, lxw_format*> formaten_;
    QHash<QString, QByteArray> beelden_;
};

void schrijf_blad(lxw_workbook* boek, const Werkblad& blad, Schrijver& schrijver)
{
    const QByteArray naam = xml_tekst(blad.Name).toUtf8();
    // An empty name passes nullptr, for which the library picks its default sheet name.
    lxw_worksheet* ws = workbook_add_worksheet(boek, naam.isEmpty() ? nullptr : naam.constData());
    // A refused sheet is recorded, and nothing of it is written.
    if (!ws) {
        schrijver.weiger(QStringLiteral("The sheet could not be added (") + QString::fromUtf8(naam) + u')');
        return;
    }
    // Columns and rows count from 1 here and from 0 in the library, hence the "- 1".
    for (const auto& [kolom, k] : blad.kolommen) {
        Opmaak o;
        o.gecentreerd = k.gecentreerd;
        o.getalnotatie = k.getalnotatie;
        // The messages copy the numbers by init-capture: clang 14 cannot capture a structured binding.
        schrijver.controleer(worksheet_set_column(ws, lxw_col_t(kolom - 1), lxw_col_t(kolom - 1),
                                                  k.breedte < 0 ? LXW_DEF_COL_WIDTH : k.breedte, schrijver.formaat(o)),
                             [kolom = kolom] { return QStringLiteral("column ") + QString::number(kolom); });
    }
    // Heights and bold rows are merged by row: a bold row without its own height gets the
    // library's default height.
    std::map<int32_t, std::pair<double, bool>> rijen;
    for (const auto& [rij, hoogte] : blad.rijhoogtes)
        rijen[rij] = {hoogte, false};
    for (const auto& [rij, vet] : blad.rijvet) {
        // try_emplace keeps a height already set.
        auto& r = rijen.try_emplace(rij, LXW_DEF_ROW_HEIGHT, false).first->second;
        r.second = vet;
    }
    for (const auto& [rij, r] : rijen) {
        Opmaak o;
        o.vet = r.second;
        schrijver.controleer(worksheet_set_row(ws, lxw_row_t(rij - 1), r.first, schrijver.formaat(o)),
                             [rij = rij] { return QStringLiteral("row ") + QString::number(rij); });
    }
    for (const auto& [rij, cellen] : blad.cellen) {
        for (const auto& [kolom, c] : cellen) {
            Opmaak o;
            const auto k = blad.kolommen.find(kolom);
            // Bold comes from the cell itself, else from its row; centring comes only from the
            // column.
            o.vet = blad.is_vet(rij, kolom);
            o.gecentreerd = k != blad.kolommen.end() && k->second.gecentreerd;
            o.achtergrond = c.achtergrond;
            // The cell's number format wins over its column's.
            o.getalnotatie = !c.getalnotatie.isEmpty() ? c.getalnotatie
                             : k != blad.kolommen.end() ? k->second.getalnotatie
                                                        : QString();
            o.randen = c.randen;
            lxw_format* f = schrijver.formaat(o);
            const auto r = lxw_row_t(rij - 1);
            const auto kol = lxw_col_t(kolom - 1);
            const auto waar = [r, kol] { return QStringLiteral("cell ") + celnaam(r, kol); };
            if (c.getal) {
                schrijver.controleer(worksheet_write_number(ws, r, kol, c.tekst.toDouble(), f), waar);
            } else if (c.tekst.isEmpty()) {
                // An empty cell is written blank so that its fill and borders still show.
                schrijver.controleer(worksheet_write_blank(ws, r, kol, f), waar);
            } else {
                QString tekst = xml_tekst(c.tekst);
                if (tekst.size() > max_celtekst) {
                    // The cut counts UTF-16 units; if it would keep a high surrogate without its
                    // low half, it falls one unit earlier.
                    tekst.truncate(tekst[max_celtekst - 1].isHighSurrogate() ? max_celtekst - 1 : max_celtekst);
                    // The cell's name, such as "B3", goes to the caller's list.
                    schrijver.ingekorte_cellen << celnaam(r, kol);
                }
                schrijver.controleer(worksheet_write_string(ws, r, kol, tekst.toUtf8().constData(), f), waar);
            }
        }
    }
    for (const Afbeelding& a : blad.afbeeldingen) {
        const QByteArray& png = schrijver.png(a.bestand);
        // A picture that does not read is left out without a message.
        if (png.isEmpty())
            continue;
        lxw_image_options opties{};
        opties.x_scale = a.schaal;
        opties.y_scale = a.schaal;
        schrijver.controleer(worksheet_insert_image_buffer_opt(ws, lxw_row_t(a.rij - 1), lxw_col_t(a.kolom - 1),
                                                               reinterpret_cast<const unsigned char*>(png.constData()),
                                                               size_t(png.size()), &opties),
                             [&a] { return a.bestand; });
    }
}

} // namespace

QByteArray werkmap_bytes(const Werkmap& werkmap, QString& fout, QStringList& ingekorte_cellen)
{
    // The folder and the workbook file in it are removed when `map` goes out of scope, on every
    // return.
    QTemporaryDir map;
    if (!map.isValid()) {
        fout = map.errorString();
        return {};
    }
    const QByteArray werkmapnaam = QFile::encodeName(map.filePath(QStringLiteral("werkmap.xlsx")));
    QByteArray tijdelijk = QFile::encodeName(map.path());
    lxw_workbook_options opties{};
    // opties.tmpdir points into tijdelijk, which lives until the end of the function.
    opties.tmpdir = tijdelijk.data();
    lxw_workbook* boek = workbook_new_opt(werkmapnaam.constData(), &opties);
    if (!boek) {
        fout = QStringLiteral("The workbook could not be made.");
        return {};
    }
    lxw_doc_properties eigenschappen{};
    eigenschappen.created = time_t(codeHippodar::nu().toSecsSinceEpoch());

    QByteArray fontnaam;
    // Only the first sheet's font is used, cut to the library's field length.
    if (!werkmap.Sheets.empty())
        fontnaam = utf8_tot(xml_tekst(werkmap.Sheets.front().fontnaam), max_opmaakveld);
    {
        Schrijver schrijver(boek, fontnaam);
        schrijver.controleer(workbook_set_properties(boek, &eigenschappen), [] { return QStringLiteral("properties"); });
        for (const Werkblad& blad : werkmap.Sheets)
            schrijf_blad(boek, blad, schrijver);
        // Closing writes the file, so it must come before the file is read back.
        const lxw_error uitkomst = workbook_close(boek);
        if (uitkomst != LXW_NO_ERROR) {
            fout = QString::fromUtf8(lxw_strerror(uitkomst));
            return {};
        }
        // A refused write fails the whole workbook even though the file was written.
        if (!schrijver.fout.isEmpty()) {
            fout = schrijver.fout;
            return {};
        }
        // The cut cells are handed out only on success.
        ingekorte_cellen = schrijver.ingekorte_cellen;
    }
    QFile bestand(QFile::decodeName(werkmapnaam));
    if (!bestand.open(QIODevice::ReadOnly)) {
        fout = bestand.errorString();
        return {};
    }
    // The whole file is read before the temporary folder is removed.
    return bestand.readAll();
}

textfile::Result bewaar_werkmap(const Werkmap& werkmap, const QString& pad, QStringList& ingekorte_cellen)
{
    QString fout;
    const QByteArray bytes = werkmap_bytes(werkmap, fout, ingekorte_cellen);
    // Any failure in werkmap_bytes comes out as error 57 with its message.
    if (bytes.isEmpty())
        return {57, fout};
    // The bytes are handed to textfile::save_file for the file at `pad`.
    return textfile::save_file(pad, [&bytes](QFileDevice& bestand) { return textfile::write_bytes(bestand, bytes); });
}

} // namespace codeExcelBestand
