/*
 * Maps the names in the settings' file boxes to paths below the program folder. It also checks
 * whether such a file exists and presets the file chooser from the name.
 */
#include "school_statistics/einstellungen/BPVDateiWahl.h"

#include "foundation/system/Pfade.h"
#include "settings/ablage/Programmstart.h"

namespace {

// A name is absolute when it starts with a slash or backslash, or has a colon as its second
// character as after a drive letter, so "C:x.csv" and "\Daten\x.csv" are used as typed.
bool IstAbsolut(const std::string& name) {
    return (!name.empty() && (name[0] == '\\' || name[0] == '/')) || (name.size() > 1 && name[1] == ':');
}

}  // namespace

std::string BPVDateiPfad(const std::string& name) {
    if (name.empty() || IstAbsolut(name)) return name;
    return ProgrammVerzeichnis + name;
}

bool BPVDateiFehlt(const std::string& name) { return name.empty() || !DateiExistiert(BPVDateiPfad(name)); }

TBPVDateiWahlVorgabe BPVDateiWahlVorgabe(const std::string& name) {
    TBPVDateiWahlVorgabe v;
    v.Verzeichnis = ProgrammVerzeichnis;
    if (name.empty()) return v;
    const std::string pfad = BPVDateiPfad(name);
    if (DateiExistiert(pfad)) {
        v.DateiName = pfad;
        return v;
    }
    // The folder of the name when it exists; a name directly below the root keeps the program folder.
    const std::string ordner = OrdnerTeil(pfad);
    if (ordner.size() > 1 && VerzeichnisExistiert(ordner)) v.Verzeichnis = ordner;
    return v;
}
