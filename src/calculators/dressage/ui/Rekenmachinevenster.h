#pragma once
// What the dressage and freestyle calculator windows build and do the same way: their labels,
// boxes and buttons, the focus stop after a judge's last mark, the button row, Enter on a button,
// the note window, and (Rekenmachinevenster below) the window side around a calculator model.
#include "calculators/dressage/Rekenmachinekader.h"
#include "model/codeHippodarJuryScorestring.h"
#include "platform/Twips.h"
#include "platform/Ui.h"
#include "platform/VbKeys.h"
#include "platform/ui/FlexGridView.h"

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>

namespace rekenmachinevenster {

// Twips: the grids' left edge (the judges' names stand left of it) and the height of a grid row.
constexpr int grid_links = 1800;
constexpr int rijhoogte = 240;

QLabel* label(QWidget* ouder, const QString& naam, const QString& tekst);
// A frame with a title; some windows name theirs, the others leave naam empty.
QGroupBox* kader(QWidget* ouder, const QString& naam, const QString& titel);
// A right-aligned box whose keys go through filter first.
QLineEdit* vak(QWidget* ouder, const QString& naam, QObject* filter);
QPushButton* knop(QWidget* ouder, const QString& naam, const QString& tekst, QObject* filter);
// A focus stop after a row's last mark, outside the tab order: the next key only moves the focus on.
QWidget* plaatshouder(QWidget* ouder, int index, QObject* filter);
// The grids' columns are narrow (300 twips a mark): a smaller font, not cut short, keeps "7.5" readable.
void smalle_kolommen(std::initializer_list<FlexGridView*> rasters);
// Sets the text only when it differs, so a box's cursor and change signal stay quiet.
void zet_tekst(QLineEdit* vak, const QString& tekst);
void zet_kleur(QLineEdit* vak, int32_t kleur);
// An open box takes typing and is a tab stop, in the window colour; a locked one only takes a click
// and shows the 3-D light colour. kleur, when given, is shown instead.
void zet_open(QLineEdit* vak, bool open, std::optional<int32_t> kleur = std::nullopt);
// Cancel, OK, note and help from the right edge leftwards, 120 twips apart; returns the row's height.
int plaats_knoprij(QPushButton* btnCancel, QPushButton* btnOK, QPushButton* btnNotitie, QPushButton* btnHelp,
                   int binnenbreedte, int boven);
// Enter on a focused button presses it, as the buttons take no default role in these windows.
bool enter_op_knop(QObject* object, const QKeyEvent& toets);
// The secretariat note through the note window: voor hands it over, na takes it back.
void bewerk_notitie(QDialog& eigenaar, const std::function<void()>& voor, const std::function<void()>& na);

} // namespace rekenmachinevenster

// The window over a calculator model (Venster: the window class itself). It holds the model and the
// controls every calculator window has, copies the model's common values into them, takes the keys
// all take alike (F1, Enter on a button, the weights' tooltip under the mouse), moves the focus
// where a handler asks, and does OK, cancel and the note. The window builds and places its own
// controls, with the pieces below in its own creation order (that order is the tab order where
// none is set), and gives its own copying, focus targets and keys.
template <class Venster, class M>
class Rekenmachinevenster : public QDialog {
public:
    using Model = M;

    Model model;

    FlexGridView *grdScores = nullptr, *grdGewichten = nullptr;
    std::array<QWidget*, Model::MAX_JURY + 1> Textaaa{};
    std::array<QLabel*, Model::MAX_JURY + 1> lblJury{};
    QLabel* lblProefID = nullptr;
    QPlainTextEdit* txtAlgemeneNotitie = nullptr;
    QCheckBox* chkFocus = nullptr; // not in every calculator
    QCheckBox* chkHonderdtallen = nullptr;
    std::array<QPushButton*, 2> btnVerplaatsregels{}; // not in every calculator
    QPushButton *btnNotitie = nullptr, *btnHelp = nullptr, *btnOK = nullptr, *btnCancel = nullptr;

    void btnOK_Click()
    {
        if (model.opslag(true))
            accept();
        else
            toon(); // a refused store may have recalculated
    }
    void btnCancel_Click() { reject(); }
    void btnNotitie_Click()
    {
        rekenmachinevenster::bewerk_notitie(*this, [this] { model.btnNotitie_Click_voor(); },
                                            [this] { model.btnNotitie_Click_na(); });
        toon();
    }

    // Opens the calculator modally for the entry of the calculator context (huidige_rij,
    // huidige_inr, huidige_proef), 600 twips below the owner's top edge.
    static void open_voor_huidige_inschrijving(QWidget* eigenaar)
    {
        Venster venster(eigenaar);
        Ui::instance().show_modal(venster);
    }
    // Makes the calculator known for its test types to the batch recalculation and the rank per judge.
    static void registreer() { Model::registreer(); }

protected:
    // Names the window and runs the model's Form_Load; model_args go to the model's constructor.
    template <class... A>
    Rekenmachinevenster(const QString& naam, QWidget* eigenaar, A&&... model_args)
        : QDialog(eigenaar), model(std::forward<A>(model_args)...)
    {
        setObjectName(naam);
        codeHippodar::kleur_rekenmachine(this);
        model.Form_Load();
    }

    // The window's own values into its widgets; toon calls it with the change handlers quiet.
    virtual void toon_eigen() = 0;
    // The control a handler's focus request names; nullptr moves nothing.
    virtual QWidget* focusdoel(const typename Model::Focus& doel) = 0;
    // The window's own keys, after F1; true when the key is taken.
    virtual bool venstertoets(QObject* object, const QKeyEvent& toets) = 0;

    // Copies the model into the widgets; the widgets' own change handlers stay quiet meanwhile.
    void toon()
    {
        bijwerken_ = true;
        toon_eigen();
        lblProefID->setText(model.lblProefID);
        grdGewichten->setToolTip(model.grdGewichten_ToolTipText);
        // The stored note may end in the detail string's terminator; the box never shows it.
        QString notitie = model.txtAlgemeneNotitie;
        notitie.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        if (txtAlgemeneNotitie->toPlainText() != notitie)
            txtAlgemeneNotitie->setPlainText(notitie);
        if constexpr (requires { model.chkFocus; })
            chkFocus->setChecked(model.chkFocus == 1);
        chkHonderdtallen->setChecked(model.chkHonderdtallen == 1);
        if constexpr (requires { model.chkHonderdtallen_Caption; })
            chkHonderdtallen->setText(model.chkHonderdtallen_Caption);
        bijwerken_ = false;
    }
    // After a handler: show its result and move the focus where it asked.
    void na_gebeurtenis()
    {
        toon();
        if (!model.focus)
            return;
        const typename Model::Focus doel = *model.focus;
        model.focus.reset();
        QWidget* w = focusdoel(doel);
        // A hidden or disabled control cannot take the focus; the move is then skipped.
        if (w && w->isEnabled())
            w->setFocus(Qt::OtherFocusReason);
    }
    // A key for a box after the model's handler (which may change the key, 0 eats it): left to the
    // box when the handler kept it and asked no focus move, else typed here and followed up.
    template <class Handler>
    bool vaktoets(QLineEdit* vak, int ascii, Handler&& handler)
    {
        int k = ascii;
        handler(k);
        if (k == ascii && k != 0 && !model.focus)
            return false;
        if (k != 0 && !vak->isReadOnly())
            vak->insert(QString(QChar(k)));
        na_gebeurtenis();
        return true;
    }
    // The marks and weights grids take the focus and the mouse only when marks are typed.
    void zet_rasters_open(bool open)
    {
        for (FlexGridView* raster : {grdScores, grdGewichten}) {
            raster->setEnabled(open);
            raster->setFocusPolicy(open ? Qt::StrongFocus : Qt::NoFocus);
        }
    }
    // Change handlers that copy a typed text to the model check this first.
    bool bijwerken() const { return bijwerken_; }

    // ---- building pieces ----
    // The name line's label (named naam) and lblProefID right of it; returns the name label.
    QLabel* bouw_kopregel(const QString& naam)
    {
        QLabel* naamlabel = rekenmachinevenster::label(this, naam, {});
        lblProefID = rekenmachinevenster::label(this, QStringLiteral("lblProefID"), {});
        lblProefID->setAlignment(Qt::AlignRight);
        return naamlabel;
    }
    // The captions left of the weights and of the marks (twips from the top).
    void bouw_rasterkoppen(int gewichten_boven, int onderdelen_boven)
    {
        rekenmachinevenster::label(this, QStringLiteral("lblGewichten"), QStringLiteral("Gewichten"))
            ->move(twips::to_pixels(120), twips::to_pixels(gewichten_boven));
        rekenmachinevenster::label(this, QStringLiteral("lblOnderdelen"), QStringLiteral("Onderdelen"))
            ->move(twips::to_pixels(120), twips::to_pixels(onderdelen_boven));
    }
    // The weights grid (its tooltip follows the mouse), the marks grid (its keys to the model) and
    // the window's third grid, without vertical scroll bars; returns the third.
    FlexGridView* bouw_rasters(FlexGrid& derde, const QString& derde_naam,
                               Qt::ScrollBarPolicy horizontaal = Qt::ScrollBarAlwaysOff)
    {
        grdGewichten = new FlexGridView(model.grdGewichten, this);
        grdGewichten->setObjectName(QStringLiteral("grdGewichten"));
        grdGewichten->setMouseTracking(true);
        grdGewichten->viewport()->setMouseTracking(true);
        grdGewichten->viewport()->installEventFilter(this);
        grdScores = new FlexGridView(model.grdScores, this);
        grdScores->setObjectName(QStringLiteral("grdScores"));
        auto* raster3 = new FlexGridView(derde, this);
        raster3->setObjectName(derde_naam);
        for (FlexGridView* raster : {grdGewichten, grdScores, raster3}) {
            raster->setHorizontalScrollBarPolicy(horizontaal);
            raster->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            raster->installEventFilter(this);
        }
        connect(grdScores, &FlexGridView::KeyDown, this, [this](int& KeyCode, int Shift) {
            model.grdScores_KeyDown(KeyCode, Shift);
            na_gebeurtenis();
        });
        connect(grdScores, &FlexGridView::KeyPress, this, [this](int& KeyAscii) {
            model.grdScores_KeyPress(KeyAscii);
            na_gebeurtenis();
        });
        return raster3;
    }
    // Judge i's focus stop after the row's last mark.
    void bouw_plaatshouder(int i) { Textaaa[size_t(i)] = rekenmachinevenster::plaatshouder(this, i, this); }
    // The secretariat note's frame (named kadernaam) with its box; typed text goes to the model.
    QGroupBox* bouw_notitie(const QString& kadernaam)
    {
        QGroupBox* fra = rekenmachinevenster::kader(this, kadernaam, QStringLiteral("Notitie secretariaat"));
        txtAlgemeneNotitie = new QPlainTextEdit(fra);
        txtAlgemeneNotitie->setObjectName(QStringLiteral("txtAlgemeneNotitie"));
        txtAlgemeneNotitie->setTabChangesFocus(true);
        connect(txtAlgemeneNotitie, &QPlainTextEdit::textChanged, this, [this] {
            if (!bijwerken_)
                model.txtAlgemeneNotitie = txtAlgemeneNotitie->toPlainText();
        });
        return fra;
    }
    // "Alleen totalen invoeren".
    void bouw_chkFocus()
    {
        chkFocus = new QCheckBox(QStringLiteral("Alleen totalen invoeren"), this);
        chkFocus->setObjectName(QStringLiteral("chkFocus"));
        connect(chkFocus, &QCheckBox::clicked, this, [this](bool aan) {
            model.chkFocus_Click(aan ? 1 : 0);
            na_gebeurtenis();
        });
    }
    void bouw_chkHonderdtallen(const QString& tekst)
    {
        chkHonderdtallen = new QCheckBox(tekst, this);
        chkHonderdtallen->setObjectName(QStringLiteral("chkHonderdtallen"));
        connect(chkHonderdtallen, &QCheckBox::clicked, this, [this](bool aan) {
            model.chkHonderdtallen_Click(aan ? 1 : 0);
            na_gebeurtenis();
        });
    }
    // The buttons that move the marks a row up and down, with their tooltips.
    void bouw_verplaatsknoppen(const QString& omhoog, const QString& omlaag)
    {
        const std::array<QString, 2> pijlen{QStringLiteral("\u2191"), QStringLiteral("\u2193")};
        const std::array<QString, 2> tips{omhoog, omlaag};
        for (int k = 0; k < 2; ++k) {
            QPushButton* knop = rekenmachinevenster::knop(this, QStringLiteral("btnVerplaatsregels_%1").arg(k), pijlen[size_t(k)], this);
            knop->setToolTip(tips[size_t(k)]);
            btnVerplaatsregels[size_t(k)] = knop;
            connect(knop, &QPushButton::clicked, this, [this, k] {
                model.btnVerplaatsregels_Click(k);
                na_gebeurtenis();
            });
        }
    }
    // The note, help, OK and cancel buttons.
    void bouw_knoprij(const QString& helptekst)
    {
        using rekenmachinevenster::knop;
        btnNotitie = knop(this, QStringLiteral("btnNotitie"), QStringLiteral("Notitie secretariaat"), this);
        btnHelp = knop(this, QStringLiteral("btnHelp"), helptekst, this);
        btnOK = knop(this, QStringLiteral("btnOK"), QStringLiteral("&OK"), this);
        btnCancel = knop(this, QStringLiteral("btnCancel"), QStringLiteral("&Annuleren"), this);
        connect(btnNotitie, &QPushButton::clicked, this, &Rekenmachinevenster::btnNotitie_Click);
        connect(btnHelp, &QPushButton::clicked, this, [this] { model.btnHelp_Click(); });
        connect(btnOK, &QPushButton::clicked, this, &Rekenmachinevenster::btnOK_Click);
        connect(btnCancel, &QPushButton::clicked, this, &Rekenmachinevenster::btnCancel_Click);
    }

    // ---- placing ----
    // The button row at boven (twips); the window then takes the inner width and the height below it.
    void plaats_knoprij_en_maat(int binnenbreedte, int boven)
    {
        const int hoogte = rekenmachinevenster::plaats_knoprij(btnCancel, btnOK, btnNotitie, btnHelp, binnenbreedte, boven);
        resize(twips::to_pixels(binnenbreedte), twips::to_pixels(boven + hoogte + 120));
    }
    // The calculators open below the main window's top edge.
    void plaats_onder_eigenaar()
    {
        if (parentWidget())
            move(pos().x(), parentWidget()->y() + twips::to_pixels(rekenmachinekader::onder_hoofdvenster));
    }

    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::MouseMove && object == grdGewichten->viewport()) {
            model.grdGewichten_MouseMove(grdGewichten->MouseCol());
            grdGewichten->setToolTip(model.grdGewichten_ToolTipText);
            return false;
        }
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return QDialog::eventFilter(object, event);
        const auto& sleutel = static_cast<const QKeyEvent&>(*event);
        if (event->type() == QEvent::KeyPress && vbkeys::key_code(sleutel) == vbkeys::vbKeyF1) {
            model.btnHelp_Click();
            return true;
        }
        if (venstertoets(object, sleutel) || rekenmachinevenster::enter_op_knop(object, sleutel))
            return true;
        return QDialog::eventFilter(object, event);
    }

private:
    bool bijwerken_ = false;
};
