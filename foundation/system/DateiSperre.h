#pragma once
// An exclusive advisory lock on a lock file (flock) that keeps several programs (and several objects of
// one program: each holder opens the file for itself) out of each other's way while one changes shared
// files. The system releases it when the holder ends or dies, so a killed holder never blocks anybody.
//
// Sperren waits while somebody else holds the lock: after HinweisNachMs of waiting the notice text is
// shown (HinweisZeigen, taken away again when the wait ends), and after GrenzeMs the wait gives up with
// EInOutError carrying the text for that. The waits pass the modal seam (WartenOhneBedienung), so the
// windows repaint meanwhile and a test decides how time passes; the time waited is the sum of those
// waits. The holder may take the lock again while it holds it (nested brackets); only the outermost
// Freigeben releases it.
//
// The lock may also be taken on a folder (Anlegen false: nothing is created), which keeps everybody
// who takes it out of that folder's saves.
//
// A lock file that cannot be opened (a folder the user may only read) or a file system without such locks
// is not waited for: Sperren then goes on without the lock, as the files are changed without one there
// anyway, and a write into such a folder fails on its own.
#include <filesystem>
#include <string>

class TDateiSperre {
public:
    // The texts of a wait: the notice while waiting, and the message of giving up.
    struct TTexte {
        std::string Hinweis;
        std::string Aufgegeben;
    };

    TDateiSperre() = default;
    ~TDateiSperre();
    TDateiSperre(const TDateiSperre&) = delete;
    TDateiSperre& operator=(const TDateiSperre&) = delete;

    // The lock file or folder; a missing file is created when anlegen. Only while the lock is not held.
    void DateiSetzen(std::filesystem::path datei, bool anlegen = true);

    // Takes the lock (see above); EInOutError naming the lock file, with texte.Aufgegeben as its message,
    // when somebody else holds it longer than GrenzeMs.
    void Sperren(const TTexte& texte);
    // Releases one Sperren; nothing when not held.
    void Freigeben();
    bool Gehalten() const { return FTiefe > 0; }

    int HinweisNachMs = 1500;
    int GrenzeMs = 30000;
    int SchrittMs = 50;

private:
    std::filesystem::path FDatei;
    bool FAnlegen = true;
    int FDeskriptor = -1;  // open while held (-1 when held without a lock)
    int FTiefe = 0;
};

// Holds the lock for the scope.
class TDateiSperrBereich {
public:
    TDateiSperrBereich(TDateiSperre& sperre, const TDateiSperre::TTexte& texte) : FSperre(sperre) {
        FSperre.Sperren(texte);
    }
    ~TDateiSperrBereich() { FSperre.Freigeben(); }
    TDateiSperrBereich(const TDateiSperrBereich&) = delete;
    TDateiSperrBereich& operator=(const TDateiSperrBereich&) = delete;

private:
    TDateiSperre& FSperre;
};
