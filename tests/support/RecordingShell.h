#pragma once
// A shell for tests: records what the program asked to open or start, answers with `succeeds`,
// and is installed for its lifetime.
#include "platform/Shell.h"

#include <vector>

class RecordingShell : public Shell {
public:
    struct Start {
        QString program;
        QStringList arguments;
    };

    RecordingShell() { Shell::install(this); }
    ~RecordingShell() override { Shell::install(nullptr); }

    bool open_with_associated_program(const QString& path) override
    {
        opened.push_back(path);
        return succeeds;
    }
    bool start_program(const QString& program, const QStringList& arguments) override
    {
        started.push_back({program, arguments});
        return succeeds;
    }

    bool succeeds = true;
    std::vector<QString> opened;
    std::vector<Start> started;
};
