#pragma once
// Handing files and commands to other programs. Programs are started with an argument list that
// reaches them as it stands: no shell parses it, so no character in a file name can change what
// is run. Tests install a recording double.
#include <QString>
#include <QStringList>

class Shell {
public:
    virtual ~Shell() = default;

    // Opens the file with the program the desktop associates with its type; false when nothing
    // could be started for it.
    virtual bool open_with_associated_program(const QString& path) = 0;
    // Starts the program with these arguments without waiting for it; false when it could not start.
    virtual bool start_program(const QString& program, const QStringList& arguments) = 0;

    // The installed shell (not owned; nullptr uninstalls); while none is installed, instance()
    // gives the desktop's.
    static void install(Shell* shell);
    static Shell& instance();
};
