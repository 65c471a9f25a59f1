#pragma once
// The layout dialogs that the output options dialog opens, as the program provides them.
#include "output/Opmaakdiensten.h"

class AfrmRoostersOpmaakdiensten : public Opmaakdiensten {
public:
    void toon_opmaak_algemeen(QWidget* eigenaar) override;
    void toon_opmaak_startlijst(QWidget* eigenaar) override;
    void toon_opmaak_uitslag(QWidget* eigenaar) override;
    void toon_opmaak_html(QWidget* eigenaar) override;
};
