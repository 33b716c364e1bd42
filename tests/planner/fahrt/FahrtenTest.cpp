// The journey result model: journey values and fingerprint, the six sort modes, duplicates, the filters,
// platform texts, finding a route again and the line combinations for a follow-up search.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "foundation/text/Codepage.h"
#include "foundation/zeit/DatumZeit.h"
#include "planner/anfrage/Fahrttag.h"
#include "planner/anfrage/Fahrtwunsch.h"
#include "planner/fahrt/Fahrt.h"
#include "planner/fahrt/FahrtZeile.h"
#include "planner/fahrt/Fahrten.h"
#include "planner/fahrt/MehrUmstZeitStrecke.h"
#include "planner/grund/PlanerUmgebung.h"
#include "planner/methode_b/LinKombi.h"
#include "settings/programm/GrundEinstellungen.h"
#include "tests/common/TempOrdner.h"
#include "tests/timetable/LinienPlanTestHilfe.h"
#include "timetable/grund/VerkehrsmittelCodes.h"
#include "timetable/haltestellen/GleisAngaben.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/tarif/TarifInfoLinienMerkmale.h"

namespace {

// One leg as the tests write it: line with direction, boarding and alighting stop, departure, arrival.
struct TTeil {
    // A trailing H or R is the direction letter, which Teil splits off: "5H" gives line "5" with
    // direction "H", while "F1" or "7" stay whole with no direction.
    std::string Linie;
    std::int32_t Von;
    std::int32_t Nach;
    std::int32_t Ab;
    std::int32_t An;
};

// Builds a bus leg: the boarding stop goes into both start fields, the alighting stop into both
// target fields and both end-station fields, and the times are hhmm values as written. Callers
// change the mode or fields afterwards when a test needs a walk or other values.
std::unique_ptr<TTeilFahrt> Teil(const TTeil& t) {
    auto teil = std::make_unique<TTeilFahrt>();
    // An empty line name yields 0 here, so it is never taken as a direction.
    const char letzte = t.Linie.empty() ? 0 : t.Linie.back();
    const bool richtung = letzte == 'H' || letzte == 'R';
    teil->TFLinie = richtung ? t.Linie.substr(0, t.Linie.size() - 1) : t.Linie;
    teil->TFLinienrichtung = richtung ? std::string(1, letzte) : std::string();
    teil->TFLinie_Wahr = teil->TFLinie;
    teil->TFLinie_VMittel = vmStadtBus;
    teil->TFStartHSt = teil->TFStartWHSt = t.Von;
    teil->TFZielHSt = teil->TFZielWHSt = t.Nach;
    teil->TFStartzeit = t.Ab;
    teil->TFZielzeit = t.An;
    teil->TFEndstation = teil->TFWEndstation = t.Nach;
    return teil;
}

// A journey from its legs with its values computed for the travel day.
std::unique_ptr<TFahrt> Fahrt(std::initializer_list<TTeil> teile, const TFahrttag* tag = nullptr) {
    // The values are computed here, once, from the legs as added. A test that later changes a
    // leg's flags or stops must call FahrtWerteBerechnen again, or the sort keys and checksum keep
    // the old legs.
    auto fahrt = std::make_unique<TFahrt>();
    for (const TTeil& t : teile) fahrt->TeilFahrten.Add(Teil(t));
    // Without a travel day the journey is computed against a default-constructed day.
    TFahrttag leer;
    fahrt->FahrtWerteBerechnen(tag ? *tag : leer, "2026", nullptr);
    return fahrt;
}

// Reads a list's order as the first leg's departure of each journey; every journey in the list
// needs at least one leg.
std::vector<int> Abfahrten(const TFahrten& liste) {
    std::vector<int> zeiten;
    for (int i = 0; i < liste.Count(); ++i) zeiten.push_back(liste[i]->TeilFahrten.First()->TFStartzeit);
    return zeiten;
}

// Each test gets a fresh settings object, environment, request and empty journey list.
class Fahrten : public ::testing::Test {
protected:
    void SetUp() override {
        // The settings are hooked into the environment before the request is built on it; tests
        // that change grund later, such as FahrenStattWarten, reach the sort through this link.
        umgebung.Grundeinstellungen = &grund;
        wunsch = std::make_unique<TFahrtwunsch>(&umgebung);
    }

    TGrundEinstellungen grund;
    TPlanerUmgebung umgebung;
    std::unique_ptr<TFahrtwunsch> wunsch;
    TFahrten liste;
};

}  // namespace

// ---- journey values ----

TEST(Fahrt, WerteAusDenTeilfahrten) {
    // Leg 1: line 5 from stop 1 to stop 2, 8:50-9:05; leg 2: line 7 from stop 3 (another stop of the
    // transfer point) to stop 4, 9:12-9:40. Line 7 carries bicycles; leg 2 boards step-free; line 5 has
    // a footnote.
    auto fahrt = std::make_unique<TFahrt>();
    // The target stop 2 of leg 1 and the start stop 3 of leg 2 differ, which the transfer count of
    // stops assigned elsewhere below counts once.
    fahrt->TeilFahrten.Add(Teil({"5H", 1, 2, 850, 905}));
    auto zweite = Teil({"7R", 3, 4, 912, 940});
    zweite->TFAbHB = TTeilFahrt::HBBarrierefrei;
    fahrt->TeilFahrten.Add(std::move(zweite));
    fahrt->TeilFahrten[0]->TFLinFussnote = 17;
    TLinienMerkmale merkmale;
    auto m = std::make_unique<TLinienMerkmal>();
    m->Linie = "7";
    m->Merkmale = MerkmalFahrrad;
    merkmale.Add(std::move(m));
    TFahrttag tag;
    tag.VTagVornacht = 1;
    tag.VTag = 2;
    tag.VTagFolgenacht = 3;
    tag.Datum = DatumKodieren(2026, 3, 14);
    tag.FolgeDatum = tag.Datum + 1;
    fahrt->FahrtWerteBerechnen(tag, "Sommer 2026", &merkmale);

    const TFahrtDaten& d = fahrt->FahrtDaten;
    // hhmm times give minutes: 9:40 minus 8:50 is 50 minutes of travel, and 9:12 minus 9:05 is 7
    // minutes of waiting at the transfer.
    EXPECT_EQ(d.Fahrzeit, 50);
    EXPECT_EQ(d.GesUmstZeit, 7);
    EXPECT_EQ(d.UmstAnVerschZugeordHStAnz, 1);
    EXPECT_EQ(d.NichtMobAnz, 3);
    EXPECT_EQ(d.NichtFahrradAnz, 1);
    EXPECT_EQ(d.FussnotenAnz, 1);
    EXPECT_EQ(d.GZeit, "Sommer ");
    EXPECT_EQ(d.VTagV, 1);
    EXPECT_EQ(d.VTag, 2);
    EXPECT_EQ(d.FTag, 3);
    // The day values and dates are copied from the travel day: VTagV from VTagVornacht, FTag from
    // VTagFolgenacht, FDatum from FolgeDatum.
    EXPECT_EQ(d.VDatum, tag.Datum);
    EXPECT_EQ(d.FDatum, tag.Datum + 1);
    EXPECT_EQ(d.TagArt, 0);
    // The fingerprint, summed by hand: travel time 50; leg 1: 1 + 2*2 + 2 + 10*905 + 30*850 + 3*0 + 1
    // + 1*'5'; leg 2: 3 + 2*4 + 4 + 10*940 + 30*912 + 3*1 + 1 + 1*'7'; footnote 17; one footnote.
    const std::int32_t erwartet = 50 + (1 + 4 + 2 + 9050 + 25500 + 0 + 1 + '5') +
                                  (3 + 8 + 4 + 9400 + 27360 + 3 + 1 + '7') + 17 + 1;
    EXPECT_EQ(d.CheckSum, erwartet);
    // The identifier is computed separately, and for this journey it equals the checksum.
    fahrt->KennungBerechnen();
    EXPECT_EQ(fahrt->Kennung, erwartet);
}

TEST(Fahrt, PruefsummeLaeuftIn32BitUm) {
    // The start stop INT32_MAX pushes the checksum past the 32-bit range. Two equal journeys still
    // give the same sum, so duplicate checks keep working after the overflow.
    auto fahrt = Fahrt({{"5H", INT32_MAX, 2, 800, 810}});
    auto gleich = Fahrt({{"5H", INT32_MAX, 2, 800, 810}});
    EXPECT_EQ(fahrt->FahrtDaten.CheckSum, gleich->FahrtDaten.CheckSum);
    // The expected sum adds in unsigned 32 bits, so it wraps. Its terms: 10 minutes travel, the
    // start stop, 2*2 for the target stop, end station 2, 10*810, 30*800, 1 and '5'. There is no
    // footnote term, and the cast back gives the wrapped signed value.
    const std::uint32_t summe = 10u + static_cast<std::uint32_t>(INT32_MAX) + 4u + 2u + 8100u + 24000u + 1u + '5';
    EXPECT_EQ(fahrt->FahrtDaten.CheckSum, static_cast<std::int32_t>(summe));
}

TEST(Fahrt, NachtUndMitternacht) {
    TFahrttag tag;
    tag.VTagVornacht = 1;
    tag.VTag = 2;
    // Night bus at 11:59, whose day type before (1) differs from the day type (2): the journey
    // begins in the night. 12:00, equal day types, or another mode each turn that off below.
    auto nacht = Fahrt({{"N1", 1, 2, 1159, 1230}}, &tag);
    nacht->TeilFahrten[0]->TFLinie_VMittel = vmNachtBus;
    EXPECT_TRUE(nacht->BeginntInDerNacht());
    nacht->TeilFahrten[0]->TFStartzeit = 1200;
    EXPECT_FALSE(nacht->BeginntInDerNacht());
    nacht->TeilFahrten[0]->TFStartzeit = 100;
    nacht->FahrtDaten.VTagV = 2;
    EXPECT_FALSE(nacht->BeginntInDerNacht()) << "the same day type before and on the day";
    nacht->FahrtDaten.VTagV = 1;
    nacht->TeilFahrten[0]->TFLinie_VMittel = vmStadtBus;
    EXPECT_FALSE(nacht->BeginntInDerNacht()) << "no night bus";

    // An arrival of 2400 or later counts as after midnight: 2415 and 2400 do, 2359 does not. A
    // journey without legs never does.
    for (const auto& [ankunft, danach] : {std::pair{2415, true}, {2400, true}, {2359, false}}) {
        auto fahrt = Fahrt({{"5H", 1, 2, 2300, ankunft}});
        EXPECT_EQ(fahrt->EndetNachMitternacht(), danach) << ankunft;
    }
    EXPECT_FALSE(TFahrt().EndetNachMitternacht());
}

TEST(Fahrt, CloneKopiertTief) {
    auto fahrt = Fahrt({{"5H", 1, 2, 800, 810}, {"7R", 2, 3, 815, 830}});
    fahrt->UberHSt = 2;
    fahrt->Distanz = 4200;
    fahrt->FahrtDaten.Flags = FahrtFlagGesperrt;
    auto halt = std::make_unique<TZwischenhalt>();
    halt->ZHHSt = 9;
    halt->ZHFahrzeugWechselText = "Wagenwechsel";
    fahrt->TeilFahrten[0]->TFZwischenhalte.Add(std::move(halt));
    fahrt->TeilFahrten[0]->TFZwischenZiele.Add(12);
    fahrt->Start->Nummer = 1;
    fahrt->MitGleisen = true;
    fahrt->Tarifdaten.EinzelTarifDaten.PreisEUR = 2.9;
    fahrt->Tarifdaten.ZeitTarifDaten.Meldung = "Zeitkarte";

    // Every change made to the original after this line must not reach the copy: the intermediate
    // stop, the via target, the second leg's departure and the tariff message.
    auto kopie = fahrt->Clone();
    fahrt->Tarifdaten.ZeitTarifDaten.Meldung = "anders";
    fahrt->TeilFahrten[0]->TFZwischenhalte[0]->ZHHSt = 10;
    fahrt->TeilFahrten[0]->TFZwischenZiele.Put(0, 13);
    fahrt->TeilFahrten[1]->TFStartzeit = 900;

    // FahrtDaten still compare equal because changing a leg's time does not recompute the journey
    // values.
    EXPECT_EQ(kopie->FahrtDaten, fahrt->FahrtDaten);
    EXPECT_EQ(kopie->UberHSt, 2);
    EXPECT_EQ(kopie->Distanz, 4200);
    EXPECT_EQ(kopie->Start->Nummer, 1);
    ASSERT_EQ(kopie->TeilFahrten.Count(), 2);
    EXPECT_EQ(kopie->TeilFahrten[0]->TFZwischenhalte[0]->ZHHSt, 9);
    EXPECT_EQ(kopie->TeilFahrten[0]->TFZwischenhalte[0]->ZHFahrzeugWechselText, "Wagenwechsel");
    EXPECT_EQ(kopie->TeilFahrten[0]->TFZwischenZiele[0], 12);
    EXPECT_EQ(kopie->TeilFahrten[1]->TFStartzeit, 815);
    EXPECT_FALSE(kopie->MitGleisen) << "print options are not cloned";
    EXPECT_DOUBLE_EQ(kopie->Tarifdaten.EinzelTarifDaten.PreisEUR, 2.9);
    EXPECT_EQ(kopie->Tarifdaten.ZeitTarifDaten.Meldung, "Zeitkarte");
    // The first Clear already drops the tariff data. The second shows a cleared journey has no
    // legs, Distanz -1 and default values.
    fahrt->Clear();
    EXPECT_FALSE(fahrt->Tarifdaten.Vorhanden());

    fahrt->Clear();
    EXPECT_EQ(fahrt->TeilFahrten.Count(), 0);
    EXPECT_EQ(fahrt->Distanz, -1);
    EXPECT_EQ(fahrt->FahrtDaten, TFahrtDaten{});
}

TEST(Fahrt, FreigegebeneTeilfahrtenUndFahrtenGebenIhrenSpeicherDenNaechsten) {
    // A freed leg's block is the next leg's, and the new leg has every value of a new one.
    auto teil = Teil({"5H", 1, 2, 800, 810});
    teil->TFMinUmstZeit = 4;
    teil->TFZwischenZiele.Add(3);
    // After a reset, the next leg of the same type is placed in the freed block. The checks below
    // show it starts with new values anyway: empty line, TFMinUmstZeit -1 and no via targets.
    const void* block = teil.get();
    teil.reset();
    auto neu = std::make_unique<TTeilFahrt>();
    EXPECT_EQ(static_cast<const void*>(neu.get()), block);
    EXPECT_TRUE(neu->TFLinie.empty());
    EXPECT_EQ(neu->TFMinUmstZeit, -1);
    EXPECT_EQ(neu->TFZwischenZiele.Count(), 0);

    auto fahrt = Fahrt({{"5H", 1, 2, 800, 810}});
    fahrt->Distanz = 10;
    const void* fahrtBlock = fahrt.get();
    fahrt.reset();
    auto neueFahrt = std::make_unique<TFahrt>();
    EXPECT_EQ(static_cast<const void*>(neueFahrt.get()), fahrtBlock);
    EXPECT_EQ(neueFahrt->Distanz, -1);
    EXPECT_EQ(neueFahrt->TeilFahrten.Count(), 0);

    // Legs and journeys made in one thread may be freed in another, also after the first has ended.
    std::unique_ptr<TFahrt> ausDemThread;
    // The thread makes two journeys; one is freed inside it, and the other is freed here after the
    // thread has joined and ended.
    std::thread([&] {
        ausDemThread = Fahrt({{"7R", 2, 3, 815, 830}, {"5H", 3, 4, 840, 850}});
        auto frei = Fahrt({{"7R", 2, 3, 815, 830}});
    }).join();
    ASSERT_EQ(ausDemThread->TeilFahrten.Count(), 2);
    EXPECT_EQ(ausDemThread->TeilFahrten[1]->TFZielzeit, 850);
    ausDemThread.reset();
}

TEST(Fahrt, AbgeleiteteTeilfahrtWerte) {
    // VMittel and LinienText come from the leg's own fields until TFFahrtAttribute sets a mode or
    // line, which then wins: vmSchnellBus and "E5" below.
    auto teil = Teil({"5H", 1, 2, 800, 810});
    teil->TFLinie_Wahr = "Bus 5";
    teil->TFLinie_VMittel = vmStadtBus;
    EXPECT_EQ(teil->VMittel(), vmStadtBus);
    EXPECT_EQ(teil->LinienText(), "Bus 5");
    teil->TFFahrtAttribute.VMittel = vmSchnellBus;
    teil->TFFahrtAttribute.Linie = "E5";
    EXPECT_EQ(teil->VMittel(), vmSchnellBus);
    EXPECT_EQ(teil->LinienText(), "E5");
    // The leg touches its target stop 2 but not stop 3.
    EXPECT_TRUE(teil->BeruehrtHaltestelle(2));
    EXPECT_FALSE(teil->BeruehrtHaltestelle(3));
}

TEST(Fahrt, FusswegeUebernehmenDieHaltestellenDerNachbarn) {
    // Bus to stop 2 (actual stop 21), walk 2 -> 3, bus from stop 3 (actual stop 31).
    auto fahrt = Fahrt({{"5H", 1, 2, 800, 810}, {"F1", 2, 3, 810, 815}, {"7R", 3, 4, 820, 830}});
    // The walk takes the second stops of its neighbours: its start from the ride before (21), its
    // target from the ride after (31). The ride's own value stays unchanged.
    fahrt->TeilFahrten[0]->TFZielWHSt = 21;
    fahrt->TeilFahrten[1]->TFLinie_VMittel = vmFussweg;
    fahrt->TeilFahrten[2]->TFStartWHSt = 31;
    fahrt->TeilFahrten.FusswegeAnpassen();
    EXPECT_EQ(fahrt->TeilFahrten[1]->TFStartWHSt, 21);
    EXPECT_EQ(fahrt->TeilFahrten[1]->TFZielWHSt, 31);
    EXPECT_EQ(fahrt->TeilFahrten[0]->TFZielWHSt, 21);
}

// A walk that begins (ends) the journey has no ride beside it to take its stop from: it names its own.
TEST(Fahrt, FusswegAmAnfangUndEndeNenntSeineHaltestellen) {
    // Walk, ride with second stops 22 and 33, walk. Each walk keeps its own outer stop (1 and 4)
    // and takes the ride's stop on the side where it meets the ride.
    auto fahrt = Fahrt({{"F4", 1, 2, 801, 805}, {"20H", 2, 3, 805, 812}, {"F5", 3, 4, 812, 815}});
    for (const int i : {0, 2}) {
        // A footpath plan's rows carry no second stop: the search leaves these 0.
        fahrt->TeilFahrten[i]->TFLinie_VMittel = vmFussweg;
        fahrt->TeilFahrten[i]->TFStartWHSt = fahrt->TeilFahrten[i]->TFZielWHSt = 0;
    }
    fahrt->TeilFahrten[1]->TFStartWHSt = 22;
    fahrt->TeilFahrten[1]->TFZielWHSt = 33;
    fahrt->TeilFahrten.FusswegeAnpassen();
    EXPECT_EQ(fahrt->TeilFahrten[0]->TFStartWHSt, 1);
    EXPECT_EQ(fahrt->TeilFahrten[0]->TFZielWHSt, 22);
    EXPECT_EQ(fahrt->TeilFahrten[2]->TFStartWHSt, 33);
    EXPECT_EQ(fahrt->TeilFahrten[2]->TFZielWHSt, 4);
}

TEST(Fahrt, Koordinaten) {
    auto haltestellen = TestHaltestellen({"A", "B", "C"});
    for (int n = 1; n <= 3; ++n) {
        // Stops 1 and 2 get x 100 and 200; stop 3 gets x 0, which the journey counts as a stop
        // without coordinates.
        haltestellen->GetHaltestelle(n)->X = n == 3 ? 0 : 100 * n;
        haltestellen->GetHaltestelle(n)->Y = 100;
    }
    TFahrt fahrt(haltestellen.get());
    // A journey with no legs counts as having coordinates, and so does one whose legs touch only
    // stops 1 and 2.
    EXPECT_TRUE(fahrt.HatKoordinaten()) << "no legs";
    fahrt.TeilFahrten.Add(Teil({"5H", 1, 2, 800, 810}));
    EXPECT_TRUE(fahrt.HatKoordinaten());
    fahrt.TeilFahrten.Add(Teil({"5H", 2, 3, 815, 820}));
    EXPECT_FALSE(fahrt.HatKoordinaten()) << "stop 3 has no x";
}

// ---- sorting ----

TEST_F(Fahrten, Modus1SpaeteAbfahrtZuerstModus6FrueheAbfahrtZuerst) {
    // Equal arrival, departures 8:05 and 8:15. SortModus records the mode last sorted with: 1 for
    // late departure first, 6 for early.
    liste.Add(Fahrt({{"5H", 1, 2, 805, 830}}));
    liste.Add(Fahrt({{"5H", 1, 2, 815, 830}}));
    liste.Sort(TFahrten::NachAbfahrt, *wunsch, false);
    EXPECT_EQ(Abfahrten(liste), (std::vector<int>{815, 805}));
    EXPECT_EQ(liste.SortModus, 1);
    liste.Sort(TFahrten::NachAbfahrtAufsteigend, *wunsch, false);
    EXPECT_EQ(Abfahrten(liste), (std::vector<int>{805, 815}));
    EXPECT_EQ(liste.SortModus, 6);
}

TEST_F(Fahrten, AnkunftFahrzeitLinienanzahlMobilitaet) {
    // a: 8:00-8:50 one leg; b: 8:20-8:45 two legs, both step-free; c: 8:10-8:40 two legs.
    liste.Add(Fahrt({{"5H", 1, 3, 800, 850}}));
    auto b = Fahrt({{"5H", 1, 2, 820, 830}, {"7H", 2, 3, 835, 845}});
    for (int i = 0; i < 2; ++i) b->TeilFahrten[i]->TFAbHB = b->TeilFahrten[i]->TFAnHB = TTeilFahrt::HBBarrierefrei;
    // b's step-free flags were set after Fahrt computed its values, so they are computed again
    // with the request's travel day.
    b->FahrtWerteBerechnen(wunsch->Fahrttag, "", nullptr);
    liste.Add(std::move(b));
    liste.Add(Fahrt({{"5H", 1, 2, 810, 820}, {"7H", 2, 3, 830, 840}}));
    // Arrival a 8:50, b 8:45, c 8:40, so by arrival c, b, a. Travel time a 50, b 25, c 30, so b,
    // c, a.
    liste.Sort(TFahrten::NachAnkunft, *wunsch, false);
    EXPECT_EQ(Abfahrten(liste), (std::vector<int>{810, 820, 800}));
    liste.Sort(TFahrten::NachFahrzeit, *wunsch, false);
    EXPECT_EQ(Abfahrten(liste), (std::vector<int>{820, 810, 800}));
    // a has one leg and comes first. The two-leg journeys tie and go by arrival for a departure
    // search (c at 8:40 before b at 8:45), by late departure for an arrival search (b at 8:20
    // before c at 8:10).
    liste.Sort(TFahrten::NachLinienanzahl, *wunsch, false);
    EXPECT_EQ(Abfahrten(liste), (std::vector<int>{800, 810, 820})) << "then by arrival of a departure search";
    wunsch->ZeitArt = TFahrtwunsch::ZeitArtAnkunft;
    liste.Sort(TFahrten::NachLinienanzahl, *wunsch, false);
    EXPECT_EQ(Abfahrten(liste), (std::vector<int>{800, 820, 810})) << "then by late departure";
    liste.Sort(TFahrten::NachMobilitaet, *wunsch, false);
    EXPECT_EQ(Abfahrten(liste), (std::vector<int>{820, 800, 810}));
}

// A ride on one trip through the via stop, split there into two legs, is one line: "Nach &Linienanzahl" puts
// it among the journeys of one line, before those with a change.
TEST_F(Fahrten, LinienanzahlZaehltDieFahrtDurchDenUeberHaltEinmal) {
    // a: 510 8:00-8:50 through the via stop 2 (two legs of one trip); b: 8:05-8:40 with a change at 2;
    // c: 8:30-9:00 one leg.
    liste.Add(Fahrt({{"510H", 1, 2, 800, 810}, {"510H", 2, 3, 810, 850}}));
    liste.Add(Fahrt({{"5H", 1, 2, 805, 815}, {"7H", 2, 3, 820, 840}}));
    liste.Add(Fahrt({{"5H", 1, 3, 830, 900}}));
    // The two 510 legs through the via stop count as one shown leg. Both a and c therefore have
    // one line each and go by arrival, 8:50 before 9:00, ahead of b with its change.
    ASSERT_EQ(AnzahlGezeigterTeilFahrten(liste[0]->TeilFahrten), 1);
    ASSERT_EQ(AnzahlGezeigterTeilFahrten(liste[1]->TeilFahrten), 2);
    liste.Sort(TFahrten::NachLinienanzahl, *wunsch, false);
    EXPECT_EQ(Abfahrten(liste), (std::vector<int>{800, 830, 805})) << "one line each, then by arrival";
}

// Runs the test once per sort mode, 1 to 6.
class GesperrtZuerst : public Fahrten, public ::testing::WithParamInterface<int> {};

TEST_P(GesperrtZuerst, InJedemModus) {
    // The locked journey is the worst in every key but the departure, which it loses once each way.
    for (int abfahrt : {700, 900}) {
        liste.Clear();
        liste.Add(Fahrt({{"5H", 1, 2, abfahrt, 950}, {"7H", 3, 4, 955, 1000}, {"9H", 4, 5, 1010, 1100}}));
        liste.Add(Fahrt({{"5H", 1, 2, 805, 830}}));
        liste.Add(Fahrt({{"5H", 1, 2, 815, 835}}));
        liste[0]->FahrtDaten.Flags = FahrtFlagGesperrt | FahrtFlagMarkiert;
        liste.Sort(static_cast<std::uint8_t>(GetParam()), *wunsch, false);
        EXPECT_TRUE(liste[0]->IstGesperrt()) << abfahrt;
        EXPECT_EQ(liste[0]->TeilFahrten.Count(), 3) << abfahrt;
    }
}

INSTANTIATE_TEST_SUITE_P(Modi, GesperrtZuerst, ::testing::Values(1, 2, 3, 4, 5, 6),
                         [](const auto& info) { return "Modus" + std::to_string(info.param); });

TEST_F(Fahrten, FahrenStattWartenInBeideRichtungen) {
    // Same departure, arrival, legs and stops; one waits 5 minutes at the transfer, the other 10.
    liste.Add(Fahrt({{"5H", 1, 2, 800, 810}, {"7H", 2, 3, 815, 830}}));
    liste.Add(Fahrt({{"5H", 1, 2, 800, 805}, {"7H", 2, 3, 815, 830}}));
    auto wartezeiten = [&] {
        return std::vector<int>{liste[0]->FahrtDaten.GesUmstZeit, liste[1]->FahrtDaten.GesUmstZeit};
    };
    grund.FahrenStattWarten = false;
    liste.Sort(TFahrten::NachAnkunft, *wunsch, false);
    EXPECT_EQ(wartezeiten(), (std::vector<int>{10, 5})) << "off: the longer wait first";
    grund.FahrenStattWarten = true;
    liste.Sort(TFahrten::NachAnkunft, *wunsch, false);
    EXPECT_EQ(wartezeiten(), (std::vector<int>{5, 10})) << "on: the shorter wait first";
}

TEST_F(Fahrten, UnbekannterModusLaesstAllesGleich) {
    liste.Add(Fahrt({{"5H", 1, 2, 805, 830}}));
    liste.Add(Fahrt({{"5H", 1, 2, 815, 830}}));
    // Mode 7 or a missing second journey compares as equal. In mode 1 the earlier departure, 8:05
    // against 8:15, compares greater, so it goes after the later one.
    EXPECT_EQ(FahrtenVergleich(liste[0], liste[1], 7, 0, false), 0);
    EXPECT_EQ(FahrtenVergleich(liste[0], nullptr, 1, 0, false), 0);
    EXPECT_GT(FahrtenVergleich(liste[0], liste[1], 1, 0, false), 0);
}

// ---- duplicates ----

TEST_F(Fahrten, GleicheFahrtenWerdenEine) {
    // The first and third journeys have the same legs and checksum; the third is also marked.
    // Sorting with the duplicate flag keeps one of them, and by arrival it comes before the 8:40
    // journey.
    liste.Add(Fahrt({{"5H", 1, 2, 800, 810}, {"7H", 2, 3, 815, 830}}));
    liste.Add(Fahrt({{"9H", 1, 3, 800, 840}}));
    liste.Add(Fahrt({{"5H", 1, 2, 800, 810}, {"7H", 2, 3, 815, 830}}));
    liste[2]->FahrtDaten.Flags = FahrtFlagMarkiert;
    ASSERT_EQ(liste[0]->FahrtDaten.CheckSum, liste[2]->FahrtDaten.CheckSum);
    liste.Sort(TFahrten::NachAnkunft, *wunsch, true);
    ASSERT_EQ(liste.Count(), 2);
    EXPECT_EQ(liste[0]->TeilFahrten.Count(), 2);
    EXPECT_EQ(liste[1]->TeilFahrten.Count(), 1);
}

TEST_F(Fahrten, GleichePruefsummeVerschiedeneFahrtenBleibenBeide) {
    // Stop 1 to stop 2 and stop 3 to stop 1 give the same sum: 1 + 2*2 = 3 + 2*1.
    liste.Add(Fahrt({{"5H", 1, 2, 800, 810}}));
    // With its end station set to 2 like the first, this journey's sum matches: 1 + 2*2 + 2
    // against 3 + 2*1 + 2. Only GleicheFahrt tells them apart, so both stay.
    liste.Add(Fahrt({{"5H", 3, 1, 800, 810}}));
    liste[1]->TeilFahrten[0]->TFEndstation = 2;
    liste[1]->FahrtWerteBerechnen(wunsch->Fahrttag, "", nullptr);
    ASSERT_EQ(liste[0]->FahrtDaten.CheckSum, liste[1]->FahrtDaten.CheckSum);
    ASSERT_FALSE(liste[0]->GleicheFahrt(*liste[1]));
    liste.Sort(TFahrten::NachAnkunft, *wunsch, true);
    EXPECT_EQ(liste.Count(), 2);
    // A real copy of one of them among them goes, wherever the sort put it.
    liste.Add(liste[0]->Clone());
    liste.Add(liste[1]->Clone());
    liste.Sort(TFahrten::NachAnkunft, *wunsch, true);
    ASSERT_EQ(liste.Count(), 2);
    EXPECT_FALSE(liste[0]->GleicheFahrt(*liste[1]));
}

// ---- filters and other list operations ----

TEST_F(Fahrten, FilterUndLaengsteFahrt) {
    liste.Add(Fahrt({{"5H", 1, 2, 800, 810}, {"7H", 2, 3, 815, 830}}));
    liste.Add(Fahrt({{"9H", 1, 3, 800, 840}}));
    liste.Add(Fahrt({{"5H", 1, 4, 800, 810}, {"8H", 4, 5, 815, 830}, {"6H", 5, 3, 835, 850}}));
    // MaxTeilFahrten holds the most legs of any journey, here 3. The filters below recompute it,
    // and an empty list gives 0.
    liste.MaxTeilFahrtenBerechnen();
    EXPECT_EQ(liste.MaxTeilFahrten, 3);
    EXPECT_TRUE(liste.EnthaeltCheckSum(liste[1]->FahrtDaten.CheckSum));
    EXPECT_FALSE(liste.EnthaeltCheckSum(liste[1]->FahrtDaten.CheckSum + 1));

    // Only the first journey touches stop 2; the others run 1-3 and 1-4-5-3.
    liste.NurUeberHaltestelle(2);
    ASSERT_EQ(liste.Count(), 1);
    EXPECT_EQ(liste.MaxTeilFahrten, 2);
    liste.Add(Fahrt({{"9H", 1, 3, 800, 840}}));
    liste[1]->FahrtDaten.Flags = FahrtFlagGesperrt;
    // After adding an unlocked and a locked journey, only the locked one-leg journey is kept.
    liste.NurGesperrteBehalten();
    ASSERT_EQ(liste.Count(), 1);
    EXPECT_EQ(liste.MaxTeilFahrten, 1);
    liste.Clear();
    liste.MaxTeilFahrtenBerechnen();
    EXPECT_EQ(liste.MaxTeilFahrten, 0);
}

TEST_F(Fahrten, StreckeWiederfinden) {
    liste.Add(Fahrt({{"5H", 1, 2, 800, 810}, {"7H", 2, 3, 815, 830}}));
    liste.Add(Fahrt({{"5H", 1, 4, 800, 810}, {"7H", 4, 3, 815, 830}}));
    TMehrUmstZeitStrecke strecke;
    strecke.LoadFromFahrt(*liste[1], true, true);
    EXPECT_EQ(strecke.Anzahl(), 2);
    EXPECT_EQ(strecke.Linien.CommaText(), "5H,7H");
    EXPECT_EQ(strecke.UmstHaltestellen.GetSpaceText(), "4");
    EXPECT_EQ(liste.StreckeSuchen(strecke), 1);
    strecke.LoadFromFahrt(*liste[1], false, true);
    EXPECT_EQ(liste.StreckeSuchen(strecke), 0) << "lines only";
    strecke.LoadFromFahrt(*liste[1], false, false);
    EXPECT_EQ(liste.StreckeSuchen(strecke), 0);
    strecke.Linien.Clear();
    strecke.Linien.Add("9H");
    strecke.LinienPruefen = true;
    EXPECT_EQ(liste.StreckeSuchen(strecke), -1);
    // Clear restores the checks to their defaults: stops checked, lines not.
    strecke.Clear();
    EXPECT_TRUE(strecke.HaltestellenPruefen);
    EXPECT_FALSE(strecke.LinienPruefen);
}

TEST_F(Fahrten, GleisTexteNachWochentagUndTagesart) {
    TempOrdner ordner;
    ordner.Schreiben("HALT_1", AnsiZuOem("1;;Nordhafen\r\n2;;Mitte\r\n"));
    THaltestellen haltestellen;
    haltestellen.LoadFromFile(ordner.Text() + "HALT_?");
    // Line 5H: departs Nordhafen from platform 3 on Saturdays only, arrives at Mitte on platform 4 daily.
    ordner.Schreiben("G.CSV", "Linie;Ri;WTag;Nordhafen;;;Mitte;;\r\n5;H;6;;700-900;3;;;\r\n5;H;;;;;*;;4\r\n");
    TGleisAngaben angaben(&haltestellen);
    angaben.DateiLesen(ordner.Text() + "G.CSV", GleisGueltigVonStandard(), GleisGueltigBisStandard());
    umgebung.GleisAngaben = &angaben;

    TFahrttag samstag;
    samstag.Datum = DatumKodieren(2026, 3, 14);  // a Saturday
    samstag.VTag = 2;
    TFahrttag mittwoch;
    mittwoch.Datum = DatumKodieren(2026, 3, 11);
    mittwoch.VTag = 1;
    TFahrttag nurTagesart;
    nurTagesart.NurTagesart = true;
    nurTagesart.VTag = 2;
    TFahrttag werktag;
    werktag.NurTagesart = true;
    werktag.VTag = 1;
    // The same 8:00 ride on four travel days: a Saturday date, a Wednesday date, day type 2 only,
    // and day type 1 only.
    for (const TFahrttag* tag : {&samstag, &mittwoch, &nurTagesart, &werktag})
        liste.Add(Fahrt({{"5H", 1, 2, 800, 815}}, tag));
    // The Saturday row gives the departure platform 3, and the daily row gives the arrival
    // platform 4. A journey known only by day type 2 finds the Saturday departure, while day type
    // 1 finds neither.
    liste.GleisTexteSetzen(umgebung);
    EXPECT_EQ(liste[0]->TeilFahrten[0]->TFStartGleis, "3");
    EXPECT_EQ(liste[0]->TeilFahrten[0]->TFZielGleis, "4");
    EXPECT_EQ(liste[1]->TeilFahrten[0]->TFStartGleis, "") << "not on Wednesdays";
    EXPECT_EQ(liste[1]->TeilFahrten[0]->TFZielGleis, "4");
    EXPECT_EQ(liste[2]->TeilFahrten[0]->TFStartGleis, "3") << "the Saturday day type";
    EXPECT_EQ(liste[3]->TeilFahrten[0]->TFStartGleis, "");
    EXPECT_EQ(liste[3]->TeilFahrten[0]->TFZielGleis, "") << "day type 1 has no weekday";

    // Platform data without entries empties the texts of the journeys that have a weekday.
    TGleisAngaben keine(&haltestellen);
    umgebung.GleisAngaben = &keine;
    liste.GleisTexteSetzen(umgebung);
    EXPECT_EQ(liste[0]->TeilFahrten[0]->TFStartGleis, "");
    EXPECT_EQ(liste[0]->TeilFahrten[0]->TFZielGleis, "");
    EXPECT_EQ(liste[2]->TeilFahrten[0]->TFStartGleis, "");
}

// ---- line combinations for a follow-up search ----

TEST_F(Fahrten, KombinationenHoechstens160OhneDoppelte) {
    // 201 journeys over 200 lines, L0H appearing twice. At most 160 combinations are formed, in
    // list order, so the last one is L159H.
    for (int i = 0; i < 200; ++i) liste.Add(Fahrt({{"L" + std::to_string(i) + "H", 1, 2, 800, 810}}));
    liste.Add(Fahrt({{"L0H", 1, 2, 900, 910}}));
    TFertigeKombinationen kombinationen;
    liste.KombinationenBilden(false, *wunsch, kombinationen);
    EXPECT_EQ(kombinationen.Count(), 160);
    EXPECT_EQ(kombinationen.Kombination(159)->GetLinie(1), "L159H");

    liste.Clear();
    liste.Add(Fahrt({{"5H", 1, 2, 800, 810}}));
    liste.Add(Fahrt({{"5H", 1, 2, 900, 910}}));
    liste.Add(Fahrt({{"7", 1, 2, 900, 910}}));
    liste.KombinationenBilden(false, *wunsch, kombinationen);
    ASSERT_EQ(kombinationen.Count(), 2) << "the same lines once";
    EXPECT_EQ(kombinationen.Kombination(1)->GetLinie(1), "7");
}

TEST_F(Fahrten, RueckfahrtKehrtUmUndTauschtRichtungen) {
    liste.Add(Fahrt({{"5H", 1, 2, 800, 810}, {"12R", 2, 3, 815, 830}, {"F", 3, 4, 830, 835}}));
    TFertigeKombinationen kombinationen;
    // For the return the legs are taken in reverse order and H and R are swapped. "F" has no
    // direction letter and stays as it is; without the return flag the lines keep their written
    // order and letters.
    liste.KombinationenBilden(true, *wunsch, kombinationen);
    ASSERT_EQ(kombinationen.Count(), 1);
    const TLinienKombination& k = *kombinationen.Kombination(0);
    EXPECT_EQ(k.Anzahl, 3);
    EXPECT_EQ(k.GetLinie(1), "F");
    EXPECT_EQ(k.GetLinie(2), "12H");
    EXPECT_EQ(k.GetLinie(3), "5R");
    liste.KombinationenBilden(false, *wunsch, kombinationen);
    EXPECT_EQ(kombinationen.Kombination(0)->GetLinie(1), "5H");
    EXPECT_EQ(kombinationen.Kombination(0)->GetLinie(2), "12R");
}

TEST_F(Fahrten, KombinationenKenndatenNachDenOrten) {
    // The request goes from place record 4 to place record 9.
    wunsch->Start->Satznummer = 4;
    wunsch->Start->Kategorie = 2;
    wunsch->Ziel->Satznummer = 9;
    wunsch->Ziel->Kategorie = 3;
    wunsch->Sonderwunsche->SperrLinien.Add("X1");
    auto fahrt = Fahrt({{"5H", 1, 2, 800, 810}});
    fahrt->Start->Satznummer = 4;
    fahrt->Ziel->Satznummer = 9;
    liste.Add(std::move(fahrt));
    TFertigeKombinationen kombinationen;
    // When the journey's start and target records match the request, the identifying data take the
    // request's places, swapped for the return. Once the journey's target differs, the start
    // record is 0. The request's blocked lines are carried over in every case.
    liste.KombinationenBilden(false, *wunsch, kombinationen);
    EXPECT_EQ(kombinationen.Kenndaten.StartSatz, 4);
    EXPECT_EQ(kombinationen.Kenndaten.ZielArt, 3);
    EXPECT_TRUE(kombinationen.Kenndaten.SperrLinien.Contains("X1"));
    liste.KombinationenBilden(true, *wunsch, kombinationen);
    EXPECT_EQ(kombinationen.Kenndaten.StartSatz, 9) << "swapped for the return";
    EXPECT_EQ(kombinationen.Kenndaten.ZielSatz, 4);
    liste[0]->Ziel->Satznummer = 8;
    liste.KombinationenBilden(false, *wunsch, kombinationen);
    EXPECT_EQ(kombinationen.Kenndaten.StartSatz, 0) << "another journey: no places";
    EXPECT_TRUE(kombinationen.Kenndaten.SperrLinien.Contains("X1"));
}
