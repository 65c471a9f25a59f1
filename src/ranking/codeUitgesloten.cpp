#include "ranking/codeUitgesloten.h"

#include "core/Conversions.h"
#include "core/Klok.h"
#include "platform/Ui.h"
#include "ranking/frmUitgesloten.h"

#include <QListWidget>
#include <algorithm>
#include <vector>

namespace codeUitgesloten {

tUITSLUITING uitsluiting;

void vul_lijst_uitsluitingen(QListWidget& lijst)
{
    struct Regel {
        QString tekst;
        int16_t nummer;
    };
    std::vector<Regel> regels;
    for (int16_t n = 1; n <= 19; ++n) {
        const QString tekst = uitsluiting_reden(n, uitsluiting.discipline);
        if (!tekst.isEmpty())
            regels.push_back({tekst, n});
    }
    // The list keeps its entries in alphabetical order, letter case ignored, as the sorted list
    // control does.
    std::stable_sort(regels.begin(), regels.end(), [](const Regel& a, const Regel& b) {
        return QString::compare(a.tekst, b.tekst, Qt::CaseInsensitive) < 0;
    });

    lijst.clear();
    for (const Regel& r : regels) {
        auto* item = new QListWidgetItem(r.tekst, &lijst);
        item->setData(Qt::UserRole, int(r.nummer));
    }
    for (int i = 0; i < lijst.count(); ++i) {
        if (lijst.item(i)->data(Qt::UserRole).toInt() == uitsluiting.nummer)
            lijst.setCurrentRow(i);
    }
}

void vraag_uitsluiting(QWidget* venster)
{
    if (uitsluiting.datum.isEmpty())
        uitsluiting.datum = codeHippodar::nu().date().toString(QStringLiteral("dd-MM-yyyy"));
    if (uitsluiting.celtekst.left(3).toUpper() == u"UIT") {
        // A number too large for a reason counts as none rather than as the last one asked.
        int16_t nummer = 0;
        conv::to_int16(conv::leading_number(uitsluiting.celtekst.mid(3)), nummer);
        uitsluiting.nummer = nummer;
    } else {
        uitsluiting.nummer = 0;
    }

    if (uitsluiting.discipline.isEmpty()) {
        uitsluiting.celtekst = QStringLiteral("Uit");
        uitsluiting.reden = QStringLiteral("Uitgesloten");
        uitsluiting.code.clear();
        return;
    }
    frmUitgesloten venster_uitgesloten(venster);
    Ui::instance().show_modal(venster_uitgesloten);
    if (uitsluiting.nummer >= 1) {
        uitsluiting.celtekst = QStringLiteral("Uit") + QString::number(uitsluiting.nummer);
        uitsluiting.reden = uitsluiting_reden(uitsluiting.nummer, uitsluiting.discipline);
        uitsluiting.code = uitsluiting_code(uitsluiting.nummer, uitsluiting.discipline);
    }
}

void reset_uitsluiting()
{
    uitsluiting = tUITSLUITING{};
}

} // namespace codeUitgesloten
