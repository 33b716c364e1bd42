// A stop of the sample timetable system drawn to PDF in every format and on every paper: the page size,
// the embedded symbol font, the texts read back from the file (head, legend, footnotes, footer), the pages
// kept as pictures (build/bildschirmfotos/hstplan_*.png, 254 dpi: one pixel per two drawing units), and one
// page compared with the golden page kept beside this file.
#include <gtest/gtest.h>

#include <QtCore/QDateTime>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "foundation/druck/ProgrammSchriften.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Pfade.h"
#include "foundation/system/Text1252.h"
#include "foundation/zeit/Datum.h"
#include "foundation/zeit/DatumZeit.h"
#include "settings/ablage/Programmstart.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "stop_timetables/modell/Haltestellenfahrplan.h"
#include "stop_timetables/zeichnen/HStPlanPdf.h"
#include "tests/common/PdfWerkzeuge.h"
#include "tests/common/TempOrdner.h"
#include "tests/common/TestOrdner.h"
#include "tests/shell/BeispielGlobaleObjekte.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/darstellung/SymbolTexte.h"
#include "timetable/fussnoten/Fussnoten.h"
#include "timetable/grund/Typografie.h"
#include "timetable/kalender/QuoradaKalender.h"
#include "timetable/plaene/Gesamtfahrplan.h"

namespace {

// The text with every run of blanks and line ends as one blank.
std::string Zusammengezogen(const std::string& text) {
    std::string t;
    for (char c : text) {
        const bool leer = c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f';
        if (!leer)
            t += c;
        else if (!t.empty() && t.back() != ' ')
            t += ' ';
    }
    return t;
}

class HStPlanPdfTest : public testing::Test {
protected:
    HStPlanPdfTest() : beispiel(BeispielOrdner()) {
        schriften =
            ProgrammSchriftenInstallieren(ProgrammVerzeichnis, *TmpFont1, *TmpFont2, *TmpFont3, false);
    }

    // The R-Bahn R7 at its first row (Rabenwald Hbf), Monday to Friday.
    void Aufbauen(std::int32_t layout, std::int32_t papier) {
        THStPlanDaten daten;
        daten.Layout = layout;
        daten.PapierFormat = papier;
        TGesamtfahrplanLeseKlammer klammer(*Gesamtfahrplan);
        ASSERT_EQ(plan.Aufbauen(daten, "R7H", *QuoradaKalender, 1, 1), 0);
    }

    BeispielGlobaleObjekte beispiel;
    std::string schriften;
    THaltestellenfahrplan plan;
    QTemporaryDir ordner;
};

TEST_F(HStPlanPdfTest, JedesFormatUndPapierAlsPdf) {
    ASSERT_EQ(schriften, "");
    ASSERT_TRUE(SymbolSchriftenBereit());
    struct Fall {
        std::int32_t layout;
        std::int32_t papier;
        const char* seite;  // pdfinfo's page size
        bool standort;      // the head names the stop ("Abfahrten ab" and the stop)
    };
    const char* a4 = "595 x 842 pts (A4)";
    const char* a4quer = "842 x 595 pts (A4)";
    const std::vector<Fall> faelle = {
        {0, 0, a4, true}, {1, 0, a4, false},    {2, 0, a4, true},  {3, 0, a4, true},     {4, 0, a4, true},
        {5, 0, a4, true}, {6, 0, a4, true},     {7, 0, a4, false}, {6, 1, a4quer, true}, {6, 2, a4, true},
        {6, 3, a4, true}, {0, 1, a4quer, true}, {3, 3, a4, true},  {7, 2, a4, false},
    };
    for (const Fall& f : faelle) {
        const std::string name =
            "hstplan_format" + std::to_string(f.layout) + "_papier" + std::to_string(f.papier);
        SCOPED_TRACE(name);
        Aufbauen(f.layout, f.papier);
        const QString pdf = ordner.filePath(QString::fromStdString(name + ".pdf"));
        HStPlanPdfSchreiben(plan, pdf.toStdString());

        const std::string info = Ausfuehren(QStringLiteral("pdfinfo"), {pdf});
        EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << info;
        EXPECT_NE(info.find(std::string("Page size:       ") + f.seite), std::string::npos) << info;

        // Every complete page shows symbols in one of the symbol fonts at least: besides the head's, the
        // footer's rail signs and the legend's marks.
        const std::set<std::string> schriften = PdfEingebetteteSchriften(pdf);
        EXPECT_TRUE(schriften.contains("OPNVSymbole") || schriften.contains("OPNVSymbole2"))
            << Ausfuehren(QStringLiteral("pdffonts"), {pdf});

        const std::string text =
            Utf8ZuAnsi(Ausfuehren(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}));
        if (f.standort) {
            EXPECT_NE(text.find("Abfahrten ab"), std::string::npos) << text;
            EXPECT_NE(text.find("Rabenwald, Hauptbahnhof"), std::string::npos) << text;
        }
        if (f.layout != 1) {
            EXPECT_NE(text.find("Ostermünde Bahnhof"), std::string::npos) << text;
        }
        // The route band names the following stops under its heading (format 7 turns the names, which
        // pdftotext does not give back as words).
        if (f.layout != 7) {
            EXPECT_NE(text.find("Kühlenbrück Bahnhof"), std::string::npos) << text;
            const char* bandKopf = f.layout == 5   ? "Fahrziele"
                                   : f.layout == 6 ? "Linienwege und Haltestellen"
                                                   : "Haltestellen ab hier";
            EXPECT_NE(text.find(bandKopf), std::string::npos) << text;
        }
        EXPECT_NE(text.find(DatumZuText(plan.GultigVon)), std::string::npos) << text;
        EXPECT_NE(text.find("bis " + DatumZuText(plan.GultigBis)), std::string::npos) << text;
        // The legend's heading, the footer's disclaimer and the program's version.
        const bool formular = f.layout >= 5;
        EXPECT_EQ(text.find("Zeichenerklärung und Hinweise") != std::string::npos, formular) << text;
        EXPECT_EQ(text.find("Angaben ohne Gewähr") != std::string::npos, f.layout != 7) << text;
        EXPECT_EQ(text.find("Quorada 5.4s") != std::string::npos, f.layout != 1 && f.layout != 7) << text;
        // Every footnote the tables mark is explained in the legend (read with the lines joined, as the
        // legend wraps its texts).
        ASSERT_GT(plan.Fussnoten.Count(), 0);
        const std::string fliesstext = Zusammengezogen(text);
        for (int i = 0; i < plan.Fussnoten.Count(); ++i) {
            const TFussnote* fn = Fussnoten->FindFussnote(plan.Fussnoten[i]);
            ASSERT_NE(fn, nullptr) << plan.Fussnoten[i];
            const std::string erklaerung = Zusammengezogen(GedankenstricheSetzen(fn->GetSpecTextOderText()));
            EXPECT_NE(fliesstext.find(erklaerung), std::string::npos) << erklaerung << "\n" << fliesstext;
        }

        // Half the printer's resolution is enough to look at the page (pdftoppm took four times as long
        // for the printer's own); the page size is pdfinfo's above.
        const QString bild = BildDatei(name);
        Ausfuehren(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-r"), QStringLiteral("254"), QStringLiteral("-png"),
                    QStringLiteral("-singlefile"), pdf, bild});
        const QImage seite(bild + QStringLiteral(".png"));
        ASSERT_FALSE(seite.isNull());
        EXPECT_NEAR(std::min(seite.width(), seite.height()), 2100, 1);  // 21 cm at 100 dots per cm
    }
}

}  // namespace

namespace {

TEST_F(HStPlanPdfTest, QRCodeLiestSichAlsTextDerHaltestelle) {
    ASSERT_EQ(schriften, "");
    for (std::int32_t layout : {5, 6, 7}) {
        SCOPED_TRACE(layout);
        THStPlanDaten daten;
        daten.Layout = layout;
        daten.QRCodeDrucken = true;
        daten.QRCodeText = "https://quorada.example/hst/$HST";
        {
            TGesamtfahrplanLeseKlammer klammer(*Gesamtfahrplan);
            ASSERT_EQ(plan.Aufbauen(daten, "R7H", *QuoradaKalender, 1, 1), 0);
        }
        const QString pdf = ordner.filePath(QStringLiteral("qr.pdf"));
        HStPlanPdfSchreiben(plan, pdf.toStdString());
        EXPECT_EQ(plan.GedruckterQRCodeText.rfind("https://quorada.example/hst/", 0), 0u)
            << plan.GedruckterQRCodeText;
        EXPECT_EQ(plan.GedruckterQRCodeText.find('$'), std::string::npos);
        const QString png = ordner.filePath(QStringLiteral("qr"));
        Ausfuehren(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-r"), QStringLiteral("200"), QStringLiteral("-png"),
                    QStringLiteral("-singlefile"), pdf, png});
        const std::string gelesen =
            Ausfuehren(QStringLiteral("zbarimg"),
                       {QStringLiteral("--raw"), QStringLiteral("-q"), png + QStringLiteral(".png")});
        EXPECT_EQ(gelesen, plan.GedruckterQRCodeText + "\n");
    }
}

}  // namespace

// ---- the golden page ----

extern const char QdHStPlanGoldOrdner[];  // tests/stop_timetables of the tree (tests/CMakeLists.txt)

namespace {

constexpr int GoldDpi = 100;          // a grey page of 827 x 1169 pixels
constexpr int GoldSchwelle = 96;      // a pixel differs when its grey differs by more than this
constexpr double GoldAnteil = 0.003;  // share of differing pixels the page may have

// The page of format 6 of the R-Bahn R7 at Rabenwald Hbf with QR code and the user's hint, drawn from a
// copy of the sample whose store index carries a fixed file time, under a fixed clock: the footer's data
// date and print time are the same in every run.
class HStPlanGoldseiteTest : public testing::Test {
protected:
    HStPlanGoldseiteTest() {
        std::filesystem::copy(BeispielOrdner(), kopie.Pfad(), std::filesystem::copy_options::recursive);
        altesUhr = UhrSetzen([] { return DatumKodieren(2026, 12, 13) + ZeitKodieren(10, 5); });
    }
    ~HStPlanGoldseiteTest() override { UhrSetzen(altesUhr); }

    // The store index of the copy gets the data date 30.11.2026 08:15 (local time, as the footer reads it).
    static bool DatenDatumSetzen() {
        const std::filesystem::path index =
            DateiPfad(ProgrammVerzeichnis + ErweiterteEinstellungen->LFPPath + "ALLE-LFP.IND");
        QFile datei(QString::fromStdString(index.string()));
        return datei.open(QIODevice::ReadWrite) &&
               datei.setFileTime(QDateTime(QDate(2026, 11, 30), QTime(8, 15)),
                                 QFileDevice::FileModificationTime);
    }

    TempOrdner kopie;
    TUhrFunktion altesUhr;
};

QImage Grau(const QImage& bild) {
    return bild.convertToFormat(QImage::Format_Grayscale8);
}

TEST_F(HStPlanGoldseiteTest, Format6GleichtDerGoldenenSeite) {
    BeispielGlobaleObjekte beispiel(kopie.Pfad());
    ASSERT_EQ(ProgrammSchriftenInstallieren(ProgrammVerzeichnis, *TmpFont1, *TmpFont2, *TmpFont3, false), "");
    ASSERT_TRUE(DatenDatumSetzen());
    THaltestellenfahrplan plan;
    THStPlanDaten daten;
    daten.Layout = 6;
    daten.QRCodeDrucken = true;
    daten.QRCodeText = "https://quorada.example/hst/$HST";
    daten.HinweisTextDrucken = true;
    daten.HinweisText = "Baustelle am Bahnhofsvorplatz: Abfahrt vom Ersatzhalt";
    {
        TGesamtfahrplanLeseKlammer klammer(*Gesamtfahrplan);
        ASSERT_EQ(plan.Aufbauen(daten, "R7H", *QuoradaKalender, 1, 1), 0);
    }
    QTemporaryDir ordner;
    const QString pdf = ordner.filePath(QStringLiteral("gold.pdf"));
    HStPlanPdfSchreiben(plan, pdf.toStdString());

    // The fixed clock and data date stand in the footer.
    const std::string text = Utf8ZuAnsi(Ausfuehren(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}));
    EXPECT_NE(text.find("30.11.26 08:15"), std::string::npos) << text;
    EXPECT_NE(text.find("13.12.26 10:05"), std::string::npos) << text;

    const QString seiteDatei = ordner.filePath(QStringLiteral("seite"));
    Ausfuehren(QStringLiteral("pdftoppm"),
               {QStringLiteral("-r"), QString::number(GoldDpi), QStringLiteral("-gray"),
                QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, seiteDatei});
    const QImage seite = Grau(QImage(seiteDatei + QStringLiteral(".png")));
    ASSERT_FALSE(seite.isNull());

    const QString gold = QString::fromUtf8(QdHStPlanGoldOrdner) + QStringLiteral("/hstplan_format6_gold.png");
    const char* neu = std::getenv("QD_GOLDSEITE_NEU");
    if (neu && *neu && std::string(neu) != "0") {
        ASSERT_TRUE(seite.save(gold, "PNG", 0)) << gold.toStdString();
        std::cout << "Goldene Seite neu geschrieben: " << gold.toStdString() << "\n";
        return;
    }
    const QImage vorlage = Grau(QImage(gold));
    ASSERT_FALSE(vorlage.isNull()) << "fehlt: " << gold.toStdString();
    ASSERT_EQ(seite.size(), vorlage.size());

    // The pixels that differ, red on the faded new page.
    QImage unterschied(seite.size(), QImage::Format_RGB32);
    long abweichend = 0;
    for (int y = 0; y < seite.height(); ++y) {
        const uchar* a = seite.constScanLine(y);
        const uchar* b = vorlage.constScanLine(y);
        auto* d = reinterpret_cast<QRgb*>(unterschied.scanLine(y));
        for (int x = 0; x < seite.width(); ++x) {
            const bool anders = std::abs(int(a[x]) - int(b[x])) > GoldSchwelle;
            abweichend += anders;
            const int blass = 160 + a[x] * 95 / 255;
            d[x] = anders ? qRgb(255, 0, 0) : qRgb(blass, blass, blass);
        }
    }
    const double anteil = double(abweichend) / (double(seite.width()) * seite.height());
    if (anteil > GoldAnteil) {
        const QString neueSeite = BildDatei("hstplan_format6_gold_neu") + QStringLiteral(".png");
        const QString bildUnterschied =
            BildDatei("hstplan_format6_gold_unterschied") + QStringLiteral(".png");
        seite.save(neueSeite);
        unterschied.save(bildUnterschied);
        ADD_FAILURE() << abweichend << " Pixel (" << anteil * 100 << " %) weichen von " << gold.toStdString()
                      << " ab; die neue Seite: " << neueSeite.toStdString()
                      << ", der Unterschied: " << bildUnterschied.toStdString()
                      << " (QD_GOLDSEITE_NEU=1 schreibt die goldene Seite neu)";
    }
}

}  // namespace
