#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QHostAddress>
#include <QString>
#include <QUdpSocket>
#include <QVariant>

// A digital-mode program as the tests play it: its UDP messages written with Qt's
// QDataStream, as the protocol's documentation (WSJT-X's Network/NetworkMessage.hpp)
// describes them: schema 3 (QDataStream::Qt_5_4, big-endian), the magic number 0xadbccbda,
// the schema, the message type, then the fields, texts as UTF-8 QByteArrays.
class DigitalModeProgram {
public:
    explicit DigitalModeProgram(const QHostAddress& from = QHostAddress::LocalHost) {
        socket_.bind(from, 0);
        socket_.setSocketOption(QAbstractSocket::MulticastLoopbackOption, QVariant(1));
    }

    // A Status (type 1) with every field the documentation lists.
    static QByteArray Status(const QString& dxCall, const QString& dxGrid, const QString& id = "WSJT-X") {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_4);
        out << quint32(0xadbccbda) << quint32(3) << quint32(1);
        out << id.toUtf8() << quint64(1296065000) << QByteArray("Q65") << dxCall.toUtf8() << QByteArray("-21")
            << QByteArray("Q65") << true << false << false << quint32(1500) << quint32(1500) << QByteArray("JA1XYZ")
            << QByteArray("PM95") << dxGrid.toUtf8() << false << QByteArray("A") << false << quint8(0)
            << quint32(0xffffffff) << quint32(60) << QByteArray("EME");
        return bytes;
    }
    // A Heartbeat (type 0): well formed, and no status.
    static QByteArray Heartbeat() {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_4);
        out << quint32(0xadbccbda) << quint32(3) << quint32(0) << QByteArray("WSJT-X") << quint32(3)
            << QByteArray("2.6.1") << QByteArray("");
        return bytes;
    }

    // Sends the bytes; false when the socket could not.
    bool Send(const QByteArray& bytes, quint16 port, const QHostAddress& to = QHostAddress::LocalHost) {
        return socket_.writeDatagram(bytes, to, port) == bytes.size();
    }

private:
    QUdpSocket socket_;
};
