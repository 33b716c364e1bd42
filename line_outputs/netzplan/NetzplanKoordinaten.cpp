/*
 * Keeps a plan's hot spots as a list and reads and writes them as semicolon-separated text.
 * Loading splits the text into lines, converts the first three fields of each line with GanzeZahl
 * and adds each point through Neu, which fills in the name when a stop list is set. LoadFromFile
 * parses into a separate list first, so a bad file leaves the current hot spots in place. Saving
 * writes a dated header and then one right-aligned line per hot spot, with the stop's long name as
 * a trailing comment.
 */
#include "line_outputs/netzplan/NetzplanKoordinaten.h"

#include <charconv>
#include <cmath>

#include "foundation/listen/MyStringList.h"
#include "foundation/system/Dateien.h"
#include "foundation/system/Fehler.h"
#include "foundation/text/Namenstabellen.h"
#include "foundation/text/TextHelfer.h"
#include "foundation/zeit/Datum.h"
#include "settings/ablage/Hersteller.h"
#include "timetable/grund/Typografie.h"
#include "timetable/haltestellen/Haltestellen.h"

namespace {

// Accepts blanks around the number and one leading "+", which std::from_chars alone would reject.
// Anything else is refused: " 12 " gives 12, while "12a" or an empty text raise EConvertError.
std::int32_t GanzeZahl(const std::string& roh) {
    const std::string text = Getrimmt(roh);
    std::int32_t wert = 0;
    const char* ende = text.data() + text.size();
    const auto [p, fehler] = std::from_chars(text.data() + (!text.empty() && text[0] == '+' ? 1 : 0), ende, wert);
    if (text.empty() || fehler != std::errc() || p != ende)
        throw EConvertError("'" + text + "' ist kein gültiger Integerwert");
    return wert;
}

std::string Rechtsbuendig(std::int32_t zahl, std::size_t breite) {
    std::string text = std::to_string(zahl);
    // Pads the number to the width but never cuts it: 12345 at width 4 stays five characters long.
    if (text.size() < breite) text.insert(0, breite - text.size(), ' ');
    return text;
}

}  // namespace

TNetzplanKoordinaten::TNetzplanKoordinaten(const THaltestellen* haltestellen) : Haltestellen(haltestellen) {}

TNetzplanKoordinate* TNetzplanKoordinaten::FindAt(int x, int y, int radius) const {
    for (int i = 0; i < Count(); ++i) {
        TNetzplanKoordinate* k = Items(i);
        const double dx = k->X - x;
        const double dy = k->Y - y;
        // The distance must be strictly below radius, so a point exactly radius away is not a hit.
        // The first hit in list order wins, even if a later point is closer.
        if (std::sqrt(dx * dx + dy * dy) < radius) return k;
    }
    return nullptr;
}

TNetzplanKoordinate* TNetzplanKoordinaten::FindHSt(std::int32_t hstNr) const {
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->HStNr == hstNr) return Items(i);
    return nullptr;
}

TNetzplanKoordinate* TNetzplanKoordinaten::Neu(std::int32_t hstNr, std::int32_t x, std::int32_t y) {
    auto k = std::make_unique<TNetzplanKoordinate>();
    k->HStNr = hstNr;
    k->X = x;
    k->Y = y;
    // Without a stop list the name stays empty.
    if (Haltestellen) k->Name = KommaLeerzeichenEinfuegen(Haltestellen->GetLangname(1, hstNr));
    // The raw pointer is taken before k is moved into the list, because k no longer holds the
    // object after the move.
    TNetzplanKoordinate* roh = k.get();
    Add(std::move(k));
    return roh;
}

void TNetzplanKoordinaten::LoadFromText(const std::string& text) {
    Clear();
    std::size_t anfang = 0;
    while (anfang < text.size()) {
        std::size_t ende = text.find('\n', anfang);
        if (ende == std::string::npos) ende = text.size();
        std::string zeile = text.substr(anfang, ende - anfang);
        anfang = ende + 1;
        // Strips the CR of CR LF line ends, which is the form SaveToText writes.
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        TMyStringList teile;
        teile.SetSemicolonText(TextVorProzent(zeile));
        // A line with fewer than three fields is skipped without an error. In a longer line the
        // first three fields must all convert, and any further fields are ignored.
        if (teile.Count() < 3) continue;
        // A bad number throws out of the loop, and the points from earlier lines stay in this
        // list.
        const std::int32_t nr = GanzeZahl(teile[0]);
        const std::int32_t x = GanzeZahl(teile[1]);
        const std::int32_t y = GanzeZahl(teile[2]);
        Neu(nr, x, y);
    }
}

void TNetzplanKoordinaten::LoadFromFile(const std::string& dateiName) {
    const std::string text = GanzeDateiLesen(dateiName);
    // The new list shares the stop list. This list is cleared and refilled, by moving each item
    // across, only after the whole text has converted, so a read or conversion error leaves the
    // old hot spots untouched.
    TNetzplanKoordinaten neu(Haltestellen);
    neu.LoadFromText(text);
    Clear();
    while (neu.Count() > 0) Add(neu.Extract(0));
}

std::string NetzplanKoordinatenKopf(int jahr, int monat, int tag, int stunde, int minute) {
    // monat counts from 1. MonatsnamenLang.at throws std::out_of_range for a month outside its
    // range. The minute always has two digits, while the hour is not padded, as in "9.05".
    return "% Erstellt von Quorada " + std::string(ProgrammVersionText) + " am " + std::to_string(tag) + ". " +
           std::string(MonatsnamenLang.at(static_cast<std::size_t>(monat - 1))) + " " + std::to_string(jahr) +
           " um " + std::to_string(stunde) + "." + ZweiStellig(minute) + " Uhr";
}

std::string TNetzplanKoordinaten::SaveToText() const {
    int jahr = 0, monat = 0, tag = 0, wochentag = 0, stunde = 0, minute = 0, sekunde = 0, ms = 0;
    HeuteZerlegen(jahr, monat, tag, wochentag);
    JetztZerlegen(stunde, minute, sekunde, ms);
    // The header line is followed by a line holding only "%"; both end in CR LF, like every point
    // line.
    std::string text = NetzplanKoordinatenKopf(jahr, monat, tag, stunde, minute) + "\r\n%\r\n";
    for (int i = 0; i < Count(); ++i) {
        const TNetzplanKoordinate* k = Items(i);
        text += Rechtsbuendig(k->HStNr, 4) + ";" + Rechtsbuendig(k->X, 4) + ";" + Rechtsbuendig(k->Y, 4);
        // Loading never reads this name back, because LoadFromText uses only the first three
        // fields and Neu takes the name from the stop list again.
        if (Haltestellen) text += "   % " + Haltestellen->GetLangname(1, k->HStNr);
        text += "\r\n";
    }
    return text;
}

void TNetzplanKoordinaten::SaveToFile(const std::string& dateiName) const {
    GanzeDateiSchreiben(dateiName, SaveToText());
}
