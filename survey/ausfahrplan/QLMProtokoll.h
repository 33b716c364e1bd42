#pragma once
// The log of a survey run: lines of a kind and a text, shown in colour by a rich-text view (navy
// information, green success, teal hint, orange warning, red error). The run asks the log after each
// step whether the user stopped it, and lets the view catch up with pending messages.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

enum class TQLMMeldungsArt { Information, Erfolg, Hinweis, Warnung, Fehler };

// The colour of a kind as 0xRRGGBB.
std::uint32_t QLMMeldungsFarbe(TQLMMeldungsArt art);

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
