/*
 * Stores and compares the key that finished combinations hold for: each place's record number and
 * kind, plus the modes and blocked lines of the special wishes.
 */
#include "planner/anfrage/FertigeKombinationen.h"

#include "timetable/haltestellen/Ort.h"

void TFKKenndaten::Setzen(const TOrt* start, const TOrt* ziel, const TSonderwunsche& wunsche) {
    StartSatz = start ? start->Satznummer : 0;
    StartArt = start ? start->Kategorie : 0;
    ZielSatz = ziel ? ziel->Satznummer : 0;
    ZielArt = ziel ? ziel->Kategorie : 0;
    MitVMittel = wunsche.MitVMittel;
    SperrLinien.Assign(&wunsche.SperrLinien);
}

bool TFKKenndaten::Passt(const TOrt* start, const TOrt* ziel, const TSonderwunsche& wunsche) const {
    // A null place compares as record 0 and kind 0, the same values Setzen stores for it.
    return StartSatz == (start ? start->Satznummer : 0) && StartArt == (start ? start->Kategorie : 0) &&
           ZielSatz == (ziel ? ziel->Satznummer : 0) && ZielArt == (ziel ? ziel->Kategorie : 0) &&
           MitVMittel == wunsche.MitVMittel && SperrLinien.Equals(wunsche.SperrLinien);
}

void TFKKenndaten::Clear() {
    StartSatz = StartArt = ZielSatz = ZielArt = 0;
    MitVMittel.fill(false);
    SperrLinien.Clear();
}
