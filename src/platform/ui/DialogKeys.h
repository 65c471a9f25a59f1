#pragma once
// The keys a Windows dialog gives its buttons before its fields see them: Escape presses the
// cancel button ("btnCancel") whichever field has the keyboard, and Enter presses the button that
// has the keyboard. The fields' own key handlers would otherwise take Escape and keep the window
// open, and a button that is no default button would let Enter pass.
#include <QObject>

class DialogKeys : public QObject {
public:
    // Watches the keys of the running application for as long as this object lives.
    DialogKeys();
    ~DialogKeys() override;
    DialogKeys(const DialogKeys&) = delete;
    DialogKeys& operator=(const DialogKeys&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
