// The line-preset editor without its window: the legs read from and shown in the edits, the preset the
// editor opens for a request, how its close answer changes the request (Cancel hands nothing over), and
// the explanation of the search methods.
#include <gtest/gtest.h>

#include <memory>

#include "foundation/listen/MyStringList.h"
#include "foundation/system/ModalSeam.h"
#include "planner/anfrage/Fahrtwunsch.h"
#include "planner/anfrage/Linienvorgabe.h"
#include "shell/anfrage/LinienvorgabeBearbeitung.h"
#include "tests/common/TempOrdner.h"
#include "timetable/grund/VerkehrsmittelCodes.h"
#include "timetable/linien/Linien.h"

namespace {

// Reads one leg's lines with 1-based indices from 1 to GetLinienAnzahl, in stored order.
std::vector<std::string> Linien(const TLinienvorgabe& v, int abschnitt) {
    std::vector<std::string> linien;
    for (int k = 1; k <= v.GetLinienAnzahl(abschnitt); ++k) linien.push_back(v.GetLinie(abschnitt, k));
    return linien;
}

// The night line N1 in the global line list while the test runs.
class MitNachtlinie : public ::testing::Test {
protected:
    // Installs a list holding N1 with kind vmNachtBus as the global Linienliste and keeps the
    // previous pointer. TearDown puts that pointer back so later tests see the old list; the list
    // is a member, so it outlives the global's use of it.
    void SetUp() override {
        auto rec = std::make_unique<TLinienlisteRec>();
        rec->LINIE = "N1";
        rec->EXTLIN = "N1";
        rec->VMITTEL = vmNachtBus;
        rec->Aktiv = true;
        liste.LinieHinzufugen(std::move(rec));
        alt = Linienliste;
        Linienliste = &liste;
    }
    void TearDown() override { Linienliste = alt; }
    TLinienliste liste;
    TLinienliste* alt = nullptr;
};

// Edit texts 0..9 feed legs 1..10. "5, 6;x12 ABCDEFG" is split on commas, semicolons and spaces,
// upper-cased, and cut to five characters ("ABCDE"). Twelve entries in leg 3 keep only the first
// nine. The night flag set beforehand is recomputed to false, and it turns true once leg 6 holds
// "n1", the line the fixture lists as a night bus.
TEST_F(MitNachtlinie, AbschnitteAusDenEingabefeldern) {
    TLinienvorgabe v;
    v.SetName("Arbeit");
    v.StartHSt = 4;
    std::array<std::string, 10> texte;
    texte[0] = "5, 6;x12 ABCDEFG";
    texte[2] = "1 2 3 4 5 6 7 8 9 10 11 12";
    v.SetNachtlinie(true);
    AbschnitteUebernehmen(v, texte);
    EXPECT_EQ(Linien(v, 1), (std::vector<std::string>{"5", "6", "X12", "ABCDE"}));
    EXPECT_EQ(v.GetLinienAnzahl(2), 0);
    EXPECT_EQ(Linien(v, 3), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    EXPECT_FALSE(v.GetNachtlinie());
    // Name and stops stay.
    EXPECT_EQ(v.GetName(), "Arbeit");
    EXPECT_EQ(v.StartHSt, 4);
    // AbschnittText joins a leg's lines with single spaces.
    EXPECT_EQ(AbschnittText(v, 1), "5 6 X12 ABCDE");

    texte[5] = "n1";
    AbschnitteUebernehmen(v, texte);
    EXPECT_TRUE(v.GetNachtlinie());
    EXPECT_EQ(AbschnittText(v, 6), "N1");
}

// A preset folder with the presets of route 1 -> 2.
class LinienvorgabeOeffnenTest : public ::testing::Test {
protected:
    // Stores a preset for route 1 -> 2 under the given name in the temporary folder, with only leg
    // 1 filled.
    void Speichern(const std::string& name, const std::string& leg1) {
        TLinienvorgabe v;
        v.LINPath = ordner.Text();
        v.StartHSt = 1;
        v.ZielHSt = 2;
        std::array<std::string, 10> texte;
        texte[0] = leg1;
        AbschnitteUebernehmen(v, texte);
        v.SaveByName(name);
    }
    // Returns "name:leg 1", so ":" means an empty preset was opened with no name.
    std::string Geoeffnet(const std::string& uebergebenName) {
        TLinienvorgabe uebergeben;
        uebergeben.LINPath = ordner.Text();
        uebergeben.SetName(uebergebenName);
        TLinienvorgabe form;
        // The last argument ends up as UberHSt, as the test with 7 below shows.
        LinienvorgabeOeffnen(form, 1, 2, uebergeben, 0);
        EXPECT_EQ(form.StartHSt, 1);
        EXPECT_EQ(form.ZielHSt, 2);
        return form.GetName() + ":" + AbschnittText(form, 1);
    }
    TempOrdner ordner;
};

// Lookup order: the handed name if it was stored, else "Standard", else the last stored preset
// ("Nacht", saved after "Abend"). The unknown name "Fehlt" falls back the same way.
TEST_F(LinienvorgabeOeffnenTest, StandardSonstDieLetzteSonstLeer) {
    EXPECT_EQ(Geoeffnet(""), ":");
    Speichern("Abend", "5");
    Speichern("Nacht", "N1");
    EXPECT_EQ(Geoeffnet(""), "Nacht:N1");       // no "Standard": the last stored
    EXPECT_EQ(Geoeffnet("Abend"), "Abend:5");   // the handed name
    EXPECT_EQ(Geoeffnet("Fehlt"), "Nacht:N1");
    Speichern("Standard", "6");
    EXPECT_EQ(Geoeffnet(""), "Standard:6");
}

// A handed preset named AktuellName ("$Current$") is shown with its own legs, even though a
// "Standard" preset exists. The via stop 7 is put into the form.
TEST_F(LinienvorgabeOeffnenTest, UngespeicherteVorgabeWirdUnveraendertGezeigt) {
    Speichern("Standard", "6");
    TLinienvorgabe uebergeben;
    uebergeben.LINPath = ordner.Text();
    std::array<std::string, 10> texte;
    texte[1] = "3 4";
    AbschnitteUebernehmen(uebergeben, texte);
    uebergeben.SetName(TLinienvorgabe::AktuellName);
    TLinienvorgabe form;
    LinienvorgabeOeffnen(form, 1, 2, uebergeben, 7);
    EXPECT_EQ(form.GetName(), "$Current$");
    EXPECT_EQ(AbschnittText(form, 2), "3 4");
    EXPECT_EQ(form.UberHSt, 7);
}

// mrOk takes over the editor's preset and switches presets on. mrNo takes it over but switches
// presets off. mrCancel leaves both the flag and the request's preset as they were.
TEST(LinienvorgabeAntwort, AusSchaltetAbOkAnAbbrechenUebergibtNichts) {
    struct Fall {
        const char* name;
        int ergebnis;
        bool ohneVorher;
        bool ohneNachher;
        bool uebernommen;
    };
    const Fall faelle[] = {
        {"OK", mrOk, true, false, true},
        {"Aus", mrNo, false, true, true},
        {"Abbrechen", mrCancel, true, true, false},
        {"Abbrechen bei eingeschalteter Vorgabe", mrCancel, false, false, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TFahrtwunsch wunsch;
        wunsch.OhneLinienvorgabe = f.ohneVorher;
        TMyStringList alt;
        alt.Add("1");
        wunsch.Linienvorgabe.SetLinien(1, alt);
        TLinienvorgabe editor;
        TMyStringList neu;
        neu.Add("5");
        editor.SetLinien(1, neu);
        editor.SetName("$Current$");
        LinienvorgabeAntwortUebernehmen(wunsch, editor, f.ergebnis);
        EXPECT_EQ(wunsch.OhneLinienvorgabe, f.ohneNachher);
        // The request starts with "1" in leg 1 and an empty name, and the editor holds "5" named
        // "$Current$". Taking over copies both the lines and the name.
        EXPECT_EQ(wunsch.Linienvorgabe.GetLinie(1, 1), f.uebernommen ? "5" : "1");
        EXPECT_EQ(wunsch.Linienvorgabe.GetName(), f.uebernommen ? "$Current$" : "");
    }
}

// rfind at position 0 checks the opening sentence as a prefix. Headings are wrapped in "#UUU ...
// #uuu" between blank carriage returns. Seven "\r\r" separators give eight paragraphs.
TEST(Suchverfahren, AchtAbsaetzeMitZweiWagenruecklaeufen) {
    const std::string text = SuchverfahrenText();
    EXPECT_EQ(text.rfind("Quorada bietet drei unterschiedliche Verfahren", 0), 0u);
    EXPECT_NE(text.find("aktivieren:\r\r#UUUSuchverfahren A:#uuu\r\rFindet immer"), std::string::npos);
    EXPECT_NE(text.find("Verbindung. \r\r#UUUSuchverfahren B:#uuu\r\r"), std::string::npos);
    EXPECT_NE(text.find("zu lang ist. \r\r#UUULinienvorgabe LV:#uuu\r\r"), std::string::npos);
    const std::string schluss = "Zeitraumfahrpläne.";
    EXPECT_EQ(text.substr(text.size() - schluss.size()), schluss);
    std::size_t absaetze = 1;
    // The search resumes two characters past each match, so a run of "\r\r\r\r" counts as two
    // separators.
    for (std::size_t p = text.find("\r\r"); p != std::string::npos; p = text.find("\r\r", p + 2)) ++absaetze;
    EXPECT_EQ(absaetze, 8u);
}

}  // namespace
