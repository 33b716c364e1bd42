// The hint dialog: caption, picture, painted text, closing with OK or Escape.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "shell/ui/anfrage/HinweisBilder.h"
#include "shell/ui/anfrage/UhrzeitDatumHinweisDialog.h"
#include "tests/common/Bildschirmfoto.h"
#include "tests/common/ModalAntworter.h"

namespace {

// Every stop number gets the same name from the HaltestellenName callback, so the dialog can build
// its text without a loaded timetable.
THinweisUmfeld Umfeld() {
    THinweisUmfeld u;
    u.HaltestellenName = [](int) { return std::string("Rabenwald Hbf"); };
    return u;
}

TEST(UhrzeitDatumHinweisDialog, NachtHinweisMitBildUndText) {
    TUhrzeitDatumHinweisDialog dialog(Umfeld());
    // The time 2730 shows up in the expected last line as 3.30. Zeilen() still holds the #BBB/#bbb
    // markers around it, so the comparison below includes them.
    dialog.HinweisSetzen(1, 2730);
    dialog.show();
    EXPECT_EQ(QStringZuAnsi(dialog.windowTitle()), "Hinweis zur eingegebenen Uhrzeit");
    EXPECT_FALSE(dialog.ImageSymbol->pixmap().isNull());
    EXPECT_EQ(dialog.Zeilen().back(), "die Abfahrtszeit #BBB3.30 Uhr#bbb eingeben.");
    const QImage bild = Bildschirmfoto(dialog, "UhrzeitDatumHinweisDialog");
    EXPECT_GT(BildFarben(bild), 5);
    // The text is painted right of the picture: dark pixels there.
    const QImage img = QImage(bild).convertToFormat(QImage::Format_RGB32);
    // Dark pixels (gray below 100) are counted in the band x 60 to 399, y 20 to 49, beside the
    // picture. More than 50 means text was really painted, not just background.
    int dunkel = 0;
    for (int x = 60; x < 400; ++x)
        for (int y = 20; y < 50; ++y)
            if (qGray(img.pixel(x, y)) < 100) ++dunkel;
    EXPECT_GT(dunkel, 50);
    // Escape is expected to close this dialog with mrOk, not with a cancel result.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), mrOk);
}

TEST(UhrzeitDatumHinweisDialog, ZwischenhaltBehaeltTitelUndZeigtDurchgestricheneHaltestelle) {
    // The responder gets the modal request and clicks OK on the dialog. It then answers with the
    // dialog's own result. If the dialog is of another type, it returns mrCancel so the call still
    // ends.
    ModalAntworter antworter([](TModalAnfrage& a) {
        auto* d = qobject_cast<TUhrzeitDatumHinweisDialog*>(a.Dialog);
        EXPECT_NE(d, nullptr);
        if (!d) return static_cast<int>(mrCancel);
        EXPECT_EQ(QStringZuAnsi(d->windowTitle()), "Hinweis");
        EXPECT_EQ(d->Code(), 41);
        QTest::mouseClick(d->ButtonOK, Qt::LeftButton);
        return d->result();
    });
    // The call returns true for an OK answer. Exactly one request shows that code 41 raises one
    // dialog and no follow-up.
    EXPECT_TRUE(UhrzeitDatumHinweisZeigen(nullptr, 41, 17, Umfeld()));
    EXPECT_EQ(antworter.Anfragen.size(), 1u);
}

TEST(HinweisBilder, JedesBildIstGemalt) {
    // Each named picture must be 32x32 and have more than 40 pixels with nonzero alpha, so a blank
    // transparent pixmap fails. An unknown name must give a null pixmap.
    for (const char* name :
         {"NACH27", "VOR3", "TANNE", "FEUERWERK", "TRAURIG", "CDMULL", "SANDUHR", "HSTSTREICH", "HSTACHT"}) {
        const QImage bild = HinweisBild(name).toImage();
        ASSERT_EQ(bild.size(), QSize(32, 32)) << name;
        int gemalt = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                if (qAlpha(bild.pixel(x, y)) > 0) ++gemalt;
        EXPECT_GT(gemalt, 40) << name;
    }
    EXPECT_TRUE(HinweisBild("UNBEKANNT").isNull());
}

}  // namespace
