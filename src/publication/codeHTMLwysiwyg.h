#pragma once
// The introduction-text editor's work: loading a text as the editor page, running a toolbar
// command, refreshing a toolbar button, the link test, colours as HTML, the blocked shortcuts and
// Tab through the dialog's controls.
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

class HtmlEditor;

namespace codeHTMLwysiwyg {

constexpr int32_t kleur_normaal = 0xEFF7F7;
constexpr int32_t kleur_actief = 0x80C0FF;

struct Werkbalkopdracht {
    const char* opdracht; // what the button passes
    const char* execnaam; // the name the document runs
    const char* tooltip;  // UTF-8
};
// The toolbar by button index 0 to 18.
extern const std::array<Werkbalkopdracht, 19> werkbalk;

// What a toolbar button shows of its command.
struct Werkbalkknop {
    bool Enabled = true;
    int32_t BackColor = kleur_normaal;
};

// The window whose controls Tab walks: each with its TabIndex (-1 for none) and visibility, in the
// window's control order.
class Formulier {
public:
    struct Control {
        int16_t TabIndex = -1;
        bool Visible = true;
    };
    virtual ~Formulier() = default;
    virtual std::vector<Control> controls() const = 0;
    // The TabIndex of the control that has the focus.
    virtual int16_t actieve_tabindex() const = 0;
    // Gives that control (by its place in controls()) the focus; an editor also gets its caret.
    virtual void geef_focus(size_t control) = 0;
};

// The page of six lines, each closed with CR LF, that shows the text.
QString editor_pagina(const QString& tekst);
void laad_html_in_editor(HtmlEditor& browser, const QString& tekst);
// Runs a toolbar command (any letter case); the two colours first ask for the colour.
void html_opdracht(HtmlEditor& browser, const QString& opdracht);
void html_opdracht_status(const HtmlEditor& browser, Werkbalkknop& knop, const QString& opdracht);
// True when the caret or selection lies in a link, at most ten elements deep.
bool html_selectie_in_link(const HtmlEditor& document);
// "#RRGGBB" of a colour &H00BBGGRR.
QString kleur_naar_html(int32_t kleur);
// Key down: Ctrl+F, L, N, O and P do nothing in the editor.
void html_toetsfilter(HtmlEditor& document);
// Key up: Tab and Shift+Tab move the focus through the form.
void html_tabtoets(Formulier& formulier, HtmlEditor& document);
void ga_naar_control(Formulier& formulier, bool terug);

} // namespace codeHTMLwysiwyg
