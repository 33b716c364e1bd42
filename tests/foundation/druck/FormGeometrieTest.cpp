// Placement arithmetic of forms on the screen.
#include <gtest/gtest.h>

#include "foundation/druck/FormGeometrie.h"

TEST(FormGeometrie, PositionNachModus) {
    const QSize bildschirm(1920, 1080);
    const QRect control(100, 100, 800, 600);
    const QRect form(5, 6, 200, 150);
    EXPECT_EQ(FormPositionBerechnen(form, control, 1, bildschirm), QPoint(100 + 300, 100 + 150));
    EXPECT_EQ(FormPositionBerechnen(form, control, 2, bildschirm), QPoint(100 + 200, 100 + 150));
    EXPECT_EQ(FormPositionBerechnen(form, control, 3, bildschirm), QPoint(100 + 300, 100 + 225));
    EXPECT_EQ(FormPositionBerechnen(form, control, 0, bildschirm), QPoint(5, 6));
    EXPECT_EQ(FormPositionBerechnen(form, control, 7, bildschirm), QPoint(5, 6));
}

TEST(FormGeometrie, DivisionSchneidetZurNullHin) {
    // A form larger than the control: (100 - 201) div 2 = -50, (100 - 151) div 3 = -17.
    const QPoint p =
        FormPositionBerechnen(QRect(0, 0, 201, 151), QRect(500, 500, 100, 100), 1, QSize(1920, 1080));
    EXPECT_EQ(p, QPoint(450, 483));
}

TEST(FormGeometrie, BleibtAufDemBildschirm) {
    const QSize bildschirm(1024, 768);
    // Beyond the right and bottom edge: moved back to end there.
    EXPECT_EQ(FormPositionBerechnen(QRect(0, 0, 300, 200), QRect(900, 700, 100, 100), 3, bildschirm),
              QPoint(724, 568));
    // Beyond the left and top edge: 0.
    EXPECT_EQ(FormPositionBerechnen(QRect(0, 0, 300, 200), QRect(-50, -80, 100, 100), 3, bildschirm),
              QPoint(0, 0));
    // Wider than the screen: the left edge wins.
    EXPECT_EQ(FormPositionBerechnen(QRect(0, 0, 2000, 100), QRect(0, 0, 100, 100), 1, bildschirm).x(), 0);
    // A position kept by another mode is still pulled onto the screen.
    EXPECT_EQ(FormPositionBerechnen(QRect(1000, 10, 300, 200), QRect(), 0, bildschirm), QPoint(724, 10));
}

TEST(FormGeometrie, GrenzenAufBildschirm) {
    const QSize bildschirm(1024, 768);
    // Beyond the screen: pulled back to 128 pixels before the edge, then whole onto the screen.
    const TFormRechteck r = FormGrenzenAufBildschirm({1500, 900, 1900, 1200}, bildschirm);
    EXPECT_EQ(r.Left, 1024 - 400);
    EXPECT_EQ(r.Right, 1024);
    EXPECT_EQ(r.Top, 768 - 300);
    EXPECT_EQ(r.Bottom, 768);
    const TFormRechteck amRand = FormGrenzenAufBildschirm({1024, 10, 1100, 50}, bildschirm);
    EXPECT_EQ(amRand.Left, 896);  // narrower than 128: the 128 pixels keep it whole
    EXPECT_EQ(amRand.Right, 972);
    EXPECT_EQ(amRand.Top, 10);
    // Partly off the screen (a result window of 640 x 480 at y = 535 on a screen 1000 high).
    const TFormRechteck teils = FormGrenzenAufBildschirm({100, 535, 740, 1015}, QSize(1600, 1000));
    EXPECT_EQ(teils.Top, 520);
    EXPECT_EQ(teils.Bottom, 1000);
    EXPECT_EQ(teils.Left, 100);
    const TFormRechteck innen = FormGrenzenAufBildschirm({600, 400, 1000, 700}, bildschirm);
    EXPECT_EQ(innen.Left, 600);  // a window on the screen stays where it is
    EXPECT_EQ(innen.Top, 400);
    // Larger than the screen: the left and top edges win.
    const TFormRechteck gross = FormGrenzenAufBildschirm({50, 60, 1250, 960}, bildschirm);
    EXPECT_EQ(gross.Left, 0);
    EXPECT_EQ(gross.Top, 0);
    EXPECT_EQ(gross.Right, 1200);
    EXPECT_EQ(gross.Bottom, 900);
    EXPECT_TRUE((TFormRechteck{10, 10, 10, 20}.IstLeer()));
    EXPECT_TRUE((TFormRechteck{10, 10, 20, 5}.IstLeer()));
    EXPECT_TRUE(TFormRechteck{}.IstLeer());
    EXPECT_FALSE((TFormRechteck{10, 10, 11, 11}.IstLeer()));
}

TEST(FormGeometrie, DanebenRechtsOderLinks) {
    const QSize bildschirm(1280, 1000);
    // Room on the right: right of the control, tops level.
    EXPECT_EQ(FormDanebenBerechnen(QRect(0, 0, 300, 400), QRect(100, 200, 500, 450), bildschirm),
              QPoint(600, 200));
    // No room on the right: left of it.
    EXPECT_EQ(FormDanebenBerechnen(QRect(0, 0, 300, 400), QRect(700, 200, 500, 450), bildschirm),
              QPoint(400, 200));
    // Room on neither side: right of it, pulled onto the screen; low down it moves up.
    EXPECT_EQ(FormDanebenBerechnen(QRect(0, 0, 500, 400), QRect(200, 800, 900, 100), bildschirm),
              QPoint(780, 600));
}

namespace {

// A window's client rectangle with its frame, fitted into an area: where it ends.
struct TEinpassFall {
    const char* Fall;
    QRect Client;
    QMargins Rahmen;
    QSize Minimum;
    QRect Bereich;
    QRect Erwartet;
};

class FensterEinpassenRechnung : public ::testing::TestWithParam<TEinpassFall> {};

// The 1280 x 1000 screen of the users' walk, the same with a panel of 40 pixels at its top; frames of 1
// pixel with a title bar of 20 (the window manager's) or none.
const QRect kRundgang(0, 0, 1280, 1000);
const QRect kUnterLeiste(0, 40, 1280, 960);
const QMargins kWmRahmen(1, 20, 1, 5);
const QMargins kOhneRahmen;

const TEinpassFall kEinpassFaelle[] = {
    {"PasstUndBleibt", {300, 200, 600, 400}, kWmRahmen, {}, kRundgang, {300, 200, 600, 400}},
    {"BuendigAmUnterenRandBleibt", {300, 575, 600, 420}, kWmRahmen, {}, kRundgang, {300, 575, 600, 420}},
    // The reported editor: client at y = 595, 420 high: it moves up until the frame ends at the bottom.
    {"UnterDemUnterenRand", {100, 595, 760, 420}, kWmRahmen, {}, kRundgang, {100, 575, 760, 420}},
    {"UnterDemUnterenRandOhneRahmen", {100, 595, 760, 420}, kOhneRahmen, {}, kRundgang, {100, 580, 760, 420}},
    {"RechtsUeberDemRand", {900, 100, 600, 400}, kWmRahmen, {}, kRundgang, {679, 100, 600, 400}},
    {"GanzAusserhalbRechtsUnten", {3000, 2000, 600, 400}, kWmRahmen, {}, kRundgang, {679, 595, 600, 400}},
    {"NegativLinksOben", {-200, -50, 600, 400}, kWmRahmen, {}, kRundgang, {1, 20, 600, 400}},
    {"TitelleisteUeberDemOberenRand", {300, 10, 600, 400}, kWmRahmen, {}, kRundgang, {300, 20, 600, 400}},
    {"HoeherAlsDerBereich", {100, 300, 600, 1200}, kWmRahmen, {}, kRundgang, {100, 20, 600, 975}},
    {"BreiterAlsDerBereich", {100, 300, 1500, 400}, kWmRahmen, {}, kRundgang, {1, 300, 1278, 400}},
    {"GroesserAlsDerBereich", {50, 60, 2000, 1500}, kWmRahmen, {}, kRundgang, {1, 20, 1278, 975}},
    {"NieUnterDemMinimum", {50, 60, 2000, 1500}, kWmRahmen, {1400, 900}, kRundgang, {1, 20, 1400, 975}},
    {"MinimumZuHoch", {50, 300, 600, 1200}, kWmRahmen, {0, 1100}, kRundgang, {50, 20, 600, 1100}},
    {"UnterDerLeisteDesBildschirms", {300, 10, 600, 400}, kWmRahmen, {}, kUnterLeiste, {300, 60, 600, 400}},
    {"ZuHochUnterDerLeiste", {300, 100, 600, 950}, kWmRahmen, {}, kUnterLeiste, {300, 60, 600, 935}},
    {"BereichMitVersatz", {100, 100, 300, 200}, kWmRahmen, {}, {1280, 0, 1024, 768}, {1281, 100, 300, 200}},
    {"LeererBereichAendertNichts", {3000, 2000, 600, 400}, kWmRahmen, {}, QRect(), {3000, 2000, 600, 400}},
};

TEST_P(FensterEinpassenRechnung, RahmenLiegtImBereich) {
    const TEinpassFall& fall = GetParam();
    const QRect ergebnis = FensterRechteckEinpassen(fall.Client, fall.Rahmen, fall.Minimum, fall.Bereich);
    EXPECT_EQ(ergebnis, fall.Erwartet);
    // Wherever the minimum allows it, the window with its frame lies whole inside the area.
    const QRect mitRahmen = ergebnis.marginsAdded(fall.Rahmen);
    const QSize kleinste = fall.Minimum.grownBy(fall.Rahmen);
    if (!fall.Bereich.isEmpty() && kleinste.width() <= fall.Bereich.width() &&
        kleinste.height() <= fall.Bereich.height()) {
        EXPECT_TRUE(fall.Bereich.contains(mitRahmen));
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, FensterEinpassenRechnung, ::testing::ValuesIn(kEinpassFaelle),
                         [](const ::testing::TestParamInfo<TEinpassFall>& info) {
                             return std::string(info.param.Fall);
                         });

}  // namespace
