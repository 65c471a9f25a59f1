#pragma once
// The link between the ring-side program and the help viewer: a server named after an application
// and a topic ("Quillora 3.1|frmQuillora") and a client that opens a conversation with it, over a
// local socket in the user's runtime folder that only the user's own programs can reach. Three
// transactions: execute a command text, poke an item's text, request an item's text. Each is
// answered after the server's handler ran, before the client's call returns, or fails after the
// client's timeout. Texts travel whole, line breaks included.
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QLocalServer;
class QLocalSocket;

namespace dde {

// The error number of a conversation that no server answered.
constexpr int errNoServer = 282;
// How long a client waits for a server's answer (the Windows link's default of 5 seconds).
constexpr int default_timeout_ms = 5000;

// The socket path of application|topic in the user's runtime folder (a folder of the user alone,
// made when the environment names none).
QString socket_path(const QString& application, const QString& topic);

} // namespace dde

class DdeServer : public QObject {
    Q_OBJECT
public:
    enum class Listen {
        Serving,          // the name is ours
        HeldByLiveServer, // another running server answers on the name
        Failed,           // the socket could not be made
    };

    DdeServer(const QString& application, const QString& topic, QObject* parent = nullptr);
    ~DdeServer() override;

    // Takes the name; a socket left behind by a server that no longer runs is removed first.
    Listen listen();
    // Stops serving and drops the conversations.
    void close();
    bool is_serving() const;

    // The handlers; one that is not set leaves the transaction without effect (a request then
    // answers an empty text).
    std::function<void(const QString& command)> on_execute;
    std::function<void(const QString& item, const QString& text)> on_poke;
    std::function<QString(const QString& item)> on_request;

private:
    void accept();
    void read(QLocalSocket& socket);

    QString application_;
    QString topic_;
    std::unique_ptr<QLocalServer> server_;
};

class DdeClient {
public:
    DdeClient();
    ~DdeClient();
    DdeClient(const DdeClient&) = delete;
    DdeClient& operator=(const DdeClient&) = delete;

    // Opens a conversation with application|topic, closing an earlier one; 0 when a server
    // answered, else dde::errNoServer.
    int open(const QString& application, const QString& topic);
    void close();
    bool is_open() const;

    // The transactions; false or nothing when the conversation is closed, broke off or the server
    // did not answer in time. While the client waits, events other than user input are handled,
    // so a server in the same program answers too.
    bool execute(const QString& command);
    bool poke(const QString& item, const QString& text);
    std::optional<QString> request(const QString& item);

    void set_timeout(int milliseconds) { timeout_ms_ = milliseconds; }

private:
    std::optional<QString> transact(char kind, const QString& item, const QString& text);

    std::unique_ptr<QLocalSocket> socket_;
    int timeout_ms_ = dde::default_timeout_ms;
};
