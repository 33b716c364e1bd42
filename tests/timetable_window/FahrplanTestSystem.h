#pragma once
// A small timetable system for the timetable window's tests, in the global objects as the program holds
// them: a stop list, a store written with the system's own writer, lines of the line list, a calendar
// file and the seam's clock. Everything is freed and the clock restored when the object goes.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/system/ModalSeam.h"
#include "foundation/zeit/DatumZeit.h"
#include "settings/QuoradaEinstellungen.h"
#include "tests/common/TempOrdner.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/darstellung/FarbTabellen.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/kalender/QuoradaKalender.h"
#include "timetable/linien/Linien.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "timetable/plaene/LinienPlan.h"

// One row of a test plan: its stop (both stop numbers) and the cells of the trips (-1 empty).
struct TTestPlanZeile {
    int Haltestelle;
    std::vector<int> Zellen;
};

class FahrplanTestSystem {
public:
    // Stops 1 "Altstadt", 2 "Markt", 3 "Bahnhof", 4 "Schule", 5 "Hafen", 6 "Ende", the connection-row
    // stops 7 "-UZoben" and 8 "-", 9 "^Ziel Markt" (a destination display), 10 "*Umstieg" (a transfer-time
    // entry) and 11 "!Gesperrt" (no real stop); an empty store.
    FahrplanTestSystem() {
        GlobaleObjekteAnlegen();
        QuoradaEinstellungen->SetDefaults();
        ordner.Schreiben("LISTEN/HALT_1",
                         "1;;Altstadt\r\n2;;Markt\r\n3;;Bahnhof\r\n4;;Schule\r\n5;;Hafen\r\n6;;Ende\r\n"
                         "7;;-UZoben\r\n8;;-\r\n9;;^Ziel Markt\r\n10;;*Umstieg\r\n11;;!Gesperrt\r\n");
        Haltestellen->LoadFromFile(ordner.Text() + "LISTEN\\HALT_?");
        std::filesystem::create_directories(ordner.Pfad() / "PLAENE");
        Gesamtfahrplan->Erzeugen(ordner.Text() + "PLAENE\\");
        altUhr = UhrSetzen({});
    }
    ~FahrplanTestSystem() {
        UhrSetzen(altUhr);
        GlobaleObjekteFreigeben();
    }
    FahrplanTestSystem(const FahrplanTestSystem&) = delete;
    FahrplanTestSystem& operator=(const FahrplanTestSystem&) = delete;

    // A plan of the key and type over the rows (trips as many as the longest row), explicit model.
    static std::unique_ptr<TLinienPlan> Plan(const std::string& linie, int vtag,
                                             const std::vector<TTestPlanZeile>& zeilen, int vmittel = 11) {
        auto plan = std::make_unique<TLinienPlan>(Haltestellen);
        plan->SetZeitenModell(1);
        plan->Linie = linie;
        plan->ExtLinie = linie.empty()                                  ? linie
                         : (linie.back() == 'H' || linie.back() == 'R') ? linie.substr(0, linie.size() - 1)
                                                                        : linie;
        plan->VTag = vtag;
        plan->VMittel = static_cast<std::uint8_t>(vmittel);
        plan->Geltungszeit = "2026";
        std::size_t fahrten = 0;
        for (const TTestPlanZeile& z : zeilen) fahrten = std::max(fahrten, z.Zellen.size());
        plan->SetHStAnz(static_cast<int>(zeilen.size()));
        plan->SetFahrtenAnzahl(static_cast<int>(fahrten));
        for (std::size_t r = 0; r < zeilen.size(); ++r) {
            const auto hst = static_cast<std::size_t>(r + 1);
            plan->HStNummer[hst] = static_cast<std::int16_t>(zeilen[r].Haltestelle);
            plan->ZugeordneteHStNummer[hst] = static_cast<std::int16_t>(zeilen[r].Haltestelle);
            for (std::size_t f = 0; f < zeilen[r].Zellen.size(); ++f)
                plan->SetZeit(static_cast<int>(f) + 1, static_cast<int>(hst), zeilen[r].Zellen[f]);
        }
        return plan;
    }
    // The standard plan of a key: three stops, three trips at 7:00, 8:00 and 9:00.
    static std::unique_ptr<TLinienPlan> StandardPlan(const std::string& linie, int vtag, int vmittel = 11) {
        return Plan(linie, vtag, {{1, {700, 800, 900}}, {2, {705, 805, 905}}, {3, {710, 810, 910}}}, vmittel);
    }

    // Writes the plans into the store in one write bracket.
    void Speichern(std::vector<std::unique_ptr<TLinienPlan>> plaene) {
        ASSERT_TRUE(Gesamtfahrplan->SchreibKlammer([&] {
            for (auto& p : plaene)
                if (!Gesamtfahrplan->LinienPlanSchreiben(*p)) return false;
            return true;
        }));
    }
    void Speichern(std::unique_ptr<TLinienPlan> plan) {
        std::vector<std::unique_ptr<TLinienPlan>> plaene;
        plaene.push_back(std::move(plan));
        Speichern(std::move(plaene));
    }

    // A line of the line list (name without direction letter) with its transport mode.
    static void Linie(const std::string& name, int vmittel) {
        auto rec = std::make_unique<TLinienlisteRec>();
        rec->LINIE = name;
        rec->EXTLIN = name;
        rec->VMITTEL = static_cast<std::uint8_t>(vmittel);
        rec->Aktiv = true;
        rec->Nr = Linienliste->Count();
        Linienliste->LinieHinzufugen(std::move(rec));
    }

    // The calendar file: one line per day from von to bis, its types from the function (VTag, VTagV).
    void Kalender(TDateTime von, TDateTime bis, const std::function<std::pair<int, int>(TDateTime)>& typen,
                  const std::string& geltung = "2026") {
        TKalenderTagesListe liste;
        for (TDateTime d = von; d <= bis; d += 1) {
            auto zeile = std::make_unique<TKalenderzeilendaten>();
            zeile->Datum = d;
            const auto [vtag, vtagv] = typen(d);
            zeile->VTag = vtag;
            zeile->VTagV = vtagv;
            zeile->Geltung = geltung;
            liste.Add(std::move(zeile));
        }
        QuoradaKalender->DateinameSetzen(ordner.Text() + "DATA\\KALENDER.TXT");
        ordner.Schreiben("DATA/KALENDER.TXT", "");
        QuoradaKalender->AlleZeilenSchreiben(&liste);
    }

    // The colour tables: lines "FARBE;NAME;R;G;B;;;;;;" of the system table.
    void Farben(const std::string& zeilen) {
        ordner.Schreiben("DATA/FARBSYS.TXT", "FARBE;NAME;R;G;B;C;M;Y;K;FPBFSTR;DOSCOL\r\n" + zeilen);
        FarbTabellen->LoadFromFiles(ordner.Text() + "DATA\\FARBSYS.TXT", ordner.Text() + "DATA\\FARBUSR.TXT");
    }

    // The seam's clock stands at the date and time.
    static void Uhr(TDateTime jetzt) {
        UhrSetzen([jetzt] { return jetzt; });
    }

    std::string DatenDatei() const { return ordner.Lesen("PLAENE/ALLE-LFP.GFP"); }
    std::string IndexDatei() const { return ordner.Lesen("PLAENE/ALLE-LFP.IND"); }

    TempOrdner ordner;

private:
    TUhrFunktion altUhr;
};
