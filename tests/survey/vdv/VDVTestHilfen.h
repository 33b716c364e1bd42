#pragma once
// Helpers of the VDV reader's tests: table files written into a temporary folder, the switches of the
// warnings turned on again, and the hand-written exports of the tree.
#include <initializer_list>
#include <string>

#include "survey/vdv/QdVDVMeldungen.h"
#include "tests/common/TempOrdner.h"

// The folder of the VDV tests in the tree (UTF-8), from qd_pfade in tests/CMakeLists.txt.
extern const char QdVDVTestOrdner[];

// A hand-written export of the tree ("export_kompakt", "export_buendig") as a system text folder path.
inline std::string VDVExport(const std::string& name) {
    return PfadZuText(std::filesystem::path(QdVDVTestOrdner) / name);
}

// Writes the lines (system texts), each ended by CR LF, into the file below the folder; returns its path.
inline std::string VDVDatei(const TempOrdner& ordner, const std::string& name,
                            std::initializer_list<std::string> zeilen) {
    std::string inhalt;
    for (const std::string& z : zeilen) inhalt += z + "\r\n";
    ordner.Schreiben(name, inhalt);
    return ordner.Text() + name;
}

// Every warning of the reader on, no running-time warning shown yet: as at the program's start.
inline void VDVMeldungenZuruecksetzen() {
    MeldungAttributZeigen = true;
    MeldungDateiZeigen = true;
    MeldungFahrzeitZeigen = true;
    GezeigteFahrzeitMeldungen.Clear();
}
