// The sample box of the options dialog "Linienfahrpläne" repaints itself when a symbol check box is
// clicked: a paint event reaches it and its picture changes with the text.
#include <gtest/gtest.h>

#include <QtCore/QEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QTabWidget>

#include "line_outputs/ui/buchfahrplan/BuchplanDialog.h"
#include "settings/module/EditorEinstellungen.h"
#include "tests/common/Bildschirmfoto.h"
#include "tests/line_outputs/buchfahrplan/BuchplanTestSystem.h"

namespace {

// Counts the Paint events of the object it watches. It returns false so that the painting still
// happens.
class MalZaehler : public QObject {
public:
    int Anzahl = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++Anzahl;
        return false;
    }
};

TEST(BuchplanMuster, SymbolKnopfZeichnetMusterNeu) {
    BuchplanTestSystem system;
    // Both symbols off, so the sample starts as "U2".
    EditorEinstellungen->BuchplanLiniensymbole = false;
    EditorEinstellungen->BuchplanVMSymbole = false;
    TBuchplanDialog dialog;
    dialog.show();
    dialog.PageControl->setCurrentWidget(dialog.TabSheetAllgemein);
    // Lets the tab switch take effect before visibility is checked.
    QApplication::processEvents();
    ASSERT_TRUE(dialog.Muster->isVisible());
    ASSERT_EQ(dialog.Muster->MusterText(), "U2");
    const QImage vorher = dialog.Muster->grab().toImage();
    MalZaehler zaehler;
    // Installed after the first grab, so only paints after that are counted.
    dialog.Muster->installEventFilter(&zaehler);
    QTest::mouseClick(dialog.CheckBoxVMSymbole, Qt::LeftButton);
    // Delivers the repaint queued by the click before the count is read.
    QApplication::processEvents();
    EXPECT_GE(zaehler.Anzahl, 1);
    EXPECT_NE(dialog.Muster->MusterText(), "U2");
    const QImage nachher = dialog.Muster->grab().toImage();
    // The picture must change along with the text.
    EXPECT_NE(vorher, nachher);
    Bildschirmfoto(dialog.Muster, "BuchplanDialog_Muster_Verkehrsmittel");
    // The filter is taken off before the counter goes out of scope.
    dialog.Muster->removeEventFilter(&zaehler);
}

}  // namespace
