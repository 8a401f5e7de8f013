/*
 * Binds one UDP socket and turns what arrives on it into at most one receiver call for each run of
 * ReadPending. Listen settles how the socket is bound and sets thisComputerOnly_, which
 * ReadPending then checks against the sender of each datagram it reads. Datagrams that are turned
 * down go through Refuse, which counts them and keeps the latest reason, while the socket goes on
 * listening.
 */
#include "DxStatusListener.h"

#include <QHostAddress>
#include <QNetworkDatagram>
#include <optional>

namespace velnori {

DxStatusListener::DxStatusListener(Receiver receive, QObject* parent) : QObject(parent), receive_(std::move(receive)) {
    connect(&socket_, &QUdpSocket::readyRead, this, &DxStatusListener::ReadPending);
}

std::string DxStatusListener::Listen(const std::string& address, std::uint16_t port) {
    // Comes before the address is looked at, so a text that is no address also ends the listening
    // that was under way.
    Stop();
    const QString text = QString::fromStdString(address).trimmed();
    const QHostAddress host(text);
    const std::string where = address + " port " + std::to_string(port);
    // QHostAddress takes numeric addresses and looks up no names, so "localhost" ends here too.
    if (host.isNull()) {
        return "\"" + address +
               "\" is no IP address to listen on: give 127.0.0.1 for this computer's programs, "
               "an address of this computer, or a multicast group such as 239.255.0.1.";
    }
    bool bound = false;
    if (host.isMulticast()) {
        // A group is shared: other programs listen to the same datagrams.
        bound = socket_.bind(
                    host.protocol() == QAbstractSocket::IPv6Protocol ? QHostAddress::AnyIPv6 : QHostAddress::AnyIPv4,
                    port, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint) &&
                socket_.joinMulticastGroup(host);
    } else {
        bound = socket_.bind(host, port);
    }
    if (!bound) {
        // Kept before Stop, because closing the socket clears its error text. Stop is needed where
        // the bind worked but joining the group failed: the socket would otherwise stay bound and
        // Listening would give true.
        const std::string reason = socket_.errorString().toStdString();
        Stop();
        return "The digital-mode program's messages cannot be listened for on " + where + ": " + reason +
               (reason.find("in use") != std::string::npos
                    ? " (another program takes them there: give the digital-mode program a multicast group, such "
                      "as 239.255.0.1, for both to share)."
                    : ".");
    }
    thisComputerOnly_ = host.isLoopback();
    return {};
}

void DxStatusListener::Stop() {
    if (socket_.state() != QAbstractSocket::UnconnectedState) socket_.close();
}

bool DxStatusListener::Listening() const { return socket_.state() == QAbstractSocket::BoundState; }

// Gives the number the system chose when Listen was given port 0, and 0 while nothing is bound.
std::uint16_t DxStatusListener::Port() const { return socket_.localPort(); }

void DxStatusListener::Refuse(std::string reason) {
    ++refused_;
    lastRefusal_ = std::move(reason);
}

void DxStatusListener::ReadPending() {
    // Of a batch only the last Status counts: a flood costs one decision.
    std::optional<DigitalModeStatus> last;
    while (socket_.hasPendingDatagrams()) {
        ++datagrams_;
        const qint64 size = socket_.pendingDatagramSize();
        // A negative size means the length could not be told. Such a datagram is still received,
        // since one left in the queue would be found again by the loop.
        if (size < 0 || static_cast<std::uint64_t>(size) > MostDatagramBytes) {
            // Read no more than the protocol's most: the rest of it is dropped with it.
            socket_.receiveDatagram(static_cast<qint64>(MostDatagramBytes));
            Refuse("a datagram of " + std::to_string(size) + " bytes, longer than the protocol's messages");
            continue;
        }
        const QNetworkDatagram datagram = socket_.receiveDatagram(size);
        if (thisComputerOnly_ && !datagram.senderAddress().isLoopback()) {
            Refuse("a datagram from " + datagram.senderAddress().toString().toStdString() +
                   ", not this computer, which only this computer's programs may send");
            continue;
        }
        const QByteArray& bytes = datagram.data();
        auto read =
            ReadDigitalModeDatagram(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        // There are three outcomes: an error is counted as refused, a valid message without a
        // Status (a heartbeat) leaves last as it was, and a Status replaces the one before it.
        if (!read) {
            Refuse(std::move(read.error().reason));
        } else if (*read) {
            last = std::move(**read);
        }
    }
    if (last && receive_) receive_(*last);
}

}  // namespace velnori
