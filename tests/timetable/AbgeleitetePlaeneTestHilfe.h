#pragma once
// The fixture of the store's derived plans: a small stop list (1 A, 2 B, 3 C, 4 D, 5 E, 6 X, 7 the
// fare-stage stop), an empty store in a temporary folder, stored plans from a table of rows and tariff
// points for stops.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/common/TempOrdner.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/haltestellen/TarifPunkt.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "timetable/plaene/LinienPlan.h"

// Stops: 1 A, 2 B, 3 C, 4 D, 5 E, 6 X, 7 the fare-stage stop (flag Z, only with zahlgrenze).
constexpr std::int32_t A = 1, B = 2, C = 3, D = 4, E = 5, X = 6, ZG = 7;

struct Zeile {
    std::int32_t hst;
    std::vector<int> zeiten;  // one per trip, -1 empty
};

class AbgeleitetePlaene : public ::testing::Test {
protected:
    void Aufbauen(bool zahlgrenze) {
        tmp.Schreiben("HALT_1", std::string("1;;A\r\n2;;B\r\n3;;C\r\n4;;D\r\n5;;E\r\n6;;X\r\n7;") +
                                    (zahlgrenze ? "Z" : "") + ";Grenze\r\n");
        haltestellen.LoadFromFile(tmp.Text() + "HALT_?");
        gfp = std::make_unique<TGesamtfahrplan>(&haltestellen);
        std::filesystem::create_directories(tmp.Pfad() / "PLAENE");
        gfp->Erzeugen(tmp.Text() + "PLAENE\\");
    }
    void SetUp() override { Aufbauen(true); }

    // Gives the stop a tariff point with these zones (and ring 1).
    void Tarif(std::int32_t nr, std::vector<std::int32_t> zonen) {
        auto tp = std::make_unique<TTarifPunkt>();
        tp->Nummer = nr;
        tp->AnzeigeNummer = nr;
        tp->Tarifbereiche.Anhaengen(1);
        for (auto z : zonen) tp->Tarifzonen.Anhaengen(z);
        tp->Tarifringe.Anhaengen(1);
        haltestellen.GetHaltestelle(nr)->Tarifpunkt = std::move(tp);
    }

    void Speichern(const std::string& linie, int vtag, const std::vector<Zeile>& zeilen, int fahrten,
                   std::vector<int> inaktiv = {}) {
        TLinienPlan plan(&haltestellen);
        plan.Linie = linie;
        plan.VTag = vtag;
        plan.ExtLinie = "E" + linie;
        plan.Geltungszeit = "J26";
        plan.VMittel = 11;
        plan.Farbe1 = 3;
        plan.Verlauf = "@A\\@D\\";
        plan.SetHStAnz(static_cast<int>(zeilen.size()));
        plan.SetFahrtenAnzahl(fahrten);
        for (std::size_t z = 0; z < zeilen.size(); ++z) {
            const int h = static_cast<int>(z) + 1;
            plan.HStNummer[z + 1] = static_cast<std::int16_t>(zeilen[z].hst);
            plan.ZugeordneteHStNummer[z + 1] = static_cast<std::int16_t>(zeilen[z].hst);
            for (int f = 1; f <= fahrten; ++f)
                plan.SetZeit(f, h, zeilen[z].zeiten[static_cast<std::size_t>(f - 1)]);
        }
        for (int f : inaktiv) plan.SetFahrtAktiv(f, false);
        ASSERT_TRUE(gfp->SchreibKlammer([&] { return gfp->LinienPlanSchreiben(plan); }));
    }

    // The rows of a block: stop number and running number, in row order, for rows with a running number.
    static std::vector<std::pair<int, int>> Block(const TLinienPlan& plan, int block) {
        std::vector<std::pair<int, int>> rows;
        const int spalte = plan.SpalteFurDatenart(block, 1);
        for (int h = 1; h <= plan.GetHStAnz(); ++h)
            if (plan.GetZeit(spalte, h) != -1)
                rows.emplace_back(plan.HStNummer[static_cast<std::size_t>(h)], plan.GetZeit(spalte, h));
        return rows;
    }
    static int Zelle(const TLinienPlan& plan, int block, int datenart, int zeile) {
        return plan.GetZeit(plan.SpalteFurDatenart(block, datenart), zeile);
    }

    TempOrdner tmp;
    THaltestellen haltestellen;
    std::unique_ptr<TGesamtfahrplan> gfp;
};

using P = std::pair<int, int>;
