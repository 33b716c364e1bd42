// The pictures that TEXLINFO.TXT places on stop timetables: names below the data folder only, a missing
// file passed over silently, a damaged one reported with its name.
#include <gtest/gtest.h>

#include <QtCore/QBuffer>
#include <string>

#include "foundation/druck/Rechteck.h"
#include "settings/ablage/Programmstart.h"
#include "shell/bilder/HinweisBilder.h"
#include "tests/common/TempOrdner.h"
#include "tests/shell/BeispielSystem.h"
#include "timetable/linien/LinienHinweise.h"

namespace {

std::string HinweisBildBytes(int breite, int hoehe, const char* format) {
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    bild.fill(QColor(0, 90, 160));
    QByteArray bytes;
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(bild.save(&puffer, format));
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

class HinweisBilder : public ::testing::Test {
protected:
    void SetUp() override {
        vorher = ProgrammVerzeichnis;
        ProgrammVerzeichnis = ordner.Text();
    }
    void TearDown() override { ProgrammVerzeichnis = vorher; }
    TempOrdner ordner;
    std::string vorher;
};

TEST_F(HinweisBilder, NamenNurUnterhalbDesDatenordners) {
    struct TFall {
        const char* Name;
        bool Zulaessig;
    };
    for (const TFall& fall :
         {TFall{"BILD.PNG", true}, TFall{"bilder\\schule.jpg", true}, TFall{"bilder/schule.jpg", true},
          TFall{"a..b.png", true}, TFall{"..\\LISTEN\\geheim.png", false}, TFall{"../x.png", false},
          TFall{"bilder\\..\\..\\x.png", false}, TFall{"bilder/../x.png", false}, TFall{"..", false},
          TFall{"\\etc\\passwd", false}, TFall{"/etc/passwd", false}, TFall{"C:\\bild.png", false},
          TFall{"c:bild.png", false}, TFall{"\\\\server\\bild.png", false}, TFall{"", false}}) {
        const std::string pfad = HinweisBildPfad("DATA\\", fall.Name);
        if (fall.Zulaessig)
            EXPECT_EQ(pfad, ordner.Text() + "DATA\\" + fall.Name) << fall.Name;
        else
            EXPECT_EQ(pfad, "") << fall.Name;
    }
}

TEST_F(HinweisBilder, LadenUndMeldungen) {
    ordner.Schreiben("DATA/RUFBUS.PNG", HinweisBildBytes(40, 30, "PNG"));
    ordner.Schreiben("DATA/bilder/schule.jpg", HinweisBildBytes(40, 20, "JPEG"));
    ordner.Schreiben("DATA/KAPUTT.JPG", HinweisBildBytes(40, 20, "JPEG").substr(0, 100));
    ordner.Schreiben("LISTEN/GEHEIM.PNG", HinweisBildBytes(40, 30, "PNG"));

    THinweisBild png = HinweisBildLaden("DATA\\", "rufbus.png");  // found in any letter case
    EXPECT_EQ(png.Bild.size(), QSize(40, 30));
    EXPECT_EQ(png.Fehler, "");
    THinweisBild jpeg = HinweisBildLaden("DATA\\", "bilder\\schule.jpg");
    EXPECT_EQ(jpeg.Bild.size(), QSize(40, 20));
    EXPECT_EQ(jpeg.Fehler, "");

    // A missing file and an empty name: nothing, silently.
    for (const char* nichts : {"FEHLT.PNG", ""}) {
        const THinweisBild b = HinweisBildLaden("DATA\\", nichts);
        EXPECT_TRUE(b.Bild.isNull()) << nichts;
        EXPECT_EQ(b.Fehler, "") << nichts;
    }

    // A damaged picture: no picture, a message naming the file.
    const THinweisBild kaputt = HinweisBildLaden("DATA\\", "KAPUTT.JPG");
    EXPECT_TRUE(kaputt.Bild.isNull());
    EXPECT_NE(kaputt.Fehler.find("KAPUTT.JPG"), std::string::npos) << kaputt.Fehler;
    EXPECT_EQ(kaputt.Fehler.rfind("Das Bild \"", 0), 0u) << kaputt.Fehler;
    EXPECT_NE(kaputt.Fehler.find("Fehlerhafte JPEG-Grafik"), std::string::npos) << kaputt.Fehler;

    // A name leaving the data folder is refused with a message, though the file exists.
    const THinweisBild geheim = HinweisBildLaden("DATA\\", "..\\LISTEN\\GEHEIM.PNG");
    EXPECT_TRUE(geheim.Bild.isNull());
    EXPECT_EQ(geheim.Fehler,
              "Das Bild \"..\\LISTEN\\GEHEIM.PNG\" aus der Datei TEXLINFO.TXT wird nicht gezeichnet:\r"
              "Bilder werden nur aus dem Datenordner und seinen Unterordnern gelesen.");
    const THinweisBild absolut = HinweisBildLaden("DATA\\", ordner.Text() + "LISTEN\\GEHEIM.PNG");
    EXPECT_TRUE(absolut.Bild.isNull());
    EXPECT_NE(absolut.Fehler, "");
}

// A picture of 400 x 300 pixels in a sticker 4 cm wide is 3 cm high, whatever height the rectangle had.
TEST_F(HinweisBilder, RechteckNimmtDasSeitenverhaeltnis) {
    TRechteck k;
    k.Setzen(20.0, 1.0, 2.0, 4.0);
    BildRechteckAnpassen(k, QImage(400, 300, QImage::Format_RGB32));
    EXPECT_DOUBLE_EQ(k.Hoehe, 3.0);
    EXPECT_DOUBLE_EQ(k.Breite, 4.0);
    EXPECT_DOUBLE_EQ(k.Oben, 20.0);
    EXPECT_DOUBLE_EQ(k.Links, 2.0);
    BildRechteckAnpassen(k, QImage(100, 200, QImage::Format_RGB32));
    EXPECT_DOUBLE_EQ(k.Hoehe, 8.0);
    BildRechteckAnpassen(k, QImage());
    EXPECT_DOUBLE_EQ(k.Hoehe, 8.0);
}

// The sample's stop timetables of line 510 carry a text sticker and two pictures, a PNG and a JPEG, that
// the generator drew into the data folder.
TEST(HinweisBilderBeispiel, AufkleberUndBilderDerLinie510) {
    const std::string vorher = ProgrammVerzeichnis;
    ProgrammVerzeichnis = PfadZuText(BeispielVorlage()) + "\\";
    TRechteck rechteck;
    EXPECT_EQ(LinienHinweisLesen("DATA\\", "AHINWEIS", "510H", 0, 0, 0, 1, &rechteck),
              "An Schultagen fahren zusätzliche Busse zur Kühlenbrück Schule.");
    EXPECT_DOUBLE_EQ(rechteck.Breite, 9.0);
    struct TBild {
        const char* Name;
        double Links;
    };
    int n = 0;
    for (const TBild& erwartet : {TBild{"RUFBUS510.PNG", 12.0}, TBild{"SCHULBUS510.JPG", 15.6}}) {
        TRechteck k;
        const std::string name = LinienHinweisLesen("DATA\\", "BHINWEIS", "510R", 0, 0, 0, ++n, &k);
        EXPECT_EQ(name, erwartet.Name);
        EXPECT_DOUBLE_EQ(k.Links, erwartet.Links) << name;
        const THinweisBild bild = HinweisBildLaden("DATA\\", name);
        EXPECT_EQ(bild.Fehler, "") << name;
        ASSERT_EQ(bild.Bild.size(), QSize(400, 300)) << name;
        BildRechteckAnpassen(k, bild.Bild);
        EXPECT_DOUBLE_EQ(k.Hoehe, 2.4) << name;
    }
    EXPECT_EQ(LinienHinweisLesen("DATA\\", "BHINWEIS", "510H", 0, 0, 0, 3, nullptr), "");
    // Other lines have none.
    EXPECT_EQ(LinienHinweisLesen("DATA\\", "BHINWEIS", "520H", 0, 0, 0, 1, nullptr), "");
    ProgrammVerzeichnis = vorher;
}

}  // namespace
