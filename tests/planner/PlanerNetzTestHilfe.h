#pragma once
// A small timetable system for whole searches, in a temporary folder: the stops, the line plans written
// into the whole-timetable store with its own writer (so that a search reads them back in the profile
// time model, as from every real system), the stops' line lists and the stop table taken from the
// plans, optional transfer-time rules, and the node files of search method A built from the store.
//
// A test draws its network in a comment, adds the plans with Plan(), calls Fertig() and searches with
// MethodeA() (the search driver with method A alone: the A* search, the check of its combination and
// the chaining, as the program runs them).
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "foundation/listen/LinienList.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/text/Codepage.h"
#include "foundation/zeit/DatumZeit.h"
#include "planner/anfrage/Fahrtwunsch.h"
#include "planner/fahrt/Fahrt.h"
#include "planner/fahrt/Fahrten.h"
#include "planner/grund/PlanerUmgebung.h"
#include "planner/methode_a/AdjazenzMatrix.h"
#include "planner/methode_b/LinKombi.h"
#include "planner/suche/PlanerSuchschritte.h"
#include "planner/suche/VerbindungSuche.h"
#include "settings/ablage/Programmstart.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "tests/common/TempOrdner.h"
#include "tests/timetable/LinienPlanTestHilfe.h"
#include "timetable/grund/VerkehrsmittelCodes.h"
#include "timetable/grund/Zeitwerte.h"
#include "timetable/haltestellen/Haltestelle.h"
#include "timetable/haltestellen/HaltestellenTabelle.h"
#include "timetable/haltestellen/Ort.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "timetable/umsteigen/ExplizitUmsteigen.h"
#include "timetable/umsteigen/Umsteigezeiten.h"

// The marks of a drawn plan's cells, added to a time.
constexpr int Aus = NurAusstiegMarke;  // "<": alighting only
constexpr int Ein = NurEinstiegMarke;  // ">": boarding only

// The steps of a search with method A alone: method B builds nothing.
class NurMethodeASchritte : public TPlanerSuchschritte {
public:
    using TPlanerSuchschritte::TPlanerSuchschritte;
    int KombinationenSuchen(TLinienKombinationen&, int, double, bool& zuWenig, int) override {
        zuWenig = false;
        return 0;
    }
};

class PlanerNetz {
public:
    PlanerNetz(std::initializer_list<std::string> namen) : PlanerNetz(std::vector<std::string>(namen)) {}
    // Stop n (from 1) has the n-th name.
    explicit PlanerNetz(const std::vector<std::string>& namen) : haltestellen(Haltestellen(namen)) {
        gesamt.Erzeugen(ordner.Text());
        desktop.ASternVerwenden = true;
        desktop.QdAlgorithmusVerwenden = false;
        umgebung.Gesamtfahrplan = &gesamt;
        umgebung.HStTabelle = &tabelle;
        umgebung.Haltestellen = haltestellen.get();
        umgebung.Umsteigezeiten = &umsteigezeiten;
        umgebung.Desktop = &desktop;
        alteVerzeichnis = ProgrammVerzeichnis;
        ProgrammVerzeichnis = ordner.Text();
        altePumpe = EreignisPumpeSetzen([] {});
    }
    ~PlanerNetz() {
        EreignisPumpeSetzen(std::move(altePumpe));
        ProgrammVerzeichnis = alteVerzeichnis;
    }
    PlanerNetz(const PlanerNetz&) = delete;
    PlanerNetz& operator=(const PlanerNetz&) = delete;

    // A plan of the line (name with direction letter) in the explicit model, written at Fertig().
    TLinienPlan& Plan(const std::string& linie, const std::vector<TTestZeile>& zeilen, int vm = vmStadtBus,
                      int vtag = 1) {
        auto plan = std::make_unique<TLinienPlan>(haltestellen.get());
        PlanFuellen(*plan, zeilen, vtag);
        plan->Linie = linie;
        plan->VMittel = static_cast<std::uint8_t>(vm);
        plaene.push_back(std::move(plan));
        return *plaene.back();
    }

    // Transfer-time rules, lines of UMSTZEIT.LST after its header.
    void Umsteigezeiten(const std::string& zeilen) {
        ordner.Schreiben("UMSTZEIT.LST", AnsiZuOem("AKT;NACHT;HST;MIN;LIN1;LIN2;HSTNAME\r\n" + zeilen));
        umsteigezeiten.LoadFromFile(ordner.Text() + "UMSTZEIT.LST");
    }

    // Explicit transfers, lines of EXPLUMST.LST after its header (pairs of lines that may change only at
    // the stops named).
    void ExpliziteUmstiege(const std::string& zeilen) {
        ordner.Schreiben("EXPLUMST.LST", AnsiZuOem("LINIEN;HST\r\n" + zeilen));
        explizit.LoadFromFile(ordner.Text() + "EXPLUMST.LST");
        umgebung.ExplizitUmsteigen = &explizit;
    }

    // Stores the plans, fills the stops' line lists and the stop table (the hours in which the line's
    // trips stop there, on its plans' day types) and builds the node files. keinKnoten: stops that get
    // no line list (no node of method A).
    void Fertig(const std::vector<int>& keinKnoten = {}) {
        ASSERT_TRUE(gesamt.SchreibKlammer([&] {
            for (auto& plan : plaene)
                if (!gesamt.LinienPlanSchreiben(*plan)) return false;
            return true;
        }));
        for (int hst = 1; hst < haltestellen->Count(); ++hst) {
            auto eintrag = std::make_unique<THStTabEintrag>();
            eintrag->HStNummer = hst;
            auto liste = std::make_unique<TLinienList>();
            for (const auto& plan : plaene) {
                bool dient = false;
                for (int r = 1; r <= plan->GetHStAnz(); ++r)
                    dient = dient || plan->HStNummer[static_cast<std::size_t>(r)] == hst;
                if (!dient) continue;
                const std::string linie = plan->Linie.substr(0, plan->Linie.size() - 1);
                THStTabBedLinie* bedient = eintrag->Linien.Find(linie);
                if (!bedient) {
                    liste->Add(linie);
                    auto neu = std::make_unique<THStTabBedLinie>();
                    neu->HStNummer = hst;
                    neu->Linie = linie;
                    neu->Verkehrsmittel = plan->VMittel;
                    bedient = neu.get();
                    eintrag->Linien.Add(std::move(neu));
                }
                if (plan->VTag < 1 || plan->VTag > 3) continue;
                TStundenMaske& maske = bedient->Stunden[static_cast<std::size_t>(plan->VTag - 1)];
                for (int r = 1; r <= plan->GetHStAnz(); ++r) {
                    if (plan->HStNummer[static_cast<std::size_t>(r)] != hst) continue;
                    for (int f = 1; f <= plan->GetFahrtenAnzahl(); ++f) {
                        const int zeit = ZeitOhneHaltMarke(plan->GetZeit(f, r));
                        if (!IstZeitwert(zeit)) continue;
                        const int stunde = zeit / 100;
                        if (stunde < 32)
                            maske[static_cast<std::size_t>(stunde / 8)] |=
                                static_cast<std::uint8_t>(1u << (stunde % 8));
                    }
                }
            }
            bool knoten = true;
            for (int k : keinKnoten) knoten = knoten && k != hst;
            if (knoten) haltestellen->GetHaltestelle(hst)->Linien = std::move(liste);
            if (eintrag->Linien.Count() > 0) tabelle.Add(std::move(eintrag));
        }
        tabelle.IndexAufbauen();
        TAdjazenzMatrixErstellenControls controls;
        ASSERT_TRUE(matrix.Erstellen(ordner.Text(), gesamt, controls));
        gesamt.CacheLeeren();
    }

    // A departure (or arrival) request from stop to stop on Wednesday 11.3.2026 (day type 1).
    std::unique_ptr<TFahrtwunsch> Wunsch(int von, int nach, int zeit, bool ankunft = false) const {
        auto w = std::make_unique<TFahrtwunsch>(&umgebung);
        w->Start = Ort(von);
        w->Ziel = Ort(nach);
        w->Zeit1 = w->Zeit2 = zeit;
        w->ZeitArt = ankunft ? TFahrtwunsch::ZeitArtAnkunft : TFahrtwunsch::ZeitArtAbfahrt;
        w->Fahrttag.Datum = DatumKodieren(2026, 3, 11);
        w->Fahrttag.VTag = 1;
        w->Fahrttag.VTagVornacht = 1;
        w->Fahrttag.VTagFolgenacht = 1;
        return w;
    }

    std::unique_ptr<TOrt> Ort(int nummer) const {
        auto ort = std::make_unique<TOrt>(haltestellen.get());
        ort->Kategorie = 1;
        ort->Nummer = nummer;
        return ort;
    }

    // The journeys of a search with method A alone, best first.
    std::unique_ptr<TFahrten> MethodeA(TFahrtwunsch& wunsch) const {
        return Suchen<NurMethodeASchritte>(wunsch);
    }

    // The journeys of a search with method B, with method A beside it or alone, best first.
    std::unique_ptr<TFahrten> MethodeB(TFahrtwunsch& wunsch, bool mitMethodeA) {
        desktop.ASternVerwenden = mitMethodeA;
        desktop.QdAlgorithmusVerwenden = true;
        return Suchen<TPlanerSuchschritte>(wunsch);
    }

    // The journeys of a whole search with the given steps, best first.
    template <class TSchritte>
    std::unique_ptr<TFahrten> Suchen(TFahrtwunsch& wunsch) const {
        auto fahrten = std::make_unique<TFahrten>();
        TAlteKombinationenListe alte;
        TFertigeKombinationen fertige;
        TSchritte schritte(umgebung, wunsch, alte, fertige, *fahrten);
        TVerbindungSucheAnzeige anzeige;
        TVerbindungSuche suche(schritte, anzeige);
        suche.Suchen(SuchZeitLimit(1.0), true);
        return fahrten;
    }

    TempOrdner ordner;
    std::unique_ptr<THaltestellen> haltestellen;
    TGesamtfahrplan gesamt{haltestellen.get()};
    THaltestellenTabelle tabelle;
    TUmsteigezeiten umsteigezeiten;
    TExplizitUmsteigen explizit;
    TDesktopEinstellungen desktop;
    TAdjazenzMatrix matrix;
    TPlanerUmgebung umgebung;
    std::vector<std::unique_ptr<TLinienPlan>> plaene;

private:
    static std::unique_ptr<THaltestellen> Haltestellen(const std::vector<std::string>& namen) {
        auto liste = TestHaltestellen({});
        for (const std::string& name : namen) {
            auto haltestelle = std::make_unique<THaltestelle>();
            haltestelle->Name = name;
            haltestelle->Nummer = liste->Count();
            liste->Add(std::unique_ptr<TCustomHaltestelle>(std::move(haltestelle)));
        }
        return liste;
    }

    std::string alteVerzeichnis;
    TPumpFunktion altePumpe;
};

// ---- more plans than the store's cache holds ----------------------------------------------------------
//
//   11H  Anger(1) 8:00 --> Bach(2) 8:05
//   12H                    Bach(2) 8:10 --> Damm(3) 8:15
//   13H                                     Damm(3) 8:20 --> Eck(4) 8:25
//   14H                                                      Eck(4) 8:30 --> Furt(5) 8:35
//   15H                                                                      Furt(5) 8:40 --> Gasse(6) 8:45
//   16H                                                                            Gasse(6) 8:50 --> Hof(7)
//   8:55 2kH  from each stop k (1..6) at the same time as 1kH to a dead end of its own (8..13), 5 minutes
//
// Twelve plans, stored and ready (Fertig); the store caches 8 of them.
class PlanerNetzMehrPlaeneAlsDerCache : public PlanerNetz {
public:
    PlanerNetzMehrPlaeneAlsDerCache()
        : PlanerNetz{"Anger",  "Bach",   "Damm",   "Eck",    "Furt",   "Gasse", "Hof",
                     "Sack 1", "Sack 2", "Sack 3", "Sack 4", "Sack 5", "Sack 6"} {
        for (int k = 1; k <= 6; ++k) {
            const int ab = 800 + (k - 1) * 10;
            Plan("1" + std::to_string(k) + "H", {{k, {ab}}, {k + 1, {ab + 5}}});
            Plan("2" + std::to_string(k) + "H", {{k, {ab}}, {k + 7, {ab + 5}}});
        }
        Fertig();
        gesamt.CacheGrenze = 8;
    }

    // After a search has let go of every plan it pinned, the store's cache takes eight plans again.
    void AchtPlaeneWiederHolbar() {
        for (const char* linie : {"21H", "22H", "23H", "24H", "25H", "26H", "11H", "12H"})
            EXPECT_TRUE(gesamt.LinienPlanHolen(linie, 1)) << linie;
    }
};

// The departure, the arrival and the legs ("line from-stop-to-stop") of a journey, for messages.
inline std::string FahrtText(const TFahrt& fahrt) {
    std::string text;
    for (int i = 0; i < fahrt.TeilFahrten.Count(); ++i) {
        const TTeilFahrt& t = *fahrt.TeilFahrten.GetItem(i);
        text += (i ? " " : "") + t.TFLinie + t.TFLinienrichtung + " " + std::to_string(t.TFStartHSt) + "@" +
                std::to_string(t.TFStartzeit) + "-" + std::to_string(t.TFZielHSt) + "@" +
                std::to_string(t.TFZielzeit);
    }
    return text;
}
