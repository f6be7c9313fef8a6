#pragma once

// A limit on the size of the files a process may write, to make a write fail
// part way as on a full disk, without a mount or special rights.

#include <signal.h>
#include <sys/resource.h>

namespace pavechart::testing {

// Limits the calling process: a write beyond `bytes` fails with EFBIG rather
// than ending the process with SIGXFSZ. Async-signal-safe, so it may run in
// a child between fork and exec; both settings pass on across exec.
inline bool limitFileSize(rlim_t bytes) {
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) != 0) return false;
    limit.rlim_cur = bytes;
    return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

// The limit on the test process itself for the life of the object; the
// previous limit and signal disposition come back after it.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        ::sigaction(SIGXFSZ, &ignore, &savedAction_);
        active_ = limitFileSize(bytes);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        ::sigaction(SIGXFSZ, &savedAction_, nullptr);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool active() const { return active_; }

private:
    rlimit saved_{};
    struct sigaction savedAction_ {};
    bool active_ = false;
};

}  // namespace pavechart::testing
