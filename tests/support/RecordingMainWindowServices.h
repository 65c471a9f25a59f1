#pragma once
// The main-window services of tests without a window: records every call by name and registers
// itself while it lives.
#include "core/MainWindowServices.h"

#include <QMap>
#include <QStringList>
#include <array>

struct RecordingMainWindowServices : MainWindowServices {
    RecordingMainWindowServices() { register_main_window_services(this); }
    ~RecordingMainWindowServices() override { register_main_window_services(nullptr); }
    RecordingMainWindowServices(const RecordingMainWindowServices&) = delete;
    RecordingMainWindowServices& operator=(const RecordingMainWindowServices&) = delete;

    QStringList calls;
    // Check marks of menu items by key, as last set.
    QMap<QString, bool> vinkjes;
    // The round option buttons and their labels (index 1..3) as last set; -1 where never moved.
    struct Bediening {
        QString caption;
        int32_t links = -1, boven = -1;
        bool zichtbaar = false;
    };
    std::array<Bediening, 4> opt{}, lbl{};
    // Answers of the saves, in turn; `opslaan_antwoord` once they run out.
    QList<bool> opslaan_antwoorden;
    bool opslaan_antwoord = true;
    bool timers_aan = true;
    // Files handed to the associated program, and the answer each gets.
    QStringList geopend;
    int32_t open_antwoord = 42;
    // Help pages asked for, as "page#anchor".
    QStringList hulppaginas;

    // The caption the class-description label reports.
    QString rubriek_omschrijvingen;

    QWidget* hoofdvenster_eigenaar() override { return nullptr; }
    QString lblRoosterRubriekOmschrijvingen_Caption() override { return rubriek_omschrijvingen; }
    void grdRooster_SetFocus() override { calls << QStringLiteral("grdRooster_SetFocus"); }
    void toon_hoofdvenster() override { calls << QStringLiteral("toon_hoofdvenster"); }
    void scherm_positie_standaard() override { calls << QStringLiteral("scherm_positie_standaard"); }
    int32_t open_met_standaardprogramma(const QString& pad) override
    {
        calls << QStringLiteral("open_met_standaardprogramma");
        geopend << pad;
        return open_antwoord;
    }
    void toon_help(int16_t pagina, int16_t anker) override
    {
        calls << QStringLiteral("toon_help");
        hulppaginas << QStringLiteral("%1#%2").arg(pagina).arg(anker);
    }
    void vulrooster(const QString& naam, FlexGrid&, const QString&, bool melding) override
    {
        calls << QStringLiteral("vulrooster(%1,%2)").arg(naam, melding ? QStringLiteral("True") : QStringLiteral("False"));
    }
    void vullabels() override { calls << QStringLiteral("vullabels"); }
    // The ring-master label as last set.
    bool ringmeesterlabel_zichtbaar = false;
    int32_t ringmeesterlabel_kleur = -1;
    void lblRingmeesterMutatie_Visible(bool zichtbaar) override { ringmeesterlabel_zichtbaar = zichtbaar; }
    void lblRingmeesterMutatie_BackColor(int32_t kleur) override { ringmeesterlabel_kleur = kleur; }
    // The minimized state reported, and the FTP label as last set.
    bool geminimaliseerd = false;
    QString ftplabel;
    int32_t ftplabel_kleur = -1;
    bool AfrmRoosters_geminimaliseerd() const override { return geminimaliseerd; }
    void lblFTP_Caption(const QString& tekst) override { ftplabel = tekst; }
    void lblFTP_ForeColor(int32_t kleur) override { ftplabel_kleur = kleur; }
    void bereken_starttijden() override { calls << QStringLiteral("bereken_starttijden"); }
    void toon_aantal_combinaties() override { calls << QStringLiteral("toon_aantal_combinaties"); }
    void bepaal_barrage(const QString& naam, bool tonen) override
    {
        calls << QStringLiteral("bepaal_barrage(%1,%2)").arg(naam, tonen ? QStringLiteral("True") : QStringLiteral("False"));
    }
    void AfrmRoosters_timers_enabled(bool aan) override
    {
        calls << QStringLiteral("AfrmRoosters_timers_enabled");
        timers_aan = aan;
    }
    bool AfrmRoosters_timers_enabled() const override { return timers_aan; }
    bool BestandOpslaanOpdracht(bool vlag, const QString& modus) override
    {
        calls << QStringLiteral("BestandOpslaanOpdracht(%1,%2)").arg(vlag ? QStringLiteral("True") : QStringLiteral("False"), modus);
        return opslaan_antwoorden.isEmpty() ? opslaan_antwoord : opslaan_antwoorden.takeFirst();
    }
    void MenuBarRoosters_Checked(const QString& sleutel, bool aangevinkt) override
    {
        calls << QStringLiteral("MenuBarRoosters_Checked");
        vinkjes[sleutel] = aangevinkt;
    }
    void optActieveOmloop_Caption(int16_t index, const QString& tekst) override { opt.at(size_t(index)).caption = tekst; }
    void optActieveOmloop_Move(int16_t index, int32_t links, int32_t boven) override
    {
        opt.at(size_t(index)).links = links;
        opt.at(size_t(index)).boven = boven;
    }
    void optActieveOmloop_Visible(int16_t index, bool zichtbaar) override { opt.at(size_t(index)).zichtbaar = zichtbaar; }
    void lblActieveOmloop_Move(int16_t index, int32_t links, int32_t boven) override
    {
        lbl.at(size_t(index)).links = links;
        lbl.at(size_t(index)).boven = boven;
    }
    void lblActieveOmloop_Visible(int16_t index, bool zichtbaar) override { lbl.at(size_t(index)).zichtbaar = zichtbaar; }
};
