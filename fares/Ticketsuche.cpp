/*
 * Finds the cheapest set of tickets and supplements for a party over a number of trips by counting
 * through ticket counts like an odometer. KandidatenAnlegen and ZuschlaegeAnlegen first build the
 * ticket kinds from the fare rows of the period. Suchen then advances the last candidate's count
 * and lets Normalisieren carry overflowing digits leftwards. For every combination that
 * DecktGruppe accepts, ZuschlaegeZaehlen and Kosten price it, and ErgebnisUebernehmen keeps the
 * strictly cheapest. A wait window, shown at once or after two seconds, lets the user cancel while
 * the best result so far is kept.
 */
#include "fares/Ticketsuche.h"

#include <memory>

#include "fares/TarifEingabeDaten.h"
#include "fares/TarifSuchenFenster.h"
#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/ModalSeam.h"
#include "timetable/grund/QDSRecordTypen.h"
#include "timetable/tarif/Fahrpreise.h"

void TTarifErgebnis::Clear() {
    TMyList<TTarifErgebnisZeile>::Clear();
    Stand.clear();
    Summe = 0;
    ProPerson = 0;
    Personen = 0;
}

void TTarifErgebnis::Assign(const TTarifErgebnis& quelle) {
    // Self-assignment is caught first, as Clear would otherwise empty the source before its lines
    // are copied.
    if (&quelle == this) return;
    Clear();
    Stand = quelle.Stand;
    Summe = quelle.Summe;
    ProPerson = quelle.ProPerson;
    Personen = quelle.Personen;
    for (int i = 0; i < quelle.Count(); ++i) {
        // Each line is copied into a new object, so the two results own separate lines.
        auto zeile = std::make_unique<TTarifErgebnisZeile>();
        zeile->Assign(*quelle.Items(i));
        Add(std::move(zeile));
    }
}

void TTarifErgebnis::SummeBerechnen() {
    Summe = 0;
    for (int i = 0; i < Count(); ++i) Summe += Items(i)->Betrag;
}

void TTarifErgebnis::Abschliessen() {
    SummeBerechnen();
    // Example: Summe 12.40 for 4 persons gives 3.10; with 0 persons the per-person price is the
    // fixed 9999.99 instead of a division by zero.
    ProPerson = Personen != 0 ? Summe / Personen : 9999.99;
}

namespace {

// The entry "10/20": "20" from fare period 5 on.
constexpr const char* kZehnZwanzig = "";

// One row of the level table: for a price area, the level texts of the single, child single, day
// and child day tickets, each with the first-class supplement it needs (13, 15, or 0 for none).
struct TStufenZeile {
    int Bereich;
    const char* Einzel;
    int EinzelZuschlag;
    const char* KindEinzel;
    int KindZuschlag;
    const char* Tag;
    int TagZuschlag;
    const char* KindTag;
    int KindTagZuschlag;
};

// Looked up by Bereich, and the first match wins; there is no row for 0 or 13.
constexpr TStufenZeile kStufen[] = {
    {1, "3", 0, "K10", 13, "10", 13, "10", 13},
    {2, "7", 0, "K10", 13, kZehnZwanzig, 13, kZehnZwanzig, 13},
    {3, "8", 0, "K10", 13, "10", 13, "10", 13},
    {4, "2", 13, "K10", 13, kZehnZwanzig, 13, kZehnZwanzig, 13},
    {5, "2", 13, "K15", 13, "13", 13, "15", 15},
    {6, "4", 13, "K10", 13, "10", 13, "10", 13},
    {7, "5", 13, "K10", 13, "10", 13, "10", 13},
    {8, kZehnZwanzig, 13, "K10", 13, kZehnZwanzig, 13, kZehnZwanzig, 13},
    {9, "10", 13, "K10", 13, "10", 13, "10", 13},
    {10, "13", 13, "K15", 13, "13", 13, "15", 15},
    {11, "14", 15, "K15", 15, "14", 15, "15", 15},
    {12, "15", 15, "K15", 15, "15", 15, "15", 15},
    {14, "9", 13, "K10", 13, kZehnZwanzig, 13, kZehnZwanzig, 13},
    {15, "16", 15, "K16", 15, "16", 15, "16", 15},
};

// An entry that is kZehnZwanzig, compared by pointer and not by text, becomes "20" from fare
// period 5 on and "10" before; any other entry is used as it stands.
std::string StufeAusEintrag(const char* eintrag, std::int32_t periode) {
    if (eintrag == kZehnZwanzig) return periode >= 5 ? "20" : "10";
    return eintrag;
}

void FehlendeStufeMelden(const std::string& text) {
    EinfacheMeldung(text, mdInformation);
}

std::string PreisstufeFehlt(const std::string& stufe, std::int32_t periode) {
    return "Fahrpreis für Preisstufe " + stufe + " in Tarifperiode " + std::to_string(periode) +
           " nicht gefunden.";
}

// Two seconds as a fraction of a day (2 / 86400), added to JetztDatumZeit in Suchen.
constexpr double kTicketWartezeitTage = 2.0 / 86400.0;

// The party the enumeration serves, and the question's switches it needs per combination.
struct TGruppe {
    int Fahrten;
    int Erwachsene;
    int Kinder;
    int Fahrraeder;
    // Below 20 the C supplements are not built; 0 makes the bicycle ticket count per trip.
    std::int32_t Periode;
    bool ErsteKlasse;
    bool RBahn;
};

// Positions of the supplements in their list; -1 for the day-ticket ones a fare period does not know.
struct TZuschlagPlaetze {
    int Z13;
    int C13;
    int Z15;
    int C15;
    // Position of the bicycle ticket, which ErgebnisUebernehmen words differently from the
    // first-class supplements.
    int Rad;
};

// The candidates, in this order; each missing fare row is named, then the list is refused.
void KandidatenAnlegen(const TFahrpreise& fahrpreise, const TTarifEingabeDaten& daten, std::int32_t p,
                       TFahrkartenArten& kandidaten) {
    const int N = daten.Fahrten;
    const int r = daten.Preisbereich;
    // Codes 0 and 13 have no levels: their empty level texts find no fare row.
    TTicketStufen stufen;
    TicketStufenFinden(r, p, stufen);
    auto kandidat = [&](int erwachsene, int kinder, bool proFahrt, int zuschlag, const std::string& stufe,
                        const std::string& fehltText) {
        // Each candidate is added even when its fare row is missing, so every missing row is
        // reported before the exception below.
        auto art = std::make_unique<TFahrkartenArt>();
        art->Erwachsene = erwachsene;
        art->Kinder = kinder;
        art->ProFahrt = proFahrt;
        art->ZuschlagZ13 = zuschlag == 13;
        art->ZuschlagZ15 = zuschlag == 15;
        art->Fahrpreis = fahrpreise.Find(stufe, p);
        if (!art->Fahrpreis) FehlendeStufeMelden(fehltText);
        kandidaten.Add(std::move(art));
    };
    // Order matters: DecktGruppe expects the single ticket at index 0 and the child single ticket
    // at 1. Both exist only for up to 5 trips, the child one only with children.
    if (N <= 5) kandidat(1, 0, true, stufen.EinzelZuschlag, stufen.Einzel, PreisstufeFehlt(stufen.Einzel, p));
    if (N <= 5 && daten.Kinder > 0)
        kandidat(0, 1, true, stufen.KindZuschlag, stufen.KindEinzel,
                 "Fahrpreis für Preisbereich " + std::to_string(r) + " in Tarifperiode " + std::to_string(p) +
                     " nicht gefunden.");
    // The day ticket is always a candidate, so the list is never empty when this function returns
    // and Suchen can use kand.back().
    const std::string tag = (daten.UhrzeitTag == 1 && p < 20 ? "T" : "G") + stufen.Tag;
    kandidat(1, 3, false, stufen.TagZuschlag, tag, PreisstufeFehlt(tag, p));
    if (p >= 15 || daten.UhrzeitTag == 1)
        kandidat(0, 1, false, stufen.KindTagZuschlag, "U" + stufen.KindTag,
                 PreisstufeFehlt("U" + stufen.KindTag, p));
    if (p >= 20 || daten.UhrzeitTag == 1)
        kandidat(5, 0, false, stufen.TagZuschlag, "F" + stufen.Tag, PreisstufeFehlt("F" + stufen.Tag, p));
    // Refuses the whole list after all messages, so the search never runs with a missing price.
    for (int i = 0; i < kandidaten.Count(); ++i)
        if (!kandidaten.Items(i)->Fahrpreis) throw EQdException("In der Ticketliste fehlen Tickets.");
}

// The supplements: the first-class ones and the bicycle ticket; a missing one is refused.
TZuschlagPlaetze ZuschlaegeAnlegen(const TFahrpreise& fahrpreise, std::int32_t p,
                                   TFahrkartenArten& zuschlaege) {
    // Add's return serves as the position kept in TZuschlagPlaetze. Z13 and Z15 are looked up
    // without a message, but a missing one still ends in the exception below.
    auto zuschlag = [&](const std::string& stufe, bool melden) {
        auto art = std::make_unique<TFahrkartenArt>();
        art->Fahrpreis = fahrpreise.Find(stufe, p);
        if (!art->Fahrpreis && melden) FehlendeStufeMelden(PreisstufeFehlt(stufe, p));
        return zuschlaege.Add(std::move(art));
    };
    TZuschlagPlaetze plaetze{};
    plaetze.Z13 = zuschlag("Z13", false);
    // Before period 20 the C supplements are not created and their positions stay -1;
    // ZuschlaegeZaehlen does not reach them then.
    plaetze.C13 = p >= 20 ? zuschlag("C13", true) : -1;
    plaetze.Z15 = zuschlag("Z15", false);
    plaetze.C15 = p >= 20 ? zuschlag("C15", true) : -1;
    plaetze.Rad = zuschlag("F", true);
    for (int i = 0; i < zuschlaege.Count(); ++i)
        if (!zuschlaege.Items(i)->Fahrpreis) throw EQdException("In der Ticketliste fehlen Upgrades.");
    return plaetze;
}

// The wait window of the search: shown on demand, stopped, hidden and its owner freed when the search ends.
class TWarteanzeige {
public:
    TWarteanzeige(std::unique_ptr<TTarifSuchenFenster> fenster, bool animationen)
        : FFenster(std::move(fenster)), FAnimationen(animationen) {}
    // Runs on every exit from Suchen, including an exception, so a window that was shown is hidden
    // and its owner enabled again on each path.
    ~TWarteanzeige() {
        if (!FFenster || !FGezeigt) return;
        Verbergen();
        FFenster->BesitzerFreigeben();
    }
    TWarteanzeige(const TWarteanzeige&) = delete;
    TWarteanzeige& operator=(const TWarteanzeige&) = delete;

    bool Gezeigt() const { return FGezeigt; }
    void Zeigen() {
        // Marked as shown even without a window, so Suchen stops checking the time for it.
        FGezeigt = true;
        if (!FFenster) return;
        FFenster->Zeigen();
        if (FAnimationen) FFenster->AnimationStarten();
        // Pending events are handled once right after showing, before the search loop resumes.
        EreignissePumpen();
    }
    void Verbergen() {
        if (!FFenster) return;
        FFenster->AnimationStoppen();
        FFenster->Verbergen();
    }
    // Without a window or before it is shown, the search cannot be cancelled from here.
    bool Abgebrochen() const { return FFenster && FGezeigt && FFenster->Abgebrochen(); }

private:
    std::unique_ptr<TTarifSuchenFenster> FFenster;
    bool FAnimationen;
    bool FGezeigt = false;
};

// Tickets of one candidate counted over the trips: per-trip tickets count once per trip.
long long Fahrtfaktor(const TFahrkartenArt& art, int fahrten) {
    // A per-trip ticket's count already spans all trips, so it weighs 1; any other ticket serves
    // every trip, so its count is multiplied by the trips.
    return art.ProFahrt ? 1 : fahrten;
}

// The odometer after its fastest digit moved: from the last digit down, a digit beyond the demand the digits
// before it leave overflows into the one before. False when the first digit overflows: the enumeration ends.
bool Normalisieren(const std::vector<TFahrkartenArt*>& kand, const TGruppe& g) {
    const int N = g.Fahrten;
    for (int D = static_cast<int>(kand.size()) - 1; D >= 0; --D) {
        // For each digit D, A and C start as the whole demand in person-trips and are reduced by
        // what the digits before D cover.
        long long A = static_cast<long long>(N) * g.Erwachsene;
        long long C = static_cast<long long>(N) * g.Kinder;
        for (int i = 0; i < D; ++i) {
            const TFahrkartenArt& ka = *kand[static_cast<std::size_t>(i)];
            const long long m = Fahrtfaktor(ka, N);
            A -= ka.Anzahl * m * ka.Erwachsene;
            C -= ka.Anzahl * m * ka.Kinder;
            // Surplus adult places cover children, so a negative A is moved into C.
            if (A < 0) {
                C += A;
                A = 0;
            }
            if (C < 0) C = 0;
        }
        TFahrkartenArt& d = *kand[static_cast<std::size_t>(D)];
        const long long m = Fahrtfaktor(d, N);
        // A digit is in range while one ticket fewer would not exceed the remaining demand.
        // Example: 2 trips, 1 adult, digits before D all 0, D a day ticket for 1 adult and 3
        // children: A = 2, C = 0. With 2 tickets, (2 - 1) * 2 * 1 = 2 <= 2, in range; with 3, 4 >
        // 2 and 12 > 0, so it overflows.
        const bool imBereich = ((d.Anzahl - 1) * m * d.Erwachsene <= A + C && d.Erwachsene > 0) ||
                               ((d.Anzahl - 1) * m * d.Kinder <= C && d.Kinder > 0);
        if (imBereich) continue;
        // The first digit has nothing to carry into: the enumeration is done.
        if (D == 0) return false;
        d.Anzahl = 0;
        // The digit before grows by N when the overflowing candidate is per trip, else by 1.
        kand[static_cast<std::size_t>(D - 1)]->Anzahl += d.ProFahrt ? N : 1;
    }
    return true;
}

// Does the combination carry every adult and child on every trip?
bool DecktGruppe(const std::vector<TFahrkartenArt*>& kand, const TGruppe& g) {
    const int N = g.Fahrten;
    long long erw = 0, kin = 0;
    for (const TFahrkartenArt* ka : kand) {
        // Per-trip counts are divided by the trips to give the people carried on each trip
        // (integer division). Example: 6 single tickets over 2 trips carry 3 adults.
        erw += ka->ProFahrt ? ka->Anzahl * ka->Erwachsene / N : ka->Anzahl * ka->Erwachsene;
        kin += ka->ProFahrt ? ka->Anzahl * ka->Kinder / N : ka->Anzahl * ka->Kinder;
    }
    // Adult places beyond the adults count for children.
    if (erw < g.Erwachsene || erw + kin - g.Erwachsene < g.Kinder) return false;
    // With more than 5 trips no single tickets exist, and the first positions hold other tickets,
    // so the per-trip check below does not apply.
    if (N > 5) return true;
    // The single tickets (and child single tickets) are the same on every trip.
    const std::size_t einzelne = g.Kinder > 0 ? 2 : 1;
    // A count that is no multiple of N would mean a different number of single tickets on some
    // trip.
    for (std::size_t i = 0; i < kand.size() && i < einzelne; ++i)
        if (kand[i]->Anzahl % N != 0) return false;
    return true;
}

// The supplements a covering combination needs: first class per ticket, bicycles per trip or day.
void ZuschlaegeZaehlen(const std::vector<TFahrkartenArt*>& kand, const std::vector<TFahrkartenArt*>& zus,
                       const TZuschlagPlaetze& plaetze, const TGruppe& g) {
    // Counts start over for every combination, because they are filled with +=.
    for (TFahrkartenArt* z : zus) z->Anzahl = 0;
    if (g.ErsteKlasse) {
        for (const TFahrkartenArt* ka : kand) {
            if (ka->Anzahl <= 0) continue;
            // Before period 20 only the per-trip supplements exist (the C positions are -1), so
            // every ticket takes those.
            const bool proFahrt = ka->ProFahrt || g.Periode < 20;
            if (ka->ZuschlagZ13)
                zus[static_cast<std::size_t>(proFahrt ? plaetze.Z13 : plaetze.C13)]->Anzahl += ka->Anzahl;
            if (ka->ZuschlagZ15)
                zus[static_cast<std::size_t>(proFahrt ? plaetze.Z15 : plaetze.C15)]->Anzahl += ka->Anzahl;
        }
    }
    // The bicycle count is set, not added: the party's bicycles once in a period above 0, once per
    // trip otherwise. Without RBahn it stays 0 from the reset.
    if (g.RBahn)
        zus[static_cast<std::size_t>(plaetze.Rad)]->Anzahl =
            g.Periode > 0 ? g.Fahrraeder : g.Fahrten * g.Fahrraeder;
}

// Fahrpreis is set on every candidate and supplement here, as the builders refuse a list with a
// missing row.
double Kosten(const std::vector<TFahrkartenArt*>& kand, const std::vector<TFahrkartenArt*>& zus) {
    double kosten = 0;
    for (const TFahrkartenArt* ka : kand)
        if (ka->Anzahl > 0) kosten += ka->Anzahl * ka->Fahrpreis->PREIS;
    for (const TFahrkartenArt* z : zus)
        if (z->Anzahl > 0) kosten += z->Anzahl * z->Fahrpreis->PREIS;
    return kosten;
}

// The answer lines of a combination: the tickets, then the supplements (the bicycle ticket per trip in
// fare period 0, else once; the first-class ones once per ticket supplemented).
void ErgebnisUebernehmen(const std::vector<TFahrkartenArt*>& kand, const std::vector<TFahrkartenArt*>& zus,
                         int rad, const TGruppe& g, TTarifErgebnis& ergebnis) {
    const int N = g.Fahrten;
    const std::int32_t p = g.Periode;
    ergebnis.Clear();
    for (const TFahrkartenArt* ka : kand) {
        if (ka->Anzahl <= 0) continue;
        auto zeile = std::make_unique<TTarifErgebnisZeile>();
        // Per-trip tickets become Art 1 with Faktor N and the per-trip count, others Art 0 with
        // Faktor 1. Example: 6 single tickets over 3 trips give Anzahl 2, Faktor 3, and Betrag
        // stays the full 6 fares.
        zeile->Art = ka->ProFahrt ? 1 : 0;
        zeile->Faktor = ka->ProFahrt ? N : 1;
        zeile->Anzahl = ka->ProFahrt ? ka->Anzahl / N : ka->Anzahl;
        zeile->Betrag = ka->Anzahl * ka->Fahrpreis->PREIS;
        zeile->Fahrpreis = ka->Fahrpreis;
        ergebnis.Add(std::move(zeile));
    }
    for (std::size_t i = 0; i < zus.size(); ++i) {
        const TFahrkartenArt* z = zus[i];
        if (z->Anzahl <= 0) continue;
        auto zeile = std::make_unique<TTarifErgebnisZeile>();
        // The bicycle line is recognised by its position, rad; in period 0 its count, kept as
        // trips times bicycles, is split by N back to the bicycles per trip.
        if (static_cast<int>(i) == rad) {
            zeile->Art = p == 0 ? 1 : 0;
            zeile->Faktor = p == 0 ? N : 1;
            zeile->Anzahl = p == 0 ? z->Anzahl / N : z->Anzahl;
        } else {
            // A first-class supplement line is Art 2, with Faktor as the number of supplements and
            // Anzahl 1.
            zeile->Art = 2;
            zeile->Faktor = z->Anzahl;
            zeile->Anzahl = 1;
        }
        zeile->Betrag = z->Anzahl * z->Fahrpreis->PREIS;
        zeile->Fahrpreis = z->Fahrpreis;
        ergebnis.Add(std::move(zeile));
    }
    // Abschliessen needs Personen set first for the per-person price.
    ergebnis.Personen = g.Erwachsene + g.Kinder;
    ergebnis.Abschliessen();
}

template <class T>
std::vector<T*> Zeiger(const TMyList<T>& liste) {
    std::vector<T*> zeiger;
    for (int i = 0; i < liste.Count(); ++i) zeiger.push_back(liste.Items(i));
    return zeiger;
}

}  // namespace

// The first matching row wins; false leaves stufen as it was.
bool TicketStufenFinden(int preisbereich, std::int32_t periode, TTicketStufen& stufen) {
    for (const TStufenZeile& z : kStufen) {
        if (z.Bereich != preisbereich) continue;
        stufen.Einzel = StufeAusEintrag(z.Einzel, periode);
        stufen.EinzelZuschlag = z.EinzelZuschlag;
        stufen.KindEinzel = StufeAusEintrag(z.KindEinzel, periode);
        stufen.KindZuschlag = z.KindZuschlag;
        stufen.Tag = StufeAusEintrag(z.Tag, periode);
        stufen.TagZuschlag = z.TagZuschlag;
        stufen.KindTag = StufeAusEintrag(z.KindTag, periode);
        stufen.KindTagZuschlag = z.KindTagZuschlag;
        return true;
    }
    return false;
}

bool TTicketsuche::Suchen(const TTarifEingabeDaten& eingabe, std::int32_t p, TTarifErgebnis& ergebnis) {
    const TTarifEingabeDaten daten = eingabe;
    ergebnis.Clear();
    FKandidaten.Clear();
    FZuschlaege.Clear();
    FKombinationen = 0;
    // Without fare rows the search reports success with an empty result, before any candidate is
    // built.
    if (Fahrpreise.IsEmpty()) return true;

    const TGruppe g{daten.Fahrten,     daten.Erwachsene, daten.Kinder, daten.Fahrrader, p,
                    daten.ErsteKlasse, daten.RBahn};
    // These may throw EQdException; the wait window does not exist yet then.
    KandidatenAnlegen(Fahrpreise, daten, p, FKandidaten);
    const TZuschlagPlaetze plaetze = ZuschlaegeAnlegen(Fahrpreise, p, FZuschlaege);

    // The wait window: at once for large parties, after two seconds for any other search.
    TWarteanzeige warten(TarifSuchenFensterErzeugen("Fahrkarten suchen", Besitzer), Animationen);
    // Large parties show the window before the first step; any other search shows it only through
    // the time check in the loop.
    if (g.Fahrten >= 1 && g.Fahrten <= 5 && (g.Erwachsene > 8 || g.Kinder > 8)) warten.Zeigen();
    const double faellig = JetztDatumZeit() + kTicketWartezeitTage;

    const std::vector<TFahrkartenArt*> kand = Zeiger(FKandidaten);
    const std::vector<TFahrkartenArt*> zus = Zeiger(FZuschlaege);
    // One buffer is reused for the callback and refilled from the current counts each time.
    std::vector<std::int32_t> zaehler(kand.size(), 0);

    double beste = 1e30;
    bool abgebrochen = false;
    std::int64_t schritte = 0;
    for (;;) {
        // The fastest digit moves on, then the odometer carries over.
        ++kand.back()->Anzahl;
        // The clock and the event pump run only every 100th step; the window's cancel flag is
        // still read on every step.
        if (++schritte % 100 == 0) {
            if (!warten.Gezeigt() && JetztDatumZeit() > faellig) warten.Zeigen();
            EreignissePumpen();
        }
        // False means the first digit overflowed: every combination has been visited.
        if (!Normalisieren(kand, g)) break;

        ++FKombinationen;
        // KombinationGeprueft, when set, sees every normalised combination, covering or not.
        if (KombinationGeprueft) {
            for (std::size_t i = 0; i < kand.size(); ++i) zaehler[i] = kand[i]->Anzahl;
            KombinationGeprueft(zaehler);
        }
        if (DecktGruppe(kand, g)) {
            ZuschlaegeZaehlen(kand, zus, plaetze, g);
            // Only a strictly cheaper combination replaces the best.
            const double kosten = Kosten(kand, zus);
            // With equal costs the combination found first stays.
            if (kosten < beste) {
                beste = kosten;
                ErgebnisUebernehmen(kand, zus, plaetze.Rad, g, ergebnis);
            }
        }
        // Checked after the step's result is taken, so a cancel keeps the best found so far,
        // including this step's.
        if (warten.Abgebrochen()) {
            abgebrochen = true;
            break;
        }
    }
    // Stand is set whether or not the search was cancelled.
    ergebnis.Stand = Fahrpreise.StandText(p);
    if (abgebrochen) {
        // Hidden before the message; the destructor still hides again and frees the owner when
        // warten goes out of scope.
        warten.Verbergen();
        MyMessageDlg(
            "Sie haben die Suche abgebrochen.\rDas folgende Ergebnis ist nicht\runbedingt die "
            "günstigste Möglichkeit.",
            mdWarnung, Knopf(mbOK), 0);
    }
    // False only on cancel; a missing fare row throws instead.
    return !abgebrochen;
}
