// Single instance through a lock file and a local socket.
#include "platform/qt/single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <unistd.h>

namespace kvx {

namespace {
constexpr char kActivateRequest[] = "activate";
// Desktop tokens are a few dozen characters; anything longer is not one.
constexpr int kMaxTokenLength = 512;

bool IsTokenText(const QByteArray& token) {
    if (token.size() > kMaxTokenLength) return false;
    for (char c : token)
        if (c <= ' ' || c > '~') return false;
    return true;
}
}  // namespace

QString StartupActivationToken() {
    for (const char* name : {"XDG_ACTIVATION_TOKEN", "DESKTOP_STARTUP_ID"}) {
        const QByteArray token = qgetenv(name);
        if (!token.isEmpty() && IsTokenText(token)) return QString::fromLatin1(token);
    }
    return {};
}

QByteArray ActivationRequest(const QString& token) {
    const QByteArray bytes = token.toLatin1();
    QByteArray line = kActivateRequest;
    if (!token.isEmpty() && IsTokenText(bytes) && QString::fromLatin1(bytes) == token) line += ' ' + bytes;
    return line + '\n';
}

bool ReadActivationRequest(const QByteArray& line, QString& token) {
    token.clear();
    if (!line.endsWith('\n')) return false;
    const QByteArray body = line.chopped(1);
    if (body == kActivateRequest) return true;
    const QByteArray prefix = QByteArray(kActivateRequest) + ' ';
    if (!body.startsWith(prefix)) return false;
    const QByteArray value = body.mid(prefix.size());
    if (value.isEmpty() || !IsTokenText(value)) return false;
    token = QString::fromLatin1(value);
    return true;
}

QString InstanceKey(const std::string& settingsFolder) {
    const QByteArray digest =
        QCryptographicHash::hash(QByteArray::fromStdString(settingsFolder), QCryptographicHash::Sha1).toHex().left(16);
    return QStringLiteral("%1-%2-%3").arg(kInstanceMutexName).arg(::getuid()).arg(QString::fromLatin1(digest));
}

namespace {
QString RuntimeFolder() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return folder.isEmpty() ? QDir::tempPath() : folder;
}
}  // namespace

QString InstanceLockFile(const QString& key) { return QDir(RuntimeFolder()).filePath(key + QStringLiteral(".lock")); }

QString InstanceSocket(const QString& key) { return QDir(RuntimeFolder()).filePath(key); }

TSingleInstance::TSingleInstance(const QString& key, QObject* parent) : QObject(parent), key_(key) {}

TSingleInstance::~TSingleInstance() = default;

bool TSingleInstance::Acquire() {
    lock_ = std::make_unique<QLockFile>(InstanceLockFile(key_));
    // Never stale by age: only a lock whose process is gone is taken over.
    lock_->setStaleLockTime(0);
    if (!lock_->tryLock(0)) {
        lock_.reset();
        return false;
    }
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    const QString socket = InstanceSocket(key_);
    if (!server_->listen(socket)) {
        // A socket file left by a copy that died: we hold the lock, so it is ours to remove.
        QLocalServer::removeServer(socket);
        server_->listen(socket);
    }
    connect(server_, &QLocalServer::newConnection, this, &TSingleInstance::OnNewConnection);
    return true;
}

bool TSingleInstance::ActivateRunningInstance(int timeoutMs, const QString& token) {
    QLocalSocket socket;
    socket.connectToServer(InstanceSocket(key_));
    if (!socket.waitForConnected(timeoutMs)) return false;
    socket.write(ActivationRequest(token));
    const bool sent = socket.waitForBytesWritten(timeoutMs);
    socket.disconnectFromServer();
    return sent;
}

void TSingleInstance::OnNewConnection() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        auto readRequest = [this, socket] {
            if (!socket->canReadLine()) return;
            const QByteArray line = socket->readLine(kMaxTokenLength + 64);
            QString token;
            if (ReadActivationRequest(line, token)) emit ActivationRequested(token);
            socket->disconnectFromServer();
        };
        connect(socket, &QLocalSocket::readyRead, this, readRequest);
        readRequest();
    }
}

}  // namespace kvx
