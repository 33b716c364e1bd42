// The short notice: shared progress notice and the three-second notices, driven without waiting.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>

#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/KurzMeldungForm.h"

namespace {

// Sends the pending deferred-delete events now, so forms released with deleteLater are really
// destroyed before a test looks for them; without it a QPointer to a closed notice would still be
// set.
void VerzoegertesLoeschen() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Shows an owner before each test so its window frame is known, and closes the shared notice
// afterwards so no notice carries over into the next test.
class KurzMeldungTest : public ::testing::Test {
protected:
    void SetUp() override {
        owner.setGeometry(100, 100, 400, 300);
        owner.show();
        QCoreApplication::processEvents();  // the window frame is known from here on
    }
    // Closing only releases the shared notice; the deferred delete that follows destroys it.
    void TearDown() override {
        KurzMeldungSchliessen();
        VerzoegertesLoeschen();
    }
    QWidget owner;
};

// Replaces the seam's wait for one test: records the waits and what was shown meanwhile.
class WartenAufzeichnen {
public:
    // Installs a recording wait through the seam and keeps the previous one. Each call adds its
    // milliseconds, counts itself and takes the text of any visible notice among the windows, so
    // Gesehen proves the notice was shown during the wait.
    WartenAufzeichnen() {
        alt_ = WartenSetzen([this](int ms) {
            Gesamt += ms;
            ++Aufrufe;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* m = qobject_cast<TKurzMeldungForm*>(w); m && m->isVisible())
                    Gesehen = m->LabelMeldung->text();
        });
    }
    // Puts back the wait that was set before, so the recording lasts only for the object's scope.
    ~WartenAufzeichnen() { WartenSetzen(std::move(alt_)); }
    int Gesamt = 0;
    int Aufrufe = 0;
    QString Gesehen;

private:
    TWarteFunktion alt_;
};

}  // namespace

// Checks the fixed layout of a fresh notice: 232 x 56, no frame, an 11-pixel font, and the bevel
// with its label inset from the panel.
TEST_F(KurzMeldungTest, AufbauDesFensters) {
    TKurzMeldungForm meldung(nullptr);
    EXPECT_EQ(meldung.size(), QSize(232, 56));
    EXPECT_TRUE(meldung.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(meldung.font().pixelSize(), 11);
    ASSERT_NE(meldung.findChild<QFrame*>(QStringLiteral("Panel1")), nullptr);
    EXPECT_EQ(meldung.Panel1->geometry(), QRect(0, 0, 232, 56));
    EXPECT_EQ(meldung.findChild<QFrame*>(QStringLiteral("Bevel1"))->geometry(), QRect(8, 8, 217, 41));
    EXPECT_EQ(meldung.findChild<QLabel*>(QStringLiteral("LabelMeldung"))->pos(), QPoint(16, 24));
}

// The width grows to the label's width plus 32 around the same centre. For a width of 332, x is
// 500 + 116 - 166 = 450. The bevel keeps 8 pixels on each side. A shorter text later keeps the
// width and the left edge, and the label is centred.
TEST_F(KurzMeldungTest, TextSetzenVerbreitertUmDieMitteUndWirdNieSchmaler) {
    TKurzMeldungForm meldung(nullptr);
    meldung.move(500, 300);
    const std::string lang(80, 'W');
    meldung.TextSetzen(lang);
    const int breite = meldung.LabelMeldung->width() + 32;
    ASSERT_GT(breite, 232);
    EXPECT_EQ(meldung.width(), breite);
    EXPECT_EQ(meldung.x(), 500 + 232 / 2 - breite / 2);
    EXPECT_EQ(meldung.LabelMeldung->x(), 16);
    EXPECT_EQ(meldung.Bevel1->width(), breite - 16);
    EXPECT_EQ(meldung.Panel1->width(), breite);

    const int links = meldung.x();
    meldung.TextSetzen("kurz");
    EXPECT_EQ(meldung.width(), breite);
    EXPECT_EQ(meldung.x(), links);
    EXPECT_EQ(meldung.LabelMeldung->x(), (breite - meldung.LabelMeldung->width()) / 2);
    EXPECT_EQ(meldung.LabelMeldung->text(), QStringLiteral("kurz"));
}

// Markup and ampersands are shown as they are, because the label takes plain text.
TEST_F(KurzMeldungTest, TextBleibtReinerText) {
    TKurzMeldungForm meldung(nullptr);
    meldung.TextSetzen("<b>Fahrpläne</b> & mehr");
    EXPECT_EQ(meldung.LabelMeldung->textFormat(), Qt::PlainText);
    EXPECT_EQ(meldung.LabelMeldung->text(), AnsiZuQString("<b>Fahrpläne</b> & mehr"));
}

// The notice is shared: one form per owner shown, centred across it and placed a third of the way
// down.
TEST_F(KurzMeldungTest, GeteilteMeldungZeigenWechselnSchliessen) {
    EXPECT_EQ(GeteilteKurzMeldung(), nullptr);
    KurzMeldungSchliessen();  // nothing shown: nothing happens
    KurzMeldungZeigen(&owner, "Fahrpläne werden durchsucht ... ");
    QPointer<TKurzMeldungForm> meldung = GeteilteKurzMeldung();
    ASSERT_TRUE(meldung);
    EXPECT_TRUE(meldung->isVisible());
    EXPECT_EQ(meldung->parentWidget(), &owner);
    EXPECT_EQ(meldung->LabelMeldung->text(), AnsiZuQString("Fahrpläne werden durchsucht ... "));
    // centred across the owner, one third down
    EXPECT_EQ(meldung->frameGeometry().left(),
              owner.frameGeometry().left() +
                  (owner.frameGeometry().width() - meldung->frameGeometry().width()) / 2);
    // (the platform may report the frame of a window not yet shown a pixel off)
    EXPECT_NEAR(meldung->frameGeometry().top(),
                owner.frameGeometry().top() +
                    (owner.frameGeometry().height() - meldung->frameGeometry().height()) / 3,
                1);

    // A second call reuses the same form and changes only its text.
    KurzMeldungZeigen(&owner, "Daten werden geprüft ... ");
    EXPECT_EQ(GeteilteKurzMeldung(), meldung.data());
    EXPECT_EQ(meldung->LabelMeldung->text(), AnsiZuQString("Daten werden geprüft ... "));

    // The shared getter is null as soon as the notice is closed. The object itself goes only at
    // the deferred delete.
    KurzMeldungSchliessen();
    EXPECT_EQ(GeteilteKurzMeldung(), nullptr);
    VerzoegertesLoeschen();
    EXPECT_FALSE(meldung);
}

// A width reached once stays for later, shorter texts, which are then centred in it.
TEST_F(KurzMeldungTest, ZweiteMeldungMitKuerzeremTextBehaeltDieBreite) {
    KurzMeldungZeigen(&owner, std::string(60, 'M'));
    TKurzMeldungForm* meldung = GeteilteKurzMeldung();
    ASSERT_NE(meldung, nullptr);
    const int breite = meldung->width();
    ASSERT_GT(breite, 232);
    KurzMeldungZeigen(&owner, "Fertig");
    EXPECT_EQ(meldung->width(), breite);
    EXPECT_EQ(meldung->LabelMeldung->x(), (breite - meldung->LabelMeldung->width()) / 2);
}

// Destroying the owner destroys the notice with it. The getter then gives null, and closing
// afterwards does nothing.
TEST_F(KurzMeldungTest, GeteilteMeldungVerschwindetMitIhremBesitzer) {
    auto anderer = std::make_unique<QWidget>();
    anderer->show();
    KurzMeldungZeigen(anderer.get(), "VDV-Daten werden gelesen ...");
    ASSERT_NE(GeteilteKurzMeldung(), nullptr);
    anderer.reset();
    EXPECT_EQ(GeteilteKurzMeldung(), nullptr);
    KurzMeldungSchliessen();
}

// One wait of 3000 ms through the seam, with the notice visible during it. After the deferred
// delete, no notice remains under the owner.
TEST_F(KurzMeldungTest, DreiSekundenWartetUeberDieNahtUndGibtFrei) {
    WartenAufzeichnen warten;
    KurzMeldungDreiSekunden(&owner, "Linienfahrplan wurde in die Zwischenablage kopiert.");
    EXPECT_EQ(warten.Gesamt, 3000);
    EXPECT_EQ(warten.Aufrufe, 1);
    EXPECT_EQ(warten.Gesehen, AnsiZuQString("Linienfahrplan wurde in die Zwischenablage kopiert."));
    VerzoegertesLoeschen();
    EXPECT_TRUE(owner.findChildren<TKurzMeldungForm*>().isEmpty());
    EXPECT_EQ(GeteilteKurzMeldung(), nullptr);
}

// The same three seconds split into 300 waits of 10 ms each, so messages can be handled between
// them.
TEST_F(KurzMeldungTest, DreiSekundenMitNachrichtenInDreihundertRunden) {
    WartenAufzeichnen warten;
    KurzMeldungDreiSekundenMitNachrichten(&owner, "Datei gespeichert.");
    EXPECT_EQ(warten.Aufrufe, 300);
    EXPECT_EQ(warten.Gesamt, 3000);
    EXPECT_EQ(warten.Gesehen, QStringLiteral("Datei gespeichert."));
    VerzoegertesLoeschen();
    EXPECT_TRUE(owner.findChildren<TKurzMeldungForm*>().isEmpty());
}

// A wait that throws still lets the notice go. The old wait is restored before the deletions are
// flushed.
TEST_F(KurzMeldungTest, DreiSekundenGibtAuchBeiFehlerFrei) {
    const TWarteFunktion alt = WartenSetzen([](int) { throw std::runtime_error("abgebrochen"); });
    EXPECT_THROW(KurzMeldungDreiSekunden(&owner, "x"), std::runtime_error);
    WartenSetzen(alt);
    VerzoegertesLoeschen();
    EXPECT_TRUE(owner.findChildren<TKurzMeldungForm*>().isEmpty());
}
