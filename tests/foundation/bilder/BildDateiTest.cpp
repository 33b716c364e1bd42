// Picture files loaded by their extension.
#include <gtest/gtest.h>

#include <QtCore/QBuffer>
#include <QtGui/QPainter>
#include <string>

#include "foundation/bilder/BildDatei.h"
#include "foundation/bilder/PngDekodierer.h"
#include "foundation/system/Fehler.h"
#include "tests/common/TempOrdner.h"

namespace {

// A picture of 40 x 30 pixels, red on the left and green on the right, in the format Qt writes.
std::string BildBytes(const char* format) {
    // Green is filled first, then the left 20 of the 40 columns are painted red.
    QImage bild(40, 30, QImage::Format_RGB32);
    bild.fill(QColor(0, 160, 0));
    // The temporary QPainter is destroyed at the end of this statement, so painting is finished
    // before the picture is saved.
    QPainter(&bild).fillRect(0, 0, 20, 30, QColor(200, 0, 0));
    QByteArray bytes;
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::WriteOnly);
    // This is EXPECT rather than ASSERT because the function returns a value; a failed save yields
    // empty bytes.
    EXPECT_TRUE(bild.save(&puffer, format)) << format;
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

class BildDatei : public ::testing::Test {
protected:
    // Writes the bytes into the fixture's own temporary folder and returns the full path to hand
    // to BildDateiLaden.
    std::string Datei(const std::string& name, const std::string& bytes) {
        ordner.Schreiben(name, bytes);
        return ordner.Text() + name;
    }
    TempOrdner ordner;
};

TEST_F(BildDatei, FormatNachDerEndung) {
    struct TFall {
        const char* Name;
        const char* Format;
    };
    // The extension is matched regardless of letter case, and jpg and JPEG pick the same decoder.
    for (const TFall& fall : {TFall{"bild.png", "PNG"}, TFall{"BILD.PNG", "PNG"}, TFall{"foto.jpg", "JPEG"},
                              TFall{"foto.JPEG", "JPEG"}, TFall{"alt.bmp", "BMP"}}) {
        const QImage bild = BildDateiLaden(Datei(fall.Name, BildBytes(fall.Format)));
        ASSERT_EQ(bild.size(), QSize(40, 30)) << fall.Name;
        // The thresholds are loose because JPEG is lossy. Columns 5 and 35 lie well away from the
        // colour edge at column 20.
        EXPECT_GT(qRed(bild.pixel(5, 15)), 150) << fall.Name;
        EXPECT_GT(qGreen(bild.pixel(35, 15)), 120) << fall.Name;
        EXPECT_LT(qRed(bild.pixel(35, 15)), 60) << fall.Name;
    }
}

// A damaged or cut-off picture names its file; the reason is the decoder's.
TEST_F(BildDatei, BeschaedigteDateiNenntDieDatei) {
    struct TFall {
        const char* Name;
        std::string Bytes;
        const char* Grund;
    };
    const std::string png = BildBytes("PNG");
    const std::string jpeg = BildBytes("JPEG");
    // The extension, not the content, chooses the decoder. That is why PNG bytes named .jpg get
    // the JPEG decoder's "no JPEG" reason, while empty or non-picture files under other extensions
    // get the generic reason.
    for (const TFall& fall : {TFall{"kurz.png", png.substr(0, png.size() / 2), "Fehlerhafte PNG-Grafik: "},
                              TFall{"kurz.jpg", jpeg.substr(0, jpeg.size() / 2), "Fehlerhafte JPEG-Grafik: "},
                              TFall{"falsch.jpg", png, "Keine JPEG-Grafik an dieser Stelle"},
                              TFall{"falsch.png", jpeg, "Keine PNG-Grafik an dieser Stelle"},
                              TFall{"leer.bmp", "", "Unbekanntes oder fehlerhaftes Bildformat"},
                              TFall{"text.gif", "kein Bild", "Unbekanntes oder fehlerhaftes Bildformat"}}) {
        const std::string pfad = Datei(fall.Name, fall.Bytes);
        try {
            BildDateiLaden(pfad);
            ADD_FAILURE() << fall.Name << " ohne Fehler";
        } catch (const EInOutError& e) {
            EXPECT_EQ(e.DateiName, pfad) << fall.Name;
            // `rfind(prefix, 0) == 0` is a prefix test, because the decoder may add its own detail
            // after the colon.
            EXPECT_EQ(e.Grund.rfind(fall.Grund, 0), 0u) << fall.Name << ": " << e.Grund;
        }
    }
    // A file that does not exist also raises EInOutError.
    EXPECT_THROW(BildDateiLaden(ordner.Text() + "fehlt.png"), EInOutError);
}

// The PNG decoder's own reasons keep their umlauts.
TEST_F(BildDatei, PngGrundMitUmlaut) {
    const std::string png = BildBytes("PNG");
    // Cut inside the picture data: the reader of the decoder runs out of bytes.
    try {
        // The decoder is called directly, without a file name, so the message is the decoder's own
        // text.
        PngDekodieren(png.substr(0, png.size() - 20));
        ADD_FAILURE() << "ohne Fehler";
    } catch (const EQdException& e) {
        EXPECT_EQ(e.Message, "Fehlerhafte PNG-Grafik: Bilddaten unvollständig");
    }
}

}  // namespace
