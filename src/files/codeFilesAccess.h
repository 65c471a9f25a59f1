#pragma once
// What the current user may do with a file or folder, as an access mask with the bits of Windows
// file rights and as rights letters, from the system's access checks for the effective user.
#include <QString>
#include <cstdint>
#include <functional>

namespace codeFilesAccess {

// What the system tells of a path.
struct Toegang {
    enum class Stand {
        bekend,         // the checks below answer
        zonder_rechten, // the file system keeps no access rights (a FAT disk)
        onbekend,       // the path cannot be examined (it does not exist)
    };
    Stand stand = Stand::onbekend;
    bool lezen = false;
    bool schrijven = false;
    bool uitvoeren = false;   // execute a file, traverse a folder
    bool verwijderen = false; // remove it from its folder
};

// The system's answer: faccessat with the effective ids, the folder above for removing, the file
// system's type for the rights it keeps.
Toegang toegang_van_systeem(const QString& pad);
// Tests put their own answers in place of the system's; an empty function puts the system back.
void zet_toegangsvraag_voor_test(std::function<Toegang(const QString&)> vraag);

// Always True here: the system keeps access rights per user.
bool is_nt();

// The access granted to the current user on the path, as a mask of Windows file rights (read
// &H120089, write &H120116, execute &H20, delete &H10000), or -2 when the file system keeps no
// rights, -3 when the path cannot be examined (-1 and -4 do not occur here). The desired access
// is the maximum that is allowed, whatever is asked.
int32_t CheckFileAccess(const QString& pad, int32_t gewenst);

// Seven positions W, R, E, D, C, L, T, each after the separator, the letter present when granted;
// an error text in place of the letters when the rights cannot be told.
QString rechten_letters(const QString& pad, const QString& scheiding);

} // namespace codeFilesAccess
