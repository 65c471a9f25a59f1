#pragma once
// The viewer's page widget: help pages are plain HTML files, which QTextBrowser shows with links,
// anchors, pictures and a history of its own; no web engine is needed. Pages are read here so that
// one without a charset declaration is read as Windows-1252, and an address that cannot be shown
// gives a short page that says so.
#include "viewer/Webbrowser.h"

#include <QTextBrowser>

class Paginabrowser : public QTextBrowser, public Webbrowser {
    Q_OBJECT
public:
    explicit Paginabrowser(QWidget* parent = nullptr);

    void Navigate2(const QString& adres) override;
    void GoBack() override;
    void GoForward() override;
    void Stop() override;
    void Refresh2() override;
    void GoHome() override;
    void Afdrukken() override;
    QString LocationURL() const override;
    QString Titel() const override;

    QVariant loadResource(int type, const QUrl& name) override;

    // The text of a page file: by its declared charset, else Windows-1252.
    static QString lees_pagina(const QByteArray& inhoud);

private:
    // The address of the page shown, taken when the page changes (source() is updated later).
    QUrl locatie_;
};
