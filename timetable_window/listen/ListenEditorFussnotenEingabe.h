#pragma once
// What the footnote record dialog (TListenEditorFussnotenDialog, timetable_window/ui/) shows and takes
// over, without the dialog: its fixed choice lists, the replacement choices built from the footnote table,
// the texts of its fields filled from a footnote, the colour of the number preview, and the checks and
// transfer of the typed fields into the footnote.
//
// A drop-down field holds either an item of its list (its text exactly) or a typed text; an item gives its
// value, a typed text is read as a whole number.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/druck/Farben.h"

class TFarbTabellen;
class TFussnote;
class TFussnoten;

// One item of a choice list: the text shown and the value it stands for.
struct TAuswahlEintrag {
    std::string Text;
    std::int32_t Wert = 0;
};
using TAuswahlListe = std::vector<TAuswahlEintrag>;

// The position of the item whose text is exactly the text, -1 when none.
int AuswahlPosition(const TAuswahlListe& liste, const std::string& text);
// The text of the item with the value, or the value in decimal when no item has it.
std::string AuswahlText(const TAuswahlListe& liste, std::int32_t wert);

// "Fa&rbe:": "Standard (15)", "Weiß (220)", "Rot (221)", ... "Zyanblau (229)".
TAuswahlListe FussnotenFarbListe();
// "Buc&hstabe:": "<keiner>", "A", "B", "F", "K", "N", "S", "T", "U", "V", "W", "X", "Z".
std::vector<std::string> FussnotenBuchstabenListe();
// "Interne Fußnotenfun&ktion:", with the names of traffic-day types 1 to 3.
TAuswahlListe FussnotenFunktionsListe(const std::array<std::string, 3>& verkehrstagNamen);
// "Periode:": the one item "keine (0)".
TAuswahlListe FussnotenPeriodenListe();
// The three carry-over replacements: "-2 <Fußnote unverändert>", "-1 <Fahrt nicht zeigen>",
// "0 <Fahrt ohne Fußnote>", then per footnote of the table with a text, in table order, its number,
// " (", its text and ")".
TAuswahlListe FussnotenErsatzListe(const TFussnoten* tabelle);

// The field texts of the dialog.
struct TFussnotenEingabe {
    std::string Nummer;
    std::string Buchstabe;
    std::string Farbe;
    std::string Text;
    std::string Sondertext;
    std::string Betriebstage1;
    std::string Von1;
    std::string Bis1;
    std::string Betriebstage2;
    std::string Von2;
    std::string Bis2;
    std::string Periode;
    std::string Funktion;
    std::array<std::string, 3> Ersatz;  // carry-over to traffic-day types 1, 2, 3 (FMF, FSA, FSO)
};

// The choice lists a dialog works with.
struct TFussnotenAuswahl {
    TAuswahlListe Farben = FussnotenFarbListe();
    TAuswahlListe Funktionen;
    TAuswahlListe Perioden = FussnotenPeriodenListe();
    TAuswahlListe Ersatz;
};

// The fields filled from the footnote: colour 15, period 0, function 0 and replacement -2 empty; values
// with an item as that item's text; the special text only when it differs from the text; stop 0 empty;
// the operating days in their text form.
TFussnotenEingabe FussnotenEingabeAnzeigen(const TFussnote& fussnote, const TFussnotenAuswahl& auswahl);

// The colour id the colour field chooses: 15 when empty, an item's value, else the typed whole number;
// none for a typed text that is no whole number.
std::optional<std::int32_t> FussnotenFarbId(const std::string& farbText, const TAuswahlListe& farben);
// The colour of the number preview: the chosen id's colour from the colour tables, white when the id is
// not defined or the typed text chooses none.
TFarbe FussnotenVorschauFarbe(const std::string& farbText, const TAuswahlListe& farben,
                              const TFarbTabellen* farbTabellen);
// The letter the preview shows: the upper-case first character of the field, none (0) for an empty field
// and for "<keiner>".
char FussnotenVorschauBuchstabe(const std::string& buchstabe);

// Checks the fields in the dialog's order (number, a typed colour, a typed function, typed replacements,
// the stop fields that are not empty, a typed period); the first refusal shows its message and ends with
// false, leaving the footnote unchanged. Otherwise writes every field into the footnote.
bool FussnotenEingabeUebernehmen(const TFussnotenEingabe& eingabe, const TFussnotenAuswahl& auswahl,
                                 TFussnote& fussnote);
