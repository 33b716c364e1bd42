/*
 * Fills a stop from one stop-list line and derives names from it: the name without its control
 * character, the cached sort keys and a file-name form. ZeileLesen empties Sortiername, so the
 * cached key is computed again from the new names on next use. The break-point list is created on
 * the first SetBrechpunkt and holds at most one text per transport-mode letter.
 */
#include "timetable/haltestellen/Haltestelle.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "foundation/listen/LinienList.h"
#include "foundation/listen/MyStringList.h"
#include "foundation/tabellen/QDSRec.h"
#include "foundation/text/Codepage.h"
#include "foundation/text/Suchtext.h"
#include "foundation/text/TextHelfer.h"
#include "timetable/grund/HaltestellenName.h"
#include "timetable/grund/HaltestellenSortname.h"
#include "timetable/haltestellen/HaltestellenAbstaende.h"
#include "timetable/haltestellen/HaltestellenBrechpunkte.h"
#include "timetable/haltestellen/TarifPunkt.h"
#include "timetable/linien/LinienVerkehrsmittel.h"

namespace {

// Columns of a stop-list line.
constexpr int kHaltestellenSpalten = 9;

}  // namespace

// ---- TCustomHaltestelle ----

void TCustomHaltestelle::Clear() {
    Name.clear();
    Langname.clear();
    Sortiername.clear();
    Nummer = 0;
}

std::string TCustomHaltestelle::GetNameOhneSteuerzeichen() const {
    return HaltestellenNameBereinigen(Name, 1);
}

const std::string& TCustomHaltestelle::GetSortiername() const {
    // The key is computed on first use and then returned from the cache until Sortiername is
    // emptied again.
    if (Sortiername.empty()) Sortiername = SuchtextNormalisieren(GetLangname());
    return Sortiername;
}

// ---- THaltestelle ----

THaltestelle::THaltestelle() {
    // Clear sets X and Y to -1 and frees the owned side objects, so a new stop starts in the same
    // state as a cleared one.
    Clear();
}

THaltestelle::~THaltestelle() = default;

void THaltestelle::Clear() {
    TCustomHaltestelle::Clear();
    X = -1;
    Y = -1;
    Flags.clear();
    Zielname.clear();
    Zugangsplan.clear();
    Tunnelplan.clear();
    AbfahrtsbereichePlan.clear();
    HStID.clear();
    MasterID = 0;
    Tarifpunkt.reset();
    Abstaende.reset();
    Brechpunkte.reset();
    Linien.reset();
}

void THaltestelle::ZeileLesen(const std::string& zeile) {
    TMyStringList felder;
    felder.SetSemicolonText(zeile);
    while (felder.Count() < kHaltestellenSpalten) felder.Add(std::string());
    auto feld = [&felder](int i) { return Getrimmt(felder[i]); };

    HStID = feld(0);
    MasterID = TextZuGanzzahl(HStID, 0);
    Flags = feld(1);
    Name = OemZuAnsi(feld(2));
    Langname = OemZuAnsi(feld(3));
    Zielname = OemZuAnsi(feld(4));
    const std::string linien = feld(5);
    // An empty column 5 leaves no line list, so HatLinie is false for every line.
    if (linien.empty()) {
        Linien.reset();
    } else {
        Linien = std::make_unique<TLinienList>();
        Linien->SetCommaText(linien);
    }
    Zugangsplan = OemZuAnsi(feld(6));
    Tunnelplan = OemZuAnsi(feld(7));
    AbfahrtsbereichePlan = OemZuAnsi(feld(8));
    // The cached key is emptied so that it follows the name just read.
    Sortiername.clear();
}

int THaltestelle::GetNamensTyp() const {
    return HaltestellenNamenArt(Name);
}

bool THaltestelle::HatLinie(const std::string& linie) const {
    return Linien && Linien->Contains(linie);
}

const std::string& THaltestelle::GetSortiername() const {
    // This key also uses the name kind, unlike the base class key. It stays empty while Name is
    // empty.
    if (Sortiername.empty() && !Name.empty())
        Sortiername = HaltestellenSortierschluessel(GetLangname(), GetNamensTyp());
    return Sortiername;
}

namespace {

// What the file name of a stop makes of the characters that are no ASCII letter or digit (the others are
// left out): separators become "_", accented letters plain ones.
constexpr std::pair<std::string_view, std::string_view> kDateinamenErsatz[] = {
    {" ,-/_", "_"}, {"Ä", "A"}, {"É", "E"}, {"ÓÖØ", "O"}, {"Ü", "U"},
    {"ß", "ss"},    {"ä", "a"}, {"é", "e"}, {"óöø", "o"}, {"ü", "u"},
};

}  // namespace

std::string THaltestelle::GetDateiname() const {
    std::string ergebnis;
    // Each character is first looked up in the replacement table. If it is not there, it is kept
    // only when it is an ASCII letter or digit; anything else is dropped.
    for (const char c : GetNameOhneSteuerzeichen()) {
        const auto ersatz =
            std::find_if(std::begin(kDateinamenErsatz), std::end(kDateinamenErsatz),
                         [c](const auto& e) { return e.first.find(c) != std::string_view::npos; });
        if (ersatz != std::end(kDateinamenErsatz))
            ergebnis += ersatz->second;
        else if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
            ergebnis += c;
    }
    std::string::size_type pos;
    while ((pos = ergebnis.find("__")) != std::string::npos) ergebnis.erase(pos, 1);
    return ergebnis;
}

std::string THaltestelle::GetBrechpunkt(int verkehrsmittel) const {
    if (!Brechpunkte) return {};
    // The mode number is turned into its letter string, and the list is searched by that string's
    // first character.
    const THStBrechpunkt* punkt = Brechpunkte->FindVerkehrsmittel(VerkehrsmittelBuchstabe(verkehrsmittel)[0]);
    return punkt ? punkt->Text : std::string();
}

void THaltestelle::SetBrechpunkt(char verkehrsmittel, const std::string& text) {
    if (text.empty()) return;
    if (!Brechpunkte) Brechpunkte = std::make_unique<THStBrechpunkte>();
    // A text is only stored for a letter that has none yet, so the first text given for a letter
    // stays.
    if (Brechpunkte->FindVerkehrsmittel(verkehrsmittel)) return;
    auto punkt = std::make_unique<THStBrechpunkt>();
    punkt->Verkehrsmittel = verkehrsmittel;
    punkt->Text = text;
    Brechpunkte->Add(std::move(punkt));
}
