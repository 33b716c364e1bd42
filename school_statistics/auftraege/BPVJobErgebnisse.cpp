#include "school_statistics/auftraege/BPVJobErgebnisse.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "foundation/listen/MemList.h"
#include "foundation/system/Fehler.h"
#include "foundation/zeit/Uhrzeit.h"
#include "school_statistics/auftraege/BPVJobErgebnisKennzahlen.h"
#include "school_statistics/listen/BPVGruppen.h"
#include "school_statistics/listen/BPVListenFelder.h"
#include "settings/module/BPVSelektiveStatistikDaten.h"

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
    {"VIEL", &TBPVJobErgebnis::VIEL},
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
    ABZEIT = ANZEIT = -1;
    VIEL = 0;
    Ausgewaehlt = false;
}

void TBPVJobErgebnis::Assign(const TQDSRec& quelle) {
    const auto* q = dynamic_cast<const TBPVJobErgebnis*>(&quelle);
    if (!q) ZuweisungsFehler(quelle);
    if (q == this) return;
    QDSFelderKopieren<TBPVJobErgebnis>(*this, *q, Felder);
    Ausgewaehlt = q->Ausgewaehlt;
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

namespace {

double Wert(const std::uint8_t* satz) {
    double d;
    std::memcpy(&d, satz, sizeof d);
    return d;
}

}  // namespace

void TBPVJobErgebnisse::KennzahlenBerechnen(TBPVJobErgebnisKennzahlen* k) const {
    if (!k) return;
    k->Clear();
    TNewDoubleList werte;
    for (int i = 0; i < Count(); ++i) {
        const TBPVJobErgebnis* e = Items(i);
        if (!e || !e->Ausgewaehlt) continue;
        // Found only with both times: a departure without an arrival is no connection.
        if (!e->HatVerbindung()) {
            ++k->NichtGefundeneVerbindungen;
            k->NichtGefundeneSchuelerfahrten = BPVSummeBegrenzt(k->NichtGefundeneSchuelerfahrten, std::max(0, e->VIEL));
            continue;
        }
        ++k->GefundeneVerbindungen;
        // A damaged file's count must not make the list grow until memory runs out.
        if (e->VIEL > werte.MaxCount() - werte.Count())
            throw EListError("Die Jobergebnisse enthalten zu viele Schülerfahrten für eine Statistik (höchstens " +
                             std::to_string(werte.MaxCount()) + ").");
        for (int v = 0; v < e->VIEL; ++v) werte.Add(e->Dauer());
    }
    const int n = werte.Count();
    k->GefundeneSchuelerfahrten = n;
    if (n == 0) return;
    werte.Sort([](const std::uint8_t* a, const std::uint8_t* b) { return RealVergleich(Wert(a), Wert(b)); });

    double summe = 0, quadrate = 0;
    for (int i = 0; i < n; ++i) {
        const double x = werte.Items(i);
        summe += x;
        quadrate += x * x;
    }
    k->Mittelwert = summe / n;
    k->Standardabweichung = std::sqrt(std::fabs(n * quadrate - summe * summe) / (double(n) * n));
    k->Minimum = werte.Items(0);
    k->Maximum = werte.Items(n - 1);
    k->Median = n % 2 == 1 ? werte.Items(n / 2) : (werte.Items(n / 2 - 1) + werte.Items(n / 2)) / 2.0;
    // Nearest rank: position ceil(p * n) - 1, in whole numbers.
    const auto rang = [n](std::int64_t prozent) {
        return static_cast<int>(std::max<std::int64_t>(0, (prozent * n + 99) / 100 - 1));
    };
    k->Quantil5 = werte.Items(rang(5));
    k->Quantil95 = werte.Items(rang(95));
    // The longest run of equal values; a later run only when strictly longer (ties: the smallest value).
    int laenge = 0;
    for (int i = 0; i < n; i += laenge) {
        laenge = 1;
        while (i + laenge < n && werte.Items(i + laenge) == werte.Items(i)) ++laenge;
        if (laenge > k->HaeufigkeitModus) {
            k->HaeufigkeitModus = laenge;
            k->Modus = werte.Items(i);
        }
    }
}
