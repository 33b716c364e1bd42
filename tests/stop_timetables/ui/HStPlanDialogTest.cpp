// The stop-timetable settings dialog on the sample timetable system as the user meets it: the single and
// batch choices, the checks on OK and "Übernehmen", the presets, the placeholder menu, the reset of the
// reference list, the controls that follow the layout, the page remembered, and a picture of each page.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>
#include <filesystem>
#include <functional>
#include <string>

#include "foundation/system/ModalSeam.h"
#include "foundation/system/Pfade.h"
#include "foundation/system/Text1252.h"
#include "foundation/zeit/Datum.h"
#include "settings/QuoradaEinstellungen.h"
#include "settings/module/EditorEinstellungen.h"
#include "stop_timetables/dialog/HStPlanDialogFreigaben.h"
#include "stop_timetables/ui/HStPlanDialog.h"
#include "stop_timetables/ui/HStPlanFensterAnmelden.h"
#include "tests/common/Anklicken.h"
#include "tests/common/Bildschirmfoto.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/NichtsAbgeschnitten.h"
#include "tests/common/TempOrdner.h"
#include "tests/common/TestOrdner.h"
#include "tests/shell/BeispielGlobaleObjekte.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/fussnoten/FussnotenPerioden.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable_window/ausgaben/FahrplanAusgabeDienste.h"

namespace {

// Clears the field by select-all and Delete, then types the text key by key. This way the field's
// edit handlers see the change as they would from a user.
void Tippen(QLineEdit* edit, const char* text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, AnsiZuQString(text));
}

// Gives the caption in ANSI, with "&" mnemonics kept, so it can be compared with literals that
// hold umlauts.
std::string Text(const QAbstractButton* b) {
    return QStringZuAnsi(b->text());
}

// Each test gets the sample timetable globals from BeispielOrdner. The number of the stop
// "Rabenwald Hbf" is found once in SetUp, and it must be above 0.
class HStPlanDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Without a remembered page the dialog opens on its default page. SeiteWirdGemerkt sets
        // this value itself.
        EditorEinstellungen->HStPlanDlgTabSheet.clear();
        // The hint named for starting at 0 o'clock is switched off, because the tests count every
        // message in Meldungen.
        DesktopEinstellungen->HStPlanMit0UhrBeginnenHinweisZeigen = false;
        hst = Haltestellen->NummerVonNameOhneSteuerzeichen("Rabenwald Hbf");
        ASSERT_GT(hst, 0);
    }

    // Runs the dialog; the function acts in it as the user (messages it causes are answered by antwort)
    // and gives the result the modal run ends with.
    bool Ausfuehren(
        THStPlanEinstellungen& daten, bool massendruck, const std::function<void(THStPlanDialog&)>& handeln,
        std::function<int(TModalAnfrage&)> meldung = [](TModalAnfrage&) { return static_cast<int>(mrOk); }) {
        // The answerer sees every modal request. Messages are recorded in Meldungen and answered
        // by meldung. The dialog request shows the dialog, lets it process events and then runs
        // handeln. If handeln never accepts the dialog, the request ends with mrCancel.
        ModalAntworter antworter([&](TModalAnfrage& a) {
            if (a.Art != TModalArt::Dialog) {
                Meldungen.push_back(a.Text);
                return meldung(a);
            }
            auto* dialog = qobject_cast<THStPlanDialog*>(a.Dialog);
            EXPECT_NE(dialog, nullptr);
            if (!dialog) return static_cast<int>(mrCancel);
            dialog->show();
            QApplication::processEvents();
            handeln(*dialog);
            return dialog->result() == QDialog::Accepted ? static_cast<int>(mrOk)
                                                         : static_cast<int>(mrCancel);
        });
        // The last argument is false here. Compare ZumDruckenMitMassendruckUndMarkiertenZeilen,
        // where true changes the caption to "Markierte".
        return HStPlanDialogAusfuhren(nullptr, daten, massendruck, hst, "510H", false);
    }

    // Members are built in declaration order, so the sample globals exist before any member that
    // uses them.
    BeispielGlobaleObjekte beispiel{BeispielOrdner()};
    std::int32_t hst = 0;
    std::vector<std::string> Meldungen;
};

// With massendruck false, a stored choice of 4 is not shown: single print and one stop are
// checked, and the batch controls and tab are hidden or disabled. The captions build the stop name
// and "510 H" from "510H". OK stores choice 0.
TEST_F(HStPlanDialogTest, ZumZeigenMitGespeichertemMassendruck) {
    THStPlanDaten daten;
    daten.HStAuswahl = 4;
    const bool ok = Ausfuehren(daten, false, [&](THStPlanDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Haltestellenfahrpläne"));
        EXPECT_TRUE(d.RadioButtonEinzeldruck->isChecked());
        EXPECT_TRUE(d.RadioButtonEineHSt->isChecked());
        EXPECT_FALSE(d.RadioButtonMassendruck->isEnabled());
        EXPECT_FALSE(d.RadioButtonAlleHStLinien->isEnabled());
        EXPECT_FALSE(d.PageControl1->isTabVisible(d.PageControl1->indexOf(d.TabSheetMassendruck)));
        EXPECT_EQ(Text(d.RadioButtonEinzeldruck), "Ein&zeldruck (Rabenwald, Hauptbahnhof, Linie 510 H)");
        EXPECT_EQ(Text(d.RadioButtonEineHSt), "&Nur Rabenwald, Hauptbahnhof (Linie 510 H)");
        EXPECT_EQ(Text(d.RadioButtonEineHStAlleLinien), "Nur Rabenwald, Hauptbahnhof (alle &Linien)");
        EXPECT_EQ(Text(d.RadioButtonAlleHStLFP), "Alle H&altestellen dieser Richtungslinie (510 H)");
        EXPECT_EQ(Text(d.RadioButtonLinienHSt),
                  "Alle Haltestellen dieser Linie (510) mit je&weils allen Linien");
        QTest::mouseClick(d.ButtonOK, Qt::LeftButton);
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(daten.HStAuswahl, 0);
    EXPECT_TRUE(Meldungen.empty());
}

// This test answers the dialog itself instead of using Ausfuehren, and it answers messages with
// mrOk. With batch printing allowed, the stored choice 4 is restored with its line edit enabled.
TEST_F(HStPlanDialogTest, ZumDruckenMitMassendruckUndMarkiertenZeilen) {
    THStPlanDaten daten;
    daten.HStAuswahl = 4;
    ModalAntworter antworter([&](TModalAnfrage& a) {
        auto* d = qobject_cast<THStPlanDialog*>(a.Dialog);
        if (!d) return static_cast<int>(mrOk);
        d->show();
        EXPECT_TRUE(d->RadioButtonMassendruck->isChecked());
        EXPECT_TRUE(d->RadioButtonAlleHStLinien->isChecked());
        EXPECT_TRUE(d->PageControl1->isTabVisible(d->PageControl1->indexOf(d->TabSheetMassendruck)));
        EXPECT_EQ(Text(d->RadioButtonAlleHStLFP), "Markierte H&altestellen dieser Richtungslinie (510 H)");
        EXPECT_TRUE(d->EditAlleHStLinien->isEnabled());
        EXPECT_FALSE(d->EditHStListe->isEnabled());
        // Back to a single timetable: the batch page goes.
        Anklicken(d->RadioButtonEinzeldruck);
        EXPECT_FALSE(d->PageControl1->isTabVisible(d->PageControl1->indexOf(d->TabSheetMassendruck)));
        QTest::mouseClick(d->ButtonOK, Qt::LeftButton);
        return d->result() == QDialog::Accepted ? static_cast<int>(mrOk) : static_cast<int>(mrCancel);
    });
    EXPECT_TRUE(HStPlanDialogAusfuhren(nullptr, daten, true, hst, "510H", true));
    EXPECT_EQ(daten.HStAuswahl, 0);
}

// An unreadable top margin stops OK: the dialog stays open with one message naming "Oberer Rand".
// Nothing is taken over, not even the line typed earlier, so the run returns false.
TEST_F(HStPlanDialogTest, GleitkommafehlerSpeichertNichts) {
    THStPlanDaten daten;
    bool offen = false;
    const bool ok = Ausfuehren(daten, false, [&](THStPlanDialog& d) {
        Tippen(d.EditNurLinie, "999");
        Tippen(d.EditObererRand, "1.5x");
        QTest::mouseClick(d.ButtonOK, Qt::LeftButton);
        offen = d.isVisible();
        EXPECT_EQ(d.Daten.NurLinie, "");
    });
    EXPECT_FALSE(ok);
    EXPECT_TRUE(offen);
    ASSERT_EQ(Meldungen.size(), 1u);
    EXPECT_NE(Meldungen[0].find("Oberer Rand"), std::string::npos);
    EXPECT_EQ(daten.NurLinie, "");
}

// Unlike a bad number, a missing validity date still writes all fields into d.Daten, including
// GZeitArt 3 for "valid from". The dialog then stays open, not accepted.
TEST_F(HStPlanDialogTest, FehlendesGeltungsdatumSpeichertAllesUndBleibtOffen) {
    THStPlanDaten daten;
    bool offen = false;
    Ausfuehren(daten, false, [&](THStPlanDialog& d) {
        d.PageControl1->setCurrentWidget(d.TabSheetErweitert);
        Tippen(d.EditNurLinie, "520");
        Anklicken(d.RadioButtonGZeitAb);
        EXPECT_TRUE(d.EditGZeitAb->isEnabled());
        QTest::mouseClick(d.ButtonOK, Qt::LeftButton);
        offen = d.isVisible() && d.result() != QDialog::Accepted;
        EXPECT_EQ(d.Daten.NurLinie, "520");
        EXPECT_EQ(d.Daten.GZeitArt, 3);
    });
    EXPECT_TRUE(offen);
    ASSERT_EQ(Meldungen.size(), 1u);
    EXPECT_NE(Meldungen[0].find("#BBBkein Datum#bbb"), std::string::npos);
}

// With "from–to" chosen and both dates empty, a single message is shown, and it names only the
// missing start date.
TEST_F(HStPlanDialogTest, GeltungVomBisOhneDatenNenntNurDenAnfang) {
    THStPlanDaten daten;
    Ausfuehren(daten, false, [&](THStPlanDialog& d) {
        d.PageControl1->setCurrentWidget(d.TabSheetErweitert);
        Anklicken(d.RadioButtonGZeitVonBis);
        QTest::mouseClick(d.ButtonOK, Qt::LeftButton);
    });
    ASSERT_EQ(Meldungen.size(), 1u);
    EXPECT_NE(Meldungen[0].find("#BBBkein Anfangsdatum#bbb"), std::string::npos);
}

// Accepted height scales are 95 to 105, ends included, written with a decimal comma. Just outside
// the range (94,9 and 105,1), a question comes up. Answering No keeps the dialog unaccepted, so
// the run returns false.
TEST_F(HStPlanDialogTest, HoehenskalierungAusserhalbFragt) {
    struct TFall {
        const char* Text;
        bool Frage;
    };
    for (const TFall fall :
         {TFall{"94,9", true}, TFall{"95", false}, TFall{"105", false}, TFall{"105,1", true}}) {
        Meldungen.clear();
        THStPlanDaten daten;
        const bool ok = Ausfuehren(
            daten, false,
            [&](THStPlanDialog& d) {
                Tippen(d.EditHohenskalierung, fall.Text);
                QTest::mouseClick(d.ButtonOK, Qt::LeftButton);
            },
            [](TModalAnfrage&) { return static_cast<int>(mrNo); });
        EXPECT_EQ(Meldungen.size(), fall.Frage ? 1u : 0u) << fall.Text;
        EXPECT_EQ(ok, !fall.Frage) << fall.Text;
    }
}

// Choice 0 is set first so the dialog starts from a known selection. "All stops" is 5. Übernehmen
// writes it to the lasting settings without asking. Only OK asks about thousands of pages, and Yes
// accepts.
TEST_F(HStPlanDialogTest, AlleHaltestellenFragtNurBeiOK) {
    THStPlanDaten daten;
    QuoradaEinstellungen->HStPlan().HStAuswahl = 0;
    const bool ok = Ausfuehren(
        daten, true,
        [&](THStPlanDialog& d) {
            Anklicken(d.RadioButtonMassendruck);
            d.PageControl1->setCurrentWidget(d.TabSheetMassendruck);
            Anklicken(d.RadioButtonAlleHSt);
            EXPECT_TRUE(d.CheckBoxHStListeFurPHPSpeichern->isEnabled());
            QTest::mouseClick(d.ButtonUbernehmen, Qt::LeftButton);
            EXPECT_TRUE(Meldungen.empty());
            // "Übernehmen" reaches the lasting settings at once.
            EXPECT_EQ(QuoradaEinstellungen->HStPlan().HStAuswahl, 5);
            QTest::mouseClick(d.ButtonOK, Qt::LeftButton);
        },
        [](TModalAnfrage&) { return static_cast<int>(mrYes); });
    EXPECT_TRUE(ok);
    ASSERT_EQ(Meldungen.size(), 1u);
    EXPECT_NE(Meldungen[0].find("#BBBmehrere tausend Seiten#bbb"), std::string::npos);
    EXPECT_EQ(daten.HStAuswahl, 5);
}

// A range in the footnote filter expands to each number: 110-112 becomes 110 111 112.
TEST_F(HStPlanDialogTest, FussnotenMitBereich) {
    THStPlanDaten daten;
    const bool ok = Ausfuehren(daten, false, [&](THStPlanDialog& d) {
        d.PageControl1->setCurrentWidget(d.TabSheetFahrten);
        Tippen(d.EditNurFussnoten, "0 110-112");
        QTest::mouseClick(d.ButtonOK, Qt::LeftButton);
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(daten.NurFussnoten.GetSpaceText(), "0 110 111 112");
}

// Each use of the preset asks with a warning. The first answer, Cancel, leaves the city format
// from layout 6. The second, OK, switches to WKJ and enables the third line. The caller's layout
// changes from 6 to 7 only when the dialog ends with OK.
TEST_F(HStPlanDialogTest, VoreinstellungFragtUndZeigtIhreWerte) {
    THStPlanDaten daten;
    daten.Layout = 6;
    // Cancel leaves the controls; OK shows the preset's values, which reach the caller only with OK.
    std::vector<int> antworten = {mrCancel, mrOk};
    const bool ok = Ausfuehren(
        daten, false,
        [&](THStPlanDialog& d) {
            auto* eintrag =
                d.PopupMenuVoreinstellungen->findChild<QAction*>(QStringLiteral("MenuItemWKJHeim"));
            ASSERT_NE(eintrag, nullptr);
            eintrag->trigger();
            EXPECT_TRUE(d.RadioButtonFormatStadt->isChecked());
            eintrag->trigger();
            EXPECT_TRUE(d.RadioButtonFormatWKJ->isChecked());
            EXPECT_TRUE(d.EditZeile[2]->isEnabled());
            EXPECT_EQ(daten.Layout, 6);
            QTest::mouseClick(d.ButtonOK, Qt::LeftButton);
        },
        [&](TModalAnfrage& a) {
            EXPECT_EQ(a.MeldungsArt, mdWarnung);
            const int r = antworten.front();
            antworten.erase(antworten.begin());
            return r;
        });
    EXPECT_TRUE(ok);
    ASSERT_EQ(Meldungen.size(), 2u);
    EXPECT_EQ(Meldungen[0].rfind("Alle Einstellungen werden auf die Werte für #BBBWKJ-Fahrpläne#bbb", 0), 0u);
    EXPECT_EQ(daten.Layout, 7);
}

// The values round-trip through the dialog. The stored period exclusion sets the check states. An
// unknown logo comes back empty, and the logo checkbox gives "INFOLINE". Layout 2 comes back as 3
// although no format is clicked. Batch with "all stops of lines" gives choice 4.
TEST_F(HStPlanDialogTest, WerteHinUndZurueck) {
    THStPlanDaten daten;
    daten.Layout = 2;
    daten.LogoLinks = "kein solches Logo";
    daten.NichtPerioden.Add(2);
    std::int32_t abgewaehlt = 0;
    const bool ok = Ausfuehren(daten, true, [&](THStPlanDialog& d) {
        // Layout 2 is shown as the product's format.
        EXPECT_TRUE(d.RadioButtonFormatQuorada->isChecked());
        d.PageControl1->setCurrentWidget(d.TabSheetFahrten);
        ASSERT_GE(d.CheckListBoxPerioden->count(), 2);
        EXPECT_EQ(d.CheckListBoxPerioden->item(0)->checkState(), Qt::Checked);
        EXPECT_EQ(d.CheckListBoxPerioden->item(1)->checkState(), Qt::Unchecked);
        d.CheckListBoxPerioden->item(0)->setCheckState(Qt::Unchecked);
        d.CheckListBoxPerioden->item(1)->setCheckState(Qt::Checked);
        // The period of the first list entry is read from its UserRole data. After the swap it is
        // the only excluded period.
        abgewaehlt = d.CheckListBoxPerioden->item(0)->data(Qt::UserRole).toInt();
        // The day buttons: an empty field becomes today, a date moves by a day.
        QToolButton* auf = d.findChild<QToolButton*>(QStringLiteral("UpDownZeitraumVonAuf"));
        QToolButton* ab = d.findChild<QToolButton*>(QStringLiteral("UpDownZeitraumBisAb"));
        ASSERT_TRUE(auf && ab);
        QTest::mouseClick(auf, Qt::LeftButton);
        EXPECT_EQ(QStringZuAnsi(d.EditZeitraumVon->text()), KurzDatumText(HeuteDatum()));
        Tippen(d.EditZeitraumBis, "1.3.2027");
        // One day back from 1.3.2027 crosses the month end of a non-leap year, giving 28.2.2027.
        QTest::mouseClick(ab, Qt::LeftButton);
        EXPECT_EQ(QStringZuAnsi(d.EditZeitraumBis->text()), "28.2.2027");

        d.PageControl1->setCurrentWidget(d.TabSheetErweitert);
        EXPECT_EQ(d.ComboBoxLogoLinks->currentText(), QStringLiteral("<kein Logo>"));
        // The second info-text button fills the hint field with a fixed holiday text.
        QTest::mouseClick(d.ButtonInfoText[1], Qt::LeftButton);
        EXPECT_EQ(QStringZuAnsi(d.EditInfoText->text()),
                  "Heiligabend und Silvester Verkehr wie an Sonnabenden.");
        Anklicken(d.CheckBoxLogoInfo);

        d.PageControl1->setCurrentWidget(d.TabSheetAllgemein);
        Anklicken(d.RadioButtonMassendruck);
        d.PageControl1->setCurrentWidget(d.TabSheetMassendruck);
        Anklicken(d.RadioButtonAlleHStLinien);
        // The button fills the edit with several lines, one of which must be 510.
        QTest::mouseClick(d.ButtonAlleLinien, Qt::LeftButton);
        const std::string linien = QStringZuAnsi(d.EditAlleHStLinien->text());
        EXPECT_NE((" " + linien + " ").find(" 510 "), std::string::npos) << linien;
        QTest::mouseClick(d.ButtonOK, Qt::LeftButton);
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(daten.Layout, 3);
    EXPECT_EQ(daten.LogoLinks, "");
    EXPECT_EQ(daten.LogoInfo, "INFOLINE");
    EXPECT_EQ(daten.HinweisText, "Heiligabend und Silvester Verkehr wie an Sonnabenden.");
    EXPECT_EQ(daten.NichtPerioden.GetSpaceText(), std::to_string(abgewaehlt));
    EXPECT_EQ(daten.ZeitraumVon, HeuteDatum());
    EXPECT_EQ(daten.ZeitraumBis, DatumAusText("28.2.2027"));
    EXPECT_EQ(daten.HStAuswahl, 4);
    EXPECT_GT(daten.AlleHStLinien.Count(), 1);
}

// The QR code edit is enabled only once the QR checkbox is on. The HST and MAST items insert
// "$HST" and "$MAST" where the typed text ends. The test-page item replaces the text with one that
// ends in the full placeholder query.
TEST_F(HStPlanDialogTest, PlatzhalterMenue) {
    THStPlanDaten daten;
    Ausfuehren(
        daten, false,
        [&](THStPlanDialog& d) {
            d.PageControl1->setCurrentWidget(d.TabSheetOptionen);
            Anklicken(d.CheckBoxQRCodeDrucken);
            EXPECT_TRUE(d.EditQRCodeText->isEnabled());
            Tippen(d.EditQRCodeText, "https://x.example/?h=");
            d.PopupMenuPlatzhalter->findChild<QAction*>(QStringLiteral("PopupItemPlatzhalterHST"))->trigger();
            d.PopupMenuPlatzhalter->findChild<QAction*>(QStringLiteral("PopupItemPlatzhalterMAST"))
                ->trigger();
            EXPECT_EQ(QStringZuAnsi(d.EditQRCodeText->text()), "https://x.example/?h=$HST$MAST");
            d.PopupMenuPlatzhalter->findChild<QAction*>(QStringLiteral("PopupItemTestseite"))->trigger();
            const std::string test = QStringZuAnsi(d.EditQRCodeText->text());
            const std::string anfrage =
                "/qr.php?mid=$MID&hst=$HST&lin=$LIN&ri=$RI&mast=$MAST&vm=$VM&xlin=$XLIN&vu=$VU";
            ASSERT_GT(test.size(), anfrage.size());
            EXPECT_EQ(test.substr(test.size() - anfrage.size()), anfrage);
            // The association's address only after Yes.
            d.PopupMenuPlatzhalter->findChild<QAction*>(QStringLiteral("PopupItemStandardRUR"))->trigger();
            EXPECT_EQ(QStringZuAnsi(d.EditQRCodeText->text()), test);
        },
        [](TModalAnfrage&) { return static_cast<int>(mrNo); });
    // The single message is the question from the standard RUR item. It was answered No, so the
    // text stayed unchanged.
    ASSERT_EQ(Meldungen.size(), 1u);
    EXPECT_NE(Meldungen[0].find("#BBBkeine QR-Codes mehr#bbb"), std::string::npos);
}

// With an empty edit the reset button is disabled. A missing file gets a "does not exist" message
// and is not created. An existing file is truncated to 0 bytes and the reset is confirmed. The
// middle message is answered with the default mrOk.
TEST_F(HStPlanDialogTest, ReferenzlisteZuruecksetzen) {
    TempOrdner ordner;
    const std::string fehlt = ordner.Text() + "fehlt.txt";
    ordner.Schreiben("HStPDiffDruck.txt", "LIN;QDHST;QDMAST;VUHST;DAT;UHR;DDS\r\n");
    const std::string da = ordner.Text() + "HStPDiffDruck.txt";
    THStPlanDaten daten;
    Ausfuehren(daten, true, [&](THStPlanDialog& d) {
        Anklicken(d.RadioButtonMassendruck);
        d.PageControl1->setCurrentWidget(d.TabSheetMassendruck);
        d.EditDiffDruckListe->clear();
        EXPECT_FALSE(d.ButtonDiffDruckListeLoschen->isEnabled());
        d.EditDiffDruckListe->setText(AnsiZuQString(fehlt));
        ASSERT_TRUE(d.ButtonDiffDruckListeLoschen->isEnabled());
        QTest::mouseClick(d.ButtonDiffDruckListeLoschen, Qt::LeftButton);
        d.EditDiffDruckListe->setText(AnsiZuQString(da));
        QTest::mouseClick(d.ButtonDiffDruckListeLoschen, Qt::LeftButton);
    });
    EXPECT_FALSE(std::filesystem::exists(ordner.Pfad() / "fehlt.txt"));
    EXPECT_EQ(std::filesystem::file_size(ordner.Pfad() / "HStPDiffDruck.txt"), 0u);
    ASSERT_EQ(Meldungen.size(), 3u);
    EXPECT_EQ(Meldungen[0], "Die Datei " + PfadFuerAnzeige(fehlt) + " existiert nicht.");
    EXPECT_EQ(Meldungen[2], "Die Referenzliste wurde zurückgesetzt.");
}

// Each format enables its own set of controls. In this table, RUR and Quorada give the same
// states, and only RUR and Quorada show the night-bus box.
TEST_F(HStPlanDialogTest, SteuerelementeFolgenDemFormat) {
    struct TFall {
        const char* Format;
        bool LangeNamen, Tarifzonen, Kurzanleitung, Zeile3, NachtBus, FzLinienwege;
    };
    const TFall faelle[] = {
        {"RadioButtonFormatStadt", true, false, false, false, false, false},
        {"RadioButtonFormatRegional", true, false, true, false, false, false},
        {"RadioButtonFormatWKJ", false, false, false, true, false, false},
        {"RadioButtonFormatRUR", true, true, false, false, true, true},
        {"RadioButtonFormatQKB", true, false, false, false, false, true},
        {"RadioButtonFormatQuorada", true, true, false, false, true, true},
        {"RadioButtonFormatTKRW", true, true, false, false, false, true},
    };
    THStPlanDaten daten;
    Ausfuehren(daten, false, [&](THStPlanDialog& d) {
        for (const TFall& f : faelle) {
            Anklicken(d.findChild<QRadioButton*>(QString::fromLatin1(f.Format)));
            EXPECT_EQ(d.CheckBoxLangeNamen->isEnabled(), f.LangeNamen) << f.Format;
            EXPECT_EQ(d.CheckBoxTarifzonen->isEnabled(), f.Tarifzonen) << f.Format;
            EXPECT_EQ(d.CheckBoxKurzanleitung->isEnabled(), f.Kurzanleitung) << f.Format;
            EXPECT_EQ(d.EditZeile[2]->isEnabled(), f.Zeile3) << f.Format;
            EXPECT_EQ(!d.CheckBoxNachtBusNetzplan->isHidden(), f.NachtBus) << f.Format;
            EXPECT_EQ(d.RadioButtonFzLinienwege->isEnabled(), f.FzLinienwege) << f.Format;
        }
        // Every control the enable table names is one of the dialog's (a misspelt name would be skipped).
        for (const auto& [name, an] : HStPlanDialogFreigaben(THStPlanDialogZustand{}))
            EXPECT_NE(d.findChild<QWidget*>(QString::fromLatin1(name.c_str())), nullptr) << name;
        // Boxes that follow the box beside them.
        d.CheckBoxAlleMasten->setChecked(false);
        Anklicken(d.CheckBoxAlleMasten);
        EXPECT_FALSE(d.CheckBoxAlleGleichenMasten->isEnabled());
        d.PageControl1->setCurrentWidget(d.TabSheetOptionen);
        d.CheckBoxMit0UhrBeginnen->setChecked(true);
        Anklicken(d.CheckBoxMit0UhrBeginnen);
        EXPECT_FALSE(d.RadioButtonWochenfeiertage->isEnabled());
        d.PageControl1->setCurrentWidget(d.TabSheetPapier);
        // The second paper button shows the A5 landscape panel and hides the A6 portrait one.
        Anklicken(d.RadioButtonPapier[1]);
        EXPECT_TRUE(d.PanelA5Quer->isVisibleTo(&d));
        EXPECT_FALSE(d.PanelA6Hoch->isVisibleTo(&d));
        EXPECT_TRUE(d.PanelA4Hoch->text().isEmpty());
    });
}

// The dialog is built without being run. Help numbers are read from each object's "HilfeKontext"
// property, and several controls share a number: 823, 862, 810 and 849.
TEST_F(HStPlanDialogTest, Hilfekontexte) {
    const std::pair<const char*, int> faelle[] = {
        {"ButtonOK", 800},
        {"ButtonCancel", 801},
        {"ButtonUbernehmen", 802},
        {"BitBtnVoreinstellungen", 803},
        {"RadioButtonEinzeldruck", 823},
        {"RadioButtonMassendruck", 823},
        {"RadioButtonEineHSt", 860},
        {"RadioButtonAlleHStLFP", 861},
        {"EditHStListe", 862},
        {"ButtonHStListe", 862},
        {"RadioButtonEineHStAlleLinien", 863},
        {"EditAlleHStLinien", 864},
        {"RadioButtonAlleHSt", 865},
        {"RadioButtonLinienHSt", 866},
        {"CheckBoxHStListeFurPHPSpeichern", 824},
        {"CheckBoxDifferenzdruck", 815},
        {"CheckBoxDiffDruckReferenzSchreiben", 816},
        {"CheckBoxAlleMasten", 810},
        {"CheckBoxAlleGleichenMasten", 810},
        {"GroupBoxFormat", 811},
        {"CheckBoxNurOrteImKopf", 812},
        {"CheckBoxStandortImKopf", 813},
        {"CheckBoxGekurztGestrichelt", 814},
        {"CheckBoxWeitereHStAlsFussnote", 817},
        {"CheckBoxLangeNamen", 821},
        {"GroupBoxPapierformat", 822},
        {"CheckBoxInfoText", 830},
        {"EditInfoText", 831},
        {"EditZeile1", 833},
        {"EditZeile2", 834},
        {"ComboBoxGZeitFrei", 835},
        {"ComboBoxLogoLinks", 836},
        {"ComboBoxLogoRechts", 837},
        {"ComboBoxRiAngabeFrei", 838},
        {"EditObererRand", 843},
        {"EditLinkerRand", 844},
        {"ButtonInfoText2", 845},
        {"CheckBoxNachtBusNetzplan", 846},
        {"CheckBoxVULinVerwenden", 847},
        {"CheckBoxMit0UhrBeginnen", 848},
        {"RadioButtonStandardwoche", 849},
        {"RadioButtonWochenfeiertage", 849},
        {"EditHohenskalierung", 850},
    };
    THStPlanDialog d;
    for (const auto& [name, kontext] : faelle) {
        QObject* o = d.findChild<QObject*>(QString::fromLatin1(name));
        ASSERT_NE(o, nullptr) << name;
        EXPECT_EQ(o->property("HilfeKontext").toInt(), kontext) << name;
    }
}

// The page shown last is remembered even when the dialog closes without OK, as in this run.
TEST_F(HStPlanDialogTest, SeiteWirdGemerkt) {
    EditorEinstellungen->HStPlanDlgTabSheet = "TabSheetFahrten";
    THStPlanDaten daten;
    Ausfuehren(daten, false, [&](THStPlanDialog& d) {
        EXPECT_EQ(d.PageControl1->currentWidget(), d.TabSheetFahrten);
        d.PageControl1->setCurrentWidget(d.TabSheetPapier);
    });
    EXPECT_EQ(EditorEinstellungen->HStPlanDlgTabSheet, "TabSheetPapier");
}

// The old slots are saved and restored at the end, so registering here does not leak into other
// tests.
TEST_F(HStPlanDialogTest, AnmeldungFuelltDieSlots) {
    TFahrplanAusgabeDienste& dienste = FahrplanAusgabeDienste();
    const auto altDialog = dienste.HStPlanDialogAusfuhren;
    const auto altWarnung = dienste.HStPlanFilterWarnung;
    HStPlanFensterAnmelden();
    ASSERT_TRUE(dienste.HStPlanDialogAusfuhren);
    ASSERT_TRUE(dienste.HStPlanFilterWarnung);
    THStPlanDaten daten;
    daten.NurLinie = "510";
    {
        ModalAntworter antworter(mrChange);
        // With a line filter set, the warning asks once and returns the answer as given.
        EXPECT_EQ(dienste.HStPlanFilterWarnung(daten), mrChange);
        EXPECT_EQ(antworter.Anfragen.size(), 1u);
    }
    {
        ModalAntworter antworter([](TModalAnfrage& a) {
            auto* d = qobject_cast<THStPlanDialog*>(a.Dialog);
            if (!d) return static_cast<int>(mrCancel);
            d->Daten.NurLinie = "520";
            return static_cast<int>(mrCancel);
        });
        // The cancelled run returns false, yet the caller's data shows the value the answerer set
        // in d->Daten.
        EXPECT_FALSE(dienste.HStPlanDialogAusfuhren(daten, true, hst, "510H", false));
        EXPECT_EQ(daten.NurLinie, "520");
    }
    dienste.HStPlanDialogAusfuhren = altDialog;
    dienste.HStPlanFilterWarnung = altWarnung;
}

// Choice 2 with a list file name is set so the batch page shows its list fields. Each page's name
// drops the first 8 characters of its object name, so "TabSheetAllgemein" becomes
// "HStPlanDialog_Allgemein".
TEST_F(HStPlanDialogTest, BildschirmfotosDerAchtSeiten) {
    THStPlanDaten daten;
    daten.HStAuswahl = 2;
    daten.HStListeDateiname = "LISTEN\\HSTLISTE.TXT";
    Ausfuehren(daten, true, [&](THStPlanDialog& d) {
        QWidget* seiten[] = {d.TabSheetAllgemein, d.TabSheetMassendruck, d.TabSheetOptionen,
                             d.TabSheetFahrten,   d.TabSheetFarben,      d.TabSheetSchriftarten,
                             d.TabSheetPapier,    d.TabSheetErweitert};
        // The period list has one entry per footnote period, or none when there are no footnote
        // periods.
        EXPECT_EQ(d.CheckListBoxPerioden->count(), FussnotenPerioden ? FussnotenPerioden->Count() : 0);
        for (QWidget* seite : seiten) {
            d.PageControl1->setCurrentWidget(seite);
            QApplication::processEvents();
            const std::string name = "HStPlanDialog_" + seite->objectName().toStdString().substr(8);
            const QImage bild = Bildschirmfoto(&d, name);
            // More than 3 colours shows the page is not blank. NichtsAbgeschnitten then checks
            // that nothing on the page is cut off.
            EXPECT_GT(BildFarben(bild), 3) << name;
            NichtsAbgeschnitten(seite, name);
        }
    });
}

}  // namespace
