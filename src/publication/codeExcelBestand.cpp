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
    auto sleutel() const { return std::tie(vet, gecentreerd, achtergrond, getalnotatie, randen); }
    bool operator<(const Opmaak& ander) const { return sleutel() < ander.sleutel(); }
};

uint8_t lxw_rand(int8_t gewicht)
{
    switch (gewicht) {
    case rand_dun: return LXW_BORDER_THIN;
    case rand_middel: return LXW_BORDER_MEDIUM;
    case rand_dik: return LXW_BORDER_THICK;
    default: return LXW_BORDER_NONE;
    }
}

// Windows colours hold red in the lowest byte.
lxw_color_t lxw_kleur(int32_t kleur)
{
    const uint32_t k = uint32_t(kleur) & 0xFFFFFF;
    return ((k & 0xFF) << 16) | (k & 0xFF00) | ((k >> 16) & 0xFF);
}

class Schrijver {
public:
    Schrijver(lxw_workbook* boek, const QByteArray& fontnaam)
        : boek_(boek)
        , fontnaam_(fontnaam)
    {
    }

    lxw_format* formaat(const Opmaak& o)
    {
        auto gevonden = formaten_.find(o);
        if (gevonden != formaten_.end())
            return gevonden->second;
        lxw_format* f = workbook_add_format(boek_);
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
            format_set_num_format(f, o.getalnotatie.toUtf8().constData());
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
            beeld.setDotsPerMeterX(3780);
            beeld.setDotsPerMeterY(3780);
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            beeld.save(&buffer, "PNG");
        }
        return *beelden_.insert(bestand, bytes);
    }

private:
    lxw_workbook* boek_;
    QByteArray fontnaam_;
    std::map<Opmaak, lxw_format*> formaten_;
    QHash<QString, QByteArray> beelden_;
};

void schrijf_blad(lxw_workbook* boek, const Werkblad& blad, Schrijver& schrijver)
{
    lxw_worksheet* ws = workbook_add_worksheet(boek, blad.Name.isEmpty() ? nullptr : blad.Name.toUtf8().constData());
    if (!ws)
        return;
    for (const auto& [kolom, k] : blad.kolommen) {
        Opmaak o;
        o.gecentreerd = k.gecentreerd;
        o.getalnotatie = k.getalnotatie;
        worksheet_set_column(ws, lxw_col_t(kolom - 1), lxw_col_t(kolom - 1), k.breedte < 0 ? LXW_DEF_COL_WIDTH : k.breedte,
                             schrijver.formaat(o));
    }
    std::map<int32_t, std::pair<double, bool>> rijen;
    for (const auto& [rij, hoogte] : blad.rijhoogtes)
        rijen[rij] = {hoogte, false};
    for (const auto& [rij, vet] : blad.rijvet) {
        auto& r = rijen.try_emplace(rij, LXW_DEF_ROW_HEIGHT, false).first->second;
        r.second = vet;
    }
    for (const auto& [rij, r] : rijen) {
        Opmaak o;
        o.vet = r.second;
        worksheet_set_row(ws, lxw_row_t(rij - 1), r.first, schrijver.formaat(o));
    }
    for (const auto& [rij, cellen] : blad.cellen) {
        for (const auto& [kolom, c] : cellen) {
            Opmaak o;
            const auto k = blad.kolommen.find(kolom);
            o.vet = blad.is_vet(rij, kolom);
            o.gecentreerd = k != blad.kolommen.end() && k->second.gecentreerd;
            o.achtergrond = c.achtergrond;
            o.getalnotatie = !c.getalnotatie.isEmpty() ? c.getalnotatie
                             : k != blad.kolommen.end() ? k->second.getalnotatie
                                                        : QString();
            o.randen = c.randen;
            lxw_format* f = schrijver.formaat(o);
            const auto r = lxw_row_t(rij - 1);
            const auto kol = lxw_col_t(kolom - 1);
            if (c.getal)
                worksheet_write_number(ws, r, kol, c.tekst.toDouble(), f);
            else if (c.tekst.isEmpty())
                worksheet_write_blank(ws, r, kol, f);
            else
                worksheet_write_string(ws, r, kol, c.tekst.toUtf8().constData(), f);
        }
    }
    for (const Afbeelding& a : blad.afbeeldingen) {
        const QByteArray& png = schrijver.png(a.bestand);
        if (png.isEmpty())
            continue;
        lxw_image_options opties{};
        opties.x_scale = a.schaal;
        opties.y_scale = a.schaal;
        worksheet_insert_image_buffer_opt(ws, lxw_row_t(a.rij - 1), lxw_col_t(a.kolom - 1),
                                          reinterpret_cast<const unsigned char*>(png.constData()), size_t(png.size()),
                                          &opties);
    }
}

} // namespace

QByteArray werkmap_bytes(const Werkmap& werkmap, QString& fout)
{
    QTemporaryDir map;
    if (!map.isValid()) {
        fout = map.errorString();
        return {};
    }
    const QByteArray werkmapnaam = QFile::encodeName(map.filePath(QStringLiteral("werkmap.xlsx")));
    QByteArray tijdelijk = QFile::encodeName(map.path());
    lxw_workbook_options opties{};
    opties.tmpdir = tijdelijk.data();
    lxw_workbook* boek = workbook_new_opt(werkmapnaam.constData(), &opties);
    if (!boek) {
        fout = QStringLiteral("The workbook could not be made.");
        return {};
    }
    lxw_doc_properties eigenschappen{};
    eigenschappen.created = time_t(codeHippodar::nu().toSecsSinceEpoch());
    workbook_set_properties(boek, &eigenschappen);

    QByteArray fontnaam;
    if (!werkmap.Sheets.empty())
        fontnaam = werkmap.Sheets.front().fontnaam.toUtf8();
    {
        Schrijver schrijver(boek, fontnaam);
        for (const Werkblad& blad : werkmap.Sheets)
            schrijf_blad(boek, blad, schrijver);
        const lxw_error uitkomst = workbook_close(boek);
        if (uitkomst != LXW_NO_ERROR) {
            fout = QString::fromUtf8(lxw_strerror(uitkomst));
            return {};
        }
    }
    QFile bestand(QFile::decodeName(werkmapnaam));
    if (!bestand.open(QIODevice::ReadOnly)) {
        fout = bestand.errorString();
        return {};
    }
    return bestand.readAll();
}

textfile::Result bewaar_werkmap(const Werkmap& werkmap, const QString& pad)
{
    QString fout;
    const QByteArray bytes = werkmap_bytes(werkmap, fout);
    if (bytes.isEmpty())
        return {57, fout};
    return textfile::save_file(pad, [&bytes](QFileDevice& bestand) { return textfile::write_bytes(bestand, bytes); });
}

} // namespace codeExcelBestand
