// The thin progress bar: range checks, clamping, the painted band and the painting.
#include <gtest/gtest.h>

#include <QtGui/QImage>

#include "foundation/system/Fehler.h"
#include "foundation/ui/MyProgressBar.h"

namespace {

// A 219-pixel bar with maximum 46 makes each position about 4.76 pixels wide, so half the range
// lands on a fractional column that rounding has to settle.
TEST(MyProgressBar, HaelfteBeiDreiundzwanzigVonSechsundvierzig) {
    TMyProgressBar balken;
    balken.resize(219, 5);
    balken.SetMax(46);
    balken.SetColorBar(Qt::blue);
    balken.SetColorBackground(Qt::white);
    balken.SetPosition(23);
    EXPECT_EQ(balken.XVon(23), 110);  // 23 * 219 / 46 = 109.5, rounded
    // LetzterBand is the rectangle painted last: from x 0 to the rounded 110, over the full height
    // of 5.
    EXPECT_EQ(balken.LetzterBand(), QRect(0, 0, 110, 5));
    const QImage bild = balken.grab().toImage();
    // Column 109 is the last blue one and column 110 the first white one, which matches the
    // rounded band edge.
    EXPECT_EQ(QColor(bild.pixel(109, 2)), QColor(Qt::blue));
    EXPECT_EQ(QColor(bild.pixel(110, 2)), QColor(Qt::white));
    // Beyond the maximum: the whole bar.
    balken.SetPosition(60);
    // A position above the maximum is clamped to 46, and column 218, the last of 219, turns blue.
    EXPECT_EQ(balken.Position(), 46);
    EXPECT_EQ(QColor(balken.grab().toImage().pixel(218, 2)), QColor(Qt::blue));
    // Back below: the band between old and new position.
    balken.SetPosition(-5);
    EXPECT_EQ(balken.Position(), 0);
    // Going from 46 down to 0, the band runs from x 0 to x 219, so the whole width is repainted
    // white.
    EXPECT_EQ(balken.LetzterBand(), QRect(0, 0, 219, 5));
    EXPECT_EQ(QColor(balken.grab().toImage().pixel(0, 2)), QColor(Qt::white));
}

// The position is 80 and SetMin(101) fails, so the maximum of a fresh bar is below 101.
TEST(MyProgressBar, GrenzenWerdenGeprueft) {
    TMyProgressBar balken;
    balken.SetPosition(80);
    try {
        balken.SetMin(101);
        FAIL();
    } catch (const ERangeError& e) {
        EXPECT_EQ(e.Message, "Min ist größer als Max in TMyProgressBar");
    }
    balken.SetMin(10);
    try {
        // A maximum below the current minimum of 10 is refused with its own message.
        balken.SetMax(5);
        FAIL();
    } catch (const ERangeError& e) {
        EXPECT_EQ(e.Message, "Max ist kleiner als Min in TMyProgressBar");
    }
    balken.SetMax(50);
    // Lowering the maximum to 50 pulls the position of 80 down to 50.
    EXPECT_EQ(balken.Position(), 50);
    // A minimum equal to the maximum is accepted, and the position stays inside [50, 50].
    balken.SetMin(60 - 10);
    EXPECT_EQ(balken.Position(), 50);
    // Step and size were never set here, so 10 and 150x16 are what a fresh bar starts with.
    EXPECT_EQ(balken.Step(), 10);
    EXPECT_EQ(balken.size(), QSize(150, 16));
}

}  // namespace
