/*
 * Builds the small progress window for unpacking archives, whose state and steps live in
 * frmUnzipModel. The model reports progress through its `toon` callback, which copies the label
 * and both bar values into the widgets and repaints. A single-shot one-second timer, started only
 * if the model asks for it after Form_Load, runs the model's timer step and closes the dialog once
 * the model reports it is unloaded.
 */
#include "publication/ui/frmUnzip.h"

#include "platform/Twips.h"
#include "platform/ui/IngekorteTekst.h"
#include "platform/ui/TwipsPlaatsing.h"

#include <QLabel>
#include <QProgressBar>

frmUnzip::frmUnzip(QWidget* eigenaar)
    : QDialog(eigenaar)
{
    setObjectName(QStringLiteral("frmUnzip"));
    setWindowTitle(QStringLiteral("H-Unzip 3.5"));
    setFixedSize(twips::to_pixels(5400), twips::to_pixels(1800));

    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    twips::plaats(*Label3, 120, 120, 5160, 285);
    sevProgressBar = new QProgressBar(this);
    sevProgressBar->setObjectName(QStringLiteral("sevProgressBar"));
    twips::plaats(*sevProgressBar, 120, 480, 5160, 285);
    Label4 = new QLabel(QStringLiteral("Totaal"), this);
    Label4->setObjectName(QStringLiteral("Label4"));
    twips::plaats(*Label4, 120, 900, 5160, 285);
    sevTotalProgressBar = new QProgressBar(this);
    sevTotalProgressBar->setObjectName(QStringLiteral("sevTotalProgressBar"));
    twips::plaats(*sevTotalProgressBar, 120, 1260, 5160, 285);
    // Both bars take the model's values as percentages from 0 to 100.
    for (QProgressBar* balk : {sevProgressBar, sevTotalProgressBar})
        balk->setRange(0, 100);

    Timer1.setInterval(1000);
    connect(&Timer1, &QTimer::timeout, this, &frmUnzip::Timer1_Timer);
    // The callback must be set before Form_Load so that progress reported during loading reaches
    // the window. repaint paints at once rather than waiting for the event loop.
    model.toon = [this] {
        naar_venster();
        repaint();
    };
    model.Form_Load();
    // The timer fires once. Timer1_Timer stops it again in case the model restarts work inside its
    // step.
    Timer1.setSingleShot(true);
    if (model.Timer1_Enabled)
        Timer1.start();
    naar_venster();
}

void frmUnzip::naar_venster()
{
    // An archive's name can be longer than the window.
    zet_ingekorte_tekst(*Label3, model.Label3);
    // The bar values are not clamped here, so the model must keep them within 0 to 100.
    sevProgressBar->setValue(model.sevProgressBar);
    sevTotalProgressBar->setValue(model.sevTotalProgressBar);
}

void frmUnzip::Timer1_Timer()
{
    // accept is called only when the model has marked itself unloaded. Otherwise the window stays
    // open with whatever the model last showed.
    Timer1.stop();
    model.Timer1_Timer();
    if (model.Unloaded)
        accept();
}
