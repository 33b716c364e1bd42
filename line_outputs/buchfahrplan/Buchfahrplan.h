#pragma once
// TBuchfahrplan: a line timetable laid out as the table of a printed timetable book - one line, one
// direction, one traffic-day type; the stops as rows, the trips as columns. Laden builds it from a plan of
// the whole-timetable store, filtered by the marks of the timetable window and the options of the book
// dialog, and (when the editor settings ask for it) condenses regular runs into interval columns
// (line_outputs/buchfahrplan/Taktverdichtung.h). The print and the exports read it afterwards.
//
// Rows and columns are 1-based in every operation. Cells (int16): 0 and above a time hhmm as the line
// timetable gives it (with its alighting/boarding marks; a time difference in the rows "-UZoben" and
// "-UZunten"); -1 no time; -11 a footnote marker cell while a block is printed; -101 and below and -30000
// interval codes (line_outputs/buchfahrplan/TaktCodes.h).
//
// Laden works on a copy of the plan it fetched: marking the bold rows and filling the "-UZ" rows change a
// plan, and the store's cached plan is shared by every reader.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/druck/DruckObjekte.h"
#include "foundation/listen/IntegerList.h"
#include "foundation/listen/MyStringList.h"
#include "foundation/zeit/DatumZeit.h"
#include "line_outputs/buchfahrplan/BuchplanFahrtAttrLinien.h"
#include "stop_timetables/modell/VerlaufTeile.h"
#include "timetable/plaene/BedarfHalte.h"
#include "timetable/plaene/LinienPlanAttribute.h"
#include "timetable/plaene/ZeitenSpalten.h"

class TLinienPlan;

// Per trip of the plan (index 0 = trip 1) / per row of the plan (index 0 = row 1): marked in the window.
using TBuchplanFahrtMarken = std::array<bool, 750>;
using TBuchplanZeilenMarken = std::array<bool, 150>;

class TBuchfahrplan : public TDruckObjekt {
public:
    static constexpr int MaxSpalten = 750;
    static constexpr int MaxZeilen = 150;
    // Cell values besides times.
    static constexpr int KeineZeit = -1;
    static constexpr int FussnotenMarkeZelle = -11;
    // Row roles.
    static constexpr int ZeileOhneArt = 0;
    static constexpr int ZeileAb = 1;
    static constexpr int ZeileAn = 2;

    TBuchfahrplan();
    ~TBuchfahrplan() override;
    TBuchfahrplan(const TBuchfahrplan&) = delete;
    TBuchfahrplan& operator=(const TBuchfahrplan&) = delete;

    // ---- accessors (1-based) ----
    void SetZeit(int spalte, int zeile, int wert);
    int GetZeit(int spalte, int zeile) const;
    void SetHStFlags(int zeile, std::uint16_t wort);
    std::uint16_t GetHStFlags(int zeile) const;
    void SetHaltepunkt(int zeile, std::uint8_t buchstabe);
    std::uint8_t GetHaltepunkt(int zeile) const;
    void SetHStAttribut(int zeile, std::int32_t wert);
    std::int32_t GetHStAttribut(int zeile) const;
    void SetFahrtAttribut(int spalte, const TFahrtattribut& attribut);
    TFahrtattribut GetFahrtAttribut(int spalte) const;
    void SetZeilenArt(int zeile, int art);
    int GetZeilenArt(int zeile) const;
    // The trip flag byte, footnote 1 of the column's trip (0 outside 1..750); the display stop number of a
    // row (0 outside 1..150).
    std::uint8_t GetSpaltenFlags(int spalte) const;
    std::int16_t GetSpaltenFussnote(int spalte) const;
    std::int16_t GetHStNummer(int zeile) const;

    // Resize: a count below 0 counts as 0; new cells -1, new records and words 0.
    void SetSpaltenAnzahl(int n);
    void SetZeilenAnzahl(int n);

    // Some cell of the column is below -100 (an interval column).
    bool HatTaktZelle(int spalte) const;
    // Width of the stop-name column in characters: the longest stop name of the rows, at least 30, rounded
    // up to a multiple of 5.
    int HStSpaltenBreite() const;
    // Appends the footnote number unless present; its marker (position + 1).
    int FussnoteAufnehmen(int fussnote);
    // No cell of the row in the column range holds a time or a footnote marker; true for an empty range.
    bool ZeileOhneZeiten(int zeile, int ersteSpalte, int letzteSpalte) const;
    // The column has a time at a selected real-stop row above the row and at one below it (index 0 of the
    // selection = row 1).
    bool DurchfahrtZwischenHalten(int spalte, int zeile, const TBuchplanZeilenMarken& auswahl) const;

    // Builds the table from the plan of the key and type (see above): 0 done, 1 the store has no such plan
    // (the object stays empty). Periods: 0 = open end. The footnote lists may be nullptr.
    int Laden(const std::string& linie, int vtag, const TBuchplanFahrtMarken& fahrtMarken,
              const TBuchplanZeilenMarken& zeilenMarken, bool mitDeaktivierten, const std::string& nurLinie,
              const TIntegerList* nurFussnoten, const TIntegerList* nichtFussnoten, TDateTime zeitraumAnfang,
              TDateTime zeitraumEnde);
    // The roles of the rows ("ab", "an") from the stops, stopping points and connection rows.
    void ZeilenArtenBestimmen();

    // Prints the table into the page frame (line_outputs/buchdruck/BuchplanDruck.h).
    void Drucken(TPrintData& druck, bool istLetztes) override;
    // The table as lines of an export format (1 Windows text, 2 DOS text, 8 CSV); the marker cells a
    // block writes are set back, so the table stays as it was (line_outputs/buchexport/BuchplanExport.h).
    TMyStringList AlsText(int format);
    // AlsText saved to the file, with Retry and Cancel on a write error.
    void AlsTextSpeichern(const std::string& datei, int format);
    // AlsText as plain text on the clipboard.
    void InZwischenablage(int format);

    // ---- the table ----
    int SpaltenAnzahl = 0;
    int ZeilenAnzahl = 0;
    TZeitenSpalten Zeiten;
    THStByte HStFlags;  // 0-based positions (row - 1)
    THStAttribute HStAttribute;
    TFahrtAttribute FahrtAttribute;
    TIntegerList ZeilenArten;  // index row - 1
    TIntegerList Haltepunkte;  // index row - 1

    // ---- the plan ----
    std::string Linie;             // without direction letter
    std::string LinienSchluessel;  // as given to Laden
    std::string ExtLinie;
    std::uint8_t VMittel = 0;
    std::int32_t VTag = 0;
    std::string Fahrplanperiode;  // at most 7 characters
    std::int32_t LinienFussnote = 0;
    TVerlaufTeile Verlauf{true, true};  // at most 8 parts
    bool MobHinweise = false;
    bool Null24Uhr = false;
    bool Abfahrtsbereiche = false;
    TBedarfHalte BedarfHalte;  // renumbered to the book's columns and rows

    // Index = column / row (index 0 unused).
    std::array<std::uint8_t, MaxSpalten + 1> SpaltenFlags{};
    std::array<std::int16_t, MaxSpalten + 1> SpaltenFussnoten{};
    std::array<std::int16_t, MaxZeilen + 1> HStNummern{};

    TMyStringList KHinweise;
    TMyStringList FHinweise;
    TMyStringList Hinweise;
    TIntegerList Fussnoten;  // in order of first use; marker = position + 1
    bool MitDeaktivierten = false;
    bool OhneFahrtLinie = false;
    TBuchplanFahrtAttrLinien FahrtAttrLinien;
    std::string NurLinie;
    TDateTime ZeitraumAnfang = 0;
    TDateTime ZeitraumEnde = 0;

private:
    void KopfUebernehmen(const TLinienPlan& plan);
    void HinweiseLesen();
    void ZeilenUebernehmen(const TLinienPlan& plan, const TBuchplanZeilenMarken& zeilenMarken,
                          std::vector<int>& planZeilen);
    void FahrtenUebernehmen(const TLinienPlan& plan, const TBuchplanFahrtMarken& fahrtMarken,
                           bool mitDeaktivierten, const TIntegerList* nurFussnoten,
                           const TIntegerList* nichtFussnoten, const std::vector<int>& planZeilen);
};
