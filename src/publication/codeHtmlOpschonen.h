#pragma once
// Cleans markup pasted into or made by the introduction-text editor before it is normalised: Office
// namespace tags, pictures, span tags, paragraph attributes and the size, face and non-colour style
// of font tags go; font tags left without attributes go with their closing tags. Text stays.
#include <QString>
#include <array>

namespace codeHtmlOpschonen {

struct tHTMLATTRIBUUT {
    QString soort;           // "value", "parameter", or empty for an unused position
    QString attribuut;       // the name, lower-cased
    QString waarde;          // without its quotes
    QString aanhaling_open;  // a double quote, an apostrophe, "[", or empty when unquoted
    QString aanhaling_sluit; // the matching close, or a blank when unquoted
};

struct tHTMLTAG {
    QString naam;
    std::array<tHTMLATTRIBUUT, 101> attributen; // positions 1 to 100; 0 is unused
    bool zelfsluitend = false;
};

QString html_opschonen(const QString& tekst);

QString office_tags_verwijderen(const QString& tekst);
QString tag_verwijderen(const QString& tekst, const QString& naam);
QString tag_attributen_verwijderen(const QString& tekst, const QString& naam);
QString tag_attribuut_verwijderen(const QString& tekst, const QString& tagnaam, const QString& attribuutnaam);
QString kale_font_tags_verwijderen(const QString& tekst);

// A tag's inner text (without "<" and ">") into its parts, at most 100 attributes, and back.
tHTMLTAG html_tag_ontleden(const QString& binnentekst);
QString html_tag_opbouwen(const tHTMLTAG& tag);

} // namespace codeHtmlOpschonen
