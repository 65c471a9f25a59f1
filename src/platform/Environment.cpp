#include "platform/Environment.h"

#include <QProcessEnvironment>

namespace environment {

QString value(const QString& name)
{
    if (name.isEmpty())
        return {};
    const QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
    if (omgeving.contains(name))
        return omgeving.value(name);
    QStringList sleutels = omgeving.keys();
    sleutels.sort(); // the same spelling wins on every run when several are set
    for (const QString& sleutel : sleutels)
        if (sleutel.compare(name, Qt::CaseInsensitive) == 0)
            return omgeving.value(sleutel);
    return {};
}

} // namespace environment
