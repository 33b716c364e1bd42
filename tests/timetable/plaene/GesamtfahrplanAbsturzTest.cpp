// The whole-timetable store under failing and stopped writes: every step of writing and deleting plans
// (each write, sync, size change and rename of its files) fails in turn, or the writing process is
// killed at a chosen step. Afterwards the store opens and holds every plan in its old or its new
// version, exactly as the calls reported, and once a write stream has been closed again the data file
// holds the records back to back.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "foundation/system/Dateien.h"
#include "tests/common/DateiGroesseBegrenzt.h"
#include "tests/common/DateiSchrittStoerung.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/TempOrdner.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "timetable/plaene/LinienPlan.h"
#include "timetable/plaene/LinienPlanDatei.h"

namespace fs = std::filesystem;

namespace {

using TSchluessel = std::pair<std::string, int>;
// The record bytes of every stored plan by key: what the store holds, compared byte for byte.
using TZustand = std::map<TSchluessel, std::string>;

// A plan whose contents depend on its key and its version; versions differ in size too.
std::unique_ptr<TLinienPlan> FassungsPlan(const std::string& linie, int vtag, int version) {
    auto plan = std::make_unique<TLinienPlan>(nullptr);
    plan->Linie = linie;
    plan->VTag = vtag;
    plan->Verlauf = "@" + linie + " Fassung " + std::to_string(version);
    const int fahrten = 2 + (version * 3 + static_cast<int>(linie[0])) % 5;
    plan->SetHStAnz(3);
    plan->SetFahrtenAnzahl(fahrten);
    for (int f = 1; f <= fahrten; ++f)
        for (int h = 1; h <= 3; ++h) plan->SetZeit(f, h, 500 + 100 * version + 20 * f + 3 * h);
    for (int h = 1; h <= 3; ++h) plan->HStNummer[static_cast<std::size_t>(h)] = h;
    return plan;
}

std::string Bytes(TLinienPlan& plan) {
    std::ostringstream out(std::ios::binary);
    EXPECT_EQ(WriteToStream(plan, out), 0);
    return out.str();
}

// One change of a plan: written in the given version, or deleted (version -1).
struct TAenderung {
    std::string Linie;
    int VTag;
    int Version;
};

// The bytes of a version as the store gives it back: written, read and written again (writing marks
// the rows' sort state, reading restores the profile model).
std::string GespeicherteBytes(const std::string& linie, int vtag, int version) {
    std::istringstream in(Bytes(*FassungsPlan(linie, vtag, version)), std::ios::binary);
    TLinienPlan gelesen(nullptr);
    EXPECT_TRUE(ReadFromStream(gelesen, in, "Plan"));
    return Bytes(gelesen);
}

void Anwenden(TZustand& zustand, const TAenderung& a) {
    if (a.Version < 0)
        zustand.erase({a.Linie, a.VTag});
    else
        zustand[{a.Linie, a.VTag}] = GespeicherteBytes(a.Linie, a.VTag, a.Version);
}

// The changes of a test, in write brackets: each inner list is one bracket.
using TAblauf = std::vector<std::vector<TAenderung>>;

const std::vector<TAenderung> kAnfang = {
    {"1H", 1, 0}, {"2H", 1, 0}, {"3H", 1, 0}, {"4H", 1, 0}, {"4H", 2, 0}, {"5H", 1, 0},
};

TZustand AnfangsZustand() {
    TZustand z;
    for (const TAenderung& a : kAnfang) Anwenden(z, a);
    return z;
}

// A store with the plans of kAnfang in the folder: written once, then copied.
void AnfangSchreiben(const TempOrdner& tmp) {
    static const TempOrdner vorlage{TempOrdner::ImSpeicher{}};
    static const bool geschrieben = [] {
        TGesamtfahrplan g(nullptr);
        g.Erzeugen(vorlage.Text());
        return g.SchreibKlammer([&] {
            for (const TAenderung& a : kAnfang)
                if (!g.LinienPlanSchreiben(*FassungsPlan(a.Linie, a.VTag, a.Version))) return false;
            return true;
        });
    }();
    ASSERT_TRUE(geschrieben);
    for (const char* name : {"ALLE-LFP.GFP", "ALLE-LFP.IND"})
        fs::copy_file(vorlage.Pfad() / name, tmp.Pfad() / name, fs::copy_options::overwrite_existing);
}

// Runs the brackets; the result of every change in order.
std::vector<bool> Ausfuehren(TGesamtfahrplan& g, const TAblauf& ablauf) {
    std::vector<bool> ergebnisse;
    for (const auto& klammer : ablauf) {
        g.SchreibKlammer([&] {
            for (const TAenderung& a : klammer) {
                if (a.Version < 0)
                    ergebnisse.push_back(g.DeleteLFP(a.Linie, a.VTag));
                else
                    ergebnisse.push_back(g.LinienPlanSchreiben(*FassungsPlan(a.Linie, a.VTag, a.Version)));
            }
            return true;
        });
    }
    return ergebnisse;
}

// What the store holds: every stored key read through LinienPlanLesen (which must succeed) and written
// back to bytes.
TZustand Gelesen(TGesamtfahrplan& g) {
    TZustand z;
    TGesamtfahrplanLeseKlammer klammer(g);
    for (int i = 0; i < g.Index.Count(); ++i) {
        const TGesamtfahrplanIndexEintrag& e = g.Index.GetEintrag(i);
        if (e.Temporar || g.Index.IndexOf(e.Linie, e.VTag) != i) continue;
        TLinienPlan plan(nullptr);
        if (!g.LinienPlanLesen(e.Linie, e.VTag, plan)) {
            ADD_FAILURE() << "unlesbar: " << e.Linie << "-" << e.VTag;
            continue;
        }
        z[{e.Linie, e.VTag}] = Bytes(plan);
    }
    return z;
}

// The data file holds the indexed records back to back, from byte 0 to its end.
void ErwarteLueckenlos(const TempOrdner& tmp, TGesamtfahrplan& g) {
    std::vector<std::int32_t> offsets;
    for (int i = 0; i < g.Index.Count(); ++i) offsets.push_back(g.Index.GetEintrag(i).Offset);
    std::ranges::sort(offsets);
    const std::string daten = tmp.Lesen("ALLE-LFP.GFP");
    std::int64_t erwartet = 0;
    for (const std::int32_t o : offsets) {
        EXPECT_EQ(o, erwartet) << "Lücke vor dem Satz bei " << o;
        std::istringstream in(daten, std::ios::binary);
        in.seekg(o);
        TLinienPlan plan(nullptr);
        LFPSatzLesen(plan, in, "ALLE-LFP.GFP", static_cast<std::int64_t>(daten.size()));
        erwartet = static_cast<std::int64_t>(in.tellg());
    }
    EXPECT_EQ(static_cast<std::int64_t>(daten.size()), erwartet);
}

// The store's two files and its lock file, which stays (empty).
void ErwarteKeineResteDateien(const TempOrdner& tmp) {
    for (const auto& eintrag : fs::directory_iterator(tmp.Pfad())) {
        const std::string name = eintrag.path().filename().string();
        EXPECT_TRUE(name == "ALLE-LFP.GFP" || name == "ALLE-LFP.IND" || name == "ALLE-LFP.LCK") << name;
        if (name == "ALLE-LFP.LCK") {
            EXPECT_EQ(fs::file_size(eintrag.path()), 0u);
        }
    }
}

struct TFall {
    const char* Name;
    TAblauf Ablauf;
};
void PrintTo(const TFall& fall, std::ostream* os) {
    *os << fall.Name;
}

const TFall kFaelle[] = {
    {"VorhandenenErsetzen", {{{"2H", 1, 1}}}},
    {"LetztenErsetzen", {{{"5H", 1, 1}}}},
    {"NeuenAnhaengen", {{{"9H", 1, 1}}}},
    {"ErstenLoeschen", {{{"1H", 1, -1}}}},
    {"LetztenLoeschen", {{{"5H", 1, -1}}}},
    {"VieleInEinerKlammer", {{{"1H", 1, 1}, {"3H", 1, -1}, {"9H", 1, 1}, {"4H", 2, 1}, {"2H", 1, -1}}}},
    {"ZweiKlammern", {{{"4H", 1, 1}, {"8H", 1, 1}}, {{"4H", 1, 2}, {"1H", 1, -1}}}},
};

// The steps of a run without failure, each with the file concerned.
std::vector<std::pair<TDateiSchritt, fs::path>> Schritte(const TAblauf& ablauf) {
    TempOrdner tmp{TempOrdner::ImSpeicher{}};
    AnfangSchreiben(tmp);
    TGesamtfahrplan g(nullptr);
    g.OrdnerOeffnen(tmp.Text());
    std::vector<std::pair<TDateiSchritt, fs::path>> schritte;
    {
        DateiSchrittStoerung zaehlen([&](TDateiSchritt s, const fs::path& p) {
            schritte.emplace_back(s, p);
            return 0;
        });
        Ausfuehren(g, ablauf);
    }
    return schritte;
}

const char* SchrittName(TDateiSchritt s) {
    switch (s) {
        case TDateiSchritt::Anlegen:
            return "Anlegen";
        case TDateiSchritt::Schreiben:
            return "Schreiben";
        case TDateiSchritt::Sync:
            return "Sync";
        case TDateiSchritt::Kuerzen:
            return "Kuerzen";
        case TDateiSchritt::Umbenennen:
            return "Umbenennen";
        case TDateiSchritt::Entfernen:
            return "Entfernen";
    }
    return "?";
}

class GesamtfahrplanFehlerInjektion : public ::testing::TestWithParam<TFall> {};

}  // namespace

// Every step of the changes fails in turn (full disk, file-size limit, input/output error by turns).
// The calls report the failure, the store in memory and the store opened again hold exactly the
// changes reported as done, and after the next write bracket the data file is without gaps.
TEST_P(GesamtfahrplanFehlerInjektion, JederSchrittKannScheitern) {
    const TFall& fall = GetParam();
    const auto schritte = Schritte(fall.Ablauf);
    ASSERT_GT(schritte.size(), 3u);
    const int fehlerNummern[] = {ENOSPC, EFBIG, EIO};
    for (std::size_t k = 0; k < schritte.size(); ++k) {
        SCOPED_TRACE("Schritt " + std::to_string(k + 1) + " von " + std::to_string(schritte.size()) + ": " +
                     SchrittName(schritte[k].first) + " " + schritte[k].second.filename().string());
        TempOrdner tmp{TempOrdner::ImSpeicher{}};
        AnfangSchreiben(tmp);
        TGesamtfahrplan g(nullptr);
        g.OrdnerOeffnen(tmp.Text());
        ModalAntworter antworter;
        std::vector<bool> ergebnisse;
        {
            std::size_t zaehler = 0;
            DateiSchrittStoerung stoerung(
                [&](TDateiSchritt, const fs::path&) { return zaehler++ == k ? fehlerNummern[k % 3] : 0; });
            ergebnisse = Ausfuehren(g, fall.Ablauf);
        }
        TZustand erwartet = AnfangsZustand();
        std::size_t i = 0;
        for (const auto& klammer : fall.Ablauf)
            for (const TAenderung& a : klammer)
                if (ergebnisse[i++]) Anwenden(erwartet, a);
        EXPECT_EQ(Gelesen(g), erwartet);

        TGesamtfahrplan wieder(nullptr);
        wieder.OrdnerOeffnen(tmp.Text());
        EXPECT_EQ(Gelesen(wieder), erwartet);
        // Whatever a failure left, the next write bracket removes it.
        wieder.SchreibKlammer([] { return true; });
        ErwarteLueckenlos(tmp, wieder);
        ErwarteKeineResteDateien(tmp);
        EXPECT_EQ(Gelesen(wieder), erwartet);
    }
}

INSTANTIATE_TEST_SUITE_P(Ablaeufe, GesamtfahrplanFehlerInjektion, ::testing::ValuesIn(kFaelle),
                         [](const ::testing::TestParamInfo<TFall>& info) {
                             return std::string(info.param.Name);
                         });

// A child process writes and deletes plans and kills itself at a chosen step of its file operations: before
// the first step, never, before each rename of every commit of a compacted copy (the data file's and,
// inside the commit window, the index's), and at further steps chosen at random, 50 choices; a step
// chosen twice runs once (a child killed at the same step ends the same way, and each child costs a
// fork of the whole test program). The store opened afterwards holds the state after some prefix of the
// changes, every plan readable; the next write bracket removes whatever the kill left.
TEST(GesamtfahrplanAbsturz, ProzessStirbtMittenImSchreiben) {
    const TAblauf ablauf = {{{"1H", 1, 1}, {"9H", 1, 1}, {"3H", 1, -1}},
                            {{"2H", 1, 1}},
                            {{"4H", 2, -1}, {"9H", 1, 2}, {"1H", 1, 2}}};
    std::vector<TZustand> zustaende = {AnfangsZustand()};
    for (const auto& klammer : ablauf)
        for (const TAenderung& a : klammer) {
            zustaende.push_back(zustaende.back());
            Anwenden(zustaende.back(), a);
        }

    const auto schritte = Schritte(ablauf);
    // Before the first step, after the last one (no kill), the renames of every commit, then at random.
    std::vector<std::size_t> gewaehlt = {0, schritte.size()};
    for (std::size_t k = 0; k < schritte.size(); ++k)
        if (schritte[k].first == TDateiSchritt::Umbenennen &&
            (schritte[k].second.filename() == "ALLE-LFP.GFP" ||
             (k > 0 && schritte[k - 1].first == TDateiSchritt::Umbenennen &&
              schritte[k - 1].second.filename() == "ALLE-LFP.GFP")))
            gewaehlt.push_back(k);  // the renames of the commit: before the data file and between the two
    ASSERT_GE(gewaehlt.size(), 2u + 2 * ablauf.size());
    std::mt19937 zufall(20261212);
    std::uniform_int_distribution<std::size_t> verteilung(0, schritte.size());
    while (gewaehlt.size() < 50) gewaehlt.push_back(verteilung(zufall));
    std::ranges::sort(gewaehlt);
    gewaehlt.erase(std::ranges::unique(gewaehlt).begin(), gewaehlt.end());

    std::set<std::size_t> erreichtePraefixe;
    for (const std::size_t k : gewaehlt) {
        SCOPED_TRACE("Halt vor Schritt " + std::to_string(k + 1) + " von " + std::to_string(schritte.size()));
        TempOrdner tmp{TempOrdner::ImSpeicher{}};
        AnfangSchreiben(tmp);
        const pid_t kind = fork();
        ASSERT_GE(kind, 0);
        if (kind == 0) {
            // The child: counts the steps and dies without any clean-up at step k.
            try {
                TGesamtfahrplan g(nullptr);
                g.OrdnerOeffnen(tmp.Text());
                std::size_t zaehler = 0;
                DateiSchrittHakenSetzen([&](TDateiSchritt, const fs::path&) {
                    if (zaehler++ == k) std::raise(SIGKILL);
                    return 0;
                });
                ModalHandlerSetzen([](TModalAnfrage&) { return mrOk; });
                Ausfuehren(g, ablauf);
            } catch (...) {
                _exit(3);
            }
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(kind, &status, 0), kind);
        if (k < schritte.size()) {
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
        } else {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        }

        TGesamtfahrplan g(nullptr);
        g.OrdnerOeffnen(tmp.Text());
        const TZustand gelesen = Gelesen(g);
        const auto treffer = std::ranges::find(zustaende, gelesen);
        ASSERT_NE(treffer, zustaende.end()) << "kein Zustand nach einem Anfang der Änderungen";
        erreichtePraefixe.insert(static_cast<std::size_t>(treffer - zustaende.begin()));
        g.SchreibKlammer([] { return true; });
        ErwarteLueckenlos(tmp, g);
        ErwarteKeineResteDateien(tmp);
        EXPECT_EQ(Gelesen(g), gelesen);
    }
    // The kills hit different moments: before the first change, in between and after the last.
    EXPECT_TRUE(erreichtePraefixe.contains(0));
    EXPECT_TRUE(erreichtePraefixe.contains(zustaende.size() - 1));
    EXPECT_GE(erreichtePraefixe.size(), 4u);
}

// A record whose version tag the reader does not know: the reader's message, then nothing.
TEST(GesamtfahrplanAbsturz, UnlesbarerSatzGibtNachDerMeldungNichts) {
    TempOrdner tmp{TempOrdner::ImSpeicher{}};
    AnfangSchreiben(tmp);
    {
        // The tag of the first record is overwritten in place.
        std::string daten = tmp.Lesen("ALLE-LFP.GFP");
        daten.replace(0, 5, "XYZ99");
        tmp.Schreiben("ALLE-LFP.GFP", daten);
    }
    TGesamtfahrplan g(nullptr);
    g.OrdnerOeffnen(tmp.Text());
    ModalAntworter antworter;
    TLinienPlan plan(nullptr);
    EXPECT_FALSE(g.LinienPlanLesen("1H", 1, plan));
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_NE(antworter.Anfragen[0].Text.find("Die Fahrplandaten sind korrupt"), std::string::npos);
    // Told once per key and opening: the second fetch refuses without a second message box.
    EXPECT_EQ(g.LinienPlanHolen("1H", 1), nullptr);
    EXPECT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_EQ(g.Cache.Count(), 0);
    EXPECT_NE(g.LinienPlanHolen("2H", 1), nullptr);
}

// Leftover files of an interrupted commit at opening: the data copy still there means back, the index
// alone means forward; a folder that cannot be written reads the waiting index where it is.
TEST(GesamtfahrplanAbsturz, OeffnenSchliesstUnterbrochenesSpeichernAb) {
    TempOrdner tmp{TempOrdner::ImSpeicher{}};
    AnfangSchreiben(tmp);
    const std::string daten = tmp.Lesen("ALLE-LFP.GFP");
    const std::string index = tmp.Lesen("ALLE-LFP.IND");

    // Back: a copy and its index were written, the copy is not in place.
    tmp.Schreiben("ALLE-LFP.GFP.neu", "halb");
    tmp.Schreiben("ALLE-LFP.IND.neu", std::string(11, '\0'));
    tmp.Schreiben("ALLE-LFP.IND.neu.~neu", "x");
    {
        TGesamtfahrplan g(nullptr);
        g.OrdnerOeffnen(tmp.Text());
        EXPECT_EQ(Gelesen(g), AnfangsZustand());
    }
    ErwarteKeineResteDateien(tmp);
    EXPECT_EQ(tmp.Lesen("ALLE-LFP.GFP"), daten);

    // Forward: the data file is in place (here: only the first record left), the index waits.
    std::string erster;
    {
        TGesamtfahrplan g(nullptr);
        g.OrdnerOeffnen(tmp.Text());
        erster = daten.substr(0, static_cast<std::size_t>(g.Index.GetEintrag(1).Offset));
    }
    std::string nurErster(index.substr(0, 22));
    nurErster[7] = 1;
    tmp.Schreiben("ALLE-LFP.GFP", erster);
    tmp.Schreiben("ALLE-LFP.IND.neu", nurErster);
    const TZustand nurEins = {{{"1H", 1}, AnfangsZustand().at({"1H", 1})}};
    {
        // The folder cannot be written: the waiting index is read in place.
        DateiSchrittStoerung schreibgeschuetzt([](TDateiSchritt, const fs::path&) { return EROFS; });
        TGesamtfahrplan g(nullptr);
        g.OrdnerOeffnen(tmp.Text());
        EXPECT_EQ(Gelesen(g), nurEins);
        EXPECT_TRUE(fs::exists(tmp.Pfad() / "ALLE-LFP.IND.neu"));
    }
    {
        TGesamtfahrplan g(nullptr);
        g.OrdnerOeffnen(tmp.Text());
        EXPECT_EQ(Gelesen(g), nurEins);
    }
    ErwarteKeineResteDateien(tmp);
    EXPECT_EQ(tmp.Lesen("ALLE-LFP.IND"), nurErster);
}

// Many plans in one bracket copy the data file once at most, not once per plan.
TEST(GesamtfahrplanAbsturz, VielePlaeneInEinerKlammerKopierenEinmal) {
    TempOrdner tmp{TempOrdner::ImSpeicher{}};
    AnfangSchreiben(tmp);
    TGesamtfahrplan g(nullptr);
    g.OrdnerOeffnen(tmp.Text());
    int kopien = 0;
    {
        DateiSchrittStoerung zaehlen([&](TDateiSchritt s, const fs::path& p) {
            if (s == TDateiSchritt::Umbenennen && p.filename() == "ALLE-LFP.GFP") ++kopien;
            return 0;
        });
        ASSERT_TRUE(g.SchreibKlammer([&] {
            for (const TAenderung& a : kAnfang)
                if (!g.LinienPlanSchreiben(*FassungsPlan(a.Linie, a.VTag, 7))) return false;
            return g.DeleteLFP("3H", 1);
        }));
    }
    EXPECT_EQ(kopien, 1);
    TZustand erwartet;
    for (const TAenderung& a : kAnfang) Anwenden(erwartet, {a.Linie, a.VTag, 7});
    erwartet.erase({"3H", 1});
    EXPECT_EQ(Gelesen(g), erwartet);
    ErwarteLueckenlos(tmp, g);
}

// A real file-size limit of the process, from below the data file's size to above it with the new
// records: replacing and deleting plans fails or succeeds as the limit allows, and the store opened
// again holds exactly what the calls reported.
TEST(GesamtfahrplanAbsturz, DateigroessenGrenzeVerliertNichts) {
    const std::vector<TAenderung> aenderungen = {{"1H", 1, 3}, {"3H", 1, -1}, {"9H", 1, 1}};
    TempOrdner probe{TempOrdner::ImSpeicher{}};
    AnfangSchreiben(probe);
    const auto groesse = static_cast<rlim_t>(fs::file_size(probe.Pfad() / "ALLE-LFP.GFP"));
    int gescheitert = 0;
    int gelungen = 0;
    for (rlim_t grenze = groesse - 150; grenze <= groesse + 300; grenze += 50) {
        SCOPED_TRACE("Grenze " + std::to_string(grenze) + " bei " + std::to_string(groesse) + " Bytes");
        TempOrdner tmp{TempOrdner::ImSpeicher{}};
        AnfangSchreiben(tmp);
        TGesamtfahrplan g(nullptr);
        g.OrdnerOeffnen(tmp.Text());
        ModalAntworter antworter;
        std::vector<bool> ergebnisse;
        {
            DateiGroesseBegrenzt begrenzt(grenze);
            ergebnisse = Ausfuehren(g, {aenderungen});
        }
        TZustand erwartet = AnfangsZustand();
        for (std::size_t i = 0; i < aenderungen.size(); ++i)
            if (ergebnisse[i]) Anwenden(erwartet, aenderungen[i]);
        (std::ranges::count(ergebnisse, false) > 0 ? gescheitert : gelungen)++;
        EXPECT_EQ(Gelesen(g), erwartet);
        TGesamtfahrplan wieder(nullptr);
        wieder.OrdnerOeffnen(tmp.Text());
        EXPECT_EQ(Gelesen(wieder), erwartet);
        wieder.SchreibKlammer([] { return true; });
        ErwarteLueckenlos(tmp, wieder);
        ErwarteKeineResteDateien(tmp);
    }
    // The limits chosen cut some runs and let others through.
    EXPECT_GT(gescheitert, 0);
    EXPECT_GT(gelungen, 0);
}
