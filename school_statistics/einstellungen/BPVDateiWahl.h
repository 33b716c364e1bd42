#pragma once
// The file boxes of the school-transport settings: whether a box names no existing file (its " ! " mark)
// and how the file chooser of a box is preset. A relative name counts from the program folder.
#include <string>

// The name as a path: a relative name below the program folder.
std::string BPVDateiPfad(const std::string& name);
// True when the name is empty or no file of that name exists.
bool BPVDateiFehlt(const std::string& name);

struct TBPVDateiWahlVorgabe {
    std::string DateiName;    // preset file name (empty: none)
    std::string Verzeichnis;  // initial folder
};
// Box empty: no name, the program folder; an existing file: that file; otherwise no name and the box's
// folder when it exists, else the program folder.
TBPVDateiWahlVorgabe BPVDateiWahlVorgabe(const std::string& name);
