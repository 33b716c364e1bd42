// The rules of the stop-timetable screen view without a window: zoom steps and limits, picture sizes,
// paper colours, caption and print title, the page picture and the printing of one timetable.
#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <cmath>
#include <string>
#include <vector>

#include "foundation/druck/Canvas.h"
#include "foundation/druck/DruckAusgabe.h"
#include "foundation/druck/EnhCanvas.h"
#include "foundation/druck/ProgrammSchriften.h"
#include "settings/ablage/Programmstart.h"
#include "stop_timetables/modell/Haltestellenfahrplan.h"
#include "stop_timetables/zeichnen/HStPlanAnsicht.h"
#include "tests/common/TestOrdner.h"
#include "tests/shell/BeispielGlobaleObjekte.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/kalender/QuoradaKalender.h"
#include "timetable/plaene/Gesamtfahrplan.h"

namespace {

// Each case starts a fresh view at its own zoom, applies one step, and then checks the zoom and
// both "possible" flags. The cases show that zoom is clamped to 0.1…2.0 and that a flag turns
// false at its limit. For example, 1.5 × 1.4 = 2.1 becomes 2.0, 0.12 / 1.4 ≈ 0.086 becomes 0.1,
// and 1.9 × √1.4 ≈ 2.25 becomes 2.0.
TEST(HStPlanAnsicht, ZoomSchritteUndGrenzen) {
    // One wheel detent of 120 scales by √1.4 ≈ 1.1832, so two detents equal one menu step of 1.4.
    const double wurzel = std::sqrt(1.4);
    struct Fall {
        const char* name;
        double start;
        // This is a plain function pointer, so the case lambdas must be captureless. They use only
        // literals; the expected values that need wurzel live in the data fields.
        void (*schritt)(THStPlanAnsicht&);
        double zoom;
        bool groesser;
        bool kleiner;
    };
    const Fall faelle[] = {
        {"1.5 x 1.4 hält bei 2.0", 1.5, [](THStPlanAnsicht& a) { a.Vergroessern(); }, 2.0, false, true},
        {"0.12 / 1.4 hält bei 0.1", 0.12, [](THStPlanAnsicht& a) { a.Verkleinern(); }, 0.1, true, false},
        {"1.0 x 1.4", 1.0, [](THStPlanAnsicht& a) { a.Vergroessern(); }, 1.4, true, true},
        {"1.4 / 1.4", 1.4, [](THStPlanAnsicht& a) { a.Verkleinern(); }, 1.0, true, true},
        {"Rad vom Benutzer weg", 1.0, [](THStPlanAnsicht& a) { a.Rad(120); }, wurzel, true, true},
        {"Rad zum Benutzer hin", 1.0, [](THStPlanAnsicht& a) { a.Rad(-120); }, 1.0 / wurzel, true, true},
        {"Rad ohne Ausschlag", 1.0, [](THStPlanAnsicht& a) { a.Rad(0); }, 1.0, true, true},
        {"Rad über 2.0", 1.9, [](THStPlanAnsicht& a) { a.Rad(120); }, 2.0, false, true},
        {"zu groß gesetzt", 1.0, [](THStPlanAnsicht& a) { a.ZoomSetzen(7.5); }, 2.0, false, true},
        {"zu klein gesetzt", 1.0, [](THStPlanAnsicht& a) { a.ZoomSetzen(0.0); }, 0.1, true, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // A new view per case keeps the previous case's zoom from carrying over.
        THStPlanAnsicht a(96);
        // ZoomSetzen clamps as well, as the cases 7.5 → 2.0 and 0.0 → 0.1 show.
        a.ZoomSetzen(f.start);
        f.schritt(a);
        // The tolerance absorbs the rounding of products and quotients of √1.4.
        EXPECT_NEAR(a.Zoom(), f.zoom, 1e-12);
        EXPECT_EQ(a.VergroessernMoeglich(), f.groesser);
        EXPECT_EQ(a.VerkleinernMoeglich(), f.kleiner);
    }
    // Two wheel steps make one menu step.
    THStPlanAnsicht a(96);
    // This expects a fresh view to start at zoom 1.0: 1.0 × √1.4 × √1.4 = 1.4.
    a.Rad(120);
    a.Rad(120);
    EXPECT_NEAR(a.Zoom(), 1.4, 1e-12);
}

// The cases fit the rule of base size × zoom, rounded, plus one. For example, at 96 ppi and zoom
// 1.4 the height is 1068 × 1.4 = 1495.2, rounded to 1495, plus 1 gives 1496, and the width 769 ×
// 1.4 = 1076.6 gives 1077 + 1 = 1078. Units per cm are 200 / zoom rounded (200 / 1.4 ≈ 142.9 →
// 143) and do not depend on ppi.
TEST(HStPlanAnsicht, BildgroessenUndEinheiten) {
    struct Fall {
        int ppi;
        double zoom;
        int hoehe;  // picture at the zoom
        int breite;
        int einheiten;
    };
    // 96 ppi: 28.0 cm are 1058.27 pixels (+10: 1068), 20.2 cm 763.46 (+6: 769).
    const Fall faelle[] = {
        {96, 1.0, 1069, 770, 200},  {96, 2.0, 2137, 1539, 100}, {96, 0.1, 108, 78, 2000},
        {96, 1.4, 1496, 1078, 143}, {120, 1.0, 1334, 961, 200},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.ppi) + " ppi, Zoom " + std::to_string(f.zoom));
        THStPlanAnsicht a(f.ppi);
        a.ZoomSetzen(f.zoom);
        EXPECT_EQ(a.BildHoehe(), f.hoehe);
        EXPECT_EQ(a.BildBreite(), f.breite);
        EXPECT_EQ(a.EinheitenProCm(), f.einheiten);
    }
    // The zoom-1 base sizes are one pixel smaller than BildHoehe and BildBreite at zoom 1.0 (1069
    // and 770).
    EXPECT_EQ(THStPlanAnsicht(96).HoeheBeiEins(), 1068);
    EXPECT_EQ(THStPlanAnsicht(96).BreiteBeiEins(), 769);
}

// Colours are tested as integers. The 0x02 high byte on the paper yellow still counts as yellow,
// while other values, including the RGB(255, 255, 0) yellow and a negative system colour, are
// neither white nor yellow.
TEST(HStPlanAnsicht, PapierfarbenWeissGelbOderKeine) {
    struct Fall {
        TFarbe farbe;
        bool weiss;
        bool gelb;
    };
    const Fall faelle[] = {
        {0xFFFFFF, true, false},
        {61695, false, true},  // RGB(255, 240, 0)
        {0x02000000 + 61695, false, true},
        {0x00CCDDEE, false, false},
        {0x00FFFF, false, false},  // pure yellow is not the paper yellow
        {0, false, false},
        {-16777201, false, false},  // a system colour
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.farbe);
        EXPECT_EQ(THStPlanAnsicht::IstWeiss(f.farbe), f.weiss);
        EXPECT_EQ(THStPlanAnsicht::IstGelb(f.farbe), f.gelb);
    }
    // The constant itself must convert to the same (255, 240, 0) that IstGelb accepts.
    const QColor gelb = FarbeAlsQColor(THStPlanAnsicht::PapierGelb);
    EXPECT_EQ(gelb, QColor(255, 240, 0));
}

// A printer whose page is a picture (one pixel per drawing unit of A4 at 508 dpi would be large: 100 dpi
// suffice to see the drawing) and which keeps the job's steps.
class TBildDrucker : public TDruckAusgabe {
public:
    // 827 × 1169 pixels at 3937 dots per metre (about 100 dpi) is an A4 page of 8.27 × 11.69
    // inches. The members are declared in the order bild_, canvas_, enh_, so each exists before
    // the next takes its address.
    TBildDrucker() : bild_(827, 1169, QImage::Format_RGB32), canvas_(&bild_, false), enh_(&canvas_) {
        bild_.setDotsPerMeterX(3937);
        bild_.setDotsPerMeterY(3937);
    }
    void SetTitle(const std::string& t) override { Titel.push_back(t); }
    void SetOrientation(int o) override { Orientierungen.push_back(o); }
    void SetCopies(int) override {}
    void BeginDoc() override {
        // Clearing to white at every job start lets a second print be compared pixel for pixel
        // with the first.
        bild_.fill(Qt::white);
        canvas_.Begin();
        Schritte.push_back("BeginDoc");
    }
    void EndDoc() override {
        canvas_.End();
        Schritte.push_back("EndDoc");
    }
    void Abort() override {
        canvas_.End();
        Schritte.push_back("Abort");
    }
    void NewPage() override { Schritte.push_back("NewPage"); }
    int PageWidth() const override { return bild_.width(); }
    int PageHeight() const override { return bild_.height(); }
    TEnhCanvas& DruckCanvas() override { return enh_; }
    // This samples every third pixel in both directions (about one in nine) and counts those with
    // grey below 128, which is enough to compare two prints of the same page.
    int DunklePixel() const {
        int n = 0;
        for (int y = 0; y < bild_.height(); y += 3)
            for (int x = 0; x < bild_.width(); x += 3)
                if (qGray(bild_.pixel(x, y)) < 128) ++n;
        return n;
    }

    // These record every call in order, so the test can check titles, orientations and the
    // begin/end sequence of repeated jobs.
    std::vector<std::string> Titel;
    std::vector<int> Orientierungen;
    std::vector<std::string> Schritte;

private:
    QImage bild_;
    TCanvas canvas_;
    TEnhCanvas enh_;
};

class HStPlanAnsichtBeispiel : public testing::Test {
protected:
    // The member initialiser builds the example global objects first; the fonts are installed
    // afterwards in the body, and their result is kept for the picture test.
    HStPlanAnsichtBeispiel() : beispiel(BeispielOrdner()) {
        schriften =
            ProgrammSchriftenInstallieren(ProgrammVerzeichnis, *TmpFont1, *TmpFont2, *TmpFont3, false);
    }

    // Line 510 towards H at its first row, Monday to Friday.
    void Aufbauen() {
        // The read bracket on Gesamtfahrplan is held only while Aufbauen runs and is released when
        // the method returns.
        THStPlanDaten daten;
        TGesamtfahrplanLeseKlammer klammer(*Gesamtfahrplan);
        // A failed ASSERT here returns only from Aufbauen, so each test wraps the call in
        // ASSERT_NO_FATAL_FAILURE to stop itself.
        ASSERT_EQ(plan.Aufbauen(daten, "510H", *QuoradaKalender, 1, 1), 0);
    }

    BeispielGlobaleObjekte beispiel;
    std::string schriften;
    THaltestellenfahrplan plan;
};

TEST_F(HStPlanAnsichtBeispiel, TitelNennenHaltestelleUndLinie) {
    ASSERT_NO_FATAL_FAILURE(Aufbauen());
    // The caption must use the stop's short name, so that name is fetched the same way and must
    // not be empty for the check to mean anything.
    const std::string hst = Haltestellen->GetKurzname(plan.VMittel, plan.HStNummer);
    ASSERT_FALSE(hst.empty());
    EXPECT_EQ(HStPlanAnsichtTitel(plan), "Haltestellenfahrplan " + hst + ", Linie 510 (510H) - Quorada");
    // The print title is "HStPlan_", then the line with direction, then the stop number.
    EXPECT_EQ(HStPlanDruckTitel(plan), "HStPlan_510H_" + std::to_string(plan.HStNummer));
}

TEST_F(HStPlanAnsichtBeispiel, BildAufWeissemUndGelbemPapier) {
    ASSERT_EQ(schriften, "");
    ASSERT_NO_FATAL_FAILURE(Aufbauen());
    THStPlanAnsicht ansicht(96);
    ansicht.ZoomSetzen(0.5);
    for (const TFarbe papier : {THStPlanAnsicht::PapierWeiss, THStPlanAnsicht::PapierGelb}) {
        SCOPED_TRACE(papier);
        // The picture must match the view's computed size exactly at zoom 0.5, for both papers.
        const QImage bild = HStPlanBildZeichnen(plan, ansicht, papier);
        ASSERT_EQ(bild.width(), ansicht.BildBreite());
        ASSERT_EQ(bild.height(), ansicht.BildHoehe());
        // The margin keeps the paper; the page carries dark text and lines.
        EXPECT_EQ(QColor(bild.pixel(bild.width() - 1, bild.height() - 1)), FarbeAlsQColor(papier));
        int dunkel = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                if (qGray(bild.pixel(x, y)) < 100) ++dunkel;
        EXPECT_GT(dunkel, 2000);
    }
    // The drawing at a larger zoom covers more pixels of the larger picture.
    ansicht.ZoomSetzen(1.0);
    const QImage gross = HStPlanBildZeichnen(plan, ansicht, THStPlanAnsicht::PapierWeiss);
    // This is the same height as BildHoehe at zoom 1.0 in the size test.
    EXPECT_EQ(gross.height(), 1069);
}

// Two prints on the same printer must give the same dark-pixel count and leave Kennung unchanged,
// so printing does not alter the plan. Each job is one BeginDoc/EndDoc pair with no NewPage, sets
// the print title, and uses orientation 0 unless the paper format is A5 landscape, which gives 1.
TEST_F(HStPlanAnsichtBeispiel, DruckenBehaeltDenFahrplanUndDrucktErneut) {
    ASSERT_NO_FATAL_FAILURE(Aufbauen());
    const std::string kennung = plan.Kennung();
    TBildDrucker drucker;
    HStPlanAnsichtDrucken(drucker, plan);
    const int ersteSeite = drucker.DunklePixel();
    EXPECT_GT(ersteSeite, 500);
    HStPlanAnsichtDrucken(drucker, plan);
    EXPECT_EQ(drucker.DunklePixel(), ersteSeite);
    const std::string titel = "HStPlan_510H_" + std::to_string(plan.HStNummer);
    EXPECT_EQ(drucker.Titel, (std::vector<std::string>{titel, titel}));
    EXPECT_EQ(drucker.Orientierungen, (std::vector<int>{0, 0}));
    EXPECT_EQ(drucker.Schritte, (std::vector<std::string>{"BeginDoc", "EndDoc", "BeginDoc", "EndDoc"}));
    EXPECT_EQ(plan.Kennung(), kennung);

    // The paper format A5 landscape prints on the turned sheet.
    plan.Einstellungen.PapierFormat = THStPlanEinstellungen::PapierA5Quer;
    HStPlanAnsichtDrucken(drucker, plan);
    EXPECT_EQ(drucker.Orientierungen.back(), 1);
}

}  // namespace
