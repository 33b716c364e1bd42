#pragma once
// One connection search, pass by pass over the number of lines a journey may have: pass b lets method
// A (first pass only) and method B build line combinations of up to b lines, or takes the line preset's
// combinations, checks them against the line plans and chains the usable ones into journeys. The passes
// stop on the rules below or when the user cancels. The search window shows the marks this run sets and
// hands its two buttons to Abbrechen and Uberspringen; the steps themselves are given by the caller, so
// the rules run headless with the real steps or with a test's.
#include <cstdint>
#include <string>

class TLinienKombination;
class TLinienKombinationen;

// Marks of the search window, characters of its symbol font.
enum TSuchMarke : std::uint8_t {
    smLeer = 0,
    smOffen = 0xA8,        // pass not yet run
    smAStern = 0xAC,       // method A is running
    smLaeuft = 0xE0,       // this step is running
    smFertig = 0xFC,       // this step is done
    smNichtsNeues = 0xFD,  // the pass brought no new journey
    smNeueFahrten = 0xFE,  // the pass brought new journeys
};

// The three status marks.
enum TSuchStatus : int { ssSuchen = 0, ssPruefen = 1, ssRechnen = 2 };

// The steps of a search as the search calls them.
class TVerbindungSucheSchritte {
public:
    virtual ~TVerbindungSucheSchritte() = default;

    // The request and the settings the rules read.
    virtual bool OhneLinienvorgabe() const = 0;
    virtual bool ASternVerwenden() const = 0;
    virtual bool QdAlgorithmusVerwenden() const = 0;
    virtual int SicherheitProzent() const = 0;
    virtual bool NurUSARAmAnfang() const = 0;
    // A search begins: its working state begins afresh (the request's time, no blocked lines).
    virtual void SucheBeginnen() = 0;
    // The search has ended (also when a step threw).
    virtual void SucheBeenden() {}

    // The finished combinations were prepared for exactly this request.
    virtual bool FertigeKombinationenPassen() const = 0;
    // Method A: the lines of its journey into the combination (left empty on failure or cancel).
    virtual void ASternSuchen(TLinienKombination& ergebnis) = 0;
    // Method B with at most b lines: the diagnosis code (0 none, 1-12); zeitLimit in seconds (0 none).
    virtual int KombinationenSuchen(TLinienKombinationen& kombinationen, int b, double zeitLimit, bool& zuWenig,
                                    int kombiGrenze) = 0;
    virtual void AusLinienvorgabe(TLinienKombinationen& kombinationen) = 0;
    // Checks the combinations (and the A* combination) into the finished combinations.
    virtual void Prufen(TLinienKombinationen& kombinationen, const TLinienKombination& aStern,
                        int kombiGrenze) = 0;
    // Chains the finished combinations into journeys of the journey list; zeitLimit (seconds, 0 none)
    // bounds the enumeration of their chains as it bounds a method-B build.
    virtual void FahrtenBerechnen(double zeitLimit) = 0;
    virtual int FahrtenAnzahl() const = 0;
    // Sets the stop flag of the journey list and the A* search's (a skip or a cancel).
    virtual void SchrittBeenden() = 0;
};

// What the search shows: the search window in the program, nothing or a recorder headless.
class TVerbindungSucheAnzeige {
public:
    virtual ~TVerbindungSucheAnzeige() = default;
    virtual void StatusSetzen(TSuchStatus /*status*/, TSuchMarke /*marke*/) {}
    // The mark of finished pass n (1-10).
    virtual void PassMarkeSetzen(int /*n*/, TSuchMarke /*marke*/) {}
    // From pass 12 on: the number of the running pass.
    virtual void PassNummerZeigen(int /*b*/) {}
    // Shows the journeys found so far; the number of legs of the best one (0 when there is none).
    virtual int ErgebnisZeigen() { return 0; }
    // The hint dialog of a diagnosis code (21-24 start, 31-34 destination, 41-44 via stop, with that
    // place's stop); true when closed with OK.
    virtual bool HinweisZeigen(int /*hinweis*/) { return true; }
};

// The hint of a diagnosis code of method B (21-24, 31-34, 41-44); 0 for none.
int SuchHinweis(int diagnose);

// The time limit in seconds that the search command gives a search, for a search at one time as for each
// search of a time range: 10 seconds divided by the machine-speed factor, rounded, at least 3
// and at most 59 (a slow machine gets more time, a fast one less). A search at one time gets it too, so
// that no single request can keep the program busy for minutes.
int SuchZeitLimit(double geschwindigkeitsfaktor);

class TVerbindungSuche {
public:
    TVerbindungSuche(TVerbindungSucheSchritte& schritte, TVerbindungSucheAnzeige& anzeige)
        : FSchritte(schritte), FAnzeige(anzeige) {}

    // Runs one search; zeitLimit bounds the whole search in seconds (0 none): the method-B builds and the
    // chainings of all passes share it, each getting what is left, and no pass starts once it is up.
    // still suppresses the hints. The diagnosis code of the last method-B build.
    int Suchen(int zeitLimit, bool still);

    // "Suche abbrechen": ends the running step and the search.
    void Abbrechen();
    // "Teilschritt beenden": ends the running step; the search goes on with the next.
    void Uberspringen();

    bool Abbruch() const { return FAbbruch; }
    // The limit of the check: SicherheitProzent / 100 × 160, rounded.
    int KombiGrenze() const { return FKombiGrenze; }
    // The passes run so far (b of the last one).
    int Passe() const { return FPasse; }

private:
    void StatusLeeren();
    // A pass of the automatic search: its number, whether it kept too few combinations, and the code
    // of the build of its combinations.
    struct TPassErgebnis {
        int Nummer = 0;
        bool ZuWenig = false;
        int Code = 0;
    };
    // After pass p (n journeys before it): method A's combination on the first pass, then the
    // combinations of the next pass.
    TPassErgebnis KombinationenBilden(int p, int n, TLinienKombination& aStern,
                                      TLinienKombinationen& kombinationen);
    // What is left of the search's time limit in seconds (0 without a limit; once the time is up a
    // millisecond, so that a step started then stops at once), and whether it is up.
    double Restzeit() const;
    bool ZeitUm() const;
    // Whether another pass follows the automatic pass, angezeigt the count the result display gave.
    bool WeitererPass(const TPassErgebnis& pass, int angezeigt) const;

    TVerbindungSucheSchritte& FSchritte;
    TVerbindungSucheAnzeige& FAnzeige;
    TLinienKombinationen* FKombinationen = nullptr;  // the running pass's, nullptr between passes
    int FKombiGrenze = 0;
    int FPasse = 0;
    bool FAbbruch = false;
    double FEnde = 0;  // the end of the search's time (the seam's clock, days), 0 without a limit
};
