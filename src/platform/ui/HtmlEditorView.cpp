/*
 * Shows the engine's QTextDocument in a QTextEdit and keeps the two carets in step. Each caret or
 * selection move in the view goes to the engine, and the engine's cursorChanged sets the caret
 * back in the view. Key presses and releases first fill the engine's event and run the window's
 * handler through pass, which can stop the key. Keys that get through go to QTextEdit, except Tab,
 * Shift+Tab and the Ctrl shortcuts, which the view takes itself. Links are recoloured through
 * extra selections each time the document changes.
 */
#include "platform/ui/HtmlEditorView.h"

#include "platform/HtmlEditor.h"
#include "platform/VbKeys.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QTextBlock>

HtmlEditorView::HtmlEditorView(HtmlEditor& editor, QWidget* parent)
    : QTextEdit(parent)
    , editor_(editor)
{
    setDocument(&editor.document());
    setAcceptRichText(true);
    // Without the syncing_ check, setting the view's caret from the engine would fire
    // cursorPositionChanged and send the same cursor straight back to the engine.
    const auto to_engine = [this] {
        if (!syncing_)
            editor_.setCursor(textCursor());
    };
    connect(this, &QTextEdit::cursorPositionChanged, this, to_engine);
    connect(this, &QTextEdit::selectionChanged, this, to_engine);
    connect(&editor, &HtmlEditor::cursorChanged, this, [this] {
        syncing_ = true;
        setTextCursor(editor_.cursor());
        syncing_ = false;
    });
    connect(&editor, &HtmlEditor::focusRequested, this, [this] { setFocus(Qt::OtherFocusReason); });
    // Each change of the document rebuilds the whole list of link highlights; the direct call
    // below paints the links already present when the view is made.
    connect(&editor.document(), &QTextDocument::contentsChanged, this, &HtmlEditorView::toon_links);
    toon_links();
}

void HtmlEditorView::toon_links()
{
    // Links look like links on screen only; the document keeps no colour or underline for them.
    QList<ExtraSelection> links;
    // Walks every fragment of every block; a fragment is a run of one char format, so each anchor
    // run becomes one highlight from its position to position plus length.
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isAnchor())
                continue;
            ExtraSelection link;
            link.cursor = QTextCursor(document());
            link.cursor.setPosition(fragment.position());
            link.cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            link.format.setForeground(palette().color(QPalette::Link));
            link.format.setFontUnderline(true);
            links << link;
        }
    setExtraSelections(links);
}

bool HtmlEditorView::pass(QKeyEvent& event, const std::function<void()>& handler)
{
    // The handler reads these fields, and a keyCode of 0 afterwards means the key is swallowed:
    // the view accepts the event and pass reports false. A key that vbkeys maps to 0 takes the
    // same path, even with no handler.
    editor_.event.ctrlKey = (event.modifiers() & Qt::ControlModifier) != 0;
    editor_.event.shiftKey = (event.modifiers() & Qt::ShiftModifier) != 0;
    editor_.event.keyCode = vbkeys::key_code(event);
    if (handler)
        handler();
    if (editor_.event.keyCode != 0)
        return true;
    event.accept();
    return false;
}

void HtmlEditorView::keyPressEvent(QKeyEvent* event)
{
    if (!pass(*event, onKeyDown))
        return;
    // Tab and Shift+Tab are accepted without reaching QTextEdit, so they neither insert a tab nor
    // move the focus.
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) {
        event->accept();
        return;
    }
    // Only Ctrl without Alt counts; with Alt also held the key goes on to the text edit.
    if ((event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == Qt::ControlModifier) {
        const char* command = event->key() == Qt::Key_B   ? "Bold"
                              : event->key() == Qt::Key_I ? "Italic"
                              : event->key() == Qt::Key_U ? "Underline"
                              : event->key() == Qt::Key_K ? "CreateLink"
                                                          : nullptr;
        if (command) {
            editor_.execCommand(QString::fromLatin1(command));
            event->accept();
            return;
        }
    }
    QTextEdit::keyPressEvent(event);
}

void HtmlEditorView::keyReleaseEvent(QKeyEvent* event)
{
    // The release reaches QTextEdit only when the handler left keyCode non-zero.
    if (pass(*event, onKeyUp))
        QTextEdit::keyReleaseEvent(event);
}

void HtmlEditorView::focusInEvent(QFocusEvent* event)
{
    QTextEdit::focusInEvent(event);
    if (onGotFocus)
        onGotFocus();
}

void HtmlEditorView::contextMenuEvent(QContextMenuEvent* event)
{
    // With no handler the view's own menu shows; a handler returning false suppresses it and the
    // event is accepted.
    if (!onContextMenu || onContextMenu())
        QTextEdit::contextMenuEvent(event);
    else
        event->accept();
}
