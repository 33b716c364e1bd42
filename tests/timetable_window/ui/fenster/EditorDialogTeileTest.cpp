// The labelled column of fields over "OK" and "Abbrechen" that the small editing dialogs build themselves
// from: labels left of their fields with the accelerator on the field, the tab order fields - OK -
// Abbrechen, "Abbrechen" closing the dialog and "OK" left to the dialog; and the run of a dialog over a
// data record.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>

#include "foundation/system/Text1252.h"
#include "tests/common/Bildschirmfoto.h"
#include "timetable_window/ui/fenster/EditorDialogTeile.h"

namespace {

class FelderMitOkAbbrechenTest : public ::testing::Test {
protected:
    FelderMitOkAbbrechenTest() {
        dialog.setWindowTitle(AnsiZuQString("Felder"));
        zahl = Drehfeld(&dialog, "UpDownZahl", "EditZahl", 0, 99);
        text = Eingabefeld(&dialog, "EditText");
        FelderMitOkAbbrechen(&dialog, {{"&Zahl:", zahl}, {"&Bemerkung:", text}}, ok, abbrechen);
    }
    // The label in column 0 of the row that holds the field in column 1.
    QLabel* LabelVor(QWidget* feld) {
        auto* gitter = dialog.findChild<QGridLayout*>();
        for (int r = 0; gitter && r < gitter->rowCount(); ++r)
            if (gitter->itemAtPosition(r, 1) && gitter->itemAtPosition(r, 1)->widget() == feld)
                return qobject_cast<QLabel*>(gitter->itemAtPosition(r, 0)->widget());
        return nullptr;
    }

    QDialog dialog;
    QSpinBox* zahl = nullptr;
    QLineEdit* text = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* abbrechen = nullptr;
};

TEST_F(FelderMitOkAbbrechenTest, BeschriftungenLinksUndReihenfolge) {
    ASSERT_NE(ok, nullptr);
    ASSERT_NE(abbrechen, nullptr);
    EXPECT_EQ(ok->objectName(), QStringLiteral("ButtonOK"));
    EXPECT_EQ(abbrechen->objectName(), QStringLiteral("ButtonAbbrechen"));
    EXPECT_TRUE(ok->isDefault());
    QLabel* erste = LabelVor(zahl);
    QLabel* zweite = LabelVor(text);
    ASSERT_NE(erste, nullptr);
    ASSERT_NE(zweite, nullptr);
    EXPECT_EQ(erste->text(), QStringLiteral("&Zahl:"));
    EXPECT_EQ(erste->buddy(), zahl);
    EXPECT_EQ(zweite->text(), QStringLiteral("&Bemerkung:"));
    EXPECT_EQ(zweite->buddy(), text);

    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // The accelerator of a label gives its field the focus; tab goes on to the buttons.
    QTest::keyClick(&dialog, Qt::Key_B, Qt::AltModifier);
    EXPECT_TRUE(text->hasFocus());
    QTest::keyClick(&dialog, Qt::Key_Z, Qt::AltModifier);
    EXPECT_TRUE(zahl->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(text->hasFocus());
    QTest::keyClick(text, Qt::Key_Tab);
    EXPECT_TRUE(ok->hasFocus());
    QTest::keyClick(ok, Qt::Key_Tab);
    EXPECT_TRUE(abbrechen->hasFocus());
    Bildschirmfoto(&dialog, "FelderMitOkAbbrechen");
}

TEST_F(FelderMitOkAbbrechenTest, AbbrechenSchliesstOkNicht) {
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());  // the dialog's own handler checks and accepts
    QTest::mouseClick(abbrechen, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

}  // namespace

namespace {

// A dialog as the editing dialogs are: a data record it edits, and a run that shows it and answers.
struct TProbeDaten {
    int Wert = 0;
    void Assign(const TProbeDaten& andere) { Wert = andere.Wert; }
};

struct TProbeDialog {
    TProbeDaten Daten;
    bool Ok = true;
    int Eingabe = 42;  // what the user types
    int Gezeigt = -1;
    bool Ausfuehren() {
        Gezeigt = Daten.Wert;
        Daten.Wert = Eingabe;
        return Ok;
    }
};

TEST(EditorDatenAbfragen, OkUebernimmtAbbrechenLaesstDenDatensatz) {
    TProbeDaten daten;
    daten.Wert = 7;
    TProbeDialog ok;
    EXPECT_TRUE(EditorDatenAbfragen(ok, daten));
    EXPECT_EQ(ok.Gezeigt, 7);  // the dialog showed the record
    EXPECT_EQ(daten.Wert, 42);
    TProbeDialog abbrechen;
    abbrechen.Ok = false;
    abbrechen.Eingabe = 13;
    EXPECT_FALSE(EditorDatenAbfragen(abbrechen, daten));
    EXPECT_EQ(abbrechen.Gezeigt, 42);
    EXPECT_EQ(daten.Wert, 42);  // unchanged by the cancelled run
}

}  // namespace
