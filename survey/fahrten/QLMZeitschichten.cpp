/*
 * Turns a trip's departure and arrival into a time-layer code. The rounded middle time is placed
 * in a band table chosen by region and day kind, and QLMZeitschichtText looks the code up in a
 * text table. The region comes from the run's edition data. QLMZeitschichtExtern takes the region
 * as an argument, while QLMZeitschichtIntern uses one set of tables for every region.
 */
#include "survey/fahrten/QLMZeitschichten.h"

#include <cmath>
#include <span>

#include "foundation/zeit/Uhrzeit.h"
#include "settings/ablage/Programmstart.h"
#include "settings/ablage/Versionsdaten.h"

namespace {

struct TBand {
    int Bis;  // highest middle time of the band (hhmm), included
    int Code;
};

// The code of the first band whose upper bound the middle time does not pass; the rest code above the
// last band. With unterFuenf, the first band ends below 500 (500 itself belongs to the second band).
int BandCode(int mitte, bool unterFuenf, std::span<const TBand> baender, int rest) {
    // Example with kGebiet1MF: middle 430 gives 10 at once. Middle 500 skips the first band and
    // gives 12, from the band ending at 900.
    if (unterFuenf && mitte < 500) return baender.front().Code;
    for (std::size_t i = unterFuenf ? 1 : 0; i < baender.size(); ++i)
        if (mitte <= baender[i].Bis) return baender[i].Code;
    // A middle time past the last bound gets rest: in region 1 on Monday to Friday, 2530 gives 10.
    return rest;
}

constexpr TBand kGebiet1MF[] = {{500, 10}, {900, 12}, {1200, 14}, {1500, 16}, {1900, 18}, {2500, 21}};
constexpr TBand kGebiet1SA[] = {{500, 30}, {1500, 32}, {2500, 35}};
constexpr TBand kGebiet1SO[] = {{500, 40}, {2500, 42}};
constexpr TBand kGebiet2MF[] = {{500, 10}, {900, 12}, {1200, 14}, {1500, 16}, {2000, 19}, {2500, 22}};
constexpr TBand kGebiet2SA[] = {{500, 30}, {1600, 33}, {2500, 36}};
constexpr TBand kGebiet2SO[] = {{500, 40}, {2500, 42}};
// Bands that are not next to each other share codes (13 and 15 twice, 11 at both ends), so one
// code can stand for several bands.
constexpr TBand kGebiet3MF[] = {{600, 11}, {900, 13}, {1300, 15}, {1900, 13}, {2100, 15}, {2900, 11}};
constexpr TBand kGebiet3SA[] = {{800, 31}, {2100, 34}, {2900, 31}};
constexpr TBand kGebiet3SO[] = {{900, 41}, {2100, 43}, {2700, 41}};
constexpr TBand kInternMF[] = {{500, 110}, {900, 111}, {1200, 112}, {1500, 113}, {1900, 114}, {2500, 116}};
constexpr TBand kInternSA[] = {{500, 120}, {1200, 121}, {1500, 122}, {1900, 124}, {2500, 126}};
constexpr TBand kInternSO[] = {{500, 130}, {1200, 131}, {1900, 132}, {2500, 134}};

struct TSchichtText {
    int Code;
    const char* Text;
};

constexpr TSchichtText kTexte[] = {
    {0, "XX0000"},       {10, "MF0000"},      {11, "MF0006_2129"}, {12, "MF0509"},      {13, "MF0609_1319"},
    {14, "MF0912"},      {15, "MF0913_1921"}, {16, "MF1215"},      {18, "MF1519"},      {19, "MF1520"},
    {21, "MF1925"},      {22, "MF2025"},      {30, "SA0000"},      {31, "SA0008_2129"}, {32, "SA0515"},
    {33, "SA0516"},      {34, "SA0821"},      {35, "SA1525"},      {36, "SA1625"},      {40, "SO0000"},
    {41, "SO0009_2129"}, {42, "SO0525"},      {43, "SO0921"},      {110, "MF0000"},     {111, "MF0509"},
    {112, "MF0912"},     {113, "MF1215"},     {114, "MF1519"},     {115, "MF1520"},     {116, "MF1925"},
    {117, "MF2025"},     {120, "SA0000"},     {121, "SA0512"},     {122, "SA1215"},     {123, "SA1216"},
    {124, "SA1519"},     {125, "SA1620"},     {126, "SA1925"},     {127, "SA2025"},     {130, "SO0000"},
    {131, "SO0512"},     {132, "SO1219"},     {133, "SO1220"},     {134, "SO1925"},     {135, "SO2025"},
};

}  // namespace

int QLMGebiet(const TVersionsdaten* versionsdaten) {
    if (versionsdaten == nullptr) return 1;
    // The flags are tested in this order, so data with several flags set takes the first one.
    // Without any flag the region is 1.
    if (versionsdaten->VelmtalAusgabe != 0) return 1;
    if (versionsdaten->OberkarstAusgabe != 0) return 2;
    if (versionsdaten->DrevenstadtAusgabe != 0) return 3;
    return 1;
}

int QLMGebiet() {
    return QLMGebiet(Versionsdaten.get());
}

int QLMMittelzeit(int abfahrt, int ankunft) {
    // For example, 800 and 915 give (480 + 555) * 0.5 = 517.5. That rounds to the even 518, which
    // is 838.
    const double mitte = (HHMMZuMinuten(abfahrt) + HHMMZuMinuten(ankunft)) * 0.5;
    // Rounded to the nearest minute, a half to the even one.
    return MinutenZuHHMM(static_cast<int>(std::nearbyint(mitte)));
}

int QLMZeitschichtExtern(int tagesart, int abfahrt, int ankunft, int gebiet) {
    const int m = QLMMittelzeit(abfahrt, ankunft);
    // Day kinds 4 to 6 count as Monday to Friday here, but not in QLMZeitschichtIntern. Any kind
    // outside 1 to 6 gives 0.
    const bool mf = tagesart == 1 || (tagesart >= 4 && tagesart <= 6);
    switch (gebiet) {
        case 1:
            if (mf) return BandCode(m, true, kGebiet1MF, 10);
            if (tagesart == 2) return BandCode(m, true, kGebiet1SA, 30);
            if (tagesart == 3) return BandCode(m, true, kGebiet1SO, 40);
            return 0;
        case 2:
            if (mf) return BandCode(m, true, kGebiet2MF, 10);
            if (tagesart == 2) return BandCode(m, true, kGebiet2SA, 30);
            if (tagesart == 3) return BandCode(m, true, kGebiet2SO, 40);
            return 0;
        case 3:
            // Region 3 passes false, so its first band ends at its own bound: on Monday to Friday,
            // middle 559 and 600 both give 11.
            if (mf) return BandCode(m, false, kGebiet3MF, 10);
            if (tagesart == 2) return BandCode(m, false, kGebiet3SA, 30);
            if (tagesart == 3) return BandCode(m, false, kGebiet3SO, 40);
            return 0;
        default:
            return 0;
    }
}

int QLMZeitschichtIntern(int tagesart, int abfahrt, int ankunft) {
    const int m = QLMMittelzeit(abfahrt, ankunft);
    // For example, a Saturday middle of 1230 is not below 500 and is past 1200, so it gives 122
    // from the band ending at 1500.
    if (tagesart == 1) return BandCode(m, true, kInternMF, 110);
    if (tagesart == 2) return BandCode(m, true, kInternSA, 120);
    if (tagesart == 3) return BandCode(m, true, kInternSO, 130);
    return 0;
}

std::string QLMZeitschichtText(int code) {
    // External and internal codes share texts in places: 10 and 110 both give "MF0000", so the
    // text alone does not show which kind was written.
    for (const TSchichtText& t : kTexte)
        if (t.Code == code) return t.Text;
    return "??????";
}
