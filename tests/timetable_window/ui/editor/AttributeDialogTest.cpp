// "Fahrtattribute" and "Haltestellenattribute" on the sample's plans: filled from a train trip and a stop
// row, texts cut to their fields, flag bits the user cannot change kept, the focus codes, "Nächste".
#include <gtest/gtest.h>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QSpinBox>

#include "foundation/system/ModalSeam.h"
#include "tests/common/Anklicken.h"
#include "tests/common/ModalAntworter.h"
#include "tests/timetable_window/ui/EditorDialogBeispiel.h"
#include "timetable_window/ui/editor/FahrtAttributeEingebenDialog.h"
#include "timetable_window/ui/editor/FussnoteAusListeDialog.h"
#include "timetable_window/ui/editor/HStAttributeEingebenDialog.h"

namespace {

using AttributeDialogTest = EditorDialogBeispiel;

// Tests the trip-attribute and stop-attribute dialogs on plans of the sample. Each test fills the
// input data from a plan row, then calls the entry function. Every modal request it raises goes to
// a ModalAntworter callback, which checks the shown dialog, types and clicks in it, and returns
// its result. The test then checks the data written back: texts cut to their fields, flag bits
// without a box or locked against change kept, footnotes checked, and the focus each code sets.
// "Nächste" closes the dialog like OK and also sets Naechste.
TEST_F(AttributeDialogTest, FahrtattributeEinesZugesGekuerztUndUnbekannteBitsBehalten) {
    const auto plan = Plan("R7H", 1);
    ASSERT_TRUE(plan);
    // Row 1 of the plan supplies train "RB 24711" and block "R7-2", which the callback expects to
    // see filled in.
    TFahrtAttributeEingebenDaten daten = FahrtAttributeAusPlan(*plan, 1);
    daten.Attribut.Kapazitat = 180;
    daten.Flags |= 16 | 32 | TLinienPlan::FahrtNiederflur;  // bits 4 and 5 have no box
    ModalAntworter antworter([&](TModalAnfrage& a) {
        auto* d = GezeigterDialog<TFahrtAttributeEingebenDialog>(a);
        if (!d) {
            ADD_FAILURE() << a.Text;
            return static_cast<int>(mrOk);
        }
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Fahrtattribute"));
        EXPECT_EQ(d->LabelFahrtNr->text(), AnsiZuQString("Attribute für Fahrt 1:"));
        EXPECT_EQ(d->EditZug->text(), QStringLiteral("RB 24711"));
        EXPECT_EQ(d->EditKurs->text(), QStringLiteral("R7-2"));
        EXPECT_EQ(d->UpDownKapazitat->value(), 180);
        EXPECT_EQ(d->EditFussnoteFA->text(), QStringLiteral("0"));
        EXPECT_EQ(d->ComboBoxVMittel->count(), 15);
        EXPECT_TRUE(d->CheckBoxNiederflur->isChecked());
        EXPECT_FALSE(d->CheckBoxAST->isChecked());
        EXPECT_EQ(d->CheckBoxISAPseudo->text(), QStringLiteral("ISA-&Pseudofahrt"));
        Fotografieren(d, "FahrtAttributeEingebenDialog");
        d->ComboBoxVMittel->setCurrentIndex(4);
        // The expectations below show the texts cut on the way back: "  ABCDEFG " comes back as
        // "ABCDE" (trimmed, five characters) and "Umlauf 7 Frueh" as "Umlauf 7 F" (ten
        // characters).
        Tippen(d->EditLinie, "  ABCDEFG ");
        Tippen(d->EditKurs, "Umlauf 7 Frueh");
        // AST starts unchecked and Niederflur checked, so these two clicks turn AST on and
        // Niederflur off, as checked at the end.
        Anklicken(d->CheckBoxAST);
        Anklicken(d->CheckBoxNiederflur);
        QTest::mouseClick(d->ButtonOK, Qt::LeftButton);
        return d->result();
    });
    // The second argument is the focus code; true means the dialog was closed with OK.
    ASSERT_TRUE(FahrtAttributeEingeben(nullptr, 0, daten));
    EXPECT_EQ(daten.Attribut.Linie, "ABCDE");
    EXPECT_EQ(daten.Attribut.Kurs, "Umlauf 7 F");
    EXPECT_EQ(daten.Attribut.Zug, "RB 24711");
    EXPECT_EQ(daten.Attribut.VMittel, 4);
    // Bits 16 and 32 have no box in the dialog, so the dialog must pass them through untouched.
    EXPECT_EQ(daten.Flags & (16u | 32u), 16u | 32u);
    EXPECT_NE(daten.Flags & TLinienPlan::FahrtAST, 0u);
    EXPECT_EQ(daten.Flags & TLinienPlan::FahrtNiederflur, 0u);
    EXPECT_FALSE(daten.Naechste);
}

TEST_F(AttributeDialogTest, FahrtattributeNaechsteNachAbgelehnterFussnote) {
    const auto plan = Plan("R7R", 2);
    ASSERT_TRUE(plan);
    // Code 6 puts the focus on the footnote field, which the callback checks first.
    TFahrtAttributeEingebenDaten daten = FahrtAttributeAusPlan(*plan, 3);
    std::vector<std::string> meldungen;
    ModalAntworter antworter([&](TModalAnfrage& a) {
        // Anything that is not the dialog itself, such as the invalid-footnote message, is
        // recorded and answered with OK.
        if (a.Art != TModalArt::Dialog) {
            meldungen.push_back(a.Text);
            return static_cast<int>(mrOk);
        }
        auto* d = GezeigterDialog<TFahrtAttributeEingebenDialog>(a);
        EXPECT_EQ(d->focusWidget(), d->EditFussnoteFA);
        Tippen(d->EditFussnoteFA, "40000");
        QTest::mouseClick(d->ButtonNaechste, Qt::LeftButton);
        // A rejected footnote keeps the dialog open and leaves the typed text in place, so the
        // user can correct it.
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(d->EditFussnoteFA->text(), QStringLiteral("40000"));
        Tippen(d->EditFussnoteFA, "2");
        QTest::mouseClick(d->ButtonNaechste, Qt::LeftButton);
        return d->result();
    });
    ASSERT_TRUE(FahrtAttributeEingeben(nullptr, 6, daten));
    EXPECT_EQ(meldungen, std::vector<std::string>{"40000 ist keine gültige Fußnote."});
    EXPECT_EQ(daten.Attribut.FussnoteFA, 2);
    EXPECT_TRUE(daten.Naechste);
}

TEST_F(AttributeDialogTest, FahrtattributeFokusNachCode) {
    // Index is the focus code. Codes 0, 1 and 13 all land on the transport combo box.
    const char* const felder[] = {"ComboBoxVMittel",
                                  "ComboBoxVMittel",
                                  "EditLinie",
                                  "EditZug",
                                  "EditKurs",
                                  "UpDownKapazitat",
                                  "EditFussnoteFA",
                                  "CheckBoxFahrtDeaktiviert",
                                  "CheckBoxHStPlanDeak",
                                  "CheckBoxISAExportDeak",
                                  "CheckBoxISAPseudo",
                                  "CheckBoxAST",
                                  "CheckBoxNiederflur",
                                  "ComboBoxVMittel"};
    for (int code = 0; code <= 13; ++code) {
        TFahrtAttributeEingebenDaten daten;
        ModalAntworter antworter([&](TModalAnfrage& a) {
            auto* d = GezeigterDialog<TFahrtAttributeEingebenDialog>(a);
            // The focus widget can be an inner child, such as the edit inside UpDownKapazitat. The
            // loop climbs to a direct child of the dialog, or stops at the spin box itself.
            QWidget* fokus = d->focusWidget();
            // The spin box passes the focus to its edit.
            while (fokus && fokus->parentWidget() != d && !qobject_cast<QSpinBox*>(fokus))
                fokus = fokus->parentWidget();
            EXPECT_TRUE(fokus) << code;
            if (fokus) {
                EXPECT_EQ(fokus->objectName(), QString::fromLatin1(felder[code])) << code;
            }
            // Rejecting makes the entry function return false, so no data is taken over.
            d->reject();
            return d->result();
        });
        EXPECT_FALSE(FahrtAttributeEingeben(nullptr, code, daten));
    }
}

TEST_F(AttributeDialogTest, HaltestellenattributeGesperrteBitsBleiben) {
    const auto plan = Plan("R7H", 1);
    ASSERT_TRUE(plan);
    THStAttributeEingebenDaten daten = HStAttributeAusPlan(*plan, 2);
    EXPECT_EQ(daten.HStName, "Kühlenbrück Bahnhof");
    // The low half (1) is the footnote shown in EditFussnote. The high half (0x0007) must still be
    // there after "Keine Fußnote" clears the footnote, giving 0x00070000.
    daten.Attribut = static_cast<std::int32_t>(0x00070001);
    // These bits are set but belong to boxes that cannot be changed. They must survive the clicks
    // below.
    const std::uint16_t gesperrt = TLinienPlan::HStAnschlusszeile | TLinienPlan::HStNichtSortiert | 0x1400;
    daten.Flags = static_cast<std::uint16_t>(gesperrt | TLinienPlan::HStFett);
    ModalAntworter antworter([&](TModalAnfrage& a) {
        auto* d = GezeigterDialog<THStAttributeEingebenDialog>(a);
        if (!d) {
            ADD_FAILURE() << a.Text;
            return static_cast<int>(mrOk);
        }
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Haltestellenattribute"));
        EXPECT_EQ(d->LabelHStPos->text(), AnsiZuQString("Attribute für Haltestelle 2, Kühlenbrück Bahnhof:"));
        EXPECT_EQ(d->EditFussnote->text(), QStringLiteral("1"));
        EXPECT_TRUE(d->BitBtnKeineFussnote->text().isEmpty());
        Fotografieren(d, "HStAttributeEingebenDialog");
        for (std::size_t i = 0; i < HStAttributBits.size(); ++i) {
            QCheckBox* box = d->CheckBoxen[i];
            EXPECT_EQ(box->objectName(), QString::fromLatin1(HStAttributBits[i].Name));
            // Each box must show whether it may be changed and mirror its bit in Flags.
            EXPECT_EQ(box->isEnabled(), HStAttributBits[i].Aenderbar) << HStAttributBits[i].Text;
            EXPECT_EQ(box->isChecked(), (daten.Flags & HStAttributBits[i].Wert) != 0)
                << HStAttributBits[i].Text;
            Anklicken(box);  // disabled boxes do not change
        }
        // "Keine Fußnote" empties the field: footnote 0, the high half stays.
        QTest::mouseClick(d->BitBtnKeineFussnote, Qt::LeftButton);
        EXPECT_FALSE(d->BitBtnKeineFussnote->isEnabled());
        EXPECT_EQ(d->focusWidget(), d->EditFussnote);
        QTest::mouseClick(d->ButtonOK, Qt::LeftButton);
        return d->result();
    });
    ASSERT_TRUE(HStAttributeEingeben(nullptr, 1, daten));
    EXPECT_EQ(daten.Attribut, 0x00070000);
    std::uint16_t erwartet = gesperrt;
    // Clicking every box toggles only the changeable ones. HStFett was on and goes off, the other
    // changeable bits were off and go on, and the locked bits stay.
    for (const TAttributBit& b : HStAttributBits)
        if (b.Aenderbar && !(b.Wert & TLinienPlan::HStFett))
            erwartet = static_cast<std::uint16_t>(erwartet | b.Wert);
    EXPECT_EQ(daten.Flags, erwartet);
}

TEST_F(AttributeDialogTest, HaltestellenattributeListeBleibtOffenUndNaechste) {
    const auto plan = Plan("510H", 1);
    ASSERT_TRUE(plan);
    THStAttributeEingebenDaten daten = HStAttributeAusPlan(*plan, 3);
    ModalAntworter antworter([&](TModalAnfrage& a) {
        // The list dialog opened by "Liste" is a nested modal request handled by the same
        // callback.
        if (auto* liste = GezeigterDialog<TFussnoteAusListeDialog>(a)) {
            EXPECT_EQ(liste->ListBoxFussnoten->currentRow(), 0);
            // Choosing row 2 fills the footnote field with "2" and enables "Keine Fußnote", as
            // checked after the click on ButtonListe.
            liste->ListBoxFussnoten->setCurrentRow(2);
            QTest::mouseClick(liste->ButtonOK, Qt::LeftButton);
            return liste->result();
        }
        auto* d = GezeigterDialog<THStAttributeEingebenDialog>(a);
        // For stop attributes, code 2 puts the focus on the first attribute box.
        EXPECT_EQ(d->focusWidget(), d->CheckBoxen[0]);
        EXPECT_EQ(d->EditFussnote->text(), QString());
        EXPECT_FALSE(d->BitBtnKeineFussnote->isEnabled());
        QTest::mouseClick(d->ButtonListe, Qt::LeftButton);
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(d->EditFussnote->text(), QStringLiteral("2"));
        EXPECT_TRUE(d->BitBtnKeineFussnote->isEnabled());
        QTest::mouseClick(d->ButtonNaechste, Qt::LeftButton);
        return d->result();
    });
    ASSERT_TRUE(HStAttributeEingeben(nullptr, 2, daten));
    // HStFussnote reads the footnote from Attribut.
    EXPECT_EQ(HStFussnote(daten.Attribut), 2);
    EXPECT_TRUE(daten.Naechste);
}

}  // namespace
