// The line-combination search (method B) on small hand-made networks: the stop diagnosis, the
// enumeration with its rules, ranking, the cache of earlier results, the stop flags and the time limit,
// route shortcuts and the line preset.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/system/ModalSeam.h"
#include "planner/anfrage/Fahrtwunsch.h"
#include "planner/anfrage/SuchZustand.h"
#include "planner/grund/PlanerUmgebung.h"
#include "planner/methode_b/KombinationsRegeln.h"
#include "planner/methode_b/KombinationsSuche.h"
#include "planner/methode_b/LinKombi.h"
#include "planner/suche/VerbindungSuche.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/TestNamen.h"
#include "tests/planner/LaufendeUhr.h"
#include "tests/timetable/LinienPlanTestHilfe.h"
#include "timetable/grund/VerkehrsmittelCodes.h"
#include "timetable/haltestellen/HaltestellenTabelle.h"
#include "timetable/tarif/TarifInfoBesondereLinien.h"
#include "timetable/umsteigen/LinienTabelle.h"
#include "timetable/umsteigen/StreckenAbkurzungen.h"

namespace {

constexpr TStundenMaske Ganztags{0xFF, 0xFF, 0xFF, 0xFF};
constexpr TStundenMaske Nie{0, 0, 0, 0};
// Hours 0-7 only.
constexpr TStundenMaske Frueh{0xFF, 0, 0, 0};

std::string Linien(const TLinienKombination& k) {
    std::string t;
    for (int i = 1; i <= k.Anzahl; ++i) t += (i > 1 ? "-" : "") + k.GetLinie(i);
    return t;
}

std::vector<std::string> Alle(const TKombiListe& liste) {
    std::vector<std::string> v;
    for (int i = 0; i < liste.Count(); ++i) v.push_back(Linien(*liste.Kombination(i)));
    return v;
}

// A network in memory: the stop table HALTSTEL.TAB, the line table LINIEN.TAB and the line groups.
class Netz {
public:
    Netz() {
        haltestellen =
            TestHaltestellen({"Anger", "Bahnhof", "Markt", "Zoo", "Hafen", "Kirche", "Schule", "Park"});
        umgebung.Haltestellen = haltestellen.get();
        umgebung.HStTabelle = &hstTabelle;
        umgebung.LinienTabelle = &linienTabelle;
        umgebung.BesondereLinien = &gruppen;
        umgebung.LinienEigenheiten = &eigenheiten;
        umgebung.StreckenAbkurzungen = &abkuerzungen;
    }

    // The line serves the stop in the hours of the masks of the day types 1 (Mon-Fri), 2 and 3.
    void Bedienung(std::int32_t hst, const std::string& linie, int vm,
                   TStundenMasken stunden = {Ganztags, Ganztags, Ganztags}, TTakte takte = {10, 10, 10, 10}) {
        THStTabEintrag* eintrag = hstTabelle.FindEintrag(hst);
        if (!eintrag) {
            auto neu = std::make_unique<THStTabEintrag>();
            neu->HStNummer = hst;
            eintrag = neu.get();
            hstTabelle.Add(std::move(neu));
        }
        auto b = std::make_unique<THStTabBedLinie>();
        b->HStNummer = hst;
        b->Linie = linie;
        b->Verkehrsmittel = static_cast<std::uint8_t>(vm);
        b->Takt = takte;
        b->Stunden = stunden;
        eintrag->Linien.Add(std::move(b));
        hstTabelle.IndexAufbauen();
    }

    // A LINIEN.TAB entry with its two statistic values.
    TLinTabEintrag& Linie(const std::string& linie, int vm = vmStadtBus, int fahrzeit = 10, int gewicht = 4) {
        if (TLinTabEintrag* e = linienTabelle.FindLinie(linie)) return *e;
        auto e = std::make_unique<TLinTabEintrag>();
        e->Linie = linie;
        e->Verkehrsmittel = static_cast<std::uint8_t>(vm);
        e->Fahrzeit = fahrzeit;
        e->Gewicht = gewicht;
        TLinTabEintrag& ref = *e;
        linienTabelle.Add(std::move(e));
        linienTabelle.IndexAufbauen();
        return ref;
    }

    // From line `von` one can change to line `nach` at the stop.
    void Umstieg(const std::string& von, const std::string& nach, std::int32_t hst, int vmNach = vmStadtBus,
                 TTakte takte = {10, 10, 10, 10}) {
        Linie(von).UmstLinien.Hinzufugen(nach, static_cast<std::uint8_t>(vmNach), hst, takte,
                                         {Ganztags, Ganztags, Ganztags});
    }

    void EigenheitenAufbauen() { eigenheiten.Aufbauen(&linienTabelle, &gruppen); }

    std::unique_ptr<THaltestellen> haltestellen;
    THaltestellenTabelle hstTabelle;
    TLinienTabelle linienTabelle;
    TBesondereLinien gruppen;
    TLinienEigenheiten eigenheiten;
    TStreckenAbkurzungen abkuerzungen;
    TPlanerUmgebung umgebung;
};

// A request on a Monday (day type 1) at 8:00 from stop `start` to stop `ziel`.
std::unique_ptr<TFahrtwunsch> Wunsch(std::int32_t start, std::int32_t ziel, int zeit = 800) {
    auto w = std::make_unique<TFahrtwunsch>();
    w->Start->Kategorie = 1;
    w->Start->Nummer = w->Start->Satznummer = start;
    w->Ziel->Kategorie = 1;
    w->Ziel->Nummer = w->Ziel->Satznummer = ziel;
    w->Zeit1 = w->Zeit2 = zeit;
    w->Fahrttag.VTagVornacht = 3;
    w->Fahrttag.VTag = 1;
    w->Fahrttag.VTagFolgenacht = 1;
    w->Sonderwunsche->SperrLinien.Clear();
    return w;
}

// Counts the pumped events and runs an action at each.
class PumpeStellen {
public:
    explicit PumpeStellen(std::function<void(int)> aktion = {}) : aktion_(std::move(aktion)) {
        alt_ = EreignisPumpeSetzen([this] {
            ++Aufrufe;
            if (aktion_) aktion_(Aufrufe);
        });
    }
    ~PumpeStellen() { EreignisPumpeSetzen(std::move(alt_)); }
    int Aufrufe = 0;

private:
    std::function<void(int)> aktion_;
    TPumpFunktion alt_;
};

// A clock that moves on by a step at every reading.
class UhrStellen {
public:
    explicit UhrStellen(double schrittSekunden) : schritt_(schrittSekunden / 86400.0) {
        alt_ = UhrSetzen([this] {
            ++Ablesungen;
            jetzt_ += schritt_;
            return jetzt_;
        });
    }
    ~UhrStellen() { UhrSetzen(std::move(alt_)); }
    int Ablesungen = 0;

private:
    double jetzt_ = 46000.5;
    double schritt_;
    TUhrFunktion alt_;
};

}  // namespace

// ---- windows and day parts ----

TEST(KombiSuchFenster, AbfahrtUndAnkunft) {
    const TSuchFenster ab = SuchFensterBerechnen(745, false);
    EXPECT_EQ(ab.StartVon, 700);
    EXPECT_EQ(ab.StartBis, 900);
    EXPECT_EQ(ab.ZielVon, 700);
    EXPECT_EQ(ab.ZielBis, 1000);
    EXPECT_EQ(ab.PrufVon, 745);
    EXPECT_EQ(ab.PrufBis, 1000);
    EXPECT_EQ(ab.Tageszeit, 0) << "middle 845 lies in the peak";
    const TSuchFenster spaet = SuchFensterBerechnen(3130, false);
    EXPECT_EQ(spaet.ZielBis, 3300) << "the destination window ends an hour after 32:00 at most";
    const TSuchFenster an = SuchFensterBerechnen(1230, true);
    EXPECT_EQ(an.StartVon, 900);
    EXPECT_EQ(an.StartBis, 1200);
    EXPECT_EQ(an.ZielVon, 1000);
    EXPECT_EQ(an.ZielBis, 1200);
    EXPECT_EQ(an.PrufVon, 900);
    EXPECT_EQ(an.PrufBis, 1230);
    EXPECT_EQ(an.Tageszeit, 1);
    const TSuchFenster nacht = SuchFensterBerechnen(130, true);
    EXPECT_EQ(nacht.StartVon, 0) << "T2 becomes 0:01";
    EXPECT_EQ(nacht.Tageszeit, 2) << "the middle of 0:01 and 1:30 is 0:65, which lies in 0-99";
}

TEST(KombiSuchFenster, Tageszeiten) {
    EXPECT_EQ(TageszeitVon(600), 0);
    EXPECT_EQ(TageszeitVon(1899), 0);
    EXPECT_EQ(TageszeitVon(530), 1);
    EXPECT_EQ(TageszeitVon(2299), 1);
    EXPECT_EQ(TageszeitVon(2300), 2);
    EXPECT_EQ(TageszeitVon(99), 2);
    EXPECT_EQ(TageszeitVon(2500), 3);
    EXPECT_EQ(TageszeitVon(529), 3);
    EXPECT_EQ(TageszeitVon(2950), 1) << "nothing else matches";
}

// ---- stop diagnosis ----

namespace {

enum class TFallStelle { Start, Ziel, Uber };
enum class TFallArt { NurSonntags, NieBedient, AlleGesperrt, AusserhalbDesFensters };

struct TDiagnoseFall {
    const char* Name;
    TFallStelle Stelle;
    TFallArt Art;
    int Code;
};

class Diagnose : public ::testing::TestWithParam<TDiagnoseFall> {};

}  // namespace

TEST_P(Diagnose, CodeDerHaltestelle) {
    // Anger(1) -- line 1 -- Bahnhof(2); the stop under test is Schule(7) in the role the case names,
    // served by line 9 as the case says. The request runs on a Monday at 8:00.
    const TDiagnoseFall& fall = GetParam();
    Netz netz;
    netz.Bedienung(1, "1", vmStadtBus);
    netz.Bedienung(2, "1", vmStadtBus);
    switch (fall.Art) {
        case TFallArt::NurSonntags:
            netz.Bedienung(7, "9", vmStadtBus, {Nie, Nie, Ganztags});
            break;
        case TFallArt::NieBedient:
            break;
        case TFallArt::AlleGesperrt:
            netz.Bedienung(7, "9", vmStadtBus);
            break;
        case TFallArt::AusserhalbDesFensters:
            netz.Bedienung(7, "9", vmStadtBus, {Frueh, Frueh, Frueh});
            break;
    }
    auto wunsch = Wunsch(fall.Stelle == TFallStelle::Start ? 7 : 1, fall.Stelle == TFallStelle::Ziel ? 7 : 2);
    TSuchZustand zustand(*wunsch);
    if (fall.Stelle == TFallStelle::Uber) wunsch->UberHSt = 7;
    if (fall.Art == TFallArt::AlleGesperrt) wunsch->Sonderwunsche->SperrLinien.Add("9");
    TLinienKombinationen kombis;
    bool zuWenig = false;
    EXPECT_EQ(kombis.Suchen(netz.umgebung, 1, *wunsch, zustand, 0, zuWenig, 80, nullptr), fall.Code);
    EXPECT_TRUE(kombis.Liste.IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Haltestellen, Diagnose,
    ::testing::Values(
        TDiagnoseFall{"Start nur sonntags", TFallStelle::Start, TFallArt::NurSonntags, 4},
        TDiagnoseFall{"Start nie bedient", TFallStelle::Start, TFallArt::NieBedient, 1},
        TDiagnoseFall{"Start alle gesperrt", TFallStelle::Start, TFallArt::AlleGesperrt, 2},
        TDiagnoseFall{"Start ausserhalb", TFallStelle::Start, TFallArt::AusserhalbDesFensters, 3},
        TDiagnoseFall{"Ziel nie bedient", TFallStelle::Ziel, TFallArt::NieBedient, 5},
        TDiagnoseFall{"Ziel alle gesperrt", TFallStelle::Ziel, TFallArt::AlleGesperrt, 6},
        TDiagnoseFall{"Ziel ausserhalb", TFallStelle::Ziel, TFallArt::AusserhalbDesFensters, 7},
        TDiagnoseFall{"Ziel nur sonntags", TFallStelle::Ziel, TFallArt::NurSonntags, 8},
        TDiagnoseFall{"Uber nie bedient", TFallStelle::Uber, TFallArt::NieBedient, 9},
        TDiagnoseFall{"Uber alle gesperrt", TFallStelle::Uber, TFallArt::AlleGesperrt, 10},
        TDiagnoseFall{"Uber ausserhalb", TFallStelle::Uber, TFallArt::AusserhalbDesFensters, 11},
        TDiagnoseFall{"Uber nur sonntags", TFallStelle::Uber, TFallArt::NurSonntags, 12}),
    [](const ::testing::TestParamInfo<TDiagnoseFall>& info) {
        return TestFallName(info.index, info.param.Name);
    });

TEST(KombiSuche, GesperrteStartlinienNurMitBeidenRichtungen) {
    // Anger(1) is served by lines 1 and 2; both reach Bahnhof(2).
    Netz netz;
    for (const char* l : {"1", "2"}) {
        netz.Bedienung(1, l, vmStadtBus);
        netz.Bedienung(2, l, vmStadtBus);
        netz.Linie(l);
    }
    auto wunsch = Wunsch(1, 2);
    TSuchZustand zustand(*wunsch);
    zustand.StartSperrLinien.SetCommaText("1H,2H,2R");
    TLinienKombinationen kombis;
    TKombinationsSuche suche(netz.umgebung, kombis, *wunsch, zustand);
    bool zuWenig = false;
    ASSERT_EQ(suche.Suchen(1, 0, zuWenig, 80, nullptr), 0);
    EXPECT_EQ(suche.Startlinien().GetCommaText(), "1") << "one direction of line 1 stays usable";
    EXPECT_EQ(Alle(kombis.Liste), std::vector<std::string>{"1"});
    EXPECT_EQ(zustand.PrufZeitVon, 800);
    EXPECT_EQ(zustand.PrufZeitBis, 1100);
}

// ---- enumeration ----

namespace {

// Anger(1) is served by lines A and B, Markt(3) by lines X and Y.
//
//   Anger(1) --A-- Bahnhof(2) --X-- Markt(3)
//            --B-- Zoo(4)     --Y--
//                  Zoo(4) --A-- (A also reaches Zoo and changes to Y there)
//
// LINIEN.TAB: A changes to X at Bahnhof and to Y at Zoo; B changes to Y at Zoo. Statistics (run time,
// weight): A 20/8, B 30/8, X 10/8, Y 12/8. All headways 10 minutes.
class KleinesNetz : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* l : {"A", "B"}) netz.Bedienung(1, l, vmStadtBus);
        for (const char* l : {"X", "Y"}) netz.Bedienung(3, l, vmStadtBus);
        netz.Linie("A", vmStadtBus, 20, 8);
        netz.Linie("B", vmStadtBus, 30, 8);
        netz.Linie("X", vmStadtBus, 10, 8);
        netz.Linie("Y", vmStadtBus, 12, 8);
        netz.Umstieg("A", "X", 2);
        netz.Umstieg("A", "Y", 4);
        netz.Umstieg("B", "Y", 4);
        netz.Umstieg("X", "A", 2);
        netz.Umstieg("Y", "A", 4);
        netz.Umstieg("Y", "B", 4);
    }
    Netz netz;
};

}  // namespace

TEST_F(KleinesNetz, ZweiLinienNachDauerSortiert) {
    auto wunsch = Wunsch(1, 3);
    TSuchZustand zustand(*wunsch);
    TLinienKombinationen kombis;
    bool zuWenig = false;
    ASSERT_EQ(kombis.Suchen(netz.umgebung, 2, *wunsch, zustand, 0, zuWenig, 80, nullptr), 0);
    // Dauer: 10/2 scaled by 2/5 = 2; + 20 (A) + 10/2 = 27, scaled by 2/5 = 11 (rounded); + 10 (X) = 21.
    // A-Y: 11 + 12 = 23; B-Y: 2 + 30 + 5 = 37 -> 15, + 12 = 27.
    EXPECT_EQ(Alle(kombis.Liste), (std::vector<std::string>{"A-X", "A-Y", "B-Y"}));
    EXPECT_EQ(kombis.Liste.Kombination(0)->Dauer, 21);
    EXPECT_EQ(kombis.Liste.Kombination(1)->Dauer, 23);
    EXPECT_EQ(kombis.Liste.Kombination(2)->Dauer, 27);
    EXPECT_EQ(kombis.Liste.Kombination(0)->Wert, 4);
    EXPECT_EQ(kombis.Gefunden, 3);
    EXPECT_TRUE(zuWenig);
    EXPECT_FALSE(kombis.Vertauscht);
    // With one line nothing serves both stops.
    ASSERT_EQ(kombis.Suchen(netz.umgebung, 1, *wunsch, zustand, 0, zuWenig, 80, nullptr), 0);
    EXPECT_TRUE(kombis.Liste.IsEmpty());
}

TEST_F(KleinesNetz, VomZielAusGesuchtUndUmgekehrt) {
    // Anger gets a third line C (reached from X at Bahnhof): the start now has more lines than the
    // destination, so the enumeration runs from the destination side.
    netz.Bedienung(1, "C", vmStadtBus);
    netz.Linie("C", vmStadtBus, 40, 8);
    netz.Umstieg("X", "C", 2);
    auto wunsch = Wunsch(1, 3);
    TSuchZustand zustand(*wunsch);
    TLinienKombinationen kombis;
    bool zuWenig = false;
    ASSERT_EQ(kombis.Suchen(netz.umgebung, 2, *wunsch, zustand, 0, zuWenig, 80, nullptr), 0);
    EXPECT_TRUE(kombis.Vertauscht);
    std::vector<std::string> alle = Alle(kombis.Liste);
    std::sort(alle.begin(), alle.end());
    EXPECT_EQ(alle, (std::vector<std::string>{"A-X", "A-Y", "B-Y", "C-X"}))
        << "still from start to destination";
}

TEST_F(KleinesNetz, CacheFruehererErgebnisse) {
    auto wunsch = Wunsch(1, 3);
    TSuchZustand zustand(*wunsch);
    TAlteKombinationenListe alte;
    bool zuWenig = false;
    {
        TLinienKombinationen kombis;
        ASSERT_EQ(kombis.Suchen(netz.umgebung, 2, *wunsch, zustand, 0, zuWenig, 1, &alte), 0);
        EXPECT_FALSE(zuWenig);
    }
    ASSERT_EQ(alte.Count(), 2);
    EXPECT_EQ(alte.Items(1)->Liste.Count(), 3);
    // The table changes, the cache answers: the same key gives the stored pass.
    netz.linienTabelle.Clear();
    TLinienKombinationen kombis;
    zuWenig = true;
    ASSERT_EQ(kombis.Suchen(netz.umgebung, 2, *wunsch, zustand, 0, zuWenig, 80, &alte), 0);
    EXPECT_EQ(Alle(kombis.Liste), (std::vector<std::string>{"A-X", "A-Y", "B-Y"}));
    EXPECT_FALSE(zuWenig) << "the stored flag";
    // Another time of day is another key.
    wunsch->Zeit1 = 1700;
    ASSERT_EQ(kombis.Suchen(netz.umgebung, 2, *wunsch, zustand, 0, zuWenig, 80, &alte), 0);
    EXPECT_TRUE(kombis.Liste.IsEmpty());
}

TEST_F(KleinesNetz, StatistikMeldungEinmalJeLinie) {
    // Z serves Markt and is reached from A and B, but has no line-table entry of its own.
    netz.Bedienung(3, "Z", vmStadtBus);
    netz.Umstieg("A", "Z", 2);
    netz.Umstieg("B", "Z", 4);
    auto wunsch = Wunsch(1, 3);
    TSuchZustand zustand(*wunsch);
    ModalAntworter antworter(mrOk);
    TLinienKombinationen kombis;
    TKombinationsSuche suche(netz.umgebung, kombis, *wunsch, zustand);
    bool zuWenig = false;
    ASSERT_EQ(suche.Suchen(2, 0, zuWenig, 80, nullptr), 0);
    std::vector<std::string> alle = Alle(kombis.Liste);
    EXPECT_NE(std::find(alle.begin(), alle.end(), "A-Z"), alle.end());
    EXPECT_NE(std::find(alle.begin(), alle.end(), "B-Z"), alle.end());
    ASSERT_EQ(antworter.Anfragen.size(), 1u) << "two ranked combinations with Z, one message";
    EXPECT_EQ(antworter.Anfragen[0].Text, "Statistik für Linie Z nicht gefunden.");
    EXPECT_EQ(antworter.Anfragen[0].MeldungsArt, mdFehler);
    EXPECT_EQ(suche.GemeldeteStatistiken(), std::vector<std::string>{"Z"});
    // The next pass of the search knows Z from the first, and reports it again, once.
    TLinienKombinationen naechste;
    TKombinationsSuche suche2(netz.umgebung, naechste, *wunsch, zustand);
    ASSERT_EQ(suche2.Suchen(2, 0, zuWenig, 80, nullptr), 0);
    ASSERT_EQ(antworter.Anfragen.size(), 2u);
    EXPECT_EQ(antworter.Anfragen[1].Text, "Statistik für Linie Z nicht gefunden.");
    EXPECT_EQ(Alle(naechste.Liste), Alle(kombis.Liste));
}

TEST_F(KleinesNetz, Streckenabkuerzung) {
    // The shortcut replaces A-X by A-S-X; S is a bus line that the special wishes allow.
    auto abk = std::make_unique<TStreckenAbkurzung>();
    abk->LINIE1 = "A";
    abk->LINIE2 = "X";
    abk->ABKSTR.SetCommaText("A,S,X");
    netz.abkuerzungen.Add(std::unique_ptr<TQDSRec>(std::move(abk)));
    auto wunsch = Wunsch(1, 3);
    TSuchZustand zustand(*wunsch);
    TLinienKombinationen kombis;
    bool zuWenig = false;
    ASSERT_EQ(kombis.Suchen(netz.umgebung, 2, *wunsch, zustand, 0, zuWenig, 80, nullptr), 0);
    EXPECT_EQ(Alle(kombis.Liste), (std::vector<std::string>{"A-X", "A-Y", "B-Y", "A-S-X"}));
    EXPECT_EQ(kombis.Liste.Kombination(3)->Anzahl, 3);
    // A blocked inner line gives no shortcut.
    wunsch->Sonderwunsche->SperrLinien.Add("S");
    ASSERT_EQ(kombis.Suchen(netz.umgebung, 2, *wunsch, zustand, 0, zuWenig, 80, nullptr), 0);
    EXPECT_EQ(kombis.Liste.Count(), 3);
}

TEST_F(KleinesNetz, NachtbusUnterDenBehaltenenKombinationen) {
    // MitNachtbus: a combination of the pass has a line that LINIEN.TAB gives as a night bus, be it
    // enumerated (Y) or brought by a shortcut only (A-X becomes A-N-X), and night buses are allowed.
    struct TFall {
        const char* name;
        bool yNachtbus;
        bool abkuerzungMitNachtbus;
        bool nachtbusErlaubt;
        bool erwartet;
    };
    for (const TFall& fall : {TFall{"ohne Nachtbus", false, false, true, false},
                              TFall{"Y ist ein Nachtbus", true, false, true, true},
                              TFall{"Nachtbusse abgewählt", true, false, false, false},
                              TFall{"Nachtbus nur in der Abkürzung", false, true, true, true}}) {
        Netz n;
        for (const char* l : {"A", "B"}) n.Bedienung(1, l, vmStadtBus);
        for (const char* l : {"X", "Y"}) n.Bedienung(3, l, vmStadtBus);
        for (const char* l : {"A", "B", "X"}) n.Linie(l);
        n.Linie("Y", fall.yNachtbus ? vmNachtBus : vmStadtBus);
        n.Linie("N", vmNachtBus);
        n.Umstieg("A", "X", 2);
        n.Umstieg("A", "Y", 4);
        n.Umstieg("B", "Y", 4);
        if (fall.abkuerzungMitNachtbus) {
            auto abk = std::make_unique<TStreckenAbkurzung>();
            abk->LINIE1 = "A";
            abk->LINIE2 = "X";
            abk->ABKSTR.SetCommaText("A,N,X");
            n.abkuerzungen.Add(std::unique_ptr<TQDSRec>(std::move(abk)));
        }
        auto wunsch = Wunsch(1, 3);
        wunsch->Sonderwunsche->MitVMittel[vmNachtBus] = fall.nachtbusErlaubt;
        TSuchZustand zustand(*wunsch);
        TLinienKombinationen kombis;
        kombis.MitNachtbus = !fall.erwartet;
        bool zuWenig = false;
        ASSERT_EQ(kombis.Suchen(n.umgebung, 2, *wunsch, zustand, 0, zuWenig, 80, nullptr), 0) << fall.name;
        EXPECT_EQ(kombis.MitNachtbus, fall.erwartet)
            << fall.name << ": " << testing::PrintToString(Alle(kombis.Liste));
        if (fall.abkuerzungMitNachtbus) {
            EXPECT_EQ(Alle(kombis.Liste).back(), "A-N-X") << fall.name;
        }
    }
}

// ---- dead ends and grafting ----

namespace {

// Two equivalent feeder lines P and Q (one peculiarity record) lead from Anger(1) to the trunk line T
// at Bahnhof(2); Markt(3) is served by V (and by U, which nothing reaches).
//   Anger(1) --P-- Bahnhof(2) --T-- Zoo(4) --W-- Hafen(5) --R-- Kirche(6) --V-- Markt(3)
//            --Q--
// `bisMarkt` false: W ends the network (no transfer from W).
void Zubringernetz(Netz& netz, bool bisMarkt, bool eigenheiten) {
    for (const char* l : {"P", "Q"}) netz.Bedienung(1, l, vmStadtBus);
    for (const char* l : {"V", "U"}) netz.Bedienung(3, l, vmStadtBus);
    netz.Linie("Q", vmStadtBus, 12);  // ranks after P
    for (const char* l : {"P", "T", "W", "R", "V"}) netz.Linie(l);
    netz.Umstieg("P", "T", 2);
    netz.Umstieg("Q", "T", 2);
    netz.Umstieg("T", "W", 4);
    if (bisMarkt) {
        netz.Umstieg("W", "R", 5);
        netz.Umstieg("R", "V", 6);
    }
    if (eigenheiten) netz.EigenheitenAufbauen();
}

}  // namespace

TEST(KombiSuche, PfropfenUebernimmtDieFortsetzungGleichartigerLinien) {
    // P-T-W-R-V is enumerated. Q-T (depth 2 of 5) is equivalent to P-T: it takes W-R-V from the found
    // combination instead of being enumerated below. Steps of the enumeration (one event pump each):
    // depth 1, P-T, P-T-W, P-T-W-R, P-T-W-R-V, Q-T.
    for (const bool eigenheiten : {true, false}) {
        Netz netz;
        Zubringernetz(netz, true, eigenheiten);
        auto wunsch = Wunsch(1, 3);
        TSuchZustand zustand(*wunsch);
        TLaufendeUhr uhr;  // every step lets events run
        PumpeStellen pumpe;
        TLinienKombinationen kombis;
        bool zuWenig = false;
        ASSERT_EQ(kombis.Suchen(netz.umgebung, 5, *wunsch, zustand, 0, zuWenig, 80, nullptr), 0);
        EXPECT_EQ(Alle(kombis.Liste), (std::vector<std::string>{"P-T-W-R-V", "Q-T-W-R-V"}));
        EXPECT_EQ(kombis.Gefunden, 2);
        EXPECT_EQ(pumpe.Aufrufe, eigenheiten ? 6 : 9) << "without peculiarity records Q-T is enumerated";
    }
}

TEST(KombiSuche, PfropfenNimmtNurDieFortsetzungenDesErstenGleichartigenAnfangs) {
    // A third feeder S, equivalent to P and Q (and X at Markt, so that the enumeration still runs from
    // Anger). When S-T is met, both P-T-W-R-V and the grafted Q-T-W-R-V could stand in for it: only the
    // combinations of the first such prefix (P-T) are taken, so S-T gets W-R-V once.
    Netz netz;
    Zubringernetz(netz, true, false);
    netz.Bedienung(1, "S", vmStadtBus);
    netz.Bedienung(3, "X", vmStadtBus);
    netz.Linie("S", vmStadtBus, 14);  // ranks after Q
    netz.Umstieg("S", "T", 2);
    netz.EigenheitenAufbauen();
    auto wunsch = Wunsch(1, 3);
    TSuchZustand zustand(*wunsch);
    TLinienKombinationen kombis;
    bool zuWenig = false;
    ASSERT_EQ(kombis.Suchen(netz.umgebung, 5, *wunsch, zustand, 0, zuWenig, 80, nullptr), 0);
    EXPECT_FALSE(kombis.Vertauscht);
    EXPECT_EQ(Alle(kombis.Liste), (std::vector<std::string>{"P-T-W-R-V", "Q-T-W-R-V", "S-T-W-R-V"}));
    EXPECT_EQ(kombis.Gefunden, 3);
}

TEST(KombiSuche, SackgasseWirdNichtNochEinmalDurchsucht) {
    // P-T leads nowhere (W has no transfer); Q-T is equivalent and is not extended again. Steps: depth 1,
    // P-T, P-T-W, Q-T (and without the records Q-T-W once more); W itself is passed over, as no line
    // follows it.
    for (const bool eigenheiten : {true, false}) {
        Netz netz;
        Zubringernetz(netz, false, eigenheiten);
        auto wunsch = Wunsch(1, 3);
        TSuchZustand zustand(*wunsch);
        TLaufendeUhr uhr;  // every step lets events run
        PumpeStellen pumpe;
        TLinienKombinationen kombis;
        bool zuWenig = false;
        ASSERT_EQ(kombis.Suchen(netz.umgebung, 5, *wunsch, zustand, 0, zuWenig, 80, nullptr), 0);
        EXPECT_TRUE(kombis.Liste.IsEmpty());
        EXPECT_EQ(pumpe.Aufrufe, eigenheiten ? 4 : 5);
        EXPECT_EQ(Alle(kombis.Sackgassen).front(), "P-T");
    }
}

namespace {

// A drawn network of n lines: each serves the start (Anger, 1) or the destination (Markt, 3) now and
// then, has drawn statistics and changes to a few drawn lines at drawn stops; three kinds of bus (three
// classes of peculiarity records) and an S-Bahn now and then. With groups, a third of the lines are fast
// lines ("S3" and "S5" among them) and footpaths come in, central ones among them.
void GezogenesNetz(Netz& netz, std::uint32_t saat, int n, bool gruppen = false) {
    std::uint32_t z = saat;
    const auto zufall = [&z](int bereich) {
        z = z * 1664525u + 1013904223u;
        return static_cast<int>((z >> 8) % static_cast<std::uint32_t>(bereich));
    };
    const std::array<int, 5> arten{vmStadtBus, vmMBus, vmQKBBus, vmSBahn, vmFussweg};
    std::vector<int> vm(static_cast<std::size_t>(n));
    const auto name = [gruppen](int i) {
        return gruppen && i == 0 ? std::string("S3") : gruppen && i == 1 ? "S5" : "L" + std::to_string(i);
    };
    for (int i = 0; i < n; ++i) {
        vm[static_cast<std::size_t>(i)] = arten[static_cast<std::size_t>(zufall(gruppen ? 5 : 4))];
        if (gruppen && (i < 2 || zufall(3) == 0)) netz.gruppen.SchnelleLinien.Add(name(i));
        if (gruppen && vm[static_cast<std::size_t>(i)] == vmFussweg && zufall(2) == 0)
            netz.gruppen.ZentraleLinien.Add(name(i));
        netz.Linie(name(i), vm[static_cast<std::size_t>(i)], 5 + zufall(20), zufall(12));
        if (zufall(3) == 0) netz.Bedienung(1, name(i), vm[static_cast<std::size_t>(i)]);
        if (zufall(3) == 0) netz.Bedienung(3, name(i), vm[static_cast<std::size_t>(i)]);
    }
    for (int i = 0; i < n; ++i)
        for (int k = zufall(5); k > 0; --k) {
            const int j = zufall(n);
            const std::int16_t takt = static_cast<std::int16_t>(5 + zufall(30));
            netz.Umstieg(name(i), name(j), 1 + zufall(8), vm[static_cast<std::size_t>(j)],
                         {takt, takt, takt, takt});
        }
    netz.EigenheitenAufbauen();
}

std::vector<std::string> MitWerten(const TKombiListe& liste) {
    std::vector<std::string> v;
    for (int i = 0; i < liste.Count(); ++i) {
        const TLinienKombination& k = *liste.Kombination(i);
        v.push_back(Linien(k) + " " + std::to_string(k.Dauer) + "/" + std::to_string(k.Wert));
    }
    return v;
}

}  // namespace

TEST(KombiSuche, VorausschauFindetDasselbeWieDieEinfacheAufzaehlung) {
    // The look-ahead passes over lines that cannot reach the destination in the lines still to come, and
    // the lists of candidates leave out lines the rules refuse whatever comes before them (a change at
    // the destination, a central footpath to it, a third fast line); on drawn networks, with line groups
    // and without, every pass finds the same combinations, ranks, counts and dead ends, in the same
    // order, as the plain enumeration, with the list of dead ends full or not.
    ModalAntworter antworter;  // lines without statistics would be reported
    int volleSackgassen = 0, mitKombinationen = 0;
    for (std::uint32_t saat = 1; saat <= 80; ++saat) {
        Netz netz;
        GezogenesNetz(netz, saat, 10 + static_cast<int>(saat % 4) * 8, saat > 40);
        for (int linien = 2; linien <= 7; ++linien) {
            std::array<TLinienKombinationen, 2> kombis;
            std::array<bool, 2> zuWenig{};
            std::array<int, 2> code{};
            for (int mit = 0; mit < 2; ++mit) {
                auto wunsch = Wunsch(1, 3);
                TSuchZustand zustand(*wunsch);
                TKombinationsSuche suche(netz.umgebung, kombis[static_cast<std::size_t>(mit)], *wunsch,
                                         zustand);
                suche.Vorausschau = mit == 1;
                code[static_cast<std::size_t>(mit)] =
                    suche.Suchen(linien, 0, zuWenig[static_cast<std::size_t>(mit)], 80, nullptr);
            }
            const std::string fall =
                "Saat " + std::to_string(saat) + ", " + std::to_string(linien) + " Linien";
            ASSERT_EQ(code[0], code[1]) << fall;
            EXPECT_EQ(MitWerten(kombis[0].Liste), MitWerten(kombis[1].Liste)) << fall;
            EXPECT_EQ(Alle(kombis[0].Sackgassen), Alle(kombis[1].Sackgassen)) << fall;
            EXPECT_EQ(kombis[0].Gefunden, kombis[1].Gefunden) << fall;
            EXPECT_EQ(zuWenig[0], zuWenig[1]) << fall;
            EXPECT_EQ(kombis[0].Vertauscht, kombis[1].Vertauscht) << fall;
            volleSackgassen += kombis[0].Sackgassen.Count() >= TKombinationsSuche::MaxSackgassen ? 1 : 0;
            mitKombinationen += kombis[0].Liste.IsEmpty() ? 0 : 1;
        }
    }
    EXPECT_GT(volleSackgassen, 0) << "the drawn networks fill the list of dead ends in some passes";
    EXPECT_GT(mitKombinationen, 40);
}

namespace {

// What one build gives: its code, its list with the ranks, its dead ends, counts and flags, and the
// messages it showed.
std::vector<std::string> BauErgebnis(const TPlanerUmgebung& umgebung, const TFahrtwunsch& wunsch,
                                     TSuchZustand& zustand, int linien) {
    ModalAntworter antworter;
    TLinienKombinationen kombis;
    bool zuWenig = false;
    const int code = kombis.Suchen(umgebung, linien, wunsch, zustand, 0, zuWenig, 80, nullptr);
    std::vector<std::string> e = MitWerten(kombis.Liste);
    e.push_back("Code " + std::to_string(code) + ", gefunden " + std::to_string(kombis.Gefunden) +
                (zuWenig ? ", zu wenig" : "") + (kombis.Vertauscht ? ", vertauscht" : "") +
                (kombis.MitNachtbus ? ", Nachtbus" : ""));
    e.push_back("Sackgassen: " + std::to_string(kombis.Sackgassen.Count()));
    for (const std::string& k : Alle(kombis.Sackgassen)) e.push_back(k);
    for (const TModalAnfrage& a : antworter.Anfragen) e.push_back(a.Text);
    return e;
}

// A state of its own for a build, with the blocked lines the check collected in the given one.
std::unique_ptr<TSuchZustand> NeuerZustand(const TFahrtwunsch& wunsch, const TSuchZustand& wie) {
    auto z = std::make_unique<TSuchZustand>(wunsch);
    z->StartSperrLinien.Assign(wie.StartSperrLinien);
    z->ZielSperrLinien.Assign(wie.ZielSperrLinien);
    return z;
}

}  // namespace

TEST(KombiSuche, DurchgaengeEinerSucheWieJeEinNeuerZustand) {
    // The passes of a search keep what their builds learn of the lines (numbers, properties, the lines
    // that may follow, blocked flags, statistics) in the search's state. On drawn networks every pass
    // on the shared state gives exactly what a build on a state of its own gives: combinations, ranks,
    // order, dead ends, counts and the messages of missing statistics, with start and destination lines
    // blocked between the passes. A later request on the same state (other blocked lines, another mode
    // switched off, another time, another day type) is answered as on a new state.
    int mitKombinationen = 0, vertauscht = 0, meldungen = 0;
    for (std::uint32_t saat = 1; saat <= 24; ++saat) {
        Netz netz;
        GezogenesNetz(netz, saat, 10 + static_cast<int>(saat % 4) * 8);
        // Z has no line-table entry: each build that ranks it reports its statistics missing.
        netz.Bedienung(3, "Z", vmStadtBus);
        netz.Umstieg("L1", "Z", 5);
        netz.Umstieg("L2", "Z", 6);
        // From L1 to L2 and L3 only on working days (day type 1) between 8:00 and 15:59.
        for (const char* nach : {"L2", "L3"})
            netz.Linie("L1").UmstLinien.Hinzufugen(nach, vmStadtBus, 7, {10, 10, 10, 10},
                                                   {TStundenMaske{0, 0xFF, 0, 0}, Nie, Nie});
        auto wunsch = Wunsch(1, 3);
        TSuchZustand geteilt(*wunsch);
        for (int linien = 1; linien <= 6; ++linien) {
            if (linien == 3) geteilt.StartSperrLinien.Add("L" + std::to_string(saat % 5));
            if (linien == 4) geteilt.ZielSperrLinien.Add("L" + std::to_string(saat % 7));
            const std::string fall =
                "Saat " + std::to_string(saat) + ", " + std::to_string(linien) + " Linien";
            auto neu = NeuerZustand(*wunsch, geteilt);
            const std::vector<std::string> erwartet = BauErgebnis(netz.umgebung, *wunsch, *neu, linien);
            const std::vector<std::string> e = BauErgebnis(netz.umgebung, *wunsch, geteilt, linien);
            EXPECT_EQ(e, erwartet) << fall;
            EXPECT_EQ(geteilt.PrufZeitVon, neu->PrufZeitVon) << fall;
            EXPECT_EQ(geteilt.PrufZeitBis, neu->PrufZeitBis) << fall;
            mitKombinationen += e[0].rfind("Code", 0) != 0 ? 1 : 0;  // the list comes first
            vertauscht += std::any_of(e.begin(), e.end(),
                                      [](const std::string& t) { return t.find(", vertauscht") != t.npos; });
            meldungen += std::count(e.begin(), e.end(), "Statistik für Linie Z nicht gefunden.");
        }
        const std::vector<std::function<void(TFahrtwunsch&)>> andere{
            [](TFahrtwunsch& w) { w.Sonderwunsche->SperrLinien.Add("L3"); },
            [](TFahrtwunsch& w) { w.Sonderwunsche->MitVMittel[vmSBahn] = false; },
            [](TFahrtwunsch& w) { w.Zeit1 = 2330; },
            [](TFahrtwunsch& w) { w.Fahrttag.VTag = 2; },
        };
        for (std::size_t a = 0; a < andere.size(); ++a) {
            auto w = Wunsch(1, 3);
            andere[a](*w);
            auto neu = NeuerZustand(*w, geteilt);
            EXPECT_EQ(BauErgebnis(netz.umgebung, *w, geteilt, 4), BauErgebnis(netz.umgebung, *w, *neu, 4))
                << "Saat " << saat << ", andere Anfrage " << a;
        }
    }
    EXPECT_GT(mitKombinationen, 40);
    EXPECT_GT(vertauscht, 0) << "some builds run from the destination side";
    EXPECT_GT(meldungen, 0) << "some builds report the missing statistics";
}

namespace {

// KombinationBewerten line by line, straight from LINIEN.TAB and the headways at the first stop of the
// enumeration: lines in the order of the enumeration.
std::pair<int, int> Bewertung(const TLinTabEintrag* const* linien, int n, const TLinienTakte& takte,
                              int startlinien, int ziellinien, int tageszeit) {
    int wert = 0;
    int dauer = takte.Takt(linien[0]->Linie) / 2;
    dauer = static_cast<int>(std::nearbyint(startlinien / 5.0 * dauer));
    for (int i = 0; i < n; ++i) {
        const TLinTabEintrag& e = *linien[i];
        wert += e.Gewicht / 4;
        dauer += e.Fahrzeit;
        if (i + 1 < n) {
            int takt = TLinienTakte::StandardTakt;
            for (int j = 0; j < e.UmstLinien.Count(); ++j)
                if (e.UmstLinien.GetLinie(j) == linien[i + 1]->Linie) {
                    takt = e.UmstLinien.GetTakt(j)[static_cast<std::size_t>(tageszeit)];
                    break;
                }
            dauer += takt / 2;
        }
        if (i == n - 2) dauer = static_cast<int>(std::nearbyint(ziellinien / 5.0 * dauer));
    }
    return {dauer, wert};
}

}  // namespace

TEST(KombiSuche, BewertungJeAnfangGibtDieWerteLinieFuerLinie) {
    // The ranking values are summed once per prefix of lines (and for grafted continuations from the
    // prefix on); every combination kept has the values of ranking it line by line, on drawn networks
    // with drawn headways at the stops, from the start side and from the destination side.
    ModalAntworter antworter;
    int geprueft = 0, vertauscht = 0;
    for (std::uint32_t saat = 1; saat <= 24; ++saat) {
        Netz netz;
        GezogenesNetz(netz, saat, 12 + static_cast<int>(saat % 3) * 8);
        for (int i = 0; i < netz.hstTabelle.Count(); ++i) {
            THStTabEintrag& eintrag = *netz.hstTabelle.Items(i);
            for (int j = 0; j < eintrag.Linien.Count(); ++j) {
                const std::int32_t takt = static_cast<std::int32_t>(5 + (saat * 7 + j * 13) % 40);
                eintrag.Linien.Items(j)->Takt = {takt, takt, takt, takt};
            }
        }
        for (int linien = 1; linien <= 6; ++linien) {
            auto wunsch = Wunsch(1, 3);
            TSuchZustand zustand(*wunsch);
            TLinienKombinationen kombis;
            TKombinationsSuche suche(netz.umgebung, kombis, *wunsch, zustand);
            bool zuWenig = false;
            ASSERT_EQ(suche.Suchen(linien, 0, zuWenig, 80, nullptr), 0);
            const int startlinien = (kombis.Vertauscht ? suche.Ziellinien() : suche.Startlinien()).Count();
            const int ziellinien = (kombis.Vertauscht ? suche.Startlinien() : suche.Ziellinien()).Count();
            vertauscht += kombis.Vertauscht ? 1 : 0;
            for (int k = 0; k < kombis.Liste.Count(); ++k) {
                const TLinienKombination& c = *kombis.Liste.Kombination(k);
                std::vector<const TLinTabEintrag*> folge;
                for (int i = 1; i <= c.Anzahl; ++i)
                    folge.push_back(netz.linienTabelle.FindLinie(c.GetLinie(i)));
                if (kombis.Vertauscht) std::reverse(folge.begin(), folge.end());
                const auto [dauer, wert] = Bewertung(folge.data(), c.Anzahl, kombis.Takte, startlinien,
                                                     ziellinien, suche.Fenster().Tageszeit);
                ASSERT_EQ(c.Dauer, dauer) << "Saat " << saat << ", " << Linien(c);
                ASSERT_EQ(c.Wert, wert) << "Saat " << saat << ", " << Linien(c);
                ++geprueft;
            }
        }
    }
    EXPECT_GT(geprueft, 1000);
    EXPECT_GT(vertauscht, 0);
}

// ---- the stop flags ----

namespace {

// Every line L0 .. L<n-1> serves Anger(1) and Markt(3) and changes to every other line, each pair at
// its own stop: a large enumeration for a pass of many lines.
void GrossesNetz(Netz& netz, int n) {
    for (int i = 0; i < n; ++i) {
        const std::string l = "L" + std::to_string(i);
        netz.Bedienung(1, l, vmStadtBus);
        netz.Bedienung(3, l, vmStadtBus);
        netz.Linie(l);
    }
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            if (i != j) netz.Umstieg("L" + std::to_string(i), "L" + std::to_string(j), 100 + i * n + j);
}

}  // namespace

TEST(KombiSuche, ZeitgrenzeBeendetMitStatus27UndSpeichertNichts) {
    Netz netz;
    GrossesNetz(netz, 30);
    auto wunsch = Wunsch(1, 3);
    TSuchZustand zustand(*wunsch);
    TAlteKombinationenListe alte;
    UhrStellen uhr(0.01);  // every reading of the clock moves it on by 10 ms
    PumpeStellen pumpe;
    TLinienKombinationen kombis;
    TKombinationsSuche suche(netz.umgebung, kombis, *wunsch, zustand);
    bool zuWenig = false;
    ASSERT_EQ(suche.Suchen(7, 1, zuWenig, 80, &alte), 0);
    EXPECT_EQ(suche.Status(), TKombinationsSuche::StatusAbgebrochen);
    EXPECT_TRUE(kombis.Abbruch);
    EXPECT_LT(uhr.Ablesungen, 200) << "the limit of one second is seen at once";
    EXPECT_EQ(alte.Count(), 0) << "a stopped build is not stored";
    EXPECT_LE(kombis.Liste.Count(), 1000);

    // Without a limit a small pass runs to its end and is stored.
    TLinienKombinationen klein;
    TKombinationsSuche ganz(netz.umgebung, klein, *wunsch, zustand);
    ASSERT_EQ(ganz.Suchen(2, 0, zuWenig, 80, &alte), 0);
    EXPECT_EQ(ganz.Status(), 0);
    EXPECT_EQ(alte.Count(), 2);
}

// The time limit the search command gives method B follows from the machine-speed factor: a slow
// machine (small factor) gets more seconds, a fast one fewer, within 3 and 59; a search at one time gets
// the same limit as each search of a time range.
struct TZeitLimitFall {
    const char* Name;
    double Faktor;
    int Sekunden;
};

class ZeitLimitAusGeschwindigkeit : public ::testing::TestWithParam<TZeitLimitFall> {};

TEST_P(ZeitLimitAusGeschwindigkeit, Sekunden) {
    EXPECT_EQ(SuchZeitLimit(GetParam().Faktor), GetParam().Sekunden);
}

INSTANTIATE_TEST_SUITE_P(Faktoren, ZeitLimitAusGeschwindigkeit,
                         ::testing::Values(TZeitLimitFall{"Normal", 1.0, 10},
                                           TZeitLimitFall{"HalbSoSchnell", 0.5, 20},
                                           TZeitLimitFall{"DoppeltSoSchnell", 2.0, 5},
                                           TZeitLimitFall{"Gerundet", 0.3, 33},
                                           TZeitLimitFall{"SehrSchnellMindestens3", 8.0, 3},
                                           TZeitLimitFall{"SehrLangsamHoechstens59", 0.1, 59},
                                           TZeitLimitFall{"OhneKalibrierung", 0.0, 59}),
                         [](const auto& info) { return std::string(info.param.Name); });

// The build of method B ends when the clock has passed the limit that the factor gives: with a clock
// that moves on by one second at each reading, the build reads it once at its start and then, as the pump
// of its steps does, at every step until the limit has passed.
TEST(KombiSuche, ZeitgrenzeFolgtAusGeschwindigkeitsfaktor) {
    Netz netz;
    GrossesNetz(netz, 30);
    for (const double faktor : {2.0, 1.0, 0.5}) {
        SCOPED_TRACE("Faktor " + std::to_string(faktor));
        netz.umgebung.Geschwindigkeitsfaktor = faktor;
        const int limit = SuchZeitLimit(netz.umgebung.Geschwindigkeitsfaktor);
        auto wunsch = Wunsch(1, 3);
        TSuchZustand zustand(*wunsch);
        UhrStellen uhr(1.0);
        PumpeStellen pumpe;
        TLinienKombinationen kombis;
        TKombinationsSuche suche(netz.umgebung, kombis, *wunsch, zustand);
        bool zuWenig = false;
        ASSERT_EQ(suche.Suchen(7, limit, zuWenig, 80, nullptr), 0);
        EXPECT_EQ(suche.Status(), TKombinationsSuche::StatusAbgebrochen);
        // Seconds on the clock when the build stopped: the limit, or one more (the clock counts in
        // fractions of a day, so reaching the limit may already read as passing it).
        const int sekunden = uhr.Ablesungen - 1;
        EXPECT_GE(sekunden, limit);
        EXPECT_LE(sekunden, limit + 1);
    }
}

TEST(KombiSuche, AbbruchAusDerEreignispumpeOhneZeitgrenze) {
    Netz netz;
    GrossesNetz(netz, 30);
    auto wunsch = Wunsch(1, 3);
    TSuchZustand zustand(*wunsch);
    TLinienKombinationen kombis;
    TLaufendeUhr uhr;  // every step lets events run
    // "Suche abbrechen" pressed while the window's events run: the 500th pump sets the flag.
    PumpeStellen pumpe([&](int aufruf) {
        if (aufruf == 500) kombis.Abbruch = true;
    });
    TKombinationsSuche suche(netz.umgebung, kombis, *wunsch, zustand);
    bool zuWenig = false;
    ASSERT_EQ(suche.Suchen(8, 0, zuWenig, 80, nullptr), 0);
    EXPECT_EQ(suche.Status(), TKombinationsSuche::StatusAbgebrochen);
    EXPECT_EQ(pumpe.Aufrufe, 500) << "the enumeration ends at the next step";
}

TEST(KombiSuche, ListeBleibtBegrenzt) {
    // 30 lines, three lines each: 30 x 29 x 29 plausible... far more than 1500 complete combinations.
    Netz netz;
    GrossesNetz(netz, 30);
    auto wunsch = Wunsch(1, 3);
    TSuchZustand zustand(*wunsch);
    TLinienKombinationen kombis;
    bool zuWenig = false;
    ASSERT_EQ(kombis.Suchen(netz.umgebung, 3, *wunsch, zustand, 0, zuWenig, 80, nullptr), 0);
    EXPECT_GT(kombis.Gefunden, 1500);
    EXPECT_EQ(kombis.Liste.Count(), 500) << "kept: 500 of the shortest count";
    EXPECT_FALSE(zuWenig);
    for (int i = 0; i < kombis.Liste.Count(); ++i) EXPECT_EQ(kombis.Liste.Kombination(i)->Anzahl, 3);
}

// ---- the rules ----

namespace {

struct TRegelFall {
    const char* Name;
    std::vector<std::string> Linien;
    std::vector<std::int32_t> Umstiege;  // the transfer stops of lines 2 .. n
    int Code;
};

class Regeln : public ::testing::TestWithParam<TRegelFall> {};

// Line names tell their mode: U1/U2 U-Bahn, S1/S3/S5/S7 S-Bahn and fast lines, B1..B9 buses, F1/F2
// central footpaths, N1..N7 night buses, Q1..Q5 SchnellBus, D1/D2 DididiVav, H1..H3 ferries, A1 an outer
// bus. Start is stop 1 (name type 0), destination stop 2.
struct TRegelNetz {
    TRegelNetz() {
        auto linie = [&](const std::string& l, int vm) { netz.Linie(l, vm); };
        for (const char* l : {"U1", "U2"}) linie(l, vmUBahn);
        for (const char* l : {"S1", "S3", "S5", "S7"}) linie(l, vmSBahn);
        for (int i = 1; i <= 9; ++i) linie("B" + std::to_string(i), vmStadtBus);
        for (const char* l : {"F1", "F2"}) linie(l, vmFussweg);
        for (int i = 1; i <= 7; ++i) linie("N" + std::to_string(i), vmNachtBus);
        for (int i = 1; i <= 5; ++i) linie("Q" + std::to_string(i), vmSchnellBus);
        for (const char* l : {"D1", "D2"}) linie(l, vmXBus);
        for (const char* l : {"H1", "H2", "H3"}) linie(l, vmHafenfaehre);
        linie("A1", vmStadtBus);
        netz.gruppen.SchnelleLinien.SetCommaText("S1,S3,S5,S7");
        netz.gruppen.ZentraleLinien.SetCommaText("F1,F2");
        netz.gruppen.Aussenlinien.SetCommaText("A1");
        // B1 connects U1 and U2; B2 feeds U1.
        auto v = std::make_unique<TVerbindungsLinie>();
        v->Linien1.SetCommaText("U1");
        v->Verbinder.SetCommaText("B1");
        v->Linien2.SetCommaText("U2");
        netz.gruppen.Verbindungslinien.Add(std::move(v));
        auto z = std::make_unique<TZubringerlinie>();
        z->Zubringer.SetCommaText("B2");
        z->Linien.SetCommaText("U1");
        netz.gruppen.Zubringerlinien.Add(std::move(z));
        ziellinien.SetCommaText("B1,B9");
    }
    Netz netz;
    TMyStringList ziellinien;
};

std::vector<TRegelFall> RegelFaelle() {
    return {
        TRegelFall{"eine Linie am Ziel", {"B1"}, {}, 0},
        TRegelFall{"eine Linie nicht am Ziel", {"B3"}, {}, 1001},
        TRegelFall{"zwei Busse", {"B3", "B4"}, {10}, 0},
        TRegelFall{"R1 gleiche Umstiegshaltestelle", {"B3", "B4", "B5"}, {10, 10}, 1},
        TRegelFall{"R1 letzter Umstieg am Ziel", {"B3", "B4"}, {2}, 1},
        TRegelFall{"R1 erster Umstieg am Start", {"B3", "B4", "B5"}, {1, 11}, 1},
        TRegelFall{"R4 drei schnelle Linien", {"S1", "B3", "S3", "B4", "S7"}, {10, 11, 12, 13}, 4},
        TRegelFall{"R4 S3 S5 zaehlt einmal", {"S3", "S5", "S7"}, {10, 11}, 0},
        TRegelFall{"R3 zentraler Fussweg am Ende", {"B3", "F1"}, {10}, 3},
        TRegelFall{"R2 zentraler Fussweg am Anfang", {"F1", "B3"}, {10}, 2},
        TRegelFall{"R7 Aussenlinie zwischen Schnellbahnen", {"U1", "A1", "U2"}, {10, 11}, 7},
        TRegelFall{"R7 Bus ohne Verbindungsregel", {"U1", "B3", "U2"}, {10, 11}, 7},
        TRegelFall{"R7 Verbindungslinie erlaubt", {"U1", "B1", "U2"}, {10, 11}, 0},
        TRegelFall{"R9 Zubringer nach Umweg", {"U1", "B3", "B2"}, {10, 11}, 9},
        TRegelFall{"R8 Zubringer vor Umweg", {"B2", "B3", "U1"}, {10, 11}, 8},
        TRegelFall{"R8 Zubringer direkt", {"B2", "U1", "B3"}, {10, 11}, 0},
        TRegelFall{"R10 dreimal dieselbe Linie", {"B3", "B3", "B3"}, {10, 11}, 10},
        TRegelFall{"R11 SchnellBus zweimal getrennt", {"Q1", "B3", "Q1"}, {10, 11}, 11},
        TRegelFall{"R12 vier SchnellBusse", {"Q1", "Q2", "Q3", "Q4"}, {10, 11, 12}, 12},
        TRegelFall{"R13 zweimal Nachtbus gewechselt", {"N1", "B3", "N2", "B4"}, {10, 11, 12}, 13},
        TRegelFall{"R13 Fussweg zaehlt nicht", {"N1", "F2", "N2", "B4"}, {10, 11, 12}, 0},
        TRegelFall{"R14 Nachtbus zweimal getrennt", {"N1", "N2", "N1"}, {10, 11}, 14},
        TRegelFall{"R15 sechs Nachtbusse", {"N1", "N2", "N3", "N4", "N5", "N6"}, {10, 11, 12, 13, 14}, 15},
        TRegelFall{"R16 DididiVav zweimal getrennt", {"D1", "D2", "D1"}, {10, 11}, 16},
        TRegelFall{"R17 Faehre Bus Faehre", {"H1", "B3", "H2"}, {10, 11}, 17},
        TRegelFall{"R18 drei Faehren", {"H1", "H2", "H3"}, {10, 11}, 18},
        // The counts of a combination are its prefix's counts plus the new line: cases where the last
        // line decides.
        TRegelFall{"R4 S5 S3 zaehlt einmal", {"S5", "S3", "S1"}, {10, 11}, 0},
        TRegelFall{"R4 S3 S5 S3 S1 zaehlt zweimal", {"S3", "S5", "S3", "S1"}, {10, 11, 12}, 0},
        TRegelFall{"R4 S3 Bus S5 zaehlt zweimal", {"S3", "B3", "S5", "S1"}, {10, 11, 12}, 4},
        TRegelFall{
            "R13 Fusswege zwischen den Wechseln", {"B3", "F2", "N1", "F2", "B4"}, {10, 11, 12, 13}, 13},
        TRegelFall{"R13 Wechsel erst mit der letzten Linie", {"B3", "N1", "N2", "B4"}, {10, 11, 12}, 13},
        TRegelFall{"R17 zwei Faehren dann getrennt", {"H1", "H2", "B3", "H3"}, {10, 11, 12}, 17},
        TRegelFall{"R18 drei Faehren nach einem Bus", {"B3", "H1", "H2", "H3"}, {10, 11, 12}, 18},
        TRegelFall{"R7 Verbindungslinie umgekehrt erlaubt", {"U2", "B1", "U1"}, {10, 11}, 0},
        TRegelFall{"R7 Verbindungslinie nicht zwischen diesen", {"U1", "B1", "S1"}, {10, 11}, 7}};
}

}  // namespace

TEST_P(Regeln, KombinationPlausibel) {
    const TRegelFall& fall = GetParam();
    TRegelNetz r;
    TKombinationsRegeln regeln(r.netz.umgebung);
    regeln.StartHSt = 1;
    regeln.ZielHSt = 2;
    regeln.Ziellinien = &r.ziellinien;
    TSonderwunsche wunsche;
    regeln.Sonderwunsche = &wunsche;
    TLinienKombination k;
    for (const std::string& l : fall.Linien) k.SetLinie(++k.Anzahl, l);
    std::vector<std::int32_t> umstiege{0, 0};
    umstiege.insert(umstiege.end(), fall.Umstiege.begin(), fall.Umstiege.end());
    int code = -1;
    EXPECT_EQ(KombinationPlausibel(regeln, k, umstiege.data(), code), fall.Code == 0);
    EXPECT_EQ(code, fall.Code);
}

INSTANTIATE_TEST_SUITE_P(Tabelle, Regeln, ::testing::ValuesIn(RegelFaelle()),
                         [](const ::testing::TestParamInfo<TRegelFall>& info) {
                             return TestFallName(info.index, info.param.Name, 40);
                         });

// One rules object answers a whole series of combinations, as in the enumeration: what it keeps between
// them (line numbers, the answers of the connection and feeder rules) never changes a later answer.
TEST(KombiRegeln, EinRegelwerkFuerAlleFaelleInBeidenReihenfolgen) {
    std::vector<TRegelFall> faelle = RegelFaelle();
    for (const bool rueckwaerts : {false, true}) {
        if (rueckwaerts) std::reverse(faelle.begin(), faelle.end());
        TRegelNetz r;
        TKombinationsRegeln regeln(r.netz.umgebung);
        regeln.StartHSt = 1;
        regeln.ZielHSt = 2;
        regeln.Ziellinien = &r.ziellinien;
        TSonderwunsche wunsche;
        regeln.Sonderwunsche = &wunsche;
        for (const TRegelFall& fall : faelle) {
            TLinienKombination k;
            for (const std::string& l : fall.Linien) k.SetLinie(++k.Anzahl, l);
            std::vector<std::int32_t> umstiege{0, 0};
            umstiege.insert(umstiege.end(), fall.Umstiege.begin(), fall.Umstiege.end());
            EXPECT_EQ(regeln.Pruefen(k, umstiege.data()), fall.Code) << fall.Name;
        }
    }
}

// The enumeration extends only combinations that pass, and checks an extension only for what its last
// line adds. Every sequence of up to six lines of the test network that the enumeration would reach gets
// the same code that way as by checking it whole.
TEST(KombiRegeln, NurDieLetzteLinieGeprueftGibtDieselbeAntwort) {
    TRegelNetz r;
    TKombinationsRegeln regeln(r.netz.umgebung);
    regeln.StartHSt = 1;
    regeln.ZielHSt = 2;
    regeln.Ziellinien = &r.ziellinien;
    TSonderwunsche wunsche;
    regeln.Sonderwunsche = &wunsche;
    std::vector<int> linien;
    for (const char* l : {"U1", "U2", "S3", "S5", "B1", "B2", "B3", "A1", "N1", "N2", "Q1", "D1", "H1", "F2"})
        linien.push_back(regeln.LinienId(l));
    constexpr int Tiefe = 6;
    std::vector<int> ids(Tiefe + 1, 0);
    std::vector<std::int32_t> umstiege(Tiefe + 1, 0);
    std::vector<TRegelZaehler> zaehler(Tiefe + 1);
    std::array<int, Tiefe + 1> gleich{}, geprueft{};
    std::function<void(int)> erweitern = [&](int d) {
        for (const int id : linien) {
            ids[static_cast<std::size_t>(d)] = id;
            umstiege[static_cast<std::size_t>(d)] = d > 1 ? 10 + d : 0;
            zaehler[static_cast<std::size_t>(d)] =
                regeln.Zaehlen(zaehler[static_cast<std::size_t>(d) - 1], ids.data(), d);
            const int ganz =
                regeln.Pruefen(ids.data(), d, umstiege.data(), zaehler[static_cast<std::size_t>(d)]);
            const int neu =
                regeln.Pruefen(ids.data(), d, umstiege.data(), zaehler[static_cast<std::size_t>(d)], true);
            ++geprueft[static_cast<std::size_t>(d)];
            if (ganz == neu)
                ++gleich[static_cast<std::size_t>(d)];
            else
                ADD_FAILURE() << "lines " << d << ": whole " << ganz << ", last line " << neu;
            if (d < Tiefe && (ganz == 0 || ganz > 1000)) erweitern(d + 1);
        }
    };
    erweitern(1);
    EXPECT_EQ(gleich, geprueft);
    EXPECT_GT(geprueft[Tiefe], 0) << "combinations of six lines were reached";
}

TEST(KombiRegeln, EineNummerJeName) {
    // A name of up to seven characters is found by its packed form, a longer one by its text: names that
    // differ only in their length, in a zero byte or in a byte past the fifth have numbers of their own.
    TRegelNetz r;
    TKombinationsRegeln regeln(r.netz.umgebung);
    const std::vector<std::string> namen{"",
                                         "A",
                                         std::string("A\0", 2),
                                         "AB",
                                         "ABCDEFG",
                                         "ABCDEFH",
                                         std::string("\0", 1),
                                         "ABCDEFGH",
                                         "ABCDEFGI",
                                         "ABCDEFGHI",
                                         "S3",
                                         std::string("\xFF\x80")};
    std::vector<int> ids;
    for (const std::string& n : namen) ids.push_back(regeln.LinienId(n));
    for (std::size_t i = 0; i < namen.size(); ++i) {
        EXPECT_EQ(regeln.LinienName(ids[i]), namen[i]) << i;
        EXPECT_EQ(regeln.LinienId(namen[i]), ids[i]) << "asked again: " << i;
        for (std::size_t j = 0; j < i; ++j) EXPECT_NE(ids[i], ids[j]) << i << " and " << j;
    }
    EXPECT_EQ(regeln.Merkmal(regeln.LinienId("S3")).S3S5, 1);
    EXPECT_EQ(regeln.Merkmal(regeln.LinienId("S5")).S3S5, 2);
}

TEST(KombiRegeln, SchnellBusRegelnNurWennErlaubt) {
    TRegelNetz r;
    TKombinationsRegeln regeln(r.netz.umgebung);
    regeln.StartHSt = 1;
    regeln.ZielHSt = 2;
    regeln.Ziellinien = &r.ziellinien;
    TSonderwunsche wunsche;
    wunsche.MitVMittel[vmSchnellBus] = false;
    regeln.Sonderwunsche = &wunsche;
    TLinienKombination k;
    for (const char* l : {"Q1", "B3", "Q1"}) k.SetLinie(++k.Anzahl, l);
    const std::int32_t umstiege[] = {0, 0, 10, 11};
    EXPECT_EQ(regeln.Pruefen(k, umstiege), 0);
}

// ---- the line preset ----

TEST(KombiVorgabe, KilometerzaehlerReihenfolge) {
    TFahrtwunsch wunsch;
    TSuchZustand zustand(wunsch);
    TMyStringList leg1, leg2;
    leg1.SetCommaText("1H,2R");
    leg2.SetCommaText("7,8,9");
    wunsch.Linienvorgabe.SetLinien(1, leg1);
    wunsch.Linienvorgabe.SetLinien(2, leg2);
    TLinienKombinationen kombis;
    kombis.Abbruch = true;
    kombis.AusLinienvorgabe(wunsch, zustand);
    EXPECT_FALSE(kombis.Abbruch);
    EXPECT_EQ(zustand.PrufZeitVon, 0);
    EXPECT_EQ(zustand.PrufZeitBis, 3200);
    EXPECT_EQ(Alle(kombis.Liste), (std::vector<std::string>{"1H-7", "1H-8", "1H-9", "2R-7", "2R-8", "2R-9"}));
}

TEST(KombiVorgabe, HoechstensFuenfhundert) {
    TFahrtwunsch wunsch;
    TSuchZustand zustand(wunsch);
    TMyStringList leg;
    leg.SetCommaText("A,B,C,D,E,F,G,H,I");
    for (int a = 1; a <= 3; ++a) wunsch.Linienvorgabe.SetLinien(a, leg);  // 9 x 9 x 9 = 729 settings
    TLinienKombinationen kombis;
    kombis.AusLinienvorgabe(wunsch, zustand);
    ASSERT_EQ(kombis.Liste.Count(), 500);
    EXPECT_EQ(Linien(*kombis.Liste.Kombination(0)), "A-A-A");
    EXPECT_EQ(Linien(*kombis.Liste.Kombination(9)), "A-B-A");
    EXPECT_EQ(Linien(*kombis.Liste.Kombination(499)), "G-B-E") << "setting 500: (7, 2, 5)";
}

TEST(KombiVorgabe, LeererAbschnittDazwischenKostetKeineLinie) {
    TFahrtwunsch wunsch;
    TSuchZustand zustand(wunsch);
    TMyStringList a, c;
    a.SetCommaText("1");
    c.SetCommaText("3,4");
    wunsch.Linienvorgabe.SetLinien(1, a);
    wunsch.Linienvorgabe.SetLinien(3, c);
    TLinienKombinationen kombis;
    kombis.AusLinienvorgabe(wunsch, zustand);
    EXPECT_EQ(Alle(kombis.Liste), (std::vector<std::string>{"1-3", "1-4"}));
    TFahrtwunsch ohne;
    kombis.AusLinienvorgabe(ohne, zustand);
    EXPECT_TRUE(kombis.Liste.IsEmpty());
}
