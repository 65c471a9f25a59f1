#pragma once
// Cleans markup pasted into or made by the introduction-text editor before it is normalised: Office
// namespace tags, pictures, span tags, paragraph attributes and the size, face and non-colour style
// of font tags go; font tags left without attributes go with their closing tags. Text stays.
#include <QString>
#include <array>

namespace codeHtmlOpschonen {

// Walks markup tag by tag: a tag runs from a "<" to the first ">" after it.
class Tagloper {
public:
    explicit Tagloper(const QString& tekst) : tekst_(tekst) {}
    Tagloper(QString&&) = delete;
    // True with the text before the next tag in voor() and its inner text in binnen(). False at the
    // end, with the text left in voor(); when that ended at a "<" without a later ">", zonder_einde()
    // is set, voor() is the text before that "<" and binnen() all after it.
    bool volgende();
    const QString& voor() const { return voor_; }
    const QString& binnen() const { return binnen_; }
    bool zonder_einde() const { return zonder_einde_; }
    // After the walk: the text left as it stands, a "<" without its ">" included.
    QString overgebleven() const { return zonder_einde_ ? voor_ + u'<' + binnen_ : voor_; }
    // The text after the current tag, and skipping part of it.
    QStringView rest() const { return QStringView(tekst_).mid(pos_); }
    void sla_over(qsizetype aantal) { pos_ += aantal; }

private:
    const QString& tekst_;
    qsizetype pos_ = 0;
    QString voor_;
    QString binnen_;
    bool zonder_einde_ = false;
};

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
