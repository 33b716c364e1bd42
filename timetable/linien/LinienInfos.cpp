/*
 * Describes one row of the line information list as a record whose columns are read and written
 * through the Felder table. The table class creates such records and loads a file with a
 * line-by-line check.
 */
#include "timetable/linien/LinienInfos.h"

#include <algorithm>

#include "foundation/system/Fehler.h"
#include "foundation/text/Zeichenklassen.h"
#include "timetable/grund/QDSZeilenPruefung.h"

namespace {

char PosAusText(const std::string& text) {
    // Example: "kasten" gives 'K', while "x" and "" give 'F'.
    if (text.empty()) return 'F';
    const char c = AsciiGross(text[0]);
    return (c == 'A' || c == 'F' || c == 'K') ? c : 'F';
}

std::string RealText(double wert, double auslassen) {
    // The default value is written as an empty cell.
    return wert == auslassen ? std::string() : ZahlZuText(wert, 3);
}

}  // namespace

// Listed in the order of the header set by the TLinienInfos constructor; where a function is
// given, the third entry sets the field from the cell text and the fourth builds the cell text.
const std::array<TQDSFeld<TLinienInfo>, 11> TLinienInfo::Felder = {{
    {"AKTIV", &TLinienInfo::AKTIV},
    {"FPL", &TLinienInfo::FPL},
    {"POS", &TLinienInfo::POS,
     [](TLinienInfo& r, const char*, const std::string& w) { r.POS = PosAusText(w); }},
    {"AL", &TLinienInfo::AL, nullptr, [](const TLinienInfo& r) { return RealText(r.AL, 0); }},
    {"AT", &TLinienInfo::AT, nullptr, [](const TLinienInfo& r) { return RealText(r.AT, 0); }},
    {"AW", &TLinienInfo::AW, nullptr, [](const TLinienInfo& r) { return RealText(r.AW, 1); }},
    {"AH", &TLinienInfo::AH, nullptr, [](const TLinienInfo& r) { return RealText(r.AH, 1); }},
    {"LIN", &TLinienInfo::LIN},
    {"HST", &TLinienInfo::HST, &GanzzahllisteSpalte<&TLinienInfo::HST>},
    {"MAST", &TLinienInfo::MAST},
    {"TEXT", &TLinienInfo::TEXT, true},
}};

TLinienInfo::TLinienInfo(std::int32_t tag, TQDSTabelle* tabelle) : TQDSFelderRec(tag, tabelle) {
    Clear();
}

std::string TLinienInfo::DisplayText() const {
    return LIN.GetCommaText();
}

// These defaults are the values that RealText leaves empty, so a cleared record writes empty AL to
// AH.
void TLinienInfo::Clear() {
    AKTIV = true;
    FPL.Clear();
    POS = 'F';
    AL = AT = 0;
    AW = AH = 1;
    LIN.Clear();
    HST.Clear();
    MAST.Clear();
    TEXT.clear();
    Lesefehler.clear();
}

TLinienInfos::TLinienInfos(std::int32_t tag) : TQDSTabelle(tag, &QDSRecErzeugen<TLinienInfo>) {
    Header.SetSemicolonText("AKTIV;FPL;POS;AL;AT;AW;AH;LIN;HST;MAST;TEXT");
}

std::int32_t TLinienInfos::LoadFromFile(const std::string& dateiName) {
    return QDSTabelleZeilengeprueftLaden<TLinienInfo>(*this, dateiName);
}

void TLinienInfos::Load(const std::string& dateiName) {
    LoadFromFile(dateiName);
}

void TLinienInfos::Save(const std::string& dateiName) {
    SaveToFile(dateiName);
}

TLinienInfo* TLinienInfos::Items(int index) const {
    // Null when the item is not a TLinienInfo.
    return dynamic_cast<TLinienInfo*>(TQDSTabelle::Items(index));
}
