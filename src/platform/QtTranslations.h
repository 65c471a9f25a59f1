#pragma once
// Qt's own texts in Dutch: the buttons of message boxes ("Ja", "Nee"), the file, colour and print
// dialogs. The program speaks Dutch whatever the desktop's language. Without the translation files
// nothing is loaded and Qt stays English.
#include <QString>
#include <QTranslator>

class QtTranslations {
public:
    // Installs the Dutch translations of Qt's folder (QLibraryInfo's translations path), or of
    // `folder`, into the running application for as long as this object lives.
    QtTranslations();
    explicit QtTranslations(const QString& folder);
    ~QtTranslations();
    QtTranslations(const QtTranslations&) = delete;
    QtTranslations& operator=(const QtTranslations&) = delete;

    bool loaded() const { return geladen; }

private:
    QTranslator vertaler;
    bool geladen = false;
};
