#pragma once
// The main-window services of tests without a window: records every call by name and registers
// itself while it lives.
#include "core/MainWindowServices.h"

#include <QStringList>

struct RecordingMainWindowServices : MainWindowServices {
    RecordingMainWindowServices() { register_main_window_services(this); }
    ~RecordingMainWindowServices() override { register_main_window_services(nullptr); }
    RecordingMainWindowServices(const RecordingMainWindowServices&) = delete;
    RecordingMainWindowServices& operator=(const RecordingMainWindowServices&) = delete;

    QStringList calls;
    // Files handed to the associated program, and the answer each gets.
    QStringList geopend;
    int32_t open_antwoord = 42;
    // Help pages asked for, as "page#anchor".
    QStringList hulppaginas;
    // What the save answers.
    bool opslaan_antwoord = true;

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
    void bereken_starttijden() override { calls << QStringLiteral("bereken_starttijden"); }
    void toon_aantal_combinaties() override { calls << QStringLiteral("toon_aantal_combinaties"); }
    void bepaal_barrage(const QString& naam, bool tonen) override
    {
        calls << QStringLiteral("bepaal_barrage(%1,%2)").arg(naam, tonen ? QStringLiteral("True") : QStringLiteral("False"));
    }
    bool BestandOpslaanOpdracht(bool vlag, const QString& modus) override
    {
        calls << QStringLiteral("BestandOpslaanOpdracht(%1,%2)").arg(vlag ? QStringLiteral("True") : QStringLiteral("False"), modus);
        return opslaan_antwoord;
    }
};
