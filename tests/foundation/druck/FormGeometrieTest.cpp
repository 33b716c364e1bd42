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
