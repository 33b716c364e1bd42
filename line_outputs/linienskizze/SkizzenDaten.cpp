/*
 * Finds the data folder, loads a sketch's boundary and label files from it, and supplies the plan
 * font. Both the folder and the font fall back to fixed defaults when the extended settings are
 * missing or empty.
 */
#include "line_outputs/linienskizze/SkizzenDaten.h"

#include "line_outputs/linienskizze/Linienskizze.h"
#include "settings/ablage/GlobaleEinstellungen.h"
#include "settings/ablage/Programmstart.h"
#include "settings/programm/ErweiterteEinstellungen.h"

std::string SkizzenDatenOrdner() {
    // An empty DATPath counts as unset, just as when no extended settings exist.
    const std::string unter =
        ErweiterteEinstellungen && !ErweiterteEinstellungen->DATPath.empty() ? ErweiterteEinstellungen->DATPath : "DATA\\";
    return ProgrammVerzeichnis + unter;
}

void LinienskizzenDatenLaden(TLinienskizze& skizze) {
    const std::string ordner = SkizzenDatenOrdner();
    // Boundaries are read first, so a boundary file error leaves the labels from before unchanged.
    skizze.Grenzen.LadenAusDatei(ordner + SkizzenGrenzenDatei);
    skizze.Gebietsbeschriftungen.LoadFromFile(ordner + SkizzenBeschriftungsDatei);
}

std::string SkizzenPlanschrift() {
    if (ErweiterteEinstellungen && !ErweiterteEinstellungen->SFSchriftart.empty())
        return ErweiterteEinstellungen->SFSchriftart;
    return "Arial";
}
