/*
 * Reads the A, E, S, K, T, V and Z lines of the tariff information file into line groups and
 * answers membership questions about them. LoadFromFile clears every group and hands each line
 * longer than two characters to ZeileLesen. ZeileLesen finds the first ";" and dispatches by tag.
 * Each reader returns an error text or nullptr, and the errors are collected in TTarifInfoDatei
 * and raised only after the loop. Plain groups are string lists checked with exact Contains, while
 * V and Z entries hold comma lists checked case-insensitively through QString.
 */
#include "timetable/tarif/TarifInfoBesondereLinien.h"

#include <memory>

#include "foundation/system/Text1252.h"
#include "timetable/grund/LinienName.h"
#include "timetable/tarif/TarifInfo.h"

namespace {

// An entry of the V and Z string lists matches without regard to letter case.
bool EnthaeltOhneGrossKlein(const TMyStringList& liste, const std::string& name) {
    // The searched name is converted once, but each entry is converted again on every comparison.
    const QString gesucht = AnsiZuQString(name);
    for (const std::string& eintrag : liste)
        if (AnsiZuQString(eintrag).compare(gesucht, Qt::CaseInsensitive) == 0) return true;
    return false;
}

TMyStringList KommaText(const std::string& zeile, std::size_t von, std::size_t bis) {
    TMyStringList liste;
    // The text runs from von up to bis, exclusive: for "S:1,2;" von 2 and bis 5 give "1,2".
    liste.SetCommaText(std::string_view(zeile).substr(von, bis - von));
    return liste;
}

constexpr std::size_t Fehlt = std::string::npos;

}  // namespace

void TBesondereLinien::Clear() {
    SchnelleLinien.Clear();
    ZentraleLinien.Clear();
    Aussenlinien.Clear();
    Verbindungslinien.Clear();
    Zubringerlinien.Clear();
    DynTarifLinien.Clear();
    NurZeitkartenLinien.Clear();
}

// The default case serves 'T', because ZeileLesen only calls this for A, E, S, K and T. Anhaengen
// is true for K and T, whose lines add up; the others replace their list.
TBesondereLinien::TEinfacheGruppe TBesondereLinien::EinfacheGruppe(char tag) {
    switch (tag) {
        case 'A':
            return {&Aussenlinien, SyntaxfehlerAussenlinien, false};
        case 'E':
            return {&ZentraleLinien, SyntaxfehlerZentraleLinien, false};
        case 'S':
            return {&SchnelleLinien, SyntaxfehlerSchnelleLinien, false};
        case 'K':
            return {&NurZeitkartenLinien, SyntaxfehlerNurZeitkartenLinien, true};
        default:
            return {&DynTarifLinien, SyntaxfehlerDynTarifLinien, true};
    }
}

const char* TBesondereLinien::GruppenZeileLesen(const std::string& zeile, std::size_t semikolon) {
    const TEinfacheGruppe gruppe = EinfacheGruppe(zeile.front());
    // A ";" at position 0 or 1 is an error, for example "S;1,2;". A ";" at position 2 gives an
    // empty list, so "S:;" empties A, E or S through Assign.
    if (semikolon == Fehlt || semikolon < 2) return gruppe.Syntaxfehler;
    const TMyStringList linien = KommaText(zeile, 2, semikolon);
    if (gruppe.Anhaengen)
        gruppe.Liste->AddStrings(linien);
    else
        gruppe.Liste->Assign(linien);
    return nullptr;
}

const char* TBesondereLinien::VerbindungsZeileLesen(const std::string& zeile, std::size_t semikolon) {
    const std::size_t groesser = zeile.find('>');
    const std::size_t kleiner = zeile.find('<');
    // The layout must be "<2 or more>" then ">" then "<" then ";", each found as its first
    // occurrence in the line. For "V:1>5<7;" this gives ">" at 3, "<" at 5 and ";" at 7, so
    // Linien1 is "1", Verbinder "5" and Linien2 "7". A ";" inside the lists before "<" fails the
    // check.
    if (groesser == Fehlt || groesser < 2 || kleiner == Fehlt || kleiner < groesser || semikolon == Fehlt ||
        semikolon < kleiner)
        return SyntaxfehlerVerbindungslinien;
    auto eintrag = std::make_unique<TVerbindungsLinie>();
    eintrag->Linien1 = KommaText(zeile, 2, groesser);
    eintrag->Verbinder = KommaText(zeile, groesser + 1, kleiner);
    eintrag->Linien2 = KommaText(zeile, kleiner + 1, semikolon);
    Verbindungslinien.Add(std::move(eintrag));
    return nullptr;
}

const char* TBesondereLinien::ZubringerZeileLesen(const std::string& zeile, std::size_t semikolon) {
    const std::size_t groesser = zeile.find('>');
    // Same layout rule as for V lines, without the "<" part: "Z:3>4,5;" gives Zubringer "3" and
    // Linien "4,5".
    if (groesser == Fehlt || groesser < 2 || semikolon == Fehlt || semikolon < groesser)
        return SyntaxfehlerZubringerlinien;
    auto eintrag = std::make_unique<TZubringerlinie>();
    eintrag->Zubringer = KommaText(zeile, 2, groesser);
    eintrag->Linien = KommaText(zeile, groesser + 1, semikolon);
    Zubringerlinien.Add(std::move(eintrag));
    return nullptr;
}

const char* TBesondereLinien::ZeileLesen(const std::string& zeile) {
    // Positions are 0-based: position 2 is the line's third character, the first after the separator.
    const std::size_t semikolon = zeile.find(';');
    switch (zeile.front()) {
        case 'A':
        case 'E':
        case 'S':
        case 'K':
        case 'T':
            return GruppenZeileLesen(zeile, semikolon);
        case 'V':
            return VerbindungsZeileLesen(zeile, semikolon);
        case 'Z':
            return ZubringerZeileLesen(zeile, semikolon);
        default:
            return nullptr;
    }
}

void TBesondereLinien::LoadFromFile(const std::string& dateiName) {
    Clear();
    TTarifInfoDatei datei(dateiName);
    for (int i = 0; i < datei.Count(); ++i) {
        const std::string& zeile = datei.Zeile(i);
        // Lines of two characters or fewer hold at most a tag and a separator and are skipped
        // without an error. This also guarantees that ZeileLesen sees a non-empty line with a
        // position 2.
        if (zeile.size() <= 2) continue;
        if (const char* fehler = ZeileLesen(zeile)) datei.FehlerMelden(i, fehler);
    }
    // Raised only after every line has been read, so the good lines stay in the groups even when
    // this throws.
    datei.FehlerAusloesen();
}

bool TBesondereLinien::IstSchnelleLinie(const std::string& linie) const {
    return SchnelleLinien.Contains(linie);
}

bool TBesondereLinien::IstZentraleLinie(const std::string& linie) const {
    return ZentraleLinien.Contains(linie);
}

bool TBesondereLinien::IstAussenlinie(const std::string& linie) const {
    return Aussenlinien.Contains(linie);
}

bool TBesondereLinien::IstVerbindungslinie(const std::string& linie) const {
    for (int i = 0; i < Verbindungslinien.Count(); ++i)
        if (EnthaeltOhneGrossKlein(Verbindungslinien[i]->Verbinder, linie)) return true;
    return false;
}

bool TBesondereLinien::VerbindungErlaubt(const std::string& x, const std::string& c,
                                         const std::string& y) const {
    // This pre-check scans all V entries once. The loop must still test c per entry, because c has
    // to be a connector of the same entry that holds x and y.
    if (!IstVerbindungslinie(c)) return false;
    for (int i = 0; i < Verbindungslinien.Count(); ++i) {
        const TVerbindungsLinie& v = *Verbindungslinien[i];
        if (!EnthaeltOhneGrossKlein(v.Verbinder, c)) continue;
        // Both directions are tried, so the order of x and y does not matter.
        if (EnthaeltOhneGrossKlein(v.Linien1, x) && EnthaeltOhneGrossKlein(v.Linien2, y)) return true;
        if (EnthaeltOhneGrossKlein(v.Linien1, y) && EnthaeltOhneGrossKlein(v.Linien2, x)) return true;
    }
    return false;
}

bool TBesondereLinien::IstZubringerlinie(const std::string& linie) const {
    for (int i = 0; i < Zubringerlinien.Count(); ++i)
        if (EnthaeltOhneGrossKlein(Zubringerlinien[i]->Zubringer, linie)) return true;
    return false;
}

bool TBesondereLinien::IstZubringerFur(const std::string& zubringer, const std::string& linie) const {
    for (int i = 0; i < Zubringerlinien.Count(); ++i) {
        const TZubringerlinie& z = *Zubringerlinien[i];
        if (EnthaeltOhneGrossKlein(z.Zubringer, zubringer) && EnthaeltOhneGrossKlein(z.Linien, linie))
            return true;
    }
    return false;
}

bool TBesondereLinien::IstDynTarifLinie(const std::string& linie) const {
    // The name is passed through LinieOhneRichtung before the exact, case-sensitive Contains.
    return DynTarifLinien.Contains(LinieOhneRichtung(linie));
}

bool TBesondereLinien::IstNurZeitkartenLinie(const std::string& linie) const {
    return NurZeitkartenLinien.Contains(LinieOhneRichtung(linie));
}
