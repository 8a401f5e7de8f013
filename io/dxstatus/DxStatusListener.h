#pragma once

#include <QObject>
#include <QUdpSocket>
#include <cstdint>
#include <functional>
#include <string>

#include "DigitalModeStatus.h"

namespace velnori {

// The digital-mode program's UDP peer: listens for the datagrams it sends (its Status
// messages among them) and hands each batch's last Status on, read by
// ReadDigitalModeDatagram. Every datagram is taken as hostile: one longer than the
// protocol's messages is dropped unread, one that is malformed is refused and counted.
// Bound to 127.0.0.1 (the default), it takes datagrams of this computer only and drops any
// other sender's; another address of this computer, or a multicast group (224.0.0.0 to
// 239.255.255.255, joined on every interface and shared with other listeners of the
// group), takes other computers' datagrams too, which only the user chooses.
class DxStatusListener : public QObject {
    Q_OBJECT

public:
    using Receiver = std::function<void(const DigitalModeStatus&)>;

    explicit DxStatusListener(Receiver receive, QObject* parent = nullptr);

    // Listens on the address and port (0: any free port, for the tests), stopping what was
    // listened to before; gives an empty text, or a sentence naming the address, the port
    // and why it could not (an address that is none, a port another program holds).
    std::string Listen(const std::string& address, std::uint16_t port);
    void Stop();
    bool Listening() const;
    std::uint16_t Port() const;  // the port listened on

    int Datagrams() const { return datagrams_; }  // datagrams read since the start
    int Refused() const { return refused_; }      // of them, refused or dropped
    const std::string& LastRefusal() const { return lastRefusal_; }

private:
    void ReadPending();
    void Refuse(std::string reason);

    Receiver receive_;
    QUdpSocket socket_;
    bool thisComputerOnly_ = true;
    int datagrams_ = 0;
    int refused_ = 0;
    std::string lastRefusal_;
};

}  // namespace velnori
