// Writing equivalence groups into the capacity fields of the store's line timetables.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "foundation/system/Dateien.h"
#include "survey/fahrten/QLMAequivalenzgruppenEinlesen.h"
#include "survey/fahrten/QLMFahrtenliste.h"
#include "tests/common/DateiSchrittStoerung.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/TempOrdner.h"
#include "tests/common/TestOrdner.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "timetable/plaene/LinienPlan.h"

namespace fs = std::filesystem;

namespace {

// A plan without a stop table: two rows for stops 1 and 2, trip f at 600 + 100 f and 620 + 100 f,
// course K plus f, and the given capacities for the first trips; later trips keep the default,
// expected to be 0.
std::unique_ptr<TLinienPlan> Plan(const std::string& linie, int vtag, int fahrten,
                                  const std::vector<int>& kapazitaeten = {}) {
    auto plan = std::make_unique<TLinienPlan>(nullptr);
    plan->Linie = linie;
    plan->VTag = vtag;
    plan->SetHStAnz(2);
    plan->SetFahrtenAnzahl(fahrten);
    for (int f = 1; f <= fahrten; ++f) {
        plan->SetZeit(f, 1, 600 + 100 * f);
        plan->SetZeit(f, 2, 620 + 100 * f);
        TFahrtattribut a;
        a.Kurs = "K" + std::to_string(f);
        if (f <= static_cast<int>(kapazitaeten.size()))
            a.Kapazitat = static_cast<std::int16_t>(kapazitaeten[static_cast<std::size_t>(f - 1)]);
        plan->SetAttribute(f, a);
    }
    plan->HStNummer[1] = 1;
    plan->HStNummer[2] = 2;
    return plan;
}

// Each test starts from a store holding 7H type 1 (3 trips), 7R type 1 (2 trips), 7H type 4 with
// capacities 5 and 6, and 8H type 2 (2 trips).
class QLMAequivalenzgruppenEinlesenTest : public ::testing::Test {
protected:
    void SetUp() override {
        g.Erzeugen(tmp.Text());
        ASSERT_TRUE(g.SchreibKlammer([&] {
            bool ok = g.LinienPlanSchreiben(*Plan("7H", 1, 3));
            ok = ok && g.LinienPlanSchreiben(*Plan("7R", 1, 2));
            ok = ok && g.LinienPlanSchreiben(*Plan("7H", 4, 2, {5, 6}));  // type 4: untouched
            ok = ok && g.LinienPlanSchreiben(*Plan("8H", 2, 2));
            return ok;
        }));
        g.CloseStream();
    }

    // Appends a trip holding only the key fields the writer matches plan trips by, plus its group;
    // the list owns it, and the returned reference lets a test set more fields.
    TQLMFahrt& Gruppe(const std::string& linie, const std::string& linieInt, int vtag, int richtung, int fpos,
                      int gruppe) {
        auto f = std::make_unique<TQLMFahrt>(0, &liste);
        f->Linie = linie;
        f->LinieInt = linieInt;
        f->VTag = vtag;
        f->Richtung = richtung;
        f->FPos = fpos;
        f->AquivGrp = gruppe;
        TQLMFahrt& ref = *f;
        liste.Add(std::move(f));
        return ref;
    }

    // Reads one plan under a read bracket and returns its capacities in trip order.
    std::vector<int> Kapazitaeten(const std::string& linie, int vtag) {
        TGesamtfahrplanLeseKlammer klammer(g);
        TLinienPlan plan(nullptr);
        EXPECT_TRUE(g.LinienPlanLesen(linie, vtag, plan));
        std::vector<int> k;
        for (int f = 1; f <= plan.GetFahrtenAnzahl(); ++f) k.push_back(plan.GetAttribute(f).Kapazitat);
        return k;
    }

    // Both store files joined into one string, used to show that a run left them unchanged byte
    // for byte.
    std::string Dateien() { return tmp.Lesen("ALLE-LFP.GFP") + "|" + tmp.Lesen("ALLE-LFP.IND"); }

    TempOrdner tmp{TempOrdner::ImSpeicher{}};
    TGesamtfahrplan g{nullptr};
    TQLMFahrtenliste liste;
};

TEST_F(QLMAequivalenzgruppenEinlesenTest, KapazitaetJeFahrtUndZweitesSchreibenAendertNichts) {
    // Direction 1 selects plan 7H and direction 2 selects 7R; FPos is the trip's position in that
    // plan.
    Gruppe("7", "7", 1, 1, 1, 1001);
    Gruppe("7", "7", 1, 1, 3, 1002);
    Gruppe("7", "7", 1, 1, 3, 1003);  // the last entry of a trip counts
    Gruppe("7", "7", 1, 1, 9, 1004);  // no such trip
    Gruppe("7", "7", 1, 2, 2, 1005);
    Gruppe("7", "7", 4, 1, 1, 1006);   // type 4: never written
    Gruppe("S8", "8", 2, 1, 2, 2001);  // another line text: matched by LINIEINT
    // Would answer yes, but no question is expected, because every capacity being replaced is 0.
    ModalAntworter antworten(mrYes);
    ASSERT_TRUE(QLMAequivalenzgruppenEinlesen(g, &liste));
    EXPECT_TRUE(antworten.Anfragen.empty());  // no capacity other than 0 changed
    // Trip 2 has no group and stays 0; trip 3 takes the later entry, 1003.
    EXPECT_EQ(Kapazitaeten("7H", 1), (std::vector<int>{1001, 0, 1003}));
    EXPECT_EQ(Kapazitaeten("7R", 1), (std::vector<int>{0, 1005}));
    EXPECT_EQ(Kapazitaeten("7H", 4), (std::vector<int>{5, 6}));
    // LinieInt 8 with direction 1 leads to plan 8H, and FPos 2 to its second trip.
    EXPECT_EQ(Kapazitaeten("8H", 2), (std::vector<int>{0, 2001}));
    EXPECT_FALSE(g.GetStreamOffen());  // closed as before

    // A second run with the same groups finds every capacity already equal to its group.
    const std::string vorher = Dateien();
    {
        // Any file step fails the test, so the run may neither open nor write a file; returning 0
        // lets the step go on.
        DateiSchrittStoerung keinSchritt([](TDateiSchritt, const fs::path& p) {
            ADD_FAILURE() << "Dateischritt an " << p;
            return 0;
        });
        ASSERT_TRUE(QLMAequivalenzgruppenEinlesen(g, &liste));
    }
    EXPECT_EQ(Dateien(), vorher);
    EXPECT_TRUE(antworten.Anfragen.empty());
}

TEST_F(QLMAequivalenzgruppenEinlesenTest, BelegteKapazitaetenErstNachFrage) {
    // Rewrites 7H type 1 with capacities 40, 0 and 12.
    ASSERT_TRUE(g.SchreibKlammer([&] { return g.LinienPlanSchreiben(*Plan("7H", 1, 3, {40, 0, 12})); }));
    g.CloseStream();
    Gruppe("7", "7", 1, 1, 2, 1001);
    const std::string vorher = Dateien();
    {
        ModalAntworter nein(mrNo);
        EXPECT_FALSE(QLMAequivalenzgruppenEinlesen(g, &liste));
        ASSERT_EQ(nein.Anfragen.size(), 1u);
        // The question counts the 2 trips whose non-zero capacity would change, even though
        // neither of them has a group.
        EXPECT_EQ(nein.Anfragen[0].Text,
                  "Die Äquivalenzgruppen überschreiben in 2 Fahrten das Feld Kapazität. Trotzdem in die "
                  "Fahrpläne schreiben?");
        EXPECT_EQ(nein.Anfragen[0].MeldungsArt, mdBestaetigung);
        EXPECT_EQ(nein.Anfragen[0].Knoepfe, Knopf(mbJa) | Knopf(mbNein));
    }
    // Answering no returns false and writes nothing.
    EXPECT_EQ(Dateien(), vorher);
    ModalAntworter ja(mrYes);
    EXPECT_TRUE(QLMAequivalenzgruppenEinlesen(g, &liste));
    EXPECT_EQ(ja.Anfragen.size(), 1u);
    // After yes, trips without a group are set to 0 and trip 2 takes 1001.
    EXPECT_EQ(Kapazitaeten("7H", 1), (std::vector<int>{0, 1001, 0}));
}

TEST_F(QLMAequivalenzgruppenEinlesenTest, GruppeZuGrossWirdAbgewiesen) {
    Gruppe("7", "7", 1, 1, 1, 1001);
    // 32768 is one more than the largest value the capacity field holds.
    Gruppe("7", "7", 1, 2, 1, 32768);
    const std::string vorher = Dateien();
    ModalAntworter antworten(mrOk);
    // One group out of range stops the whole run, so not even 1001 is written.
    EXPECT_FALSE(QLMAequivalenzgruppenEinlesen(g, &liste));
    ASSERT_EQ(antworten.Anfragen.size(), 1u);
    EXPECT_EQ(antworten.Anfragen[0].Text,
              "Die Äquivalenzgruppe 32768 passt nicht in das Feld Kapazität (höchstens 32767). Die Gruppen "
              "wurden nicht in die Fahrpläne geschrieben.");
    EXPECT_EQ(Dateien(), vorher);
    EXPECT_EQ(liste.GetFahrt(1)->AquivGrp, 32768);  // the list keeps the number
}

TEST_F(QLMAequivalenzgruppenEinlesenTest, FehlerBeimSchreibenEinmalGemeldetNichtsGeaendert) {
    Gruppe("7", "7", 1, 1, 1, 1001);
    Gruppe("7", "7", 1, 2, 1, 1002);
    const std::string vorher = Dateien();
    ModalAntworter antworten(mrOk);
    {
        // The first write of record bytes fails.
        DateiSchrittStoerung stoeren([](TDateiSchritt s, const fs::path& p) {
            // Only writes to the record file fail, with ENOSPC; returning 0 lets every other step
            // pass.
            return s == TDateiSchritt::Schreiben && p.filename() == "ALLE-LFP.GFP" ? ENOSPC : 0;
        });
        EXPECT_FALSE(QLMAequivalenzgruppenEinlesen(g, &liste));
    }
    ASSERT_EQ(antworten.Anfragen.size(), 1u);
    const std::string& text = antworten.Anfragen[0].Text;
    // The message names plan 7H type 1 and ends by saying the store was not changed.
    EXPECT_TRUE(text.starts_with("Fehler beim Speichern des Fahrplans #BBB7H-1#bbb:\r\r")) << text;
    EXPECT_TRUE(text.ends_with("\r\rDer Gesamtfahrplan wurde nicht geändert.")) << text;
    EXPECT_EQ(antworten.Anfragen[0].MeldungsArt, mdFehler);
    // After the failed write both files are as they were, including plan 7R.
    EXPECT_EQ(Dateien(), vorher);
    EXPECT_EQ(Kapazitaeten("7H", 1), (std::vector<int>{0, 0, 0}));
}

TEST_F(QLMAequivalenzgruppenEinlesenTest, LeereListeTutNichts) {
    const std::string vorher = Dateien();
    // A null list and an empty list both succeed and change nothing.
    EXPECT_TRUE(QLMAequivalenzgruppenEinlesen(g, nullptr));
    EXPECT_TRUE(QLMAequivalenzgruppenEinlesen(g, &liste));
    EXPECT_EQ(Dateien(), vorher);
}

}  // namespace

namespace {

// On the sample the regional line R7 carries capacities: writing groups asks first.
TEST(QLMAequivalenzgruppenEinlesenBeispiel, R7KapazitaetenFuehrenZurFrage) {
    // The store of the sample that the build writes for the tests (target beispielvorlage).
    TempOrdner tmp;
    // Copies the sample store into a temporary folder, so the run cannot change the build's copy.
    fs::copy(TestBauOrdner() / "tests" / "beispielvorlage" / "PLAENE", tmp.Pfad() / "PLAENE",
             fs::copy_options::recursive);
    TGesamtfahrplan g(nullptr);
    g.OrdnerOeffnen(tmp.Text() + "PLAENE\\");
    int belegt = 0;
    {
        TGesamtfahrplanLeseKlammer klammer(g);
        // Counts trips with non-zero capacity over all plans of types 1 to 3, taking each key
        // once: an entry whose key IndexOf finds at another index is skipped.
        for (int i = 0; i < g.Index.Count(); ++i) {
            const TGesamtfahrplanIndexEintrag e = g.Index.GetEintrag(i);
            if (e.VTag < 1 || e.VTag > 3 || g.Index.IndexOf(e.Linie, e.VTag) != i) continue;
            TLinienPlan plan(nullptr);
            ASSERT_TRUE(g.LinienPlanLesen(e.Linie, e.VTag, plan));
            for (int f = 1; f <= plan.GetFahrtenAnzahl(); ++f)
                if (plan.GetAttribute(f).Kapazitat != 0) ++belegt;
        }
    }
    // The sample has to hold such capacities for the question to come up.
    EXPECT_GT(belegt, 0);
    // One group for R7, type 1, direction 1, trip 1.
    TQLMFahrtenliste liste;
    auto f = std::make_unique<TQLMFahrt>(0, &liste);
    f->Linie = "R7";
    f->LinieInt = "R7";
    f->VTag = 1;
    f->Richtung = 1;
    f->FPos = 1;
    f->AquivGrp = 1001;
    liste.Add(std::move(f));
    const std::string vorher = tmp.Lesen("PLAENE/ALLE-LFP.GFP") + tmp.Lesen("PLAENE/ALLE-LFP.IND");
    ModalAntworter nein(mrNo);
    EXPECT_FALSE(QLMAequivalenzgruppenEinlesen(g, &liste));
    ASSERT_EQ(nein.Anfragen.size(), 1u);
    // The count covers every line of types 1 to 3, not only R7, so it equals the total found
    // above.
    EXPECT_EQ(nein.Anfragen[0].Text, "Die Äquivalenzgruppen überschreiben in " + std::to_string(belegt) +
                                         " Fahrten das Feld Kapazität. Trotzdem in die Fahrpläne schreiben?");
    // Answering no leaves the sample store unchanged.
    EXPECT_EQ(tmp.Lesen("PLAENE/ALLE-LFP.GFP") + tmp.Lesen("PLAENE/ALLE-LFP.IND"), vorher);
}

}  // namespace
