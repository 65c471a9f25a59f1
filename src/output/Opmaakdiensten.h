#pragma once
// The layout dialogs of the publication windows that the output options dialog opens. Output lies
// below publication, so it calls them through this interface, which the program registers at start;
// tests register their own.
class QWidget;

class Opmaakdiensten {
public:
    virtual ~Opmaakdiensten() = default;

    // The general layout dialog, modal over the owner.
    virtual void toon_opmaak_algemeen(QWidget* eigenaar) = 0;
    // The start-list layout dialog, modal over the owner.
    virtual void toon_opmaak_startlijst(QWidget* eigenaar) = 0;
    // The result layout dialog, modal over the owner.
    virtual void toon_opmaak_uitslag(QWidget* eigenaar) = 0;
    // The web publication editor frmOpmaakHTML, modal over the owner.
    virtual void toon_opmaak_html(QWidget* eigenaar) = 0;
};

void registreer_opmaakdiensten(Opmaakdiensten* diensten);
// The registered services; asking while none are registered is a programming error that stops the
// program with a message.
Opmaakdiensten& opmaakdiensten();
