#include "ranking/codeUitgesloten.h"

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

void reset_uitsluiting()
{
    uitsluiting = tUITSLUITING{};
}

} // namespace codeUitgesloten
