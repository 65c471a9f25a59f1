/*
 * Fills the manuals list with the names of the PDF files in the manuals folder and opens the
 * selected one. The list holds bare file names, and the folder is prefixed again when a manual is
 * opened.
 */
#include "mainwindow/frmHandleidingenModel.h"

#include "core/MainWindowServices.h"
#include "core/codeHippodarPaden.h"
#include "platform/FileLookup.h"

#include <QFileInfo>

namespace {

QString handleidingenmap() { return codeHippodar::paden[codeHippodar::PAD_HANDLEIDINGEN]; }

} // namespace

void frmHandleidingenModel::Form_Load()
{
    // Loading again starts from an empty list with no selection, so stale names and indexes cannot
    // survive.
    File1.clear();
    File1_ListIndex = -1;
    // Only the file name is kept for display; the folder is added back in open_handleiding.
    for (const QString& pad : filelookup::find_files(handleidingenmap(), QStringLiteral("*.pdf")))
        File1 << QFileInfo(pad).fileName();
}

bool frmHandleidingenModel::open_handleiding()
{
    // No selection, or an index beyond the list, keeps the window open.
    if (File1_ListIndex < 0 || File1_ListIndex >= File1.size())
        return false;
    // The name is appended to the folder text directly, so the path relies on that text ending in
    // a separator; the outcome of opening is not awaited.
    main_window_services().open_met_standaardprogramma(handleidingenmap() + File1[File1_ListIndex]);
    return true;
}
