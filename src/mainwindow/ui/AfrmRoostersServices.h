/*
 * Declares the main window's implementation of MainWindowServices, which owns the AfrmRoosters
 * window through a unique_ptr and answers each call through it, or by forwarding to free
 * functions.
 */
#pragma once
// The main window's side of the services that the lower layers call upward.
#include "core/MainWindowServices.h"

#include <memory>

// Only forward declared here; the constructor and destructor are defined in the source file, where
// AfrmRoosters is complete, because unique_ptr must see the complete type to destroy it.
class AfrmRoosters;

class AfrmRoostersServices : public MainWindowServices {
public:
    AfrmRoostersServices();
    ~AfrmRoostersServices() override;

    void toon_hoofdvenster() override;
    void scherm_positie_standaard() override;
    int32_t open_met_standaardprogramma(const QString& pad) override;
    void toon_help(int16_t pagina, int16_t anker) override;
    void vulrooster(const QString& naam, FlexGrid& grid, const QString& regel, bool melding) override;
    void vullabels() override;
    void AfrmRoosters_timers_enabled(bool aan) override;
    bool AfrmRoosters_timers_enabled() const override;
    bool BestandOpslaanOpdracht(bool melding, const QString& soort) override;
    void MenuBarRoosters_Checked(const QString& sleutel, bool aangevinkt) override;
    void optActieveOmloop_Caption(int16_t index, const QString& tekst) override;
    void optActieveOmloop_Move(int16_t index, int32_t links, int32_t boven) override;
    void optActieveOmloop_Visible(int16_t index, bool zichtbaar) override;
    void lblActieveOmloop_Move(int16_t index, int32_t links, int32_t boven) override;
    void lblActieveOmloop_Visible(int16_t index, bool zichtbaar) override;
    void bereken_starttijden() override;
    void toon_aantal_combinaties() override;
    void bepaal_barrage(const QString& naam, bool tonen) override;
    QWidget* hoofdvenster_eigenaar() override;
    QString lblRoosterRubriekOmschrijvingen_Caption() override;
    void grdRooster_SetFocus() override;
    void lblRingmeesterMutatie_Visible(bool zichtbaar) override;
    void lblRingmeesterMutatie_BackColor(int32_t kleur) override;
    bool AfrmRoosters_geminimaliseerd() const override;
    void lblFTP_Caption(const QString& tekst) override;
    void lblFTP_ForeColor(int32_t kleur) override;

    // Direct access to the window, nullptr until toon_hoofdvenster has run.
    AfrmRoosters* hoofdvenster() const { return venster.get(); }

private:
    // Made on the first toon_hoofdvenster and kept until this object is destroyed; each method
    // checks it for null first.
    std::unique_ptr<AfrmRoosters> venster;
};
