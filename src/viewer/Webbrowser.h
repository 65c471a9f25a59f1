#pragma once
// What the viewer's windows ask of the browser that shows the pages. The viewer window implements
// it on its page widget; tests use a recording double.
#include <QString>

class Webbrowser {
public:
    virtual ~Webbrowser() = default;

    // Shows the page of an address text: a file path (optionally "#" and an anchor) or a URL.
    virtual void Navigate2(const QString& adres) = 0;
    virtual void GoBack() = 0;
    virtual void GoForward() = 0;
    virtual void Stop() = 0;
    // Reads the page afresh.
    virtual void Refresh2() = 0;
    // The browser's own home page.
    virtual void GoHome() = 0;
    // Prints the page through the print dialog.
    virtual void Afdrukken() = 0;
    // The address of the page shown, as a URL ("file:///help/1%20Start.htm").
    virtual QString LocationURL() const = 0;
    // The title of the page shown.
    virtual QString Titel() const = 0;
};
