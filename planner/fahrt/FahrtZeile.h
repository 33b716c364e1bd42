#pragma once
// What one row of a journey says, alike wherever the journey is shown: in the result window's detail
// list, in its clipboard and calendar texts and in the printed personal timetable. Each form draws the
// row in its own way (colours, symbols, columns); the decisions and the words of the row are made here
// once: which mark a stop gets, the track and footpath texts and the sentences of the notes below.
#include <cstdint>
#include <string>

class TTeilFahrt;
class TTeilFahrten;

// The leg goes on in the vehicle of the leg before it (no footpath): the same line and direction, the same
// trip of the same day's plan with the same footnotes, boarded at the stop where the leg before ends (a
// journey split at its via stop). The passenger stays seated: every form shows the two legs as one ride, with
// the stop between them as a stop the ride passes (no transfer, no second line), and such a leg carries no
// transfer time and no tight-transfer hint.
bool BleibtImFahrzeug(const TTeilFahrt& vorher, const TTeilFahrt& teil);
// The same for leg i (from 0) of the legs and the leg before it; false for the first leg and outside.
bool BleibtImFahrzeug(const TTeilFahrten& teile, int i);

// The one mark a stop row carries beside its time, in the order of precedence: a request stop for
// alighting only, a vehicle change, a request stop. Step-free access is no such mark (the forms show it
// in a column of its own or only where no other mark stands).
enum class THaltMarke { Keine, NurAussteigen, Fahrzeugwechsel, Bedarfshalt };

// The mark of a stop row: bedarfHaltAus and fahrzeugWechsel as the row's stop has them (a boarding row
// has neither), hstByte the stop byte of the row (bit 2: request stop).
THaltMarke HaltMarke(bool bedarfHaltAus, bool fahrzeugWechsel, std::int32_t hstByte);

// The track behind a stop's name, " (Gl. 3)"; empty without a track.
std::string GleisText(const std::string& gleis);

// The line column of a footpath: "Fußweg", with its minutes when it takes any ("Fußweg (4 min)").
std::string FusswegText(int minuten);

// The sentences of the notes below a journey, each after its mark.
namespace FahrtHinweise {
inline constexpr const char* Rufbus = "Diese Fahrt verkehrt nur nach telefonischer Anmeldung.";
inline constexpr const char* Bedarfshalt = "Hält nur bei Bedarf.";
// A vehicle change without a text of its own.
inline constexpr const char* Fahrzeugwechsel = "Fahrzeugwechsel. Zur Weiterfahrt hier umsteigen.";
inline constexpr const char* Gleise =
    "Änderung der angegebenen Gleise vorbehalten. Auf Lautsprecherdurchsagen achten.";
inline constexpr const char* Fahrrad =
    "Fahrradmitnahme möglich, Beförderungsbedingungen und evtl. Sperrzeiten beachten.";
// The screen and the printout end it with a full stop, the clipboard and calendar texts do not.
inline constexpr const char* KnappeUmsteigezeit = "Knappe Umsteigezeit, bitte beeilen";
inline constexpr const char* SehrKnappeUmsteigezeit = "Sehr knappe Umsteigezeit, viel Glück!";
}  // namespace FahrtHinweise
