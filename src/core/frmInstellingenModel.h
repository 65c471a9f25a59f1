#pragma once
// The state and work of the settings dialog: word processor, monitor folders, the schedule grid's
// colours and font, FTP settings, the user's document and web-page folders, output language and
// currency. Load fills the controls from the settings; OK copies them back into the settings (in
// memory only; the settings file is written at exit and before a web publication).
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

class QWidget;

// A fixed drop-down list: its items and the chosen one.
struct Keuzelijst {
    QStringList items;
    int ListIndex = -1;

    QString Text() const;
    void Clear();
    void AddItem(const QString& item) { items.append(item); }
    // Chooses the item equal to the text in any letter case; a text that is no item leaves the
    // choice as it was (the list offers nothing else).
    void zet_tekst(const QString& tekst);
};

class frmInstellingenModel {
public:
    static constexpr std::array<const char*, 3> optTaal_Caption = {"NL", "EN", "KWPN"};
    static inline const QString systeemkleur = QStringLiteral("Windows Systeemkleur");
    // The grid font of a new installation, offered even where the screen has no font of that name.
    static inline const QString standaardfont = QStringLiteral("MS Sans Serif");

    // "Locaties"
    QString Text1;
    // "Algemeen"
    std::array<bool, 3> optTaal{true, false, false};
    QStringList cmbValutaSymbool_List;
    QString cmbValutaSymbool;
    // "Opmaak"
    QStringList List1;
    Keuzelijst cmbAchtergrondkleur;
    Keuzelijst cmbSelectieKleur;
    Keuzelijst cmbFontName;
    int32_t picTestAchtergrondkleur_BackColor = 0;
    int32_t picTestKleur_BackColor = 0;
    QString picTest_FontName; // the font of both previews
    // "Mappen"
    QString Label1;
    QString txtMonitorPadDressuur;
    QString txtMonitorPadSpringen;
    QString txtDocumentenpad;
    QString txtHtmlpad;
    // "FTP"
    QString txtFTPurl;
    QString txtFTPusername;
    QString txtFTPpassword;
    QString txtFTPmapUitslagen;
    int16_t chkFTPPassiveModus = 0;

    // The window that owns the file dialog.
    QWidget* venster = nullptr;

    // Fills every control from the settings; `geannuleerd` stays set until OK.
    void Form_Load();
    void cmbAchtergrondkleur_Click();
    void cmbSelectieKleur_Click();
    void cmbFontName_Click();
    void btnDressuurMap_Click();
    void btnSpringMap_Click();
    void btnDocumentenpad_Click();
    void btnHtmlpad_Click();
    void Command3D3_Click();
    // Copies every control into its setting; the window then closes.
    void btnOK_Click();
    // The window closes; nothing changes.
    void btnCancel_Click() {}
};

// The remote folder in normal form: "/" for "\", no leading or trailing "/", then one closing "/"
// unless nothing is left.
QString normaliseer_ftpmap(const QString& map);
