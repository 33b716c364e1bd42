// The global objects of the timetable system: created once with the date format, the two registered
// messages, the shared stop list and the published settings parts; freed once, every reference cleared.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/Fensternachrichten.h"
#include "foundation/zeit/Datum.h"
#include "settings/QuoradaEinstellungen.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "timetable/umsteigen/Umsteigezeiten.h"

namespace {

// Creates the global objects for a test and frees them at its end.
class GlobaleObjekte : public ::testing::Test {
protected:
    // The constructor creates the globals and the destructor frees them, so every test starts from
    // a fresh set; the last test frees them itself and must create them again before this
    // destructor runs.
    GlobaleObjekte() { GlobaleObjekteAnlegen(); }
    ~GlobaleObjekte() override { GlobaleObjekteFreigeben(); }
};

}  // namespace

// 1 February 2025 is written day.month.year without leading zeros, and parsing that same text
// gives back the identical TDateTime value.
TEST_F(GlobaleObjekte, DatumsformatUnabhaengigVomGebietsschema) {
    const TDateTime datum = DatumKodieren(2025, 2, 1);
    EXPECT_EQ(KurzDatumText(datum), "1.2.2025");
    EXPECT_DOUBLE_EQ(DatumAusText("1.2.2025"), datum);
}

TEST_F(GlobaleObjekte, ZweiRegistrierteNachrichten) {
    // Both numbers must lie at or above 0xC000, where registered window messages start, and must
    // differ from each other.
    EXPECT_GE(QueryQuoradaRunningAsServer, 0xC000u);
    EXPECT_GE(QuoradaIsRunningAsServer, 0xC000u);
    EXPECT_NE(QueryQuoradaRunningAsServer, QuoradaIsRunningAsServer);
    // Registering the lowercase spelling yields the same number, so the name lookup behind
    // RegisterWindowMessage ignores case.
    EXPECT_EQ(RegisterWindowMessage("quoradaisrunningasserver"), QuoradaIsRunningAsServer);
    // The numbers belong to the names kept beside them.
    EXPECT_STREQ(QueryServerNachricht, "QueryQuoradaRunningAsServer");
    EXPECT_STREQ(ServerLaeuftNachricht, "QuoradaIsRunningAsServer");
    // Registering the kept names again returns the numbers already held, which ties each global
    // number to its name.
    EXPECT_EQ(RegisterWindowMessage(QueryServerNachricht), QueryQuoradaRunningAsServer);
    EXPECT_EQ(RegisterWindowMessage(ServerLaeuftNachricht), QuoradaIsRunningAsServer);
}

// The timetable and the transfer times hold the same pointer as the global stop list, not a copy
// of their own.
TEST_F(GlobaleObjekte, AlleTeilenDieEineHaltestellenliste) {
    ASSERT_NE(Haltestellen, nullptr);
    EXPECT_EQ(Gesamtfahrplan->Haltestellen, Haltestellen);
    EXPECT_EQ(Umsteigezeiten->Haltestellen, Haltestellen);
}

// Each published pointer is the address of a part inside the aggregate, so a write through the
// aggregate shows through the published pointer, as the ErgebnisDir check proves.
TEST_F(GlobaleObjekte, VeroeffentlichteTeileSindDieDesAggregats) {
    ASSERT_NE(QuoradaEinstellungen, nullptr);
    EXPECT_EQ(DesktopEinstellungen, &QuoradaEinstellungen->Desktop());
    EXPECT_EQ(GrundEinstellungen, &QuoradaEinstellungen->Grund());
    EXPECT_EQ(ErweiterteEinstellungen, &QuoradaEinstellungen->Erweitert());
    EXPECT_EQ(EditorEinstellungen, &QuoradaEinstellungen->Editor());
    EXPECT_EQ(BPVEinstellungen, &QuoradaEinstellungen->BPV());
    EXPECT_EQ(DINOEinstellungen, &QuoradaEinstellungen->DINO());
    QuoradaEinstellungen->BPV().ErgebnisDir = "X\\";
    EXPECT_EQ(BPVEinstellungen->ErgebnisDir, "X\\");
}

// A second create while the globals exist keeps the existing objects, so the stop-list pointer is
// unchanged.
TEST_F(GlobaleObjekte, ZweiterAufrufTutNichtsUndFreigebenLeertAlles) {
    THaltestellen* vorher = Haltestellen;
    GlobaleObjekteAnlegen();
    EXPECT_EQ(Haltestellen, vorher);
    EXPECT_NE(Linienliste, nullptr);
    EXPECT_NE(KursGlobalEinstellungen, nullptr);
    EXPECT_NE(TmpFont2, nullptr);
    // After freeing, every listed reference is null and the created flag is false.
    GlobaleObjekteFreigeben();
    EXPECT_FALSE(GlobaleObjekteAngelegt());
    for (const void* verweis : {static_cast<const void*>(QuoradaEinstellungen), static_cast<const void*>(DesktopEinstellungen),
                                static_cast<const void*>(Haltestellen), static_cast<const void*>(Linienliste),
                                static_cast<const void*>(Gesamtfahrplan), static_cast<const void*>(QuoradaKalender),
                                static_cast<const void*>(SpecialCharacters), static_cast<const void*>(TmpFont1)})
        EXPECT_EQ(verweis, nullptr);
    // A second free must pass without effect, and the fresh create gives the fixture's destructor
    // something to free.
    GlobaleObjekteFreigeben();  // nothing left to free
    GlobaleObjekteAnlegen();    // for the fixture's end
    EXPECT_NE(Haltestellen, nullptr);
}
