/*
 * Helpers for an HtmlEditor used as a rich-text editor on a form. The text is wrapped in a small
 * styled page and written into the editor, toolbar commands are looked up in `werkbalk` and run
 * through execCommand, and each toolbar button's enabled state and background colour are read back
 * from the editor. Colour commands go through a colour dialog and kleur_naar_html. The key
 * handlers clear some Ctrl combinations and turn the tab key into moving focus among the form's
 * controls in tab order.
 */
#include "publication/codeHTMLwysiwyg.h"

#include "core/codeFiles.h"
#include "platform/HtmlEditor.h"

#include <QStringList>
#include <algorithm>

namespace codeHTMLwysiwyg {

// Each entry holds the lower-case name that callers pass, matched case-insensitively, and the name
// handed to execCommand, plus a Dutch text.
const std::array<Werkbalkopdracht, 19> werkbalk = {{
    {"undo", "Undo", "Ongedaan maken (Ctrl+Z)"},
    {"redo", "Redo", "Herhalen (Ctrl+Y)"},
    {"bold", "Bold", "Vet (Ctrl+B)"},
    {"underline", "Underline", "Onderstrepen (Ctrl+U)"},
    {"italic", "Italic", "Cursief (Ctrl+I)"},
    {"superscript", "Superscript", "Superscript"},
    {"subscript", "Subscript", "Subscript"},
    {"createlink", "CreateLink", "Hyperlink (Ctrl+K)"},
    {"insertunorderedlist", "InsertUnorderedList", "Opsommingstekens"},
    {"insertorderedlist", "InsertOrderedList", "Nummering"},
    {"forecolor", "ForeColor", "Tekstkleur"},
    {"backcolor", "BackColor", "Tekstmarkeringskleur"},
    {"justifyleft", "JustifyLeft", "Tekst links uitlijnen"},
    {"justifycenter", "JustifyCenter", "Tekst centreren"},
    {"justifyright", "JustifyRight", "Tekst rechts uitlijnen"},
    {"justifyfull", "JustifyFull", "Uitvullen"},
    {"outdent", "Outdent", "Inspringing verkleinen"},
    {"indent", "Indent", "Inspringing vergroten"},
    {"strikethrough", "Strikethrough", "Doorhalen"},
}};

namespace {

const Werkbalkopdracht* zoek_opdracht(const QString& opdracht)
{
    // Lowered so that "Bold" and "BOLD" both find the bold entry; an unknown name gives nullptr.
    const QString naam = opdracht.toLower();
    const auto it = std::find_if(werkbalk.begin(), werkbalk.end(),
                                 [&](const Werkbalkopdracht& w) { return naam == QLatin1String(w.opdracht); });
    return it == werkbalk.end() ? nullptr : &*it;
}

} // namespace

QString editor_pagina(const QString& tekst)
{
    const QString stijl = QStringLiteral("<STYLE>body{font-family: Arial;font-size: 10pt;margin: 2px;padding: 2px;}"
                                         "p:first-of-type{margin-top: 0px;}</STYLE>");
    // Text already starting with "<p>" or "<p " in any letter case goes in as it is; anything else
    // is wrapped, so "Hallo" becomes "<p>Hallo</p>". The style's first-of-type rule then removes
    // the top margin of that first paragraph.
    const QString begin = tekst.left(3).toLower();
    const QString body = (begin == u"<p>" || begin == u"<p ") ? tekst : QStringLiteral("<p>") + tekst + QStringLiteral("</p>");
    const QString crlf = QStringLiteral("\r\n");
    return QStringLiteral("<HTML>") + crlf + QStringLiteral("<HEAD>") + crlf + stijl + crlf + QStringLiteral("</HEAD>") +
           crlf + QStringLiteral("<BODY>") + body + QStringLiteral("</BODY>") + crlf + QStringLiteral("</HTML>") + crlf;
}

void laad_html_in_editor(HtmlEditor& browser, const QString& tekst) { browser.write(editor_pagina(tekst)); }

void html_opdracht(HtmlEditor& browser, const QString& opdracht)
{
    const QString naam = opdracht.toLower();
    // Colour commands are matched before the table lookup so they go through the dialog, and the
    // colour is applied only when kies_kleur returns true.
    if (naam == u"forecolor" || naam == u"backcolor") {
        // Without a colour at the caret the dialog starts on black.
        int32_t kleur = browser.queryCommandValue(opdracht).value_or(0);
        if (codeFiles::kies_kleur(kleur, false))
            browser.execCommand(naam == u"forecolor" ? QStringLiteral("ForeColor") : QStringLiteral("BackColor"),
                                kleur_naar_html(kleur));
    } else if (const Werkbalkopdracht* w = zoek_opdracht(naam)) {
        browser.execCommand(QString::fromLatin1(w->execnaam));
    }
    browser.SetFocus();
}

void html_opdracht_status(const HtmlEditor& browser, Werkbalkknop& knop, const QString& opdracht)
{
    int32_t kleur = kleur_normaal;
    // A disabled command leaves the button disabled, with the normal colour.
    const bool beschikbaar = browser.queryCommandEnabled(opdracht);
    if (beschikbaar) {
        static const QStringList met_stand = {
            QStringLiteral("bold"),         QStringLiteral("italic"),        QStringLiteral("strikethrough"),
            QStringLiteral("superscript"),  QStringLiteral("subscript"),     QStringLiteral("insertunorderedlist"),
            QStringLiteral("insertorderedlist"), QStringLiteral("justifyleft"), QStringLiteral("justifycenter"),
            QStringLiteral("justifyright"), QStringLiteral("justifyfull"),   QStringLiteral("underline")};
        const QString naam = opdracht.toLower();
        // Toggle commands show the active colour while their state is on at the caret.
        if (met_stand.contains(naam)) {
            if (browser.queryCommandState(opdracht))
                kleur = kleur_actief;
        } else if (naam == u"createlink") {
            if (html_selectie_in_link(browser))
                kleur = kleur_actief;
        } else if (naam == u"forecolor" || naam == u"backcolor") {
            // Colour buttons take the colour at the caret as their background, or the normal
            // colour when there is none; undo, redo, indent and the others stay normal.
            kleur = browser.queryCommandValue(opdracht).value_or(kleur_normaal);
        }
    }
    knop.Enabled = beschikbaar;
    knop.BackColor = kleur;
}

bool html_selectie_in_link(const HtmlEditor& document)
{
    const QString soort = document.selectionType().toLower();
    // Only a caret or a text selection is checked; any other selection type gives false.
    if (soort != u"none" && soort != u"text")
        return false;
    const QStringList elementen = document.parentElements();
    // At most the first ten parent elements are checked for an A element, in any letter case.
    for (qsizetype i = 0; i < elementen.size() && i < 10; ++i)
        if (elementen[i].toUpper() == u"A")
            return true;
    return false;
}

QString kleur_naar_html(int32_t kleur)
{
    const auto hex = [](int waarde) { return QStringLiteral("%1").arg(waarde & 0xFF, 2, 16, QLatin1Char('0')).toUpper(); };
    // The lowest byte is written first: 0x336699 gives the bytes 99, 66 and 33, so the result is
    // "#996633". Each byte becomes two upper-case hex digits, and bits above the 24th are ignored.
    return u'#' + hex(kleur) + hex(kleur >> 8) + hex(kleur >> 16);
}

void html_toetsfilter(HtmlEditor& document)
{
    HtmlEditor::Event& e = document.event;
    // Without Ctrl every key passes; with Ctrl, the listed key codes are set to 0 and other keys
    // pass.
    if (!e.ctrlKey)
        return;
    for (const int code : {70, 76, 78, 79, 80})
        if (e.keyCode == code)
            e.keyCode = 0;
}

void html_tabtoets(Formulier& formulier, HtmlEditor& document)
{
    HtmlEditor::Event& e = document.event;
    // Only key code 9 is handled: its code is cleared and focus moves on, backwards when Shift is
    // held.
    if (e.keyCode != 9)
        return;
    e.keyCode = 0;
    ga_naar_control(formulier, e.shiftKey);
}

void ga_naar_control(Formulier& formulier, bool terug)
{
    const std::vector<Formulier::Control> controls = formulier.controls();
    int hoogste = -1;
    for (const Formulier::Control& c : controls)
        hoogste = std::max<int>(hoogste, c.TabIndex);
    // A form with no controls, or none with a tab index of 0 or more, keeps its focus.
    if (hoogste < 0)
        return;
    int positie = formulier.actieve_tabindex();
    // One round over every position; a form without a visible control keeps its focus.
    for (int stap = 0; stap <= hoogste; ++stap) {
        // Positions wrap between 0 and the highest index. With indexes 0 to 3 and the active one
        // at 1, going forward tries 2, 3 and 0, then 1 itself on the last step.
        positie += terug ? -1 : 1;
        if (positie < 0)
            positie = hoogste;
        else if (positie > hoogste)
            positie = 0;
        for (size_t i = 0; i < controls.size(); ++i)
            if (controls[i].TabIndex == positie && controls[i].Visible) {
                formulier.geef_focus(i);
                return;
            }
    }
}

} // namespace codeHTMLwysiwyg
