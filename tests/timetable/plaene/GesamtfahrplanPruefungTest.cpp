// The whole-timetable store checks what it reads, since its files carry no check sum: a record is handed
// out only under the key it carries itself and only when it ends before the next stored record; the index
// must hold as many entries as its record 0 counts. Damaged stores (offsets swapped or pointing into
// another record, keys, counts and lengths changed, the index cut) never give a plan of another key, and
// every refusal names the file, the asked key and the key found. Failed writes say why.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "foundation/system/Dateien.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/KonsolenText.h"
#include "foundation/system/Pfade.h"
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

// A plan with every part of the record in use: on-demand ranges, texts, row flags and attributes,
// footnotes, trip flags and attributes, several profiles, marked times and a destination cell.
std::unique_ptr<TLinienPlan> VollerPlan(const std::string& linie, int vtag) {
    auto plan = std::make_unique<TLinienPlan>(nullptr);
    plan->Linie = linie;
    plan->VTag = vtag;
    plan->ExtLinie = linie.substr(0, 2);
    plan->VMittel = 4;
    plan->Geltungszeit = "2026";
    plan->Farbe1 = 301;
    plan->Farbe2 = -5;
    plan->Form = 4;
    plan->Symbol = 12;
    plan->LinFussnote = 7;
    plan->Verlauf = "@Rabenwald Hbf\\ - Kühlenbrück - @Mühlbach\\";
    plan->KurzVerlauf = "Rabenwald - Mühlbach";
    plan->AliasLinien = "R7E";
    const int zeilen = 6;
    const int fahrten = 12;
    plan->SetHStAnz(zeilen);
    plan->SetFahrtenAnzahl(fahrten);
    for (int f = 1; f <= fahrten; ++f) {
        const int start = 5 * 60 + 47 * f;  // minutes
        for (int h = 1; h <= zeilen; ++h) {
            const int fahrzeit = (f % 3 == 0 ? 6 : 4) * (h - 1);  // two run-time profiles
            plan->SetZeit(f, h, MinutenZuHHMM(start + fahrzeit));
        }
    }
    plan->SetZeit(2, 3, 20000 + plan->GetZeit(2, 3));  // boarding only
    plan->SetZeit(4, 5, -1);
    plan->SetZeit(5, zeilen, 3201);  // destination display
    for (int h = 1; h <= zeilen; ++h) {
        plan->HStNummer[static_cast<std::size_t>(h)] = static_cast<std::int16_t>(h * 3);
        plan->ZugeordneteHStNummer[static_cast<std::size_t>(h)] = static_cast<std::int16_t>(h * 3);
    }
    plan->SetHStFlags(2, TLinienPlan::HStBedarfshaltestelle);
    plan->HStAttribute.SetAttribut(3, 0x00070005);
    plan->SetFussnote1(3, 42);
    plan->SetFussnote1(7, 5);
    plan->FahrtByte[4] = 0x11;
    TFahrtattribut a;
    a.VMittel = 2;
    a.Linie = "S1";
    a.Zug = "RE 4711";
    a.Kurs = "Umlauf 9";
    a.Kapazitat = 120;
    a.FussnoteFA = 6;
    plan->SetAttribute(6, a);
    plan->BedarfHalte.EintragHinzufugen(2, 2, 2, 4);
    return plan;
}

std::unique_ptr<TLinienPlan> KleinerPlan(const std::string& linie, int vtag, int zeit) {
    auto plan = std::make_unique<TLinienPlan>(nullptr);
    plan->Linie = linie;
    plan->VTag = vtag;
    plan->SetHStAnz(3);
    plan->SetFahrtenAnzahl(2);
    for (int f = 1; f <= 2; ++f)
        for (int h = 1; h <= 3; ++h) plan->SetZeit(f, h, zeit + 100 * (f - 1) + 4 * h);
    for (int h = 1; h <= 3; ++h) plan->HStNummer[static_cast<std::size_t>(h)] = static_cast<std::int16_t>(h);
    return plan;
}

// The record bytes of a plan as the store keeps it.
std::string SatzBytes(TLinienPlan& plan) {
    std::ostringstream out(std::ios::binary);
    EXPECT_EQ(WriteToStream(plan, out), 0);
    return out.str();
}

// The plans of the test store, in the order they are written.
const std::vector<TSchluessel> kSchluessel = {{"5H", 1}, {"R7H", 1}, {"N1R", 3}, {"5H", 2}, {"T2R", 1}};

std::unique_ptr<TLinienPlan> PlanVon(const TSchluessel& k) {
    if (k.first == "R7H") return VollerPlan(k.first, k.second);
    return KleinerPlan(k.first, k.second, 600 + 37 * static_cast<int>(k.first.size()) + k.second);
}

// The store of the test written with the store's own writer once; each test copies it.
struct TVorlage {
    TempOrdner Ordner{TempOrdner::ImSpeicher{}};
    std::string Daten;
    std::string Index;
    std::map<TSchluessel, std::int32_t> Offset;
    std::map<TSchluessel, std::string> Bytes;  // the record of every key as stored
};

const TVorlage& Vorlage() {
    static const TVorlage vorlage = [] {
        TVorlage v;
        TGesamtfahrplan g(nullptr);
        g.Erzeugen(v.Ordner.Text());
        const bool geschrieben = g.SchreibKlammer([&] {
            for (const TSchluessel& k : kSchluessel)
                if (!g.LinienPlanSchreiben(*PlanVon(k))) return false;
            return true;
        });
        EXPECT_TRUE(geschrieben);
        for (const TSchluessel& k : kSchluessel) v.Offset[k] = g.Index.FindOffset(k.first, k.second);
        g.Close();
        v.Daten = v.Ordner.Lesen("ALLE-LFP.GFP");
        v.Index = v.Ordner.Lesen("ALLE-LFP.IND");
        for (const TSchluessel& k : kSchluessel) {
            std::int64_t ende = static_cast<std::int64_t>(v.Daten.size());
            for (const auto& [anderer, o] : v.Offset)
                if (o > v.Offset[k] && o < ende) ende = o;
            v.Bytes[k] = v.Daten.substr(static_cast<std::size_t>(v.Offset[k]),
                                        static_cast<std::size_t>(ende - v.Offset[k]));
        }
        return v;
    }();
    return vorlage;
}

// Position of the index record of a key in the index file.
std::size_t IndexStelle(const std::string& index, const TSchluessel& k) {
    for (std::size_t p = GfpIndexSatzLaenge; p + GfpIndexSatzLaenge <= index.size(); p += GfpIndexSatzLaenge)
        if (index.compare(p + 1, k.first.size(), k.first) == 0 &&
            static_cast<unsigned char>(index[p]) == k.first.size() &&
            static_cast<unsigned char>(index[p + 6]) == k.second)
            return p;
    ADD_FAILURE() << "kein Indexeintrag " << k.first;
    return 0;
}

void Int32Setzen(std::string& bytes, std::size_t stelle, std::int32_t wert) {
    for (int i = 0; i < 4; ++i)
        bytes[stelle + static_cast<std::size_t>(i)] = static_cast<char>((wert >> (8 * i)) & 0xFF);
}

std::int32_t Int32Lesen(const std::string& bytes, std::size_t stelle) {
    std::uint32_t w = 0;
    for (int i = 3; i >= 0; --i)
        w = (w << 8) | static_cast<unsigned char>(bytes[stelle + static_cast<std::size_t>(i)]);
    return static_cast<std::int32_t>(w);
}

// The fewest bytes a version-10 record with the plan's rows, trips and profiles takes: what a record
// that ends inside its space can hold.
std::int64_t MindestSatzLaenge(const TLinienPlan& plan) {
    const std::int64_t zeilen = plan.GetHStAnz();
    return 5 + 1 + 18 + 21 + 29 + zeilen * 4 + static_cast<std::int64_t>(plan.Profile.Count()) * zeilen * 2 +
           static_cast<std::int64_t>(plan.GetFahrtenAnzahl()) * 4;
}

std::string SchluesselText(const TSchluessel& k) {
    return k.first + "-" + std::to_string(k.second);
}

// One damaged store of the table.
struct TSchaden {
    const char* Name;
    std::function<void(std::string& daten, std::string& index)> Anwenden;
    TSchluessel Gefragt;   // the key whose record the damage hits
    std::string Gefunden;  // the key the refusal must name as found ("" when none is read)
};

std::vector<TSchaden> Schaeden() {
    const TSchluessel r7{"R7H", 1};
    const TSchluessel f5{"5H", 1};
    const std::size_t satzR7 = static_cast<std::size_t>(Vorlage().Offset.at(r7));
    const std::size_t zaehlerR7 = satzR7 + 45 + 4;  // one on-demand range
    return {
        {"Offsets vertauscht",
         [=](std::string&, std::string& index) {
             const std::size_t a = IndexStelle(index, r7) + 7;
             const std::size_t b = IndexStelle(index, f5) + 7;
             const std::int32_t oa = Int32Lesen(index, a);
             Int32Setzen(index, a, Int32Lesen(index, b));
             Int32Setzen(index, b, oa);
         },
         r7, "5H-1"},
        {"Offset auf einen anderen Satz",
         [=](std::string&, std::string& index) {
             Int32Setzen(index, IndexStelle(index, r7) + 7, Vorlage().Offset.at({"N1R", 3}));
         },
         r7, "N1R-3"},
        {"Offset mitten in einen anderen Satz",
         [=](std::string&, std::string& index) {
             Int32Setzen(index, IndexStelle(index, r7) + 7, Vorlage().Offset.at({"T2R", 1}) + 17);
         },
         r7, ""},
        {"Offset in den eigenen Satz",
         [=](std::string&, std::string& index) {
             Int32Setzen(index, IndexStelle(index, r7) + 7, Vorlage().Offset.at(r7) + 5);
         },
         r7, ""},
        {"Linie im Satz geändert", [=](std::string& daten, std::string&) { daten[satzR7 + 8] = '8'; }, r7,
         "R8H-1"},
        {"Namenslänge im Satz geändert", [=](std::string& daten, std::string&) { daten[satzR7 + 6] = 2; }, r7,
         "R7-1"},
        {"Verkehrstag im Satz geändert", [=](std::string& daten, std::string&) { daten[satzR7 + 12] = 2; },
         r7, "R7H-2"},
        {"Linie im Index geändert",
         [=](std::string&, std::string& index) { index[IndexStelle(index, f5) + 1] = '6'; },
         {"6H", 1},
         "5H-1"},
        {"Verkehrstag im Index geändert",
         [=](std::string&, std::string& index) {
             index[IndexStelle(index, {"5H", 2}) + 6] = 3;
         },
         {"5H", 3},
         "5H-2"},
        {"Zeilenzahl erhöht", [=](std::string& daten, std::string&) { daten[satzR7 + 21] = 40; }, r7, ""},
        {"Fahrtenzahl erhöht", [=](std::string& daten, std::string&) { daten[zaehlerR7 + 2] = 30; }, r7, ""},
        {"Profilzahl erhöht", [=](std::string& daten, std::string&) { daten[zaehlerR7] = 9; }, r7, ""},
        {"Merkmalszeilen erhöht", [=](std::string& daten, std::string&) { daten[zaehlerR7 + 4] = 6; }, r7,
         ""},
        {"Fußnotenlauf über die Fahrten",
         [=](std::string& daten, std::string&) { daten[zaehlerR7 + 8] = 20; }, r7, ""},
        {"Bereichszahl erhöht", [=](std::string& daten, std::string&) { daten[satzR7 + 22] = 90; }, r7, ""},
        {"Verlaufslänge erhöht",
         [=](std::string& daten, std::string&) { daten[zaehlerR7 + 14] = static_cast<char>(250); }, r7, ""},
        {"Aliaslänge erhöht",
         [=](std::string& daten, std::string&) { daten[zaehlerR7 + 20] = static_cast<char>(200); }, r7, ""},
        {"Datendatei gekürzt", [](std::string& daten, std::string&) { daten.resize(daten.size() - 9); },
         kSchluessel.back(), ""},
    };
}

// What a fetch of every key (and of the damaged one) gave.
struct TAbruf {
    std::map<TSchluessel, bool> Erhalten;
    std::vector<std::string> Meldungen;
};

}  // namespace

// The table of damaged stores: the damaged key is refused with a message naming the file, the asked key
// and the key found; no fetch of any key gives a plan of another key or with more rows, trips or profiles
// than the record's space holds; the undamaged plans are read as written.
TEST(GesamtfahrplanPruefung, BeschaedigteSpeicherGebenNieEinenFremdenPlan) {
    const TVorlage& v = Vorlage();
    for (const TSchaden& schaden : Schaeden()) {
        SCOPED_TRACE(schaden.Name);
        TempOrdner tmp{TempOrdner::ImSpeicher{}};
        std::string daten = v.Daten;
        std::string index = v.Index;
        schaden.Anwenden(daten, index);
        ASSERT_TRUE(daten != v.Daten || index != v.Index);
        tmp.Schreiben("ALLE-LFP.GFP", daten);
        tmp.Schreiben("ALLE-LFP.IND", index);

        ModalAntworter antworter;
        TGesamtfahrplan g(nullptr);
        g.OrdnerOeffnen(tmp.Text());
        std::vector<TSchluessel> gefragt = kSchluessel;
        gefragt.push_back(schaden.Gefragt);
        bool abgelehnt = false;
        for (const TSchluessel& k : gefragt) {
            const auto plan = g.LinienPlanHolen(k.first, k.second);
            if (k == schaden.Gefragt) {
                EXPECT_EQ(plan, nullptr) << SchluesselText(k);
                abgelehnt = plan == nullptr;
            }
            if (plan == nullptr) continue;
            EXPECT_EQ(plan->Linie, k.first);
            EXPECT_EQ(plan->VTag, k.second);
            const std::int64_t offset = g.Index.FindOffset(k.first, k.second);
            EXPECT_LE(MindestSatzLaenge(*plan), g.Index.SatzGrenze(static_cast<std::int32_t>(offset),
                                                                   static_cast<std::int64_t>(daten.size())) -
                                                    offset);
            // An undamaged record of another key comes back as it was written.
            if (v.Bytes.contains(k) && k != schaden.Gefragt) {
                EXPECT_EQ(SatzBytes(*plan), v.Bytes.at(k));
            }
        }
        ASSERT_TRUE(abgelehnt);
        // Told in German, naming the data file as the system writes it, the asked key and the key found.
        const std::string erkennung = "Linienplan " + SchluesselText(schaden.Gefragt) + " an Position ";
        const TModalAnfrage* meldung = nullptr;
        for (const TModalAnfrage& a : antworter.Anfragen)
            if (a.Text.find(erkennung) != std::string::npos) meldung = &a;
        ASSERT_NE(meldung, nullptr);
        const std::string text = meldung->Text;
        EXPECT_EQ(meldung->MeldungsArt, mdFehler);
        EXPECT_NE(text.find("\"" + PfadFuerAnzeige(tmp.Text()) + "ALLE-LFP.GFP\""), std::string::npos)
            << text;
        EXPECT_EQ(text.substr(0, text.find('\r')).find('\\'), std::string::npos) << text;
        if (!schaden.Gefunden.empty()) {
            EXPECT_NE(text.find("gelesen: Linienplan " + schaden.Gefunden + ")"), std::string::npos) << text;
        }
        // A second fetch refuses again, with the same text but without a second message box.
        const std::size_t meldungen = antworter.Anfragen.size();
        EXPECT_EQ(g.LinienPlanHolen(schaden.Gefragt.first, schaden.Gefragt.second), nullptr);
        EXPECT_EQ(g.GetLetzterFehler(), text);
        TLinienPlan plan(nullptr);
        EXPECT_FALSE(g.LinienPlanLesen(schaden.Gefragt.first, schaden.Gefragt.second, plan));
        EXPECT_TRUE(plan.Linie.empty()) << plan.Linie;
        EXPECT_EQ(antworter.Anfragen.size(), meldungen);
    }
}

// Every byte of the fullest record of the store changed to a few values in turn: the store never gives a
// plan of another key, nor one with more rows, trips or profiles than the record's space holds. Most
// damage is refused; what is read unrefused has the record's key.
TEST(GesamtfahrplanPruefung, JedesBeschaedigteByteEinesSatzes) {
    const TVorlage& v = Vorlage();
    const TSchluessel r7{"R7H", 1};
    const std::string& satz = v.Bytes.at(r7);
    const std::size_t anfang = static_cast<std::size_t>(v.Offset.at(r7));
    TempOrdner tmp{TempOrdner::ImSpeicher{}};
    tmp.Schreiben("ALLE-LFP.GFP", v.Daten);
    tmp.Schreiben("ALLE-LFP.IND", v.Index);
    const fs::path datenPfad = tmp.Pfad() / "ALLE-LFP.GFP";

    ModalAntworter antworter;
    TGesamtfahrplan g(nullptr);
    g.OrdnerOeffnen(tmp.Text());
    const std::int64_t platz =
        g.Index.SatzGrenze(v.Offset.at(r7), static_cast<std::int64_t>(v.Daten.size())) - v.Offset.at(r7);
    int fremd = 0, zuGross = 0, abgelehnt = 0, unveraendert = 0, veraendert = 0, versuche = 0;
    std::set<std::size_t> abgelehnteStellen, angenommeneStellen;
    for (std::size_t stelle = 0; stelle < satz.size(); ++stelle) {
        const auto alt = static_cast<unsigned char>(satz[stelle]);
        for (const unsigned char neu :
             {static_cast<unsigned char>(alt ^ 0x01), static_cast<unsigned char>(alt ^ 0x80),
              static_cast<unsigned char>(alt + 1), static_cast<unsigned char>(0xFF)}) {
            if (neu == alt) continue;
            ++versuche;
            std::string daten = v.Daten;
            daten[anfang + stelle] = static_cast<char>(neu);
            {
                std::ofstream aus(datenPfad, std::ios::binary | std::ios::trunc);
                aus << daten;
            }
            // The stream reopened, so that it reads the changed bytes.
            g.CloseStream();
            g.OpenStream(GfpModusLesen);
            TLinienPlan plan(nullptr);
            if (!g.LinienPlanLesen(r7.first, r7.second, plan)) {
                ++abgelehnt;
                abgelehnteStellen.insert(stelle);
                if (g.GetLetzterFehler().find("Linienplan R7H-1 an Position") == std::string::npos) {
                    ADD_FAILURE() << "Stelle " << stelle << ": " << g.GetLetzterFehler();
                }
                continue;
            }
            if (plan.Linie != r7.first || plan.VTag != r7.second) ++fremd;
            angenommeneStellen.insert(stelle);
            if (MindestSatzLaenge(plan) > platz) ++zuGross;
            (SatzBytes(plan) == satz ? unveraendert : veraendert)++;
        }
    }
    RecordProperty("Versuche", versuche);
    RecordProperty("abgelehnt", abgelehnt);
    RecordProperty("veraendert", veraendert);
    RecordProperty("unveraendert", unveraendert);
    EXPECT_EQ(fremd, 0);
    EXPECT_EQ(zuGross, 0);
    // Every change of the tag, of the line name's length and characters and of the traffic-day type is
    // refused; bytes the record does not use (the rest of the name field) change nothing.
    for (const std::size_t stelle : {0, 1, 2, 3, 4, 6, 7, 8, 9, 12}) {
        EXPECT_TRUE(abgelehnteStellen.contains(stelle) && !angenommeneStellen.contains(stelle)) << stelle;
    }
    EXPECT_GT(unveraendert, 0);
    KonsolenZeileAusgeben(std::to_string(versuche) + " Versuche: " + std::to_string(abgelehnt) +
                              " abgelehnt, " + std::to_string(veraendert) + " verändert gelesen, " +
                              std::to_string(unveraendert) + " unverändert gelesen",
                          false);
    // Each key is told once per opening of the store: the refusals of the sweep made one message box.
    EXPECT_EQ(antworter.Anfragen.size(), 1u);
}

// A cut or lengthened index does not lose or invent plans unseen: the count in record 0 must match.
TEST(GesamtfahrplanPruefung, IndexMitFalscherEintragszahlIstDefekt) {
    const TVorlage& v = Vorlage();
    std::string mehr = v.Index + v.Index.substr(GfpIndexSatzLaenge, GfpIndexSatzLaenge);
    std::string gezaehlt = v.Index;
    Int32Setzen(gezaehlt, 7, 9);
    const std::pair<const char*, std::string> faelle[] = {
        {"um einen Satz gekürzt", v.Index.substr(0, v.Index.size() - GfpIndexSatzLaenge)},
        {"um einen Satz verlängert", mehr},
        {"Anzahl geändert", gezaehlt},
    };
    for (const auto& [name, index] : faelle) {
        SCOPED_TRACE(name);
        TempOrdner tmp{TempOrdner::ImSpeicher{}};
        tmp.Schreiben("ALLE-LFP.GFP", v.Daten);
        tmp.Schreiben("ALLE-LFP.IND", index);
        TGesamtfahrplan g(nullptr);
        try {
            g.OrdnerOeffnen(tmp.Text());
            ADD_FAILURE() << "geöffnet";
        } catch (const EInOutError& e) {
            EXPECT_EQ(e.DateiName, tmp.Text() + "ALLE-LFP.IND");
            EXPECT_EQ(e.Message,
                      "Fehler in Datei \"" + PfadFuerAnzeige(tmp.Text()) + "ALLE-LFP.IND\": " + e.Grund);
            EXPECT_TRUE(e.Grund.starts_with("Gesamtfahrplanindex defekt (")) << e.Grund;
            EXPECT_NE(e.Grund.find(" Einträge angegeben, "), std::string::npos) << e.Grund;
        }
        EXPECT_EQ(g.Index.Count(), 0);
    }
}

// ---- failed writes say why ---------------------------------------------------------------------------

namespace {

struct TSchreibVersuch {
    bool Ergebnis = false;
    std::string Fehler;
    std::vector<std::string> Meldungen;
};

// Writes a new version of R7H-1 into a copy of the test store under the given condition.
TSchreibVersuch NeueFassungSchreiben(const TempOrdner& tmp,
                                     const std::function<void(const std::function<void()>&)>& unter) {
    TSchreibVersuch versuch;
    TGesamtfahrplan g(nullptr);
    g.OrdnerOeffnen(tmp.Text());
    ModalAntworter antworter;
    auto plan = VollerPlan("R7H", 1);
    plan->Verlauf = "@Rabenwald Hbf\\ - @Ödental\\";
    unter([&] { versuch.Ergebnis = g.SchreibKlammer([&] { return g.LinienPlanSchreiben(*plan); }); });
    versuch.Fehler = g.GetLetzterFehler();
    for (const TModalAnfrage& a : antworter.Anfragen) versuch.Meldungen.push_back(a.Text);
    return versuch;
}

void VorlageKopieren(const TempOrdner& tmp) {
    tmp.Schreiben("ALLE-LFP.GFP", Vorlage().Daten);
    tmp.Schreiben("ALLE-LFP.IND", Vorlage().Index);
}

// The old plan is still there, as it was, and the data file holds nothing more.
void ErwarteAltenStand(const TempOrdner& tmp) {
    EXPECT_EQ(tmp.Lesen("ALLE-LFP.GFP"), Vorlage().Daten);
    EXPECT_EQ(tmp.Lesen("ALLE-LFP.IND"), Vorlage().Index);
    TGesamtfahrplan g(nullptr);
    g.OrdnerOeffnen(tmp.Text());
    const auto plan = g.LinienPlanHolen("R7H", 1);
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(SatzBytes(*plan), Vorlage().Bytes.at({"R7H", 1}));
}

void ErwarteGrund(const TSchreibVersuch& versuch, const TempOrdner& tmp, const std::string& datei,
                  const std::string& grund) {
    EXPECT_FALSE(versuch.Ergebnis);
    ASSERT_EQ(versuch.Meldungen.size(), 1u);
    EXPECT_EQ(versuch.Meldungen[0], versuch.Fehler);
    EXPECT_EQ(versuch.Fehler, "Fehler in TGesamtfahrplan.LinienPlanSchreiben(R7H,1): \rFehler in Datei \"" +
                                  PfadFuerAnzeige(tmp.Text()) + datei + "\": " + grund);
}

}  // namespace

TEST(GesamtfahrplanPruefung, DateigroessenGrenzeNenntDenGrund) {
    TempOrdner tmp{TempOrdner::ImSpeicher{}};
    VorlageKopieren(tmp);
    const auto versuch = NeueFassungSchreiben(tmp, [&](const std::function<void()>& schreiben) {
        DateiGroesseBegrenzt begrenzt(Vorlage().Daten.size() + 10);
        schreiben();
    });
    ErwarteGrund(versuch, tmp, "ALLE-LFP.GFP", DateiFehlerGrund(EFBIG));
    ErwarteAltenStand(tmp);
}

TEST(GesamtfahrplanPruefung, VolleFestplatteNenntDenGrund) {
    // The data file takes the record, the index finds the disk full.
    TempOrdner tmp{TempOrdner::ImSpeicher{}};
    VorlageKopieren(tmp);
    const auto versuch = NeueFassungSchreiben(tmp, [&](const std::function<void()>& schreiben) {
        DateiSchrittStoerung voll([](TDateiSchritt s, const fs::path& p) {
            return s == TDateiSchritt::Schreiben && p.filename() == "ALLE-LFP.IND.neu.~neu" ? ENOSPC : 0;
        });
        schreiben();
    });
    ErwarteGrund(versuch, tmp, "ALLE-LFP.IND.neu", DateiFehlerGrund(ENOSPC));
    ErwarteAltenStand(tmp);
}

// A folder the user may not write: the data file (writable itself) takes the record, the index cannot be
// saved. Run by a child process as an ordinary user (root may write anywhere).
TEST(GesamtfahrplanPruefung, SchreibgeschuetzterOrdnerNenntDenGrund) {
    TempOrdner tmp{TempOrdner::ImSpeicher{}};
    VorlageKopieren(tmp);
    for (const char* name : {"ALLE-LFP.GFP", "ALLE-LFP.IND"}) ::chmod((tmp.Pfad() / name).c_str(), 0666);
    ::chmod(tmp.Pfad().c_str(), 0555);
    int rohr[2];
    ASSERT_EQ(::pipe(rohr), 0);
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        ::close(rohr[0]);
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
        const auto versuch =
            NeueFassungSchreiben(tmp, [](const std::function<void()>& schreiben) { schreiben(); });
        std::string bericht = versuch.Fehler + '\n' + std::to_string(versuch.Meldungen.size());
        if (::write(rohr[1], bericht.data(), bericht.size()) != static_cast<ssize_t>(bericht.size()))
            ::_exit(4);
        ::_exit(versuch.Ergebnis ? 1 : 0);
    }
    ::close(rohr[1]);
    std::string bericht;
    char puffer[512];
    for (ssize_t n; (n = ::read(rohr[0], puffer, sizeof puffer)) > 0;)
        bericht.append(puffer, static_cast<std::size_t>(n));
    ::close(rohr[0]);
    int status = 0;
    ::waitpid(kind, &status, 0);
    ::chmod(tmp.Pfad().c_str(), 0700);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0) << bericht;
    EXPECT_EQ(bericht, "Fehler in TGesamtfahrplan.LinienPlanSchreiben(R7H,1): \rFehler in Datei \"" +
                           PfadFuerAnzeige(tmp.Text()) + "ALLE-LFP.IND.neu\": " + DateiFehlerGrund(EACCES) +
                           "\n1");
    ErwarteAltenStand(tmp);
}

// Deleting in a store whose stream is open for reading only: the reason, with the path for the user.
TEST(GesamtfahrplanPruefung, LoeschenNenntDenGrundMitDemPfadDesSystems) {
    TempOrdner tmp{TempOrdner::ImSpeicher{}};
    VorlageKopieren(tmp);
    TGesamtfahrplan g(nullptr);
    g.OrdnerOeffnen(tmp.Text());
    ModalAntworter antworter;
    EXPECT_FALSE(g.DeleteLFP("R7H", 1));
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_EQ(antworter.Anfragen[0].Text, "Fehler in TGesamtfahrplan.DeleteLFP(R7H,1): \rFehler in Datei \"" +
                                              PfadFuerAnzeige(tmp.Text()) +
                                              "ALLE-LFP.GFP\": Die Datei ist nur zum Lesen geöffnet");
    EXPECT_EQ(g.GetLetzterFehler(), antworter.Anfragen[0].Text);
}

// Temporary files of saves that a kill stopped are removed when the store opens.
TEST(GesamtfahrplanPruefung, OeffnenEntferntVerwaisteTemporaereDateien) {
    TempOrdner tmp{TempOrdner::ImSpeicher{}};
    VorlageKopieren(tmp);
    tmp.Schreiben("ALLE-LFP.IND.~neu", "halb");
    tmp.Schreiben("ALLE-LFP.GFP.~neu", "halb");
    TGesamtfahrplan g(nullptr);
    g.OrdnerOeffnen(tmp.Text());
    EXPECT_FALSE(fs::exists(tmp.Pfad() / "ALLE-LFP.IND.~neu"));
    EXPECT_FALSE(fs::exists(tmp.Pfad() / "ALLE-LFP.GFP.~neu"));
    EXPECT_NE(g.LinienPlanHolen("R7H", 1), nullptr);
}
