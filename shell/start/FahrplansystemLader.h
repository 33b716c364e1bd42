#pragma once
// The loader of the timetable system: reads every file of the system into the global objects
// (GlobaleObjekteAnlegen must have run) in a fixed order, one step per file, each with its owning class's
// reader. A failing step shows its own message with "&Abbrechen" and "&Ignorieren"; "Ignorieren" goes on
// with the next step (the object keeps what its reader left), "Abbrechen" skips every later step.
// Failures of the stop list, the line and stop tables and the whole-timetable store switch the journey
// planner (and for the stop list and the store the timetable windows) off.
//
// Every step catches every error of its reader, whatever its kind, and reports it with the step's text and
// the error's own message (which names the file, and the lines where the reader knows them), so one
// unexpected error in one file never ends the start.
//
// The program's start drives it behind the splash window; qdtool loads a folder with it.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "foundation/system/ModalSeam.h"

class TErweiterteEinstellungen;

// The sub-folders of the timetable system (the folder settings of the extended settings), each with "\".
struct TLadeOrdner {
    std::string LSTPath = "LISTEN\\";
    std::string DATPath = "DATA\\";
    std::string TABPath = "TABELLEN\\";
    std::string LFPPath = "PLAENE\\";
    std::string STRPath = "STRASSEN\\";

    // The folders of the extended settings; an empty setting keeps its default.
    static TLadeOrdner Aus(const TErweiterteEinstellungen& einstellungen);
};

// The progress bars the loader drives; either function may be empty.
struct TStartLadeFortschritt {
    std::function<void(int)> MaxSetzen;
    std::function<void(int)> PositionSetzen;
};

// Shows one message of a failed step and returns the button pressed (mrAbort or mrIgnore). Without one
// the system's message box shows it.
using TLadeMeldung = std::function<int(const std::string& text, TMeldungsArt art)>;

// One step of the loader.
struct TLadeSchritt {
    int Nummer = 0;                // 1 ... 45; 0 for a reading without a step of its own
    std::string Datei;             // the file it reads (empty: none); named in messages where the text asks
    TMeldungsArt Art = mdWarnung;  // kind of its message box
    std::string Text;              // message text before the cause
    bool AuskunftAus = false;      // a failure switches journey planning off
    bool FahrplaeneAus = false;    // a failure switches the timetable windows off
    bool NurWennVorhanden = false; // the step runs only when its file (or Voraussetzung) exists
    std::string Voraussetzung;     // the file that must exist instead of Datei (empty: Datei)
    bool OhneDateiKeinFortschritt = false;  // without its file the bars do not advance
    bool OhneFortschritt = false;  // the step never advances the bars
    std::function<void()> Lesen;   // reads the file into its object
};

// Results of a loading run.
struct TStartLadeErgebnis {
    int Antwort = 1;  // 3 (mrAbort) after "Abbrechen", else the last message's answer, 1 without any
    bool AuskunftVerfuegbar = true;
    bool FahrplaeneVerfuegbar = true;
    bool TarifVerfuegbar = true;
    std::array<bool, 10> KategorieDateiFehlt{};  // street/facility file of category i missing or empty
    int Meldungen = 0;                           // messages shown
    std::vector<int> FehlgeschlageneSchritte;    // numbers of the steps that showed a message
    std::vector<std::string> FehlerDateien;      // their files (or folders), in order
};

// The bar maximum: one above the number of steps that advance it.
constexpr int LadeBalkenMaximum = 46;

class TFahrplansystemLader {
public:
    // programmordner: the folder of the timetable system as a text path, with or without "\" at the end.
    TFahrplansystemLader(const std::string& programmordner, const TLadeOrdner& ordner);

    // The steps in their order.
    const std::vector<TLadeSchritt>& Schritte() const { return FSchritte; }

    // Runs the steps into the global objects, then binds the calendar and checks the street files.
    TStartLadeErgebnis Laden(const TStartLadeFortschritt& fortschritt = {}, const TLadeMeldung& meldung = {});

    // The message of a failed step: its text, then the cause.
    static std::string Meldungstext(const TLadeSchritt& schritt, const std::string& ursache);

    // The cause of a missing whole-timetable store.
    std::string GesamtfahrplanFehltText() const;

private:
    void SchritteAufbauen();
    void FehlerMelden(const TLadeSchritt& schritt, const std::string& ursache, const TLadeMeldung& meldung,
                      TStartLadeErgebnis& e) const;
    void NachDemLaden(TStartLadeErgebnis& e) const;
    std::string FProgrammordner;
    TLadeOrdner FOrdner;
    std::vector<TLadeSchritt> FSchritte;
};
