#pragma once
// The change log: lines that bulk score changes append, shown for confirmation in the log window.
#include <QString>
#include <array>

struct tLOG {
    QString tekst;                        // every line preceded by CR LF
    QString titel;
    std::array<QString, 5> koppen;        // column captions
    std::array<QString, 5> breedtes;      // column widths in twips as text, "" = default
    std::array<QString, 5> uitlijningen;  // "links", "rechts", "center", "" = "links"
    bool annuleren = false;               // the window asks for confirmation
};

namespace codeWijzigingenlog {

extern tLOG wijzigingenlog;

void log_wissen();
bool log_heeft_regels();
// Appends CR LF and the five fields joined by TAB.
void log_regel_toevoegen(const QString& veld1, const QString& veld2, const QString& veld3,
                         const QString& veld4, const QString& veld5);

// Puts the log back to its start values (tests call it in their fixtures).
void reset_wijzigingenlog();

} // namespace codeWijzigingenlog
