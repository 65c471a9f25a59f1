#include "platform/DdeLink.h"

#include <QDir>
#include <QEventLoop>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>
#include <QtEndian>

namespace {

// A frame is a 32-bit big-endian length and that many bytes. A transaction's frame holds its kind
// ('E', 'P' or 'R'), the UTF-8 length of the item as 32 bits, the item and the text; an answer's
// frame holds 1 and the answered text. Frames larger than this end the conversation.
constexpr quint32 max_frame = 16 * 1024 * 1024;

QByteArray frame(const QByteArray& payload)
{
    QByteArray bytes(4, '\0');
    qToBigEndian<quint32>(quint32(payload.size()), bytes.data());
    return bytes + payload;
}

// The next whole frame waiting on the socket, or nothing yet. A frame too large to be ours makes
// `broken` true.
std::optional<QByteArray> take_frame(QLocalSocket& socket, bool& broken)
{
    if (socket.bytesAvailable() < 4)
        return std::nullopt;
    const QByteArray head = socket.peek(4);
    const quint32 length = qFromBigEndian<quint32>(head.constData());
    if (length > max_frame) {
        broken = true;
        return std::nullopt;
    }
    if (socket.bytesAvailable() < qint64(4 + length))
        return std::nullopt;
    socket.read(4);
    return socket.read(length);
}

} // namespace

namespace dde {

QString socket_path(const QString& application, const QString& topic)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    QString name = application + u'|' + topic;
    name.replace(u'/', u'_');
    return folder + u'/' + name;
}

} // namespace dde

DdeServer::DdeServer(const QString& application, const QString& topic, QObject* parent)
    : QObject(parent)
    , application_(application)
    , topic_(topic)
{
}

DdeServer::~DdeServer() = default;

DdeServer::Listen DdeServer::listen()
{
    close();
    const QString path = dde::socket_path(application_, topic_);
    // Asked first: a socket made for the user alone is renamed into place, which would take the
    // name from a running server without a word.
    QLocalSocket probe;
    probe.connectToServer(path);
    if (probe.waitForConnected(1000))
        return Listen::HeldByLiveServer;
    QLocalServer::removeServer(path);
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_.get(), &QLocalServer::newConnection, this, &DdeServer::accept);
    if (server_->listen(path))
        return Listen::Serving;
    server_.reset();
    return Listen::Failed;
}

void DdeServer::close()
{
    if (server_) {
        server_->close();
        server_.reset();
    }
    // Deleted later: a handler may be closing the server from inside a conversation's read.
    for (QLocalSocket* socket : findChildren<QLocalSocket*>(Qt::FindDirectChildrenOnly)) {
        socket->abort();
        socket->deleteLater();
    }
}

bool DdeServer::is_serving() const { return server_ && server_->isListening(); }

void DdeServer::accept()
{
    while (QLocalSocket* socket = server_ ? server_->nextPendingConnection() : nullptr) {
        // The conversation belongs to this server (not to the QLocalServer, which a new listen
        // replaces), so a close ends it with the server.
        socket->setParent(this);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { read(*socket); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (socket->bytesAvailable())
            read(*socket);
    }
}

void DdeServer::read(QLocalSocket& socket)
{
    bool broken = false;
    while (const std::optional<QByteArray> payload = take_frame(socket, broken)) {
        if (payload->size() < 5) {
            broken = true;
            break;
        }
        const char kind = payload->at(0);
        const quint32 item_length = qFromBigEndian<quint32>(payload->constData() + 1);
        if (item_length > quint32(payload->size() - 5)) {
            broken = true;
            break;
        }
        const QString item = QString::fromUtf8(payload->mid(5, item_length));
        const QString text = QString::fromUtf8(payload->mid(5 + item_length));
        QString answer;
        if (kind == 'E') {
            if (on_execute)
                on_execute(text);
        } else if (kind == 'P') {
            if (on_poke)
                on_poke(item, text);
        } else if (kind == 'R') {
            if (on_request)
                answer = on_request(item);
        } else {
            broken = true;
            break;
        }
        // A handler may have closed the server (and with it this conversation).
        if (socket.state() != QLocalSocket::ConnectedState)
            return;
        socket.write(frame('\1' + answer.toUtf8()));
        socket.flush();
    }
    if (broken)
        socket.disconnectFromServer();
}

DdeClient::DdeClient() = default;

DdeClient::~DdeClient() { close(); }

int DdeClient::open(const QString& application, const QString& topic)
{
    close();
    auto socket = std::make_unique<QLocalSocket>();
    socket->connectToServer(dde::socket_path(application, topic));
    if (!socket->waitForConnected(timeout_ms_))
        return dde::errNoServer;
    socket_ = std::move(socket);
    return 0;
}

void DdeClient::close()
{
    if (socket_) {
        socket_->abort();
        socket_.reset();
    }
}

bool DdeClient::is_open() const { return socket_ && socket_->state() == QLocalSocket::ConnectedState; }

bool DdeClient::execute(const QString& command) { return transact('E', {}, command).has_value(); }

bool DdeClient::poke(const QString& item, const QString& text) { return transact('P', item, text).has_value(); }

std::optional<QString> DdeClient::request(const QString& item) { return transact('R', item, {}); }

std::optional<QString> DdeClient::transact(char kind, const QString& item, const QString& text)
{
    if (!is_open())
        return std::nullopt;
    QLocalSocket& socket = *socket_;
    const QByteArray item_bytes = item.toUtf8();
    QByteArray payload(5, '\0');
    payload[0] = kind;
    qToBigEndian<quint32>(quint32(item_bytes.size()), payload.data() + 1);
    payload += item_bytes + text.toUtf8();
    socket.write(frame(payload));
    socket.flush();

    bool broken = false;
    std::optional<QByteArray> answer = take_frame(socket, broken);
    if (!answer && !broken) {
        // Wait in a loop of our own: a server in this same program (a test's) answers meanwhile,
        // and no user input can start another transaction on this link halfway.
        QEventLoop wait;
        QTimer timeout;
        timeout.setSingleShot(true);
        QObject::connect(&timeout, &QTimer::timeout, &wait, &QEventLoop::quit);
        QObject::connect(&socket, &QLocalSocket::disconnected, &wait, &QEventLoop::quit);
        QObject::connect(&socket, &QLocalSocket::readyRead, &wait, [&] {
            answer = take_frame(socket, broken);
            if (answer || broken)
                wait.quit();
        });
        timeout.start(timeout_ms_);
        if (socket.state() == QLocalSocket::ConnectedState)
            wait.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (!answer || answer->isEmpty() || answer->at(0) != '\1') {
        // A conversation out of step (a late answer would be read as the next one's) is ended.
        close();
        return std::nullopt;
    }
    return QString::fromUtf8(answer->mid(1));
}
