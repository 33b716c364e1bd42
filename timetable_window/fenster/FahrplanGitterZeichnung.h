#pragma once
// The drawing of the timetable grids: the window's palette, the index operations between grid cells and
// plan positions, and for every kind of cell the description of what is drawn (FahrplanGitterZelle.h) -
// the row numbers with the same-stop arrows, the stop names with their symbols, the trip numbers, the
// footnote row with today's bar, the optional rows of trip attributes, the times with their colours and
// marks, the data plans' tariff values, and the duty rows of the second grid.
//
// Grid layout: column 0 the row numbers, column 1 the stop names, in edit mode column 2 the reference
// trip, then one column per trip; row 0 the trip numbers, row 1 the footnotes, then the optional header
// rows, then one row per stop row of the plan. A cell rectangle runs from Left/Top to Right/Bottom, both
// inclusive.
//
// The drawing reads the model, the settings (LinienfarbenVerwenden, GerateFarbSystem, SystemFunktionen)
// and the tables of the timetable system (stops, footnotes, footnote periods, colours, lines) at paint
// time; it changes nothing.
#include <string>

#include "foundation/druck/Canvas.h"
#include "timetable_window/fenster/FahrplanGitterZelle.h"

class TFahrplanFensterModell;
class TLinienPlan;

// Fixed colours of the grid.
namespace FahrplanFarben {
constexpr TFarbe Schwarz = 0x000000;
constexpr TFarbe Navy = 0x800000;
constexpr TFarbe Rot = 0x0000FF;
constexpr TFarbe Blau = 0xFF0000;
constexpr TFarbe Gruen = 0x008000;
constexpr TFarbe Silber = 0xC0C0C0;
constexpr TFarbe Grau = 0x808080;
constexpr TFarbe Weiss = 0xFFFFFF;
constexpr TFarbe Hervorhebung = clSystemFlag | 13;      // the highlight colour of the scheme
constexpr TFarbe HervorhebungText = clSystemFlag | 14;  // its text colour
}  // namespace FahrplanFarben

// The display palette of the window (FarbenSetzen gives the values).
struct TFahrplanPalette {
    TFarbe FarbeText = clWindowText;
    TFarbe FarbeDienstzeilenText = FahrplanFarben::Navy;
    TFarbe FarbeGrund = clWindow;
    TFarbe FarbeDienstzeilenGrund = FahrplanFarben::Weiss;
    TFarbe FarbeFokusText = FahrplanFarben::HervorhebungText;
    TFarbe FarbeFokus = FahrplanFarben::Hervorhebung;
    TFarbe FarbeRot = FahrplanFarben::Rot;
    TFarbe FarbeBlau = FahrplanFarben::Blau;
    TFarbe FarbeZugeordnet = FahrplanFarben::Navy;
    TFarbe FarbeGruen = FahrplanFarben::Gruen;
    TFarbe FarbeNachMitternacht = FahrplanFarben::Navy;
    TFarbe FarbeAST;
    TFarbe FarbeSonderzeit;
    TFarbe FarbeReferenzfahrt = 0x800080;

    TFahrplanPalette() { FarbenSetzen(); }
    void FarbenSetzen();
};

// Where a cell lies and how the grid shows it.
struct TGitterZellenOrt {
    int Spalte = 0;
    int Zeile = 0;
    TRect Rechteck;
    bool Fokussiert = false;  // the grid's current cell while the grid has the input focus
    int FesteSpalten = 2;     // the grid's fixed columns (3 in edit mode)
    int AktuelleZeile = -1;   // the grid row of the current cell
};

class TFahrplanGitterZeichnung {
public:
    explicit TFahrplanGitterZeichnung(const TFahrplanFensterModell& modell);

    TFahrplanPalette Palette;
    std::string Schriftart = "Arial";  // EditorSchriftart, the font of both grids
    int Stufe = 0;                     // size step (SchriftGrosse): 0 normal, 1 large
    bool GitterZeigen = true;          // "&Gitter zeigen" is ticked
    int GrundlinienAbstand = 3;        // the baseline's distance above a cell's bottom edge
    int Zeilenhoehe = 15;              // the scaled default row height of the step
    int ZeilennummerAbstand = 16;      // scaled: the row numbers end this far before the right edge
    int PixelsPerInch = 96;            // of the device the fonts are sized for

    int GitterSchriftGroesse() const { return Stufe == 1 ? 12 : 9; }
    int KleineSchriftGroesse() const { return Stufe == 1 ? 10 : 8; }

    // ---- index operations (on the grid's fixed counts) ----
    int FesteZeilen() const;
    int ZeileZuHSt(int zeile) const;
    int HStZuZeile(int hst) const;
    static int SpalteZuFahrt(int spalte, int festeSpalten) { return spalte - festeSpalten + 1; }
    static int FahrtZuSpalte(int fahrt, int festeSpalten) { return fahrt + festeSpalten - 1; }
    static int SpalteReferenzfahrt(int festeSpalten) { return festeSpalten >= 3 ? 2 : -1; }
    static int ErsteFahrtSpalte(int festeSpalten) { return festeSpalten >= 3 ? 3 : 2; }
    static constexpr int SpalteZeilennummern = 0;
    static constexpr int SpalteHaltestellen = 1;

    // The description of a cell of the timetable grid.
    TFahrplanZelle Beschreiben(const TGitterZellenOrt& ort) const;
    // The description of a cell of the second grid (the duty rows).
    TFahrplanZelle DienstzeileBeschreiben(const TGitterZellenOrt& ort) const;

    // The text of a one- to three-digit footnote number with its blanks (" 5 " style: two blanks on each
    // side of one digit, one of two digits, none of three).
    static std::string FussnotenText(int nummer);
    // The time text of a cell of an ordinary plan (view mode, line colours), and whether it is shown as
    // a time after midnight.
    std::string ZeitZellenText(int wert, int hst, bool& nachMitternacht) const;
    // The text of a data plan's cell of data kind k.
    static std::string DatenText(int k, int wert);

private:
    struct TZellenLage;
    TZellenLage Lage(const TGitterZellenOrt& ort) const;
    void ZellenSchriftAnpassen(const TGitterZellenOrt& ort, const TZellenLage& lage, TFont& schrift) const;
    bool AusserhalbDesPlans(const TZellenLage& lage) const;
    void StoppzeileBeschreiben(const TGitterZellenOrt& ort, const TZellenLage& lage, TFahrplanZelle& z,
                               TFont& schrift) const;
    void KopfzeileBeschreiben(const TGitterZellenOrt& ort, const TZellenLage& lage, TFahrplanZelle& z,
                              TFont& schrift) const;
    TFont GitterSchrift() const;
    TFont KleineSchrift() const;
    TFont FussnotenSchrift(int nummer) const;
    void ZeitZelle(const TGitterZellenOrt& ort, int fahrt, int hst, TFahrplanZelle& z, TFont& schrift,
                   bool fokus) const;
    TFarbe ZeitZellenGrund(int fahrt, int hst) const;
    int TeilfahrtFarbnummer(int fahrt, int hst) const;
    TFarbe FussnotenPeriodenGrund(int fahrt, int hst) const;
    bool FahrtZustandFaerben(int fahrt, int hst, TFont& schrift, bool fokus) const;
    bool BedarfFaerben(int fahrt, int hst, TFont& schrift, bool fokus) const;
    void AnschlusszeileFaerben(int hst, TFont& schrift, bool fokus) const;
    void DatenZelle(const TGitterZellenOrt& ort, int fahrt, int hst, int wert, TFahrplanZelle& z,
                    const TFont& schrift) const;
    void DatenWert(const TRect& r, int k, int wert, TFahrplanZelle& z, const TFont& schrift) const;
    void Zeitwert(const TGitterZellenOrt& ort, int fahrt, int hst, int wert, TFahrplanZelle& z,
                  TFont& schrift, bool nachMitternachtFaerben) const;
    void Zeilennummer(const TGitterZellenOrt& ort, int hst, TFahrplanZelle& z, TFont& schrift,
                      bool fokus) const;
    void Fahrtnummer(const TGitterZellenOrt& ort, int fahrt, TFahrplanZelle& z, TFont& schrift) const;
    void Haltestellenname(const TGitterZellenOrt& ort, int hst, TFahrplanZelle& z, TFont& schrift,
                          bool fokus) const;
    std::string GezeigterName(int hst, TFont& schrift, bool fokus) const;
    void NamensArtFaerben(int hst, std::string& name, TFont& schrift, bool fokus) const;
    std::string NameAufbereiten(int hst, std::string name) const;
    void Haltepunktbuchstabe(int hst, int basis, const TFont& schrift, TFahrplanZelle& z) const;
    void HaltestellenSymbole(int hst, int basis, TFahrplanZelle& z) const;
    void AnkunftAbfahrtKennung(const TRect& r, int hst, TFahrplanZelle& z) const;
    void Fussnotenzeile(const TGitterZellenOrt& ort, int fahrt, TFahrplanZelle& z) const;
    void Attributzeile(const TGitterZellenOrt& ort, int fahrt, TFahrplanZelle& z) const;

    const TFahrplanFensterModell& FModell;
};
