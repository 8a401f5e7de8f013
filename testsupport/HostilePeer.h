/*
 * Runs a small server on one background thread, for testing how a client copes with a reply that
 * never finishes. The constructor has the port listening before it starts the thread, so a client
 * may connect as soon as the object exists. The thread keeps the client list to itself; the stop
 * flag and connection count it shares with the owner are atomic.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

// A peer on a loopback port that takes every connection and answers the first command on
// each with a line that never ends: a byte every 50 ms, never a line end, each byte well
// within any device timeout. It serves until it goes, and for a minute at most.
class HostilePeer {
public:
    HostilePeer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        // The port stays 0, so the kernel picks a free one, which getsockname reads back.
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 16);
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        server_ = std::thread([this] { Serve(); });
    }
    ~HostilePeer() {
        ending_ = true;
        // Serve uses the listener until it returns, so the join comes before the close; the poll
        // timeout keeps this wait to about 50 ms.
        server_.join();
        ::close(listener_);
    }
    HostilePeer(const HostilePeer&) = delete;
    HostilePeer& operator=(const HostilePeer&) = delete;

    std::string address() const { return "127.0.0.1:" + std::to_string(port_); }
    int connections() const { return connections_; }

private:
    struct Client {
        int fd;
        bool answering;
    };

    void Serve() {
        const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        std::vector<Client> clients;
        while (!ending_ && std::chrono::steady_clock::now() < end) {
            std::vector<pollfd> watched{{listener_, POLLIN, 0}};
            for (const Client& c : clients) watched.push_back({c.fd, POLLIN, 0});
            ::poll(watched.data(), watched.size(), 50);
            if (watched[0].revents & POLLIN) {
                const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
                if (fd >= 0) {
                    clients.push_back({fd, false});
                    ++connections_;
                }
            }
            for (std::size_t i = 0; i < clients.size(); ++i) {
                // A client accepted in this round has no entry in watched yet: with two clients
                // before and a third just taken, watched holds 3, so i = 2 is skipped and read
                // next round.
                if (watched.size() <= i + 1 || !(watched[i + 1].revents & (POLLIN | POLLHUP))) continue;
                char buffer[256];
                const ssize_t n = ::read(clients[i].fd, buffer, sizeof buffer);
                if (n > 0) clients[i].answering = true;
            }
            for (Client& c : clients) {
                // Without MSG_NOSIGNAL, sending to a client that has gone would raise SIGPIPE and
                // end the test process.
                if (c.answering) static_cast<void>(::send(c.fd, "x", 1, MSG_NOSIGNAL));
            }
        }
        for (const Client& c : clients) ::close(c.fd);
    }

    int listener_ = -1;
    int port_ = 0;
    std::thread server_;
    std::atomic<bool> ending_{false};
    std::atomic<int> connections_{0};
};
