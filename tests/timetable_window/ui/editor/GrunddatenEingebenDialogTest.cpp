// "Fahrplandaten" as the line-timetable window opens it on the sample's plans: filled from the plan's
// header, the focus on the field changed last, a data plan of type 9 that cannot be confirmed, the
// footnote chooser behind "...", the route help and the tidied validity text.
#include <gtest/gtest.h>

#include <QtWidgets/QComboBox>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QToolButton>

#include "foundation/system/ModalSeam.h"
#include "tests/common/ModalAntworter.h"
#include "tests/timetable_window/ui/EditorDialogBeispiel.h"
#include "timetable_window/ui/editor/FussnoteAusListeDialog.h"
#include "timetable_window/ui/editor/GrunddatenEingebenDialog.h"

namespace {

using GrunddatenEingebenDialogTest = EditorDialogBeispiel;

// Opened with focus code 0 on plan R7H and confirmed at once: the data must come back equal and no
// message may appear.
TEST_F(GrunddatenEingebenDialogTest, AusDemPlanGefuelltUndUnveraendertUebernommen) {
    const auto plan = Plan("R7H", 1);
    ASSERT_TRUE(plan);
    TGrunddatenEingebenDaten daten = GrunddatenAusPlan(*plan);
    EXPECT_EQ(daten.ExtLinie, "");  // "R7" is the line without its direction letter
    const TGrunddatenEingebenDaten vorher = daten;
    // Anything but the data dialog fails the test with the request's text and is cancelled.
    ModalAntworter antworter([&](TModalAnfrage& a) {
        auto* d = GezeigterDialog<TGrunddatenEingebenDialog>(a);
        if (!d) {
            ADD_FAILURE() << a.Text;
            return static_cast<int>(mrCancel);
        }
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Fahrplandaten"));
        EXPECT_EQ(d->EditLinie->text(), QStringLiteral("R7H"));
        EXPECT_EQ(d->ComboBoxVTag->currentText(), QStringLiteral("1: Montag bis Freitag"));
        // The day-type combo holds four entries; the plan's value shows as "1: Montag bis
        // Freitag".
        EXPECT_EQ(d->ComboBoxVTag->count(), 4);
        EXPECT_EQ(d->EditGZeit->text(), AnsiZuQString(plan->Geltungszeit));
        EXPECT_EQ(d->EditExtLinie->text(), QString());
        EXPECT_EQ(d->ComboBoxVMittel->currentText(), QStringLiteral("R-Bahn"));
        // The form combo is compared by its item data against plan->Form, not by its index.
        EXPECT_EQ(d->ComboBoxForm->currentData().toInt(), plan->Form);
        EXPECT_EQ(d->EditFarbe->text(), QString::number(plan->Farbe1));
        EXPECT_EQ(d->EditFarbe2->text(), QString::number(plan->Farbe2));
        EXPECT_EQ(d->EditSpecSymbol->text(), QString::number(plan->Symbol));
        EXPECT_EQ(d->EditLinFussnote->text(), QStringLiteral("0"));
        EXPECT_EQ(d->EditVerlauf->text(), AnsiZuQString(plan->Verlauf));
        Fotografieren(d, "GrunddatenEingebenDialog");
        QTest::mouseClick(d->ButtonOK, Qt::LeftButton);
        return d->result();
    });
    ASSERT_TRUE(GrunddatenEingeben(nullptr, 0, daten));
    EXPECT_EQ(daten, vorher);
    // The only recorded request is the dialog itself.
    EXPECT_EQ(antworter.Anfragen.size(), 1u);  // no message
}

// Each focus code names the widget that has focus on opening; codes 1 and 11 and the unknown code
// 42 all land on EditLinie, and code 4 on the footnote field.
TEST_F(GrunddatenEingebenDialogTest, FokusAufDemFeldDesCodes) {
    const std::pair<int, const char*> faelle[] = {
        {0, "EditLinie"},       {1, "EditLinie"},        {2, "ComboBoxVTag"},    {3, "EditGZeit"},
        {4, "EditLinFussnote"}, {5, "EditExtLinie"},     {6, "ComboBoxVMittel"}, {7, "ComboBoxForm"},
        {8, "EditFarbe"},       {9, "EditFarbe2"},       {10, "EditSpecSymbol"}, {11, "EditLinie"},
        {12, "EditVerlauf"},    {13, "EditKurzverlauf"}, {42, "EditLinie"}};
    const auto plan = Plan("X50H", 1);
    ASSERT_TRUE(plan);
    for (const auto& [code, feld] : faelle) {
        TGrunddatenEingebenDaten daten = GrunddatenAusPlan(*plan);
        // Structured bindings cannot be captured by a lambda before C++20, hence the init-captures
        // code = code and feld = feld.
        ModalAntworter antworter([&, code = code, feld = feld](TModalAnfrage& a) {
            auto* d = GezeigterDialog<TGrunddatenEingebenDialog>(a);
            if (!d) return static_cast<int>(mrCancel);
            EXPECT_EQ(d->Fokus, code);
            EXPECT_TRUE(d->focusWidget()) << code;
            if (d->focusWidget()) {
                EXPECT_EQ(d->focusWidget()->objectName(), QString::fromLatin1(feld)) << code;
            }
            // Rejected, so each opener call below must return false.
            d->reject();
            return d->result();
        });
        EXPECT_FALSE(GrunddatenEingeben(nullptr, code, daten));
    }
}

// Type 9 has no entry in the combo, so it opens with index -1; OK is refused with a message and
// focus to the combo, and after index 2 is chosen OK closes and VTag becomes 3.
TEST_F(GrunddatenEingebenDialogTest, DatenplanVomTypNeunIstNichtZuBestaetigen) {
    const auto plan = Plan("R7H", 1);
    ASSERT_TRUE(plan);
    TGrunddatenEingebenDaten daten = GrunddatenAusPlan(*plan);
    daten.VTag = 9;
    int runde = 0;
    ModalAntworter antworter([&](TModalAnfrage& a) {
        // The refusal message is answered with OK and the dialog keeps running in the same
        // request.
        if (a.Art != TModalArt::Dialog) return static_cast<int>(mrOk);
        auto* d = GezeigterDialog<TGrunddatenEingebenDialog>(a);
        EXPECT_EQ(d->ComboBoxVTag->currentIndex(), -1);
        QTest::mouseClick(d->ButtonOK, Qt::LeftButton);
        // runde counts runs of the dialog branch; 1 shows the refusal did not reopen the dialog.
        ++runde;
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(d->focusWidget(), d->ComboBoxVTag);
        // Another type chosen: now it closes.
        d->ComboBoxVTag->setCurrentIndex(2);
        QTest::mouseClick(d->ButtonOK, Qt::LeftButton);
        return d->result();
    });
    ASSERT_TRUE(GrunddatenEingeben(nullptr, 0, daten));
    EXPECT_EQ(runde, 1);
    EXPECT_EQ(daten.VTag, 3);
    ASSERT_EQ(antworter.Anfragen.size(), 2u);
    // The message is the first recorded request.
    EXPECT_EQ(antworter.Anfragen[0].Text, "Es ist kein gültiger Verkehrstag gewählt.");
}

// LinFussnote 2 and focus code 4 (the footnote field); the "..." button is used twice, the second
// time over a text that is no number.
TEST_F(GrunddatenEingebenDialogTest, FussnoteAusDerListeUndVerlaufHilfe) {
    const auto plan = Plan("520H", 1);
    ASSERT_TRUE(plan);
    TGrunddatenEingebenDaten daten = GrunddatenAusPlan(*plan);
    daten.LinFussnote = 2;
    // The list's current row each time it opens.
    std::vector<int> vorauswahl;
    ModalAntworter antworter([&](TModalAnfrage& a) {
        if (auto* liste = GezeigterDialog<TFussnoteAusListeDialog>(a)) {
            vorauswahl.push_back(liste->ListBoxFussnoten->currentRow());
            if (vorauswahl.size() == 1) Fotografieren(liste, "FussnoteAusListeDialog");
            liste->ListBoxFussnoten->setCurrentRow(1);  // "1: verkehrt nur an Schultagen"
            QTest::mouseClick(liste->ButtonOK, Qt::LeftButton);
            return liste->result();
        }
        if (auto* d = GezeigterDialog<TGrunddatenEingebenDialog>(a)) {
            // First choice over footnote 2: the list opens at row 2 and its row 1 puts "1" into
            // the field.
            QTest::mouseClick(d->ButtonFussnoteWaehlen, Qt::LeftButton);
            EXPECT_EQ(d->EditLinFussnote->text(), QStringLiteral("1"));
            // A text that is no number opens the list at "<keine Fußnote>".
            Tippen(d->EditLinFussnote, "eins");
            QTest::mouseClick(d->ButtonFussnoteWaehlen, Qt::LeftButton);
            // The route help shows an information message, answered by the last branch.
            QTest::mouseClick(d->ButtonVerlaufHilfe, Qt::LeftButton);
            QTest::mouseClick(d->ButtonOK, Qt::LeftButton);
            return d->result();
        }
        // Any request that is neither list nor data dialog must be the route help's text.
        EXPECT_EQ(
            a.Text,
            "Einzelne Teile trennen mit #BBB\\#bbb (Backslash), #BBB@#bbb am Anfang macht einen Teil fett.");
        EXPECT_EQ(a.MeldungsArt, mdInformation);
        return static_cast<int>(mrOk);
    });
    ASSERT_TRUE(GrunddatenEingeben(nullptr, 4, daten));
    // Row 2 for footnote 2, then row 0 for "eins"; the second choice again takes row 1, so
    // LinFussnote ends as 1.
    EXPECT_EQ(vorauswahl, (std::vector<int>{2, 0}));
    EXPECT_EQ(daten.LinFussnote, 1);
}

// "S2009" and the lower-case line "t2h" are typed; the question about the tidied form is answered
// yes, so "S 2009" is taken and the line comes back as "T2H".
TEST_F(GrunddatenEingebenDialogTest, GeaenderteGeltungszeitWirdBereinigtAngeboten) {
    const auto plan = Plan("T2H", 2);
    ASSERT_TRUE(plan);
    TGrunddatenEingebenDaten daten = GrunddatenAusPlan(*plan);
    ModalAntworter antworter([&](TModalAnfrage& a) {
        // Answering yes accepts the tidied validity text.
        if (a.Art == TModalArt::Meldung) return static_cast<int>(mrYes);
        auto* d = GezeigterDialog<TGrunddatenEingebenDialog>(a);
        Tippen(d->EditGZeit, "S2009");
        Tippen(d->EditLinie, "t2h");
        QTest::mouseClick(d->ButtonOK, Qt::LeftButton);
        return d->result();
    });
    ASSERT_TRUE(GrunddatenEingeben(nullptr, 3, daten));
    EXPECT_EQ(daten.Geltungszeit, "S 2009");
    EXPECT_EQ(daten.Linie, "T2H");
    // The question is the first recorded request, the dialog the second.
    ASSERT_EQ(antworter.Anfragen.size(), 2u);
    EXPECT_EQ(antworter.Anfragen[0].Text,
              "Soll statt der eingegebenen Geltungszeit #BBBS2009#bbb die in der "
              "Schreibweise bereinigte Form #BBBS 2009#bbb verwendet werden?");
}

// 77 is not in the list, so nothing is selected and OK is disabled.
TEST_F(GrunddatenEingebenDialogTest, FussnotenlisteMitUnbekannterNummerWaehltNichts) {
    int nummer = 77;
    ModalAntworter antworter([&](TModalAnfrage& a) {
        auto* liste = GezeigterDialog<TFussnoteAusListeDialog>(a);
        if (!liste) return static_cast<int>(mrCancel);
        EXPECT_EQ(liste->windowTitle(), AnsiZuQString("Fußnotenliste"));
        // "0: <keine Fußnote>", the sample's footnotes 1 to 6 and its early-trip footnotes 11 to 17.
        EXPECT_EQ(liste->ListBoxFussnoten->count(), 14);
        EXPECT_EQ(liste->ListBoxFussnoten->item(0)->text(), AnsiZuQString("0: <keine Fußnote>"));
        EXPECT_EQ(liste->ListBoxFussnoten->item(1)->text(), AnsiZuQString("1: verkehrt nur an Schultagen"));
        EXPECT_TRUE(liste->ListBoxFussnoten->selectedItems().isEmpty());
        EXPECT_FALSE(liste->ButtonOK->isEnabled());
        // Called directly, past the disabled button: with no selection the dialog still stays
        // open.
        liste->ButtonOKClick();
        EXPECT_TRUE(liste->isVisible());
        // A double click chooses and closes.
        QListWidgetItem* eintrag = liste->ListBoxFussnoten->item(2);
        const QRect r = liste->ListBoxFussnoten->visualItemRect(eintrag);
        QTest::mouseClick(liste->ListBoxFussnoten->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
        QTest::mouseDClick(liste->ListBoxFussnoten->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
        return liste->result();
    });
    ASSERT_TRUE(FussnoteAusListe(nullptr, nummer));
    EXPECT_EQ(nummer, 2);
    // Number 0 selects the first item.
    nummer = 0;
    // A second answerer for the second call; with 0 the first row is current and OK is enabled at
    // once.
    ModalAntworter null([&](TModalAnfrage& a) {
        auto* liste = GezeigterDialog<TFussnoteAusListeDialog>(a);
        EXPECT_EQ(liste->ListBoxFussnoten->currentRow(), 0);
        EXPECT_TRUE(liste->ButtonOK->isEnabled());
        QTest::mouseClick(liste->ButtonOK, Qt::LeftButton);
        return liste->result();
    });
    ASSERT_TRUE(FussnoteAusListe(nullptr, nummer));
    EXPECT_EQ(nummer, 0);
}

}  // namespace
