/*
 * Sperren polls a non-blocking flock and counts nesting in FTiefe, and Freigeben closes the
 * descriptor once that count drops to zero, which drops the lock.
 */
#include "foundation/system/DateiSperre.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "foundation/system/Fehler.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Pfade.h"

TDateiSperre::~TDateiSperre() {
    if (FDeskriptor >= 0) ::close(FDeskriptor);
}

void TDateiSperre::DateiSetzen(std::filesystem::path datei, bool anlegen) {
    if (Gehalten()) return;
    FDatei = std::move(datei);
    FAnlegen = anlegen;
}

void TDateiSperre::Sperren(const TTexte& texte) {
    // A nested take only counts; the file stays open once.
    if (FTiefe > 0) {
        ++FTiefe;
        return;
    }
    int fd = FAnlegen ? ::open(FDatei.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666) : -1;
    // Without anlegen, or when that open fails, a read-only open follows, which also opens a
    // folder.
    if (fd < 0) fd = ::open(FDatei.c_str(), O_RDONLY | O_CLOEXEC);
    int gewartet = 0;
    bool hinweis = false;
    const auto hinweisWeg = [&] {
        if (hinweis) HinweisZeigen({});
    };
    // With fd -1 the wait is skipped and the lock is held without a descriptor.
    while (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) {
            // No such locks here: the files are changed without one, as before.
            ::close(fd);
            fd = -1;
            break;
        }
        // With the defaults, 600 waits of 50 ms reach 30000 and give up; the notice comes after
        // 30.
        if (gewartet >= GrenzeMs) {
            ::close(fd);
            hinweisWeg();
            EInOutError fehler(PfadZuText(FDatei), texte.Aufgegeben);
            fehler.Message = texte.Aufgegeben;
            throw fehler;
        }
        if (!hinweis && gewartet >= HinweisNachMs) {
            HinweisZeigen(texte.Hinweis);
            hinweis = true;
        }
        WartenOhneBedienung(SchrittMs);
        gewartet += SchrittMs;
    }
    hinweisWeg();
    FDeskriptor = fd;
    // Set even when fd is -1, so Gehalten and Freigeben treat it as held.
    FTiefe = 1;
}

void TDateiSperre::Freigeben() {
    // Unheld: nothing; nested: only the count drops.
    if (FTiefe == 0 || --FTiefe > 0) return;
    // Closing the only descriptor of the open file releases its lock.
    if (FDeskriptor >= 0) ::close(FDeskriptor);
    FDeskriptor = -1;
}
