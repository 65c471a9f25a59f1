#pragma once
// The HTML options dialog; its state and work are in frmOpmaakHTMLModel. The introduction text is
// edited in an HtmlEditorView on the model's engine, with the toolbar placed above it at its first
// focus. Tab in the editor walks the dialog's visible controls by their tab index.
#include "publication/frmOpmaakHTMLModel.h"

#include <QDialog>
#include <array>
#include <vector>

class HtmlEditorView;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frmOpmaakHTML : public QDialog, private codeHTMLwysiwyg::Formulier {
    Q_OBJECT
public:
    explicit frmOpmaakHTML(QWidget* eigenaar = nullptr);
    ~frmOpmaakHTML() override;

    frmOpmaakHTMLModel model;

    QGroupBox* fraToelichting;
    QLabel* lblToelichting;
    QGroupBox* fraStylesheet;
    QLineEdit* txtCSS;
    QPushButton* btnCSS;
    QLineEdit* txtLogo;
    QPushButton* btnLogo;
    QGroupBox* fraSjabloon;
    QLineEdit* txtSjabloon;
    QPushButton* btnSjabloon;
    QGroupBox* fraTekst;
    QFrame* picBack;
    HtmlEditorView* wbrTekst;
    QFrame* containerOpmaakHTML;
    std::array<QPushButton*, 19> btnOpmaakHTML{};
    QGroupBox* fraNaamgeving;
    std::array<QRadioButton*, 3> optNaamgeving{};
    QLineEdit* txtVasteNaam;
    QGroupBox* fraRefresh;
    QLineEdit* txtBulkRefresh;
    QLineEdit* txtLiveRefresh;
    QPushButton* btnOK;
    QPushButton* btnCancel;
    QPushButton* btnHelp;

    void btnOK_Click();
    void done(int resultaat) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    std::vector<Control> controls() const override;
    int16_t actieve_tabindex() const override;
    void geef_focus(size_t control) override;

    void naar_venster();
    void naar_model();
    void kleur_vakken();
    void toon_knoppen();
    void plaats_werkbalk();
    void filter(QLineEdit* vak, void (frmOpmaakHTMLModel::*handler)(int16_t&), QString frmOpmaakHTMLModel::*tekst);

    // The controls by tab index.
    std::vector<QWidget*> tabvolgorde;
};
