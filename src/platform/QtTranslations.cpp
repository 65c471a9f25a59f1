#include "platform/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

QtTranslations::QtTranslations()
    : QtTranslations(QLibraryInfo::path(QLibraryInfo::TranslationsPath))
{
}

QtTranslations::QtTranslations(const QString& folder)
{
    // "qt_nl" gathers the catalogues of every Qt module (qtbase_nl ...) from the same folder.
    geladen = vertaler.load(QStringLiteral("qt_nl"), folder) && QCoreApplication::installTranslator(&vertaler);
}

QtTranslations::~QtTranslations()
{
    if (geladen)
        QCoreApplication::removeTranslator(&vertaler);
}
