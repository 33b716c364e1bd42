// The maintenance tools over the whole timetable: the stops whose transfer lists miss lines (ANSCHL.LST),
// the transfer lists derived from the network (UMSTMOGL.LST), and the empty platform file.
#include <gtest/gtest.h>

#include "foundation/listen/LinienList.h"
#include "foundation/tabellen/CsvDokument.h"
#include "tests/timetable_window/FahrplanTestSystem.h"
#include "tests/timetable_window/GleiseAusfuellen.h"
#include "timetable/haltestellen/GleisAngaben.h"
#include "timetable/haltestellen/Haltestelle.h"
#include "timetable_window/werkzeuge/GleiseDateiErstellen.h"
#include "timetable_window/werkzeuge/SystemWerkzeuge.h"

namespace {

void LinienSetzen(int hst, const std::string& linien) {
    THaltestelle* h = Haltestellen->GetHaltestelle(hst);
    if (linien.empty()) {
        h->Linien.reset();
        return;
    }
    h->Linien = std::make_unique<TLinienList>();
    h->Linien->SetCommaText(linien);
}

TEST(FehlendeAnschlusse, ProtokollNenntFehlendeLinienJeHaltestelle) {
    FahrplanTestSystem system;
    Haltestellen->GetHaltestelle(1)->Name = "Große Straße";
    Haltestellen->GetHaltestelle(4)->Name = "Bahnhofsvorplatz Nord Westseite Ost";  // 35 characters
    LinienSetzen(1, "5");
    LinienSetzen(2, "5");
    LinienSetzen(3, "");  // no list: never reported
    LinienSetzen(4, "9");
    std::vector<std::unique_ptr<TLinienPlan>> plaene;
    plaene.push_back(FahrplanTestSystem::Plan("5H", 1, {{1, {700}}, {2, {705}}, {3, {710}}}));
    plaene.push_back(FahrplanTestSystem::Plan("7H", 1, {{4, {700}}, {2, {705}}, {3, {710}}}));
    plaene.push_back(FahrplanTestSystem::Plan("7R", 1, {{3, {800}}, {2, {805}}, {4, {810}}}));
    plaene.push_back(FahrplanTestSystem::Plan("9H", 8, {{2, {700}}, {3, {705}}}));  // type 8: not scanned
    auto xxx = FahrplanTestSystem::Plan("11H", 1, {{2, {700}}, {3, {705}}});
    xxx->Geltungszeit = "XXX";  // not scanned
    plaene.push_back(std::move(xxx));
    plaene.push_back(FahrplanTestSystem::Plan("12H", 2, {{1, {900}}, {2, {905}}}));
    system.Speichern(std::move(plaene));

    std::vector<std::string> gezeigt;
    const TFehlendeAnschlusse ergebnis = FehlendeAnschluesseSuchen(
        *Gesamtfahrplan, *Haltestellen, [&gezeigt](const std::string& t) { gezeigt.push_back(t); });
    // The plans in the order of the store's index.
    EXPECT_EQ(gezeigt, (std::vector<std::string>{"5H 1", "7H 1", "7R 1", "12H 2"}));
    EXPECT_EQ(ergebnis.ErgebnisText(), "4 Linien auf 3 Haltestellen hinzugefügt.");
    // Stops in the order first recorded (7H, then 12H), names in code page 850.
    const std::string golden =
        "Bahnhofsvorplatz Nord Westseite Ost7  9\r\n"
        "Markt                         7,12  5\r\n"
        "Gro\xE1"
        "e Stra\xE1"
        "e                  12  5\r\n";
    EXPECT_EQ(AnschlussListeText(ergebnis, *Haltestellen), golden);
}

TEST(UmstMoglAutomatisch, KreuzungBekommtBeideLinienEndpunktKeine) {
    FahrplanTestSystem system;
    FahrplanTestSystem::Linie("20", 11);
    FahrplanTestSystem::Linie("10", 11);
    LinienSetzen(1, "99");  // dropped: a terminus gets no list
    std::vector<std::unique_ptr<TLinienPlan>> plaene;
    plaene.push_back(FahrplanTestSystem::Plan("20H", 1, {{1, {700}}, {2, {705}}, {3, {710}}}));
    plaene.push_back(FahrplanTestSystem::Plan("20R", 1, {{3, {800}}, {2, {805}}, {1, {810}}}));
    plaene.push_back(FahrplanTestSystem::Plan("10H", 1, {{5, {700}}, {2, {706}}, {6, {712}}}));
    // Line 30 runs 1-2-3 too, but only on a type that is not scanned.
    plaene.push_back(FahrplanTestSystem::Plan("30H", 9, {{5, {700}}, {4, {706}}, {6, {712}}}));
    system.Speichern(std::move(plaene));

    const std::string ziel = system.ordner.Text() + "UMSTMOGL.LST";
    UmstMoglAutomatischErmitteln(*Gesamtfahrplan, *Haltestellen, Linienliste, ziel, nullptr);
    // The stop list in memory keeps the new lists.
    ASSERT_TRUE(Haltestellen->GetHaltestelle(2)->Linien);
    EXPECT_EQ(Haltestellen->GetHaltestelle(2)->Linien->CommaText(), "20,10");
    for (int hst : {1, 3, 4, 5, 6}) EXPECT_FALSE(Haltestellen->GetHaltestelle(hst)->Linien) << hst;
    // The file is a stop list that reads back the same.
    THaltestellen gelesen;
    gelesen.LoadFromFile(ziel, 0);
    ASSERT_TRUE(gelesen.GetHaltestelle(2) && gelesen.GetHaltestelle(2)->Linien);
    EXPECT_EQ(gelesen.GetHaltestelle(2)->Linien->CommaText(), "20,10");
    EXPECT_FALSE(gelesen.GetHaltestelle(1)->Linien);
    EXPECT_EQ(gelesen.GetName(5), "Hafen");
}

TEST(WerkzeugAusgabeOrdner, ProgrammordnerWennBeschreibbarSonstBenutzerordner) {
    TempOrdner ordner;
    EXPECT_EQ(WerkzeugAusgabeOrdner(ordner.Text()), ordner.Text());
    // No file can be created below a path that names a file (whoever runs the test).
    ordner.Schreiben("keinordner", "x");
    const std::string gesperrt = ordner.Text() + "keinordner\\";
    const std::string ausweich = WerkzeugAusgabeOrdner(gesperrt);
    EXPECT_NE(ausweich, gesperrt);
    EXPECT_EQ(ausweich.back(), '\\');
    EXPECT_TRUE(VerzeichnisExistiert(ausweich));
}

// ---- the empty platform file ----

std::string KonfigurationsFehler(const std::string& text) {
    TCSVDocument dokument;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t ende = text.find('\n', start);
        dokument.AddRow(text.substr(start, ende - start));
        if (ende == std::string::npos) break;
        start = ende + 1;
    }
    TGleiseKonfiguration konfiguration;
    return GleiseKonfigurationLesen(dokument, konfiguration);
}

TEST(GleiseDateiErstellen, KonfigurationsfehlerMitBeispielen) {
    struct Fall {
        const char* konfiguration;
        const char* meldung;
    };
    for (const Fall& f : {
             Fall{"",
                  "Die Konfigurationsdatei enthält keine geeigneten Daten.\r\rBeispiele:\r\rH;Altona\r"
                  "H;Varnholm Hbf\rL;R10H\rL;R70R"},
             Fall{"TYP\nH",
                  "Die Konfigurationsdatei enthält keine geeigneten Daten.\r\rBeispiele:\r\rH;Altona\r"
                  "H;Varnholm Hbf\rL;R10H\rL;R70R"},
             Fall{"ART;WERT\nH;Markt",
                  "Die Feldbezeichner in der Konfigurationsdatei sind nicht korrekt oder "
                  "vollständig.\r\rDie erste Zeile muss lauten:\r\rTYP;WERT"},
             Fall{"TYP;WERT\nL;R1H\nX;Markt\nH;",
                  "In der Konfigurationsdatei sind keine Haltestellen "
                  "eingetragen.\r\rBeispiele:\r\rH;Altona\rH;Varnholm Hbf"},
             Fall{"TYP;WERT\nH;Markt\nH;Altstadt",
                  "In der Konfigurationsdatei sind keine Linien eingetragen."
                  "\r\rBeispiele:\r\rL;R10H\rL;R70R"},
             Fall{"WERT;TYP;NOTIZ\nMarkt;H\nR1H;L;x", ""},
         })
        EXPECT_EQ(KonfigurationsFehler(f.konfiguration), f.meldung) << f.konfiguration;
}

TEST(GleiseDateiErstellen, AnUndAbfahrtenDerKonfiguriertenLinienUndHaltestellen) {
    FahrplanTestSystem system;
    std::vector<std::unique_ptr<TLinienPlan>> plaene;
    // Markt has an arrival row and a departure row; trip 3 is deactivated.
    auto werktag = FahrplanTestSystem::Plan(
        "R1H", 1, {{1, {700, 800, 900}}, {2, {705, 805, 905}}, {2, {707, 807, 907}}, {3, {710, 810, 910}}});
    werktag->SetFahrtAktiv(3, false);
    plaene.push_back(std::move(werktag));
    plaene.push_back(FahrplanTestSystem::Plan("R1H", 2, {{1, {930}}, {2, {935}}, {3, {940}}}));
    plaene.push_back(FahrplanTestSystem::Plan("R1R", 1, {{3, {1000}}, {2, {1005}}, {1, {1010}}}));
    plaene.push_back(FahrplanTestSystem::Plan("R2H", 1, {{1, {600}}, {2, {605}}}));  // not configured
    system.Speichern(std::move(plaene));

    TGleiseKonfiguration konfiguration;
    konfiguration.Haltestellen = {"Altstadt", "Markt"};
    konfiguration.Linien = {"R1H", "R1R", "R2"};  // "R2" without its letter matches no plan
    TGleisAngaben angaben(Haltestellen);
    std::vector<std::string> gezeigt;
    GleisAngabenSammeln(*Gesamtfahrplan, *Haltestellen, konfiguration, angaben,
                        [&gezeigt](const std::string& t) { gezeigt.push_back(t); });
    EXPECT_EQ(gezeigt, (std::vector<std::string>{"R1H 1", "R1H 2", "R1R 1"}));
    const std::string ziel = system.ordner.Text() + "GleiseX.csv";
    angaben.DateiSchreiben(ziel);
    EXPECT_EQ(system.ordner.Lesen("GleiseX.csv"),
              "Linie;Ri;WTag;Altstadt;;;Markt;;\r\n"
              ";;;AnZeit;AbZeit;Gleis;AnZeit;AbZeit;Gleis\r\n"
              "R1;H;0;;700;\r\n"  // first stop: departure only
              "R1;H;0;;800;\r\n"
              "R1;H;6;;930;\r\n"        // Saturday
              "R1;R;0;1010;;\r\n"       // last stop: arrival only
              "R1;H;0;;;;705;707;\r\n"  // arrival row and departure row paired
              "R1;H;0;;;;805;807;\r\n"
              "R1;H;6;;;;935;935;\r\n"
              "R1;R;0;;;;1005;1005;\r\n");
    // Filled in by hand (the platform is the last field of each row), the platform data reads it back.
    system.ordner.Schreiben("GleiseX.csv", GleiseAusfuellen(system.ordner.Lesen("GleiseX.csv"), "1"));
    TGleisAngaben gelesen(Haltestellen);
    gelesen.DateiLesen(ziel, GleisGueltigVonStandard(), GleisGueltigBisStandard());
    ASSERT_EQ(gelesen.Count(), 8);
    EXPECT_EQ(gelesen.Items(4)->AnVon, 705);
    EXPECT_EQ(gelesen.Items(4)->AbVon, 707);
    EXPECT_EQ(gelesen.Items(4)->HSt, 2);
    EXPECT_EQ(gelesen.Items(4)->Gleis, "1");
    EXPECT_EQ(gelesen.Items(2)->Wochentage.Werte(), std::vector<std::int32_t>{6});
}

}  // namespace
