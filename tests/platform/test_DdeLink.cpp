/*
 * Tests for DdeLink, in which a DdeServer named by an application and topic listens on a local
 * socket and a DdeClient opens a conversation with it to execute, poke and request. Opnemer wires
 * the server's three handler callbacks to fields, so each test can check what arrived and whether
 * it arrived before the client call returned. The remaining tests cover the socket's file
 * permissions, a missing server, a leftover socket file, a second server on a name that is already
 * live, and a server that never answers.
 */
#include "platform/DdeLink.h"

#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <gtest/gtest.h>

namespace {

// The same application and topic are used by every test, so all of them meet at one socket path.
const QString app = QStringLiteral("Testlink 1.0");
const QString topic = QStringLiteral("frmTest");

// A server that keeps one item and records what it was sent.
struct Opnemer {
    // The server is constructed with the name but only starts serving when listen() is called.
    DdeServer server{app, topic};
    QStringList uitgevoerd;
    QString item;

    Opnemer()
    {
        // Every execute string is appended, so the test can count calls as well as check their
        // text.
        server.on_execute = [this](const QString& t) { uitgevoerd << t; };
        // A poke keeps only the last item name and text, joined by "=".
        server.on_poke = [this](const QString& naam, const QString& t) { item = naam + u'=' + t; };
        // A request answers with the asked name, ":" and the stored item, so for example
        // "DDElabel" after the poke below gives "DDElabel:DDElabel=bezig".
        server.on_request = [this](const QString& naam) { return naam + u':' + item; };
    }
};

} // namespace

TEST(DdeLink, TransactionsReachTheHandlersBeforeTheCallReturns)
{
    Opnemer opnemer;
    ASSERT_EQ(opnemer.server.listen(), DdeServer::Listen::Serving);
    DdeClient client;
    // open() returns 0 on success and an error number otherwise, for example dde::errNoServer.
    ASSERT_EQ(client.open(app, topic), 0);

    // The text carries CRLF line ends, spaces and a non-ASCII character, and it must reach the
    // handler byte-for-byte.
    EXPECT_TRUE(client.execute(QStringLiteral("adres:no\r\ntoon:/a b/ç.htm\r\n")));
    EXPECT_EQ(opnemer.uitgevoerd, QStringList{QStringLiteral("adres:no\r\ntoon:/a b/ç.htm\r\n")});
    EXPECT_TRUE(client.poke(QStringLiteral("DDElabel"), QStringLiteral("bezig")));
    EXPECT_EQ(opnemer.item, QStringLiteral("DDElabel=bezig"));
    EXPECT_EQ(client.request(QStringLiteral("DDElabel")), QStringLiteral("DDElabel:DDElabel=bezig"));
    // An empty execute and an empty answer travel too.
    EXPECT_TRUE(client.execute(QString()));
    // The empty execute was recorded as a second entry, not skipped.
    EXPECT_EQ(opnemer.uitgevoerd.size(), 2);
}

TEST(DdeLink, SocketIsTheUsersAlone)
{
    Opnemer opnemer;
    ASSERT_EQ(opnemer.server.listen(), DdeServer::Listen::Serving);
    const QFile::Permissions rechten = QFileInfo(dde::socket_path(app, topic)).permissions();
    // None of the group or other read and write bits may be set on the socket file.
    EXPECT_FALSE(rechten & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther));
}

TEST(DdeLink, NoServerGivesTheErrorAndClosedLinksRefuse)
{
    DdeClient client;
    // With no server listening, open fails with errNoServer and leaves the link closed.
    EXPECT_EQ(client.open(app, topic), dde::errNoServer);
    EXPECT_FALSE(client.is_open());
    // Once the link is closed, each transaction returns false or an empty optional instead of
    // trying again.
    EXPECT_FALSE(client.execute(QStringLiteral("toon:x")));
    EXPECT_FALSE(client.poke(QStringLiteral("DDElabel"), QStringLiteral("bezig")));
    EXPECT_FALSE(client.request(QStringLiteral("DDElabel")).has_value());
}

TEST(DdeLink, StaleSocketIsReplacedAndALiveServerKeepsItsName)
{
    const QString pad = dde::socket_path(app, topic);
    {
        // A plain file is left at the socket path, so the first listen finds the name taken by
        // something that is not a server.
        QFile achtergelaten(pad);
        ASSERT_TRUE(achtergelaten.open(QIODevice::WriteOnly));
    }
    Opnemer eerste;
    // The first server still gets Serving, so the leftover file is replaced.
    ASSERT_EQ(eerste.server.listen(), DdeServer::Listen::Serving);

    Opnemer tweede;
    // A second server on the same name reports HeldByLiveServer and does not take the name over.
    EXPECT_EQ(tweede.server.listen(), DdeServer::Listen::HeldByLiveServer);
    EXPECT_FALSE(tweede.server.is_serving());
    DdeClient client;
    ASSERT_EQ(client.open(app, topic), 0);
    EXPECT_TRUE(client.execute(QStringLiteral("x")));
    // Only the first server's handler saw the execute.
    EXPECT_EQ(eerste.uitgevoerd.size(), 1);
    EXPECT_TRUE(tweede.uitgevoerd.isEmpty());
}

TEST(DdeLink, ServerThatDoesNotAnswerTimesOutAndEndsTheConversation)
{
    // This QLocalServer accepts connections but never replies to the client.
    QLocalServer stom;
    ASSERT_TRUE(stom.listen(dde::socket_path(app, topic)));
    DdeClient client;
    // A short timeout keeps the test quick; the request below has to give up after it.
    client.set_timeout(200);
    ASSERT_EQ(client.open(app, topic), 0);
    EXPECT_FALSE(client.request(QStringLiteral("DDElabel")).has_value());
    // The timeout ends the conversation as well as the request.
    EXPECT_FALSE(client.is_open());
}
