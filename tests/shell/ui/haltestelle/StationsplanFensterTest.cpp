// The station plans of the sample as the shell hands them to the picture viewer of the line outputs: the
// access plan as it is, the departure-areas plan with its legend, portrait printing and its own print.
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>

#include "foundation/system/Text1252.h"
#include "shell/haltestelle/AbfahrtsbereichLegende.h"
#include "shell/haltestelle/Stationsplaene.h"
#include "shell/ui/haltestelle/StationsplanFenster.h"
#include "tests/common/Bildschirmfoto.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/PdfDruck.h"
#include "tests/common/PdfWerkzeuge.h"
#include "tests/shell/ui/BeispielSystem.h"
#include "tests/shell/ui/haltestelle/StationsplanFensterFaenger.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/haltestellen/AbBereichListe.h"

namespace {

// Scans the sample's stops by index, skips null entries and returns the number of the first stop
// whose departure-areas plan key equals the given key.
std::int32_t StopMitAbfahrtsbereichePlan(const BeispielSystem& beispiel, const std::string& schluessel) {
    for (int i = 0; i < beispiel.haltestellen.Count(); ++i)
        if (beispiel.haltestellen.Items(i) &&
            beispiel.haltestellen.Items(i)->AbfahrtsbereichePlan == schluessel)
            return beispiel.haltestellen.Items(i)->Nummer;
    // No stop carries the key; the callers' ASSERT_GT(nr, 0) turns this -1 into a failure.
    return -1;
}

// The access plan of Rabenwald Hbf reaches the viewer as exactly one order: caption, help context
// 452, landscape, no print action of its own, and the sample's 640 x 420 picture.
TEST(StationsplanFenster, ZugangsplanDesBeispiels) {
    BeispielSystem beispiel;
    const std::int32_t hbf = beispiel.Nummer("Rabenwald Hbf");
    ASSERT_EQ(beispiel.haltestellen.GetZugangsplan(hbf), "ZG-HBF");
    // Answers every modal request with OK and records it, so an empty Anfragen afterwards proves
    // that no message box came up.
    ModalAntworter antworter(mrOk);
    // The catcher must exist before the plan is shown, because its constructor installs the hook
    // that ZugangsplanZeigen calls; its destructor puts the previous hook back at the end of the
    // test.
    StationsplanFensterFaenger faenger;
    // Only while a hook is installed does a viewer count as present; the last test shows false
    // once the catcher is gone.
    ASSERT_TRUE(StationsplanFensterVorhanden());
    // The widget returned is the QLabel the catcher's hook created and showed for this order.
    QWidget* fenster = ZugangsplanZeigen(hbf, beispiel.Daten());
    ASSERT_NE(fenster, nullptr);
    EXPECT_TRUE(antworter.Anfragen.empty());
    ASSERT_EQ(faenger.Auftraege.size(), 1u);
    const TZugangsplanAuftrag& a = faenger.Auftraege[0];
    EXPECT_EQ(a.Caption, "Zugangsplan Rabenwald Hbf - Quorada");
    EXPECT_EQ(a.HilfeKontext, 452);
    EXPECT_FALSE(a.Hochformat);
    EXPECT_FALSE(a.Drucken);  // the viewer prints the picture itself
    EXPECT_EQ(a.Bild.size(), QSize(640, 420));
    // The platform drawn by the sample is grey.
    EXPECT_EQ(a.Bild.pixel(300, 95), qRgb(215, 215, 215));
    // Lets the freshly shown label lay itself out and paint before the screenshot is taken.
    QApplication::processEvents();
    Bildschirmfoto(fenster, "Zugangsplan_Auftrag");
}

// The departure-areas plan is shown portrait, with its legend drawn below the plan, and it carries
// a print action of its own.
TEST(StationsplanFenster, AbfahrtsbereichePlanHochkantMitEigenemDruck) {
    BeispielSystem beispiel;
    const std::int32_t nr = StopMitAbfahrtsbereichePlan(beispiel, "ABB-MARKT");
    ASSERT_GT(nr, 0);
    TAbBereichListe bereiche;
    bereiche.LoadFromFile(beispiel.Ordner + "LISTEN\\ABBER.LST");
    // The legend is built from the global departure-area list, so the global is pointed at the
    // list loaded from the sample's folder for the call only.
    TAbBereichListe* alt = AbBereichListe;
    AbBereichListe = &bereiche;
    ModalAntworter antworter(mrOk);
    StationsplanFensterFaenger faenger;
    QWidget* fenster = AbfahrtsbereichePlanZeigen(nr, beispiel.Daten());
    // Restored right after the call and before any ASSERT, because a failing ASSERT returns from
    // the test and would leave the global pointing at the destroyed local list.
    AbBereichListe = alt;
    ASSERT_NE(fenster, nullptr);
    ASSERT_EQ(faenger.Auftraege.size(), 1u);
    const TZugangsplanAuftrag& a = faenger.Auftraege[0];
    // The bare plan loaded on its own: the order's picture has the same width but is taller, and
    // the difference is the legend.
    const QImage plan =
        StationsplanLaden(TPlanArt::Abfahrtsbereiche, nr, beispiel.haltestellen, beispiel.Daten());
    EXPECT_EQ(a.Caption, StationsplanTitel(TPlanArt::Abfahrtsbereiche, nr, beispiel.haltestellen));
    EXPECT_EQ(a.HilfeKontext, 453);
    EXPECT_TRUE(a.Hochformat);
    // The legend lies below the plan.
    EXPECT_EQ(a.Bild.width(), plan.width());
    EXPECT_GT(a.Bild.height(), plan.height());
    Bildschirmfoto(fenster, "AbfahrtsbereichePlan_Auftrag");

    // The print action prints the plan with its legend, portrait, titled with the plan's key.
    ASSERT_TRUE(a.Drucken);
    // The folder and the PDF inside it are removed when the test ends.
    QTemporaryDir ordner;
    const QString pdf = DruckerAufPdf(ordner);
    EnhPrinter().SetOrientation(1);
    // Drucken is a callable the order carries; the ASSERT above checks that it is set before it is
    // called.
    a.Drucken();
    EXPECT_TRUE(antworter.Anfragen.empty());
    // pdfinfo reports the title, page count and page size of the printed file.
    const std::string info = Ausfuehren(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_EQ(PdfFeld(info, "Title"), "Abfahrtsbereiche ABB-MARKT");
    EXPECT_EQ(PdfFeld(info, "Pages"), "1");
    const std::string groesse = PdfFeld(info, "Page size");
    EXPECT_EQ(groesse.find("595"), 0u) << groesse;  // A4 portrait: 595 x 842 pt
    // pdftotext with "-" writes the text to standard output; finding "Linie" there shows that the
    // legend's text was printed along with the plan.
    EXPECT_NE(Ausfuehren(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).find("Linie"),
              std::string::npos);
}

// A stop without an access plan gets one message and no window; with no viewer registered, nothing
// opens and no message comes up.
TEST(StationsplanFenster, OhnePlanEineMeldungOhneBetrachterNichts) {
    BeispielSystem beispiel;
    const std::int32_t nr = beispiel.Nummer("Ostermünde Hafen");
    const std::int32_t hbf = beispiel.Nummer("Rabenwald Hbf");
    ASSERT_GT(nr, 0);
    ModalAntworter antworter(mrOk);
    {
        StationsplanFensterFaenger faenger;
        // No order reaches the viewer, and the only modal request is the message naming the stop
        // and its number.
        EXPECT_EQ(ZugangsplanZeigen(nr, beispiel.Daten()), nullptr);
        EXPECT_TRUE(faenger.Auftraege.empty());
        ASSERT_EQ(antworter.Anfragen.size(), 1u);
        EXPECT_EQ(antworter.Anfragen[0].Text, "Der Haltestelle Ostermünde Hafen (Nr. " + std::to_string(nr) +
                                                  ") ist kein Zugangsplan zugeordnet.");
    }
    // Before the line outputs register their viewer nothing opens and nothing is asked.
    ASSERT_FALSE(StationsplanFensterVorhanden());
    EXPECT_EQ(ZugangsplanZeigen(hbf, beispiel.Daten()), nullptr);
    EXPECT_EQ(AbfahrtsbereichePlanZeigen(hbf, beispiel.Daten()), nullptr);
    // The count stays at 1: the message from the first half is the only request for the whole
    // test.
    EXPECT_EQ(antworter.Anfragen.size(), 1u);
}

}  // namespace
