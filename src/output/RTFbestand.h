#pragma once
// A rich-text document being written: the lines collect in memory and are saved in one go through a
// temporary file renamed over the old document, so a document is never left half-written and a
// failed save reaches the caller.
#include "core/tOPMAAK.h"
#include "platform/TextFile.h"

#include <QString>
#include <QStringList>

class RTFbestand {
public:
    // Adds a line; a text holding line breaks adds one line for each piece, as writing it whole
    // into the file would.
    void schrijf(const QString& regel);
    const QStringList& regels() const { return regels_; }

    // The layout the document header was written with; pictures without a height fill its text width.
    const tOPMAAK& opmaak() const { return opmaak_; }
    void zet_opmaak(const tOPMAAK& opmaak) { opmaak_ = opmaak; }

    // Saves the lines in Windows-1252 with CR LF; a character the code page cannot hold is written as
    // the rich-text Unicode escape, so names in other scripts survive.
    [[nodiscard]] textfile::Result opslaan(const QString& pad) const;

private:
    QStringList regels_;
    tOPMAAK opmaak_;
};

// The text with every character outside Windows-1252 written as "\uN?" (N the signed 16-bit
// UTF-16 unit, "?" what a reader without Unicode shows).
QString rtf_unicode(const QString& tekst);
