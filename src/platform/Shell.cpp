/*
 * Provides the desktop's Shell by default. Files open through QDesktopServices as local-file URLs,
 * and programs start detached with their argument list passed as given.
 */
#include "platform/Shell.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace {

class DesktopShell : public Shell {
public:
    bool open_with_associated_program(const QString& path) override
    {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    }

    bool start_program(const QString& program, const QStringList& arguments) override
    {
        return QProcess::startDetached(program, arguments);
    }
};

Shell* installed = nullptr;

} // namespace

Shell& Shell::instance()
{
    static DesktopShell desktop;
    // An installed Shell takes precedence; the desktop one is still built on the first call.
    return installed ? *installed : desktop;
}

void Shell::install(Shell* shell) { installed = shell; }
