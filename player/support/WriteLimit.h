#pragma once

#include <csignal>
#include <sys/resource.h>

/// While it lives, a write that would take a file past so many bytes fails, as on a full disk or when the process is
/// killed in mid-save.
class WriteLimit {
public:
    explicit WriteLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &limit_);
        const rlimit lowered{bytes, limit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~WriteLimit()
    {
        setrlimit(RLIMIT_FSIZE, &limit_);
        std::signal(SIGXFSZ, handler_);
    }
    WriteLimit(const WriteLimit&) = delete;
    WriteLimit& operator=(const WriteLimit&) = delete;

private:
    rlimit limit_{};
    void (*handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};
