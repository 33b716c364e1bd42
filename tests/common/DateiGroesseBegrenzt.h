#pragma once
// While it lives, no file of this process may grow beyond the given size: a write past it fails as on a
// full disk (the signal that would end the process is ignored meanwhile).
#include <sys/resource.h>

#include <csignal>

class DateiGroesseBegrenzt {
public:
    explicit DateiGroesseBegrenzt(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &alt_);
        altSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit neu = alt_;
        neu.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &neu);
    }
    ~DateiGroesseBegrenzt() {
        setrlimit(RLIMIT_FSIZE, &alt_);
        std::signal(SIGXFSZ, altSignal_);
    }
    DateiGroesseBegrenzt(const DateiGroesseBegrenzt&) = delete;
    DateiGroesseBegrenzt& operator=(const DateiGroesseBegrenzt&) = delete;

private:
    rlimit alt_{};
    void (*altSignal_)(int) = SIG_DFL;
};
