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
};

// The shell in use: the installed one, else the desktop's.
Shell& shell();
// Installs a shell (tests); nullptr goes back to the desktop's. The caller keeps ownership.
void install_shell(Shell* shell);
