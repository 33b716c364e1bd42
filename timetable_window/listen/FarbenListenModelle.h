#pragma once
// The two list editors of the stop-timetable presets and the colour table, as models of the list-editor
// family (timetable_window/listen/ListenEditorModell.h), and what the colour record dialog shows and checks:
//
//   THStPlanVULinienEditorModell  "Linienbezogene Logo- und Textvorgaben für Haltestellenfahrpläne"
//                                 HSTPVULIN.TXT in the data folder
//   TFarbenEditorModell           "Farben", FARBSYS.TXT in the data folder, sorted by colour number
#include <memory>
#include <string>

#include "foundation/druck/Farben.h"
#include "timetable_window/listen/ListenEditorModell.h"

class TListenEditorEinstellungen;
class TQDSFarbe;

class THStPlanVULinienEditorModell : public TListenEditorModell {
public:
    explicit THStPlanVULinienEditorModell(TListenEditorEinstellungen* gemeinsam);
    std::string ZellenText(int spalte, int index) const override;
    std::unique_ptr<TQDSTabelle> TabelleErzeugen() const override;
    // Columns 1 to 3 dark red and 4 and 5 dark blue when the line colours are in use.
    void SpaltenfarbenSetzen(bool linienfarbenVerwenden);
};

class TFarbenEditorModell : public TListenEditorModell {
public:
    explicit TFarbenEditorModell(TListenEditorEinstellungen* gemeinsam);
    std::string ZellenText(int spalte, int index) const override;
    std::unique_ptr<TQDSTabelle> TabelleErzeugen() const override;
    // Columns 2 to 4 (R, G, B) dark red and 5 to 8 (C, M, Y, K) dark blue when the line colours are in use.
    void SpaltenfarbenSetzen(bool linienfarbenVerwenden);
};

// The path of a file of the data folder: programmordner (with "\") + datPfad + name.
std::string DatenDateipfad(const std::string& programmordner, const std::string& datPfad,
                           const std::string& name);

// ---- the colour record dialog ----

// The symbol colour names the dialog offers, in order.
const std::vector<std::string>& FpbSymbolFarbNamen();

// The texts of the dialog's fields.
struct TFarbeEingabe {
    std::string Farbe;  // empty for -1
    std::string Name;
    int R = -1, G = -1, B = -1, C = -1, M = -1, Y = -1, K = -1;
    std::string FpbFarbe;
    std::string DOSFarbe;  // empty for -1
};

TFarbeEingabe FarbeEingabeAnzeigen(const TQDSFarbe& farbe);
// The checks in order (whole numbers, then the DOS colour's range) with their messages, then the transfer;
// false after the first refusal, the record unchanged.
bool FarbeEingabeUebernehmen(const TFarbeEingabe& eingabe, TQDSFarbe& farbe);
// "#" + six lower-case hexadecimal digits, empty when any of R, G, B is undefined.
std::string FarbeHTMLText(int r, int g, int b);
// The components of an HTML colour text (with or without "#", six hexadecimal digits); false otherwise.
bool FarbeAusHTMLText(const std::string& text, int& r, int& g, int& b);
// The preview colour of RGB / CMYK, clNone when a component is undefined.
TFarbe FarbeVorschauRGB(int r, int g, int b);
TFarbe FarbeVorschauCMYK(int c, int m, int y, int k);
