#pragma once
// What the record dialogs of the school-transport lists compute: the time arrows, and the check and
// take-over of the typed fields into a school, a pupil or a group row. The dialogs show these texts and
// call these operations; every refusal has shown its message (the foundation's check routines, or the
// dialogs' own) and leaves the record untouched.
#include <array>
#include <string>

class TBPVSchule;
class TBPVSchulerRec;
class TBPVGruppenMitglied;

// A time arrow on the text of a time field: the text read as a time (unreadable: 10:00), richtung +1 adds
// five minutes up to at most 32:00, -1 subtracts five, 0:10 or less giving 0:00; the result as a time
// text with hours past 23 ("31:55").
std::string BPVZeitPfeil(const std::string& text, int richtung);

// The school dialog's fields as texts (besides the check box and the up-downs' values).
struct TBPVSchuleEingabe {
    bool Aktiv = true;
    std::string Name, Ort;
    int Puffer = 0;
    std::array<std::string, 6> HstName;
    std::array<std::string, 6> HstASS;
    std::array<int, 6> Gehmin{};
    std::string Anfang1, Ende1, Ende2, Ende3;
};

TBPVSchuleEingabe BPVSchuleEingabeAnzeigen(const TBPVSchule& schule);
// The checks in the dialog's order (times, the six ASS numbers, the name), then the take-over into the
// school; false after the first refusal's message, the school unchanged.
bool BPVSchuleEingabeUebernehmen(const TBPVSchuleEingabe& eingabe, TBPVSchule& schule);

struct TBPVSchulerEingabe {
    std::string Name, Wohnort, Hst, ASS, Schule, Anfang, Ende;
};

TBPVSchulerEingabe BPVSchulerEingabeAnzeigen(const TBPVSchulerRec& schuler);
// ASS number and times checked; the texts taken over as typed (no field is required).
bool BPVSchulerEingabeUebernehmen(const TBPVSchulerEingabe& eingabe, TBPVSchulerRec& schuler);

// The categories of the group-row dialog's list: their numbers and texts ("1 - Haltestelle").
constexpr std::array<int, 3> BPVMitgliedKategorien = {0, 1, 7};
std::string BPVMitgliedKategorieText(int kategorie);
// The list position of a category number, -1 when the list has none.
int BPVMitgliedKategoriePosition(int kategorie);
// The category of a list position; 0 for none selected (-1 or beyond the list).
int BPVMitgliedKategorieVonPosition(int position);
