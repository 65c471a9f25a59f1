/*
 * Keeps a QTextDocument and a cursor on it, and runs browser-style editing commands, states and
 * values over them. write() loads a page through Qt's HTML importer and then reshapes what the
 * importer adds: link underline and palette colour are removed, and blockquote margins become
 * indent levels. After that, innerHTML() can map every format back to the small tag set through
 * inline_tags, block_content, list_tag and align_attribute. Commands read the format at the caret
 * through caretFormat() and change the document through cursor_. They emit cursorChanged so the
 * view takes the cursor back, and CommandStateChange so command states are asked again.
 */
#include "platform/HtmlEditor.h"

#include "platform/Ui.h"
#include "platform/VbColor.h"

#include <QGuiApplication>
#include <QPalette>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextList>
#include <cmath>
#include <vector>

namespace {

// The indent Qt's importer gives a blockquote, in pixels per level.
constexpr double blockquote_margin = 40;

// Escapes the three markup characters and writes a no-break space as an entity. The line
// separator, which Qt's document holds for a line break inside a paragraph, becomes <br>, and
// object placeholders are dropped. Example: "a<b & c" becomes "a&lt;b &amp; c".
QString escape_text(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'&': out += QStringLiteral("&amp;"); break;
        case u'<': out += QStringLiteral("&lt;"); break;
        case u'>': out += QStringLiteral("&gt;"); break;
        case 0x00A0: out += QStringLiteral("&nbsp;"); break;
        case 0x2028: out += QStringLiteral("<br>"); break;
        case 0xFFFC: break; // object placeholder
        default: out += c;
        }
    }
    return out;
}

// Only & and " are escaped because the value always goes inside a double-quoted attribute. & is
// replaced first so that the & of an inserted &quot; is not escaped a second time.
QString escape_attribute(QString text)
{
    text.replace(u'&', QStringLiteral("&amp;"));
    text.replace(u'"', QStringLiteral("&quot;"));
    return text;
}

// Each channel becomes two zero-padded hex digits, upper case, and alpha is dropped. Example: red
// 255, green 10, blue 0 gives "#FF0A00".
QString hex_colour(const QColor& colour)
{
    return QStringLiteral("#%1%2%3")
        .arg(colour.red(), 2, 16, QLatin1Char('0'))
        .arg(colour.green(), 2, 16, QLatin1Char('0'))
        .arg(colour.blue(), 2, 16, QLatin1Char('0'))
        .toUpper();
}

// A property that is set but holds NoBrush counts as absent, so it writes no font tag and reads as
// no colour.
bool has_brush(const QTextCharFormat& format, QTextFormat::Property property)
{
    return format.hasProperty(property) && format.brushProperty(property).style() != Qt::NoBrush;
}

// name gives the closing tag. open is compared as a whole when deciding whether a tag may stay
// open, so two font tags with different colours count as different.
struct InlineTag {
    QString name;
    QString open; // the whole opening tag
};

// The inline elements around a character, outermost first; the writer nests them in this order
// and the link test walks them from the inside out.
std::vector<InlineTag> inline_tags(const QTextCharFormat& f)
{
    std::vector<InlineTag> tags;
    if (f.isAnchor() && !f.anchorHref().isEmpty())
        tags.push_back({QStringLiteral("a"), QStringLiteral("<a href=\"%1\">").arg(escape_attribute(f.anchorHref()))});
    if (has_brush(f, QTextFormat::ForegroundBrush))
        tags.push_back({QStringLiteral("font"), QStringLiteral("<font color=\"%1\">").arg(hex_colour(f.foreground().color()))});
    if (has_brush(f, QTextFormat::BackgroundBrush))
        tags.push_back({QStringLiteral("font"),
                        QStringLiteral("<font style=\"background-color:%1;\">").arg(hex_colour(f.background().color()))});
    // Any weight above Normal, such as DemiBold, counts as bold, which matches queryCommandState's
    // bold test.
    if (f.fontWeight() > QFont::Normal)
        tags.push_back({QStringLiteral("b"), QStringLiteral("<b>")});
    if (f.fontItalic())
        tags.push_back({QStringLiteral("i"), QStringLiteral("<i>")});
    if (f.fontUnderline())
        tags.push_back({QStringLiteral("u"), QStringLiteral("<u>")});
    if (f.fontStrikeOut())
        tags.push_back({QStringLiteral("strike"), QStringLiteral("<strike>")});
    // A character has a single vertical alignment, so at most one of sup and sub is written.
    if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        tags.push_back({QStringLiteral("sup"), QStringLiteral("<sup>")});
    else if (f.verticalAlignment() == QTextCharFormat::AlignSubScript)
        tags.push_back({QStringLiteral("sub"), QStringLiteral("<sub>")});
    return tags;
}

// Writes a block's fragments while keeping a stack of open tags. For each fragment it keeps the
// longest run of tags that match the wanted list from the outside, closes the rest innermost
// first, and opens the missing ones. Example: fragments with [b], [b,i] and [i] give
// "<b>x<i>y</i></b><i>z</i>", so tags always nest properly.
QString block_content(const QTextBlock& block)
{
    QString out;
    std::vector<InlineTag> open;
    // Pops down to depth, writing a closing tag for each popped entry, innermost first.
    const auto close_to = [&](size_t depth) {
        while (open.size() > depth) {
            out += QStringLiteral("</") + open.back().name + u'>';
            open.pop_back();
        }
    };
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (!fragment.isValid())
            continue;
        const std::vector<InlineTag> wanted = inline_tags(fragment.charFormat());
        size_t same = 0;
        while (same < open.size() && same < wanted.size() && open[same].open == wanted[same].open)
            ++same;
        close_to(same);
        for (size_t i = same; i < wanted.size(); ++i) {
            out += wanted[i].open;
            open.push_back(wanted[i]);
        }
        out += escape_text(fragment.text());
    }
    // Everything is closed at the end of the block, so no inline tag spans two paragraphs.
    close_to(0);
    return out;
}

// The horizontal bits are tested center, then justify, then right. Left and the default alignment
// write no attribute.
QString align_attribute(const QTextBlockFormat& format)
{
    const Qt::Alignment a = format.alignment() & Qt::AlignHorizontal_Mask;
    if (a & Qt::AlignHCenter)
        return QStringLiteral(" align=\"center\"");
    if (a & Qt::AlignJustify)
        return QStringLiteral(" align=\"justify\"");
    if (a & Qt::AlignRight)
        return QStringLiteral(" align=\"right\"");
    return {};
}

// The numbered styles give ol and every other style gives ul. toggleList and queryCommandState
// also use this result to tell ordered lists from unordered ones.
QString list_tag(const QTextList* list)
{
    const QTextListFormat::Style style = list->format().style();
    return style == QTextListFormat::ListDecimal || style == QTextListFormat::ListLowerAlpha ||
                   style == QTextListFormat::ListUpperAlpha || style == QTextListFormat::ListLowerRoman ||
                   style == QTextListFormat::ListUpperRoman
               ? QStringLiteral("ol")
               : QStringLiteral("ul");
}

} // namespace

// cursor_ is built on document_, which works because document_ is declared before it and so
// already exists. Content changes and changes in undo or redo availability all report as
// CommandStateChange.
HtmlEditor::HtmlEditor(QObject* parent)
    : QObject(parent)
    , cursor_(&document_)
{
    connect(&document_, &QTextDocument::contentsChanged, this, &HtmlEditor::CommandStateChange);
    connect(&document_, &QTextDocument::undoAvailable, this, &HtmlEditor::CommandStateChange);
    connect(&document_, &QTextDocument::redoAvailable, this, &HtmlEditor::CommandStateChange);
}

// The connections are cut before the members are destroyed, so no signal from document_ reaches
// this object while it is being torn down.
HtmlEditor::~HtmlEditor() { document_.disconnect(this); }

// A cursor on any other document is ignored, so cursor_ always points into document_.
void HtmlEditor::setCursor(const QTextCursor& cursor)
{
    if (cursor.document() != &document_)
        return;
    cursor_ = cursor;
    emit CommandStateChange();
}

// Undo is off during the import and the reshaping, so none of it becomes an undoable step. Turning
// undo off clears the old history, so the user's history starts at the loaded page.
void HtmlEditor::write(const QString& page)
{
    written_page_ = page;
    document_.setUndoRedoEnabled(false);
    // The line break after the body would come in as a blank at the end of the last paragraph.
    const qsizetype body_end = page.lastIndexOf(QStringLiteral("</BODY>"), -1, Qt::CaseInsensitive);
    // Without a </BODY> the whole page is imported.
    QString html = body_end < 0 ? page : page.left(body_end);
    // The importer knows strike-through as "s" only.
    static const QRegularExpression strike(QStringLiteral("<(/?)strike\\b"), QRegularExpression::CaseInsensitiveOption);
    // The captured slash is kept, so "<STRIKE>" becomes "<s" and "</strike>" becomes "</s". The \b
    // stops a longer tag name from matching.
    html.replace(strike, QStringLiteral("<\\1s"));
    document_.setHtml(html);
    // The importer shows a link blue and underlined and a blockquote as margins; the document
    // keeps neither, so that the body's markup is the link alone and the indent a level.
    const QColor link = QGuiApplication::palette().color(QPalette::Link);
    for (QTextBlock block = document_.begin(); block.isValid(); block = block.next()) {
        QTextCursor c(block);
        const QTextBlockFormat bf = block.blockFormat();
        // List blocks are skipped because their margin belongs to the list. The margin is rounded
        // to whole levels: 80 gives indent 2, and 60 gives lround(1.5), which is 2. Both margins
        // are cleared so the indent alone is left.
        if (!block.textList() && bf.leftMargin() > 0) {
            QTextBlockFormat changed = bf;
            changed.setIndent(int(std::lround(bf.leftMargin() / blockquote_margin)));
            changed.setLeftMargin(0);
            changed.setRightMargin(0);
            c.setBlockFormat(changed);
        }
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextCharFormat f = fragment.charFormat();
            if (!f.isAnchor())
                continue;
            // Only anchor fragments get here. Both underline properties are cleared so the link is
            // written as a bare <a>.
            f.clearProperty(QTextFormat::TextUnderlineStyle);
            f.clearProperty(QTextFormat::FontUnderline);
            // Only the palette's link colour is removed, so a colour the page sets on a link
            // itself survives.
            if (has_brush(f, QTextFormat::ForegroundBrush) && f.foreground().color() == link)
                f.clearProperty(QTextFormat::ForegroundBrush);
            // A separate cursor covers exactly this fragment, and setCharFormat replaces its
            // format with the reduced one.
            QTextCursor fc(&document_);
            fc.setPosition(fragment.position());
            fc.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            fc.setCharFormat(f);
        }
    }
    document_.setUndoRedoEnabled(true);
    // A fresh cursor starts at the top of the new document, and the signals make the view adopt it
    // and ask for states again.
    cursor_ = QTextCursor(&document_);
    emit cursorChanged();
    emit CommandStateChange();
}

// Consecutive blocks of the same QTextList share one list element, and a block of another list or
// no list closes it. Each other block becomes a p inside one blockquote per indent level. Example:
// indent 2 with centre alignment gives "<blockquote><blockquote><p
// align="center">…</p></blockquote></blockquote>".
QString HtmlEditor::innerHTML() const
{
    QString out;
    const QTextList* open_list = nullptr;
    for (QTextBlock block = document_.begin(); block.isValid(); block = block.next()) {
        const QTextList* list = block.textList();
        // Closing before the list test also covers one list that follows another directly.
        if (open_list && list != open_list) {
            out += QStringLiteral("</") + list_tag(open_list) + u'>';
            open_list = nullptr;
        }
        if (list) {
            if (!open_list) {
                out += u'<' + list_tag(list) + u'>';
                open_list = list;
            }
            out += QStringLiteral("<li>") + block_content(block) + QStringLiteral("</li>");
            continue;
        }
        const int indent = block.blockFormat().indent();
        out += QStringLiteral("<blockquote>").repeated(indent);
        out += QStringLiteral("<p") + align_attribute(block.blockFormat()) + u'>' + block_content(block) +
               QStringLiteral("</p>");
        out += QStringLiteral("</blockquote>").repeated(indent);
    }
    // A list that reaches the last block is closed here.
    if (open_list)
        out += QStringLiteral("</") + list_tag(open_list) + u'>';
    return out;
}

// A cursor reports the format of the character before it. For a selection, the copy moves to the
// selection start plus one, so the result is the format of the first selected character. Example:
// with 5 to 9 selected, position 6 gives the format of character 5.
QTextCharFormat HtmlEditor::caretFormat() const
{
    if (!cursor_.hasSelection())
        return cursor_.charFormat();
    QTextCursor first = cursor_;
    first.setPosition(cursor_.selectionStart());
    first.movePosition(QTextCursor::NextCharacter);
    return first.charFormat();
}

// Merges into the selection, or into the cursor's own format when nothing is selected. The signal
// lets the view take over the changed cursor_.
void HtmlEditor::mergeCharFormat(const QTextCharFormat& format)
{
    cursor_.mergeCharFormat(format);
    emit cursorChanged();
}

// The command name is lowered, so any letter case works. at_caret is read before anything changes,
// so the toggles flip the state at the caret. A selection that starts italic becomes wholly
// non-italic. Unknown names and invalid colours return false without any signal. Each handled
// command ends with CommandStateChange.
bool HtmlEditor::execCommand(const QString& command, const QString& value)
{
    const QString c = command.toLower();
    const QTextCharFormat at_caret = caretFormat();
    QTextCharFormat f;
    if (c == u"undo" || c == u"redo") {
        // Undo and redo receive cursor_, so the caret moves to the place that changed.
        c == u"undo" ? document_.undo(&cursor_) : document_.redo(&cursor_);
        emit cursorChanged();
    } else if (c == u"bold") {
        // Bold asks queryCommandState, which applies the same weight test as the writer.
        f.setFontWeight(queryCommandState(c) ? QFont::Normal : QFont::Bold);
        mergeCharFormat(f);
    } else if (c == u"italic") {
        f.setFontItalic(!at_caret.fontItalic());
        mergeCharFormat(f);
    } else if (c == u"underline") {
        f.setFontUnderline(!at_caret.fontUnderline());
        mergeCharFormat(f);
    } else if (c == u"strikethrough") {
        f.setFontStrikeOut(!at_caret.fontStrikeOut());
        mergeCharFormat(f);
    } else if (c == u"superscript" || c == u"subscript") {
        const auto wanted = c == u"superscript" ? QTextCharFormat::AlignSuperScript : QTextCharFormat::AlignSubScript;
        // Pressing superscript on subscript text switches it to superscript. Pressing it on
        // superscript text returns the text to normal.
        f.setVerticalAlignment(at_caret.verticalAlignment() == wanted ? QTextCharFormat::AlignNormal : wanted);
        mergeCharFormat(f);
    } else if (c == u"forecolor" || c == u"backcolor") {
        // QColor parses the value. Anything it rejects ends the command with false.
        const QColor colour(value);
        if (!colour.isValid())
            return false;
        c == u"forecolor" ? f.setForeground(colour) : f.setBackground(colour);
        mergeCharFormat(f);
    } else if (c == u"createlink") {
        createLink();
    } else if (c == u"insertunorderedlist" || c == u"insertorderedlist") {
        toggleList(c == u"insertorderedlist");
    } else if (c.startsWith(u"justify") &&
               (c == u"justifyleft" || c == u"justifycenter" || c == u"justifyright" || c == u"justifyfull")) {
        QTextBlockFormat bf;
        bf.setAlignment(c == u"justifycenter"  ? Qt::AlignHCenter
                        : c == u"justifyright" ? Qt::AlignRight
                        : c == u"justifyfull"  ? Qt::AlignJustify
                                               : Qt::AlignLeft);
        cursor_.mergeBlockFormat(bf);
        emit cursorChanged();
    } else if (c == u"indent" || c == u"outdent") {
        changeIndent(c == u"indent" ? 1 : -1);
    } else {
        return false;
    }
    emit CommandStateChange();
    return true;
}

void HtmlEditor::createLink()
{
    const QString current = caretFormat().anchorHref();
    const QString address = Ui::instance().inputbox(QStringLiteral("Adres van de hyperlink:"), QStringLiteral("Hyperlink"),
                                                     current.isEmpty() ? QStringLiteral("http://") : current);
    if (address.trimmed().isEmpty())
        return;
    QTextCharFormat f;
    f.setAnchor(true);
    f.setAnchorHref(address.trimmed());
    if (cursor_.hasSelection()) {
        cursor_.mergeCharFormat(f);
    } else if (!current.isEmpty()) {
        // A caret in a link changes the address of the whole link.
        QTextCursor c = cursor_;
        const QTextBlock block = c.block();
        // Every fragment of the caret's block that carries the old address is changed. Fragments
        // with that address in other blocks are left alone.
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().anchorHref() != current)
                continue;
            QTextCursor fc(&document_);
            fc.setPosition(fragment.position());
            fc.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            fc.mergeCharFormat(f);
        }
    } else {
        // Nothing selected: the address itself becomes the link's text.
        QTextCharFormat text = cursor_.charFormat();
        text.merge(f);
        // The inserted text keeps the caret's formatting and adds the anchor.
        cursor_.insertText(address.trimmed(), text);
    }
    emit cursorChanged();
}

// If the caret's list is already of the asked kind, the selected blocks leave their lists. If it
// is of the other kind, the whole list is restyled, including items outside the selection. With no
// list, a new list is created with the selection.
void HtmlEditor::toggleList(bool ordered)
{
    const QTextListFormat::Style style = ordered ? QTextListFormat::ListDecimal : QTextListFormat::ListDisc;
    QTextList* list = cursor_.currentList();
    if (list && (list_tag(list) == u"ol") == ordered) {
        QTextCursor c(&document_);
        c.setPosition(cursor_.selectionStart());
        const int end = cursor_.selectionEnd();
        // Using <= end includes the block that holds the selection end.
        for (QTextBlock block = c.block(); block.isValid() && block.position() <= end; block = block.next())
            if (QTextList* l = block.textList()) {
                l->remove(block);
                QTextCursor bc(block);
                QTextBlockFormat bf = block.blockFormat();
                // The indent is cleared so the freed paragraph is not written out as blockquotes
                // by innerHTML.
                bf.setIndent(0);
                bc.setBlockFormat(bf);
            }
    } else if (list) {
        QTextListFormat lf = list->format();
        lf.setStyle(style);
        list->setFormat(lf);
    } else {
        cursor_.createList(style);
    }
    emit cursorChanged();
}

// Every block touched by the selection moves one level, and the level never drops below 0; an
// outdent at level 0 stays at 0. The edit block turns the whole change into one undo step.
void HtmlEditor::changeIndent(int step)
{
    QTextCursor c(&document_);
    c.setPosition(cursor_.selectionStart());
    const int end = cursor_.selectionEnd();
    c.beginEditBlock();
    for (QTextBlock block = c.block(); block.isValid() && block.position() <= end; block = block.next()) {
        QTextBlockFormat bf = block.blockFormat();
        bf.setIndent(std::max(0, bf.indent() + step));
        QTextCursor bc(block);
        bc.setBlockFormat(bf);
    }
    c.endEditBlock();
    emit cursorChanged();
}

// Undo and redo follow the document's history. The other listed names are always enabled, and
// unknown names are not.
bool HtmlEditor::queryCommandEnabled(const QString& command) const
{
    const QString c = command.toLower();
    if (c == u"undo")
        return document_.isUndoAvailable();
    if (c == u"redo")
        return document_.isRedoAvailable();
    static const QStringList commands = {
        QStringLiteral("bold"),          QStringLiteral("underline"),           QStringLiteral("italic"),
        QStringLiteral("superscript"),   QStringLiteral("subscript"),           QStringLiteral("createlink"),
        QStringLiteral("insertunorderedlist"), QStringLiteral("insertorderedlist"), QStringLiteral("forecolor"),
        QStringLiteral("backcolor"),     QStringLiteral("justifyleft"),         QStringLiteral("justifycenter"),
        QStringLiteral("justifyright"),  QStringLiteral("justifyfull"),         QStringLiteral("outdent"),
        QStringLiteral("indent"),        QStringLiteral("strikethrough")};
    return commands.contains(c);
}

// justifyright holds only when right is set and neither centre nor justify is. justifyleft holds
// when none of the three is set, so the default alignment reads as left. The list states are true
// only for a list of the same kind as asked.
bool HtmlEditor::queryCommandState(const QString& command) const
{
    const QString c = command.toLower();
    const QTextCharFormat f = caretFormat();
    const Qt::Alignment align = cursor_.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
    if (c == u"bold")
        return f.fontWeight() > QFont::Normal;
    if (c == u"italic")
        return f.fontItalic();
    if (c == u"underline")
        return f.fontUnderline();
    if (c == u"strikethrough")
        return f.fontStrikeOut();
    if (c == u"superscript")
        return f.verticalAlignment() == QTextCharFormat::AlignSuperScript;
    if (c == u"subscript")
        return f.verticalAlignment() == QTextCharFormat::AlignSubScript;
    if (c == u"insertunorderedlist" || c == u"insertorderedlist") {
        const QTextList* list = cursor_.currentList();
        return list && (list_tag(list) == u"ol") == (c == u"insertorderedlist");
    }
    if (c == u"justifycenter")
        return (align & Qt::AlignHCenter) != 0;
    if (c == u"justifyfull")
        return (align & Qt::AlignJustify) != 0;
    if (c == u"justifyright")
        return (align & (Qt::AlignRight | Qt::AlignHCenter | Qt::AlignJustify)) == Qt::AlignRight;
    if (c == u"justifyleft")
        return (align & (Qt::AlignRight | Qt::AlignHCenter | Qt::AlignJustify)) == 0;
    return false;
}

std::optional<int32_t> HtmlEditor::queryCommandValue(const QString& command) const
{
    const QString c = command.toLower();
    const QTextCharFormat f = caretFormat();
    // The colour's channels go through vbcolor::rgb; alpha is dropped.
    const auto value = [](const QColor& colour) { return vbcolor::rgb(colour.red(), colour.green(), colour.blue()); };
    if (c == u"forecolor")
        // Text without a colour of its own shows the page's black.
        return has_brush(f, QTextFormat::ForegroundBrush) ? value(f.foreground().color()) : vbcolor::vbBlack;
    // BackColor without a background of its own returns no value.
    if (c == u"backcolor" && has_brush(f, QTextFormat::BackgroundBrush))
        return value(f.background().color());
    return std::nullopt;
}

QString HtmlEditor::selectionType() const
{
    return cursor_.hasSelection() ? QStringLiteral("Text") : QStringLiteral("None");
}

// The caret's inline tags are reversed so the innermost comes first. The block part follows the
// block that holds the selection start. Example: bold link text in a paragraph with indent 1 gives
// B, A, P, BLOCKQUOTE, BODY, HTML.
QStringList HtmlEditor::parentElements() const
{
    QStringList chain;
    const std::vector<InlineTag> tags = inline_tags(caretFormat());
    for (auto it = tags.rbegin(); it != tags.rend(); ++it)
        chain << it->name.toUpper();
    QTextCursor c = cursor_;
    c.setPosition(cursor_.selectionStart());
    const QTextBlock block = c.block();
    // A list item gives LI and its list's tag. Otherwise the block gives P and one BLOCKQUOTE per
    // indent level.
    if (const QTextList* list = block.textList()) {
        chain << QStringLiteral("LI") << list_tag(list).toUpper();
    } else {
        chain << QStringLiteral("P");
        for (int i = 0; i < block.blockFormat().indent(); ++i)
            chain << QStringLiteral("BLOCKQUOTE");
    }
    chain << QStringLiteral("BODY") << QStringLiteral("HTML");
    return chain;
}

// Only the signal is emitted; the view that receives it takes the focus.
void HtmlEditor::SetFocus() { emit focusRequested(); }
