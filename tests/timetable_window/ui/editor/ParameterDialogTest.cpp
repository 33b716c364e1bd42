// The connection-row, merge and editor-parameter dialogs as the line-timetable window keeps and opens
// them.
#include <gtest/gtest.h>

#include <QtWidgets/QSpinBox>

#include "foundation/system/ModalSeam.h"
#include "tests/common/ModalAntworter.h"
#include "tests/timetable_window/ui/EditorDialogBeispiel.h"
#include "timetable_window/ui/editor/AnschlusszeilenEinfugenDialog.h"
#include "timetable_window/ui/editor/EditorFahrtenZusammenfassenDialog.h"
#include "timetable_window/ui/editor/EditorParameterDialog.h"

namespace {

using ParameterDialogTest = EditorDialogBeispiel;

// One data object serves a departure and then an arrival opening, so values typed in the first
// show up in the second.
TEST_F(ParameterDialogTest, AnschlusszeilenBehaltenDieLetztenWerte) {
    // The window's object for its whole life.
    TAnschlusszeilenEinfugenDaten daten;
    // Prepares RefZeile for the departure variant, which then opens showing -1.
    daten.RefZeileFurVariante(true);
    ModalAntworter abfahrt([&](TModalAnfrage& a) {
        auto* d = GezeigterDialog<TAnschlusszeilenEinfugenDialog>(a);
        if (!d) return static_cast<int>(mrCancel);
        EXPECT_EQ(d->windowTitle(), AnsiZuQString("Als Abfahrt-Anschlusszeile einfügen"));
        EXPECT_EQ(d->UpDownRefZeile->value(), -1);
        EXPECT_EQ(d->UpDownMinUmstZeit->value(), 3);
        EXPECT_EQ(d->UpDownMaxUmstZeit->value(), 62);
        EXPECT_EQ(d->UpDownRefZeile->minimum(), -1000);
        EXPECT_EQ(d->UpDownMaxUmstZeit->maximum(), 3200);
        Fotografieren(d, "AnschlusszeilenEinfugenDialog");
        // The spin boxes' values are typed through the line edits with these object names.
        Tippen(d->findChild<QLineEdit*>(QStringLiteral("EditRefZeile")), "-3");
        Tippen(d->findChild<QLineEdit*>(QStringLiteral("EditMinUmstZeit")), "5");
        Tippen(d->findChild<QLineEdit*>(QStringLiteral("EditMaxUmstZeit")), "40");
        QTest::mouseClick(d->ButtonOK, Qt::LeftButton);
        return d->result();
    });
    ASSERT_TRUE(AnschlusszeilenEinfugenAbfragen(nullptr, true, daten));
    EXPECT_EQ(daten.RefZeile, -3);
    EXPECT_EQ(daten.MinUmstZeit, 5);
    EXPECT_EQ(daten.MaxUmstZeit, 40);

    // Switching to arrival turns the stored -3 into the 3 the dialog shows.
    daten.RefZeileFurVariante(false);
    ModalAntworter ankunft([&](TModalAnfrage& a) {
        auto* d = GezeigterDialog<TAnschlusszeilenEinfugenDialog>(a);
        if (!d) return static_cast<int>(mrCancel);
        EXPECT_EQ(d->windowTitle(), AnsiZuQString("Als Ankunft-Anschlusszeile einfügen"));
        EXPECT_EQ(d->UpDownRefZeile->value(), 3);
        EXPECT_EQ(d->UpDownMinUmstZeit->value(), 5);
        EXPECT_EQ(d->UpDownMaxUmstZeit->value(), 40);
        QTest::mouseClick(d->ButtonOK, Qt::LeftButton);
        return d->result();
    });
    ASSERT_TRUE(AnschlusszeilenEinfugenAbfragen(nullptr, false, daten));
    EXPECT_EQ(daten.RefZeile, 3);
}

// The default data, with all footnotes 0, is confirmed as is, with no message.
TEST_F(ParameterDialogTest, ZusammenfassenNullUndNullZuNull) {
    TEditorFahrtenZusammenfassenDaten daten;
    ModalAntworter antworter([&](TModalAnfrage& a) {
        auto* d = GezeigterDialog<TEditorFahrtenZusammenfassenDialog>(a);
        if (!d) return static_cast<int>(mrCancel);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Fahrten zusammenfassen"));
        EXPECT_EQ(d->EditFussnoteA->text(), QStringLiteral("0"));
        EXPECT_EQ(d->EditFussnoteNeu->text(), QStringLiteral("0"));
        Fotografieren(d, "EditorFahrtenZusammenfassenDialog");
        QTest::mouseClick(d->ButtonOK, Qt::LeftButton);
        return d->result();
    });
    ASSERT_TRUE(FahrtenZusammenfassenAbfragen(nullptr, daten));
    EXPECT_EQ(daten, TEditorFahrtenZusammenfassenDaten());
    EXPECT_EQ(antworter.Anfragen.size(), 1u);

    // Second opening on the same object; Return in the last field closes the dialog like OK and
    // the three typed numbers are taken.
    ModalAntworter zweiter([&](TModalAnfrage& a) {
        auto* d = GezeigterDialog<TEditorFahrtenZusammenfassenDialog>(a);
        Tippen(d->EditFussnoteA, "1");
        Tippen(d->EditFussnoteB, "2");
        Tippen(d->EditFussnoteNeu, "12");
        QTest::keyClick(d->EditFussnoteNeu, Qt::Key_Return);
        return d->result();
    });
    ASSERT_TRUE(FahrtenZusammenfassenAbfragen(nullptr, daten));
    EXPECT_EQ(daten.FussnoteA, 1);
    EXPECT_EQ(daten.FussnoteB, 2);
    EXPECT_EQ(daten.FussnoteNeu, 12);
}

// Headway 10 up one step gives 15, shift 60 down one step gives 55; the top row stays at least 1,
// while the skip accepts -2.
TEST_F(ParameterDialogTest, EditorParameterZeileNachAutomatikMindestensEins) {
    TEditorParameter parameter;
    ModalAntworter antworter([&](TModalAnfrage& a) {
        auto* d = GezeigterDialog<TEditorParameterDialog>(a);
        if (!d) return static_cast<int>(mrCancel);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Editor-Parameter"));
        EXPECT_EQ(d->UpDownTakt->value(), 10);
        EXPECT_EQ(d->UpDownNormSpalteRel->value(), 0);
        EXPECT_EQ(d->UpDownUebersprung->value(), 1);
        EXPECT_EQ(d->UpDownAutoZeileOben->value(), 1);
        EXPECT_EQ(d->UpDownVerlegung->value(), 60);
        Fotografieren(d, "EditorParameterDialog");
        // The headway and the shift step by 5 minutes.
        d->UpDownTakt->setFocus();
        QTest::keyClick(d->UpDownTakt, Qt::Key_Up);
        QTest::keyClick(d->UpDownVerlegung, Qt::Key_Down);
        // Below 1 the row cannot go.
        QLineEdit* zeile = d->findChild<QLineEdit*>(QStringLiteral("EditAutoZeileOben"));
        // Both typing 0 and one step down still leave 1.
        Tippen(zeile, "0");
        QTest::keyClick(d->UpDownAutoZeileOben, Qt::Key_Down);
        Tippen(d->findChild<QLineEdit*>(QStringLiteral("EditUebersprung")), "-2");
        QTest::mouseClick(d->ButtonOK, Qt::LeftButton);
        return d->result();
    });
    ASSERT_TRUE(EditorParameterEingeben(nullptr, parameter));
    EXPECT_EQ(parameter.Takt, 15);
    EXPECT_EQ(parameter.Verlegung, 55);
    EXPECT_EQ(parameter.AutoZeileOben, 1);
    EXPECT_EQ(parameter.Uebersprung, -2);
    EXPECT_EQ(parameter.NormSpalteRel, 0);
}

}  // namespace
