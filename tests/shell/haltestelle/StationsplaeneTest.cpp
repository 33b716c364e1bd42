// Station plans: the text index, the PNG at an offset of the picture file, the messages, and printing.
#include <gtest/gtest.h>

#include <QtCore/QBuffer>
#include <QtGui/QImage>

#include "foundation/system/Fehler.h"
#include "shell/haltestelle/Stationsplaene.h"
#include "tests/common/ModalAntworter.h"
#include "tests/shell/ShellTestSystem.h"

namespace {

// Encodes a one-colour image as PNG bytes in memory, to build picture files whose offsets are
// known.
std::string PngBytes(int breite, int hoehe, QRgb farbe) {
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    bild.fill(farbe);
    QByteArray bytes;
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, "PNG");
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

TEST(PlanIndex, KleinGeschriebenerSchluesselDientGrossgeschriebenem) {
    // The key is matched without regard to case, so the lower-case index line serves "KEY".
    EXPECT_EQ(PlanIndexOffset("key;123456\r\n", "KEY"), 123456);
}

TEST(PlanIndex, NichtNumerischerOffsetWirdUebersprungen) {
    // A line whose offset is not a whole non-negative number is skipped, and the search goes on to
    // the next matching line. A partly numeric "12x" counts as not numeric, and if no valid line
    // is left the result is empty.
    EXPECT_EQ(PlanIndexOffset("abb1;zwölf\r\nABB1;77\r\n", "abb1"), 77);
    EXPECT_EQ(PlanIndexOffset("abb1;12x\r\n", "abb1"), std::nullopt);
    EXPECT_EQ(PlanIndexOffset("abb1;-5\r\n", "abb1"), std::nullopt);
}

TEST(PlanIndex, KommentareLeereZeilenKurzeZeilenUndAnfuehrungszeichen) {
    // The "%" line, the empty line and the "zg1" line without a ';' are all skipped. Quotes and
    // blanks around the key and the offset are trimmed, and the third field is ignored. The first
    // valid match wins, so the result is 42, not 99.
    const std::string index = "% Kopf;1\r\n\r\nzg1\r\nanderer;5\r\n \"zg1\"; 42 ;Beschreibung\r\nzg1;99\r\n";
    EXPECT_EQ(PlanIndexOffset(index, "ZG1"), 42);
    EXPECT_EQ(PlanIndexOffset(index, "fehlt"), std::nullopt);
}

class StationsplaeneTest : public ::testing::Test {
protected:
    StationsplaeneTest() {
        erstes = PngBytes(20, 10, qRgb(255, 0, 0));
        zweites = PngBytes(30, 40, qRgb(0, 0, 255));
        // The red image is followed by the blue one. zg1 points at the start of the blue image,
        // zg2 at the red one, zg3 past the end of the file, and zg4 into the middle of the red
        // PNG.
        system.ordner.Schreiben("DATA/Zugang.dat", erstes + zweites);
        system.ordner.Schreiben("DATA/Zugang.ind", "zg1;" + std::to_string(erstes.size()) +
                                                       "\r\nzg2;0\r\nzg3;999999\r\nzg4;3\r\n");
        daten = system.ordner.Text() + "DATA\\";
    }
    ShellTestSystem system;
    std::string erstes, zweites, daten;
};

TEST_F(StationsplaeneTest, PngAmOffsetWirdDekodiert) {
    // Reading at the offset decodes only the second image, which shows in its size and colour.
    const QImage bild = PlanBildLesen(daten + "Zugang.dat", static_cast<std::int64_t>(erstes.size()));
    ASSERT_FALSE(bild.isNull());
    EXPECT_EQ(bild.width(), 30);
    EXPECT_EQ(bild.height(), 40);
    EXPECT_EQ(bild.pixel(5, 5), qRgb(0, 0, 255));
    const QImage erstesBild = PlanBildLesen(daten + "Zugang.dat", 0);
    EXPECT_EQ(erstesBild.size(), QSize(20, 10));
    EXPECT_EQ(erstesBild.pixel(0, 0), qRgb(255, 0, 0));
}

TEST_F(StationsplaeneTest, OffsetAusserhalbDerDateiWirdGeprueft) {
    // An offset past the end and an offset that is not the start of a PNG both end in EInOutError.
    EXPECT_THROW(PlanBildLesen(daten + "Zugang.dat", 999999), EInOutError);
    EXPECT_THROW(PlanBildLesen(daten + "Zugang.dat", 3), EInOutError);
}

TEST_F(StationsplaeneTest, ZugangsplanDerHaltestelle) {
    // Stop 6 has the key "ZG1" (capitals), the index names it in lower case.
    ModalAntworter antworter(mrOk);
    // The key leads to the index line zg1, whose offset is the start of the 30 by 40 image.
    const QImage bild = StationsplanLaden(TPlanArt::Zugangsplan, 6, system.haltestellen, daten);
    EXPECT_TRUE(antworter.Anfragen.empty());
    EXPECT_EQ(bild.size(), QSize(30, 40));
    EXPECT_EQ(StationsplanTitel(TPlanArt::Zugangsplan, 6, system.haltestellen),
              "Zugangsplan Bahnhof Nord - Quorada");
}

TEST_F(StationsplaeneTest, MeldungenStattAusnahmen) {
    struct TFall {
        const char* Name;
        std::function<void()> Vorbereiten;
        TPlanArt Art;
        std::int32_t Nr;
        std::string Meldung;
    };
    // The cases share one fixture and run in order, so the files one case writes stay for the
    // next. "DatFehlt" rewrites the index but finds no AbBPlan.dat, while "OffsetZuGross" supplies
    // a data file too short for offset 5000.
    const std::vector<TFall> faelle{
        {"KeinSchluessel", [] {}, TPlanArt::Zugangsplan, 2,
         "Der Haltestelle Markt (Nr. 2) ist kein Zugangsplan zugeordnet."},
        {"IndexFehlt", [] {}, TPlanArt::Abfahrtsbereiche, 6,
         "Indexdatei für Abfahrtsbereichspläne nicht gefunden:\r" + daten + "AbBPlan.ind"},
        {"KeinEintrag", [&] { system.ordner.Schreiben("DATA/AbBPlan.ind", "abb2;0\r\n"); },
         TPlanArt::Abfahrtsbereiche, 6, "Es ist kein Abfahrtsbereichsplan #BBBABB1#bbb verfügbar."},
        {"DatFehlt", [&] { system.ordner.Schreiben("DATA/AbBPlan.ind", "abb1;0\r\n"); },
         TPlanArt::Abfahrtsbereiche, 6,
         "Abfahrtsbereichspläne-Datei nicht gefunden:\r" + daten + "AbBPlan.dat"},
        {"OffsetZuGross",
         [&] {
             system.ordner.Schreiben("DATA/AbBPlan.ind", "abb1;5000\r\n");
             system.ordner.Schreiben("DATA/AbBPlan.dat", erstes);
         },
         TPlanArt::Abfahrtsbereiche, 6, "Fehler beim Lesen des Abfahrtsbereichsplans:\r"},
        {"NichtDekodierbar",
         [&] {
             system.ordner.Schreiben("DATA/Zugang.ind", "zg1;0\r\n");
             system.ordner.Schreiben("DATA/Zugang.dat", erstes.substr(0, 40));
         },
         TPlanArt::Zugangsplan, 6, "Fehler beim Lesen des Zugangsplans:\r"},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.Name);
        fall.Vorbereiten();
        // A new answerer for each case, so the single recorded message belongs to that case alone.
        ModalAntworter antworter(mrOk);
        const QImage bild = StationsplanLaden(fall.Art, fall.Nr, system.haltestellen, daten);
        EXPECT_TRUE(bild.isNull());
        ASSERT_EQ(antworter.Anfragen.size(), 1u);
        EXPECT_EQ(antworter.Anfragen[0].MeldungsArt, mdFehler);
        // Only the prefix is compared, because the message goes on with its cause after the "\r".
        EXPECT_EQ(antworter.Anfragen[0].Text.rfind(fall.Meldung, 0), 0u) << antworter.Anfragen[0].Text;
    }
}

TEST_F(StationsplaeneTest, PlanWirdAlsPdfGedruckt) {
    const QImage bild = PlanBildLesen(daten + "Zugang.dat", 0);
    const std::string pdf = system.ordner.Text() + "plan.pdf";
    std::string fehler;
    // The error text is written into `fehler`, so a failed print shows its reason.
    ASSERT_TRUE(StationsplanDrucken(bild, "Abfahrtsbereiche ABB1", pdf, &fehler)) << fehler;
    const std::string inhalt = system.ordner.Lesen("plan.pdf");
    // Beyond a minimum size, the "%PDF-" header and an "/Image" object show that a PDF was written
    // with the picture embedded.
    ASSERT_GT(inhalt.size(), 500u);
    EXPECT_EQ(inhalt.substr(0, 5), "%PDF-");
    EXPECT_NE(inhalt.find("/Image"), std::string::npos);
}

}  // namespace
