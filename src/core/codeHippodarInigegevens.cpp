/*
 * Describes the settings file as one table of key=value lines over the program's global settings,
 * and both writes and reads the file from that table. The FTP password is kept in the user's
 * keyring rather than in the file. haal_inigegevens first applies every default, then takes the
 * password from the keyring, then applies the lines found in the file, so a password still in an
 * older file overrides the keyring's. schrijf_inigegevens writes the keyring and the file and
 * reports each failure on its own.
 */
#include "core/codeHippodarInigegevens.h"

#include "core/Conversions.h"
#include "core/codeFTPWachtwoordcodering.h"
#include "core/codeHippodar.h"
#include "core/codeHippodarBestandsfout.h"
#include "core/codeHippodarPaden.h"
#include "core/codeHippodarPublicatieInstellingenBestand.h"
#include "core/tFTPINSTELLINGEN.h"
#include "platform/FileLookup.h"
#include "platform/Keyring.h"
#include "platform/TextFile.h"
#include "platform/Ui.h"

namespace codeHippodar {
namespace {

using codeFTP::ftp_instellingen;

// The keys the reader passes over although they are written.
const QStringList niet_gelezen = {
    QStringLiteral("roosterfixedcols"),        QStringLiteral("ruiterknhsnummerkolomvlag"),
    QStringLiteral("rubriekidkolomvlag"),      QStringLiteral("deelnemerszonderstartkaart"),
    QStringLiteral("deelnemersmethc"),
};

} // namespace

Instellingsregel ftp_wachtwoordregel()
{
    // The default is none, so standaarden_zetten leaves the password alone and haal_inigegevens
    // can load it from the keyring right after.
    return {QStringLiteral("ftp_password"),
            // The password itself lives in the keyring, never in this file. One scramble for the
            // run, so that saving twice writes the same file.
            [] {
                static const QString leeg = codeFTP::codeer_wachtwoord(QString());
                return leeg;
            },
            [](const QString& waarde) {
                // A password that an older file still carries is taken and moved to the keyring;
                // the scramble of an empty one keeps the keyring's password.
                const QString wachtwoord = codeFTP::decodeer_wachtwoord(waarde);
                if (!wachtwoord.isEmpty()) {
                    ftp_instellingen.ftp_password = wachtwoord;
                    // A keyring that does not take it now is tried again, and reported, when the
                    // settings are saved.
                    (void)keyring::write(ftp_wachtwoord_sleutel, wachtwoord);
                }
                // An empty text means no error, so this line never reports a wrong value.
                return QString();
            },
            std::nullopt};
}

Instellingsregel ftp_passievemodusregel()
{
    // The lambdas hold a reference to the global field, so the line reads and writes
    // ftp_instellingen directly for as long as the table is used.
    auto& veld = ftp_instellingen.ftp_passivemodus;
    return {QStringLiteral("ftp_passivemodus"), [&veld] { return veld; },
            [&veld](const QString& waarde) {
                // Stores the text of the leading number rather than the raw value, so what is
                // written back is a plain number. This line never returns an error.
                veld = conv::number_text(conv::leading_number(waarde));
                return QString();
            },
            QStringLiteral("0")};
}

QString inigegevens_pad()
{
    const QString naam = QStringLiteral("Veldorine.ini");
    // When no file is found, the path is built from the lists folder and the fixed name, so a
    // first save creates the file there.
    const QString gevonden = filelookup::find_path(paden[PAD_LIJSTEN], naam);
    return gevonden.isEmpty() ? paden[PAD_LIJSTEN] + naam : gevonden;
}

Instellingstabel inigegevensregels()
{
    const Instellingstabel publicatie = publicatieregels(publicatie_instellingen);
    // The last 12 entries of the publication table are written before its other lines, so the file
    // order differs from the publication table's own order.
    const auto opmaak_begin = publicatie.end() - 12; // the two layouts close the publication lines

    Instellingstabel t;
    t.push_back(tekstregel(QStringLiteral("tekstverwerker"), tekstverwerker, QString()));
    t.push_back(tekstregel(QStringLiteral("monitor_pad_dressuur"), monitor_pad_dressuur));
    t.push_back(tekstregel(QStringLiteral("monitor_pad_springen"), monitor_pad_springen));
    t.push_back(kleurregel(QStringLiteral("grid_achtergrondkleurwaarde"), grid_achtergrondkleurwaarde,
                           QStringLiteral("-2147483643")));
    t.push_back(tekstregel(QStringLiteral("grid_achtergrondkleurnaam"), grid_achtergrondkleurnaam,
                           QStringLiteral("Windows Systeemkleur")));
    t.push_back(kleurregel(QStringLiteral("grid_selectiekleurwaarde"), grid_selectiekleurwaarde,
                           QStringLiteral("12320699")));
    t.push_back(tekstregel(QStringLiteral("grid_selectiekleurnaam"), grid_selectiekleurnaam, QStringLiteral("MistyGreen*")));
    t.push_back(tekstregel(QStringLiteral("grid_fontnaam"), grid_fontnaam, QStringLiteral("MS Sans Serif")));
    t.push_back(getalregel(QStringLiteral("roosterfixedcols"), roosterfixedcols, QStringLiteral("2")));
    t.push_back(tekstregel(QStringLiteral("bestandspad"), bestandspad));
    // Both inserts use iterators into publicatie, which lives until the function returns.
    t.insert(t.end(), opmaak_begin, publicatie.end());
    t.insert(t.end(), publicatie.begin(), opmaak_begin);
    t.push_back(tekstregel(QStringLiteral("ftp_url"), ftp_instellingen.ftp_url, QString()));
    t.push_back(tekstregel(QStringLiteral("ftp_username"), ftp_instellingen.ftp_username, QString()));
    t.push_back(ftp_wachtwoordregel());
    t.push_back(tekstregel(QStringLiteral("ftp_doeldiruitslagen"), ftp_instellingen.ftp_doeldiruitslagen, QString()));
    t.push_back(ftp_passievemodusregel());
    // These keys are still written, and standaarden_zetten still applies their defaults. As a
    // result roosterfixedcols is 2 after every read, whatever the file holds.
    niet_teruglezen(t, niet_gelezen);
    return t;
}

void schrijf_inigegevens(const QString& pad)
{
    textfile::Result wachtwoord;
    textfile::Result bestand;
    {
        // The inner block ends the Zandloper's lifetime before any failure is reported.
        const Zandloper zandloper;
        // The keyring is written before the file, and the file is still attempted when the keyring
        // write fails.
        wachtwoord = keyring::write(ftp_wachtwoord_sleutel, ftp_instellingen.ftp_password);
        bestand = textfile::save_lines(pad, instellingsregels_schrijven(inigegevensregels()));
    }
    // A failed write keeps the old file.
    if (!wachtwoord.ok())
        meld_fout_bestand_maken(wachtwoord.number, keyring::fallback_path(ftp_wachtwoord_sleutel), QString());
    if (!bestand.ok())
        meld_fout_bestand_maken(bestand.number, pad, QString());
}

void haal_inigegevens(const QString& pad)
{
    const Instellingstabel tabel = inigegevensregels();
    // Defaults come first, so a key missing from the file, or a file that cannot be read, leaves
    // the setting at its default rather than at its previous value.
    standaarden_zetten(tabel);
    // The keyring is read after the defaults and before the file lines, so a password found in an
    // older file wins over the keyring's.
    ftp_instellingen.ftp_password = keyring::read(ftp_wachtwoord_sleutel);
    const textfile::ReadResult bestand = textfile::read_lines(pad);
    // A missing or unreadable file is passed over without a message; only the defaults and the
    // keyring value then apply.
    if (bestand.ok())
        instellingsregels_lezen(bestand.lines, tabel);
}

} // namespace codeHippodar
