/*
 * Reads program settings from a per-application INI file under the user's generic config location,
 * using privateprofile's lookup rules.
 */
#include "platform/Registry.h"

#include "platform/PrivateProfile.h"

#include <QStandardPaths>

namespace registry {

QString settings_file(const QString& application)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Veldorine/")
        + application + QStringLiteral(".ini");
}

QString get_setting(const QString& application, const QString& section, const QString& key, const QString& fallback)
{
    // A key that is present with an empty value gives that empty value, not the fallback.
    return privateprofile::read_string(settings_file(application), section, key).value_or(fallback);
}

} // namespace registry
