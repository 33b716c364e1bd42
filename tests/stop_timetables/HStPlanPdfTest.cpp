// A stop of the sample timetable system drawn to PDF in every format and on every paper: the page size,
// the embedded symbol font, the head's texts read back from the file, and the pages kept as pictures
// (build/bildschirmfotos/hstplan_*.png, 508 dpi: one pixel per drawing unit).
#include <gtest/gtest.h>

#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/Datum.h"
#include "foundation/ProgrammSchriften.h"
#include "foundation/Text1252.h"
#include "settings/Programmstart.h"
#include "stop_timetables/HStPlanPdf.h"
#include "stop_timetables/Haltestellenfahrplan.h"
#include "tests/common/TestOrdner.h"
#include "tests/shell/BeispielGlobaleObjekte.h"
#include "timetable/Gesamtfahrplan.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/QuoradaKalender.h"
#include "timetable/SymbolTexte.h"

namespace {

// Starts the tool and returns only its standard output, with standard error dropped. If
// waitForFinished fails within 60 seconds (a timeout or a process that never started), it returns
// a bracketed note naming the program instead, so the find checks below fail and print that note
// rather than the test hanging.
std::string Aufrufen(const QString& programm, const QStringList& argumente) {
    QProcess p;
    p.start(programm, argumente);
    if (!p.waitForFinished(60000)) return "(" + programm.toStdString() + " läuft nicht)";
    return p.readAllStandardOutput().toStdString();
}

// Decides from the first line of the pdffonts listing that begins with name. Later lines with the
// same name are never looked at. It returns false when no line matches or the matching line has
// fewer than six whitespace-separated fields.
bool SchriftEingebettet(const std::string& pdffonts, const std::string& name) {
    std::istringstream zeilen(pdffonts);
    for (std::string zeile; std::getline(zeilen, zeile);) {
        // rfind at position 0 is a prefix test: the line must start with name, not merely contain
        // it.
        if (zeile.rfind(name, 0) != 0) continue;
        std::istringstream felder(zeile);
        std::vector<std::string> f;
        for (std::string w; felder >> w;) f.push_back(w);
        // The embedded flag is read counting from the end of the line, because the name and type
        // columns before it can hold spaces. With the last five columns as listed, f[size - 5] is
        // the emb column.
        return f.size() >= 6 && f[f.size() - 5] == "yes";  // emb, sub, uni, object, generation
    }
    return false;
}

class HStPlanPdfTest : public testing::Test {
protected:
    // beispiel is built in the initializer list, so the sample global objects exist before the
    // fonts are installed in the body. The tests require the returned string to be empty before
    // they draw.
    HStPlanPdfTest() : beispiel(BeispielOrdner()) {
        schriften =
            ProgrammSchriftenInstallieren(ProgrammVerzeichnis, *TmpFont1, *TmpFont2, *TmpFont3, false);
    }

    // The R-Bahn R7 at its first row (Rabenwald Hbf), Monday to Friday.
    void Aufbauen(std::int32_t layout, std::int32_t papier) {
        THStPlanDaten daten;
        daten.Layout = layout;
        daten.PapierFormat = papier;
        // The read guard keeps the overall timetable locked while the plan is built and is
        // released when the helper returns. Arguments 1, 1 pick row 1 and day type 1.
        TGesamtfahrplanLeseKlammer klammer(*Gesamtfahrplan);
        ASSERT_EQ(plan.Aufbauen(daten, "R7H", *QuoradaKalender, 1, 1), 0);
    }

    BeispielGlobaleObjekte beispiel;
    std::string schriften;
    THaltestellenfahrplan plan;
    // Holds every PDF and QR picture of a test and is removed with the fixture.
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
    // pdfinfo's wording for portrait and landscape A4. Paper 1 is the only one expected in
    // landscape, for example {6, 1} gives "842 x 595 pts (A4)".
    const char* a4 = "595 x 842 pts (A4)";
    const char* a4quer = "842 x 595 pts (A4)";
    const std::vector<Fall> faelle = {
        {0, 0, a4, true}, {1, 0, a4, false},    {2, 0, a4, true},  {3, 0, a4, true},     {4, 0, a4, true},
        {5, 0, a4, true}, {6, 0, a4, true},     {7, 0, a4, false}, {6, 1, a4quer, true}, {6, 2, a4, true},
        {6, 3, a4, true}, {0, 1, a4quer, true}, {3, 3, a4, true},  {7, 2, a4, false},
    };
    // Every case rebuilds the same member plan, so each drawing starts from a fresh Aufbauen of
    // the same stop.
    for (const Fall& f : faelle) {
        const std::string name =
            "hstplan_format" + std::to_string(f.layout) + "_papier" + std::to_string(f.papier);
        SCOPED_TRACE(name);
        Aufbauen(f.layout, f.papier);
        const QString pdf = ordner.filePath(QString::fromStdString(name + ".pdf"));
        HStPlanPdfSchreiben(plan, pdf.toStdString());

        const std::string info = Aufrufen(QStringLiteral("pdfinfo"), {pdf});
        // The padding spaces match pdfinfo's column alignment, and the trailing newline keeps a
        // count such as 10 from matching.
        EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << info;
        EXPECT_NE(info.find(std::string("Page size:       ") + f.seite), std::string::npos) << info;

        const std::string fonts = Aufrufen(QStringLiteral("pdffonts"), {pdf});
        // Every complete page shows symbols: besides the head's, the footer's rail signs and the legend's
        // marks.
        EXPECT_TRUE(SchriftEingebettet(fonts, "OPNVSymbole")) << fonts;

        // "-" sends pdftotext's output to standard output. It goes through Utf8ZuAnsi before any
        // search, so the umlaut literals below are matched against the converted text, not the raw
        // UTF-8.
        const std::string text =
            Utf8ZuAnsi(Aufrufen(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}));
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
            // Layout 5 heads the band "Fahrziele", layout 6 "Linienwege und Haltestellen", and
            // layouts 0 to 4 "Haltestellen ab hier".
            const char* bandKopf = f.layout == 5   ? "Fahrziele"
                                   : f.layout == 6 ? "Linienwege und Haltestellen"
                                                   : "Haltestellen ab hier";
            EXPECT_NE(text.find(bandKopf), std::string::npos) << text;
        }
        // The validity dates are expected in the form DatumZuText gives them, with the end date
        // preceded by "bis ".
        EXPECT_NE(text.find(DatumZuText(plan.GultigVon)), std::string::npos) << text;
        EXPECT_NE(text.find("bis " + DatumZuText(plan.GultigBis)), std::string::npos) << text;
        // The legend's heading, the footer's disclaimer and the program's version.
        const bool formular = f.layout >= 5;
        EXPECT_EQ(text.find("Zeichenerklärung und Hinweise") != std::string::npos, formular) << text;
        EXPECT_EQ(text.find("Angaben ohne Gewähr") != std::string::npos, f.layout != 7) << text;
        EXPECT_EQ(text.find("Quorada 5.4s") != std::string::npos, f.layout != 1 && f.layout != 7) << text;

        const QString bild = BildDatei(name);
        // 508 dpi is 200 units per cm times 2.54 cm per inch, so one pixel is one drawing unit.
        // -singlefile makes pdftoppm write bild plus ".png" without a page suffix, which is the
        // name loaded next.
        Aufrufen(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QStringLiteral("508"), QStringLiteral("-png"),
                  QStringLiteral("-singlefile"), pdf, bild});
        const QImage seite(bild + QStringLiteral(".png"));
        ASSERT_FALSE(seite.isNull());
        // The shorter side is taken so that portrait and landscape pages are checked alike.
        EXPECT_NEAR(std::min(seite.width(), seite.height()), 4200, 1);  // 21 cm at 200 dots per cm
    }
}

}  // namespace

namespace {

// Runs for layouts 5 to 7 only. Every pass writes to qr.pdf and qr.png, overwriting the previous
// layout's files.
TEST_F(HStPlanPdfTest, QRCodeLiestSichAlsTextDerHaltestelle) {
    ASSERT_EQ(schriften, "");
    for (std::int32_t layout : {5, 6, 7}) {
        SCOPED_TRACE(layout);
        THStPlanDaten daten;
        daten.Layout = layout;
        daten.QRCodeDrucken = true;
        // The text carries the placeholder $HST, which the plan must replace with something of the
        // stop.
        daten.QRCodeText = "https://quorada.example/hst/$HST";
        {
            // The read guard is scoped to building alone and is released before the PDF is
            // written.
            TGesamtfahrplanLeseKlammer klammer(*Gesamtfahrplan);
            ASSERT_EQ(plan.Aufbauen(daten, "R7H", *QuoradaKalender, 1, 1), 0);
        }
        const QString pdf = ordner.filePath(QStringLiteral("qr.pdf"));
        HStPlanPdfSchreiben(plan, pdf.toStdString());
        // The printed text must keep the fixed prefix and contain no '$', so the placeholder was
        // substituted, not left standing.
        EXPECT_EQ(plan.GedruckterQRCodeText.rfind("https://quorada.example/hst/", 0), 0u)
            << plan.GedruckterQRCodeText;
        EXPECT_EQ(plan.GedruckterQRCodeText.find('$'), std::string::npos);
        const QString png = ordner.filePath(QStringLiteral("qr"));
        Aufrufen(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QStringLiteral("200"), QStringLiteral("-png"),
                  QStringLiteral("-singlefile"), pdf, png});
        // --raw makes zbarimg print only the decoded data, one line per code, and -q drops its
        // summary. A single newline-terminated line therefore means exactly one code was read, and
        // that code holds the printed text.
        const std::string gelesen =
            Aufrufen(QStringLiteral("zbarimg"),
                     {QStringLiteral("--raw"), QStringLiteral("-q"), png + QStringLiteral(".png")});
        EXPECT_EQ(gelesen, plan.GedruckterQRCodeText + "\n");
    }
}

}  // namespace
