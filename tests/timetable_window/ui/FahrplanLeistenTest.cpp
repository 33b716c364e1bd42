// The tool bars of the line-timetable window, offscreen on a copy of the sample's line 510: at every width
// each shown button of the main bar and of the editor bar stands in the bar at least at its size hint or
// sits in the menu of the bar's overflow button (and acts from there like the button), the clock shows its
// whole text and the window keeps the width it was given. Screenshots at 900 and 1200 px are kept.
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolButton>
#include <algorithm>
#include <filesystem>
#include <map>
#include <string>

#include "foundation/system/Text1252.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "tests/common/Bildschirmfoto.h"
#include "tests/common/ModalAntworter.h"
#include "tests/shell/BeispielGlobaleObjekte.h"
#include "tests/shell/BeispielSystem.h"
#include "timetable/plaene/LinienPlan.h"
#include "timetable_window/ui/FahrplanEditorBindung.h"
#include "timetable_window/ui/FahrplanForm.h"
#include "timetable_window/ui/fenster/UeberlaufLayout.h"

namespace fs = std::filesystem;

namespace {

// The items of the overflow menu as a user sees them: the button is clicked, the menu read (its picture
// kept when a name is given) and closed.
std::map<QString, QAction*> UeberlaufMenuLesen(QToolButton* ueberlauf, const std::string& foto = {}) {
    std::map<QString, QAction*> eintraege;
    QMenu* menu = ueberlauf->menu();
    QTimer::singleShot(0, menu, [&] {
        EXPECT_TRUE(menu->isVisible());
        if (!foto.empty()) {
            EXPECT_GT(BildFarben(Bildschirmfoto(*menu, foto)), 2);
        }
        for (QAction* a : menu->actions()) eintraege[a->objectName()] = a;
        menu->close();
    });
    QTest::mouseClick(ueberlauf, Qt::LeftButton);
    return eintraege;
}

// Checks one bar: every shown button fits whole or is in the overflow menu with its enable state and
// pictures, and the right-hand part (clock, "Editor") always stands whole inside the bar. Returns the
// buttons found in the overflow menu.
std::vector<QToolButton*> LeistePruefen(QWidget* leiste, const std::string& name) {
    SCOPED_TRACE(name);
    auto* layout = dynamic_cast<TUeberlaufLayout*>(leiste->layout());
    EXPECT_NE(layout, nullptr);
    if (!layout) return {};
    QToolButton* ueberlauf = layout->UeberlaufKnopf();
    std::map<QString, QAction*> menu;
    if (ueberlauf->isVisible()) {
        EXPECT_TRUE(leiste->rect().contains(ueberlauf->geometry()));
        std::string foto = "FahrplanForm_Leisten_Weitere_" + name;
        std::replace(foto.begin(), foto.end(), ' ', '_');
        menu = UeberlaufMenuLesen(ueberlauf, foto);
        EXPECT_FALSE(menu.empty());
    }
    std::vector<QToolButton*> ausgelagert;
    int geprueft = 0;
    for (int i = 0; i < layout->count(); ++i) {
        auto* knopf = qobject_cast<QToolButton*>(layout->itemAt(i)->widget());
        if (!knopf || knopf->isHidden()) continue;
        ++geprueft;
        SCOPED_TRACE(knopf->objectName().toStdString());
        const bool ganz = leiste->rect().contains(knopf->geometry()) &&
                          knopf->width() >= knopf->sizeHint().width() &&
                          knopf->height() >= std::min(knopf->sizeHint().height(), leiste->height());
        auto eintrag = menu.find(knopf->objectName());
        if (ganz) {
            EXPECT_EQ(eintrag, menu.end()) << "both in the bar and in the overflow menu";
            // Nothing stands on top of it.
            EXPECT_FALSE(ueberlauf->isVisible() && ueberlauf->geometry().intersects(knopf->geometry()));
        } else {
            EXPECT_FALSE(knopf->geometry().intersects(leiste->rect())) << "partly cut off";
            if (eintrag == menu.end()) {
                ADD_FAILURE() << "neither whole in the bar nor in the overflow menu";
                continue;
            }
            EXPECT_EQ(eintrag->second->isEnabled(), knopf->isEnabled());
            EXPECT_FALSE(eintrag->second->text().isEmpty());
            ausgelagert.push_back(knopf);
        }
    }
    EXPECT_GT(geprueft, 0);
    return ausgelagert;
}

class FahrplanLeistenTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        DesktopEinstellungen->EditorLinie = "510H";
        DesktopEinstellungen->EditorVTag = 1;
        DesktopEinstellungen->EditorX = 1;
        DesktopEinstellungen->EditorY = 1;
    }
    void TearDown() override {
        ModalAntworter nein(mrNo);
        for (TFahrplanForm* f : FahrplanfensterListe()) f->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QTemporaryDir programm;
    fs::path ordner{programm.path().toStdString()};
    std::string kopie = BeispielKopieren(ordner);
    BeispielGlobaleObjekte beispiel{ordner};
};

}  // namespace

TEST_P(FahrplanLeistenTest, JederKnopfGanzOderImUeberlaufmenue) {
    const int breite = GetParam();
    TFahrplanForm* f = nullptr;
    {
        ModalAntworter antworter(mrOk);
        f = FahrplanfensterNeu(nullptr);
    }
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->Modell().Plan().Linie, "510H");
    f->resize(breite, 600);
    QApplication::processEvents();
    EXPECT_EQ(f->width(), breite);

    for (bool edit : {false, true}) {
        if (edit) {
            QTest::mouseClick(f->SpeedButtonEditModus, Qt::LeftButton);
            QApplication::processEvents();
            ASSERT_TRUE(f->IstEditModus());
            EXPECT_FALSE(f->SpeedButtonSpeichern->isHidden());
            EXPECT_FALSE(f->SpeedButtonSpeichern->icon().isNull());
        } else {
            EXPECT_TRUE(f->SpeedButtonSpeichern->isHidden());
        }
        const std::string art = std::to_string(breite) + (edit ? " Editor" : " Ansicht");
        const QImage foto = Bildschirmfoto(
            *f, "FahrplanForm_Leisten_" + std::to_string(breite) + (edit ? "_Editor" : "_Ansicht"));
        EXPECT_EQ(foto.width(), breite);

        // The buttons with pictures show them and keep their caption as tool tip or hint.
        for (const char* name :
             {"SpeedButtonLinienskizze", "SpeedButtonTarifpunkte", "SpeedButtonBildfahrplan",
              "SpeedButtonAbAnPlanZeigen", "SpeedButtonHStPDrucken", "SpeedButtonHStPlanZeigen",
              "SpeedButtonUSAPlan"}) {
            auto* k = f->findChild<QToolButton*>(QString::fromLatin1(name));
            ASSERT_NE(k, nullptr) << name;
            EXPECT_FALSE(k->icon().isNull()) << name;
            EXPECT_EQ(k->toolButtonStyle(), Qt::ToolButtonIconOnly) << name;
            EXPECT_FALSE(k->toolTip().isEmpty()) << name;
        }

        std::vector<QToolButton*> aus = LeistePruefen(f->PanelToolBar, "Symbolleiste " + art);
        if (edit) {
            ASSERT_TRUE(f->EditorBindung->PanelEditorLeiste->isVisible());
            const auto editorAus = LeistePruefen(f->EditorBindung->PanelEditorLeiste, "Editorleiste " + art);
            aus.insert(aus.end(), editorAus.begin(), editorAus.end());
        }
        // Right-hand part: the clock and the mode button whole.
        for (QWidget* rechts :
             {static_cast<QWidget*>(f->LabelUhrzeit), static_cast<QWidget*>(f->SpeedButtonEditModus)}) {
            SCOPED_TRACE(rechts->objectName().toStdString() + " " + art);
            EXPECT_TRUE(f->PanelToolBar->rect().contains(rechts->geometry()));
            EXPECT_GE(rechts->width(), rechts->sizeHint().width());
        }
        EXPECT_FALSE(f->LabelUhrzeit->text().isEmpty());
        EXPECT_GE(f->LabelUhrzeit->contentsRect().width(),
                  f->LabelUhrzeit->fontMetrics().horizontalAdvance(f->LabelUhrzeit->text()));

        // An item of the overflow menu acts like its button.
        if (breite <= 900) {
            EXPECT_FALSE(aus.empty());
        }
        for (QToolButton* k : aus) {
            if (!k->isEnabled()) continue;
            QWidget* leiste = k->parentWidget();
            auto eintraege =
                UeberlaufMenuLesen(dynamic_cast<TUeberlaufLayout*>(leiste->layout())->UeberlaufKnopf());
            QSignalSpy geklickt(k, &QToolButton::clicked);
            {
                ModalAntworter abbrechen(mrCancel);
                eintraege.at(k->objectName())->trigger();
            }
            EXPECT_EQ(geklickt.count(), 1) << k->objectName().toStdString();
            break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Breiten, FahrplanLeistenTest, ::testing::Values(640, 900, 1200));
