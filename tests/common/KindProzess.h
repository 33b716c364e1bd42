#pragma once
// Work in a second process, as another program on the same files: a fork of the test program runs the
// function and ends with _exit, never returning into the test. In the child the seam's waits really wait
// (without the event loop of the test program), notices go nowhere, and every message box is written to
// stderr and ends the child with status 4 once the work is done: another program here meets no question.
// An exception that leaves the work is written to stderr too.
#include <poll.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <exception>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "foundation/system/Fehler.h"
#include "foundation/system/KonsolenText.h"
#include "foundation/system/ModalSeam.h"

// Starts the child; its status is the function's result, 3 when an exception left it, 4 after a message.
inline pid_t KindStarten(const std::function<int()>& arbeit) {
    std::fflush(nullptr);
    const pid_t kind = fork();
    if (kind != 0) return kind;
    int status = 0;
    bool gemeldet = false;
    try {
        WartenSetzen([](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); });
        HinweisSetzen([](const std::string&) {});
        ModalHandlerSetzen([&gemeldet](TModalAnfrage& a) {
            KonsolenZeileAusgeben("Meldung im Kindprozess " + std::to_string(getpid()) + ": " + a.Text, true);
            gemeldet = true;
            return mrOk;
        });
        status = arbeit();
    } catch (...) {
        KonsolenZeileAusgeben("Ausnahme im Kindprozess " + std::to_string(getpid()) + ": " +
                                  AusnahmeText(std::current_exception()),
                              true);
        status = 3;
    }
    if (status == 0 && gemeldet) status = 4;
    std::fflush(nullptr);
    _exit(status);
}

// Waits for the child: its exit status, or 128 + the number of the signal that ended it.
inline int KindWarten(pid_t kind) {
    int status = 0;
    while (waitpid(kind, &status, 0) < 0) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Writers and a reader at the same time, each in a child: the reader reads until every writer has ended
// (its argument tells whether they have). The exit status of each writer, then the reader's.
inline std::vector<int> SchreiberNebenLeser(
    const std::vector<std::function<int()>>& schreiber,
    const std::function<int(const std::function<bool()>& fertig)>& leser) {
    // The writers hold the pipe's write end until they end, the test until it has waited for them: then
    // the reader finds the pipe at its end.
    int rohr[2];
    if (pipe(rohr) != 0) return {};
    const pid_t lesend = KindStarten([&] {
        close(rohr[1]);
        return leser([&] {
            pollfd ende{rohr[0], POLLIN, 0};
            return poll(&ende, 1, 0) > 0;
        });
    });
    close(rohr[0]);
    std::vector<pid_t> kinder;
    for (const auto& arbeit : schreiber) kinder.push_back(KindStarten(arbeit));
    std::vector<int> status;
    for (const pid_t kind : kinder) status.push_back(KindWarten(kind));
    close(rohr[1]);
    status.push_back(KindWarten(lesend));
    return status;
}
