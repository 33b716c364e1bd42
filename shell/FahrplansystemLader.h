#pragma once
// The loader of the timetable system: reads every file of the system into its objects in a fixed order,
// one step per file. A failing step shows its own message with "&Abbrechen" and "&Ignorieren";
// "Ignorieren" goes on with the next step (the object keeps what its reader left), "Abbrechen" skips every
// later step. Failures of the stop list, the line and stop tables and the whole-timetable store switch the
// journey planner (and for the stop list and the store the timetable windows) off.
//
// Every step catches every error of its reader, whatever its kind, and reports it with the step's text and
// the error's own message (which names the file, and the lines where the reader knows them), so one
// unexpected error in one file never ends the start.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "foundation/ModalSeam.h"
#include "shell/FahrplansystemObjekte.h"

// The sub-folders of the timetable system (the folder settings of the extended settings), each with "\".
struct TLadeOrdner {
    std::string LSTPath = "LISTEN\\";
    std::string DATPath = "DATA\\";
    std::string TABPath = "TABELLEN\\";
    std::string LFPPath = "PLAENE\\";
    std::string STRPath = "STRASSEN\\";
};

// The progress bars the loader drives; either function may be empty.
struct TStartLadeFortschritt {
    std::function<void(int)> MaxSetzen;
    std::function<void(int)> PositionSetzen;
};

// One step of the loader.
struct TLadeSchritt {
    int Nummer = 0;
    std::string Datei;             // the file it reads (empty: none); named in messages where the text asks
    TMeldungsArt Art = mdWarnung;  // kind of its message box
    std::string Text;              // message text before the cause
    bool AuskunftAus = false;      // a failure switches journey planning off
    bool FahrplaeneAus = false;    // a failure switches the timetable windows off
    bool NurWennVorhanden = false; // the step runs only when the file exists
    bool OhneDateiKeinFortschritt = false;  // without its file the bars do not advance
    std::function<void()> Lesen;   // reads the file into its object; empty: nothing to read yet
};

// Results of a loading run.
struct TStartLadeErgebnis {
    int Antwort = 1;  // 3 (mrAbort) after "Abbrechen", else the last message's answer, 1 without any
    bool AuskunftVerfuegbar = true;
    bool FahrplaeneVerfuegbar = true;
    bool TarifVerfuegbar = true;
    std::array<bool, 10> KategorieDateiFehlt{};
    std::vector<int> FehlgeschlageneSchritte;  // numbers of the steps that showed a message
};

// The bar maximum: one above the number of steps that advance it.
constexpr int LadeBalkenMaximum = 46;

class TFahrplansystemLader {
public:
    // programmordner: the program folder as a text path with a trailing "\".
    TFahrplansystemLader(const std::string& programmordner, const TLadeOrdner& ordner,
                         const TFahrplansystemObjekte& objekte);

    // The steps in their order.
    const std::vector<TLadeSchritt>& Schritte() const { return FSchritte; }

    // Runs the steps, then binds the calendar and checks the street files.
    TStartLadeErgebnis Laden(const TStartLadeFortschritt& fortschritt = {});

    // The message of a failed step: its text, then the cause.
    static std::string Meldungstext(const TLadeSchritt& schritt, const std::string& ursache);

    // The cause of a missing whole-timetable store.
    std::string GesamtfahrplanFehltText() const;

private:
    void SchritteAufbauen();
    std::string FProgrammordner;
    TLadeOrdner FOrdner;
    TFahrplansystemObjekte FObjekte;
    std::vector<TLadeSchritt> FSchritte;
};
