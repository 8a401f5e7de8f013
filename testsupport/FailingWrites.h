#pragma once

#include <signal.h>
#include <sys/resource.h>

// While it lives, every write of this process into a regular file fails as on a full
// disk: the file-size limit is 0 bytes, so write() gives EFBIG ("File too large") and
// SIGXFSZ is ignored. Files can still be created, renamed and removed. It holds for root
// as well, which a folder without write permission does not.
class FailingWrites {
public:
    FailingWrites() {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit none = saved_;
        none.rlim_cur = 0;
        ::setrlimit(RLIMIT_FSIZE, &none);
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        ::sigaction(SIGXFSZ, &ignore, &savedAction_);
    }
    ~FailingWrites() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        ::sigaction(SIGXFSZ, &savedAction_, nullptr);
    }
    FailingWrites(const FailingWrites&) = delete;
    FailingWrites& operator=(const FailingWrites&) = delete;

private:
    rlimit saved_{};
    struct sigaction savedAction_ {};
};
