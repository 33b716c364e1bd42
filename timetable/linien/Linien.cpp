/*
 * Keeps the line list and its indexes. Load reads the file, numbers the records in file order and
 * fills defaults, then builds the indexes and reports unreadable numeric columns. Every lookup by
 * name goes through FindLinie, which uses IndexOf: a binary search over the name index, or a
 * linear scan when that index is missing or its size no longer matches the list. Additions,
 * removals and changes of Nr go through IdxAdd, IdxDelete and IdxSortIndex so that the indexes
 * stay sorted. SetLinienSortierung swaps the compare function behind the third index and rebuilds
 * the indexes.
 */
#include "timetable/linien/Linien.h"

#include <algorithm>

#include "foundation/listen/IntegerList.h"
#include "foundation/text/Codepage.h"
#include "foundation/text/TextHelfer.h"
#include "timetable/grund/LinienName.h"
#include "timetable/grund/QDSZeilenPruefung.h"
#include "timetable/linien/Betreiber.h"

TLinienliste* Linienliste = nullptr;

namespace {

// Ordinal comparison of two texts of equal length after padding the shorter one on the left with '0'.
int MitNullenVergleichen(std::string_view a, std::string_view b) {
    // Numbers of different length compare by value: "7" against "12" becomes "07" against "12" and
    // gives -1. "7a" against "12" becomes "07a" against "012" and gives 1, because '7' is greater
    // than '1'.
    const std::size_t laenge = std::max(a.size(), b.size());
    const std::size_t fuellA = laenge - a.size();
    const std::size_t fuellB = laenge - b.size();
    for (std::size_t i = 0; i < laenge; ++i) {
        const auto ca = static_cast<unsigned char>(i < fuellA ? '0' : a[i - fuellA]);
        const auto cb = static_cast<unsigned char>(i < fuellB ? '0' : b[i - fuellB]);
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    return 0;
}

int LinienVorzeichen(int wert) {
    // Turns any compare result into -1, 0 or 1.
    return (wert > 0) - (wert < 0);
}

}  // namespace

// ---- TLinienlisteRec ----

namespace {

// VMITTEL: the integer is kept in one byte (its low 8 bits); a byte beyond the mode codes is a city bus.
void VerkehrsmittelLesen(TLinienlisteRec& r, const char* spalte, const std::string& wert) {
    // Starting from the current value lets an empty column keep it. For example 268 keeps its low
    // byte, 12, while 20 and -1 (byte 255) are above 14 and become 11, the city bus.
    std::int32_t zahl = r.VMITTEL;
    OptionaleGanzzahlSpalteLesen(spalte, wert, zahl, r.Lesefehler);
    const auto modus = static_cast<std::uint8_t>(zahl & 0xFF);
    r.VMITTEL = modus > TLinienlisteRec::MaxVerkehrsmittel ? TLinienlisteRec::StandardVerkehrsmittel : modus;
}

// DEAK: Aktiv inverted, a line is inactive for every whole number but 0.
void DeaktiviertLesen(TLinienlisteRec& r, const char* spalte, const std::string& wert) {
    // Seeded from Aktiv, so an empty column leaves the state alone; "0" gives an active line, and
    // "2" or "1" an inactive one.
    std::int32_t deaktiviert = r.Aktiv ? 0 : 1;
    OptionaleGanzzahlSpalteLesen(spalte, wert, deaktiviert, r.Lesefehler);
    r.Aktiv = deaktiviert == 0;
}

}  // namespace

const std::array<TQDSFeld<TLinienlisteRec>, 10> TLinienlisteRec::Felder = {{
    {"LINIE", &TLinienlisteRec::LINIE},
    {"EXTLIN", &TLinienlisteRec::EXTLIN},
    // The blank form; a value in single quotes loses them first.
    {"ALIASLIN", &TLinienlisteRec::ALIASLIN,
     [](TLinienlisteRec& r, const char*, const std::string& w) {
         r.ALIASLIN.SetSpaceText(HochkommasEntfernen(w));
     },
     [](const TLinienlisteRec& r) { return r.ALIASLIN.GetSpaceText(); }},
    {"VMITTEL", &TLinienlisteRec::VMITTEL, &VerkehrsmittelLesen},
    {"DEAK", &TLinienlisteRec::Aktiv, &DeaktiviertLesen,
     [](const TLinienlisteRec& r) { return std::string(r.Aktiv ? "0" : "1"); }},
    {"KURZVERL", &TLinienlisteRec::KURZVERL},
    {"FARBE", &TLinienlisteRec::FARBE, &OptionaleGanzzahlSpalte<&TLinienlisteRec::FARBE>},
    {"FARBE2", &TLinienlisteRec::FARBE2, &OptionaleGanzzahlSpalte<&TLinienlisteRec::FARBE2>},
    {"FORM", &TLinienlisteRec::FORM, &OptionaleGanzzahlSpalte<&TLinienlisteRec::FORM>},
    {"SPECSYMB", &TLinienlisteRec::SPECSYMB, &OptionaleGanzzahlSpalte<&TLinienlisteRec::SPECSYMB>},
}};

TLinienlisteRec::TLinienlisteRec(std::int32_t tag, TQDSTabelle* tabelle) : TQDSSpaltenRec(tag, tabelle) {
    Clear();
}

void TLinienlisteRec::Clear() {
    // Nr stays -1 until Load numbers the record; the values below are what an empty or unreadable
    // column keeps.
    Nr = -1;
    LINIE.clear();
    EXTLIN.clear();
    ALIASLIN.Clear();
    VMITTEL = StandardVerkehrsmittel;
    Aktiv = true;
    KURZVERL.clear();
    Verkehrsunternehmen.Clear();
    FARBE = 8;
    FARBE2 = 15;
    FORM = 0;
    SPECSYMB = -1;
    Lesefehler.clear();
}

// ---- TLinienliste ----

TLinienliste::TLinienliste() : TQDSTabelle(0, &QDSRecErzeugen<TLinienlisteRec>) {
    Header.SetSemicolonText("LINIE;EXTLIN;ALIASLIN;VMITTEL;DEAK;KURZVERL;FARBE;FARBE2;FORM;SPECSYMB");
    IndizesAnlegen();
}

void TLinienliste::IndizesAnlegen() {
    // The third index is whichever compare FSortierVergleich currently points to; indexes are
    // looked up by their compare function.
    IdxInit({&NameVergleich, &NummerVergleich, FSortierVergleich});
    IdxSortAll();
}

int TLinienliste::NameVergleich(const TLinienlisteRec* a, const TLinienlisteRec* b) {
    return LinienVorzeichen(a->LINIE.compare(b->LINIE));
}

int TLinienliste::NummerVergleich(const TLinienlisteRec* a, const TLinienlisteRec* b) {
    // Boolean subtraction gives -1, 0 or 1 without the overflow a plain difference could cause.
    return (a->Nr > b->Nr) - (a->Nr < b->Nr);
}

// The standard configured order is the order by Nr; it is a function of its own because each index of the
// list belongs to a distinct compare function.
int TLinienliste::StandardVergleich(const TLinienlisteRec* a, const TLinienlisteRec* b) {
    return GanzzahlVergleich(a->Nr, b->Nr);
}

int TLinienliste::NumerischVergleich(const TLinienlisteRec* a, const TLinienlisteRec* b) {
    // Mode first, then EXTLIN padded with zeros, then Nr as the tie-break, so lines with distinct
    // Nr never compare equal.
    if (a->VMITTEL != b->VMITTEL) return a->VMITTEL < b->VMITTEL ? -1 : 1;
    if (const int c = MitNullenVergleichen(a->EXTLIN, b->EXTLIN)) return c;
    return NummerVergleich(a, b);
}

int TLinienliste::AlphabetischVergleich(const TLinienlisteRec* a, const TLinienlisteRec* b) {
    if (a->VMITTEL != b->VMITTEL) return a->VMITTEL < b->VMITTEL ? -1 : 1;
    // Plain byte order, so "12" comes before "7" here, unlike in NumerischVergleich.
    if (const int c = LinienVorzeichen(a->EXTLIN.compare(b->EXTLIN))) return c;
    return NummerVergleich(a, b);
}

void TLinienliste::SetLinienSortierung(int sortierung) {
    TLinienVergleich vergleich = &StandardVergleich;
    if (sortierung == SortierungNumerisch)
        vergleich = &NumerischVergleich;
    else if (sortierung == SortierungAlphabetisch)
        vergleich = &AlphabetischVergleich;
    // The setting is stored even when the compare stays the same; for example 0 and 5 both mean
    // the standard order, so the indexes are not rebuilt.
    FSortierung = sortierung;
    if (vergleich == FSortierVergleich) return;
    FSortierVergleich = vergleich;
    IndizesAnlegen();
}

const TIntegerList* TLinienliste::SortierIndex() const {
    return IdxGetIndex(FSortierVergleich);
}

void TLinienliste::Load(const std::string& dateiName) {
    // Clear frees the old records before the file is read, so reloading never duplicates lines.
    Clear();
    LoadFromFile(dateiName);
    for (int i = 0; i < Count(); ++i) {
        TLinienlisteRec* rec = GetLinie(i);
        rec->Nr = i;
        if (rec->EXTLIN.empty()) rec->EXTLIN = rec->LINIE;
        // EXTLIN is filled and KURZVERL converted per record before the indexes are sorted,
        // because the name, Nr and configured orders read these fields.
        rec->KURZVERL = OemZuAnsi(rec->KURZVERL);
    }
    IdxSortAll();
    // Sorting by Nr keeps the file order; the sort rebuilds the indexes.
    Sort(&NummerVergleich);
    // Lines with unreadable numbers stay (with defaults) and are reported afterwards, naming file and lines.
    QDSLesefehlerMelden(*this, dateiName, &QDSLesefehlerVon<TLinienlisteRec>);
}

void TLinienliste::LinienVUEinlesen(const std::string& dateiName) {
    // Codes are cleared first, so a line without a row in the file ends with none; rows for lines
    // not in the list are skipped.
    for (int i = 0; i < Count(); ++i) GetLinie(i)->Verkehrsunternehmen.Clear();
    TLinienVerkehrsunternehmenListe zuordnung;
    zuordnung.LoadFromFile(dateiName);
    for (int i = 0; i < zuordnung.Count(); ++i) {
        const TLinienVerkehrsunternehmen* zeile = zuordnung.Items(i);
        if (!zeile) continue;
        if (TLinienlisteRec* rec = FindLinie(zeile->LINIE)) rec->Verkehrsunternehmen.Assign(zeile->VU);
    }
}

int TLinienliste::IndexOf(std::string_view linie) const {
    const TIntegerList* index = IdxGetIndex(&NameVergleich);
    // Only the list's own insert and delete keep the index current; a stale one is never searched.
    if (!index || index->Count() != Count()) return IndexOfLinear(linie);
    const auto& positionen = index->Werte();
    // The positions are sorted by name in the same byte order as NameVergleich, so lower_bound
    // lands on the first name not less than the search key.
    const auto it = std::lower_bound(positionen.begin(), positionen.end(), linie,
                                     [this](std::int32_t pos, std::string_view name) {
                                         return std::string_view(GetLinie(pos)->LINIE) < name;
                                     });
    // The key may fall between two names or past the end, so an exact comparison decides whether
    // the line was found.
    if (it == positionen.end() || GetLinie(*it)->LINIE != linie) return -1;
    return *it;
}

int TLinienliste::IndexOfLinear(std::string_view linie) const {
    for (int i = 0; i < Count(); ++i)
        if (GetLinie(i)->LINIE == linie) return i;
    return -1;
}

TLinienlisteRec* TLinienliste::FindLinie(std::string_view linie) const {
    const int pos = IndexOf(linie);
    return pos >= 0 ? GetLinie(pos) : nullptr;
}

int TLinienliste::Verkehrsmittel(std::string_view linie) const {
    const TLinienlisteRec* rec = FindLinie(linie);
    return rec ? rec->VMITTEL : TLinienlisteRec::StandardVerkehrsmittel;
}

std::string TLinienliste::Kurzverlauf(std::string_view linie) const {
    const TLinienlisteRec* rec = FindLinie(linie);
    return rec ? rec->KURZVERL : std::string();
}

std::string TLinienliste::ExterneLinie(std::string_view linie) const {
    const TLinienlisteRec* rec = FindLinie(linie);
    // An unknown line gives its name back unchanged, so callers always have something to show.
    return rec ? rec->EXTLIN : std::string(linie);
}

const TMyStringList* TLinienliste::VerkehrsunternehmenDerLinie(std::string_view linie) const {
    const TLinienlisteRec* rec = FindLinie(linie);
    return rec ? &rec->Verkehrsunternehmen : nullptr;
}

std::int32_t TLinienliste::MaxNummer() const {
    std::int32_t hoechste = -1;
    // Starting at -1 gives the first footpath of an empty list Nr 0.
    for (int i = 0; i < Count(); ++i) hoechste = std::max(hoechste, GetLinie(i)->Nr);
    return hoechste;
}

int TLinienliste::LinieHinzufugen(std::unique_ptr<TLinienlisteRec> rec) {
    // The record must point to its table before the indexes take it in.
    rec->Tabelle = this;
    return IdxAdd(std::unique_ptr<TQDSRec>(std::move(rec)));
}

void TLinienliste::LinieEntfernen(std::string_view linie) {
    const int pos = IndexOf(linie);
    if (pos < 0) return;
    // Holding the record in a unique_ptr frees it when the function returns, after IdxDelete has
    // taken it out of the list and the indexes.
    std::unique_ptr<TQDSRec> rec(Items(pos));
    IdxDelete(pos);
}

TLinienlisteRec* TLinienliste::TemporarenFusswegAnlegen(const std::string& linie) {
    TLinienlisteRec* rec = FindLinie(linie);
    std::unique_ptr<TLinienlisteRec> neu;
    if (!rec) {
        neu = std::make_unique<TLinienlisteRec>(Tag, this);
        rec = neu.get();
    }
    rec->LINIE = linie;
    // MaxNummer+1 puts the line after every other line in Nr order. For a reused record its own
    // old Nr is counted too, so the new Nr is still higher than before.
    rec->Nr = MaxNummer() + 1;
    rec->EXTLIN = LinieOhneRichtung(linie);
    rec->VMITTEL = vmFussweg;
    rec->Aktiv = true;
    rec->KURZVERL = "Temporärer Fußweg";
    rec->Verkehrsunternehmen.Clear();
    if (neu) {
        LinieHinzufugen(std::move(neu));
    } else {
        // The record keeps its place, but its new Nr moves it in the two indexes that read Nr.
        IdxSortIndex({&NummerVergleich, FSortierVergleich});
    }
    return rec;
}

std::string_view TLinienliste::OhneRichtung(std::string_view linie) {
    // Exactly one trailing 'H' or 'R' is removed: "12H" gives "12", "12R" gives "12" and "R" gives
    // an empty view.
    if (!linie.empty() && (linie.back() == 'H' || linie.back() == 'R')) linie.remove_suffix(1);
    return linie;
}

int TLinienliste::Vergleiche(const std::string& linie1, const std::string& linie2,
                             TLinienVergleich vergleich) const {
    const TLinienlisteRec* a = FindLinie(OhneRichtung(linie1));
    const TLinienlisteRec* b = FindLinie(OhneRichtung(linie2));
    // For example, with "5" in the list and "X9" not in it, comparing "5H" with "X9" gives -1.
    if (a && b) return vergleich(a, b);
    if (a) return -1;
    if (b) return 1;
    return 0;
}

int TLinienliste::VergleicheNachNummer(const std::string& linie1, const std::string& linie2) const {
    return Vergleiche(linie1, linie2, &NummerVergleich);
}

int TLinienliste::VergleicheNachSortierung(const std::string& linie1, const std::string& linie2) const {
    return Vergleiche(linie1, linie2, FSortierVergleich);
}

void TLinienliste::LinienSortieren(TMyStringList& linien) const {
    // This is an exchange sort with quadratic cost. Unknown lines end up after all known ones, and
    // their relative order after sorting follows the exchanges rather than the input.
    for (int i = 0; i + 1 < linien.Count(); ++i)
        for (int j = i + 1; j < linien.Count(); ++j)
            if (VergleicheNachNummer(linien[i], linien[j]) > 0) linien.Exchange(i, j);
}
