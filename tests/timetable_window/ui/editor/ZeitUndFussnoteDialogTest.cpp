// The cell entry, the footnote entry and the footnote replacement as the line-timetable window opens
// them on the sample's plans.
#include <gtest/gtest.h>

#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>

#include "foundation/system/ModalSeam.h"
#include "foundation/ui/FormHelfer.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/TestNamen.h"
#include "tests/timetable_window/ui/EditorDialogBeispiel.h"
#include "timetable_window/ui/editor/EditorZeitEingabeDialog.h"
#include "timetable_window/ui/editor/FussnoteAusListeDialog.h"
#include "timetable_window/ui/editor/FussnoteEingebenDialog.h"
#include "timetable_window/ui/editor/FussnoteErsetzenDialog.h"

namespace {

using ZeitEingabeDialogTest = EditorDialogBeispiel;

// ---- cell entry ----

struct TZeitFall {
    // A typed cell text and the value it must give; texts without a digit give -1.
    const char* Text;
    int Wert;
};

class ZeitEingabeTippen : public EditorDialogBeispiel, public ::testing::WithParamInterface<TZeitFall> {};

// Starting from 745, each text is typed and confirmed with Return; no text is refused and values
// such as 2599 and 3201 are kept as typed.
TEST_P(ZeitEingabeTippen, GetippterTextGibtDenWert) {
    TEditorZeitEingabeDaten daten;
    daten.Wert = 745;
    ModalAntworter antworter([&](TModalAnfrage& a) {
        auto* d = GezeigterDialog<TEditorZeitEingabeDialog>(a);
        if (!d) return static_cast<int>(mrCancel);
        Tippen(d->EditZeit, GetParam().Text);
        QTest::keyClick(d->EditZeit, Qt::Key_Return);
        return d->result();
    });
    ASSERT_TRUE(ZeitEingeben(nullptr, 100, 100, daten, "Uhrzeit", 30));
    EXPECT_EQ(daten.Wert, GetParam().Wert);
    EXPECT_EQ(antworter.Anfragen.size(), 1u);
}

// Six texts: three without a number giving -1 and three plain numbers.
INSTANTIATE_TEST_SUITE_P(Faelle, ZeitEingabeTippen,
                         ::testing::Values(TZeitFall{",5", -1}, TZeitFall{".", -1}, TZeitFall{"", -1},
                                           TZeitFall{"2599", 2599}, TZeitFall{"3201", 3201},
                                           TZeitFall{"7", 7}),
                         [](const auto& info) { return TestFallName(info.index, info.param.Text); });

// At x 200 the dialog opens at x; near the right screen edge it opens left of it, 64 further left
// plus its own width.
TEST_F(ZeitEingabeDialogTest, AmRechtenBildschirmrandLinksDerZelle) {
    const auto plan = Plan("520H", 1);
    ASSERT_TRUE(plan);
    // The x of the second position is derived from the screen width.
    const int bildschirm = BildschirmGroesse().width();
    // The timetable window that opens the entry; its frame tells how large the dialog's will be.
    QWidget fenster;
    fenster.setGeometry(20, 20, 300, 200);
    fenster.show();
    QApplication::processEvents();
    struct TOrt {
        int X;
        bool Links;
    };
    // The second x, 20 short of the screen's right edge, leaves no room to the right.
    for (const TOrt ort : {TOrt{200, false}, TOrt{bildschirm - 20, true}}) {
        TEditorZeitEingabeDaten daten;
        daten.Wert = plan->GetZeit(1, 1);
        // The right-hand case selects the whole value; the left-hand one leaves the caret at the
        // end with nothing selected.
        daten.AllesMarkieren = !ort.Links;
        ModalAntworter antworter([&](TModalAnfrage& a) {
            auto* d = GezeigterDialog<TEditorZeitEingabeDialog>(a);
            if (!d) return static_cast<int>(mrCancel);
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Uhrzeit"));
            const QRect rahmen = d->frameGeometry();
            // The y given to the opener, 300, is taken unchanged.
            EXPECT_EQ(rahmen.y(), 300);
            if (ort.Links) {
                // E.g. screen width 1920 gives X 1900; with a frame 100 wide the dialog starts at
                // 1900 - 64 - 100 = 1736.
                EXPECT_EQ(rahmen.x(), ort.X - 64 - rahmen.width());
                // The caret behind the text, nothing selected.
                EXPECT_FALSE(d->EditZeit->hasSelectedText());
                EXPECT_EQ(d->EditZeit->cursorPosition(), d->EditZeit->text().size());
            } else {
                EXPECT_EQ(rahmen.x(), ort.X);
                EXPECT_EQ(d->EditZeit->selectedText(), QString::number(plan->GetZeit(1, 1)));
                Fotografieren(d, "EditorZeitEingabeDialog");
            }
            EXPECT_LE(rahmen.right(), bildschirm);
            d->reject();
            return d->result();
        });
        // The last argument, 64, is the distance used in the left placement above.
        EXPECT_FALSE(ZeitEingeben(&fenster, ort.X, 300, daten, ZeitEingabeTitel(*plan, 1), 64));
    }
}

// For the plan loaded with 8, the title is built from the column's data type and differs from
// "Uhrzeit".
TEST_F(ZeitEingabeDialogTest, TitelEinesTarifplansNenntDieDatenart) {
    const auto plan = Plan("R7H", 8);
    ASSERT_TRUE(plan);
    TEditorZeitEingabeDaten daten;
    ModalAntworter antworter([&](TModalAnfrage& a) {
        auto* d = GezeigterDialog<TEditorZeitEingabeDialog>(a);
        EXPECT_EQ(d->windowTitle(), AnsiZuQString(ZeitEingabeTitel(8, plan->SpaltenDatenart(1))));
        EXPECT_NE(d->windowTitle(), QStringLiteral("Uhrzeit"));
        Fotografieren(d, "EditorZeitEingabeDialog_Tarifplan");
        d->reject();
        return d->result();
    });
    EXPECT_FALSE(ZeitEingeben(nullptr, 300, 300, daten, ZeitEingabeTitel(*plan, 1), 40));
}

// ---- footnote entry ----

using FussnoteEingebenDialogTest = EditorDialogBeispiel;

// An empty field and "0" both mean no footnote: "Keine Fußnote" is disabled, OK returns 0 and
// Naechste stays false.
TEST_F(FussnoteEingebenDialogTest, LeerUndNullSindKeineFussnote) {
    const auto plan = Plan("520H", 1);
    ASSERT_TRUE(plan);
    for (const char* text : {"", "0"}) {
        TFussnoteEingebenDaten daten;
        daten.FahrtNr = 3;
        daten.Fussnote = plan->GetFussnote1(3);
        ModalAntworter antworter([&](TModalAnfrage& a) {
            auto* d = GezeigterDialog<TFussnoteEingebenDialog>(a);
            if (!d) return static_cast<int>(mrCancel);
            EXPECT_EQ(d->LabelFussnote->text(), AnsiZuQString("&Fußnote für Fahrt 3:"));
            Tippen(d->EditFussnote, "12");
            EXPECT_TRUE(d->BitBtnKeineFussnote->isEnabled());
            Tippen(d->EditFussnote, text);
            EXPECT_FALSE(d->BitBtnKeineFussnote->isEnabled()) << text;
            QTest::mouseClick(d->ButtonOK, Qt::LeftButton);
            return d->result();
        });
        // Set just before the call, so the dialog opens on footnote 4.
        daten.Fussnote = 4;
        ASSERT_TRUE(FussnoteEingeben(nullptr, daten));
        EXPECT_EQ(daten.Fussnote, 0) << text;
        EXPECT_FALSE(daten.Naechste);
    }
    // Opened with footnote 0: the field is empty and "Keine Fußnote" disabled.
    TFussnoteEingebenDaten daten;
    ModalAntworter antworter([&](TModalAnfrage& a) {
        auto* d = GezeigterDialog<TFussnoteEingebenDialog>(a);
        EXPECT_EQ(d->EditFussnote->text(), QString());
        EXPECT_FALSE(d->BitBtnKeineFussnote->isEnabled());
        EXPECT_TRUE(d->BitBtnKeineFussnote->text().isEmpty());
        EXPECT_EQ(d->BitBtnKeineFussnote->toolTip(), AnsiZuQString("Keine Fußnote"));
        d->reject();
        return d->result();
    });
    EXPECT_FALSE(FussnoteEingeben(nullptr, daten));
}

// -1 and 32768 are refused through "Nächste" with one message each; "Nächste" then closes like OK,
// sets Naechste and keeps the trip number.
TEST_F(FussnoteEingebenDialogTest, AusserhalbDesBereichsAbgelehntNaechsteWieOK) {
    TFussnoteEingebenDaten daten;
    daten.FahrtNr = 7;
    daten.Fussnote = 1;
    std::vector<std::string> meldungen;
    ModalAntworter antworter([&](TModalAnfrage& a) {
        if (a.Art != TModalArt::Dialog) {
            meldungen.push_back(a.Text);
            return static_cast<int>(mrOk);
        }
        auto* d = GezeigterDialog<TFussnoteEingebenDialog>(a);
        EXPECT_EQ(d->EditFussnote->text(), QStringLiteral("1"));
        EXPECT_TRUE(d->BitBtnKeineFussnote->isEnabled());
        Fotografieren(d, "FussnoteEingebenDialog");
        for (const char* falsch : {"-1", "32768"}) {
            Tippen(d->EditFussnote, falsch);
            QTest::mouseClick(d->ButtonNaechste, Qt::LeftButton);
            EXPECT_TRUE(d->isVisible());
            EXPECT_EQ(d->EditFussnote->text(), QString::fromLatin1(falsch));
        }
        // "Keine Fußnote" empties the field.
        QTest::mouseClick(d->BitBtnKeineFussnote, Qt::LeftButton);
        EXPECT_EQ(d->EditFussnote->text(), QString());
        Tippen(d->EditFussnote, "2");
        QTest::mouseClick(d->ButtonNaechste, Qt::LeftButton);
        return d->result();
    });
    ASSERT_TRUE(FussnoteEingeben(nullptr, daten));
    EXPECT_EQ(meldungen, (std::vector<std::string>{"-1 ist keine gültige Fußnote.",
                                                   "32768 ist keine gültige Fußnote."}));
    EXPECT_EQ(daten.Fussnote, 2);
    EXPECT_TRUE(daten.Naechste);
    EXPECT_EQ(daten.FahrtNr, 7);
}

// The list button closes the entry even over the non-number "12a": row 2 gives footnote 2, and
// Naechste, set before, comes back false.
TEST_F(FussnoteEingebenDialogTest, ListeSchliesstMitDerGewaehltenNummerAuchUeberUngueltigemText) {
    TFussnoteEingebenDaten daten;
    daten.FahrtNr = 1;
    daten.Naechste = true;
    int gewaehltVorher = -2;
    ModalAntworter antworter([&](TModalAnfrage& a) {
        if (auto* liste = GezeigterDialog<TFussnoteAusListeDialog>(a)) {
            gewaehltVorher = liste->ListBoxFussnoten->currentRow();
            liste->ListBoxFussnoten->setCurrentRow(2);
            QTest::mouseClick(liste->ButtonOK, Qt::LeftButton);
            return liste->result();
        }
        if (auto* d = GezeigterDialog<TFussnoteEingebenDialog>(a)) {
            Tippen(d->EditFussnote, "12a");
            QTest::mouseClick(d->ButtonListe, Qt::LeftButton);
            EXPECT_FALSE(d->isVisible());
            return d->result();
        }
        // This case must show no message.
        ADD_FAILURE() << "Meldung: " << a.Text;
        return static_cast<int>(mrOk);
    });
    ASSERT_TRUE(FussnoteEingeben(nullptr, daten));
    EXPECT_EQ(gewaehltVorher, 0);  // "12a" is no number: the list starts at "<keine Fußnote>"
    EXPECT_EQ(daten.Fussnote, 2);
    EXPECT_FALSE(daten.Naechste);
}

// ---- footnote replacement ----

TEST_F(FussnoteEingebenDialogTest, ErsetzenLeereSucheErsetztKeineFussnote) {
    const auto plan = Plan("520H", 1);
    ASSERT_TRUE(plan);
    TFussnoteErsetzenDaten daten;
    // Search starts from the plan's footnote for trip 1.
    daten.SuchFussnote = plan->GetFussnote1(1);
    ModalAntworter antworter([&](TModalAnfrage& a) {
        auto* d = GezeigterDialog<TFussnoteErsetzenDialog>(a);
        if (!d) return static_cast<int>(mrCancel);
        EXPECT_EQ(d->windowTitle(), AnsiZuQString("Fußnote ersetzen"));
        EXPECT_EQ(d->EditFussnoteAlt->text(), QString::number(daten.SuchFussnote));
        EXPECT_EQ(d->EditFussnoteNeu->text(), QStringLiteral("0"));
        Fotografieren(d, "FussnoteErsetzenDialog");
        // An emptied search field yields footnote 0 without a message, as the single recorded
        // request shows.
        Tippen(d->EditFussnoteAlt, "");
        Tippen(d->EditFussnoteNeu, "7");
        QTest::mouseClick(d->ButtonOK, Qt::LeftButton);
        return d->result();
    });
    ASSERT_TRUE(FussnoteErsetzenAbfragen(nullptr, daten));
    EXPECT_EQ(daten.SuchFussnote, 0);
    EXPECT_EQ(daten.ErsatzFussnote, 7);
    EXPECT_EQ(antworter.Anfragen.size(), 1u);
}

}  // namespace
