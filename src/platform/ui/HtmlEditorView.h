#pragma once
// The view of an HtmlEditor: a text edit on the engine's document that hands its caret over on every
// move, takes the engine's caret after a command, and passes its keys, focus and context menu to
// the window's handlers through the engine's event. Ctrl+B, Ctrl+I, Ctrl+U and Ctrl+K run the
// engine's commands; Tab and Shift+Tab are left to the key-up handler.
#include <QTextEdit>
#include <functional>

class HtmlEditor;

class HtmlEditorView : public QTextEdit {
    Q_OBJECT
public:
    // The engine must outlive the view.
    explicit HtmlEditorView(HtmlEditor& editor, QWidget* parent = nullptr);

    std::function<void()> onKeyDown;
    std::function<void()> onKeyUp;
    std::function<void()> onGotFocus;
    // True lets the view show its own context menu.
    std::function<bool()> onContextMenu;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // Sets the engine's event from the key; false when a handler swallowed it.
    bool pass(QKeyEvent& event, const std::function<void()>& handler);
    void toon_links();

    HtmlEditor& editor_;
    bool syncing_ = false;
};
