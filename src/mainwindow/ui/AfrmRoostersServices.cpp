/*
 * Implements MainWindowServices for the main window. The AfrmRoosters window is made and loaded on
 * the first toon_hoofdvenster and owned here. Every other call forwards to the window's model,
 * controls or timers, or to a free function. While no window exists, the window calls do nothing
 * or return false, nullptr or an empty string. Positions arrive in twips and colours as integers,
 * and both are converted before they reach Qt; barrage labels are computed by codeBarrage and then
 * copied onto the window's labels.
 */
#include "mainwindow/ui/AfrmRoostersServices.h"

#include "files/codeRoosterbestandBestandOpslaanOpdracht.h"
#include "mainwindow/Standaardprogramma.h"
#include "mainwindow/codeHelp.h"
#include "mainwindow/ui/AfrmRoosters.h"
#include "model/codeHippodarStarttijden.h"
#include "output/Schermpositie.h"
#include "platform/Twips.h"
#include "platform/VbColor.h"
#include "platform/ui/FlexGridView.h"
#include "ranking/codeBarrage.h"

#include <QLabel>
#include <QPalette>
#include <QRadioButton>

AfrmRoostersServices::AfrmRoostersServices() = default;
AfrmRoostersServices::~AfrmRoostersServices() = default;

void AfrmRoostersServices::toon_hoofdvenster()
{
    // Form_Load runs only when the window is created, so showing it again after hiding does not
    // reload it.
    if (!venster) {
        venster = std::make_unique<AfrmRoosters>();
        venster->Form_Load();
    }
    venster->show();
}

void AfrmRoostersServices::scherm_positie_standaard() { Schermpositie::scherm_positie_standaard(); }

int32_t AfrmRoostersServices::open_met_standaardprogramma(const QString& pad)
{
    return Standaardprogramma::open_met_standaardprogramma(pad);
}

void AfrmRoostersServices::toon_help(int16_t pagina, int16_t anker) { codeHelp::toon_help(pagina, anker); }
void AfrmRoostersServices::vulrooster(const QString& naam, FlexGrid& grid, const QString& regel, bool melding)
{
    // Before the window exists, the grid is left unfilled.
    if (venster)
        venster->model.vulrooster(naam, grid, regel, melding);
}

void AfrmRoostersServices::vullabels()
{
    if (venster)
        venster->model.vullabels();
}

void AfrmRoostersServices::AfrmRoosters_timers_enabled(bool aan)
{
    if (venster)
        venster->AfrmRoosters_timers_enabled(aan);
}

bool AfrmRoostersServices::AfrmRoosters_timers_enabled() const
{
    // Only TimerImportExport is checked, and the result is false without a window.
    return venster && venster->TimerImportExport.isActive();
}

bool AfrmRoostersServices::BestandOpslaanOpdracht(bool melding, const QString& soort)
{
    return codeRoosterbestand::BestandOpslaanOpdracht(melding, soort);
}

void AfrmRoostersServices::MenuBarRoosters_Checked(const QString& sleutel, bool aangevinkt)
{
    if (venster)
        venster->MenuBarRoosters_Checked(sleutel, aangevinkt);
}

namespace {

// Index 1..3 of a control array of the window; nullptr without a window or outside the array.
template <typename Control> Control* element(const std::vector<Control*>& lijst, int16_t index)
{
    // Index 0, negative indices and indices at or past the vector's size all give nullptr, so the
    // callers simply skip them; slot 0 of a vector is never returned.
    return index >= 1 && size_t(index) < lijst.size() ? lijst[size_t(index)] : nullptr;
}

void verplaats(QWidget* control, int32_t links, int32_t boven)
{
    // A missing control is skipped; both coordinates are converted from twips to pixels.
    if (control)
        control->move(twips::to_pixels(links), twips::to_pixels(boven));
}

} // namespace

void AfrmRoostersServices::optActieveOmloop_Caption(int16_t index, const QString& tekst)
{
    if (venster)
        if (auto* knop = element(venster->optActieveOmloop, index))
            knop->setText(tekst);
}

void AfrmRoostersServices::optActieveOmloop_Move(int16_t index, int32_t links, int32_t boven)
{
    if (venster)
        verplaats(element(venster->optActieveOmloop, index), links, boven);
}

void AfrmRoostersServices::optActieveOmloop_Visible(int16_t index, bool zichtbaar)
{
    if (venster)
        if (auto* knop = element(venster->optActieveOmloop, index))
            knop->setVisible(zichtbaar);
}

void AfrmRoostersServices::lblActieveOmloop_Move(int16_t index, int32_t links, int32_t boven)
{
    if (venster)
        verplaats(element(venster->lblActieveOmloop, index), links, boven);
}

void AfrmRoostersServices::lblActieveOmloop_Visible(int16_t index, bool zichtbaar)
{
    if (venster)
        if (auto* label = element(venster->lblActieveOmloop, index))
            label->setVisible(zichtbaar);
}

void AfrmRoostersServices::bereken_starttijden() { codeHippodar::bereken_starttijden(); }

// Returns nullptr until toon_hoofdvenster has made the window.
QWidget* AfrmRoostersServices::hoofdvenster_eigenaar() { return venster.get(); }

QString AfrmRoostersServices::lblRoosterRubriekOmschrijvingen_Caption()
{
    // The description text is read from the window's model, not from a label widget.
    return venster ? venster->model.lblRoosterRubriekOmschrijvingen : QString();
}

void AfrmRoostersServices::grdRooster_SetFocus()
{
    if (venster && venster->grdRooster)
        venster->grdRooster->setFocus();
}

namespace {

void toon_label(QLabel* label, const codeBarrage::Label& waarde)
{
    if (!label)
        return;
    label->setText(waarde.caption);
    label->setToolTip(waarde.tooltip);
    // Only POINTER_EIGEN gives the hand cursor; every other pointer value gives the arrow.
    label->setCursor(waarde.pointer == codeBarrage::POINTER_EIGEN ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void toon_barragelabels(AfrmRoosters* venster)
{
    if (!venster)
        return;
    // codeBarrage holds the label texts, tooltips and pointers; this only copies them onto the
    // window.
    const codeBarrage::Labels& labels = codeBarrage::labels();
    toon_label(venster->lblAantalCombinaties, labels.lblAantalCombinaties);
    toon_label(venster->lblAantalBarrage, labels.lblAantalBarrage);
    // Window labels 1..3 are paired with the codeBarrage array entries of the same index.
    for (int16_t i = 1; i <= 3; ++i)
        toon_label(element(venster->lblActieveOmloop, i), labels.lblActieveOmloop[size_t(i)]);
}

} // namespace

void AfrmRoostersServices::toon_aantal_combinaties()
{
    // The counts are computed first and the window's labels refreshed afterwards, so the labels
    // show the new values.
    codeBarrage::toon_aantal_combinaties();
    toon_barragelabels(venster.get());
}

void AfrmRoostersServices::bepaal_barrage(const QString& /*naam*/, bool tonen)
{
    // naam is not used; only tonen reaches codeBarrage.
    codeBarrage::bepaal_barrage(tonen);
    toon_barragelabels(venster.get());
}

void AfrmRoostersServices::lblRingmeesterMutatie_Visible(bool zichtbaar)
{
    if (venster && venster->lblRingmeesterMutatie)
        venster->lblRingmeesterMutatie->setVisible(zichtbaar);
}

void AfrmRoostersServices::lblRingmeesterMutatie_BackColor(int32_t kleur)
{
    if (!venster || !venster->lblRingmeesterMutatie)
        return;
    QLabel* label = venster->lblRingmeesterMutatie;
    // Without autoFillBackground a QLabel does not paint its palette's Window colour, so the new
    // background would not show.
    label->setAutoFillBackground(true);
    QPalette palet = label->palette();
    palet.setColor(QPalette::Window, vbcolor::to_qcolor(kleur));
    label->setPalette(palet);
}

bool AfrmRoostersServices::AfrmRoosters_geminimaliseerd() const { return venster && venster->isMinimized(); }

void AfrmRoostersServices::lblFTP_Caption(const QString& tekst)
{
    if (venster && venster->lblFTP)
        venster->lblFTP->setText(tekst);
}

void AfrmRoostersServices::lblFTP_ForeColor(int32_t kleur)
{
    if (!venster || !venster->lblFTP)
        return;
    QPalette palet = venster->lblFTP->palette();
    // The text colour goes into the palette's WindowText role.
    palet.setColor(QPalette::WindowText, vbcolor::to_qcolor(kleur));
    venster->lblFTP->setPalette(palet);
}
