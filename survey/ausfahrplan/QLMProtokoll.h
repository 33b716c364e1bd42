#pragma once
// The log of a survey run: lines of a kind and a text, shown in the colours of the coloured message log
// of long runs (foundation/text/FarbProtokoll.h, whose kinds these are). The run asks the log after each
// step whether the user stopped it, and lets the view catch up with pending messages.
#include <string>
#include <utility>
#include <vector>

#include "foundation/text/FarbProtokoll.h"

using TQLMMeldungsArt = TProtokollArt;

class TQLMProtokoll {
public:
    virtual ~TQLMProtokoll() = default;
    // Appends one line.
    virtual void Meldung(TQLMMeldungsArt art, const std::string& text) = 0;
    // After a step: the view takes the focus and pending messages are processed.
    virtual void Weiter() {}
    // True once the user stopped the run.
    virtual bool Abgebrochen() const { return false; }
};

// A log that keeps its lines (for tools and tests); it can be told to stop after a number of steps.
class TQLMProtokollListe : public TQLMProtokoll {
public:
    void Meldung(TQLMMeldungsArt art, const std::string& text) override { Zeilen.emplace_back(art, text); }
    void Weiter() override { ++Schritte; }
    bool Abgebrochen() const override { return AbbrechenNachSchritten >= 0 && Schritte >= AbbrechenNachSchritten; }
    // The texts, one a line.
    std::vector<std::string> Texte() const;

    std::vector<std::pair<TQLMMeldungsArt, std::string>> Zeilen;
    int Schritte = 0;
    int AbbrechenNachSchritten = -1;
};
