// The uploader against a local FTP server that the test starts on 127.0.0.1.
#include "support/TestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A Python FTP server script whose arguments are the root folder, the user name and the password.
// It binds to port 0 so the system picks a free port, and prints that port as its first line.
const char* const FTP_SERVER = R"(
import sys
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer
rechten = DummyAuthorizer()
rechten.add_user(sys.argv[2], sys.argv[3], sys.argv[1], perm='elradfmwMT')
FTPHandler.authorizer = rechten
server = FTPServer(('127.0.0.1', 0), FTPHandler)
print(server.address[1], flush=True)
server.serve_forever()
)";

class Zendrik : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir().mkpath(site());
        // The Debian package installs the server library for the system interpreter.
        server.setProgram(QStringLiteral("/usr/bin/python3"));
        // The site folder, user name and password reach the script as its arguments, in that
        // order.
        server.setArguments({QStringLiteral("-c"), QString::fromLatin1(FTP_SERVER), site(), QStringLiteral("ruiter"),
                             QStringLiteral("ge heim")});
        server.start();
        ASSERT_TRUE(server.waitForStarted(10000));
        // Waits until a whole line, the port, can be read, or until a wait for output times out.
        while (!server.canReadLine() && server.waitForReadyRead(10000)) {
        }
        poort = QString::fromLatin1(server.readLine()).trimmed();
        // An empty port means the server never started, and its error output is shown to tell why.
        ASSERT_FALSE(poort.isEmpty()) << "the FTP server did not start: " << server.readAllStandardError().toStdString();
        lokaal = map.filePath(QStringLiteral("uitslag rooster.htm"));
        // The uploaded file is compared byte for byte, CR LF included.
        ASSERT_TRUE(testfiles::write_bytes(lokaal, "<html>1</html>\r\n"));
    }
    void TearDown() override
    {
        // The server never exits by itself, so it is killed.
        server.kill();
        server.waitForFinished(5000);
    }
    QString site() const { return map.filePath(QStringLiteral("site")); }

    // Runs the uploader with the seven fields; its exit code, and all it printed in `uitvoer`.
    int zend(const QStringList& velden)
    {
        QProcess zendrik;
        zendrik.setProcessChannelMode(QProcess::MergedChannels);
        // All fields go as one argument joined by tabs, so fields that contain spaces stay whole.
        zendrik.start(QStringLiteral(ZENDRIK_PROGRAMMA), {velden.join(u'\t')});
        EXPECT_TRUE(zendrik.waitForFinished(60000));
        uitvoer = zendrik.readAll();
        // A crash counts as -1, so it can never pass for the success code 0.
        return zendrik.exitStatus() == QProcess::NormalExit ? zendrik.exitCode() : -1;
    }

    QTemporaryDir map;
    QProcess server;
    QString poort, lokaal;
    QByteArray uitvoer;
};

TEST_F(Zendrik, UploadsIntoTheSubfolderOfTheRemoteFolderInEitherMode)
{
    const QString adres = QStringLiteral("127.0.0.1:") + poort;
    // The fields, in order: address with port, user, password, a mode flag, the local file, the
    // remote folder and the subfolder.
    EXPECT_EQ(zend({adres, QStringLiteral("ruiter"), QStringLiteral("ge heim"), QStringLiteral("1"), lokaal,
                    QStringLiteral("uitslagen/ring 1"), QStringLiteral("FLAGS")}),
              0)
        << uitvoer.toStdString();
    // The file lands in the subfolder under the remote folder; the server's site started empty, so
    // the upload created both folders.
    EXPECT_EQ(testfiles::read_bytes(site() + QStringLiteral("/uitslagen/ring 1/FLAGS/uitslag rooster.htm")),
              "<html>1</html>\r\n");

    ASSERT_TRUE(testfiles::write_bytes(lokaal, "<html>2</html>\r\n"));
    // Mode 0 with an empty subfolder puts the file straight into the remote folder.
    EXPECT_EQ(zend({adres, QStringLiteral("ruiter"), QStringLiteral("ge heim"), QStringLiteral("0"), lokaal,
                    QStringLiteral("uitslagen"), QString()}),
              0)
        << uitvoer.toStdString();
    EXPECT_EQ(testfiles::read_bytes(site() + QStringLiteral("/uitslagen/uitslag rooster.htm")), "<html>2</html>\r\n");
}

TEST_F(Zendrik, FailsWithoutShowingThePassword)
{
    const QString adres = QStringLiteral("127.0.0.1:") + poort;
    EXPECT_NE(zend({adres, QStringLiteral("ruiter"), QStringLiteral("fout-wachtwoord-42"), QStringLiteral("1"), lokaal,
                    QStringLiteral("u"), QString()}),
              0);
    // The wrong password must not appear in anything the uploader printed.
    EXPECT_FALSE(uitvoer.contains("fout-wachtwoord-42"));
    // A local file that does not exist also makes the upload fail.
    EXPECT_NE(zend({adres, QStringLiteral("ruiter"), QStringLiteral("ge heim"), QStringLiteral("1"),
                    map.filePath(QStringLiteral("weg.htm")), QStringLiteral("u"), QString()}),
              0);
    EXPECT_NE(zend({adres, QStringLiteral("ruiter")}), 0) << "too few fields";
    // None of the failed runs created the remote folder.
    EXPECT_FALSE(QFileInfo::exists(site() + QStringLiteral("/u")));
}

} // namespace
