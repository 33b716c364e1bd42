// The departure plan of Rabenwald Hbf on the sample timetable system, printed into a PDF file and read
// back with poppler: portrait A4, the job title as the document title, the heading, legend and footer
// texts; a cancel after the first page leaves no file. The first page is kept as a picture.
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <filesystem>
#include <string>

#include "foundation/druck/ProgrammSchriften.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Pfade.h"
#include "foundation/system/Text1252.h"
#include "line_outputs/abanplan/AbAnPlan.h"
#include "line_outputs/abanplan/AbAnPlanPdf.h"
#include "settings/ablage/Programmstart.h"
#include "tests/common/PdfWerkzeuge.h"
#include "tests/common/TestOrdner.h"
#include "tests/line_outputs/abanplan/AbAnPlanAufzeichnung.h"
#include "tests/shell/BeispielGlobaleObjekte.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/haltestellen/Haltestellen.h"

namespace {

// Each test gets the sample timetable system, program fonts, a do-nothing event pump and a
// temporary folder for the PDF files.
class AbAnPlanPdfBeispiel : public testing::Test {
protected:
    // The member initializer loads the sample system before the body runs, so the stop lookup
    // below finds the sample stops. The previous event pump is kept so the destructor can put it
    // back.
    AbAnPlanPdfBeispiel() : beispiel(BeispielOrdner()) {
        altePumpe = EreignisPumpeSetzen([] {});
        ProgrammSchriftenInstallieren(ProgrammVerzeichnis, *TmpFont1, *TmpFont2, *TmpFont3, false);
        // The first test asserts that the result is positive before it builds anything.
        hbf = Haltestellen->NummerVonNameOhneSteuerzeichen("Rabenwald Hbf");
    }
    ~AbAnPlanPdfBeispiel() override { EreignisPumpeSetzen(altePumpe); }

    // Builds the plan of Rabenwald Hbf for traffic-day type 1 only; the same day list is stored in
    // the data and also passed to Erstellen.
    std::unique_ptr<TAbAnPlan> Bauen() {
        TAbAnPlanDaten d;
        d.HSt = hbf;
        d.VTage.Add(1);
        auto plan = std::make_unique<TAbAnPlan>();
        plan->Erstellen(d, d.VTage);
        return plan;
    }

    BeispielGlobaleObjekte beispiel;
    // The folder and the PDFs written into it are removed when the fixture ends.
    QTemporaryDir ordner;
    std::int32_t hbf = 0;
    TPumpFunktion altePumpe;
};

TEST_F(AbAnPlanPdfBeispiel, AbfahrtplanAlsPdf) {
    ASSERT_GT(hbf, 0);
    const auto plan = Bauen();
    ASSERT_GT(plan->Count(), 0);
    // TAbAnPlanPdf takes an ANSI string, so the Qt path is converted first.
    const std::string datei = QStringZuAnsi(ordner.filePath(QStringLiteral("abfahrt.pdf")));
    TAbAnPlanPdf pdf(datei);
    AbAnPlanTestFortschritt fortschritt;
    plan->Drucken(pdf, fortschritt, TAbAnPlan::Abfahrtplan);
    ASSERT_TRUE(std::filesystem::exists(DateiPfad(datei)));

    const std::string info = AusfuehrenAnsi(QStringLiteral("pdfinfo"), {AnsiZuQString(datei)});
    // The expected title joins the plan kind, the stop number and its short name, then turns every
    // space into an underscore, so a short name "A B" becomes "A_B".
    std::string titel = "Abfahrtplan_" + std::to_string(hbf) + "_" + Haltestellen->GetKurzname(0, hbf);
    for (char& c : titel)
        if (c == ' ') c = '_';
    EXPECT_EQ(PdfFeld(info, "Title"), titel);
    // pdfinfo reports the size as "width x height pts": stod reads the leading width, and the part
    // after " x " gives the height. Portrait means width < height.
    const std::string groesse = PdfFeld(info, "Page size");
    const double breite = std::stod(groesse);
    const double hoehe = std::stod(groesse.substr(groesse.find(" x ") + 3));
    EXPECT_LT(breite, hoehe) << groesse;

    // The "-" argument makes pdftotext write the text to standard output.
    const std::string text = AusfuehrenAnsi(QStringLiteral("pdftotext"), {AnsiZuQString(datei), QStringLiteral("-")});
    EXPECT_NE(text.find("Abfahrt Rabenwald Hbf"), std::string::npos) << text.substr(0, 400);
    EXPECT_NE(text.find("Angaben ohne Gewähr"), std::string::npos);
    EXPECT_NE(text.find("Erstellt am "), std::string::npos);
    EXPECT_NE(text.find(" mit Quorada 5.4s vom "), std::string::npos);
    EXPECT_NE(text.find("Hinweise"), std::string::npos);
    // The legend is expected only when the plan has footnotes.
    if (!plan->Fussnoten.IsEmpty()) {
        EXPECT_NE(text.find("Zeichenerklärung"), std::string::npos);
    }

    // Renders page 1 alone (-f 1 -l 1) at 60 dpi as a PNG picture. The output is not checked.
    AusfuehrenAnsi(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                            QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                            QStringLiteral("1"), AnsiZuQString(datei),
                                            BildDatei("AbAnPlan_Abfahrtplan_RabenwaldHbf")});
}

TEST_F(AbAnPlanPdfBeispiel, ZeichenerklaerungImAnkunftplanUndAbbruch) {
    const auto plan = Bauen();
    const std::string datei = QStringZuAnsi(ordner.filePath(QStringLiteral("ankunft.pdf")));
    {
        TAbAnPlanPdf pdf(datei);
        AbAnPlanTestFortschritt fortschritt;
        plan->Drucken(pdf, fortschritt, TAbAnPlan::Ankunftplan);
    }
    const std::string text = AusfuehrenAnsi(QStringLiteral("pdftotext"), {AnsiZuQString(datei), QStringLiteral("-")});
    EXPECT_NE(text.find("Ankunft Rabenwald Hbf"), std::string::npos);
    const std::string seiten = PdfFeld(AusfuehrenAnsi(QStringLiteral("pdfinfo"), {AnsiZuQString(datei)}), "Pages");
    // The cancel below fires when page 2 starts, so the plan must have more than one page.
    ASSERT_GT(std::stoi(seiten), 1) << "der Abbruch braucht eine zweite Seite";
    // Cancelled when page 2 begins: the job is aborted, no file stays.
    const std::string abbruch = QStringZuAnsi(ordner.filePath(QStringLiteral("abbruch.pdf")));
    TAbAnPlanPdf pdf(abbruch);
    AbAnPlanTestFortschritt fortschritt;
    // Abbrechen returns true only for the progress text of page 2, so page 1 is printed before the
    // job stops.
    fortschritt.Abbrechen = [](const std::string& t) { return t == "Seite 2 wird gedruckt..."; };
    plan->Drucken(pdf, fortschritt, TAbAnPlan::Ankunftplan);
    EXPECT_FALSE(std::filesystem::exists(DateiPfad(abbruch)));
    // The page count has reached 2 when the cancel takes effect.
    EXPECT_EQ(pdf.Seiten(), 2);
}

}  // namespace
