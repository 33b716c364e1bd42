#include "fares/Ticketsuche.h"

#include <memory>

#include "fares/TarifEingabeDaten.h"
#include "fares/TarifSuchenFenster.h"
#include "foundation/BeimVerlassen.h"
#include "foundation/Fehler.h"
#include "foundation/ModalSeam.h"
#include "foundation/MyMessageDlg.h"
#include "foundation/QDSRecordTypen.h"
#include "timetable/Fahrpreise.h"

void TTarifErgebnis::Clear() {
    TMyList<TTarifErgebnisZeile>::Clear();
    Stand.clear();
    Summe = 0;
    ProPerson = 0;
    Personen = 0;
}

void TTarifErgebnis::Assign(const TTarifErgebnis& quelle) {
    if (&quelle == this) return;
    Clear();
    Stand = quelle.Stand;
    Summe = quelle.Summe;
    ProPerson = quelle.ProPerson;
    Personen = quelle.Personen;
    for (int i = 0; i < quelle.Count(); ++i) {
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
    ProPerson = Personen != 0 ? Summe / Personen : 9999.99;
}

namespace {

// The entry "10/20": "20" from fare period 5 on.
constexpr const char* kZehnZwanzig = "";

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

constexpr double kTicketWartezeitTage = 2.0 / 86400.0;

}  // namespace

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
    if (Fahrpreise.IsEmpty()) return true;

    const int N = daten.Fahrten;
    const int a = daten.Erwachsene;
    const int c = daten.Kinder;
    const int b = daten.Fahrrader;
    const int r = daten.Preisbereich;
    // Codes 0 and 13 have no levels: their empty level texts find no fare row.
    TTicketStufen stufen;
    TicketStufenFinden(r, p, stufen);

    // Candidates, in this order; each missing fare row is named.
    auto kandidat = [&](int erwachsene, int kinder, bool proFahrt, int zuschlag, const std::string& stufe,
                        const std::string& fehltText) {
        auto art = std::make_unique<TFahrkartenArt>();
        art->Erwachsene = erwachsene;
        art->Kinder = kinder;
        art->ProFahrt = proFahrt;
        art->ZuschlagZ13 = zuschlag == 13;
        art->ZuschlagZ15 = zuschlag == 15;
        art->Fahrpreis = Fahrpreise.Find(stufe, p);
        if (!art->Fahrpreis) FehlendeStufeMelden(fehltText);
        FKandidaten.Add(std::move(art));
    };
    if (N <= 5) kandidat(1, 0, true, stufen.EinzelZuschlag, stufen.Einzel, PreisstufeFehlt(stufen.Einzel, p));
    if (N <= 5 && c > 0)
        kandidat(0, 1, true, stufen.KindZuschlag, stufen.KindEinzel,
                 "Fahrpreis für Preisbereich " + std::to_string(r) + " in Tarifperiode " + std::to_string(p) +
                     " nicht gefunden.");
    const std::string tag = (daten.UhrzeitTag == 1 && p < 20 ? "T" : "G") + stufen.Tag;
    kandidat(1, 3, false, stufen.TagZuschlag, tag, PreisstufeFehlt(tag, p));
    if (p >= 15 || daten.UhrzeitTag == 1)
        kandidat(0, 1, false, stufen.KindTagZuschlag, "U" + stufen.KindTag,
                 PreisstufeFehlt("U" + stufen.KindTag, p));
    if (p >= 20 || daten.UhrzeitTag == 1)
        kandidat(5, 0, false, stufen.TagZuschlag, "F" + stufen.Tag, PreisstufeFehlt("F" + stufen.Tag, p));
    for (int i = 0; i < FKandidaten.Count(); ++i)
        if (!FKandidaten.Items(i)->Fahrpreis) throw EQdException("In der Ticketliste fehlen Tickets.");

    // Supplements: the first-class ones and the bicycle ticket.
    auto zuschlag = [&](const std::string& stufe, bool melden) {
        auto art = std::make_unique<TFahrkartenArt>();
        art->Fahrpreis = Fahrpreise.Find(stufe, p);
        if (!art->Fahrpreis && melden) FehlendeStufeMelden(PreisstufeFehlt(stufe, p));
        return FZuschlaege.Add(std::move(art));
    };
    const int z13 = zuschlag("Z13", false);
    const int c13 = p >= 20 ? zuschlag("C13", true) : -1;
    const int z15 = zuschlag("Z15", false);
    const int c15 = p >= 20 ? zuschlag("C15", true) : -1;
    const int rad = zuschlag("F", true);
    for (int i = 0; i < FZuschlaege.Count(); ++i)
        if (!FZuschlaege.Items(i)->Fahrpreis) throw EQdException("In der Ticketliste fehlen Upgrades.");

    // The wait window: at once for large parties, after two seconds for any other search.
    std::unique_ptr<TTarifSuchenFenster> fenster = TarifSuchenFensterErzeugen("Fahrkarten suchen", Besitzer);
    bool gezeigt = false;
    auto zeigen = [&] {
        gezeigt = true;
        if (!fenster) return;
        fenster->Zeigen();
        if (Animationen) fenster->AnimationStarten();
        EreignissePumpen();
    };
    TBeimVerlassen aufraeumen([&] {
        if (fenster && gezeigt) {
            fenster->AnimationStoppen();
            fenster->Verbergen();
            fenster->BesitzerFreigeben();
        }
    });
    if (N >= 1 && N <= 5 && (a > 8 || c > 8)) zeigen();
    const double faellig = JetztDatumZeit() + kTicketWartezeitTage;

    const int k = FKandidaten.Count() - 1;
    std::vector<TFahrkartenArt*> kand;
    for (int i = 0; i <= k; ++i) kand.push_back(FKandidaten.Items(i));
    std::vector<TFahrkartenArt*> zus;
    for (int i = 0; i < FZuschlaege.Count(); ++i) zus.push_back(FZuschlaege.Items(i));
    std::vector<std::int32_t> zaehler(kand.size(), 0);

    double beste = 1e30;
    bool abgebrochen = false;
    std::int64_t schritte = 0;
    for (;;) {
        // 1. The fastest digit moves on.
        ++kand[static_cast<std::size_t>(k)]->Anzahl;
        if (++schritte % 100 == 0) {
            if (!gezeigt && JetztDatumZeit() > faellig) zeigen();
            EreignissePumpen();
        }
        // 2. Normalise from the last digit down: a digit beyond the demand left for it overflows.
        bool fertig = false;
        for (int D = k; D >= 0; --D) {
            long long A = static_cast<long long>(N) * a;
            long long C = static_cast<long long>(N) * c;
            for (int i = 0; i < D; ++i) {
                const TFahrkartenArt& ka = *kand[static_cast<std::size_t>(i)];
                const long long m = ka.ProFahrt ? 1 : N;
                A -= ka.Anzahl * m * ka.Erwachsene;
                C -= ka.Anzahl * m * ka.Kinder;
                if (A < 0) {
                    C += A;
                    A = 0;
                }
                if (C < 0) C = 0;
            }
            TFahrkartenArt& d = *kand[static_cast<std::size_t>(D)];
            const long long m = d.ProFahrt ? 1 : N;
            const bool imBereich = ((d.Anzahl - 1) * m * d.Erwachsene <= A + C && d.Erwachsene > 0) ||
                                   ((d.Anzahl - 1) * m * d.Kinder <= C && d.Kinder > 0);
            if (imBereich) continue;
            if (D == 0) {
                fertig = true;
                break;
            }
            d.Anzahl = 0;
            kand[static_cast<std::size_t>(D - 1)]->Anzahl += d.ProFahrt ? N : 1;
        }
        if (fertig) break;

        // 3. Does the combination cover the party?
        ++FKombinationen;
        if (KombinationGeprueft) {
            for (std::size_t i = 0; i < kand.size(); ++i) zaehler[i] = kand[i]->Anzahl;
            KombinationGeprueft(zaehler);
        }
        long long erw = 0, kin = 0;
        for (const TFahrkartenArt* ka : kand) {
            erw += ka->ProFahrt ? ka->Anzahl * ka->Erwachsene / N : ka->Anzahl * ka->Erwachsene;
            kin += ka->ProFahrt ? ka->Anzahl * ka->Kinder / N : ka->Anzahl * ka->Kinder;
        }
        bool deckt = erw >= a && erw + kin - a >= c;
        if (deckt && N <= 5) {
            // The single tickets (and child single tickets) are the same on every trip.
            for (int i = 0; i <= k && i < (c > 0 ? 2 : 1); ++i)
                if (kand[static_cast<std::size_t>(i)]->Anzahl % N != 0) deckt = false;
        }
        if (deckt) {
            // 4. Supplements.
            for (TFahrkartenArt* z : zus) z->Anzahl = 0;
            if (daten.ErsteKlasse) {
                for (const TFahrkartenArt* ka : kand) {
                    if (ka->Anzahl <= 0) continue;
                    const bool proFahrt = ka->ProFahrt || p < 20;
                    if (ka->ZuschlagZ13)
                        zus[static_cast<std::size_t>(proFahrt ? z13 : c13)]->Anzahl += ka->Anzahl;
                    if (ka->ZuschlagZ15)
                        zus[static_cast<std::size_t>(proFahrt ? z15 : c15)]->Anzahl += ka->Anzahl;
                }
            }
            if (daten.RBahn) zus[static_cast<std::size_t>(rad)]->Anzahl = p > 0 ? b : N * b;
            // 5. Price; only a strictly cheaper combination replaces the best.
            double kosten = 0;
            for (const TFahrkartenArt* ka : kand)
                if (ka->Anzahl > 0) kosten += ka->Anzahl * ka->Fahrpreis->PREIS;
            for (const TFahrkartenArt* z : zus)
                if (z->Anzahl > 0) kosten += z->Anzahl * z->Fahrpreis->PREIS;
            if (kosten < beste) {
                beste = kosten;
                ergebnis.Clear();
                for (const TFahrkartenArt* ka : kand) {
                    if (ka->Anzahl <= 0) continue;
                    auto zeile = std::make_unique<TTarifErgebnisZeile>();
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
                    if (static_cast<int>(i) == rad) {
                        zeile->Art = p == 0 ? 1 : 0;
                        zeile->Faktor = p == 0 ? N : 1;
                        zeile->Anzahl = p == 0 ? z->Anzahl / N : z->Anzahl;
                    } else {
                        zeile->Art = 2;
                        zeile->Faktor = z->Anzahl;
                        zeile->Anzahl = 1;
                    }
                    zeile->Betrag = z->Anzahl * z->Fahrpreis->PREIS;
                    zeile->Fahrpreis = z->Fahrpreis;
                    ergebnis.Add(std::move(zeile));
                }
                ergebnis.Personen = a + c;
                ergebnis.Abschliessen();
            }
        }
        // 6. The user's cancel.
        if (fenster && gezeigt && fenster->Abgebrochen()) {
            abgebrochen = true;
            break;
        }
    }
    ergebnis.Stand = Fahrpreise.StandText(p);
    if (abgebrochen) {
        if (fenster) {
            fenster->AnimationStoppen();
            fenster->Verbergen();
        }
        MyMessageDlg(
            "Sie haben die Suche abgebrochen.\rDas folgende Ergebnis ist nicht\runbedingt die "
            "günstigste Möglichkeit.",
            mdWarnung, Knopf(mbOK), 0);
    }
    return !abgebrochen;
}
