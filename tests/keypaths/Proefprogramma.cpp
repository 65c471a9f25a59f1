/*
 * Runs one program under test as a child process on the test's X display, with a temporary home of
 * its own. The constructor makes its Documents and runtime folders. `start` points the program's
 * config, data, cache, documents and runtime folders into that home. The child is ended by the
 * destructor, or by the parent-death signal when the test process dies first. Output is merged and
 * gathered into `uitvoer_` on each `uitvoer` call, which `wacht_tot` makes on every pass.
 * `toestand` combines focus, windows, a screenshot and that output for failure messages.
 */
#include "Proefprogramma.h"

#include "Kindproces.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

namespace {

// How often a wait looks again at the windows or files.
constexpr int kijk_ms = 20;

} // namespace

Proefprogramma::Proefprogramma(XScherm& scherm)
    : scherm_(scherm), home_(QDir::tempPath() + QStringLiteral("/veldorine-keys-XXXXXX"))
{
    QDir(home_.path()).mkpath(QStringLiteral("Documents"));
    QDir(home_.path()).mkpath(QStringLiteral("runtime"));
    // The runtime folder is restricted to its owner, the mode expected of an XDG runtime
    // directory.
    QFile::setPermissions(home_.path() + QStringLiteral("/runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

Proefprogramma::~Proefprogramma()
{
    // Ask first, then kill after 5 s, and wait again so the process has finished before `proces_`
    // is destroyed.
    if (proces_.state() != QProcess::NotRunning) {
        proces_.terminate();
        if (!proces_.waitForFinished(5000))
            proces_.kill();
        proces_.waitForFinished(5000);
    }
}

QString Proefprogramma::documenten() const { return home_.path() + QStringLiteral("/Documents"); }

bool Proefprogramma::start(const QString& programma, const QStringList& argumenten)
{
    QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
    const QString home = home_.path();
    omgeving.insert(QStringLiteral("HOME"), home);
    omgeving.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    omgeving.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    omgeving.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    omgeving.insert(QStringLiteral("XDG_DOCUMENTS_DIR"), documenten());
    omgeving.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/runtime"));
    omgeving.insert(QStringLiteral("DISPLAY"), scherm_.naam());
    // Forces the X platform so the program draws on the display given in DISPLAY.
    omgeving.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // No desktop session: the program must not wait for a keyring or an accessibility bus.
    omgeving.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    omgeving.insert(QStringLiteral("QT_ACCESSIBILITY"), QStringLiteral("0"));
    omgeving.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("0"));
    // The program is ended from outside; its leaks are the unit tests' business.
    omgeving.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    proces_.setProcessEnvironment(omgeving);
    // The error stream is merged, so `uitvoer` holds both streams in the order written.
    proces_.setProcessChannelMode(QProcess::MergedChannels);
    // Runs in the child before the program is executed.
    proces_.setChildProcessModifier(met_de_test_beeindigd);
    proces_.start(programma, argumenten);
    return proces_.waitForStarted(10000);
}

QString Proefprogramma::uitvoer()
{
    // `readAll` drains what arrived since the last call; the text is appended, so earlier output
    // is kept.
    uitvoer_ += QString::fromLocal8Bit(proces_.readAll());
    return uitvoer_;
}

bool Proefprogramma::wacht_tot(const std::function<bool()>& voorwaarde, int ms)
{
    // The condition is tested before the deadline and before the process state, so a condition
    // already true still counts after the time is up or the program ended.
    const QDeadlineTimer tijd(ms);
    while (true) {
        if (voorwaarde())
            return true;
        if (tijd.hasExpired() || proces_.state() == QProcess::NotRunning)
            return false;
        (void)uitvoer(); // keeps the pipe from filling up
        QThread::msleep(kijk_ms);
    }
}

bool Proefprogramma::wacht_op_focus(const QRegularExpression& titel, int ms)
{
    return wacht_tot([&] { return titel.match(scherm_.focustitel()).hasMatch(); }, ms);
}

QString Proefprogramma::toestand(const QString& naam)
{
    // The screen folder comes from a build-time macro and is made on first use.
    const QString map = QStringLiteral(VELDORINE_KEYPATH_SCREENS);
    QDir().mkpath(map);
    QString bestandsnaam = naam;
    // Any character other than a letter, digit, underscore or hyphen becomes "_", so "a b.c" is
    // saved as "a_b_c.png".
    bestandsnaam.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]")), QStringLiteral("_"));
    const QString pad = map + u'/' + bestandsnaam + QStringLiteral(".png");
    const bool afdruk = scherm_.schermafdruk(pad);
    return QStringLiteral("keyboard with: \"%1\"\nwindows: %2\nscreen: %3\nprogram %4, its output:\n%5")
        .arg(scherm_.focustitel(), scherm_.venstertitels().join(QStringLiteral(" | ")),
             afdruk ? pad : QStringLiteral("(no picture)"), loopt() ? QStringLiteral("running") : QStringLiteral("ended"),
             uitvoer().right(3000));
}
