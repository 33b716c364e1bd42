#pragma once
// The weekday merge: a trip list with one entry per trip and weekday becomes a merged survey sheet with
// one entry per distinct trip, its weekday flags and its course on each weekday.
class TQLMFahrt;
class TQLMFahrtenliste;
class TQLMFahrtenlisteZus;

// The two trips are the same trip on different weekdays: LINIE, RICHTUNG, VTAGEXT, FUSSN1, FUSSN2, VON,
// NACH, ABZEIT, ANZEIT, FZGTYP and ANRUF equal (texts exactly).
bool QLMFahrtGleich(const TQLMFahrt& a, const TQLMFahrt& b);

// Empties the merged list, then merges every source trip in list order: the first equal merged trip (a
// copy of the source trip when there is none) gets the weekday flag and the weekday's course of the
// source's WTAG (0: Monday to Friday at once; other codes than 0, 10 .. 70 change nothing).
void QLMWochentageZusammenfassen(const TQLMFahrtenliste& quelle, TQLMFahrtenlisteZus& ziel);
