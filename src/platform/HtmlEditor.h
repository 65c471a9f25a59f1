#pragma once
// The HTML editing engine of the introduction-text editor: a document in design mode with a caret,
// the editing commands by their names, their states and values, and the body as HTML. It runs
// without a browser engine over a QTextDocument, so every command is synchronous and works without
// a window; HtmlEditorView shows it. The body's HTML uses only p (with align), b, u, i, strike,
// sup, sub, a href, ul, ol, li, blockquote for an indent and font with a colour or a background.
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTextCursor>
#include <QTextDocument>
#include <cstdint>
#include <optional>

class HtmlEditor : public QObject {
    Q_OBJECT
public:
    // The key event being handled: handlers may set keyCode to 0 to keep the key from the document.
    struct Event {
        bool ctrlKey = false;
        bool shiftKey = false;
        int keyCode = 0;
    };

    explicit HtmlEditor(QObject* parent = nullptr);
    ~HtmlEditor() override;

    QTextDocument& document() { return document_; }
    // The caret and selection; the view hands over its own on every move.
    const QTextCursor& cursor() const { return cursor_; }
    void setCursor(const QTextCursor& cursor);

    // The document's open, write and close in one: the page replaces the document, the undo
    // history starts afresh.
    void write(const QString& page);
    // The last page written, as written.
    const QString& writtenPage() const { return written_page_; }
    // The body's markup.
    QString innerHTML() const;

    // The editing commands by name (any letter case): Undo, Redo, Bold, Underline, Italic,
    // Superscript, Subscript, CreateLink (asks the address through Ui::inputbox), InsertUnorderedList,
    // InsertOrderedList, ForeColor and BackColor (value "#RRGGBB"), JustifyLeft, JustifyCenter,
    // JustifyRight, JustifyFull, Outdent, Indent, Strikethrough. False for an unknown name.
    bool execCommand(const QString& command, const QString& value = {});
    bool queryCommandEnabled(const QString& command) const;
    bool queryCommandState(const QString& command) const;
    // ForeColor and BackColor at the caret as &H00BBGGRR; nothing for text without a background
    // and for other commands.
    std::optional<int32_t> queryCommandValue(const QString& command) const;

    // "None" for a caret, "Text" for a selection.
    QString selectionType() const;
    // The tag names (upper case) of the element holding the caret or selection and of its
    // ancestors, nearest first, up to HTML.
    QStringList parentElements() const;

    Event event;

    // The control's SetFocus: the view takes the focus.
    void SetFocus();
    // The document is loaded at once; a browser's readiness always reads ready.
    bool Busy() const { return false; }
    QString readyState() const { return QStringLiteral("complete"); }

signals:
    // The command states may have changed: caret moved, text typed, command run.
    void CommandStateChange();
    void focusRequested();
    // A command moved the caret or changed its format; the view takes cursor() over.
    void cursorChanged();

private:
    QTextCharFormat caretFormat() const;
    void mergeCharFormat(const QTextCharFormat& format);
    void toggleList(bool ordered);
    void changeIndent(int step);
    void createLink();

    QTextDocument document_;
    QTextCursor cursor_;
    QString written_page_;
};
