#pragma once
// A browser for the viewer's models: records what it was asked and shows what the test sets.
#include "viewer/Webbrowser.h"

#include <QStringList>

struct OpnameBrowser : Webbrowser {
    QStringList gevraagd;
    QString locatie;
    QString titel;

    void Navigate2(const QString& adres) override { gevraagd << QStringLiteral("Navigate2 ") + adres; }
    void GoBack() override { gevraagd << QStringLiteral("GoBack"); }
    void GoForward() override { gevraagd << QStringLiteral("GoForward"); }
    void Stop() override { gevraagd << QStringLiteral("Stop"); }
    void Refresh2() override { gevraagd << QStringLiteral("Refresh2"); }
    void GoHome() override { gevraagd << QStringLiteral("GoHome"); }
    void Afdrukken() override { gevraagd << QStringLiteral("Afdrukken"); }
    QString LocationURL() const override { return locatie; }
    QString Titel() const override { return titel; }
};
