// Several plans written into the store with one commit: the records appended, the index saved once, and
// a failure at any file step leaving the old or the whole new state.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "foundation/system/Dateien.h"
#include "tests/common/DateiSchrittStoerung.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/TempOrdner.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "timetable/plaene/LinienPlan.h"
#include "timetable/plaene/LinienPlanDatei.h"

namespace fs = std::filesystem;

namespace plaene_schreiben_test {

using TZustand = std::map<std::pair<std::string, int>, std::string>;

// Versions differ in trip count (2 + version) and in times, so each version's record has its own
// size and content; for example, version 1, trip 2, stop 1 gives 600 + 100 + 20 + 1 = 721.
std::unique_ptr<TLinienPlan> Fassung(const std::string& linie, int vtag, int version) {
    auto plan = std::make_unique<TLinienPlan>(nullptr);
    plan->Linie = linie;
    plan->VTag = vtag;
    plan->Verlauf = "@" + linie + " Fassung " + std::to_string(version);
    plan->SetHStAnz(2);
    plan->SetFahrtenAnzahl(2 + version);
    for (int f = 1; f <= 2 + version; ++f)
        for (int h = 1; h <= 2; ++h) plan->SetZeit(f, h, 600 + 100 * version + 10 * f + h);
    plan->HStNummer[1] = 1;
    plan->HStNummer[2] = 2;
    return plan;
}

// Plans are compared by these bytes, so two plans count as equal exactly when WriteToStream emits
// the same record; a non-zero result marks the test failed but still returns what was written.
std::string Bytes(TLinienPlan& plan) {
    std::ostringstream out(std::ios::binary);
    EXPECT_EQ(WriteToStream(plan, out), 0);
    return out.str();
}

// Every stored plan, read back and written to bytes.
TZustand Gelesen(const std::string& ordner) {
    TGesamtfahrplan g(nullptr);
    g.OrdnerOeffnen(ordner);
    TZustand z;
    // Walks the index entry by entry and reads each plan by its key and day, so a key whose record
    // cannot be read still appears with the bytes of an unread plan, and the state then differs
    // from both expectations.
    for (int i = 0; i < g.Index.Count(); ++i) {
        const TGesamtfahrplanIndexEintrag e = g.Index.GetEintrag(i);
        TLinienPlan plan(nullptr);
        EXPECT_TRUE(g.LinienPlanLesen(e.Linie, e.VTag, plan)) << e.Linie;
        z[{e.Linie, e.VTag}] = Bytes(plan);
    }
    return z;
}

// Each expected plan makes the same write-then-read round trip that stored plans make, so fields
// the read normalizes compare equal with what Gelesen returns.
TZustand Erwartet(const std::vector<std::tuple<std::string, int, int>>& plaene) {
    TZustand z;
    for (const auto& [linie, vtag, version] : plaene) {
        auto p = Fassung(linie, vtag, version);
        std::istringstream in(Bytes(*p), std::ios::binary);
        TLinienPlan gelesen(nullptr);
        EXPECT_TRUE(ReadFromStream(gelesen, in, "Plan"));
        z[{linie, vtag}] = Bytes(gelesen);
    }
    return z;
}

class GesamtfahrplanPlaeneSchreiben : public ::testing::Test {
protected:
    // The three starting plans go in with one write bracket; a failing write makes the bracket
    // return false and the setup stops.
    void SetUp() override {
        TGesamtfahrplan g(nullptr);
        g.Erzeugen(tmp.Text());
        ASSERT_TRUE(g.SchreibKlammer([&] {
            for (const char* linie : {"1H", "2H", "3H"})
                if (!g.LinienPlanSchreiben(*Fassung(linie, 1, 0))) return false;
            return true;
        }));
    }

    // Writes 1H and 3H anew and adds 4H, with one commit.
    void Schreiben(TGesamtfahrplan& g) {
        // 4H uses day 2 and is a key the store does not yet have, so this adds a plan as well as
        // rewriting two; any failure leaves this call only as an exception.
        auto a = Fassung("1H", 1, 1), b = Fassung("3H", 1, 1), c = Fassung("4H", 2, 1);
        g.SchreibKlammer([&] {
            g.LinienPlaeneSchreiben({a.get(), b.get(), c.get()});
            return true;
        });
    }

    TempOrdner tmp{TempOrdner::ImSpeicher{}};
    // Both states are built once per test; neu keeps 2H in version 0 because Schreiben never
    // touches it.
    const TZustand alt = Erwartet({{"1H", 1, 0}, {"2H", 1, 0}, {"3H", 1, 0}});
    const TZustand neu = Erwartet({{"1H", 1, 1}, {"2H", 1, 0}, {"3H", 1, 1}, {"4H", 2, 1}});
};

TEST_F(GesamtfahrplanPlaeneSchreiben, AlleNeuenPlaeneUndDerIndexEinmal) {
    EXPECT_EQ(Gelesen(tmp.Text()), alt);
    TGesamtfahrplan g(nullptr);
    g.OrdnerOeffnen(tmp.Text());
    int indexSchritte = 0;
    {
        // Counts only the file steps that name the index file, to compare with a single-plan write
        // below.
        DateiSchrittStoerung zaehlen([&](TDateiSchritt, const fs::path& p) {
            if (p.filename().string().find(".IND") != std::string::npos) ++indexSchritte;
            return 0;
        });
        // The store is reopened read-write, as writing needs; the read-only case is shown to throw
        // further down.
        g.CloseStream();
        g.OpenStream(GfpModusLesenSchreiben);
        auto a = Fassung("1H", 1, 1), b = Fassung("3H", 1, 1), c = Fassung("4H", 2, 1);
        auto doppelt = Fassung("4H", 2, 7);  // of two plans with one key the later counts
        g.LinienPlaeneSchreiben({a.get(), doppelt.get(), b.get(), c.get()});
    }
    int einzelSchritte = 0;
    {
        DateiSchrittStoerung zaehlen([&](TDateiSchritt, const fs::path& p) {
            if (p.filename().string().find(".IND") != std::string::npos) ++einzelSchritte;
            return 0;
        });
        // The same key rewritten alone gives the index step count of one index save, the baseline
        // for the batch above.
        ASSERT_TRUE(g.LinienPlanSchreiben(*Fassung("4H", 2, 1)));
    }
    EXPECT_EQ(indexSchritte, einzelSchritte);  // one save of the index for all plans
    g.CloseStream();
    EXPECT_EQ(Gelesen(tmp.Text()), neu);
}

TEST_F(GesamtfahrplanPlaeneSchreiben, NurLesendGeoeffnetWirftOhneAenderung) {
    TGesamtfahrplan g(nullptr);
    g.OrdnerOeffnen(tmp.Text());
    auto a = Fassung("1H", 1, 1);
    try {
        g.LinienPlaeneSchreiben({a.get()});
        ADD_FAILURE() << "kein Fehler";
    } catch (const EPlaeneSchreibFehler& fehler) {
        EXPECT_EQ(fehler.Linie, "1H");
        EXPECT_NE(fehler.Message.find("nur zum Lesen"), std::string::npos) << fehler.Message;
    }
    // Closing before Gelesen lets that fresh store read the files this one left.
    g.Close();
    EXPECT_EQ(Gelesen(tmp.Text()), alt);
}

TEST_F(GesamtfahrplanPlaeneSchreiben, FehlerInJedemSchrittAltOderGanzNeu) {
    // The steps of a run without failure.
    std::vector<std::pair<TDateiSchritt, fs::path>> schritte;
    {
        // A failure-free run on a copy records every file step in order without changing the
        // test's own store.
        TempOrdner probe{TempOrdner::ImSpeicher{}};
        for (const char* name : {"ALLE-LFP.GFP", "ALLE-LFP.IND"})
            fs::copy_file(tmp.Pfad() / name, probe.Pfad() / name);
        TGesamtfahrplan g(nullptr);
        g.OrdnerOeffnen(probe.Text());
        DateiSchrittStoerung zaehlen([&](TDateiSchritt s, const fs::path& p) {
            schritte.emplace_back(s, p);
            return 0;
        });
        Schreiben(g);
    }
    // More than four steps are needed so that failures can fall both before and after the commit.
    ASSERT_GT(schritte.size(), 4u);
    int alteZustaende = 0, neueZustaende = 0;
    for (std::size_t k = 0; k < schritte.size(); ++k) {
        TempOrdner lauf{TempOrdner::ImSpeicher{}};
        for (const char* name : {"ALLE-LFP.GFP", "ALLE-LFP.IND"})
            fs::copy_file(tmp.Pfad() / name, lauf.Pfad() / name);
        {
            TGesamtfahrplan g(nullptr);
            g.OrdnerOeffnen(lauf.Text());
            std::size_t schritt = 0;
            DateiSchrittStoerung stoeren(
                [&](TDateiSchritt, const fs::path&) { return schritt++ == k ? EIO : 0; });
            // Any message the failure raises is answered with OK, so the run does not stop to wait
            // for a user.
            ModalAntworter antworten(mrOk);
            try {
                Schreiben(g);
            } catch (const EQdException&) {
            }
        }
        // The state is read only after g is destroyed, so whatever the failed write left on disk
        // is what gets checked.
        const TZustand danach = Gelesen(lauf.Text());
        if (danach == alt)
            ++alteZustaende;
        else if (danach == neu)
            ++neueZustaende;
        else
            ADD_FAILURE() << "Mischzustand nach Fehler in Schritt " << k << " (" << schritte[k].second << ")";
    }
    // Both outcomes must occur: early failures leave the old state and failures after the commit
    // leave the whole new one.
    EXPECT_GT(alteZustaende, 0);
    EXPECT_GT(neueZustaende, 0);
}

}  // namespace plaene_schreiben_test
