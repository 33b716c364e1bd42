#pragma once
// The summary of the special wishes in the request panel of the main window: a column of small labels
// ("Ohne" the switched-off transport modes and lines, "Mit" the allowed special lines, the stops without
// changing, the transfer-time factor, the engine switches, the transfer-time increases of the run, or
// "Keine"). The labels are placed here; the window only creates them at the given positions.
#include <functional>
#include <string>
#include <vector>

#include "foundation/druck/Farben.h"

class TSonderwunsche;
class TUmstZeitErhohungen;

// One label of the summary. Without Farbig it has the window's text colour and no background.
struct TSonderwunschLabel {
    std::string Text;
    int X = 0;
    int Y = 0;
    bool Fett = false;
    bool Farbig = false;
    TFarbe Textfarbe = 0;
    TFarbe Hintergrund = clNone;
};

// What the summary is measured and filled with.
struct TSonderwunschUmfeld {
    std::function<int(const std::string& text, bool fett)> Breite;  // the pixel width of a label's text
    int PanelBreite = 0;
    int PanelHoehe = 0;
    int Zeilenhoehe = 0;                                   // the window's font height + 4
    std::function<std::string(int)> HaltestellenName;      // the name of a stop number
    const TUmstZeitErhohungen* UmstZeitErhohungen = nullptr;
};

// The summary's labels in order. ohneLinienvorgabe false gives the single row "Linienvorgabe ist aktiv!"
// in place of the transport modes and lines.
std::vector<TSonderwunschLabel> SonderwunschZeilen(const TSonderwunsche& wunsche, bool ohneLinienvorgabe,
                                                   const TSonderwunschUmfeld& umfeld);
