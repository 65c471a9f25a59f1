#pragma once
// The class list window without its widgets: one line per class of the schedule's class list,
// separator lines between its groups, and the button that opens the allowed-time dialog for the
// chosen classes and, after a completed change, refreshes the main window and saves.
#include <QString>
#include <vector>

class QWidget;

class frmRubriekenModel {
public:
    // A line of the list: its text and the class number (0 for a separator line).
    struct Regel {
        QString tekst;
        int ItemData = 0;
        bool Selected = false;
    };

    QString Caption = QStringLiteral("Rubrieken");
    QString lblToelichting;
    QString btnBewerkenToegestaneTijd;
    std::vector<Regel> lstRubrieken;
    bool gesloten = false;
    // Owner of the dialogs (the window; nullptr without one).
    QWidget* eigenaar = nullptr;

    void Form_Load();
    void vul_rubriekenlijst(const QString& lijst);
    void btnBewerkenToegestaneTijd_Click();
    void btnCancel_Click();

    static const QString& scheidingsregel();

    // Opens the allowed-time dialog modally over the owner; the window library registers it.
    using ToegestaneTijdVenster = void (*)(QWidget* eigenaar);
    static void registreer_toegestane_tijd_venster(ToegestaneTijdVenster opener);
};
