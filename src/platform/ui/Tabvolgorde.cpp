/*
 * Keeps, per window, the list of fields given to zet, chains them with QWidget::setTabOrder and
 * later picks the first usable one. The lists live in one static hash keyed by the window's
 * address and are removed when the window is destroyed.
 */
#include "platform/ui/Tabvolgorde.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace tabvolgorde {

namespace {

QHash<const QWidget*, QList<QPointer<QWidget>>>& volgordes()
{
    // QPointer entries turn null when a field is deleted, so eerste_veld can skip them.
    static QHash<const QWidget*, QList<QPointer<QWidget>>> per_venster;
    return per_venster;
}

} // namespace

void zet(QWidget& venster, std::span<QWidget* const> velden)
{
    QList<QPointer<QWidget>> volgorde;
    QWidget* vorige = nullptr;
    for (QWidget* veld : velden) {
        // Null fields are skipped, and the chain joins the fields on either side of them.
        if (!veld)
            continue;
        if (vorige)
            QWidget::setTabOrder(vorige, veld);
        vorige = veld;
        volgorde.append(veld);
    }
    // The destroyed connection is made only on a window's first call; later calls just replace its
    // list.
    if (!volgordes().contains(&venster))
        QObject::connect(&venster, &QObject::destroyed, [w = &venster] { volgordes().remove(w); });
    volgordes().insert(&venster, volgorde);
}

QWidget* eerste_veld(const QWidget& venster)
{
    const auto gevonden = volgordes().constFind(&venster);
    if (gevonden == volgordes().constEnd())
        return nullptr;
    // isVisibleTo asks about visibility within the window, so this works before the window itself
    // is shown.
    for (const QPointer<QWidget>& veld : *gevonden)
        if (veld && veld->isVisibleTo(&venster) && veld->isEnabled() && (veld->focusPolicy() & Qt::TabFocus))
            return veld;
    return nullptr;
}

} // namespace tabvolgorde
