/*
 * Implements the Ui interface with Qt dialogs, each parented to WindowFocus::voorste_venster()
 * unless an owner is given, with an empty title replaced by the application name. VB-style values
 * go in and come back out. msgbox maps the buttons value to QMessageBox buttons and icon and
 * returns the vb answer pressed. The colour dialog converts through vbcolor, and printer_setup
 * uses 1 for portrait and 2 for landscape. Cancelled dialogs return std::nullopt, or an empty
 * string for the text ones.
 */
#include "platform/ui/QtUi.h"

#include "platform/VbColor.h"
#include "platform/ui/WindowFocus.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrinter>

namespace {

QString title_or_application_name(const QString& title)
{
    return title.isEmpty() ? QCoreApplication::applicationName() : title;
}

QMessageBox::StandardButton standard_button(int answer)
{
    // Answers without a matching QMessageBox button become NoButton.
    switch (answer) {
    case vb::vbOK: return QMessageBox::Ok;
    case vb::vbCancel: return QMessageBox::Cancel;
    case vb::vbAbort: return QMessageBox::Abort;
    case vb::vbRetry: return QMessageBox::Retry;
    case vb::vbIgnore: return QMessageBox::Ignore;
    case vb::vbYes: return QMessageBox::Yes;
    case vb::vbNo: return QMessageBox::No;
    default: return QMessageBox::NoButton;
    }
}

QMessageBox::Icon message_icon(int buttons)
{
    // vb::msgbox_icon picks the icon part of the buttons value; any other icon value shows no
    // icon.
    switch (vb::msgbox_icon(buttons)) {
    case vb::vbCritical: return QMessageBox::Critical;
    case vb::vbQuestion: return QMessageBox::Question;
    case vb::vbExclamation: return QMessageBox::Warning;
    case vb::vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

// "Afbeeldingen|*.gif;*.jpg|Alle bestanden|*.*" as Qt's name filters.
QStringList name_filters(const QString& filter)
{
    // Parts are taken in pairs of label and pattern, and an odd last part with no pattern is
    // dropped. The example above gives "Afbeeldingen (*.gif *.jpg)" and "Alle bestanden (*.*)".
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        filters << parts[i] + QStringLiteral(" (") + QString(parts[i + 1]).replace(u';', u' ') + u')';
    return filters;
}

} // namespace

int QtUi::msgbox(const QString& prompt, int buttons, const QString& title)
{
    // Buttons are added one by one below, so the box starts with none.
    QMessageBox box(message_icon(buttons), title_or_application_name(title), prompt,
                    QMessageBox::NoButton, WindowFocus::voorste_venster());
    // The buttons follow the order of vb::msgbox_answers, and the answer returned is the vb code
    // whose button was clicked.
    const std::vector<int> answers = vb::msgbox_answers(buttons);
    for (int answer : answers)
        box.addButton(standard_button(answer));
    box.setDefaultButton(standard_button(vb::msgbox_default_answer(buttons)));
    box.exec();
    // clickedButton is null when the box was closed without a button.
    const auto pressed = QMessageBox::StandardButton(box.standardButton(box.clickedButton()));
    for (int answer : answers)
        if (standard_button(answer) == pressed)
            return answer;
    // Closed without a button (only possible when the box has an escape button): Cancel if the
    // box has one, else its only button.
    for (int answer : answers)
        if (answer == vb::vbCancel)
            return answer;
    // Relies on msgbox_answers giving at least one answer; for a box with a single button this
    // returns that button.
    return answers.back();
}

QString QtUi::inputbox(const QString& prompt, const QString& title, const QString& default_text)
{
    bool ok = false;
    const QString text = QInputDialog::getText(WindowFocus::voorste_venster(),
                                               title_or_application_name(title), prompt,
                                               QLineEdit::Normal, default_text, &ok);
    // Cancel gives a null QString, neither default_text nor the typed text.
    return ok ? text : QString();
}

int QtUi::show_modal(QDialog& dialog)
{
    return dialog.exec();
}

void QtUi::set_hourglass(bool on)
{
    // Qt keeps a stack of override cursors, so each set needs its own restore; the flag keeps at
    // most one wait cursor pushed.
    if (on == hourglass_)
        return;
    hourglass_ = on;
    if (on)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}

void QtUi::beep()
{
    QApplication::beep();
}

void QtUi::doevents()
{
    // Handles the events already pending and returns; it does not wait for new ones.
    QCoreApplication::processEvents();
}

std::optional<QString> QtUi::open_file(QWidget* owner, const QString& title, const QString& file_name,
                                       const QString& folder, const QString& filter)
{
    QFileDialog dialog(owner ? owner : WindowFocus::voorste_venster(), title_or_application_name(title));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    const QStringList filters = name_filters(filter);
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    // folder may name a directory or a file; for a file, or a path that does not exist, the dialog
    // opens in its absolute parent directory.
    const QFileInfo start(folder);
    dialog.setDirectory(start.isDir() ? folder : start.absolutePath());
    // Only the name part is preselected, since the directory comes from folder.
    if (!file_name.isEmpty())
        dialog.selectFile(QFileInfo(file_name).fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

std::optional<QString> QtUi::save_file(QWidget* owner, const QString& title, const QString& file_name,
                                       const QString& filter)
{
    QFileDialog dialog(owner ? owner : WindowFocus::voorste_venster(), title_or_application_name(title));
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const QStringList filters = name_filters(filter);
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    if (!file_name.isEmpty())
        dialog.selectFile(file_name);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

std::optional<int32_t> QtUi::choose_colour(const QString& title, int32_t colour, bool)
{
    // Qt's dialog has no closed part for custom colours: it offers them always.
    QColorDialog dialog(vbcolor::to_qcolor(colour), WindowFocus::voorste_venster());
    dialog.setWindowTitle(title_or_application_name(title));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QColor chosen = dialog.selectedColor();
    // Only red, green and blue go back through vbcolor::rgb; the alpha channel is dropped.
    return vbcolor::rgb(chosen.red(), chosen.green(), chosen.blue());
}

QString QtUi::choose_folder(const QString& prompt)
{
    // Cancel gives an empty string; prompt serves as the dialog's caption.
    return QFileDialog::getExistingDirectory(WindowFocus::voorste_venster(), prompt);
}

std::optional<int16_t> QtUi::printer_setup(QWidget* owner, int16_t orientation)
{
    QPrinter printer(QPrinter::HighResolution);
    // Any orientation other than 2 opens as portrait.
    printer.setPageOrientation(orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPageSetupDialog dialog(&printer, owner ? owner : WindowFocus::voorste_venster());
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // Reads the layout from the printer the dialog edited, so the answer is the orientation chosen
    // there.
    return printer.pageLayout().orientation() == QPageLayout::Portrait ? int16_t(1) : int16_t(2);
}
