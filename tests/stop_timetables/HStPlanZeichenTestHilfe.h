#pragma once
// What the drawing tests of stop timetables share: the global objects, a recording canvas at 508 dpi (one
// logical unit of 1/200 cm is one device pixel) under a 200-units-per-centimetre mapping, a stop timetable
// of the bus line 510 in direction H, and its drawing on an A4 page (19.69 x 29.7 cm, printed).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "foundation/druck/Canvas.h"
#include "foundation/druck/EnhCanvas.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "stop_timetables/modell/Haltestellenfahrplan.h"
#include "stop_timetables/zeichnen/HStPlanZeichnung.h"
#include "tests/common/AufzeichnenderCanvas.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/haltestellen/Haltestelle.h"
#include "timetable/haltestellen/Haltestellen.h"

constexpr int HStPlanTestDpi = 508;

// A font size in points as logical units of the drawing.
inline int PunkteZuEinheiten(double punkte) {
    return static_cast<int>(std::lround(HStPlanEinheitenProCm * punkte * 2.54 / 72));
}

class HStPlanZeichenTest : public testing::Test {
protected:
    explicit HStPlanZeichenTest(int breite = 4000, int hoehe = 6000) : geraet(breite, hoehe, HStPlanTestDpi) {
        GlobaleObjekteAnlegen();
        plan.Linie = "510";
        plan.LinieMitRichtung = "510H";
        plan.ExtLinie = "510";
        plan.VMittel = 11;
    }
    ~HStPlanZeichenTest() override {
        canvas.End();
        GlobaleObjekteFreigeben();
    }
    void SetUp() override { enh.SetMetricMapping(HStPlanEinheitenProCm, 1.0); }

    // A stop of the global list; its number is its place in the list (stop 0 is the list's placeholder).
    static THaltestelle& HaltestelleAnlegen(int nummer, const std::string& name) {
        auto h = std::make_unique<THaltestelle>();
        h->Nummer = nummer;
        h->Name = name;
        THaltestelle& r = *h;
        Haltestellen->Add(std::unique_ptr<TCustomHaltestelle>(std::move(h)));
        return r;
    }

    // The names of the day types 1 to 3 in the settings.
    static void VTageNamenSetzen() {
        ErweiterteEinstellungen->VTageNamen[1] = "Montag - Freitag";
        ErweiterteEinstellungen->VTageNamen[2] = "Samstag";
        ErweiterteEinstellungen->VTageNamen[3] = "Sonn- und Feiertag";
    }

    // Forgets what the canvas recorded so far.
    void AufzeichnungLeeren() {
        geraet.Texte.clear();
        geraet.Flaechen.clear();
        geraet.Linien.clear();
    }

    // The drawing of the timetable in a layout, not drawn yet.
    std::unique_ptr<THStPlanZeichnung> Zeichnung(std::int32_t layout) {
        plan.Einstellungen.Layout = layout;
        return std::make_unique<THStPlanZeichnung>(enh, plan.Einstellungen, &plan, false, 0, 0, 19.69, 29.7,
                                                   1);
    }
    // The whole page drawn.
    std::unique_ptr<THStPlanZeichnung> Seite(std::int32_t layout) {
        auto z = Zeichnung(layout);
        z->Zeichnen();
        return z;
    }

    // The texts that contain teil, in drawing order.
    std::vector<TAufgezeichneterText> TexteMitTeil(const std::string& teil) const {
        std::vector<TAufgezeichneterText> gefunden;
        for (const auto& t : geraet.Texte)
            if (t.Text.find(teil) != std::string::npos) gefunden.push_back(t);
        return gefunden;
    }

    AufzeichnenderCanvas geraet;
    TCanvas canvas{&geraet};
    TEnhCanvas enh{&canvas};
    THaltestellenfahrplan plan;
};
