/*
 * Tests the codeHTMLwysiwyg functions against the HtmlEditor and ScriptedUi test doubles.
 * editor_pagina wraps body text in a six-line page, and laad_html_in_editor loads that page.
 * html_opdracht runs a toolbar command by name, with names matched in any case.
 * html_opdracht_status fills in a Werkbalkknop's Enabled flag and BackColor for the selection or
 * caret. Dialogs are answered ahead of time through ScriptedUi. The other tests cover colour
 * conversion, the Ctrl key filter, and Tab moving focus across a Formulier by TabIndex.
 */
#include "publication/codeHTMLwysiwyg.h"

#include "platform/HtmlEditor.h"
#include "support/ScriptedUi.h"

#include <QTextBlock>
#include <gtest/gtest.h>

using namespace codeHTMLwysiwyg;

namespace {

// Selects the text from..to of the document (positions in the plain text).
void selecteer(HtmlEditor& editor, int van, int tot)
{
    // Positions count characters of the plain text: the anchor goes to van and the cursor to tot.
    QTextCursor c(&editor.document());
    c.setPosition(van);
    c.setPosition(tot, QTextCursor::KeepAnchor);
    editor.setCursor(c);
}

// An empty selection leaves just the caret at positie.
void caret(HtmlEditor& editor, int positie) { selecteer(editor, positie, positie); }

Werkbalkknop status(const HtmlEditor& editor, const char* opdracht)
{
    Werkbalkknop knop;
    // Preset to -1, so each check sees the colour html_opdracht_status wrote rather than a
    // default.
    knop.BackColor = -1;
    html_opdracht_status(editor, knop, QString::fromLatin1(opdracht));
    return knop;
}

} // namespace

TEST(HtmlEditorPagina, SixLinesAndTheParagraphRule)
{
    const QString pagina = editor_pagina(QStringLiteral("Hallo"));
    EXPECT_EQ(pagina, QStringLiteral("<HTML>\r\n<HEAD>\r\n<STYLE>body{font-family: Arial;font-size: 10pt;margin: 2px;"
                                     "padding: 2px;}p:first-of-type{margin-top: 0px;}</STYLE>\r\n</HEAD>\r\n"
                                     "<BODY><p>Hallo</p></BODY>\r\n</HTML>\r\n"));
    // Each of the six page lines ends in CRLF.
    EXPECT_EQ(pagina.count(QStringLiteral("\r\n")), 6);

    struct Geval {
        const char* tekst;
        const char* body;
    };
    // The body is left as it is only when it starts with "<p" followed by a space or '>', in
    // either case. A tab or CRLF after "<p", any other tag, or empty text gets wrapped in <p></p>.
    const Geval gevallen[] = {
        {"<P class=x>a</P>", "<P class=x>a</P>"},
        {"<p>a</p>", "<p>a</p>"},
        {"<p\ta</p>", "<p><p\ta</p></p>"},
        {"<p\r\na</p>", "<p><p\r\na</p></p>"},
        {"<div>a</div>", "<p><div>a</div></p>"},
        {"<b>a</b>", "<p><b>a</b></p>"},
        {"", "<p></p>"},
    };
    for (const Geval& g : gevallen)
        EXPECT_TRUE(editor_pagina(QString::fromUtf8(g.tekst))
                        .contains(QStringLiteral("<BODY>") + QString::fromUtf8(g.body) + QStringLiteral("</BODY>\r\n")))
            << g.tekst;

    HtmlEditor editor;
    laad_html_in_editor(editor, QStringLiteral("Hallo"));
    // Loading writes exactly the page editor_pagina builds, and the editor's body holds the
    // wrapped text.
    EXPECT_EQ(editor.writtenPage(), pagina);
    EXPECT_EQ(editor.innerHTML(), "<p>Hallo</p>");
}

TEST(HtmlEditorPagina, BodyMarkupSurvivesLoadingInTheTagsTheCleanUpExpects)
{
    HtmlEditor editor;
    const QString body = QStringLiteral(
        "<p align=\"center\">a <b>b</b> <i>c</i> <u>d</u> <strike>e</strike> x<sup>2</sup> y<sub>3</sub></p>"
        "<p><a href=\"http://x.nl/?a=1&amp;b=2\">link</a> <font color=\"#FF0000\">rood</font> "
        "<font style=\"background-color:#FFFF00;\">geel</font>&nbsp;&amp;&lt;</p>"
        "<ul><li>een</li><li>twee</li></ul><ol><li>drie</li></ol><blockquote><p>in</p></blockquote>");
    laad_html_in_editor(editor, body);
    // Every tag in the body must come back unchanged after the load, with none turned into span.
    EXPECT_EQ(editor.innerHTML().toStdString(), body.toStdString());
    EXPECT_FALSE(editor.innerHTML().contains(QStringLiteral("span")));
}

TEST(HtmlEditorCommands, BoldOnASelectionAndTheButtonAtTheCaret)
{
    HtmlEditor editor;
    laad_html_in_editor(editor, QStringLiteral("<p>vet normaal</p>"));
    // A freshly loaded editor has nothing to undo, and the disabled button keeps the normal
    // colour.
    EXPECT_FALSE(status(editor, "undo").Enabled); // nothing to undo yet
    EXPECT_EQ(status(editor, "undo").BackColor, kleur_normaal);

    selecteer(editor, 0, 3);
    html_opdracht(editor, QStringLiteral("bold"));
    EXPECT_EQ(editor.innerHTML(), "<p><b>vet</b> normaal</p>");
    caret(editor, 2);
    // The bold button reads the caret's formatting: active inside "vet", normal at position 8 in
    // plain text.
    EXPECT_EQ(status(editor, "bold").BackColor, kleur_actief);
    caret(editor, 8);
    EXPECT_EQ(status(editor, "bold").BackColor, kleur_normaal);

    const Werkbalkknop undo = status(editor, "undo");
    EXPECT_TRUE(undo.Enabled);
    EXPECT_EQ(undo.BackColor, kleur_normaal);
    // The command name is matched in any case, so "UNDO" undoes the bold.
    html_opdracht(editor, QStringLiteral("UNDO"));
    EXPECT_EQ(editor.innerHTML(), "<p>vet normaal</p>");
    EXPECT_TRUE(status(editor, "redo").Enabled);
}

TEST(HtmlEditorCommands, EveryToolbarCommandMakesOnlyTheExpectedTags)
{
    struct Geval {
        const char* opdracht;
        const char* body;
    };
    const Geval gevallen[] = {
        {"underline", "<p><u>ab</u>c</p>"},
        {"italic", "<p><i>ab</i>c</p>"},
        {"strikethrough", "<p><strike>ab</strike>c</p>"},
        {"superscript", "<p><sup>ab</sup>c</p>"},
        {"subscript", "<p><sub>ab</sub>c</p>"},
        {"insertunorderedlist", "<ul><li>abc</li></ul>"},
        {"insertorderedlist", "<ol><li>abc</li></ol>"},
        {"justifycenter", "<p align=\"center\">abc</p>"},
        {"justifyright", "<p align=\"right\">abc</p>"},
        {"justifyfull", "<p align=\"justify\">abc</p>"},
        {"justifyleft", "<p>abc</p>"},
        {"indent", "<blockquote><p>abc</p></blockquote>"},
        {"outdent", "<p>abc</p>"},
    };
    for (const Geval& g : gevallen) {
        HtmlEditor editor;
        laad_html_in_editor(editor, QStringLiteral("abc"));
        selecteer(editor, 0, 2);
        html_opdracht(editor, QString::fromLatin1(g.opdracht));
        EXPECT_EQ(editor.innerHTML(), QString::fromUtf8(g.body)) << g.opdracht;
        // Finds the button's position in werkbalk by comparing command names.
        const int knop = int(std::find_if(werkbalk.begin(), werkbalk.end(),
                                          [&](const Werkbalkopdracht& w) { return qstrcmp(w.opdracht, g.opdracht) == 0; }) -
                             werkbalk.begin());
        // Every other command must leave its button active over the changed text.
        if (knop != 16 && knop != 17 && qstrcmp(g.opdracht, "justifyleft") != 0) {
            EXPECT_EQ(status(editor, g.opdracht).BackColor, kleur_actief) << g.opdracht;
        }
    }
}

TEST(HtmlEditorCommands, ListsToggleOff)
{
    HtmlEditor editor;
    laad_html_in_editor(editor, QStringLiteral("<ul><li>a</li></ul>"));
    // The list command on a list item removes the list and leaves a plain paragraph.
    html_opdracht(editor, QStringLiteral("insertunorderedlist"));
    EXPECT_EQ(editor.innerHTML(), "<p>a</p>");
}

TEST(HtmlEditorCommands, LinkAsksItsAddressAndIsFoundThroughBold)
{
    ScriptedUi ui;
    HtmlEditor editor;
    laad_html_in_editor(editor, QStringLiteral("<p>naar site hier</p>"));
    selecteer(editor, 5, 9);
    // The typed answer waits for the next input box. createlink must show exactly one.
    ui.type(QStringLiteral("http://x.nl"));
    html_opdracht(editor, QStringLiteral("createlink"));
    ASSERT_EQ(ui.shown().size(), 1u);
    EXPECT_EQ(ui.shown()[0].kind, ScriptedUi::Kind::InputBox);
    EXPECT_EQ(editor.innerHTML(), "<p>naar <a href=\"http://x.nl\">site</a> hier</p>");

    selecteer(editor, 6, 7);
    html_opdracht(editor, QStringLiteral("bold"));
    caret(editor, 7); // inside bold inside the link
    // Parents are listed innermost first. html_selectie_in_link finds the A above the B, so bold
    // inside a link still counts as in a link.
    EXPECT_EQ(editor.parentElements().mid(0, 3), (QStringList{"B", "A", "P"}));
    EXPECT_TRUE(html_selectie_in_link(editor));
    EXPECT_EQ(status(editor, "createlink").BackColor, kleur_actief);
    caret(editor, 2);
    EXPECT_FALSE(html_selectie_in_link(editor));
    EXPECT_EQ(status(editor, "createlink").BackColor, kleur_normaal);

    // Cancelled: nothing changes.
    selecteer(editor, 0, 4);
    ui.cancel_input();
    html_opdracht(editor, QStringLiteral("createlink"));
    EXPECT_EQ(editor.innerHTML(), "<p>naar <a href=\"http://x.nl\">s<b>i</b>te</a> hier</p>");
}

TEST(HtmlEditorCommands, TextColourFromTheColourDialogAndCancelChangesNothing)
{
    ScriptedUi ui;
    HtmlEditor editor;
    int focus = 0;
    // Counts the editor's focus requests. The colour commands ask once each, whether or not the
    // dialog is cancelled.
    QObject::connect(&editor, &HtmlEditor::focusRequested, [&] { ++focus; });
    laad_html_in_editor(editor, QStringLiteral("<p>abc</p>"));
    selecteer(editor, 0, 2);
    ui.cancel_colour();
    html_opdracht(editor, QStringLiteral("forecolor"));
    EXPECT_EQ(editor.innerHTML(), "<p>abc</p>");
    EXPECT_EQ(focus, 1);
    // The dialog opens with the colour at the caret, 0 for the default black text.
    EXPECT_EQ(ui.shown().back().colour, 0); // black at the caret

    ui.pick_colour(0x80C0FF);
    html_opdracht(editor, QStringLiteral("ForeColor"));
    // 0x80C0FF holds its bytes in blue-green-red order, so it is written as #FFC080.
    EXPECT_EQ(editor.innerHTML(), "<p><font color=\"#FFC080\">ab</font>c</p>");
    EXPECT_FALSE(ui.shown().back().custom_colours);
    caret(editor, 1);
    // The forecolor button shows the text colour at the caret as its BackColor.
    EXPECT_EQ(status(editor, "forecolor").BackColor, 0x80C0FF);
    // No background at the caret: the button stays normal.
    EXPECT_EQ(status(editor, "backcolor").BackColor, kleur_normaal);

    selecteer(editor, 2, 3);
    ui.pick_colour(0x00FFFF);
    html_opdracht(editor, QStringLiteral("backcolor"));
    // A background colour is written as a font with a background-color style, 0x00FFFF giving
    // #FFFF00.
    EXPECT_EQ(editor.innerHTML(), "<p><font color=\"#FFC080\">ab</font><font style=\"background-color:#FFFF00;\">c</font></p>");
    // Three colour commands have now run, one of them cancelled, making three focus requests.
    EXPECT_EQ(focus, 3);
}

TEST(HtmlWysiwyg, ColourAsHtml)
{
    EXPECT_EQ(kleur_naar_html(0), "#000000");
    EXPECT_EQ(kleur_naar_html(0xEFF7F7), "#F7F7EF");
    EXPECT_EQ(kleur_naar_html(0x80C0FF), "#FFC080");
    // The low and high bytes swap places: 0x0A0B0C becomes #0C0B0A.
    EXPECT_EQ(kleur_naar_html(0x0A0B0C), "#0C0B0A");
}

TEST(HtmlWysiwyg, ShortcutsBlockedWithCtrlOnly)
{
    HtmlEditor editor;
    for (const int code : {70, 76, 78, 79, 80, 66}) {
        // The event fields are Ctrl, Shift and the key code. With Ctrl, every listed code except
        // 66 is cleared to 0.
        editor.event = {true, false, code};
        html_toetsfilter(editor);
        EXPECT_EQ(editor.event.keyCode, code == 66 ? 66 : 0) << code;
        // Without Ctrl the filter leaves every code as it is.
        editor.event = {false, false, code};
        html_toetsfilter(editor);
        EXPECT_EQ(editor.event.keyCode, code) << code;
    }
}

namespace {

// Logs each focus call by its index in lijst, so the tests can check where focus went.
class Testformulier : public Formulier {
public:
    std::vector<Control> lijst;
    int16_t actief = 0;
    std::vector<size_t> focus;
    std::vector<Control> controls() const override { return lijst; }
    int16_t actieve_tabindex() const override { return actief; }
    void geef_focus(size_t control) override { focus.push_back(control); }
};

} // namespace

TEST(HtmlWysiwyg, TabWalksVisibleControlsByTabIndexAndWraps)
{
    Testformulier f;
    // Control order differs from tab order; one without a TabIndex, one hidden.
    f.lijst = {{2, true}, {0, true}, {-1, true}, {3, false}, {1, true}};
    HtmlEditor editor;

    // Tab forward from TabIndex 1 reaches TabIndex 2, at index 0 of the list. The key code is
    // cleared to 0.
    f.actief = 1;
    editor.event = {false, false, 9};
    html_tabtoets(f, editor);
    EXPECT_EQ(editor.event.keyCode, 0);
    ASSERT_EQ(f.focus.size(), 1u);
    EXPECT_EQ(f.focus.back(), 0u); // TabIndex 2

    f.actief = 2; // 3 is hidden: wraps to 0
    ga_naar_control(f, false);
    // The walk wraps to TabIndex 0, at index 1 of the list.
    EXPECT_EQ(f.focus.back(), 1u);

    f.actief = 0; // backwards from 0: the highest (3) is hidden, then 2
    editor.event = {false, true, 9};
    html_tabtoets(f, editor);
    EXPECT_EQ(f.focus.back(), 0u);

    // A key other than Tab moves no focus, so the count stays at three.
    editor.event = {false, false, 65};
    html_tabtoets(f, editor);
    EXPECT_EQ(f.focus.size(), 3u);

    Testformulier leeg;
    leeg.lijst = {{0, false}, {1, false}};
    // With every control hidden, ga_naar_control gives focus to none.
    ga_naar_control(leeg, false);
    EXPECT_TRUE(leeg.focus.empty());
}
