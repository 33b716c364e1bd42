#pragma once
// The shown journey as plain text for the clipboard: one line of fixed-width columns per detail row after the
// first (shell/fahrt/FahrtDetailzeilen.h), built from the row codes and the journey's points, with the hint
// options of the result window applied, so that the text holds what the window shows, in the same order.
#include <string>
#include <vector>

#include "shell/fahrt/FahrtDetailzeilen.h"

class TFahrt;
struct TPlanerUmgebung;

// The ticks of the result window that change the text.
struct TFahrtTextOptionen {
    bool Tarif = false;             // "&Tarif": the fare rows carry their text (else empty lines)
    bool Gleise = false;            // "&Gleise": tracks after the stop names
    bool Abfahrtsbereiche = false;  // "Abfahrtsberei&che": departure-area letters after departure stops
    bool Fahrradhinweise = false;   // "Hinweise zur &Fahrradmitnahme": " F" after a leg with bicycles
};

// One line per detail row after the first; every row gives a line, an empty one when it has no text. The
// journey gives the validity row and the fares; the environment the stop names, the footnote texts, the
// traffic-day names and the clock format.
std::vector<std::string> FahrtAlsText(const TDetailDaten& daten, const TFahrt& fahrt,
                                      const std::vector<std::string>& codes,
                                      const TFahrtTextOptionen& optionen, const TPlanerUmgebung& umgebung);

// The lines joined as one text, each line followed by CR LF (the last one too).
std::string FahrtTextZusammenfuegen(const std::vector<std::string>& zeilen);
