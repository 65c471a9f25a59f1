#pragma once
// The unzip window: unpacks every archive of the zip-files folder into that folder and moves each
// unpacked archive into its sub-folder "VERWERKTE ZIPFILES", showing the archive's progress and the
// run's. It starts one second after loading and closes itself. Nothing in the program opens it.
#include <QString>
#include <QStringList>
#include <functional>

class frmUnzipModel {
public:
    bool zipbestanden_gevonden = false;
    QStringList File1; // the archives' file names, sorted by name
    QString txtStatus;
    QString Label3;
    int sevProgressBar = 0;
    int sevTotalProgressBar = 0;
    bool Timer1_Enabled = false;
    bool Unloaded = false;

    // Called whenever the shown values change during the run, so the window can repaint at once.
    std::function<void()> toon;

    void Form_Load();
    void Timer1_Timer();
    void txtStatus_Change();
    void pak_zipbestanden_uit();

private:
    bool vernieuw_lijst();
    void bijgewerkt() const
    {
        if (toon)
            toon();
    }
};
