#pragma once
// TKalenderBearbeitung: what the calendar editor "Kalender bearbeiten" shows and does, without its window:
// a working copy of the calendar lines, shown as a grid of days (rows) by special days (columns), with the
// column commands, the selection commands, the column store and the day-type pattern.
//
// The grid: 5 fixed columns ("Fahrplan", "WTag", "Datum", "VTagV", "VTag") and 2 fixed rows; grid row
// 2 + i is day i (0-based), grid column 4 + n special day n (1-based). A special-day cell is "/" on yellow
// (undefined), the column's letter on green (applies), "-" on red (does not apply), "?" on aqua for
// another value and "?" on fuchsia for a day that has no value for that special day.
#include <cstdint>
#include <string>

#include "foundation/druck/Farben.h"
#include "foundation/listen/IntegerList.h"
#include "timetable/kalender/QuoradaKalender.h"

class TSondertage;

// Colours of the calendar grid.
namespace KalenderFarben {
constexpr TFarbe Rgb(int r, int g, int b) {
    return static_cast<TFarbe>(r | (g << 8) | (b << 16));
}
constexpr TFarbe Gelb = Rgb(252, 254, 163);
constexpr TFarbe Gruen = Rgb(178, 223, 167);
constexpr TFarbe Rot = Rgb(255, 203, 220);
constexpr TFarbe Aqua = Rgb(0, 255, 255);
constexpr TFarbe Fuchsia = Rgb(255, 0, 255);
constexpr TFarbe Ungerade = Rgb(230, 115, 16);
constexpr TFarbe Gerade = Rgb(4, 72, 149);
constexpr TFarbe Blau = Rgb(0, 0, 255);
constexpr TFarbe TextRot = Rgb(255, 0, 0);
}  // namespace KalenderFarben

// One cell: its text, background (clNone: the grid's own) and text colour (clNone: default); special-day
// cells are centred.
struct TKalenderZelle {
    std::string Text;
    TFarbe Grund = clNone;
    TFarbe Schrift = clNone;
    bool Zentriert = false;
    bool Fest = false;  // a fixed cell (button face)
};

// The commands whose enabled state the editor keeps.
enum class TKalenderBefehl { AuswahlGruen, AuswahlRot, AuswahlGelb, SpalteEinfuegen };

class TKalenderBearbeitung {
public:
    static constexpr int FesteSpalten = 5;
    static constexpr int FesteZeilen = 2;

    TKalenderTagesListe Tage;                 // the working copy
    const TSondertage* Sondertage = nullptr;  // names of the special days, may be none
    TIntegerList Spaltenablage;               // "Tage aus Spalte kopieren": one value per day
    int SondertagAnzahl = 0;                  // special-day columns of the grid

    // The cursor (grid column and row) and the selected block (grid columns and rows, both ends included).
    int Spalte = FesteSpalten;
    int Zeile = FesteZeilen;
    int AuswahlLinks = FesteSpalten, AuswahlOben = FesteZeilen;
    int AuswahlRechts = FesteSpalten, AuswahlUnten = FesteZeilen;

    // Fills the grid anew: the largest number of special days over all days; when the special-day table
    // has more, asks whether to add the missing ones ("Ja" adds them); pads every day with 0; the cursor
    // to the first special-day cell of the first day.
    void GitterFuellen();
    int ZeilenAnzahl() const;
    int SpaltenAnzahl() const;
    TKalenderZelle Zelle(int spalte, int zeile) const;
    // The column letter of special day n: "A" + (n - 1) mod 26.
    static char SpaltenBuchstabe(int n);

    // The cursor and the block in one (a single cell).
    void Gehe(int spalte, int zeile);
    // Current special day (c) and current day index (d, 0-based).
    int AktuellerSondertag() const { return Spalte - FesteSpalten + 1; }
    int AktuellerTag() const { return Zeile - FesteZeilen; }
    bool Aktiviert(TKalenderBefehl befehl) const;

    // The three labels of the cursor.
    std::string SondertagNameText() const;
    std::string SondertagText() const;
    std::string DatumText() const;

    // ---- commands ----
    void SondertagHinzufuegen();
    void SpalteKopieren();
    // Asks, then pastes the store; false when cancelled or refused (the count error).
    bool SpalteEinfuegen();
    bool SpalteNachUnten();
    bool SpalteNachOben();
    void Invertieren();
    void AuswahlSetzen(int wert);
    void BisHierSetzen(int wert);
    void AbHierSetzen(int wert);
    void GanzeSpalteSetzen(int wert);
    void WertSetzen(int tag, int sondertag, int wert);
    int Wert(int tag, int sondertag) const;

    // "Musterbitfeld für ShowBF": the decimal VTag of every day whose label is the period, in order.
    std::string Musterbitfeld(const std::string& geltung) const;
};
