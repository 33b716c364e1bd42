// The list editors of the logo presets and the colour table on the sample, and the colour record dialog as
// a planner uses it: the checks of its numbers, the HTML field, the previews, view-only navigation.
#include <gtest/gtest.h>

#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>

#include "foundation/system/Pfade.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/MyDrawGrid.h"
#include "tests/common/Bildschirmfoto.h"
#include "tests/common/ModalAntworter.h"
#include "tests/timetable_window/ListenEditorTestHilfe.h"
#include "tests/timetable_window/ui/EditorDialogBeispiel.h"
#include "tests/timetable_window/ui/ListenEditorFensterHilfe.h"
#include "timetable/grund/QDSRecordTypen.h"
#include "timetable_window/ui/ListenMenu.h"
#include "timetable_window/ui/listen/FarbenEditoren.h"

namespace {

// Opens the two list editors on the sample lists and shows that opening one again brings the
// existing editor forward.
TEST(FarbenEditoren, BeispielListenImEditorUndZweiterAufrufHoltIhnNachVorn) {
    ListenEditorBeispiel beispiel;
    HStPlanVULinienEditorOeffnen(nullptr);
    auto* logos = OffenerEditor<THStPlanVULinienEditor>();
    ASSERT_NE(logos, nullptr);
    // The sample has two logo records; ZellText reaches them as rows 1 and 2.
    EXPECT_EQ(logos->Modell().Tabelle->Count(), 2);
    EXPECT_EQ(logos->Modell().ZellText(1, 1), "RVB");
    EXPECT_EQ(logos->Modell().ZellText(2, 1), "INFOLINE");
    logos->resize(1000, 300);
    logos->AlleSpaltenOptimalClick();
    // More than eight colours in the screenshot shows that the editor drew its contents.
    EXPECT_GT(BildFarben(Bildschirmfoto(logos, "HStPlanVULinienEditor")), 8);

    FarbenEditorOeffnen(nullptr);
    auto* farben = OffenerEditor<TFarbenEditor>();
    ASSERT_NE(farben, nullptr);
    EXPECT_GT(farben->Modell().Tabelle->Count(), 3);
    EXPECT_EQ(farben->windowTitle(), AnsiZuQString("Farben - " + PfadFuerAnzeige(ProgrammVerzeichnis) + "DATA/FARBSYS.TXT"));
    farben->resize(1000, 400);
    farben->AlleSpaltenOptimalClick();
    EXPECT_GT(BildFarben(Bildschirmfoto(farben, "FarbenEditor")), 8);
    // A changed index lets the check below tell a brought-forward editor from a new one.
    farben->Modell().Index = 1;
    FarbenEditorOeffnen(nullptr);
    // The second call opened no new editor and kept the selected row.
    EXPECT_EQ(EditorAnzahl<TFarbenEditor>(), 1);
    EXPECT_EQ(OffenerEditor<TFarbenEditor>(), farben);
    EXPECT_EQ(farben->Modell().Index, 1);
    // Frees the open editors so later tests start with none.
    AlleEditorenFreigeben();
}

// The sub-menu "Listen" of the timetable window opens the editors of the two system files.
TEST(FarbenEditoren, ListenMenueOeffnetDieEditoren) {
    ListenEditorBeispiel beispiel;
    QWidget fenster;
    QMenu system;
    // Builds the menus into the system menu; "Listen" is found below it by object name.
    ListenMenuAnlegen(&system, &fenster);
    auto* listen = system.findChild<QMenu*>(QStringLiteral("MenuListen"));
    ASSERT_NE(listen, nullptr);
    EXPECT_EQ(listen->title(), QStringLiteral("Listen"));
    auto* farben = listen->findChild<QAction*>(QStringLiteral("ActionListenEditorFarben"));
    auto* logos = listen->findChild<QAction*>(QStringLiteral("ActionListenEditorHStPlanVULin"));
    ASSERT_NE(farben, nullptr);
    ASSERT_NE(logos, nullptr);
    EXPECT_EQ(QStringZuAnsi(logos->text()), "Linienbezogene Vorgaben für Haltestellenfahrpläne");
    // "ActionGleichzeitigeFahrten" sits in the system menu itself, not under "Listen".
    EXPECT_NE(system.findChild<QAction*>(QStringLiteral("ActionGleichzeitigeFahrten")), nullptr);
    EXPECT_NE(listen->findChild<QAction*>(QStringLiteral("ActionListenEditorKalender")), nullptr);
    farben->trigger();
    logos->trigger();
    EXPECT_NE(OffenerEditor<TFarbenEditor>(), nullptr);
    EXPECT_NE(OffenerEditor<THStPlanVULinienEditor>(), nullptr);
    AlleEditorenFreigeben();
}

// A complete record: RGB 255, 128, 0 matches the HTML field "#ff8000" that the dialog shows.
void FarbeOrange(TQDSFarbe& f) {
    f.FARBE = 12;
    f.NAME = "Orange";
    f.R = 255;
    f.G = 128;
    f.B = 0;
    f.C = 0;
    f.M = 50;
    f.Y = 100;
    f.K = 0;
    f.FPBFSTR = "Orange";
    f.DOSCOL = 6;
}

TEST(FarbenEditoren, FarbdialogPrueftUndUebernimmt) {
    TQDSFarbe farbe;
    FarbeOrange(farbe);
    std::vector<std::string> meldungen;
    ModalAntworter antworter([&](TModalAnfrage& a) {
        // Anything but a dialog is a message; its text is collected for the check at the end.
        if (a.Art != TModalArt::Dialog) {
            meldungen.push_back(a.Text);
            return static_cast<int>(mrOk);
        }
        auto* d = GezeigterDialog<TListenEditorFarbenDialog>(a);
        if (!d) return static_cast<int>(mrCancel);
        EXPECT_EQ(QStringZuAnsi(d->windowTitle()), "Farbe bearbeiten");
        EXPECT_EQ(d->EditFarbe->text(), QStringLiteral("12"));
        EXPECT_EQ(d->EditHTML->text(), QStringLiteral("#ff8000"));
        EXPECT_TRUE(d->PanelRGB1->isVisible());
        EXPECT_TRUE(d->PanelCMYK2->isVisible());
        EXPECT_TRUE(d->LabelCMYK[2]->isVisible());
        EXPECT_EQ(d->ComboBoxFpbOnlineSymbolFarbString->count(), 14);
        EXPECT_EQ(d->ComboBoxFpbOnlineSymbolFarbString->itemText(13), QStringLiteral("Schwarzgelb"));
        Fotografieren(d, "ListenEditorFarbenDialog");
        // "12a" is not an integer, so OK shows a message and the dialog stays open.
        Tippen(d->EditFarbe, "12a");
        QTest::mouseClick(d->ButtonOK, Qt::LeftButton);
        EXPECT_TRUE(d->isVisible());
        Tippen(d->EditFarbe, "13");
        // 256 lies outside 0 to 255, so OK is refused again.
        Tippen(d->EditDOSColor, "256");
        QTest::mouseClick(d->ButtonOK, Qt::LeftButton);
        EXPECT_TRUE(d->isVisible());
        // An empty DOS colour is allowed and is stored as -1.
        Tippen(d->EditDOSColor, "");
        // A full HTML value sets R, G and B: 0a, 0b, 0c give 10, 11, 12.
        Tippen(d->EditHTML, "#0a0b0c");
        EXPECT_EQ(d->UpDownR->value(), 10);
        EXPECT_EQ(d->UpDownG->value(), 11);
        EXPECT_EQ(d->UpDownB->value(), 12);
        // An incomplete value leaves the numbers unchanged.
        Tippen(d->EditHTML, "#ff80");
        EXPECT_EQ(d->UpDownR->value(), 10);
        // K set to -1 hides the first CMYK panel and its label.
        d->UpDownK->setValue(-1);
        EXPECT_FALSE(d->PanelCMYK1->isVisible());
        EXPECT_FALSE(d->LabelCMYK[0]->isVisible());
        // G set to -1 empties the HTML field and hides the second RGB panel.
        d->UpDownG->setValue(-1);
        EXPECT_EQ(d->EditHTML->text(), QString());
        EXPECT_FALSE(d->PanelRGB2->isVisible());
        QTest::mouseClick(d->ButtonOK, Qt::LeftButton);
        return d->result();
    });
    int navigation = -1;
    // After OK the result is true and navigation is 0.
    ASSERT_TRUE(FarbeDatensatzBearbeiten(nullptr, &farbe, false, navigation, true));
    EXPECT_EQ(navigation, 0);
    EXPECT_EQ(meldungen,
              (std::vector<std::string>{
                  "Ungültige Eingabe für Farb-Code:\r\r'12a' ist keine ganze Zahl.",
                  "Der Wert für die DOS-Farbe muss im Bereich 0 bis 255 liegen oder leer bleiben."}));
    // Only the values of the accepted entry are stored: the code 13, and -1 for the emptied DOS
    // colour, G and K.
    EXPECT_EQ(farbe.FARBE, 13);
    EXPECT_EQ(farbe.DOSCOL, -1);
    EXPECT_EQ(farbe.R, 10);
    EXPECT_EQ(farbe.G, -1);
    EXPECT_EQ(farbe.B, 12);
    EXPECT_EQ(farbe.K, -1);
}

TEST(FarbenEditoren, NurAnsichtBlaettertOhneZuSpeichern) {
    TQDSFarbe farbe;
    FarbeOrange(farbe);
    ModalAntworter antworter([&](TModalAnfrage& a) {
        auto* d = GezeigterDialog<TListenEditorFarbenDialog>(a);
        if (!d) return static_cast<int>(mrCancel);
        EXPECT_EQ(QStringZuAnsi(d->windowTitle()), "Farbe ansehen");
        EXPECT_FALSE(d->ButtonOK->isEnabled());
        EXPECT_TRUE(d->LabelNurAnsicht->isVisible());
        EXPECT_EQ(QStringZuAnsi(d->ButtonNaechster->toolTip()), "Nächsten Datensatz anzeigen");
        // A changed name is not kept: "Next" closes with navigation 2, the result is false and the
        // record stays "Orange".
        Tippen(d->EditName, "Anders");
        QTest::mouseClick(d->ButtonNaechster, Qt::LeftButton);
        return d->result();
    });
    int navigation = 0;
    EXPECT_FALSE(FarbeDatensatzBearbeiten(nullptr, &farbe, true, navigation, true));
    EXPECT_EQ(navigation, 2);
    EXPECT_EQ(farbe.NAME, "Orange");
}

}  // namespace
