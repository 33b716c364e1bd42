// Method A's search window and the lines it may board at a stop: the window's hours by the request's time
// and kind, the night of a night-bus line by the request's own rule, the special wishes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/listen/MyStringList.h"
#include "planner/anfrage/Fahrtwunsch.h"
#include "planner/grund/PlanerUmgebung.h"
#include "planner/methode_a/FensterLinien.h"
#include "timetable/grund/VerkehrsmittelCodes.h"
#include "timetable/haltestellen/HaltestellenTabelle.h"

namespace {

std::unique_ptr<THStTabBedLinie> StundenDerLinie(const std::string& linie, std::uint8_t vm,
                                                 TStundenMasken stunden) {
    auto b = std::make_unique<THStTabBedLinie>();
    b->HStNummer = 10;
    b->Linie = linie;
    b->Verkehrsmittel = vm;
    b->Stunden = stunden;
    return b;
}

struct TFensterFall {
    const char* Name;
    bool Ankunft;
    int Zeit;
    bool OhneUBahn;
    TSuchFenster Fenster;
    const char* Linien;
};

class FensterLinien : public ::testing::TestWithParam<TFensterFall> {};

}  // namespace

// Stop 10 on a travel day of day type 1, the night before of type 2, the night after of type 3:
//   line 5  (city bus)  7 h and 8 h on type 1
//   N1      (night bus) 12 h and 25 h on type 2 (the night before); 23 h on type 3 (the night after)
//   U1      (U-Bahn)    0 h to 7 h on type 1
// A request up to 12:00 (departure or arrival) takes the night before, its hours from 24 on also as the
// small hours; a later one the night after, as the plans every step of the search rides.
TEST_P(FensterLinien, LinienDesSuchfensters) {
    const TFensterFall& fall = GetParam();
    THaltestellenTabelle tabelle;
    auto eintrag = std::make_unique<THStTabEintrag>();
    eintrag->HStNummer = 10;
    eintrag->Linien.Add(StundenDerLinie("5", vmStadtBus, {TStundenMaske{0x80, 0x01, 0, 0}, {}, {}}));
    eintrag->Linien.Add(StundenDerLinie(
        "N1", vmNachtBus, {TStundenMaske{}, TStundenMaske{0, 0x10, 0, 0x02}, TStundenMaske{0, 0, 0x80, 0}}));
    eintrag->Linien.Add(StundenDerLinie("U1", vmUBahn, {TStundenMaske{0xFF, 0, 0, 0}, {}, {}}));
    tabelle.Add(std::move(eintrag));
    tabelle.IndexAufbauen();
    TPlanerUmgebung umgebung;
    umgebung.HStTabelle = &tabelle;

    TFahrtwunsch wunsch(&umgebung);
    wunsch.Fahrttag.VTag = 1;
    wunsch.Fahrttag.VTagVornacht = 2;
    wunsch.Fahrttag.VTagFolgenacht = 3;
    wunsch.ZeitArt = fall.Ankunft ? TFahrtwunsch::ZeitArtAnkunft : TFahrtwunsch::ZeitArtAbfahrt;
    wunsch.Zeit1 = wunsch.Zeit2 = fall.Zeit;
    wunsch.Sonderwunsche->MitVMittel.fill(true);
    if (fall.OhneUBahn) wunsch.Sonderwunsche->MitVMittel[vmUBahn] = false;

    const TSuchFenster fenster = SuchFenster(wunsch);
    EXPECT_EQ(fenster.Von, fall.Fenster.Von);
    EXPECT_EQ(fenster.Bis, fall.Fenster.Bis);
    TMyStringList liste;
    liste.Add("alt");
    LinienImSuchFenster(umgebung, wunsch, 10, liste);
    EXPECT_EQ(liste.GetCommaText(), fall.Linien);
    LinienImSuchFenster(umgebung, wunsch, 11, liste);
    EXPECT_TRUE(liste.IsEmpty()) << "a stop the table does not list";
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, FensterLinien,
    ::testing::Values(TFensterFall{"Morgens", false, 800, false, {800, 1300}, "5,N1"},
                      TFensterFall{"FruehOhneNachtbus", false, 230, false, {200, 700}, "5,U1"},
                      TFensterFall{"FruehOhneUBahn", false, 230, true, {200, 700}, "5"},
                      TFensterFall{"NachtVorherAbStunde24", false, 30, false, {0, 500}, "N1,U1"},
                      TFensterFall{"AbfahrtUm12NimmtDieNachtDavor", false, 1200, false, {1200, 1700}, "N1"},
                      TFensterFall{"AbfahrtNach12NimmtDieNachtDanach", false, 1201, false, {1200, 1700}, ""},
                      TFensterFall{"AbfahrtVor12NimmtDieNachtDavor", false, 1159, false, {1100, 1600}, "N1"},
                      TFensterFall{"AnkunftUm12NimmtDieNachtDavor", true, 1200, false, {700, 1200}, "5,N1,U1"},
                      TFensterFall{"AnkunftNach12NimmtDieNachtDanach", true, 1500, false, {1000, 1500}, ""},
                      TFensterFall{"AnkunftUm18NimmtDieNachtDanach", true, 1800, false, {1300, 1800}, ""},
                      TFensterFall{"AbendsDieNachtDanach", false, 1900, false, {1900, 2400}, "N1"},
                      TFensterFall{"AnkunftFruehNichtVor0Uhr", true, 200, false, {0, 200}, "N1,U1"},
                      TFensterFall{"SpaetNichtUeber32Uhr", false, 2900, false, {2900, 3200}, ""}),
    [](const auto& info) { return std::string(info.param.Name); });
