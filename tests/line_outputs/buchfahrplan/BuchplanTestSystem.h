#pragma once
// The timetable system of the book-form timetable's tests, and of the golden files of its print and exports:
// the timetable window's test system with more stops, a footnote table, two operators, line features, the
// line hint file and a calendar for June 2026 (Monday to Friday type 1, Saturday 2, Sunday 3; label "2026").
//
// Line "12" (city bus, operators RVB and LRB, low-floor and bicycles) has plans 12H and 12R for Monday to
// Friday and Sunday, none for Saturday. 12H, Monday to Friday, rows:
//    1 Altstadt, departure area A, barrier-free     6 Hafen
//    2 Markt, request stop, row footnote 5           7 Ende
//    3 Bahnhof (arrival)                             8 "Anschluss nach Hafen" (connection row)
//    4 Bahnhof (departure)                           9 "^Ziel Ende" (destination display, never printed)
//    5 Schule, departure area B
// trips (columns of the plan):
//    1  5.15 footnote 5, boarding only at rows 1-2 (on-demand range of sign -1)
//    2  5.40 on-call trip (AST), rows 1 to 5 only
//    3-9  6.00 to 7.00 every 10 minutes, low-floor: a regular run of one route
//   10  7.20 low-floor, footnote 9 and attribute footnote FA 7, attribute line "12"
//   11  7.45 attribute line "12E" with transport mode 7 (SchnellBus)
//   12  8.30 alighting on demand at rows 6-7 (on-demand range of sign +1)
//   13  9.00 deactivated
//   14 23.47, at Ende 24.05
// Times of a trip from its start: Markt +3, Bahnhof +6 / +8, Schule +11, Hafen +14, Ende +18, the
// connection +25; every trip has the destination display 3201 in row 9.
// Footnotes: 5 'a' "nicht am 24.12.", 7 'b' "Fahrradmitnahme", 9 'c' "nur an Schultagen".
// Hints: KHINWEIS "Linie 12: Barrierefreie Fahrzeuge" and "Zweiter Kurzhinweis", FHINWEIS "Fahrplanhinweis
// zur Linie 12".
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/zeit/DatumZeit.h"
#include "line_outputs/buchfahrplan/Buchfahrplan.h"
#include "settings/ablage/Programmstart.h"
#include "settings/module/EditorEinstellungen.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "tests/timetable_window/FahrplanTestSystem.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/fussnoten/Fussnoten.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/linien/Betreiber.h"
#include "timetable/plaene/LinienPlan.h"
#include "timetable/tarif/TarifInfoLinienMerkmale.h"

class BuchplanTestSystem : public FahrplanTestSystem {
public:
    // Stops added to those of the timetable window's test system.
    static constexpr int HStAnschlussNach = 12;  // "Anschluss nach Hafen"
    static constexpr int HStAnschlussVon = 13;   // "Zubringer von Schule"
    static constexpr int HStZielEnde = 14;       // "^Ziel Ende"
    static constexpr int HStUZunten = 15;        // "-UZunten"
    static constexpr int HStLangerName = 16;     // "Rabenwald Gewerbegebiet Nordost" (31 characters)
    // Row flags words.
    static constexpr std::uint16_t AbfahrtsbereichA = (1 << 9) | TLinienPlan::HStMastAbfahrtsbereich;
    static constexpr std::uint16_t AbfahrtsbereichB = (2 << 9) | TLinienPlan::HStMastAbfahrtsbereich;

    BuchplanTestSystem() {
        altProgrammVerzeichnis = ProgrammVerzeichnis;
        ProgrammVerzeichnis = ordner.Text();
        ordner.Schreiben("LISTEN/HALT_1",
                         "1;;Altstadt\r\n2;;Markt\r\n3;;Bahnhof\r\n4;;Schule\r\n5;;Hafen\r\n6;;Ende\r\n"
                         "7;;-UZoben\r\n8;;-\r\n9;;^Ziel Markt\r\n10;;*Umstieg\r\n11;;!Gesperrt\r\n"
                         "12;;Anschluss nach Hafen\r\n13;;Zubringer von Schule\r\n14;;^Ziel Ende\r\n"
                         "15;;-UZunten\r\n16;;Rabenwald Gewerbegebiet Nordost\r\n");
        Haltestellen->LoadFromFile(ordner.Text() + "LISTEN\\HALT_?");
        Kalender(DatumKodieren(2026, 6, 1), DatumKodieren(2026, 6, 30), [](TDateTime d) {
            const int tage = static_cast<int>(d - DatumKodieren(2026, 6, 1));  // 1.6.2026 is a Monday
            const int wt = tage % 7 + 1;
            const int vtag = wt == 7 ? 3 : wt == 6 ? 2 : 1;
            return std::pair{vtag, vtag};
        });
        Fussnote(5, 'a', "nicht am 24.12.");
        Fussnote(7, 'b', "Fahrradmitnahme");
        Fussnote(9, 'c', "nur an Schultagen");
        ordner.Schreiben("LISTEN/VU.LST",
                         "VU;ABK;NAME;WWW\r\nLRB;LRB;Landesbahn Rabenwald;www.lrb.example\r\n"
                         "RVB;RVB;Rabenwalder Verkehrsbetriebe;www.rvb.example\r\n");
        VerkehrsunternehmenListe->Load(ordner.Text() + "LISTEN\\VU.LST");
        auto linie = std::make_unique<TLinienlisteRec>();
        linie->LINIE = "12";
        linie->EXTLIN = "12";
        linie->VMITTEL = 11;
        linie->Aktiv = true;
        linie->Nr = Linienliste->Count();
        linie->Verkehrsunternehmen.Add("RVB");
        linie->Verkehrsunternehmen.Add("LRB");
        Linienliste->LinieHinzufugen(std::move(linie));
        ordner.Schreiben("DATA/TARIFINF.LST", "M0?,12,\r\nM1?,12,\r\n");
        LinienMerkmale->LoadFromFile(ordner.Text() + "DATA\\TARIFINF.LST");
        ordner.Schreiben("DATA/TEXLINFO.TXT",
                         "\\KHINWEIS{12}\r\nLinie 12: Barrierefreie Fahrzeuge\r\n"
                         "\\KHINWEIS{12}\r\nZweiter Kurzhinweis\r\n"
                         "\\FHINWEIS{12}\r\nFahrplanhinweis zur Linie 12\r\n"
                         "\\KHINWEIS{7}\r\nAndere Linie\r\n");
        ErweiterteEinstellungen->DATPath = "DATA\\";
    }
    ~BuchplanTestSystem() { ProgrammVerzeichnis = altProgrammVerzeichnis; }

    static void Fussnote(int fn, char buchstabe, const std::string& text) {
        auto f = std::make_unique<TFussnote>();
        f->FN = fn;
        f->BU = buchstabe;
        f->TEXT = text;
        Fussnoten->Add(std::unique_ptr<TQDSRec>(std::move(f)));
        Fussnoten->IndexNeuAufbauen();
    }

    // A trip of line 12H leaving Altstadt at the minute of the day, with the rows from..to of its route.
    static void Fahrt12H(TLinienPlan& plan, int f, int abfahrt, int von = 1, int bis = 8) {
        static constexpr int versatz[] = {0, 3, 6, 8, 11, 14, 18, 25};
        for (int r = von; r <= bis; ++r) plan.SetZeit(f, r, MinutenZuHHMM(abfahrt + versatz[r - 1]));
        plan.SetZeit(f, 9, ZielanzeigeMarke);
    }

    // Line 12H for Monday to Friday, as the header describes it.
    static std::unique_ptr<TLinienPlan> Linie12H() {
        auto plan = Plan("12H", 1,
                         {{1, {}},
                          {2, {}},
                          {3, {}},
                          {3, {}},
                          {4, {}},
                          {5, {}},
                          {6, {}},
                          {HStAnschlussNach, {}},
                          {HStZielEnde, {}}});
        plan->ExtLinie = "12";
        plan->Verlauf = "@Altstadt\\Markt\\Bahnhof\\Schule\\Hafen\\@Ende\\";
        plan->LinFussnote = 9;
        plan->SetFahrtenAnzahl(14);
        plan->SetHStFlags(1, AbfahrtsbereichA | TLinienPlan::HStBarrierefrei);
        plan->SetHStFlags(2, TLinienPlan::HStBedarfshaltestelle);
        plan->HStAttribute.SetAttribut(2, 5);
        plan->SetHStFlags(5, AbfahrtsbereichB);
        plan->SetHStFlags(8, TLinienPlan::HStAnschlusszeile);
        const int starts[] = {5 * 60 + 15, 5 * 60 + 40, 6 * 60,      6 * 60 + 10, 6 * 60 + 20,
                              6 * 60 + 30, 6 * 60 + 40, 6 * 60 + 50, 7 * 60,      7 * 60 + 20,
                              7 * 60 + 45, 8 * 60 + 30, 9 * 60,      23 * 60 + 47};
        for (int f = 1; f <= 14; ++f) Fahrt12H(*plan, f, starts[f - 1], 1, f == 2 ? 5 : 8);
        plan->SetFussnote1(1, 5);
        plan->BedarfHalte.EintragHinzufugen(-1, 1, 1, 2);
        plan->SetASTFahrt(2, true);
        for (int f = 3; f <= 10; ++f) plan->SetNiederflurFahrt(f, true);
        TFahrtattribut a10;
        a10.Linie = "12";
        a10.FussnoteFA = 7;
        plan->SetAttribute(10, a10);
        plan->SetFussnote1(10, 9);
        TFahrtattribut a11;
        a11.Linie = "12E";
        a11.VMittel = 7;
        plan->SetAttribute(11, a11);
        plan->BedarfHalte.EintragHinzufugen(+1, 12, 6, 7);
        plan->SetFahrtAktiv(13, false);
        return plan;
    }

    // Line 12R for Monday to Friday: Ende to Altstadt, three trips an hour apart.
    static std::unique_ptr<TLinienPlan> Linie12R() {
        auto plan = Plan("12R", 1,
                         {{6, {630, 730, 830}},
                          {5, {634, 734, 834}},
                          {4, {637, 737, 837}},
                          {3, {640, 740, 840}},
                          {2, {645, 745, 845}},
                          {1, {648, 748, 848}}});
        plan->ExtLinie = "12";
        plan->Verlauf = "@Ende\\Schule\\@Altstadt\\";
        return plan;
    }

    // The Sunday plans: two trips each.
    static std::unique_ptr<TLinienPlan> Linie12Sonntag(const std::string& schluessel) {
        auto plan = Plan(schluessel, 3, {{1, {900, 1000}}, {3, {906, 1006}}, {6, {918, 1018}}});
        if (schluessel == "12R")
            plan = Plan(schluessel, 3, {{6, {930, 1030}}, {3, {942, 1042}}, {1, {948, 1048}}});
        plan->ExtLinie = "12";
        return plan;
    }

    // Writes the four plans of line 12 into the store.
    void Linie12Speichern() {
        std::vector<std::unique_ptr<TLinienPlan>> plaene;
        plaene.push_back(Linie12H());
        plaene.push_back(Linie12R());
        plaene.push_back(Linie12Sonntag("12H"));
        plaene.push_back(Linie12Sonntag("12R"));
        Speichern(std::move(plaene));
    }

    // Laden without marks, filters or period.
    static int Laden(TBuchfahrplan& buch, const std::string& linie, int vtag) {
        return buch.Laden(linie, vtag, TBuchplanFahrtMarken{}, TBuchplanZeilenMarken{}, false, "", nullptr,
                          nullptr, 0, 0);
    }

private:
    std::string altProgrammVerzeichnis;
};
