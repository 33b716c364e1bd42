/*
 * Loads the stop list from one or more numbered files into a list where each file stop sits at the
 * position of its Nummer, with an empty stop at 0 and two pseudo stops appended. The stops are
 * then looked up by number for names and attributes. LoadFromFile ends by building the sort-name
 * and number indexes, also when it throws, and FindNummer uses the number index for stops not
 * found at their position. The global ErsteZahlgrenzeHSt is reset by every load and set only when
 * the load completes. Lookups by name or HStID scan the list and return the first match.
 */
#include "timetable/haltestellen/Haltestellen.h"

#include <filesystem>
#include <system_error>

#include "foundation/listen/MyStringList.h"
#include "foundation/system/Dateien.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/Pfade.h"
#include "foundation/text/TextHelfer.h"
#include "timetable/grund/HaltestellenName.h"
#include "timetable/grund/VerkehrsmittelCodes.h"

// Stays -1 until a completed load finds a stop with the 'Z' flag.
std::int32_t ErsteZahlgrenzeHSt = -1;

// ---- TCustomHaltestellen ----

int TCustomHaltestellen::SortnameVergleich(const TCustomHaltestelle* a, const TCustomHaltestelle* b) {
    return a->GetSortiername().compare(b->GetSortiername());
}

int TCustomHaltestellen::NummerVergleich(const TCustomHaltestelle* a, const TCustomHaltestelle* b) {
    return GanzzahlVergleich(a->Nummer, b->Nummer);
}

TCustomHaltestellen::TCustomHaltestellen() {
    // The two comparators registered here are the ones IndizesAufbauen sorts by and FindNummer
    // searches with.
    IdxInit({&SortnameVergleich, &NummerVergleich});
}

const std::string& TCustomHaltestellen::GetName(std::int32_t) const {
    static const std::string leer;
    return leer;
}

void TCustomHaltestellen::LoadFromFile(const std::string&, int) {}

TCustomHaltestelle* TCustomHaltestellen::FindNummer(std::int32_t nr) const {
    // The stops of the files sit at the position of their number; the pseudo stops and any list that was
    // built otherwise go through the number index.
    if (nr >= 0 && nr < Count()) {
        TCustomHaltestelle* direkt = TMyList::Items(nr);
        if (direkt && direkt->Nummer == nr) return direkt;
    }
    const TIntegerList* index = IdxGetIndex(&NummerVergleich);
    // The index is used only when it has as many entries as the list, that is, when it covers
    // every entry; otherwise the result is null.
    if (!index || index->Count() != Count()) return nullptr;
    // The probe record carries only the number, which is all NummerVergleich compares.
    TCustomHaltestelle suche;
    suche.Nummer = nr;
    return IdxBinFind(&suche, &NummerVergleich);
}

void TCustomHaltestellen::IndizesAufbauen() {
    IdxSortIndex({&SortnameVergleich, &NummerVergleich});
}

// ---- THaltestellen ----

THaltestellen::THaltestellen() = default;

THaltestellen::~THaltestellen() = default;

void THaltestellen::Clear() {
    Stutzpunkte.Clear();
    TCustomHaltestellen::Clear();
}

// The leading '!' gives this text name kind 2, so it does not count as a real stop name.
std::string THaltestellen::UngueltigeNummer(std::int32_t nr) {
    return "!<ungültige HSt-Nummer: " + std::to_string(nr) + ">";
}

void THaltestellen::PseudoHaltestelleAnhaengen(std::int32_t nummer, const char* name) {
    auto stop = std::make_unique<THaltestelle>();
    stop->Nummer = nummer;
    stop->Name = name;
    Add(std::move(stop));
}

void THaltestellen::LoadFromFile(const std::string& muster, int /*format*/) {
    Clear();
    ErsteZahlgrenzeHSt = -1;
    // Entry 0 is an empty stop, so the first file line gets Nummer 1, since each stop is numbered
    // with Count() before it is added.
    Add(std::make_unique<THaltestelle>());

    try {
        // A '?' in the pattern is replaced by '1', '2', and so on by character code, and reading
        // stops at the first file that does not exist. Example: "HST?.LST" reads HST1.LST,
        // HST2.LST and so on. A pattern without '?' is read once.
        const std::string::size_type platzhalter = muster.find('?');
        // '1', '2', ... by character code; a backslash would make the name a folder path, so it ends the row.
        for (int zeichen = '1'; zeichen <= 0xFF && zeichen != '\\'; ++zeichen) {
            std::string pfad = muster;
            if (platzhalter != std::string::npos) pfad[platzhalter] = static_cast<char>(zeichen);
            std::error_code ec;
            // With an error code passed, a file system error counts as a missing file instead of
            // throwing.
            if (!std::filesystem::is_regular_file(DateiPfad(pfad), ec)) {
                if (zeichen == '1') throw EInOutError(pfad, "Haltestellenliste nicht gefunden.");
                break;
            }
            TMyStringList zeilen;
            zeilen.SetText(GanzeDateiLesen(pfad));
            for (int i = 0; i < zeilen.Count(); ++i) {
                const std::int32_t nummer = Count();
                // The check comes before the add, so MaxHaltestellenNummer is the highest number
                // given out. On overflow the list goes back to just the empty stop 0 before the
                // throw.
                if (nummer > MaxHaltestellenNummer) {
                    TCustomHaltestellen::Clear();
                    Add(std::make_unique<THaltestelle>());
                    throw EInOutError(pfad, "Zu viele Haltestellen: Zeile " + std::to_string(i + 1) +
                                                " ergäbe die Haltestellennummer " + std::to_string(nummer) +
                                                ". Die Haltestellenlisten dürfen zusammen höchstens " +
                                                std::to_string(MaxHaltestellenNummer) + " Zeilen enthalten.");
                }
                auto stop = std::make_unique<THaltestelle>();
                stop->ZeileLesen(zeilen[i]);
                stop->Nummer = nummer;
                Add(std::move(stop));
            }
            if (platzhalter == std::string::npos) break;
        }
    } catch (...) {
        // The indexes are rebuilt even on failure, so FindNummer matches whatever the list holds.
        // ErsteZahlgrenzeHSt then stays -1 and no pseudo stops are added.
        IndizesAufbauen();
        throw;
    }

    // The pseudo stops are added only when at least one stop was read.
    if (Count() > 1) {
        ErsteZahlgrenzeHSt = ErsteZahlgrenze();
        PseudoHaltestelleAnhaengen(StartpunktNummer, "@Startpunkt");
        PseudoHaltestelleAnhaengen(ZielpunktNummer, "@Zielpunkt");
    }
    IndizesAufbauen();
}

const std::string& THaltestellen::UngueltigeNummerText(std::int32_t nr) const {
    auto it = FUngueltigeTexte.find(nr);
    // The text is cached so that a reference can be returned; the map gains one entry per distinct
    // unknown number asked for.
    if (it == FUngueltigeTexte.end()) it = FUngueltigeTexte.emplace(nr, UngueltigeNummer(nr)).first;
    return it->second;
}

const std::string& THaltestellen::GetName(std::int32_t nr) const {
    const THaltestelle* stop = GetHaltestelle(nr);
    return stop ? stop->Name : UngueltigeNummerText(nr);
}

std::string THaltestellen::GetKurzname(int modus, std::int32_t nr) const {
    // The control character is always removed; for rail modes the second cleaning step is applied
    // as well.
    const std::string name = HaltestellenNameBereinigen(GetName(nr), 1);
    return IstSchienenVerkehrsmittel(modus) ? HaltestellenNameBereinigen(name, 2) : name;
}

std::string THaltestellen::GetLangname(int modus, std::int32_t nr) const {
    const THaltestelle* stop = GetHaltestelle(nr);
    if (!stop) return UngueltigeNummer(nr);
    const std::string name = HaltestellenNameBereinigen(stop->GetLangname(), 1);
    return IstSchienenVerkehrsmittel(modus) ? HaltestellenNameBereinigen(name, 2) : name;
}

std::string THaltestellen::GetZielname(int modus, std::int32_t nr) const {
    const THaltestelle* stop = GetHaltestelle(nr);
    if (!stop) return UngueltigeNummer(nr);
    const std::string name = HaltestellenNameBereinigen(stop->GetZielname(), 1);
    return IstSchienenVerkehrsmittel(modus) ? HaltestellenNameBereinigen(name, 2) : name;
}

std::string THaltestellen::GetZugangsplan(std::int32_t nr) const {
    const THaltestelle* stop = GetHaltestelle(nr);
    return stop ? stop->Zugangsplan : std::string();
}

std::string THaltestellen::GetTunnelplan(std::int32_t nr) const {
    const THaltestelle* stop = GetHaltestelle(nr);
    return stop ? stop->Tunnelplan : std::string();
}

std::string THaltestellen::GetAbfahrtsbereichePlan(std::int32_t nr) const {
    const THaltestelle* stop = GetHaltestelle(nr);
    return stop ? stop->AbfahrtsbereichePlan : std::string();
}

std::string THaltestellen::GetHStID(std::int32_t nr) const {
    const THaltestelle* stop = GetHaltestelle(nr);
    return stop ? stop->HStID : std::string();
}

bool THaltestellen::IstEchteHaltestelle(std::int32_t nr) const {
    const THaltestelle* stop = GetHaltestelle(nr);
    return stop && stop->IstEchteHaltestelle();
}

std::int32_t THaltestellen::NummerVonName(const std::string& text) const {
    // The comparison is exact and includes the control character.
    for (int i = 0; i < Count(); ++i) {
        const THaltestelle* stop = Items(i);
        if (stop && stop->Name == text) return stop->Nummer;
    }
    return -1;
}

std::int32_t THaltestellen::NummerVonNameOhneSteuerzeichen(const std::string& text) const {
    // Only stops of name kind 0 or 1 are compared, so entries such as destination-display or
    // transfer-time entries never match.
    const std::string gesucht = HaltestellenNameBereinigen(text, 1);
    for (int i = 0; i < Count(); ++i) {
        const THaltestelle* stop = Items(i);
        if (stop && stop->IstEchteHaltestelle() && stop->GetNameOhneSteuerzeichen() == gesucht)
            return stop->Nummer;
    }
    return -1;
}

std::int32_t THaltestellen::NummerVonNameOhnePrafix(const std::string& text) const {
    // Both sides are cleaned at both levels. Unlike the lookup above, this one does not filter out
    // stops that are not real.
    const std::string gesucht = HaltestellenNameBereinigen(HaltestellenNameBereinigen(text, 1), 2);
    for (int i = 0; i < Count(); ++i) {
        const THaltestelle* stop = Items(i);
        if (stop && HaltestellenNameBereinigen(stop->GetNameOhneSteuerzeichen(), 2) == gesucht)
            return stop->Nummer;
    }
    return -1;
}

std::int32_t THaltestellen::NummerVonHStID(const std::string& text) const {
    for (int i = 0; i < Count(); ++i) {
        const THaltestelle* stop = Items(i);
        if (stop && stop->HStID == text) return stop->Nummer;
    }
    return -1;
}

// The scan runs in list order, so among the file stops the lowest number with the 'Z' flag wins.
std::int32_t THaltestellen::ErsteZahlgrenze() const {
    for (int i = 0; i < Count(); ++i) {
        const THaltestelle* stop = Items(i);
        if (stop && stop->IstZahlgrenze()) return stop->Nummer;
    }
    return -1;
}
