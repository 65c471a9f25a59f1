/*
 * Lists the *.zip files of the zip-files folder in `File1` and unpacks each one into that same
 * folder when the timer fires. `Form_Load` only records whether any archive was found and arms the
 * timer. `Timer1_Timer` disarms the timer, runs the unpacking if archives were found, and sets
 * `Unloaded`. The progress of the current archive arrives through `txtStatus_Change`; the total
 * bar is set after each archive. Every change calls `bijgewerkt`, so the view can repaint.
 */
#include "publication/frmUnzipModel.h"

#include "core/Conversions.h"
#include "core/codeHippodarPaden.h"
#include "core/codeHippodarPauzeer.h"
#include "platform/FileLookup.h"
#include "platform/Ui.h"
#include "publication/Zipuitpakker.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QString zipmap() { return codeHippodar::paden[codeHippodar::PAD_ZIPFILES]; }
// Joined without adding a separator, so the zip-files path must end in one.
QString verwerktmap() { return zipmap() + QStringLiteral("VERWERKTE ZIPFILES/"); }

} // namespace

bool frmUnzipModel::vernieuw_lijst()
{
    File1.clear();
    // Returns false with an empty list when no folder is set or the path is not a folder.
    if (zipmap().isEmpty() || !QFileInfo(zipmap()).isDir())
        return false;
    for (const QString& pad : filelookup::find_files(zipmap(), QStringLiteral("*.zip")))
        File1 << QFileInfo(pad).fileName();
    return true;
}

void frmUnzipModel::Form_Load()
{
    zipbestanden_gevonden = vernieuw_lijst() && !File1.isEmpty();
    Timer1_Enabled = true;
}

void frmUnzipModel::Timer1_Timer()
{
    // Disarmed first, so the work runs only once.
    Timer1_Enabled = false;
    if (zipbestanden_gevonden)
        pak_zipbestanden_uit();
    Unloaded = true;
}

void frmUnzipModel::txtStatus_Change()
{
    // The bar takes the leading number of the status text, floored: "42" gives 42.
    sevProgressBar = int(conv::int_floor(conv::leading_number(txtStatus)));
    bijgewerkt();
}

void frmUnzipModel::pak_zipbestanden_uit()
{
    if (!vernieuw_lijst()) {
        Ui::instance().msgbox(QStringLiteral("De 'Mijn Hippodar 3.5 bestanden\\ZIPFILES' subdirectory bestaat niet"),
                              vb::vbOKOnly);
        return;
    }
    const int n = int(File1.size());
    if (n == 0) {
        // Closing the window, not the program: a program ended here would leave its lock and data.
        Ui::instance().msgbox(QStringLiteral("Er zijn geen ZIP-bestanden gevonden."), vb::vbExclamation);
        return;
    }
    sevProgressBar = 0;
    sevTotalProgressBar = 0;
    bijgewerkt();
    // Lets the window show the zeroed bars before the work starts.
    for (int i = 0; i < 3; ++i)
        Ui::instance().doevents();
    QDir().mkpath(verwerktmap());

    int uitgepakt = 0;
    // A copy, so the loop does not depend on `File1`, which `vernieuw_lijst` rebuilds.
    const QStringList archieven = File1;
    {
        const Zandloper zandloper;
        // The archives are handled from the last in the list to the first.
        for (int index = n - 1; index >= 0; --index) {
            const QString naam = archieven[index];
            const QString pad = zipmap() + naam;
            const QString verwerkt = verwerktmap() + naam;
            Label3 = naam;
            bijgewerkt();

            const int resultaat = Zipuitpakker::uitpakken(pad, zipmap(), [this](int procent) {
                txtStatus = QString::number(procent);
                txtStatus_Change();
            });
            // Any result of 1 or more counts as unpacked.
            if (resultaat >= 1) {
                // Removes an earlier copy, because `QFile::copy` does not overwrite an existing
                // file.
                QFile::remove(verwerkt);
                // The archive leaves the folder only once its copy stands in the processed folder.
                if (QFile::copy(pad, verwerkt) && QFileInfo::exists(verwerkt))
                    QFile::remove(pad);
                ++uitgepakt;
            }
            // With n = 4, the first archive (index 3) gives (4-3)*100/4 = 25, and the last (index
            // 0) gives 100.
            sevTotalProgressBar = (n - index) * 100 / n;
            bijgewerkt();
            codeHippodar::pauzeer(1);
        }
        vernieuw_lijst();
        codeHippodar::pauzeer(2);
        vernieuw_lijst();
    }

    // When nothing was unpacked, both messages appear, because 0 is also less than n.
    if (uitgepakt == 0)
        Ui::instance().msgbox(QStringLiteral("Geen van de ZIP-bestanden is uitgepakt."), vb::vbOKOnly);
    if (uitgepakt < n)
        Ui::instance().msgbox(QStringLiteral("Niet alle ZIP-bestanden zijn uitgepakt."), vb::vbOKOnly);
}
