// The sample timetable system's VDV export (VDV452\ of the program folder, written by qd_beispiel): every
// trip read back from it runs the route and arrives at the time of the line timetable it came from.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/listen/EnhList.h"
#include "foundation/system/Pfade.h"
#include "foundation/zeit/Uhrzeit.h"
#include "survey/vdv/QdVDVSystem.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/TestOrdner.h"
#include "tests/survey/vdv/VDVTestHilfen.h"
#include "timetable/grund/Zeitwerte.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "timetable/plaene/LinienPlan.h"

namespace {

// The stops a trip of a plan serves, consecutive rows of one stop once, with its first and last time in
// minutes.
struct TPlanFahrt {
    std::vector<int> Haltestellen;
    int Start = -1;
    int Ende = -1;
};

TPlanFahrt PlanFahrt(const TLinienPlan& plan, int fahrt) {
    TPlanFahrt f;
    for (int r = 1; r <= plan.GetHStAnz(); ++r) {
        const int wert = ZeitOhneHaltMarke(plan.GetZeit(fahrt, r));
        if (!IstZeitwert(wert)) continue;
        const int haltestelle = plan.HStNummer[static_cast<std::size_t>(r)];
        if (f.Haltestellen.empty() || f.Haltestellen.back() != haltestelle)
            f.Haltestellen.push_back(haltestelle);
        if (f.Start < 0) f.Start = HHMMZuMinuten(wert);
        f.Ende = HHMMZuMinuten(wert);
    }
    return f;
}

TEST(QdVDVBeispielTest, JedeFahrtPasstZuIhremLinienplan) {
    VDVMeldungenZuruecksetzen();
    const std::string ordner = PfadZuText(BeispielOrdner()) + "\\";
    TQdVDVSystem s;
    {
        MeldungDateiZeigen = false;  // the sample writes the tables the trips need, not all 36
        ModalAntworter antworter(mrOk);
        s.Laden(ordner + "VDV452");
        EXPECT_TRUE(antworter.Anfragen.empty()) << antworter.Anfragen[0].Text;
    }
    for (const TQdVDVTabelle* t : s.Tabellen())
        EXPECT_NE(t->Zustand(), TQdVDVZustand::Fehlerhaft) << t->SollName();
    ASSERT_GT(s.Fahrten.Count(), 500);
    EXPECT_EQ(s.Fahrten.Tabellenname, "REC_FRT");

    TGesamtfahrplan gesamt(nullptr);
    gesamt.OrdnerOeffnen(ordner + "PLAENE\\");
    std::map<std::pair<std::string, int>, std::unique_ptr<TLinienPlan>> plaene;
    std::map<std::pair<std::string, int>, int> fahrtenJePlan;
    bool grosseId = false;
    TEnhList<TQdVDVLinienverlaufRec> verlauf;
    ModalAntworter keineMeldung(mrOk);
    for (int i = 0; i < s.Fahrten.Count(); ++i) {
        const TQdVDVFahrtenRec* f = s.Fahrten.Rec(i);
        const TQdVDVLinienRec* linie = s.Linien.LinieSuchen(f->LI_NR, f->STR_LI_VAR);
        ASSERT_NE(linie, nullptr) << f->FRT_FID;
        const auto schluessel = std::make_pair(linie->LI_KUERZEL, f->TAGESART_NR);
        auto& plan = plaene[schluessel];
        if (!plan) {
            plan = std::make_unique<TLinienPlan>(nullptr);
            ASSERT_TRUE(gesamt.LinienPlanLesen(linie->LI_KUERZEL, f->TAGESART_NR, *plan))
                << linie->LI_KUERZEL;
        }
        const TPlanFahrt soll = PlanFahrt(*plan, f->LI_KU_NR);
        f->Linienverlauf(&verlauf);
        std::vector<int> orte;
        for (const TQdVDVLinienverlaufRec* p : verlauf) orte.push_back(p->ORT_NR);
        EXPECT_EQ(orte, soll.Haltestellen) << f->FRT_FID;
        EXPECT_EQ(f->FRT_START, soll.Start * 60) << f->FRT_FID;
        EXPECT_EQ(f->Endzeit(), soll.Ende * 60) << f->FRT_FID << " " << linie->LI_KUERZEL;
        EXPECT_EQ(f->ZielText(), s.Orte.OrtSuchen(1, soll.Haltestellen.back())->ORT_REF_ORT_NAME);
        grosseId = grosseId || f->FRT_FID > (std::int64_t{1} << 31);
        ++fahrtenJePlan[schluessel];
    }
    gesamt.Close();
    EXPECT_TRUE(keineMeldung.Anfragen.empty());
    // Every trip of every plan is in the export.
    for (const auto& [schluessel, plan] : plaene) {
        int fahrten = 0;
        for (int f = 1; f <= plan->GetFahrtenAnzahl(); ++f)
            fahrten += PlanFahrt(*plan, f).Haltestellen.empty() ? 0 : 1;
        EXPECT_EQ(fahrtenJePlan[schluessel], fahrten) << schluessel.first << " " << schluessel.second;
    }
    EXPECT_TRUE(grosseId);
    // Dwell times and umlauts are part of it.
    EXPECT_GT(s.Haltezeiten.Count(), 0);
    bool umlaut = false;
    for (int i = 0; i < s.Orte.Count(); ++i)
        umlaut = umlaut || s.Orte.Rec(i)->ORT_NAME.find("ü") != std::string::npos;
    EXPECT_TRUE(umlaut);
}

}  // namespace
