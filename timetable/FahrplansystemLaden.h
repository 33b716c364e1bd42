#pragma once
// The loading of a timetable system into the global objects (GlobaleObjekteAnlegen must have run): the
// files of the system folder in their fixed order, one step per file, each read by its owning class.
// A failing step is reported with its own message (kind warning or error, buttons "&Abbrechen" and
// "&Ignorieren"); "Ignorieren" goes on with the next step, "&Abbrechen" skips the rest. Each step turns
// only the errors of its kind into a message (file errors, conversion errors or any error); another
// error ends the loading and passes on.
//
// The folders are the system folder + the sub-folders of the extended settings (LSTPath, DATPath,
// TABPath, LFPPath, STRPath); the special-character file is "SYSTEM\Qd.sch" below the system folder.
// The window of the start shows the progress and passes a message function that shows the box.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "foundation/ModalSeam.h"

struct TLadeErgebnis {
    // mrAbort when the user broke off, else the answer to the last message, mrOk when none was shown.
    int Antwort = mrOk;
    bool AuskunftVerfuegbar = true;     // the journey planner can work
    bool FahrplaeneVerfuegbar = true;   // the timetable windows can work
    bool TarifVerfuegbar = true;        // the fare functions can work
    std::array<bool, 10> KategorieDateiFehlt{};  // street/facility file of category i missing or empty
    int Meldungen = 0;                  // messages shown
    std::vector<std::string> FehlerDateien;  // the files (or folders) of the steps that failed, in order
};

// Shows one message of a failed step; returns the button pressed (mrAbort or mrIgnore).
using TLadeMeldung = std::function<int(const std::string& text, TMeldungsArt art)>;
// Called after each step that advances the progress.
using TLadeFortschritt = std::function<void()>;

// The number of steps that advance the progress (the bar's maximum is one more).
constexpr int LadeSchritte = 45;

// Loads the timetable system of the folder (a system text path with or without "\" at the end). Without
// a message function the message box of the system shows the messages.
TLadeErgebnis FahrplansystemLaden(const std::string& systemOrdner, const TLadeMeldung& meldung = {},
                                  const TLadeFortschritt& fortschritt = {});
