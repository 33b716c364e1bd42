// The call-bus and boarding-count imports into the line timetables of a small store.
#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "foundation/tabellen/CsvDokument.h"
#include "survey/import/QLMAnrufFahrten.h"
#include "survey/import/QLMEinsteiger.h"
#include "tests/common/DateiSchrittStoerung.h"
#include "tests/common/ModalAntworter.h"
#include "tests/survey/ausfahrplan/QLMAusfahrplanTestHilfe.h"

namespace fs = std::filesystem;

namespace {

// Each test gets its own in-memory store that SetUp fills with the plans 7H and 8H. The helpers
// read plans back, collect call-bus entries in anruf and collect boarding rows in dok for the two
// imports.
class QLMImportTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so tmp, then h, then g. That order lets g take
    // h.get() here.
    QLMImportTest() : h(QLMTestHaltestellen()), g(h.get()) {}

    void SetUp() override {
        // The store has to exist in the folder before SetUp writes any plan into it.
        g.Erzeugen(tmp.Text());
        // 7H Mondays to Fridays: trip 1 Rathaus 0440 - Bahnhof 0500 (footnotes 0/12), trip 2 the same with
        // 12/0, trip 3 Markt 0600 - 0630 (12/0, marked on-demand), trip 4 Rathaus 1700 (boarding only) - 1730
        // with the train number "3" (a count of an earlier import).
        Schreiben(
            [](TLinienPlan& p) {
                p.SetFussnoteFA(1, 12);
                p.SetFussnote1(2, 12);
                p.SetFussnote1(3, 12);
                p.SetASTFahrt(3, true);
                // The attribute record is read, changed and written back as a whole, so the other
                // fields of trip 4 stay as they were.
                TFahrtattribut a = p.GetAttribute(4);
                a.Zug = "3";
                p.SetAttribute(4, a);
            },
            QLMTestPlan(h.get(), "7H", 1, {{1, {-1, -1, 600, -1}}, {2, {440, 440, 610, 21700}}, {3, {500, 500, 630, 1730}}}));
        // A tram line keeps its texts; 8H Saturdays is not named by any list.
        Schreiben(
            [](TLinienPlan& p) {
                // Later tests check that neither import touches this plan: it is named by no entry
                // and by no row, and it keeps the text "RB 7" and its call-bus mark.
                TFahrtattribut a = p.GetAttribute(1);
                a.Zug = "RB 7";
                p.SetAttribute(1, a);
                p.SetASTFahrt(1, true);
            },
            QLMTestPlan(h.get(), "8H", 2, {{1, {800}}, {3, {830}}}, 5));
    }

    // Applies an optional change to the plan, then stores it inside the store's write bracket and
    // closes the stream after every plan.
    void Schreiben(const std::function<void(TLinienPlan&)>& aendern, std::unique_ptr<TLinienPlan> plan) {
        if (aendern) aendern(*plan);
        // A failing assert only returns from this helper. gtest still skips the test body, because
        // SetUp has then recorded a fatal failure.
        ASSERT_TRUE(g.SchreibKlammer([&] { return g.LinienPlanSchreiben(*plan); }));
        g.CloseStream();
    }

    std::unique_ptr<TLinienPlan> Lesen(const std::string& linie, int vtag) {
        // The read bracket is held for the whole read. A failed read is only recorded, and the
        // freshly built plan is still returned.
        TGesamtfahrplanLeseKlammer klammer(g);
        auto plan = std::make_unique<TLinienPlan>(h.get());
        EXPECT_TRUE(g.LinienPlanLesen(linie, vtag, *plan));
        return plan;
    }

    // Trips are numbered from 1. The result holds one flag per trip, in trip order.
    std::vector<bool> Anruf(const std::string& linie, int vtag) {
        auto p = Lesen(linie, vtag);
        std::vector<bool> r;
        for (int f = 1; f <= p->GetFahrtenAnzahl(); ++f) r.push_back(p->IstASTFahrt(f));
        return r;
    }

    std::vector<std::string> Zuege(const std::string& linie, int vtag) {
        auto p = Lesen(linie, vtag);
        std::vector<std::string> r;
        for (int f = 1; f <= p->GetFahrtenAnzahl(); ++f) r.push_back(p->GetAttribute(f).Zug);
        return r;
    }

    // The list owns the entry. Moving the unique_ptr leaves the object where it was, so the
    // reference taken first stays valid for as long as anruf lives.
    TQLMAnrufFahrt& Eintrag(const std::string& linie, const std::string& richtung, int vtag, int ab,
                            const std::string& hst, int fn1, int fn2) {
        auto e = std::make_unique<TQLMAnrufFahrt>(0, &anruf);
        e->Linie = linie;
        e->Richtung = richtung;
        e->VTag = vtag;
        e->AbZeit = ab;
        e->AbHSt = hst;
        e->Fussn1 = fn1;
        e->Fussn2 = fn2;
        TQLMAnrufFahrt& ref = *e;
        anruf.Add(std::move(e));
        return ref;
    }

    // The six documents with one heading row each; rows of a type appended.
    void Zeile(int vtag, const std::string& text) {
        // vtag must be 1 to 6, which maps to dok[0] to dok[5]. The heading row is added only
        // before the first row of each document.
        TCSVDocument& d = dok[static_cast<std::size_t>(vtag - 1)];
        if (d.Count() == 0) d.AddRow("LINIE;5;6;7");
        d.AddRow(text);
    }

    // Gives every document that is still empty its heading, so the import always sees six
    // documents that each start with a heading row.
    bool Einsteiger() {
        std::array<TCSVDocument*, 6> d{};
        for (std::size_t i = 0; i < 6; ++i) {
            if (dok[i].Count() == 0) dok[i].AddRow("LINIE;5;6;7");
            d[i] = &dok[i];
        }
        return QLMEinsteigerEinlesen(g, d);
    }

    // Declared first, so the folder outlives h and g, which are destroyed before it.
    TempOrdner tmp{TempOrdner::ImSpeicher{}};
    std::unique_ptr<THaltestellen> h;
    TGesamtfahrplan g;
    TQLMAnrufFahrtenliste anruf;
    std::array<TCSVDocument, 6> dok;
};

TEST_F(QLMImportTest, AnrufFahrtenNurInGenanntenPlaenen) {
    Eintrag("7", "H", 1, 440, "Rathaus", 12, 0);  // matches trips 1 (0/12) and 2 (12/0); "!Rathaus"
    Eintrag("7", "H", 1, 441, "Rathaus", 12, 0);  // no trip at 0441
    Eintrag("7", "R", 1, 440, "Rathaus", 12, 0);  // no such plan
    // Answers any dialog with OK and records it. The test then expects that none was asked.
    ModalAntworter keine(mrOk);
    ASSERT_TRUE(QLMAnrufFahrtenEinlesen(g, &anruf));
    EXPECT_TRUE(keine.Anfragen.empty());
    EXPECT_EQ(Anruf("7H", 1), (std::vector<bool>{true, true, false, false}));  // trip 3 matches no entry
    EXPECT_EQ(Anruf("8H", 2), (std::vector<bool>{true}));  // not named: kept
    // Only the entry that matched trips is flagged as read in. The entries at 0441 and for
    // direction R stay unflagged.
    EXPECT_TRUE(anruf.GetFahrt(0)->Eingelesen);
    EXPECT_FALSE(anruf.GetFahrt(1)->Eingelesen);
    EXPECT_FALSE(anruf.GetFahrt(2)->Eingelesen);

    // The log as saved: EINGELESEN 1 and 0; read back, only 1 counts as found.
    std::stringstream s;
    anruf.SaveToStream(&s);
    const std::string text = s.str();
    EXPECT_NE(text.find("7;H;1;440;Rathaus;12;0;1\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("7;H;1;441;Rathaus;12;0;0\r\n"), std::string::npos) << text;
    // Only two columns are given, so the other fields keep their defaults, such as AbZeit = -1. Of
    // the EINGELESEN values, only "1" reads as true; "2" and "x" read as false.
    std::stringstream zurueck("LINIE;EINGELESEN\r\n7;1\r\n7;2\r\n7;x\r\n");
    TQLMAnrufFahrtenliste gelesen;
    gelesen.LoadFromStream(&zurueck);
    ASSERT_EQ(gelesen.Count(), 3);
    EXPECT_TRUE(gelesen.GetFahrt(0)->Eingelesen);
    EXPECT_FALSE(gelesen.GetFahrt(1)->Eingelesen);
    EXPECT_FALSE(gelesen.GetFahrt(2)->Eingelesen);
    EXPECT_EQ(gelesen.GetFahrt(0)->AbZeit, -1);
}

TEST_F(QLMImportTest, AnrufFahrtenOhneAenderungSchreibenNichts) {
    Eintrag("7", "H", 1, 600, "Markt", 0, 12);  // trip 3 is already marked
    // A text snapshot of the store files, taken so the test can show they stay byte for byte the
    // same.
    const std::string vorher = QLMStoreDateien(tmp);
    // The hook sees every file step. Returning 0 lets the step run, and any write step fails the
    // test.
    DateiSchrittStoerung keinSchritt([](TDateiSchritt s, const fs::path& p) {
        if (s == TDateiSchritt::Schreiben) ADD_FAILURE() << "Schreiben in " << p;
        return 0;
    });
    ASSERT_TRUE(QLMAnrufFahrtenEinlesen(g, &anruf));
    EXPECT_TRUE(anruf.GetFahrt(0)->Eingelesen);
    EXPECT_EQ(QLMStoreDateien(tmp), vorher);
    // With no list given, the import still reports success.
    EXPECT_TRUE(QLMAnrufFahrtenEinlesen(g, nullptr));
}

TEST_F(QLMImportTest, EinsteigerStundenSucheUndStrassenbahn) {
    // Trips 1 and 2: middle time 0450 (hour 4): hour 5 (field 1) is empty, then hour 6 has 8.
    // Trip 3: middle 0615: hour 6 has 8.
    // Trip 4: 1700 (boarding-only mark) to 1730, middle 1715: hour 17 is empty, then hour 18 has 17.
    Zeile(1, "9;1;2");                                            // another line
    Zeile(1, "7;;8;;;;;;;;;;;;17");                             // 15 fields, padded
    Zeile(2, "8;5;5;5;5");                                         // a tram: untouched
    ModalAntworter antworten(mrYes);
    ASSERT_TRUE(Einsteiger());
    EXPECT_EQ(Zuege("7H", 1), (std::vector<std::string>{"8", "8", "8", "17"}));
    EXPECT_EQ(Zuege("8H", 2), (std::vector<std::string>{"RB 7"}));
    EXPECT_TRUE(antworten.Anfragen.empty());  // "3" was a count: replaced without asking
    // The import pads every row of the documents in place, the heading included, to at least 33
    // fields.
    for (const TCSVDocument& d : dok)
        for (int i = 0; i < d.Count(); ++i) EXPECT_GE(d.Rows(i)->Count(), 33);
}

TEST_F(QLMImportTest, EinsteigerSpaetereZeileUeberschreibtUndLeereZeileLeert) {
    Zeile(1, "7;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1");  // 21 fields
    Zeile(1, "7;;;;;;;;;;;;;;;;;;;;4");                      // later row: only hour 24
    ModalAntworter antworten(mrYes);
    ASSERT_TRUE(Einsteiger());
    // The second row replaces the first row's counts completely. Trips searching from hours 4, 6
    // and 17 all end at hour 24, the only count left.
    EXPECT_EQ(Zuege("7H", 1), (std::vector<std::string>{"4", "4", "4", "4"}));
}

TEST(QLMEinsteigerZahl, StundenReihenfolge) {
    // A row of line 7 with counts of some hours (field k is the hour k + 4).
    const auto zeile = [](std::vector<std::pair<int, int>> zahlen) {
        TMyStringList felder;
        felder.Add("7");
        for (int stunde = 5; stunde <= 24; ++stunde) felder.Add("");
        for (const auto& [stunde, zahl] : zahlen) felder.Put(stunde - 4, std::to_string(zahl));
        return felder.GetSemicolonText();
    };
    TCSVDocument d;
    d.AddRow("LINIE");
    d.AddRow(zeile({}));
    d.AddRow(zeile({{16, 17}}));
    d.AddRow(zeile({{5, 3}, {24, 9}}));
    QLMZeilenAuffuellen(d);
    // The padding also reaches the row with counts at hours 5 and 24.
    ASSERT_EQ(d.Rows(3)->Count(), 33);
    EXPECT_EQ(QLMEinsteigerZahl(d, 1, 1200), -1);
    // The search starts at the hour of the time, then tries one hour later, one earlier, two
    // later, two earlier, and so on. It takes the first field with a count. Hours outside 5..24
    // are simply misses, and a row with no counts gives -1.
    EXPECT_EQ(QLMEinsteigerZahl(d, 2, 1500), 17);  // H 15, then 16
    EXPECT_EQ(QLMEinsteigerZahl(d, 2, 1700), 17);  // H 17, 18, then 16
    EXPECT_EQ(QLMEinsteigerZahl(d, 3, 2330), 9);   // 23, 24
    EXPECT_EQ(QLMEinsteigerZahl(d, 3, 450), 3);    // 4 (none), 5
    EXPECT_EQ(QLMEinsteigerZahl(d, 3, 2600), 9);   // 26, 27, 25, 28, 24
}

TEST_F(QLMImportTest, EinsteigerErsetzenZugnummerNurNachFrage) {
    Schreiben(
        [](TLinienPlan& p) {
            TFahrtattribut a = p.GetAttribute(1);
            a.Zug = "Z 12";
            p.SetAttribute(1, a);
        },
        QLMTestPlan(h.get(), "9H", 1, {{1, {700}}, {3, {720}}}));
    // Field 3 is hour 7, which covers the trips at 0700 and 0720.
    Zeile(1, "9;;;4");
    const std::string vorher = QLMStoreDateien(tmp);
    {
        ModalAntworter nein(mrNo);
        EXPECT_FALSE(Einsteiger());
        ASSERT_EQ(nein.Anfragen.size(), 1u);
        EXPECT_EQ(nein.Anfragen[0].Text,
                  "Die Einsteigerzahlen ersetzen in 1 Busfahrten eine Zugnummer. Trotzdem einlesen?");
        // The question offers exactly Yes and No.
        EXPECT_EQ(nein.Anfragen[0].Knoepfe, Knopf(mbJa) | Knopf(mbNein));
    }
    EXPECT_EQ(QLMStoreDateien(tmp), vorher);
    ModalAntworter ja(mrYes);
    EXPECT_TRUE(Einsteiger());
    EXPECT_EQ(Zuege("9H", 1), (std::vector<std::string>{"4"}));
    EXPECT_EQ(Zuege("7H", 1), (std::vector<std::string>{"", "", "", ""}));  // no row of line 7
}

TEST_F(QLMImportTest, EinsteigerOhneAenderungSchreibenNichts) {
    Zeile(1, "7;;;;;;;;;;;;;3");  // only hour 17: every trip gets 3
    ModalAntworter keine(mrOk);
    ASSERT_TRUE(Einsteiger());
    const std::string vorher = QLMStoreDateien(tmp);
    {
        DateiSchrittStoerung keinSchritt([](TDateiSchritt s, const fs::path& p) {
            if (s == TDateiSchritt::Schreiben) ADD_FAILURE() << "Schreiben in " << p;
            return 0;
        });
        // The same rows a second time change nothing, so no write step may happen.
        ASSERT_TRUE(Einsteiger());
    }
    EXPECT_EQ(Zuege("7H", 1), (std::vector<std::string>{"3", "3", "3", "3"}));
    EXPECT_EQ(QLMStoreDateien(tmp), vorher);
    EXPECT_TRUE(keine.Anfragen.empty());
}

// A failure at each file step of the commit leaves both store files byte for byte and is told once.
class QLMImportFehlerTest : public QLMImportTest, public ::testing::WithParamInterface<std::tuple<bool, int>> {};

TEST_P(QLMImportFehlerTest, FehlerBeimSchrittLaesstDenGesamtfahrplan) {
    // The bool picks the import under test, and nummer is the index of the file step that fails.
    const auto [anrufImport, nummer] = GetParam();
    Eintrag("7", "H", 1, 440, "Rathaus", 12, 0);
    Zeile(1, "7;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1");
    const std::string vorher = QLMStoreDateien(tmp);
    int schritt = 0;
    bool gestoert = false;
    bool ok = false;
    ModalAntworter antworten(mrOk);
    {
        DateiSchrittStoerung stoeren([&](TDateiSchritt, const fs::path&) {
            // The counter runs over every file step of the import. Only step nummer returns EIO,
            // once; the steps before and after it go through.
            if (schritt++ != nummer) return 0;
            gestoert = true;
            return EIO;
        });
        ok = anrufImport ? QLMAnrufFahrtenEinlesen(g, &anruf) : Einsteiger();
    }
    // Either the import has fewer steps than nummer, or the failing step came after the commit. In
    // both cases the import succeeds.
    if (!gestoert || ok) {
        // No such step, or one after the commit (removing the old records): the new plans are stored.
        EXPECT_TRUE(ok);
        EXPECT_TRUE(antworten.Anfragen.empty());
        if (anrufImport)
            EXPECT_EQ(Anruf("7H", 1), (std::vector<bool>{true, true, false, false}));
        else
            EXPECT_EQ(Zuege("7H", 1), (std::vector<std::string>{"1", "1", "1", "1"}));
        return;
    }
    // The error is shown in exactly one dialog. It names plan 7H of day 1.
    ASSERT_EQ(antworten.Anfragen.size(), 1u);
    EXPECT_TRUE(antworten.Anfragen[0].Text.starts_with("Fehler beim Speichern des Fahrplans #BBB7H-1#bbb:"))
        << antworten.Anfragen[0].Text;
    EXPECT_EQ(QLMStoreDateien(tmp), vorher);
}

// Range(0, 12) yields steps 0 to 11 for each import, with names such as AnrufSchritt3.
INSTANTIATE_TEST_SUITE_P(Schritte, QLMImportFehlerTest,
                         ::testing::Combine(::testing::Bool(), ::testing::Range(0, 12)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) ? "Anruf" : "Einsteiger") + "Schritt" +
                                    std::to_string(std::get<1>(info.param));
                         });

}  // namespace
