#pragma once
// The output settings record: column flags, options, paper orientation and the like.
#include <QString>

struct tPublicatieInstellingen {
    bool diervaderkolomvlag = false;
    bool verenigingkolomvlag = false;
    bool kringkolomvlag = false;
    bool verplaatskolomvlag = false;
    bool woonplaatskolomvlag = false;
    bool factuurvoldaankolomvlag = false;
    bool landvoluitkolomvlag = false;
    QString papierstand;
};
