// The settings dialog of departure and arrival plans on the sample timetable system as the user meets it:
// the checks on OK in their order (each keeps the dialog open), the values taken (times, lines), the
// coupled section boxes, the controls of the arrival mode and of one traffic-day type, the calendar day,
// the tab remembered, a picture of every tab; and the registration with the timetable window.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabWidget>
#include <functional>
#include <string>
#include <vector>

#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/zeit/Datum.h"
#include "line_outputs/abanplan/AbAnPlanBauen.h"
#include "line_outputs/ui/abanplan/AbAnPlanDialog.h"
#include "line_outputs/ui/abanplan/AbAnPlanFensterAnmelden.h"
#include "planner/anfrage/Fahrttag.h"
#include "settings/module/EditorEinstellungen.h"
#include "tests/common/Anklicken.h"
#include "tests/common/Bildschirmfoto.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/TestOrdner.h"
#include "tests/shell/BeispielGlobaleObjekte.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/umsteigen/Umsteigeknoten.h"
#include "timetable_window/ausgaben/FahrplanAusgabeDienste.h"
#include "timetable_window/ausgaben/FahrplanAusgaben.h"

namespace {

// Types like a user does: focus, select all, Delete, then the ANSI text one key at a time. An
// empty text just leaves the edit empty.
void Tippen(QLineEdit* edit, const char* text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, AnsiZuQString(text));
}

// Turns the dialog's QString back into the ANSI string the expectations are written in.
std::string T(const QString& q) {
    return QStringZuAnsi(q);
}

class AbAnPlanDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The remembered tab is cleared, so each dialog opens on its default tab, the trips tab.
        EditorEinstellungen->AbAnPlanDlgTabSheet.clear();
        hbf = Haltestellen->NummerVonNameOhneSteuerzeichen("Rabenwald Hbf");
        markt = Haltestellen->NummerVonNameOhneSteuerzeichen("Ostermünde Hafen");
        ASSERT_GT(hbf, 0);
        ASSERT_GT(markt, 0);
        // Ostermünde Hafen is its own interchange node. That makes it a stop point not assigned to
        // Rabenwald Hbf, which the check for a foreign stop point relies on.
        ASSERT_EQ(Umsteigeknoten->KnotenHSt(markt), markt);
        daten.HSt = hbf;
        daten.VTage.Add(1);
    }

    // Runs the dialog in the mode; handeln acts in it as the user; messages are recorded and answered OK.
    bool Ausfuehren(int modus, const std::function<void(TAbAnPlanDialog&)>& handeln) {
        // Every request that is not the dialog is a message: its text is recorded and answered OK.
        // The dialog itself is shown and its events processed before handeln acts. The answer is
        // mrOk only when the dialog ended accepted.
        ModalAntworter antworter([&](TModalAnfrage& a) {
            if (a.Art != TModalArt::Dialog) {
                Meldungen.push_back(a.Text);
                return static_cast<int>(mrOk);
            }
            auto* dialog = qobject_cast<TAbAnPlanDialog*>(a.Dialog);
            EXPECT_NE(dialog, nullptr);
            if (!dialog) return static_cast<int>(mrCancel);
            dialog->show();
            QApplication::processEvents();
            handeln(*dialog);
            return dialog->result() == QDialog::Accepted ? static_cast<int>(mrOk) : static_cast<int>(mrCancel);
        });
        // The return value is the dialog's outcome. The answerer exists only for this call, so
        // each run starts with fresh answers.
        return AbAnPlanDialogAusfuhren(nullptr, modus, daten);
    }

    // Constructed before SetUp runs, so Haltestellen and Umsteigeknoten already hold the sample
    // system when SetUp looks up the two stops.
    BeispielGlobaleObjekte beispiel{BeispielOrdner()};
    TAbAnPlanDaten daten;
    std::int32_t hbf = 0;
    std::int32_t markt = 0;
    std::vector<std::string> Meldungen;
};

// One check case. Daten changes the data before the dialog opens, Handeln acts inside the dialog
// before OK, and Meldung is the only message expected.
struct TPruefFall {
    const char* Name;
    std::function<void(TAbAnPlanDaten&, std::int32_t markt)> Daten;
    std::function<void(TAbAnPlanDialog&)> Handeln;
    std::string Meldung;
};

TEST_F(AbAnPlanDialogTest, PruefungenInIhrerReihenfolgeLassenDenDialogOffen) {
    // Each case breaks one check, and the cases follow the dialog's check order. FremderHaltepunkt
    // also clears the traffic days, yet only the stop-point message may appear, so that check must
    // come before the traffic-day check.
    const std::vector<TPruefFall> faelle = {
        {"KeineHaltestelle", [](TAbAnPlanDaten& d, std::int32_t) { d.HSt = 0; }, {},
         "Sie haben keine Haltestelle gewählt."},
        {"FremderHaltepunkt", [](TAbAnPlanDaten& d, std::int32_t m) { d.WHSt = m; d.VTage.Clear(); }, {},
         "\"Ostermünde Hafen\" ist keine dem Umsteigeknoten \"Rabenwald Hbf\" zugeordnete Haltestelle."},
        {"KeinVerkehrstag", [](TAbAnPlanDaten& d, std::int32_t) { d.VTage.Clear(); }, {},
         "Es muss mindestens ein Verkehrstag gewählt werden."},
        {"BetrieblicheZiele", {},
         [](TAbAnPlanDialog& d) {
             // The boxes are set directly instead of clicked; clicking is coupled and would never
             // reach this state, as the coupling test shows.
             d.CheckBoxHStBetrieblich->setChecked(false);
             d.CheckBoxZieleBetrieblich->setChecked(true);
         },
         "Die Option \"&Betriebliche Fahrtziele\" darf nicht aktiviert sein, wenn die Option \"Keine Hst. von "
         "&doppelten Abschnitten\" deaktiviert ist, weil es sonst vorkommen kann, dass eine Haltestelle als "
         "Fahrtziel ausgegeben wird, die bereits bedient wurde."},
        {"UngueltigeAnfangszeit", {}, [](TAbAnPlanDialog& d) { Tippen(d.EditVonZeit, "abc"); },
         "Ungültige Eingabe für Anfangszeit."},
        {"UngueltigeEndzeit", {}, [](TAbAnPlanDialog& d) { Tippen(d.EditBisZeit, "x"); },
         "Ungültige Eingabe für Endzeit."},
    };
    for (const TPruefFall& fall : faelle) {
        SCOPED_TRACE(fall.Name);
        // The data are rebuilt for each case, because the previous case's Daten changed them.
        daten.Clear();
        daten.HSt = hbf;
        daten.VTage.Add(1);
        if (fall.Daten) fall.Daten(daten, markt);
        Meldungen.clear();
        bool offen = false;
        const bool ok = Ausfuehren(0, [&](TAbAnPlanDialog& d) {
            if (fall.Handeln) fall.Handeln(d);
            QTest::mouseClick(d.ButtonOK, Qt::LeftButton);
            // This is read while the dialog is still open: visible and not accepted means OK was
            // refused. Cancel then closes it, so the run ends and returns false.
            offen = d.isVisible() && d.result() != QDialog::Accepted;
            QTest::mouseClick(d.ButtonCancel, Qt::LeftButton);
        });
        EXPECT_FALSE(ok);
        EXPECT_TRUE(offen);
        EXPECT_EQ(Meldungen, (std::vector<std::string>{fall.Meldung}));
    }
}

TEST_F(AbAnPlanDialogTest, WerteZeitenUndLinien) {
    bool ok = Ausfuehren(0, [&](TAbAnPlanDialog& d) {
        EXPECT_EQ(T(d.windowTitle()), "Ankunft-/Abfahrtpläne");
        EXPECT_TRUE(d.RadioButtonAlleWHSt->isChecked());
        EXPECT_EQ(d.EditBisZeit->text(), QString());
        Tippen(d.EditVonZeit, "8:00");
        Tippen(d.EditBisZeit, "7:00");
        Anklicken(d.RadioButtonNurLinien);
        Tippen(d.EditLinien, "12 5,7");
        QTest::mouseClick(d.ButtonOK, Qt::LeftButton);
    });
    ASSERT_TRUE(ok);
    // Times are hhmm numbers. An end time of 7:00, earlier than the 8:00 start, is stored as one
    // minute after the start, 801.
    EXPECT_EQ(daten.VonZeit, 800);
    EXPECT_EQ(daten.BisZeit, 801);
    // Lines typed with spaces and commas are stored space-separated and shown again with commas.
    EXPECT_EQ(daten.Linien.GetSpaceText(), "12 5 7");
    EXPECT_TRUE(Meldungen.empty());
    // An empty latest time is 31:59 and shows empty again.
    ok = Ausfuehren(0, [&](TAbAnPlanDialog& d) {
        Tippen(d.EditBisZeit, "");
        QTest::mouseClick(d.ButtonOK, Qt::LeftButton);
    });
    ASSERT_TRUE(ok);
    // An empty end time is stored as 3159.
    EXPECT_EQ(daten.BisZeit, 3159);
    Ausfuehren(0, [&](TAbAnPlanDialog& d) {
        EXPECT_EQ(d.EditBisZeit->text(), QString());
        EXPECT_EQ(T(d.EditLinien->text()), "12,5,7");
        d.reject();
    });
}

TEST_F(AbAnPlanDialogTest, KopplungAnkunftsmodusUndVerkehrstage) {
    daten.WHSt = hbf;
    // Mode 1 opens the arrival plan.
    Ausfuehren(1, [&](TAbAnPlanDialog& d) {
        // A stop point given starts on "Nur folgender Haltepunkt".
        EXPECT_TRUE(d.RadioButtonNurWHSt->isChecked());
        EXPECT_TRUE(d.EditWHSt->isEnabled());
        // The two section boxes are coupled.
        d.PageControl->setCurrentWidget(d.TabSheetErweitert);
        Anklicken(d.CheckBoxHStBetrieblich);
        EXPECT_FALSE(d.CheckBoxHStBetrieblich->isChecked());
        EXPECT_FALSE(d.CheckBoxZieleBetrieblich->isChecked());
        Anklicken(d.CheckBoxZieleBetrieblich);
        EXPECT_TRUE(d.CheckBoxHStBetrieblich->isChecked());
        // The arrival plan has no stop-point letters and no intermediate destinations.
        EXPECT_FALSE(d.RadioButtonNurAbBereiche->isEnabled());
        EXPECT_FALSE(d.EditAbBereiche->isEnabled());
        EXPECT_FALSE(d.LabelAbBereiche->isEnabled());
        EXPECT_FALSE(d.CheckBoxZwischenziele->isEnabled());
        // One type ticked: no distribution choice; two: both choices.
        d.PageControl->setCurrentWidget(d.TabSheetTageZeiten);
        EXPECT_TRUE(d.CheckBoxMF->isChecked());
        EXPECT_FALSE(d.RadioButtonVTagVerteilungZusammen->isEnabled());
        Anklicken(d.CheckBoxSA);
        EXPECT_TRUE(d.RadioButtonVTagVerteilungZusammen->isEnabled());
        EXPECT_TRUE(d.RadioButtonVTagVerteilungGetrennt->isEnabled());
        d.reject();
    });
}

TEST_F(AbAnPlanDialogTest, KalendertagUndLetzteSeite) {
    daten.Datum = DatumKodieren(2026, 6, 1);
    // The date is set on both the data and its trip day.
    daten.Fahrttag->Datum = daten.Datum;
    const bool ok = Ausfuehren(0, [&](TAbAnPlanDialog& d) {
        EXPECT_EQ(d.PageControl->currentWidget(), d.TabSheetFahrten);
        d.PageControl->setCurrentWidget(d.TabSheetTageZeiten);
        EXPECT_EQ(T(d.EditSpezTag->text()), "Mo., 1. Juni 2026 (Mo-Fr)");
        EXPECT_FALSE(d.EditSpezTag->isEnabled());
        // Choosing the calendar day enables its field and disables the traffic-day type boxes.
        // After OK, AllgTag is false and exactly one traffic-day type remains.
        Anklicken(d.RadioButtonSpezTag);
        EXPECT_TRUE(d.EditSpezTag->isEnabled());
        EXPECT_FALSE(d.CheckBoxMF->isEnabled());
        QTest::mouseClick(d.ButtonOK, Qt::LeftButton);
    });
    ASSERT_TRUE(ok);
    EXPECT_FALSE(daten.AllgTag);
    EXPECT_EQ(daten.Datum, DatumKodieren(2026, 6, 1));
    EXPECT_EQ(daten.VTage.Count(), 1);
    // The tab is remembered by its object name, and the next run opens on it.
    EXPECT_EQ(EditorEinstellungen->AbAnPlanDlgTabSheet, "TabSheetTageZeiten");
    Ausfuehren(0, [&](TAbAnPlanDialog& d) {
        EXPECT_EQ(d.PageControl->currentWidget(), d.TabSheetTageZeiten);
        d.reject();
    });
}

TEST_F(AbAnPlanDialogTest, BildschirmfotosAllerSeiten) {
    Ausfuehren(0, [&](TAbAnPlanDialog& d) {
        for (QWidget* seite : {d.TabSheetFahrten, d.TabSheetTageZeiten, d.TabSheetLayout, d.TabSheetFarben,
                               d.TabSheetSchriften, d.TabSheetErweitert}) {
            d.PageControl->setCurrentWidget(seite);
            QApplication::processEvents();
            // Each screenshot is named after the tab's object name.
            Bildschirmfoto(d, "AbAnPlanDialog_" + T(seite->objectName()));
        }
        EXPECT_EQ(T(d.ComboBoxLogo->itemText(0)), "<kein Logo>");
        // The first entry means no logo; the current entry is the sample system's logo, and its
        // picture is visible.
        EXPECT_EQ(T(d.ComboBoxLogo->currentText()), "Quorada");
        EXPECT_TRUE(d.ImageLogo->isVisible());
        d.reject();
    });
}

TEST_F(AbAnPlanDialogTest, AnmeldungGibtDieDruckbefehleFrei) {
    TFahrplanAusgabeDienste& dienste = FahrplanAusgabeDienste();
    const TFahrplanAusgabeDienste vorher = dienste;
    // With both services cleared, the plan counts as unavailable until the registration fills them
    // in again.
    dienste.AbAnPlanDialogAusfuhren = nullptr;
    dienste.AbAnPlanErstellen = nullptr;
    EXPECT_FALSE(TFahrplanAusgaben::AbAnPlanVerfuegbar());
    AbAnPlanFensterAnmelden();
    EXPECT_TRUE(TFahrplanAusgaben::AbAnPlanVerfuegbar());
    ASSERT_TRUE(dienste.AbAnPlanDialogAusfuhren);
    // The window's order reaches the plan: the stop, all its stop points, Monday to Friday.
    TAbAnPlanEinstellungen einstellungen;
    // The hint texts are cleared so that only the order decides what is built.
    einstellungen.HinweisTexte.Clear();
    TAbAnPlanAuftrag auftrag;
    auftrag.HSt1 = hbf;
    auftrag.VTage = {1};
    std::unique_ptr<TAbAnPlanAusgabe> ausgabe = dienste.AbAnPlanErstellen(einstellungen, auftrag, {1});
    auto* gebaut = dynamic_cast<TGebauterAbAnPlan*>(ausgabe.get());
    ASSERT_NE(gebaut, nullptr);
    EXPECT_GT(gebaut->Plan->Count(), 0);
    EXPECT_EQ(gebaut->Plan->HSt(), hbf);
    // The services are set back to their earlier values for the tests that follow.
    dienste = vorher;
}

}  // namespace
