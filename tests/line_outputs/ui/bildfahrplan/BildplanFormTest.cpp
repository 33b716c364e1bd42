// The graphical timetable offscreen on the sample's line 510 (Monday to Friday), opened from the timetable
// window as the program opens it: the command disabled until the graphical timetable registers, the window
// with its bars, stretching and compressing, the tool and status bars and their settings, scrolling by keys,
// the print dialog ("abc" prints the whole day, a range without trips reports the failed build) and the
// printed landscape pages. Screenshots of the window, the dialog and the first page are kept.
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QToolButton>
#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "foundation/system/Runden.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/FormHelfer.h"
#include "line_outputs/bildfahrplan/Bildfahrplan.h"
#include "line_outputs/ui/bildfahrplan/BildfahrplanDruckenDialog.h"
#include "line_outputs/ui/bildfahrplan/BildfahrplanFensterAnmelden.h"
#include "line_outputs/ui/bildfahrplan/BildplanForm.h"
#include "settings/ablage/GlobaleEinstellungen.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "tests/common/Bildschirmfoto.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/PdfDruck.h"
#include "tests/common/RegistryImTempOrdner.h"
#include "tests/common/TestOrdner.h"
#include "tests/common/PdfWerkzeuge.h"
#include "tests/shell/BeispielGlobaleObjekte.h"
#include "timetable/plaene/LinienPlan.h"
#include "timetable_window/ausgaben/FahrplanAusgabeDienste.h"
#include "timetable_window/ui/FahrplanForm.h"

namespace {




bool Aktiv(TFahrplanForm& f, const char* name) {
    if (QAction* a = f.Aktion(name)) return a->isEnabled();
    auto* k = f.findChild<QToolButton*>(QString::fromLatin1(name));
    return k && k->isEnabled();
}

// The earliest departure of the object's trips (hhmm).
int FruehesteAbfahrt(const TBildfahrplan& b) {
    int frueh = INT_MAX;
    for (int f = 1; f <= b.FahrtAnzahl; ++f)
        frueh = std::min(frueh, b.Fahrten[static_cast<std::size_t>(f)].Eintraege[1].Abfahrt);
    return frueh;
}

class BildplanFormTest : public ::testing::Test {
protected:
    BildplanFormTest() : beispiel(BeispielOrdner()) {
        DesktopEinstellungen->EditorLinie = "510H";
        DesktopEinstellungen->EditorVTag = 1;
    }
    ~BildplanFormTest() override {
        ModalAntworter nein(mrNo);
        for (TFahrplanForm* f : FahrplanfensterListe()) f->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FahrplanAusgabeDienste().BildfahrplanErstellen = {};
        FahrplanAusgabeDienste().BildfahrplanFehlerText = {};
    }
    RegistryImTempOrdner registry;
    BeispielGlobaleObjekte beispiel;
};

// What happened inside the modal window, checked after it closed.
struct Beobachtung {
    std::string Titel;
    std::string Linie;
    int VTag = 0;
    int Brechpunkte = 0;
    int Fahrten = 0;
    int Achse = 0;
    int Frueh = 0;
    bool SymbolleisteSichtbar = false;
    bool SymbolleisteNachKlick = true;
    bool StatusleisteNachKlick = true;
    int HoeheVorher = 0;
    int HoeheGestreckt = 0;
    int HoeheZurueck = 0;
    int BildSeite = -1;
    int StrgEnde = -1;
    int StrgPos1 = -1;
    int SeiteMax = 0;
    int Farben = 0;
    std::string KursVorgabe;
    QRect DialogRahmen;
    std::string VonVorgabe;
    std::string BisVorgabe;
    int AchseNachDruck = 0;
    std::string KursNachDruck;
};

}  // namespace

TEST_F(BildplanFormTest, AusDemFahrplanfensterZeigenBlaetternStreckenUndDrucken) {
    TFahrplanForm* f = FahrplanfensterNeu(nullptr);
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->Modell().Plan().Linie, "510H");
    f->AktuelleHStSetzen(1);
    f->MenuZustandeSetzen(0);
    EXPECT_FALSE(Aktiv(*f, "MenuItemBildfahrplan"));
    EXPECT_FALSE(Aktiv(*f, "SpeedButtonBildfahrplan"));
    BildfahrplanFensterAnmelden();
    f->MenuZustandeSetzen(0);
    ASSERT_TRUE(Aktiv(*f, "MenuItemBildfahrplan"));
    EXPECT_TRUE(Aktiv(*f, "SpeedButtonBildfahrplan"));

    QTemporaryDir druckordner;
    QString pdf = DruckerAufPdf(druckordner, QStringLiteral("bild1.pdf"));
    Beobachtung b;
    std::vector<std::string> meldungen;
    int druckdialoge = 0;
    int druckdurchgang = 0;  // 1: "abc" in both fields, 2: a range without trips
    ModalAntworter antworter([&](TModalAnfrage& a) -> int {
        if (auto* d = qobject_cast<TBildfahrplanDruckenDialog*>(a.Dialog)) {
            d->show();
            QApplication::processEvents();
            b.KursVorgabe = QStringZuAnsi(d->EditBlau->text());
            b.DialogRahmen = d->frameGeometry();
            b.VonVorgabe = QStringZuAnsi(d->EditVon->text());
            b.BisVorgabe = QStringZuAnsi(d->EditBis->text());
            if (druckdurchgang == 1) Bildschirmfoto(d, "BildfahrplanDruckenDialog");
            d->EditVon->clear();
            d->EditBis->clear();
            QTest::keyClicks(d->EditVon,
                             druckdurchgang == 1 ? QStringLiteral("abc") : QStringLiteral("25.00"));
            QTest::keyClicks(d->EditBis,
                             druckdurchgang == 1 ? QStringLiteral("abc") : QStringLiteral("1.00"));
            QTest::mouseClick(d->ButtonOK, Qt::LeftButton);
            return d->result();
        }
        if (auto* form = qobject_cast<TBildplanForm*>(a.Dialog)) {
            form->resize(900, 620);
            form->show();
            QApplication::processEvents();
            const TBildfahrplan& plan = *form->Bildfahrplan();
            b.Titel = QStringZuAnsi(form->windowTitle());
            b.Linie = plan.Linie;
            b.VTag = plan.VTag;
            b.Brechpunkte = plan.BrechpunktAnzahl;
            b.Fahrten = plan.FahrtAnzahl;
            b.Achse = plan.Zeitachsenlaenge;
            b.Frueh = FruehesteAbfahrt(plan);
            b.Farben = BildFarben(Bildschirmfoto(form, "BildplanForm_510"));
            // Scrolling: Page Down by the client height, Ctrl+End to the end, Ctrl+Home back.
            QScrollBar* senkrecht = form->ScrollBox1->verticalScrollBar();
            b.SeiteMax = senkrecht->maximum();
            QTest::keyClick(form->ScrollBox1, Qt::Key_PageDown);
            b.BildSeite = senkrecht->value() - form->ScrollBox1->viewport()->height();
            QTest::keyClick(form->ScrollBox1, Qt::Key_End, Qt::ControlModifier);
            b.StrgEnde = senkrecht->value() - senkrecht->maximum();
            QTest::keyClick(form->ScrollBox1, Qt::Key_Home, Qt::ControlModifier);
            b.StrgPos1 = senkrecht->value();
            // Stretch twice by the tool button, compress twice by the menu.
            b.HoeheVorher = form->PaintBox1->height();
            QTest::mouseClick(form->SpeedButtonStrecken, Qt::LeftButton);
            b.HoeheGestreckt = form->PaintBox1->height();
            QTest::mouseClick(form->SpeedButtonStrecken, Qt::LeftButton);
            form->MenuItemStauchen->trigger();
            form->MenuItemStauchen->trigger();
            b.HoeheZurueck = form->PaintBox1->height();
            // The bars follow the settings and switch them.
            b.SymbolleisteSichtbar = form->PanelSymbole->isVisible();
            form->MenuItemSymbolleiste->trigger();
            b.SymbolleisteNachKlick = form->PanelSymbole->isVisible();
            form->MenuItemStatusleiste->trigger();
            b.StatusleisteNachKlick = form->StatusBar1->isVisible();
            Bildschirmfoto(form, "BildplanForm_510_ohneLeisten");
            form->MenuItemSymbolleiste->trigger();
            form->MenuItemStatusleiste->trigger();
            // Print the whole day ("abc" in both fields), then a range without trips.
            druckdurchgang = 1;
            form->MenuItemDrucken->trigger();
            b.AchseNachDruck = form->Bildfahrplan()->Zeitachsenlaenge;
            b.KursNachDruck = form->Bildfahrplan()->HervorgehobenerKurs;
            druckdurchgang = 2;
            pdf = DruckerAufPdf(druckordner, QStringLiteral("bild2.pdf"));
            form->MenuItemDrucken->trigger();
            QTest::keyClick(form, Qt::Key_Escape);
            return form->result();
        }
        if (a.Art == TModalArt::Drucken) {
            ++druckdialoge;
            return static_cast<int>(mrOk);
        }
        if (a.Art == TModalArt::Meldung || a.Art == TModalArt::EinfacheMeldung) meldungen.push_back(a.Text);
        return static_cast<int>(mrOk);  // the day's properties
    });
    const QString erstesPdf = druckordner.filePath(QStringLiteral("bild1.pdf"));
    QTest::mouseClick(f->findChild<QToolButton*>(QStringLiteral("SpeedButtonBildfahrplan")), Qt::LeftButton);

    EXPECT_EQ(b.Titel, "Bildfahrplan");
    EXPECT_EQ(b.Linie, "510");
    EXPECT_EQ(b.VTag, 1);
    EXPECT_GE(b.Brechpunkte, 2);
    EXPECT_GT(b.Fahrten, 20);
    EXPECT_GT(b.Farben, 3);
    EXPECT_GT(b.SeiteMax, 0);
    EXPECT_EQ(b.BildSeite, 0);
    EXPECT_EQ(b.StrgEnde, 0);
    EXPECT_EQ(b.StrgPos1, 0);
    EXPECT_EQ(b.HoeheVorher, b.Achse + 200);
    EXPECT_EQ(b.HoeheGestreckt, RundenInt(b.Achse * 1.5) + 200);
    EXPECT_NEAR(b.HoeheZurueck, b.HoeheVorher, 1);
    EXPECT_TRUE(b.SymbolleisteSichtbar);
    EXPECT_FALSE(b.SymbolleisteNachKlick);
    EXPECT_FALSE(b.StatusleisteNachKlick);
    // Switched off and on again: the settings say on.
    EXPECT_TRUE(DesktopEinstellungen->BildplanSymbolleiste);
    EXPECT_TRUE(DesktopEinstellungen->BildplanStatusleiste);
    // The dialog's defaults and the course of the selected trip (none: five hyphens).
    EXPECT_EQ(b.VonVorgabe, "0.00");
    EXPECT_EQ(b.BisVorgabe, "29.30");
    EXPECT_EQ(b.KursVorgabe, "-----");
    // The print dialog opens centred on the screen (not in its corner, not over the window).
    const QSize schirm = BildschirmGroesse();
    EXPECT_NEAR(b.DialogRahmen.center().x(), schirm.width() / 2, 2) << b.DialogRahmen.x();
    EXPECT_NEAR(b.DialogRahmen.center().y(), schirm.height() / 2, 2) << b.DialogRahmen.y();
    // Printing builds its own object: the window's keeps its axis and course.
    EXPECT_NEAR(b.AchseNachDruck, b.Achse, 2);
    EXPECT_EQ(b.KursNachDruck, "-----");
    EXPECT_EQ(druckdialoge, 1);
    EXPECT_EQ(meldungen, (std::vector<std::string>{"Fehler beim Erstellen des Bildfahrplans."}));
    EXPECT_TRUE(f->isEnabled());

    // "abc" printed the whole day: from the first departure on, one landscape page per 500 units.
    const std::string info = Ausfuehren(QStringLiteral("pdfinfo"), {erstesPdf});
    EXPECT_EQ(PdfFeld(info, "Title"), "Bildfahrplan") << info;
    EXPECT_EQ(PdfFeld(info, "Pages"), std::to_string(b.Achse / 500 + 1)) << info;
    EXPECT_NE(PdfFeld(info, "Page size").find("842 x 595"), std::string::npos) << info;
    const std::string text =
        Utf8ZuAnsi(Ausfuehren(QStringLiteral("pdftotext"), {erstesPdf, QStringLiteral("-")}));
    EXPECT_NE(text.find("510"), std::string::npos) << text;
    EXPECT_NE(text.find("Mo-Fr"), std::string::npos) << text;
    EXPECT_NE(text.find(std::to_string(b.Frueh)), std::string::npos) << b.Frueh;
    const QString seite = BildDatei("BildplanForm_510_Druck");
    Ausfuehren(QStringLiteral("pdftoppm"),
               {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-png"),
                QStringLiteral("-singlefile"), erstesPdf, seite});
    EXPECT_FALSE(QImage(seite + QStringLiteral(".png")).isNull());
}

TEST_F(BildplanFormTest, LeistenNachDenEinstellungenUndDialogMitteBildschirm) {
    DesktopEinstellungen->BildplanSymbolleiste = false;
    DesktopEinstellungen->BildplanStatusleiste = true;
    TBildplanForm form;
    form.show();
    QApplication::processEvents();
    EXPECT_FALSE(form.PanelSymbole->isVisible());
    EXPECT_FALSE(form.MenuItemSymbolleiste->isChecked());
    EXPECT_TRUE(form.StatusBar1->isVisible());
    EXPECT_TRUE(form.MenuItemStatusleiste->isChecked());
    form.MenuItemSymbolleisteClick();
    EXPECT_TRUE(DesktopEinstellungen->BildplanSymbolleiste);
    EXPECT_TRUE(form.PanelSymbole->isVisible());
    EXPECT_TRUE(form.MenuItemSymbolleiste->isChecked());
    // Keys other than the scroll keys pass.
    QKeyEvent taste(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    EXPECT_FALSE(form.FormKeyDown(&taste));
    QKeyEvent umschalt(QEvent::KeyPress, Qt::Key_End, Qt::ShiftModifier);
    EXPECT_FALSE(form.FormKeyDown(&umschalt));

    TBildfahrplanDruckenDialog dialog;
    EXPECT_EQ(QStringZuAnsi(dialog.windowTitle()), "Bildfahrplan drucken");
    EXPECT_EQ(QStringZuAnsi(dialog.LabelVon->text()), "&Von:");
    EXPECT_EQ(QStringZuAnsi(dialog.LabelBis->text()), "&Bis:");
    EXPECT_EQ(QStringZuAnsi(dialog.LabelBlau->text()), "&Kurs 'blau':");
    EXPECT_TRUE(dialog.ButtonOK->isDefault());
}
