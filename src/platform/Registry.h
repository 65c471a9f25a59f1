#pragma once
// The per-user program settings that Windows keeps in its registry, read only. Here they come from
// an INI file per application in the user's config folder:
//   <config folder>/Veldorine/<application>.ini, with a [section] per registry section.
#include <QString>

namespace registry {

// The value of key in section of the application's settings, or `fallback` when there is none.
QString get_setting(const QString& application, const QString& section, const QString& key,
                    const QString& fallback = {});

// The INI file that holds the application's settings.
QString settings_file(const QString& application);

} // namespace registry
