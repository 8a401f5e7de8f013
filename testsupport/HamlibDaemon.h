#pragma once

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

// A port on the loopback interface that nothing listens on at the moment it is asked.
inline int FreeLoopbackPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

// True when a socket listens on the loopback port. Read from /proc/net/tcp rather than by
// connecting: rotctld and rigctld 4.5 can cut off the connection that follows one closed
// just before, and the tracking under test would make that next connection.
inline bool Listening(int port) {
    char wanted[32];
    std::snprintf(wanted, sizeof wanted, "0100007F:%04X", port);
    std::ifstream table("/proc/net/tcp");
    std::string line;
    std::getline(table, line);  // the column names
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string slot, local, remote, state;
        fields >> slot >> local >> remote >> state;
        if (local == wanted && state == "0A") return true;  // 0A: LISTEN
    }
    return false;
}

// True when a TCP connection to the loopback port is accepted.
inline bool Accepts(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    const bool accepted = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return accepted;
}

// One of Hamlib's daemons (rotctld, rigctld) with a model of its own, run by the test on a
// loopback port: started on a free port, stopped with SIGTERM and waited for, startable
// again on the same port. Its output goes to /dev/null.
class HamlibDaemon {
public:
    HamlibDaemon(std::string program, std::vector<std::string> arguments)
        : program_(std::move(program)), arguments_(std::move(arguments)) {
        // Another process may take the free port before the daemon binds it: then try another.
        for (int attempt = 0; attempt < 5 && pid_ < 0; ++attempt) {
            port_ = FreeLoopbackPort();
            Start();
        }
    }
    ~HamlibDaemon() { Stop(); }
    HamlibDaemon(const HamlibDaemon&) = delete;
    HamlibDaemon& operator=(const HamlibDaemon&) = delete;

    int port() const { return port_; }
    std::string address() const { return "127.0.0.1:" + std::to_string(port_); }
    bool running() const { return pid_ > 0; }

    // Starts the daemon on its port and waits until it listens; false when it
    // did not within a generous deadline (it is then not running).
    bool Start() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < deadline) {
            if (!Spawn()) return false;
            // The daemon exits at once when it cannot bind the port (a socket of the one
            // before it still closing); then it is started again.
            while (std::chrono::steady_clock::now() < deadline) {
                int status = 0;
                if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                    pid_ = -1;
                    break;
                }
                if (Listening(port_)) return true;
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            if (pid_ > 0) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        Stop();
        return false;
    }

    // Freezes the daemon (SIGSTOP) or lets it go on (SIGCONT): while frozen its port still
    // takes connections, which the kernel queues, but nothing answers.
    void Freeze() {
        if (pid_ > 0) ::kill(pid_, SIGSTOP);
    }
    void Thaw() {
        if (pid_ > 0) ::kill(pid_, SIGCONT);
    }

    void Stop() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGCONT);  // a frozen daemon ends only once it runs
        ::kill(pid_, SIGTERM);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
    }

private:
    bool Spawn() {
        std::vector<std::string> all = {program_};
        all.insert(all.end(), arguments_.begin(), arguments_.end());
        all.insert(all.end(), {"-T", "127.0.0.1", "-t", std::to_string(port_)});
        std::vector<char*> argv;
        for (std::string& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        pid_t pid = -1;
        const int r = posix_spawn(&pid, program_.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        pid_ = r == 0 ? pid : -1;
        return r == 0;
    }

    std::string program_;
    std::vector<std::string> arguments_;
    int port_ = 0;
    pid_t pid_ = -1;
};
