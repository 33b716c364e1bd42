#pragma once
// TSevenZip: the archive component of the updater. It unpacks a whole 7z archive (read with libarchive)
// into a folder, reporting through its events: the total to unpack, the progress after every piece
// written, each file as it begins, the question whether an existing file is replaced, and a message per
// problem ("Grund - Eintrag"). Entries that would leave the folder are refused, and one refused entry fails
// the run. Nothing in the folder changes before every entry has been unpacked into a hidden staging folder
// inside it (updater/archiv/Bereitstellung.h); a failure leaves the folder as it was.
#include <cstdint>
#include <functional>
#include <string>

// The extract options (a set of flags).
enum TExtractOption : unsigned {
    ExtractOverwrite = 1,  // existing files are replaced (unless the overwrite event answers no)
};

// Results of Extract.
constexpr int SZ_ERFOLG = 0;
constexpr int SZ_NICHT_GEOEFFNET = -1;  // the archive cannot be opened
constexpr int SZ_BESCHAEDIGT = 1;       // the archive is damaged or cut
constexpr int SZ_ABGELEHNT = 2;         // an entry was refused
constexpr int SZ_SCHREIBFEHLER = 3;     // unpacking into the staging folder failed (full disk, no access)
constexpr int SZ_VERSCHIEBEFEHLER = 4;  // moving into place failed; what was moved is put back

// Why a run failed, by its result, as one German sentence without its full stop
// ("Das Archiv ist beschädigt").
std::string ExtractFehlerText(int ergebnis);

class TSevenZip {
public:
    std::string SZFileName;   // the archive (a system text path)
    std::string ExtrBaseDir;  // the folder to unpack into (a system text path)
    unsigned ExtractOptions = 0;

    // The total number of bytes to unpack, before the first file.
    std::function<void(std::int64_t gesamt)> OnPreProgress;
    // After every piece written: the entry, the bytes of the whole run so far and of this file so far.
    std::function<void(const std::string& datei, std::int64_t position, std::int64_t dateiPosition)>
        OnProgress;
    // A file begins.
    std::function<void(const std::string& datei, std::int64_t groesse)> OnExtractfile;
    // A file of that name exists in the folder: the handler sets the answer (preset from ExtractOverwrite).
    std::function<void(const std::string& datei, bool& ueberschreiben)> OnExtractOverwrite;
    // A problem: the result code it leads to, the message and the entry or file concerned.
    std::function<void(int fehler, const std::string& meldung, const std::string& datei)> OnMessage;

    // Unpacks the whole archive into ExtrBaseDir; SZ_ERFOLG or one of the failure results above.
    int Extract();
    // After Extract: whether the folder is as it was before the run. False after a successful run, and
    // after a failed move whose files could not all be put back; true after every other failure.
    bool OrdnerUnveraendert = true;

private:
    void Melden(int fehler, const std::string& meldung, const std::string& datei) const;
};
