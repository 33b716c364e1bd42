#pragma once
// One run of the main program: the program folder and version data, the settings read, the main window
// created (which loads the timetable system), shown and run until it closes, the settings written back.
// However the run ends, by an exception too, the global objects and the version data are freed.
#include <filesystem>
#include <functional>

class TMainForm;
class TStartUpForm;

struct TProgrammlaufOptionen {
    // The program folder; empty: the folder of the running program file.
    std::filesystem::path Programmordner;
    // Instead of the event loop (tests): gets the shown main window and closes it when done.
    std::function<void(TMainForm&)> StattEreignisschleife;
    // Called with the splash window once it shows.
    std::function<void(TStartUpForm&)> StartfensterGezeigt;
    // The speed calibration; empty: the real one.
    std::function<double()> Kalibrierung;
};

// Needs the QApplication; returns the exit code.
int QuoradaAusfuehren(const TProgrammlaufOptionen& optionen);
