// The station plans of the sample: the picture at its offset in the sample's picture file, shown in the
// viewer and printed to PDF.
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include "foundation/system/Pfade.h"
#include "foundation/system/Text1252.h"
#include "shell/ui/haltestelle/ZugangsplanForm.h"
#include "tests/common/ModalAntworter.h"
#include "tests/shell/ui/BeispielSystem.h"

namespace {

// The access plan is opened as a form, shown with its 640 x 420 picture, and printed to PDF
// through the save dialog.
TEST(ZugangsplanForm, PlanDesBeispielsWirdGezeigtUndGedruckt) {
    BeispielSystem beispiel;
    const std::int32_t hbf = beispiel.Nummer("Rabenwald Hbf");
    ASSERT_GT(hbf, 0);
    ASSERT_EQ(beispiel.haltestellen.GetZugangsplan(hbf), "ZG-HBF");
    ModalAntworter antworter(mrOk);
    // A QPointer turns null when the form is destroyed, so a null return is caught by the ASSERT,
    // and later uses of the pointer cannot dangle.
    QPointer<TZugangsplanForm> form = ZugangsplanZeigen(hbf, beispiel.Daten());
    ASSERT_TRUE(form);
    EXPECT_TRUE(antworter.Anfragen.empty());
    EXPECT_EQ(form->windowTitle(), AnsiZuQString("Zugangsplan Rabenwald Hbf - Quorada"));
    EXPECT_EQ(form->Bild().size(), QSize(640, 420));
    QApplication::processEvents();
    const QImage bild = Bildschirmfoto(form, "Zugangsplan");
    // The label on the form holds a pixmap, so the picture was handed on to the display and not
    // only loaded.
    EXPECT_FALSE(form->ImagePlan->pixmap().isNull());
    // The platform drawn by the sample is grey, the background light.
    EXPECT_EQ(form->Bild().pixel(300, 95), qRgb(215, 215, 215));

    QTemporaryDir ordner;
    const std::string pdf = PfadZuText(std::filesystem::path(ordner.path().toStdString())) + "\\plan.pdf";
    // Answers the save-file request that the print button raises with plan.pdf in the temporary
    // folder, and fails if any other kind of request arrives.
    ModalAntworter speichern([&](TModalAnfrage& a) {
        EXPECT_EQ(a.Art, TModalArt::DateiSpeichern);
        a.DateiName = pdf;
        return static_cast<int>(mrOk);
    });
    // The PDF is written before the click returns, since the file is opened right after it.
    QTest::mouseClick(form->ButtonDrucken, Qt::LeftButton);
    QFile datei(ordner.filePath(QStringLiteral("plan.pdf")));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    // A PDF file always begins with "%PDF-".
    EXPECT_TRUE(datei.readAll().startsWith("%PDF-"));
    form->close();
}

// The departure-areas plan of the stop with key ABB-MARKT is shown in the same form, with a
// picture of 640 x 360.
TEST(ZugangsplanForm, AbfahrtsbereichePlanDesBeispiels) {
    BeispielSystem beispiel;
    // The same scan as in the viewer test, except that it keeps the last matching stop; nr stays
    // -1 when none matches.
    std::int32_t nr = -1;
    for (int i = 0; i < beispiel.haltestellen.Count(); ++i)
        if (beispiel.haltestellen.Items(i) &&
            beispiel.haltestellen.Items(i)->AbfahrtsbereichePlan == "ABB-MARKT")
            nr = beispiel.haltestellen.Items(i)->Nummer;
    ASSERT_GT(nr, 0);
    ModalAntworter antworter(mrOk);
    QPointer<TZugangsplanForm> form = AbfahrtsbereichePlanZeigen(nr, beispiel.Daten());
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Bild().size(), QSize(640, 360));
    Bildschirmfoto(form, "Abfahrtsbereiche");
    form->close();
}

// Without an access plan there is no form, and a single message names the stop and its number.
TEST(ZugangsplanForm, OhnePlanEineMeldung) {
    BeispielSystem beispiel;
    const std::int32_t nr = beispiel.Nummer("Ostermünde Hafen");
    ASSERT_GT(nr, 0);
    ModalAntworter antworter(mrOk);
    EXPECT_EQ(ZugangsplanZeigen(nr, beispiel.Daten()), nullptr);
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_EQ(antworter.Anfragen[0].Text, "Der Haltestelle Ostermünde Hafen (Nr. " + std::to_string(nr) +
                                              ") ist kein Zugangsplan zugeordnet.");
}

}  // namespace
