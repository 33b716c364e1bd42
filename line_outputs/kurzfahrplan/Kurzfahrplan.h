#pragma once
// TKurzfahrplan: the short timetable of one line at one stop for one traffic-day type - every departure
// (or arrival) time of the line's trips at that stop in one flowing list, each time marked with a letter
// when its trip ends before the line's main destination and with a footnote mark, followed by the legend
// of the destinations and of the footnotes. A printable object of the print tray: filled once by Laden,
// then printed as often as wanted without changing.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/druck/DruckObjekte.h"

class TKurzfahrplan : public TDruckObjekt {
public:
    // The trip limit of a line timetable.
    static constexpr int MaxFahrten = 750;
    static constexpr int NachtBus = 12;

    struct TEintrag {
        int Zeit = 0;            // hhmm at the stop, up to 3199
        int ZielCode = 0;        // 0 none, else the destination's position 1.. in Ziele
        int FussnotenCode = 0;   // 0 none, else the footnote's running number in this timetable
        int Fussnote = 0;        // the footnote number of the timetable system, 0 none
    };
    struct TZiel {
        std::int32_t ZielHSt = 0;  // the stop shown as the trips' destination
        int EndZeile = 0;          // the row of the trips' last stop
    };

    int Art = 0;  // 1 departures, 0 arrivals; any other value takes no trip
    std::string Linie;
    std::string ExterneLinie;
    std::uint8_t Verkehrsmittel = 0;
    std::int32_t HStNummer = 0;
    int VTag = 0;
    std::string GZeit;
    std::vector<TEintrag> Abfahrten;
    // Grows as destinations come; the letters run A..Z, then a..z, then "?".
    std::vector<TZiel> Ziele;

    int AnzahlAbfahrten() const { return static_cast<int>(Abfahrten.size()); }
    int AnzahlZiele() const { return static_cast<int>(Ziele.size()); }

    // Fills the object from the whole-timetable store for the line key and traffic-day type at the
    // 1-based row; the marks hold one flag per trip (index 0 = trip 1). A departure list takes a trip's
    // plain or boarding-only time at the row, an arrival list its plain or alighting-only time, each
    // without its mark. 1 when the store has no such plan (the object stays empty), else 0. Sets Kennung.
    int Laden(const std::string& linie, int vtag, int zeile, const std::array<bool, MaxFahrten>& markierte,
              int art);

    void Drucken(TPrintData& druck, bool istLetztes) override;

    // The running footnote code of footnote number fn among the entries so far (the entry being added is
    // the last one and is not looked at).
    int FussnotenKennung(int fn) const;
    // The destination code of the stop among the entries so far; a new destination is appended with the
    // end row.
    int ZielKennung(std::int32_t hst, int endZeile);
    // Orders the destinations by their end rows (equal rows keep their order) and renumbers the entries.
    void ZieleSortieren();

    // The letter of a destination code: A..Z, a..z, then "?".
    static std::string ZielBuchstabe(int code);
    // The printed time: after midnight less 24 hours, padded to three digits ("005", "045", "930").
    static std::string ZeitText(int zeit);
};

// The short timetable as the timetable window asks for it: the marked trips given by their numbers
// (numbers outside 1..750 ignored); the object stays empty when the store has no such plan.
std::unique_ptr<TKurzfahrplan> KurzfahrplanErstellen(const std::string& linie, int vtag, int art,
                                                     const std::vector<int>& markierteFahrten, int zeile);
