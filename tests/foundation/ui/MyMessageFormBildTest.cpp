// The real message box rendered offscreen and saved as a PNG: the picture holds the wrapped text, the
// icon and the buttons where the layout puts them.
#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

#include "foundation/system/Text1252.h"
#include "foundation/ui/MyMessageForm.h"

namespace {

// Counts the pixels of the rectangle that differ clearly from the window's background.
int GezeichnetePunkte(const QImage& bild, const TRect& r, QRgb hintergrund) {
    int n = 0;
    for (int y = std::max(0, r.Top); y < std::min(bild.height(), r.Bottom); ++y)
        for (int x = std::max(0, r.Left); x < std::min(bild.width(), r.Right); ++x) {
            const QRgb p = bild.pixel(x, y);
            if (std::abs(qGray(p) - qGray(hintergrund)) > 60) ++n;
        }
    return n;
}

}  // namespace

TEST(MyMessageFormBild, GespeichertesBildZeigtTextSymbolUndKnoepfe) {
    const std::string text =
        "Die Objekte in der #BBBDruckablage#bbb sind noch nicht gedruckt worden. Soll der Inhalt der "
        "Druckablage jetzt ausgedruckt werden? Dieser Satz ist absichtlich so lang, dass er an der halben "
        "Bildschirmbreite umbrochen werden muss, damit mehrere Zeilen entstehen und der Umbruch sichtbar ist.";
    auto form = CreateMyMessageDialog(text, mdWarnung, Knopf(mbJa) | Knopf(mbNein) | Knopf(mbAbbrechen), nullptr);
    ASSERT_TRUE(form);
    form->show();
    QApplication::processEvents();

    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("meldung.png"));
    ASSERT_TRUE(form->grab().save(datei, "PNG"));
    if (qEnvironmentVariableIsSet("QD_BILD_KOPIE")) QFile::copy(datei, qEnvironmentVariable("QD_BILD_KOPIE"));
    const QImage bild = QImage(datei).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(bild.isNull());
    const TMyMessageLayout& lage = form->Layout();
    EXPECT_EQ(bild.width(), lage.ClientBreite);
    EXPECT_EQ(bild.height(), lage.ClientHoehe);

    const QRgb hintergrund = bild.pixel(1, bild.height() - 2);
    // The wrapped text: several lines of ink spread over the height of the text rectangle.
    const TRect& t = lage.TextRect;
    int zeilenMitTinte = 0;
    for (int y = t.Top; y < t.Bottom; ++y)
        if (GezeichnetePunkte(bild, TRect{t.Left, y, t.Right, y + 1}, hintergrund) > 0) ++zeilenMitTinte;
    EXPECT_GT(t.Bottom - t.Top, 2 * form->fontMetrics().height());
    EXPECT_GT(zeilenMitTinte, form->fontMetrics().height());
    // The icon of a warning.
    ASSERT_TRUE(lage.MitSymbol);
    EXPECT_GT(GezeichnetePunkte(bild, lage.Symbol, hintergrund), 50);
    // The three buttons, each drawn where the layout says, with its caption.
    ASSERT_EQ(lage.Knoepfe.size(), 3u);
    for (TMeldungsKnopf k : {mbJa, mbNein, mbAbbrechen}) {
        QPushButton* knopf = form->Knopf(k);
        ASSERT_NE(knopf, nullptr);
        EXPECT_TRUE(knopf->isVisible());
        const QRect g = knopf->geometry();
        EXPECT_GT(GezeichnetePunkte(bild, TRect{g.left(), g.top(), g.right() + 1, g.bottom() + 1}, hintergrund), 10);
    }
    EXPECT_EQ(form->Knopf(mbJa)->text(), AnsiZuQString("&Ja"));
}
