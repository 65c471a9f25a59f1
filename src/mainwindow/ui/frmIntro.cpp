/*
 * Builds the frameless splash: a painted gradient picture behind four white labels, and two timers
 * whose intervals are the model's constants. The model drives the window through two callbacks,
 * `transparantie_gewijzigd` and `sluiten`. `neem_over` copies the model's second-label text,
 * developer text and visibility, and timer switches into the widgets after loading and after each
 * `Timer2` tick. A `Timer1` tick stops both timers before the model handles it.
 */
#include "mainwindow/ui/frmIntro.h"

#include "mainwindow/ui/codeTransparency.h"
#include "platform/Twips.h"
#include "platform/Ui.h"
#include "platform/ui/TwipsPlaatsing.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

namespace {

// The window size in twips.
constexpr int breedte = 7200, hoogte = 4200;

// Paints a vertical gradient from dark to light green with a pale 3-pixel line at three quarters
// of the height; for a picture 200 pixels high, that line lies at y = 150.
QPixmap achtergrond(QSize maat)
{
    QPixmap beeld(maat);
    QPainter schilder(&beeld);
    QLinearGradient verloop(0, 0, 0, maat.height());
    verloop.setColorAt(0, QColor(24, 64, 40));
    verloop.setColorAt(1, QColor(120, 170, 110));
    schilder.fillRect(beeld.rect(), verloop);
    schilder.setPen(QPen(QColor(230, 220, 180), 3));
    schilder.drawLine(0, maat.height() * 3 / 4, maat.width(), maat.height() * 3 / 4);
    return beeld;
}

// Makes a white label on a transparent background so the picture shows through, with the given
// point size and weight.
QLabel* label(QWidget* ouder, const char* naam, int punten, bool vet)
{
    auto* l = new QLabel(ouder);
    l->setObjectName(QString::fromLatin1(naam));
    QFont letter = l->font();
    letter.setPointSize(punten);
    letter.setBold(vet);
    l->setFont(letter);
    l->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    return l;
}

} // namespace

frmIntro::frmIntro(QWidget* eigenaar)
    : QDialog(eigenaar, Qt::FramelessWindowHint | Qt::Dialog)
{
    setObjectName(QStringLiteral("frmIntro"));
    setFixedSize(twips::to_pixels(breedte), twips::to_pixels(hoogte));
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Label1 = label(this, "Label1", 26, true);
    Label3 = label(this, "Label3", 12, false);
    Label2 = label(this, "Label2", 10, false);
    lblDeveloper = label(this, "lblDeveloper", 10, true);
    twips::plaats(*Label1, 480, 600, 6240, 720);
    twips::plaats(*Label3, 480, 1440, 6240, 360);
    twips::plaats(*Label2, 480, 3360, 3000, 300);
    twips::plaats(*lblDeveloper, 4200, 3360, 2520, 300);

    Timer1.setObjectName(QStringLiteral("Timer1"));
    Timer2.setObjectName(QStringLiteral("Timer2"));
    Timer1.setInterval(frmIntroModel::Timer1_Interval);
    Timer2.setInterval(frmIntroModel::Timer2_Interval);
    connect(&Timer1, &QTimer::timeout, this, &frmIntro::Timer1_Timer);
    connect(&Timer2, &QTimer::timeout, this, &frmIntro::Timer2_Timer);

    // Both callbacks are set before `Form_Load`, so transparency changes and a close the model
    // asks for while loading already reach the window.
    model.transparantie_gewijzigd = [this](int16_t waarde) { codeTransparency::zet_transparantie(*this, waarde); };
    model.sluiten = [this] { accept(); };
    model.Form_Load();
    // The picture fills the window.
    Image1->setGeometry(rect());
    Image1->setPixmap(achtergrond(size()));
    // The picture was created before the labels, and lowering it keeps it beneath all of them.
    Image1->lower();
    Label1->setText(model.Label1);
    Label3->setText(model.Label3);
    neem_over();
}

void frmIntro::neem_over()
{
    Label2->setText(model.Label2);
    lblDeveloper->setText(model.lblDeveloper);
    lblDeveloper->setVisible(model.lblDeveloper_Visible);
    // A timer already running is left alone, because `start` would restart its interval; a timer
    // switched off is stopped.
    for (auto [timer, aan] : {std::pair{&Timer1, model.Timer1_Enabled}, std::pair{&Timer2, model.Timer2_Enabled}}) {
        if (aan && !timer->isActive())
            timer->start();
        else if (!aan)
            timer->stop();
    }
}

void frmIntro::Timer1_Timer()
{
    // Both timers stop before the model acts, so neither ticks again during or after its handling.
    Timer1.stop();
    Timer2.stop();
    model.Timer1_Timer();
}

void frmIntro::Timer2_Timer()
{
    model.Timer2_Timer();
    neem_over();
}

void frmIntro::toon()
{
    // There is no owner, so the splash can be shown before any main window exists.
    frmIntro venster;
    Ui::instance().show_modal(venster);
}
