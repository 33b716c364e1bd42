// The loaded book-form timetable through the print tray into a PDF file read back with poppler, a second
// copy in the tray, and the export and clipboard formats this version does not offer.
#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <string>

#include "foundation/system/Text1252.h"
#include "foundation/ui/DruckboxForm.h"
#include "line_outputs/buchfahrplan/Buchfahrplan.h"
#include "line_outputs/ui/buchfahrplan/BuchfahrplanAusgabe.h"
#include "settings/module/EditorEinstellungen.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/PdfDruck.h"
#include "tests/common/TestOrdner.h"
#include "tests/common/PdfWerkzeuge.h"
#include "tests/line_outputs/buchfahrplan/BuchplanTestSystem.h"

namespace {



// Fixture for the book-form output of 12H. The editor settings are shared globals, so SetUp puts
// back the ones this output reads before each test, and system supplies the line data.
class BuchfahrplanAusgabeTest : public ::testing::Test {
protected:
    void SetUp() override {
        EditorEinstellungen->BuchplanTakteVerwenden = true;
        EditorEinstellungen->BuchplanNurLinie.clear();
        EditorEinstellungen->BuchplanNurFussnoten.Clear();
        EditorEinstellungen->BuchplanNichtFussnoten.Clear();
        // Both ends of the period are reset together, so no period left by another test narrows
        // the output.
        EditorEinstellungen->BuchplanVon = EditorEinstellungen->BuchplanBis = 0;
        system.Linie12Speichern();
    }
    BuchplanTestSystem system;
};

TEST_F(BuchfahrplanAusgabeTest, UeberDieDruckablageInsPdf) {
    QTemporaryDir ordner;
    // Points the printer at a PDF file inside ordner and returns its path. It has to happen before
    // the print, so the output lands in that file.
    const QString pdf = DruckerAufPdf(ordner);
    auto tray = TestDruckablage();
    // The result tests false when loading fails, and the ASSERT then stops the test before
    // anything is printed.
    auto ausgabe = TBuchfahrplanDruckAusgabe::Laden("12H", 1, {}, {});
    ASSERT_TRUE(ausgabe);
    {
        // The answerer replies mrOk to each modal request while it lives. The inner block ends it
        // before the file is examined.
        ModalAntworter antworter(mrOk);
        // The title passed here is what pdfinfo reports as Title below.
        EXPECT_TRUE(tray->EinzelobjektDrucken(ausgabe->DruckObjekt(), false, "Linienfahrplan"));
    }
    ASSERT_TRUE(QFile::exists(pdf));
    const std::string info = Ausfuehren(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_EQ(PdfFeld(info, "Title"), "Linienfahrplan") << info;
    // pdftotext with "-" writes the text to its standard output, which is returned as a string.
    const std::string text = Ausfuehren(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    // Each fragment has to occur. A miss prints the fragment and the whole text.
    for (const char* teil :
         {"Haltestellen", "Montag bis Freitag", "alle", "Min", "Altstadt", "nicht am 24.12."})
        EXPECT_NE(text.find(teil), std::string::npos) << teil << "\n" << text;
    // Renders the pages as PNG at 60 dpi under the picture folder. Nothing checks them; they are
    // kept to look at.
    Ausfuehren(QStringLiteral("pdftoppm"),
               {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), pdf,
                QString::fromStdString((BildOrdner() / "Buchfahrplan").string())});
}

// The same timetable is added twice. The tray asks before copying it again, and the answer mrNo
// keeps a single entry.
TEST_F(BuchfahrplanAusgabeTest, ZweitesHinzufuegenFragt) {
    auto tray = TestDruckablage();
    // One answerer spans both passes, so it records the requests of both additions.
    ModalAntworter antworter(mrNo);
    for (int i = 0; i < 2; ++i) {
        auto ausgabe = TBuchfahrplanDruckAusgabe::Laden("12H", 1, {}, {});
        ASSERT_TRUE(ausgabe);
        tray->ObjektHinzufuegen("Linienfahrplan", 0, ausgabe->DruckObjekt(), "12H");
    }
    bool gefragt = false;
    // Any recorded request with exactly this text sets gefragt, whatever its position. The \r is
    // the line break inside the message.
    for (const auto& a : antworter.Anfragen)
        gefragt |= a.Text ==
                   "Dieser Linienfahrplan ist bereits in der Druckablage enthalten.\r"
                   "Soll er nochmals hinein kopiert werden?";
    EXPECT_TRUE(gefragt);
    // The first addition and the refused second one leave one object.
    EXPECT_EQ(tray->Objekte->Count(), 1);
}

TEST_F(BuchfahrplanAusgabeTest, ExportUndZwischenablageNichtUnterstuetzt) {
    auto ausgabe = TBuchfahrplanDruckAusgabe::Laden("12H", 1, {}, {});
    ASSERT_TRUE(ausgabe);
    ModalAntworter antworter(mrOk);
    // Format 6 is not offered. Each of the two calls must show the one message, so the size is
    // checked before the loop compares texts.
    ausgabe->Exportieren("x.htm", 6);
    ausgabe->InZwischenablage(6);
    ASSERT_EQ(antworter.Anfragen.size(), 2u);
    for (const auto& a : antworter.Anfragen)
        EXPECT_EQ(a.Text, "Dieses Format wird in dieser Version nicht unterstützt.");
}

TEST_F(BuchfahrplanAusgabeTest, OnlineFahrplaeneWerdenGeschrieben) {
    auto ausgabe = TBuchfahrplanDruckAusgabe::Laden("12H", 1, {}, {});
    ASSERT_TRUE(ausgabe);
    QTemporaryDir ordner;
    // Each pair holds a format code and a picture name that its page must contain.
    for (const auto& [code, karte] : {std::pair{5, "Link_UmgebungsplanNichtVerfugbar.png"},
                                      std::pair{10, "StadtplanGrau_96px.png"}}) {
        // Exportieren takes a std::string, so the Qt path is converted to ANSI. For code 5 the
        // file is 12H-1-5.htm.
        const std::string datei =
            QStringZuAnsi(ordner.filePath(QStringLiteral("12H-1-%1.htm").arg(code)));
        // A fresh answerer for each code, so the empty check sees only the requests of this
        // export.
        ModalAntworter antworter(mrOk);
        ausgabe->Exportieren(datei, code);
        EXPECT_TRUE(antworter.Anfragen.empty()) << code;
        QFile f(AnsiZuQString(datei));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << code;
        const QByteArray inhalt = f.readAll();
        // Both formats link to ./12R-1.htm with the direction button image.
        EXPECT_TRUE(inhalt.contains("<a href=\"./12R-1.htm\"><img src=\"../symbols/BtnRichtung.png\""))
            << inhalt.constData();
        EXPECT_TRUE(inhalt.contains(karte)) << code;
    }
}

}  // namespace
