/*
 * Reads and writes job results as semicolon tables through the Felder column map, and checks the
 * times of each line as it is read. It also serves the selective statistics. Filtern sets each
 * record's Ausgewaehlt flag, and KennzahlenBerechnen feeds only selected records into
 * TBPVReisezeiten. Filtern must therefore run first for a selection to count. Ausgewaehlt is not a
 * column: it lives only in memory and is copied by Assign.
 */
#include "school_statistics/auftraege/BPVJobErgebnisse.h"

#include <algorithm>
#include <string>
#include <utility>

#include "foundation/listen/MyStringList.h"
#include "foundation/zeit/Uhrzeit.h"
#include "school_statistics/auftraege/BPVJobErgebnisKennzahlen.h"
#include "school_statistics/listen/BPVGruppen.h"
#include "school_statistics/listen/BPVListenFelder.h"
#include "settings/module/BPVSelektiveStatistikDaten.h"

// The order of the entries matches the header line set in the table's constructor.
const std::array<TQDSFeld<TBPVJobErgebnis>, 11> TBPVJobErgebnis::Felder = {{
    {"INDEX", &TBPVJobErgebnis::INDEX},
    {"STARTNAME", &TBPVJobErgebnis::StartName},
    {"STARTNR", &TBPVJobErgebnis::StartNr},
    {"STARTKAT", &TBPVJobErgebnis::StartKat},
    {"ZIELNAME", &TBPVJobErgebnis::ZielName},
    {"ZIELNR", &TBPVJobErgebnis::ZielNr},
    {"ZIELKAT", &TBPVJobErgebnis::ZielKat},
    {"ABZEIT", &TBPVJobErgebnis::ABZEIT},
    {"ANZEIT", &TBPVJobErgebnis::ANZEIT},
    // Computed from the two times: written, never read.
    {"DAUER", [](TBPVJobErgebnis&, const char*, const std::string&) {},
     [](const TBPVJobErgebnis& r) { return std::to_string(r.Dauer()); }},
    {"VIEL", &TBPVJobErgebnis::VIEL,
     [](TBPVJobErgebnis& r, const char*, const std::string& w) {
         // VIEL is read through BPVVielLesen with the current value and the source line, so a
         // rejected value can name its line.
         r.VIEL = BPVVielLesen(w, r.VIEL, r.QuellZeile);
     }},
}};

TBPVJobErgebnis::TBPVJobErgebnis(std::int32_t tag, TQDSTabelle* tabelle) : TQDSSpaltenRec(tag, tabelle) {
    Clear();
}

void TBPVJobErgebnis::Clear() {
    INDEX = 0;
    StartName.clear();
    StartNr = StartKat = 0;
    ZielName.clear();
    ZielNr = ZielKat = 0;
    // Both times at -1 mean a cleared record has no connection.
    ABZEIT = ANZEIT = -1;
    VIEL = 0;
    Ausgewaehlt = false;
}

void TBPVJobErgebnis::Assign(const TQDSRec& quelle) {
    const auto* q = dynamic_cast<const TBPVJobErgebnis*>(&quelle);
    // A source of another class is refused here; the header states the error raised.
    if (!q) ZuweisungsFehler(quelle);
    if (q == this) return;
    QDSFelderKopieren<TBPVJobErgebnis>(*this, *q, Felder);
    Ausgewaehlt = q->Ausgewaehlt;
}

void TBPVJobErgebnis::ReadFields(const TMyStringList& werte, const TMyStringList& kopf) {
    // The base class fills the fields first, so the checks below look at the values just read.
    TQDSSpaltenRec::ReadFields(werte, kopf);
    // -1 (or any negative value) is no time; a time given must be a clock time, hours past 24 allowed.
    const std::pair<const char*, std::int32_t> zeiten[] = {{"Die Abfahrt (ABZEIT) ", ABZEIT},
                                                           {"Die Ankunft (ANZEIT) ", ANZEIT}};
    // Example: 1275 is refused because its minutes are 75. 2410 passes, because hours past 24 are
    // allowed.
    for (const auto& [name, zeit] : zeiten)
        if (zeit >= 0 && zeit % 100 >= 60)
            BPVZeileAblehnen(QuellZeile, name + std::to_string(zeit) + " ist keine Uhrzeit (hhmm).");
    // Example: ABZEIT 2350 and ANZEIT 0010 give 10 − 1430 = −1420 and are refused; the arrival
    // must be written as 2410.
    if (HatVerbindung() && Dauer() < 0)
        BPVZeileAblehnen(QuellZeile, "Die Ankunft (ANZEIT) " + std::to_string(ANZEIT) +
                                         " liegt vor der Abfahrt (ABZEIT) " + std::to_string(ABZEIT) +
                                         "; nach Mitternacht zählen die Stunden weiter (2410).");
}

std::int32_t TBPVJobErgebnis::Dauer() const {
    if (!HatVerbindung()) return 0;
    // Both times are at least 0, so their minutes fit and so does the difference.
    return HHMMZuMinuten(ANZEIT) - HHMMZuMinuten(ABZEIT);
}

TBPVJobErgebnisse::TBPVJobErgebnisse(std::int32_t tag) : TQDSTabelle(tag, &QDSRecErzeugen<TBPVJobErgebnis>) {
    Header.SetSemicolonText("INDEX;STARTNAME;STARTNR;STARTKAT;ZIELNAME;ZIELNR;ZIELKAT;ABZEIT;ANZEIT;DAUER;VIEL");
}

namespace {

// One end of a result against the filter's selection of that end.
bool OrtPasst(std::int32_t auswahl, std::int32_t kat, std::int32_t nr, const std::string& name,
              const TIntegerList& haltestellen, const TIntegerList& schulen, const TMyStringList& gruppen) {
    // Kind 1 matches a stop by number, kind 2 a school by number. Both also require the matching
    // category, so a stop number never matches a school.
    switch (auswahl) {
        case 1: return kat == 1 && haltestellen.Contains(nr);
        case 2: return kat == 7 && schulen.Contains(nr);
        case 3: return InGruppen(gruppen, name, kat);
        default: return true;
    }
}

bool ZeitenPassen(const TBPVJobErgebnis& e, const TBPVSelektiveStatistikDaten& f) {
    // A result without a connection has no times to bound; it is selected by its places alone, so that
    // the counts of trips not found mean something.
    if (!e.HatVerbindung()) return true;
    // All four bounds are inclusive.
    return e.ABZEIT >= f.AbfahrtVon && e.ABZEIT <= f.AbfahrtBis && e.ANZEIT >= f.AnkunftVon &&
           e.ANZEIT <= f.AnkunftBis;
}

}  // namespace

void TBPVJobErgebnisse::Filtern(const TBPVSelektiveStatistikDaten& f) {
    for (int i = 0; i < Count(); ++i) {
        TBPVJobErgebnis* e = Items(i);
        if (!e) continue;
        e->Ausgewaehlt =
            ZeitenPassen(*e, f) &&
            OrtPasst(f.StartKategorie, e->StartKat, e->StartNr, e->StartName, f.StartHaltestellen,
                     f.StartSchulen, f.StartGruppen) &&
            OrtPasst(f.ZielKategorie, e->ZielKat, e->ZielNr, e->ZielName, f.ZielHaltestellen, f.ZielSchulen,
                     f.ZielGruppen);
    }
}

void TBPVJobErgebnisse::KennzahlenBerechnen(TBPVJobErgebnisKennzahlen* k) const {
    if (!k) return;
    k->Clear();
    TBPVReisezeiten werte;
    for (int i = 0; i < Count(); ++i) {
        const TBPVJobErgebnis* e = Items(i);
        if (!e || !e->Ausgewaehlt) continue;
        // Found only with both times: a departure without an arrival is no connection.
        if (!e->HatVerbindung()) {
            ++k->NichtGefundeneVerbindungen;
            // A negative VIEL adds nothing to the pupil trips not found.
            k->NichtGefundeneSchuelerfahrten += std::max(0, e->VIEL);
            continue;
        }
        ++k->GefundeneVerbindungen;
        // Hinzufuegen ignores a VIEL of 0 or less, so such a result still counts as a connection
        // but adds no travel time.
        werte.Hinzufuegen(e->Dauer(), e->VIEL);
    }
    // Fills the count of pupil trips found and, with at least one value, the statistics.
    werte.Auswerten(*k);
}
