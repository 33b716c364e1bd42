// The whole-timetable store: opening, the index file, fetching through the cache with its locks and its
// limit, writing (old record kept until the new one is stored), deleting, temporary plans and the read
// and write brackets.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/system/Fehler.h"
#include "foundation/system/Pfade.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/TempOrdner.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "timetable/plaene/LinienPlan.h"
#include "timetable/plaene/LinienPlanDatei.h"

namespace {

// Builds a plan with two stops and `fahrten` trips, where trip f leaves 10 minutes after trip f-1
// and each trip takes 5 minutes. For example, ersteZeit 700 with 2 trips gives 700/705 and
// 710/715, which is the 715 checked after rewriting 1H.
std::unique_ptr<TLinienPlan> Plan(const std::string& linie, int vtag, int ersteZeit, int fahrten = 1) {
    auto plan = std::make_unique<TLinienPlan>(nullptr);
    plan->Linie = linie;
    plan->VTag = vtag;
    plan->SetHStAnz(2);
    plan->SetFahrtenAnzahl(fahrten);
    for (int f = 1; f <= fahrten; ++f) {
        plan->SetZeit(f, 1, ersteZeit + 10 * (f - 1));
        plan->SetZeit(f, 2, ersteZeit + 10 * (f - 1) + 5);
    }
    // Stop numbers are set so the written record matches what RecordBytes produces for the same
    // arguments. The writing tests compare whole data files byte for byte against RecordBytes.
    plan->HStNummer[1] = 1;
    plan->HStNummer[2] = 2;
    return plan;
}

// Produces the exact bytes the store is expected to hold for a plan built by Plan with the same
// arguments. Concatenating these strings predicts the data file's contents and each record's
// offset.
std::string RecordBytes(const std::string& linie, int vtag, int zeit, int fahrten = 1) {
    auto plan = Plan(linie, vtag, zeit, fahrten);
    std::ostringstream out;
    EXPECT_EQ(WriteToStream(*plan, out), 0);
    return out.str();
}

// Record 0 of an index file: zero bytes and the entry count.
std::string IndexKopf(char anzahl) {
    // Record 0 is 11 bytes of zeros, with the entry count placed in byte 7. Byte 7 is the lowest
    // byte of the little-endian field that IndexDateiLesen reads from bytes 7 to 10, so the three
    // higher bytes stay zero.
    std::string kopf(11, '\0');
    kopf[7] = anzahl;
    return kopf;
}

// One decoded index record. The defaulted comparison lets a whole index file be checked against an
// expected vector in one step.
struct IndexEintrag {
    std::string linie;
    int vtag;
    std::int32_t offset;
    bool operator==(const IndexEintrag&) const = default;
};

// Skips record 0 and decodes every further full 11-byte record. Byte 0 is the name length, the
// name starts at byte 1, byte 6 is the traffic day and bytes 7 to 10 hold a little-endian offset.
// A trailing piece shorter than 11 bytes is ignored.
std::vector<IndexEintrag> IndexDateiLesen(const std::string& bytes) {
    std::vector<IndexEintrag> eintraege;
    for (std::size_t p = 11; p + 11 <= bytes.size(); p += 11) {
        const auto* s = reinterpret_cast<const unsigned char*>(bytes.data() + p);
        eintraege.push_back({std::string(bytes.data() + p + 1, s[0]), s[6],
                             static_cast<std::int32_t>(s[7] | (s[8] << 8) | (s[9] << 16) | (s[10] << 24))});
    }
    return eintraege;
}

// A store in a temporary folder (in memory: every change of the store is synced to the disk), filled
// through the write bracket.
struct GesamtSpeicher {
    // Erzeugen creates the empty store in the folder and leaves its stream open. This works
    // because tmp is declared before g and is therefore constructed first.
    GesamtSpeicher() { g.Erzeugen(tmp.Text()); }

    // Goes through SchreibKlammer because, outside the bracket, the stream is open for reading
    // only and appending fails. FehlgeschlagenesSchreibenVerliertNichts shows that failure.
    bool Schreiben(const std::string& linie, int vtag, int zeit, int fahrten = 1) {
        auto plan = Plan(linie, vtag, zeit, fahrten);
        return g.SchreibKlammer([&] { return g.LinienPlanSchreiben(*plan); });
    }
    bool Loeschen(const std::string& linie, int vtag) {
        return g.SchreibKlammer([&] { return g.DeleteLFP(linie, vtag); });
    }
    // Reads the file from disk rather than from the store, so the tests see what was actually
    // saved.
    std::string Daten() const { return tmp.Lesen("ALLE-LFP.GFP"); }
    std::vector<IndexEintrag> IndexDatei() const { return IndexDateiLesen(tmp.Lesen("ALLE-LFP.IND")); }

    // The declaration order matters: g is destroyed before the folder holding its files.
    TempOrdner tmp{TempOrdner::ImSpeicher{}};
    TGesamtfahrplan g{nullptr};
};

}  // namespace

// ---- opening -----------------------------------------------------------------------------------------

TEST(Gesamtfahrplan, FehlendeDateiGibtDieMeldungMitDemOrdner) {
    // Only one of the two files exists in each pass, and either missing file must give the same
    // message naming the folder.
    for (const char* vorhanden : {"ALLE-LFP.GFP", "ALLE-LFP.IND"}) {
        TempOrdner tmp;
        // The present file holds a valid empty index record, so only the absence of the other file
        // can cause the failure.
        tmp.Schreiben(vorhanden, std::string(11, '\0'));
        TGesamtfahrplan g(nullptr);
        try {
            g.OrdnerOeffnen(tmp.Text());
            ADD_FAILURE() << vorhanden;
        } catch (const EInOutError& e) {
            EXPECT_EQ(std::string(e.what()), "Gesamtfahrplan oder Gesamtfahrplanindex nicht im Verzeichnis " +
                                                 PfadFuerAnzeige(tmp.Text()) + " gefunden.");
        }
    }
}

TEST(Gesamtfahrplan, LeererSpeicherHatEinenIndexsatzAusNullen) {
    GesamtSpeicher s;
    // An empty store's index is just record 0 with count 0, and its data file has no bytes at all.
    EXPECT_EQ(s.tmp.Lesen("ALLE-LFP.IND"), std::string(11, '\0'));
    EXPECT_EQ(s.Daten(), "");
    EXPECT_TRUE(s.g.GetStreamOffen());
    EXPECT_EQ(s.g.Index.Count(), 0);
}

TEST(Gesamtfahrplan, DateinamenOhneRuecksichtAufGrossKlein) {
    GesamtSpeicher s;
    ASSERT_TRUE(s.Schreiben("1H", 1, 800));
    // The store is closed before the rename so that no stream still refers to the old name.
    s.g.Close();
    // Only the data file's name changes case, and the store must still find it when opened again.
    std::filesystem::rename(s.tmp.Pfad() / "ALLE-LFP.GFP", s.tmp.Pfad() / "alle-lfp.gfp");
    TGesamtfahrplan g(nullptr);
    g.OrdnerOeffnen(s.tmp.Text());
    EXPECT_NE(g.LinienPlanHolen("1H", 1), nullptr);
}

TEST(Gesamtfahrplan, BeschaedigterIndexGibtAusgabefehlerMitDateiname) {
    struct Fall {
        const char* name;
        std::string index;
    };
    // The index claims one entry, for 1H, but byte 8 of the offset field makes the offset 0x1000
    // (4096). That points past the end of the data file, which holds one small record.
    std::string offsetHinterEnde = IndexKopf(1);
    offsetHinterEnde += std::string(
        "\x02"
        "1H\0\0\0\x01\x00\x10\x00\x00",
        11);
    // The name length 7 exceeds the five name bytes that lie between byte 1 and the traffic day at
    // byte 6.
    std::string langerName = IndexKopf(1);
    langerName += std::string(
        "\x07"
        "1H\0\0\0\x01\x00\x00\x00\x00",
        11);
    // Every case must be rejected with the index file named: a file with no record 0, a length
    // that is not a multiple of 11, a bad offset and a bad name length.
    const Fall faelle[] = {
        {"leer", ""},
        {"Länge 12", std::string(12, '\0')},
        {"Offset hinter dem Ende", offsetHinterEnde},
        {"Namenslänge 7", langerName},
    };
    for (const Fall& fall : faelle) {
        TempOrdner tmp;
        tmp.Schreiben("ALLE-LFP.GFP", RecordBytes("1H", 1, 800));
        tmp.Schreiben("ALLE-LFP.IND", fall.index);
        TGesamtfahrplan g(nullptr);
        try {
            g.OrdnerOeffnen(tmp.Text());
            ADD_FAILURE() << fall.name;
        } catch (const EInOutError& e) {
            EXPECT_EQ(e.DateiName, tmp.Text() + "ALLE-LFP.IND") << fall.name;
        }
        // A failed open must leave no partly loaded index behind.
        EXPECT_EQ(g.Index.Count(), 0) << fall.name;
    }
}

// ---- fetching ----------------------------------------------------------------------------------------

TEST(Gesamtfahrplan, ZweimalHolenGibtDenselbenPlanUndMachtIhnZumJuengsten) {
    GesamtSpeicher s;
    ASSERT_TRUE(s.Schreiben("1H", 1, 800));
    ASSERT_TRUE(s.Schreiben("2H", 1, 900));
    auto a = s.g.LinienPlanHolen("1H", 1);
    auto b = s.g.LinienPlanHolen("2H", 1);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->GetZeit(1, 2), 805);
    // Position 0 is the oldest fetch. After 1H and then 2H are fetched, 1H sits at 0.
    EXPECT_EQ(s.g.Cache.IndexOf("1H", 1), 0);
    // A second fetch returns the cached object itself, not a copy, and moves it to the newest
    // position (1).
    auto nochmal = s.g.LinienPlanHolen("1H", 1);
    EXPECT_EQ(nochmal.get(), a.get());
    EXPECT_EQ(s.g.Cache.IndexOf("1H", 1), 1);
    EXPECT_EQ(s.g.Cache.Count(), 2);
}

TEST(Gesamtfahrplan, UnbekannterSchluesselGibtNichtsUndLaesstDenCache) {
    GesamtSpeicher s;
    ASSERT_TRUE(s.Schreiben("1H", 1, 800));
    s.g.LinienPlanHolen("1H", 1);
    // Neither a wrong traffic day nor a wrong line gives a plan, and neither adds an entry to the
    // cache.
    EXPECT_EQ(s.g.LinienPlanHolen("1H", 2), nullptr);
    EXPECT_EQ(s.g.LinienPlanHolen("1R", 1), nullptr);
    EXPECT_EQ(s.g.Cache.Count(), 1);
    EXPECT_TRUE(s.g.LinienPlanVorhanden("1H", 1));
    // Key lookup is case-sensitive, unlike the file names.
    EXPECT_FALSE(s.g.LinienPlanVorhanden("1h", 1));
}

TEST(Gesamtfahrplan, GeschlossenerStreamGibtFalse) {
    GesamtSpeicher s;
    ASSERT_TRUE(s.Schreiben("1H", 1, 800));
    // With the stream closed, reading, writing and deleting all return false rather than reopening
    // the stream.
    s.g.CloseStream();
    TLinienPlan plan(nullptr);
    EXPECT_FALSE(s.g.LinienPlanLesen("1H", 1, plan));
    EXPECT_FALSE(s.g.LinienPlanSchreiben(*Plan("1H", 1, 700)));
    EXPECT_FALSE(s.g.DeleteLFP("1H", 1));
    EXPECT_EQ(s.IndexDatei().size(), 1u);
}

TEST(Gesamtfahrplan, BeschaedigterSatzGibtNichtsOhneAbsturz) {
    TempOrdner tmp;
    std::string daten = RecordBytes("1H", 1, 800);
    // The second record starts where the first record's bytes end. Only its first 30 bytes are
    // stored, so the data file ends at zweiter + 30.
    const std::size_t zweiter = daten.size();
    daten += RecordBytes("2H", 1, 900).substr(0, 30);  // cut short
    tmp.Schreiben("ALLE-LFP.GFP", daten);
    std::string index = IndexKopf(2);
    index += std::string(
        "\x02"
        "1H\0\0\0\x01\x00\x00\x00\x00",
        11);
    index += std::string(
        "\x02"
        "2H\0\0\0\x01",
        7);
    // Only the offset's low byte is written, and the following three zero bytes complete the
    // little-endian field. This holds while the first record is shorter than 256 bytes.
    index.push_back(static_cast<char>(zweiter));
    index += std::string(3, '\0');
    tmp.Schreiben("ALLE-LFP.IND", index);
    TGesamtfahrplan g(nullptr);
    g.OrdnerOeffnen(tmp.Text());
    // The responder is created after opening, so it collects only the messages raised by the
    // fetches below.
    ModalAntworter antworter;
    EXPECT_NE(g.LinienPlanHolen("1H", 1), nullptr);
    EXPECT_EQ(g.LinienPlanHolen("2H", 1), nullptr);
    // The truncated record is not cached, so only 1H takes a cache entry.
    EXPECT_EQ(g.Cache.Count(), 1);
    TLinienPlan plan(nullptr);
    // Reading into a caller's plan refuses the broken record too. The single message box below
    // shows that this second refusal is not reported again.
    EXPECT_FALSE(g.LinienPlanLesen("2H", 1, plan));
    // Told once, naming the file, the key and where the record breaks off.
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_EQ(antworter.Anfragen[0].Text,
              "Fehler in Datei \"" + PfadFuerAnzeige(tmp.Text()) +
                  "ALLE-LFP.GFP\": Linienplan 2H-1 an Position " + std::to_string(zweiter) +
                  " nicht gelesen: Fahrplansatz unvollständig (Dateiende bei Byte " +
                  std::to_string(zweiter + 30) + ")");
}

// ---- cache limit and locks ---------------------------------------------------------------------------

namespace {

struct VollerSpeicher : GesamtSpeicher {
    // Writes 351 plans, L0 to L350, in one write bracket. That is one more than the 350 cache
    // entries the following tests fill.
    VollerSpeicher() {
        g.SchreibKlammer([&] {
            for (int i = 0; i <= 350; ++i) {
                auto plan = Plan("L" + std::to_string(i), 1, 600 + i % 100);
                if (!g.LinienPlanSchreiben(*plan)) return false;
            }
            return true;
        });
    }
};

}  // namespace

TEST(Gesamtfahrplan, VolleGesperrteCacheMeldetUeberlaufUndGibtNichts) {
    VollerSpeicher s;
    ASSERT_EQ(s.g.Index.Count(), 351);
    std::vector<std::shared_ptr<TLinienPlan>> plaene;
    // Fetches and locks L0 to L349, so every cache slot holds a locked plan.
    for (int i = 0; i < 350; ++i) {
        plaene.push_back(s.g.LinienPlanHolen("L" + std::to_string(i), 1));
        ASSERT_NE(plaene.back(), nullptr);
        s.g.LinienPlanSperren(plaene.back().get());
    }
    ModalAntworter antworter;
    // With every entry locked, the fetch gives nothing and shows one error box instead of evicting
    // a plan in use.
    EXPECT_EQ(s.g.LinienPlanHolen("L350", 1), nullptr);
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_EQ(antworter.Anfragen[0].Text, "Überlauf des Gesamtfahrplancaches.");
    EXPECT_EQ(antworter.Anfragen[0].MeldungsArt, mdFehler);
    EXPECT_EQ(s.g.Cache.Count(), 350);
    for (int i = 0; i < 350; ++i) {
        // The cache keeps its order (slot i holds the i-th fetched plan) and each lock count stays
        // at 1 after the overflow.
        EXPECT_EQ(s.g.Cache.GetPlan(i), plaene[static_cast<std::size_t>(i)]);
        EXPECT_EQ(plaene[static_cast<std::size_t>(i)]->Linie, "L" + std::to_string(i));
        EXPECT_EQ(s.g.Cache.Sperre(plaene[static_cast<std::size_t>(i)].get()), 1);
    }
}

TEST(Gesamtfahrplan, NurDerJuengsteUngesperrteWirdWiederverwendet) {
    VollerSpeicher s;
    const TLinienPlan* frei = nullptr;
    // Locks L0 to L348 and leaves only L349, the newest entry, unlocked.
    for (int i = 0; i < 350; ++i) {
        auto plan = s.g.LinienPlanHolen("L" + std::to_string(i), 1);
        if (i < 349)
            s.g.LinienPlanSperren(plan.get());
        else
            frei = plan.get();
    }
    // The one unlocked entry is reused: the same object is refilled with L350 and keeps L349's
    // slot, 349.
    auto neu = s.g.LinienPlanHolen("L350", 1);
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(neu.get(), frei);
    EXPECT_EQ(neu->Linie, "L350");
    EXPECT_EQ(s.g.Cache.IndexOf("L349", 1), -1);
    EXPECT_EQ(s.g.Cache.IndexOf("L350", 1), 349);
}

TEST(Gesamtfahrplan, EinGehaltenerPlanWirdNichtUeberschrieben) {
    VollerSpeicher s;
    // Lowers the limit to one entry, so the second fetch must make room.
    s.g.CacheGrenze = 1;
    auto gehalten = s.g.LinienPlanHolen("L1", 1);
    // gehalten is still referenced from outside. Fetching L2 therefore gives a new object instead
    // of overwriting L1 in place, and the cache still holds one entry.
    auto anderer = s.g.LinienPlanHolen("L2", 1);
    ASSERT_NE(anderer, nullptr);
    EXPECT_NE(anderer.get(), gehalten.get());
    EXPECT_EQ(gehalten->Linie, "L1");
    EXPECT_EQ(s.g.Cache.Count(), 1);
}

TEST(Gesamtfahrplan, LeseklammerSperrtUndGibtFrei) {
    GesamtSpeicher s;
    ASSERT_TRUE(s.Schreiben("1H", 1, 800));
    // The stream is closed first so the test can see that the bracket opens it and closes it
    // again.
    s.g.CloseStream();
    const TLinienPlan* plan = nullptr;
    {
        TGesamtfahrplanLeseKlammer klammer(s.g, "1H", 1);
        plan = klammer.Plan();
        ASSERT_NE(plan, nullptr);
        EXPECT_TRUE(s.g.GetStreamOffen());
        // Sperre returns the lock count of a cached plan; here it is 1, taken by the bracket.
        EXPECT_EQ(s.g.Cache.Sperre(plan), 1);
        {
            TGesamtfahrplanLeseKlammer innen(s.g, "1H", 1);
            // A nested bracket on the same key finds the same cached plan and raises its count to
            // 2.
            EXPECT_EQ(s.g.Cache.Sperre(plan), 2);
        }
        EXPECT_EQ(s.g.Cache.Sperre(plan), 1);
        // Ending the inner bracket lowers the count but leaves the stream open while the outer
        // bracket is alive.
        EXPECT_TRUE(s.g.GetStreamOffen());
    }
    EXPECT_EQ(s.g.Cache.Sperre(plan), 0);
    // Ending the outermost bracket releases the last lock and closes the stream it opened.
    EXPECT_FALSE(s.g.GetStreamOffen());
}

// ---- writing -----------------------------------------------------------------------------------------

TEST(Gesamtfahrplan, SchreibenEinesVorhandenenSchluesselsLaesstEinenEintrag) {
    GesamtSpeicher s;
    ASSERT_TRUE(s.Schreiben("1H", 1, 800));
    ASSERT_TRUE(s.Schreiben("2H", 1, 900));
    const std::string r1 = RecordBytes("1H", 1, 800);
    const std::string r2 = RecordBytes("2H", 1, 900);
    ASSERT_EQ(s.Daten(), r1 + r2);

    // Rewriting 1H with 2 trips drops its old record and appends the new one at the end. 2H moves
    // to offset 0 and 1H follows at r2.size().
    ASSERT_TRUE(s.Schreiben("1H", 1, 700, 2));
    const std::string r1neu = RecordBytes("1H", 1, 700, 2);
    EXPECT_EQ(s.Daten(), r2 + r1neu);
    const std::vector<IndexEintrag> erwartet = {{"2H", 1, 0},
                                                {"1H", 1, static_cast<std::int32_t>(r2.size())}};
    EXPECT_EQ(s.IndexDatei(), erwartet);
    EXPECT_EQ(s.g.Index.Count(), 2);
    // The index entry of the rewritten key moves to the end as well, matching its record's new
    // place.
    EXPECT_EQ(s.g.Index.LastEintrag()->Linie, "1H");
    auto plan = s.g.LinienPlanHolen("1H", 1);
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(plan->GetFahrtenAnzahl(), 2);
    EXPECT_EQ(plan->GetZeit(2, 2), 715);
}

TEST(Gesamtfahrplan, NachDemSchreibenIstDerCacheLeerUndGehalteneBleibenGueltig) {
    GesamtSpeicher s;
    ASSERT_TRUE(s.Schreiben("1H", 1, 800));
    auto alt = s.g.LinienPlanHolen("1H", 1);
    // Locking does not keep a plan cached across a write: every write empties the cache.
    s.g.LinienPlanSperren(alt.get());
    ASSERT_TRUE(s.Schreiben("1H", 1, 1000));
    EXPECT_EQ(s.g.Cache.Count(), 0);
    // Sperre returns -1 for a plan that is not cached.
    EXPECT_EQ(s.g.Cache.Sperre(alt.get()), -1);
    s.g.LinienPlanFreigeben(alt.get());  // not cached any more: nothing
    EXPECT_EQ(alt->GetZeit(1, 1), 800);  // still valid memory with the old contents
    auto neu = s.g.LinienPlanHolen("1H", 1);
    ASSERT_NE(neu, nullptr);
    EXPECT_NE(neu.get(), alt.get());
    EXPECT_EQ(neu->GetZeit(1, 1), 1000);
}

// The store under test was filled through brackets that have ended. Its stream is now open for
// reading only, and nothing may change when a write is refused.
TEST(Gesamtfahrplan, FehlgeschlagenesSchreibenVerliertNichts) {
    GesamtSpeicher s;
    ASSERT_TRUE(s.Schreiben("1H", 1, 800));
    ASSERT_TRUE(s.Schreiben("2H", 1, 900));
    const std::string daten = s.Daten();
    const auto index = s.IndexDatei();
    // The stream is open for reading only: appending fails, and says why.
    auto plan = Plan("1H", 1, 700);
    ModalAntworter antworter;
    EXPECT_FALSE(s.g.LinienPlanSchreiben(*plan));
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_EQ(antworter.Anfragen[0].Text,
              "Fehler in TGesamtfahrplan.LinienPlanSchreiben(1H,1): \rFehler in Datei \"" +
                  PfadFuerAnzeige(s.tmp.Text()) + "ALLE-LFP.GFP\": Die Datei ist nur zum Lesen geöffnet");
    EXPECT_EQ(s.Daten(), daten);
    EXPECT_EQ(s.IndexDatei(), index);
    auto gelesen = s.g.LinienPlanHolen("1H", 1);
    ASSERT_NE(gelesen, nullptr);
    EXPECT_EQ(gelesen->GetZeit(1, 1), 800);
}

// The index cannot be saved (its temporary file name is taken by a folder): writing an existing key, a
// new key and deleting a record each fail without losing a plan, in the files or in memory, and the store
// opened again afterwards finds every plan where it was.
TEST(Gesamtfahrplan, NichtGespeicherterIndexVerliertNichts) {
    struct Fall {
        const char* name;
        std::function<bool(GesamtSpeicher&)> aktion;
    };
    const Fall faelle[] = {
        {"vorhandenen Schluessel schreiben", [](GesamtSpeicher& s) { return s.Schreiben("1H", 1, 700, 2); }},
        {"neuen Schluessel schreiben", [](GesamtSpeicher& s) { return s.Schreiben("4H", 1, 700); }},
        {"ersten Satz loeschen", [](GesamtSpeicher& s) { return s.Loeschen("1H", 1); }},
        {"mittleren Satz loeschen", [](GesamtSpeicher& s) { return s.Loeschen("2H", 1); }},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        GesamtSpeicher s;
        ASSERT_TRUE(s.Schreiben("1H", 1, 800));
        ASSERT_TRUE(s.Schreiben("2H", 1, 900, 3));
        ASSERT_TRUE(s.Schreiben("3H", 1, 1000));
        const std::string daten = s.Daten();
        const auto index = s.IndexDatei();
        // A folder occupies the index's temporary file name, so saving the index fails after the
        // data file has been handled.
        std::filesystem::create_directory(s.tmp.Pfad() / "ALLE-LFP.IND.neu");

        ModalAntworter antworter;
        EXPECT_FALSE(fall.aktion(s));
        EXPECT_EQ(s.Daten(), daten);
        // Both the data file and the index file must be back to their bytes from before the failed
        // action.
        EXPECT_EQ(s.IndexDatei(), index);
        for (const auto& [linie, zeit] :
             {std::pair<const char*, int>{"1H", 800}, {"2H", 900}, {"3H", 1000}}) {
            auto plan = s.g.LinienPlanHolen(linie, 1);
            ASSERT_NE(plan, nullptr) << linie;
            EXPECT_EQ(plan->GetZeit(1, 1), zeit) << linie;
        }
        // A failed write of a new key must not leave that key in the in-memory index.
        EXPECT_FALSE(s.g.LinienPlanVorhanden("4H", 1));

        // With the folder gone, a fresh store opened on the same files finds every plan with its
        // original times.
        std::filesystem::remove(s.tmp.Pfad() / "ALLE-LFP.IND.neu");
        TGesamtfahrplan neu(nullptr);
        neu.OrdnerOeffnen(s.tmp.Text());
        for (const auto& [linie, zeit] :
             {std::pair<const char*, int>{"1H", 800}, {"2H", 900}, {"3H", 1000}}) {
            auto plan = neu.LinienPlanHolen(linie, 1);
            ASSERT_NE(plan, nullptr) << linie;
            EXPECT_EQ(plan->GetZeit(1, 1), zeit) << linie;
        }
        // The store works on after the failure.
        ASSERT_TRUE(s.Loeschen("2H", 1));
        EXPECT_EQ(s.g.LinienPlanHolen("3H", 1)->GetZeit(1, 1), 1000);
    }
}

TEST(Gesamtfahrplan, ZuLangerLiniennameWirdVerweigert) {
    GesamtSpeicher s;
    ASSERT_TRUE(s.Schreiben("1H", 1, 800));
    const std::string daten = s.Daten();
    // Six characters do not fit the five name bytes of an index record.
    auto plan = Plan("123456", 1, 700);
    // The range error passes through SchreibKlammer instead of being turned into false, and the
    // files stay untouched.
    EXPECT_THROW(s.g.SchreibKlammer([&] { return s.g.LinienPlanSchreiben(*plan); }), ERangeError);
    EXPECT_EQ(s.Daten(), daten);
    EXPECT_EQ(s.IndexDatei().size(), 1u);
    // The stream stays open after the exception leaves the bracket.
    EXPECT_TRUE(s.g.GetStreamOffen());
}

TEST(Gesamtfahrplan, UmlauteImVerlaufUeberstehenMehrereSchreibvorgaenge) {
    GesamtSpeicher s;
    auto plan = Plan("1H", 1, 800);
    plan->Verlauf = "@Süd\\ - Größenwahn - Ötztal";
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(s.g.SchreibKlammer([&] { return s.g.LinienPlanSchreiben(*plan); }));
        auto gelesen = s.g.LinienPlanHolen("1H", 1);
        ASSERT_NE(gelesen, nullptr);
        EXPECT_EQ(gelesen->Verlauf, "@Süd\\ - Größenwahn - Ötztal");
        // The plan read back becomes the next one written. Any change to the umlauts on the way
        // through would pile up over the three rounds and fail the comparison.
        plan->Assign(*gelesen);
    }
}

// ---- deleting ----------------------------------------------------------------------------------------

TEST(Gesamtfahrplan, LoeschenInDerMitteVerschiebtDieSpaeterenOffsets) {
    GesamtSpeicher s;
    ASSERT_TRUE(s.Schreiben("1H", 1, 800));
    ASSERT_TRUE(s.Schreiben("2H", 1, 900, 3));
    ASSERT_TRUE(s.Schreiben("3H", 1, 1000));
    const std::string r1 = RecordBytes("1H", 1, 800);
    const std::string r2 = RecordBytes("2H", 1, 900, 3);
    const std::string r3 = RecordBytes("3H", 1, 1000);
    // Before the delete, 3H lies at r1.size() + r2.size(), after the 3-trip record of 2H.
    ASSERT_EQ(s.IndexDatei()[2].offset, static_cast<std::int32_t>(r1.size() + r2.size()));

    // 2H is fetched first so that the delete also has to drop a cached copy.
    s.g.LinienPlanHolen("2H", 1);
    ASSERT_TRUE(s.Loeschen("2H", 1));
    EXPECT_EQ(s.Daten(), r1 + r3);
    // 3H's offset shrinks by r2.size() to r1.size(), and 1H keeps offset 0.
    const std::vector<IndexEintrag> erwartet = {{"1H", 1, 0},
                                                {"3H", 1, static_cast<std::int32_t>(r1.size())}};
    EXPECT_EQ(s.IndexDatei(), erwartet);
    // The cached copy of the deleted plan is not handed out any more.
    EXPECT_EQ(s.g.LinienPlanHolen("2H", 1), nullptr);
    ASSERT_NE(s.g.LinienPlanHolen("3H", 1), nullptr);
    EXPECT_EQ(s.g.LinienPlanHolen("3H", 1)->GetZeit(1, 1), 1000);
}

TEST(Gesamtfahrplan, LoeschenDesLetztenSatzesKuerztDieDatei) {
    GesamtSpeicher s;
    ASSERT_TRUE(s.Schreiben("1H", 1, 800));
    ASSERT_TRUE(s.Schreiben("2H", 1, 900));
    ASSERT_TRUE(s.Loeschen("2H", 1));
    // Deleting the last record truncates the file, so nothing is left after 1H's record.
    EXPECT_EQ(s.Daten(), RecordBytes("1H", 1, 800));
    EXPECT_EQ(s.IndexDatei().size(), 1u);
}

TEST(Gesamtfahrplan, LoeschenEinesUnbekanntenSchluesselsAendertNichts) {
    GesamtSpeicher s;
    ASSERT_TRUE(s.Schreiben("1H", 1, 800));
    const std::string daten = s.Daten();
    // Deleting a key that is not stored counts as success and leaves the files as they were.
    EXPECT_TRUE(s.Loeschen("9H", 1));
    EXPECT_EQ(s.Daten(), daten);
    EXPECT_EQ(s.IndexDatei().size(), 1u);
}

TEST(Gesamtfahrplan, UnlesbarerSatzWirdBisZumNaechstenAusgeschnitten) {
    TempOrdner tmp;
    const std::string r2 = RecordBytes("2H", 1, 900);
    // The first record is seven bytes that are not a valid plan, followed by a proper 2H record.
    std::string daten = "kaputt!" + r2;
    tmp.Schreiben("ALLE-LFP.GFP", daten);
    std::string index = IndexKopf(2);
    index += std::string(
        "\x02"
        "1H\0\0\0\x01\x00\x00\x00\x00",
        11);
    // 2H's offset is 7, the length of the broken record before it.
    index += std::string(
        "\x02"
        "2H\0\0\0\x01\x07\x00\x00\x00",
        11);
    tmp.Schreiben("ALLE-LFP.IND", index);
    TGesamtfahrplan g(nullptr);
    g.OrdnerOeffnen(tmp.Text());
    // The delete cuts from 1H's offset up to the next stored record's offset without having to
    // read the broken record. The shifted 2H then starts at offset 0.
    ASSERT_TRUE(g.SchreibKlammer([&] { return g.DeleteLFP("1H", 1); }));
    EXPECT_EQ(tmp.Lesen("ALLE-LFP.GFP"), r2);
    ASSERT_NE(g.LinienPlanHolen("2H", 1), nullptr);
    EXPECT_EQ(g.Index.GetEintrag(0).Offset, 0);
}

// ---- temporary plans ---------------------------------------------------------------------------------

TEST(Gesamtfahrplan, TemporaererPlanGehtVorUndWirdNichtGespeichert) {
    GesamtSpeicher s;
    ASSERT_TRUE(s.Schreiben("1H", 1, 800));
    auto temporar = Plan("1H", 1, 1111);
    // A temporary plan of a stored key takes precedence over the stored record when fetched.
    s.g.TemporaerenPlanHinzufuegen(std::move(temporar), false);
    s.g.TemporaerenPlanHinzufuegen(Plan("F1H", 1, 5), true);
    EXPECT_EQ(s.g.LinienPlanHolen("1H", 1)->GetZeit(1, 1), 1111);
    auto fussweg = s.g.LinienPlanHolen("F1H", 1);
    ASSERT_NE(fussweg, nullptr);
    EXPECT_EQ(fussweg->GetZeit(1, 2), 10);

    // Deleting a temporary plan takes its entry along: the stored plan of the key is visible again.
    ASSERT_TRUE(s.g.SchreibKlammer([&] {
        // Inside the bracket, the temporary 1H again shadows the stored plan. Deleting 1H here
        // removes the temporary entry, and the stored record and its index entry stay.
        s.g.TemporaerenPlanHinzufuegen(Plan("1H", 1, 1111), true);
        EXPECT_EQ(s.g.LinienPlanHolen("1H", 1)->GetZeit(1, 1), 1111);
        return s.g.DeleteLFP("1H", 1);
    }));
    EXPECT_EQ(s.IndexDatei().size(), 1u);
    // After the bracket, the stored plan of 1H (first time 800) is what a fetch returns.
    EXPECT_EQ(s.g.LinienPlanHolen("1H", 1)->GetZeit(1, 1), 800);

    // Saving the index leaves temporary entries out; the key may be the freed plan's own name.
    s.g.TemporaerenPlanHinzufuegen(Plan("F2H", 1, 5), true);
    // The key string passed in belongs to the temporary plan that this delete removes. The delete
    // succeeds although no write bracket is open.
    ASSERT_TRUE(s.g.DeleteLFP(s.g.TemporarePlane.Items(0)->Linie, 1));
    EXPECT_FALSE(s.g.LinienPlanVorhanden("F2H", 1));
    s.g.TemporaerenPlanHinzufuegen(Plan("F3H", 1, 5), true);
    s.g.CloseStream();
    // Reopening the stream read-write lets the write below save the index while F3H is still
    // registered as temporary.
    s.g.OpenStream(GfpModusLesenSchreiben);
    ASSERT_TRUE(s.g.LinienPlanSchreiben(*Plan("2H", 1, 900)));
    const std::vector<IndexEintrag> gespeichert = s.IndexDatei();
    // The saved index holds only stored plans, 1H and 2H; the temporary F3H is not written out.
    ASSERT_EQ(gespeichert.size(), 2u);
    EXPECT_EQ(gespeichert[1].linie, "2H");
}

TEST(Gesamtfahrplan, TemporaerePlaeneEinerLinieEntfernen) {
    GesamtSpeicher s;
    s.g.TemporaerenPlanHinzufuegen(Plan("F1H", 1, 5), true);
    s.g.TemporaerenPlanHinzufuegen(Plan("F1H", 2, 5), true);
    s.g.TemporaerenPlanHinzufuegen(Plan("F1R", 1, 5), true);
    // Removes every temporary plan of line F1H, whatever its traffic day, and keeps plans of other
    // lines.
    s.g.TemporaerePlaeneEntfernen("F1H");
    ASSERT_EQ(s.g.TemporarePlane.Count(), 1);
    EXPECT_EQ(s.g.TemporarePlane.Items(0)->Linie, "F1R");
    EXPECT_FALSE(s.g.LinienPlanVorhanden("F1H", 1));
    EXPECT_FALSE(s.g.LinienPlanVorhanden("F1H", 2));
    EXPECT_TRUE(s.g.LinienPlanVorhanden("F1R", 1));
}

TEST(Gesamtfahrplan, SchreibklammerVerwirftTemporaerePlaene) {
    GesamtSpeicher s;
    s.g.TemporaerenPlanHinzufuegen(Plan("F1H", 1, 5), true);
    // Opening the write bracket drops all temporary plans, and the stream is open again after the
    // bracket.
    ASSERT_TRUE(s.Schreiben("1H", 1, 800));
    EXPECT_EQ(s.g.TemporarePlane.Count(), 0);
    EXPECT_FALSE(s.g.LinienPlanVorhanden("F1H", 1));
    EXPECT_TRUE(s.g.GetStreamOffen());
}

TEST(Gesamtfahrplan, HolenOderAnlegenFragtDenAnleger) {
    GesamtSpeicher s;
    int aufrufe = 0;
    // The creator runs only for keys with neither a stored nor a temporary plan. It adds a
    // temporary plan for traffic day 8 and declines every other day.
    s.g.DynTarifPlanAnleger = [&](TGesamtfahrplan& g, const std::string& linie, std::int32_t vtag,
                                  const TTarifzonenErganzungen*, const TBesondereLinien*) {
        ++aufrufe;
        if (vtag != 8) return false;
        g.TemporaerenPlanHinzufuegen(Plan(linie, vtag, 1), true);
        return true;
    };
    // When the creator declines, the call gives nothing.
    EXPECT_EQ(s.g.LinienPlanHolenOderAnlegen("5H", 1, nullptr, nullptr), nullptr);
    auto plan = s.g.LinienPlanHolenOderAnlegen("5H", 8, nullptr, nullptr);
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(plan->VTag, 8);
    // The third call finds the temporary plan the second call created, without asking the creator
    // again, so aufrufe stays at 2.
    EXPECT_EQ(s.g.LinienPlanHolenOderAnlegen("5H", 8, nullptr, nullptr), plan);
    EXPECT_EQ(aufrufe, 2);
}

TEST(Gesamtfahrplan, CloseVergisstAlles) {
    GesamtSpeicher s;
    ASSERT_TRUE(s.Schreiben("1H", 1, 800));
    s.g.LinienPlanHolen("1H", 1);
    s.g.TemporaerenPlanHinzufuegen(Plan("F1H", 1, 5), true);
    // Close ends the stream and forgets the cache, the temporary plans and the loaded index all at
    // once.
    s.g.Close();
    EXPECT_FALSE(s.g.GetStreamOffen());
    EXPECT_EQ(s.g.Cache.Count(), 0);
    EXPECT_EQ(s.g.TemporarePlane.Count(), 0);
    EXPECT_EQ(s.g.Index.Count(), 0);
}
