// The ticket assistant's input dialog as a clerk meets it: its checks in their order with the messages,
// the bicycle counter that counts while disabled, the range buttons by fare period, a prefilled record
// with a range no button shows, and OK and "Abbrechen" against the caller's record.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <functional>

#include "fares/ui/TarifEingabeDialog.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "settings/programm/GrundEinstellungen.h"
#include "tests/common/Bildschirmfoto.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/NichtsAbgeschnitten.h"
#include "timetable/GlobaleObjekte.h"

namespace {

const char* const KeinBereich =
    "Sie haben keinen Preisbereich gewählt. \rTipp: Der Preisbereich wird automatisch eingestellt, wenn Sie "
    "diesen Fahrkartenassistenten direkt aus dem Ausgabefenster einer Verbindung heraus aufrufen. Benutzen "
    "Sie "
    "den Zugriff aus dem Hauptfenster nur für allgemeine Anfragen, ohne vorher eine spezielle Verbindung zu "
    "suchen.";

class TarifEingabeDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        GlobaleObjekteAnlegen();
        GrundEinstellungen->TarifPeriode = 0;
    }
    void TearDown() override { GlobaleObjekteFreigeben(); }

    // Runs the dialog on daten; bedienen acts as the user (it may press OK several times); the messages
    // are recorded and answered OK.
    bool Ausfuhren(TTarifEingabeDaten& daten, const std::function<void(TTarifEingabeDialog&)>& bedienen) {
        ModalAntworter antworter([&](TModalAnfrage& a) {
            if (a.Art != TModalArt::Dialog) {
                meldungen.push_back(a.Text);
                return static_cast<int>(mrOk);
            }
            auto* dialog = qobject_cast<TTarifEingabeDialog*>(a.Dialog);
            if (!dialog) return static_cast<int>(mrCancel);
            dialog->show();
            QApplication::processEvents();
            bedienen(*dialog);
            return dialog->result() == QDialog::Accepted ? static_cast<int>(mrOk)
                                                         : static_cast<int>(mrCancel);
        });
        return TarifEingabeDialogAusfuhren(nullptr, daten);
    }
    static void Personen(TTarifEingabeDialog& d, int erwachsene, int kinder, int fahrraeder) {
        d.EditErwachsene->setValue(erwachsene);
        d.EditKinder->setValue(kinder);
        d.EditFahrrader->setValue(fahrraeder);
    }
    static void Ok(TTarifEingabeDialog& d) { QTest::mouseClick(d.ButtonOK, Qt::LeftButton); }

    std::vector<std::string> meldungen;
};

TTarifEingabeDaten MitBereich(int bereich) {
    TTarifEingabeDaten d;
    d.Preisbereich = static_cast<std::uint8_t>(bereich);
    return d;
}

}  // namespace

// The checks in their order: each refusal keeps the dialog open, the next input passes.
TEST_F(TarifEingabeDialogTest, PruefungenInIhrerReihenfolge) {
    TTarifEingabeDaten daten = MitBereich(9);
    const bool ok = Ausfuhren(daten, [&](TTarifEingabeDialog& d) {
        Personen(d, 150, 51, 0);
        Ok(d);
        EXPECT_TRUE(d.isVisible());
        Personen(d, 0, 0, 0);
        Ok(d);
        // The bicycle counter is disabled without the R-Bahn, but still counts.
        EXPECT_FALSE(d.EditFahrrader->isEnabled());
        Personen(d, 1, 1, 3);
        Ok(d);
        // Period 0: bicycles and "mehr als 5" trips.
        Personen(d, 2, 0, 2);
        d.CheckBoxRBahn->click();
        EXPECT_TRUE(d.EditFahrrader->isEnabled());
        EXPECT_TRUE(d.LabelFahrraeder->isEnabled());
        d.FahrtenAnzahlKnoepfe->button(5)->click();
        Ok(d);
        EXPECT_EQ(d.result(), 0);
        d.FahrtenAnzahlKnoepfe->button(2)->click();
        Ok(d);
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(meldungen,
              (std::vector<std::string>{
                  "Erwachsene und Kinder dürfen zusammen nicht mehr als 200 Personen sein.",
                  "Sie müssen mindestens einen Erwachsenen oder ein Kind als Fahrgast wählen.",
                  "Es dürfen nicht mehr Fahrräder mitgenommen werden, als Fahrgäste mitfahren.",
                  "Die Option \"Mehr als 5 Fahrten\" ist mit Fahrrädern nicht möglich, weil es für Fahrräder "
                  "keine Tageskarten gibt."}));
    TTarifEingabeDaten erwartet = MitBereich(9);
    erwartet.Fahrten = 3;
    erwartet.RBahn = true;
    erwartet.Erwachsene = 2;
    erwartet.Fahrrader = 2;
    EXPECT_EQ(daten, erwartet);
}

// 200 adults and no child pass; without the R-Bahn a typed bicycle count is stored as 0; in a later period
// bicycles with more than 5 trips are accepted.
TEST_F(TarifEingabeDialogTest, GrenzenUndFahrraederOhneRBahn) {
    TTarifEingabeDaten daten = MitBereich(9);
    EXPECT_TRUE(Ausfuhren(daten, [&](TTarifEingabeDialog& d) {
        Personen(d, 200, 0, 5);
        Ok(d);
    }));
    EXPECT_TRUE(meldungen.empty());
    EXPECT_EQ(daten.Erwachsene, 200);
    EXPECT_EQ(daten.Fahrrader, 0);

    GrundEinstellungen->TarifPeriode = 1;
    daten.RBahn = true;
    EXPECT_TRUE(Ausfuhren(daten, [&](TTarifEingabeDialog& d) {
        Personen(d, 2, 0, 2);
        d.FahrtenAnzahlKnoepfe->button(5)->click();
        Ok(d);
    }));
    EXPECT_TRUE(meldungen.empty());
    EXPECT_EQ(daten.Fahrten, 6);
    EXPECT_EQ(daten.Fahrrader, 2);
}

// A prefilled range 13 has no button: nothing is selected, and OK asks for a range; "Abbrechen" then leaves
// the caller's record as it was.
TEST_F(TarifEingabeDialogTest, Bereich13OhneKnopf) {
    TTarifEingabeDaten daten = MitBereich(13);
    daten.Erwachsene = 4;
    const TTarifEingabeDaten vorher = daten;
    EXPECT_FALSE(Ausfuhren(daten, [&](TTarifEingabeDialog& d) {
        EXPECT_EQ(d.GewaehlterPreisbereich(), 0);
        EXPECT_EQ(d.EditErwachsene->value(), 4);
        Ok(d);
        EXPECT_TRUE(d.isVisible());
        QTest::mouseClick(d.ButtonAbbrechen, Qt::LeftButton);
    }));
    EXPECT_EQ(meldungen, (std::vector<std::string>{KeinBereich}));
    EXPECT_EQ(daten, vorher);
}

// Which buttons show in which fare period; a hidden button of the record stays selected and OK keeps it;
// from period 20 on the time/day group is hidden and 0 is stored.
TEST_F(TarifEingabeDialogTest, SichtbarkeitNachTarifperiode) {
    struct Fall {
        int periode;
        bool city, kurzstrecke, uhrzeit, zweiZonen;
    };
    const Fall faelle[] = {{0, true, false, true, true},
                           {1, true, false, true, true},
                           {2, false, true, true, true},
                           {20, false, true, false, true},
                           {21, false, true, false, false}};
    for (const Fall& f : faelle) {
        GrundEinstellungen->TarifPeriode = f.periode;
        TTarifEingabeDaten daten = MitBereich(f.city ? 14 : 2);
        daten.UhrzeitTag = 1;
        EXPECT_TRUE(Ausfuhren(daten, [&](TTarifEingabeDialog& d) {
            EXPECT_EQ(d.PreisbereichKnoepfe[2]->isVisible(), f.city) << f.periode;
            EXPECT_EQ(d.PreisbereichKnoepfe[14]->isVisible(), f.kurzstrecke) << f.periode;
            EXPECT_EQ(d.UhrzeitTagGruppe->isVisible(), f.uhrzeit) << f.periode;
            EXPECT_EQ(d.PreisbereichKnoepfe[7]->isVisible(), f.zweiZonen) << f.periode;
            // The record's hidden button is selected all the same.
            EXPECT_TRUE(d.PreisbereichKnoepfe[f.city ? 14 : 2]->isChecked()) << f.periode;
            if (f.periode == 0) {
                NichtsAbgeschnitten(&d, "TarifEingabeDialog");
                Bildschirmfoto(d, "TarifEingabeDialog_Periode0");
            }
            if (f.periode == 21) {
                NichtsAbgeschnitten(&d, "TarifEingabeDialog21");
                Bildschirmfoto(d, "TarifEingabeDialog_Periode21");
            }
            Ok(d);
        }));
        EXPECT_EQ(daten.Preisbereich, f.city ? 14 : 2) << f.periode;
        EXPECT_EQ(daten.UhrzeitTag, f.periode < 20 ? 1 : 0) << f.periode;
    }
    EXPECT_TRUE(meldungen.empty());
}

// Captions, the help contexts and the record shown.
TEST_F(TarifEingabeDialogTest, SteuerelementeUndHilfe) {
    TTarifEingabeDaten daten = MitBereich(10);
    daten.Fahrten = 2;
    daten.ErsteKlasse = true;
    daten.Kinder = 3;
    EXPECT_TRUE(Ausfuhren(daten, [&](TTarifEingabeDialog& d) {
        EXPECT_EQ(QStringZuAnsi(d.windowTitle()), "Assistent für Einzel-, Tages- und Gruppentickets");
        EXPECT_EQ(QStringZuAnsi(d.GroupBoxPreisbereich->title()), "RUR-&Preisbereich");
        EXPECT_TRUE(d.PreisbereichKnoepfe[10]->isChecked());
        EXPECT_TRUE(d.FahrtenAnzahlKnoepfe->button(1)->isChecked());
        EXPECT_TRUE(d.CheckBoxSchnellbus->isChecked());
        EXPECT_EQ(d.EditKinder->value(), 3);
        const std::pair<QWidget*, int> hilfe[] = {
            {d.GroupBoxPreisbereich, 1000}, {d.FahrtenAnzahlGruppe, 1001}, {d.UhrzeitTagGruppe, 1002},
            {d.CheckBoxSchnellbus, 1003},   {d.CheckBoxRBahn, 1005},       {d.EditErwachsene, 1006},
            {d.EditKinder, 1007},           {d.EditFahrrader, 1008}};
        for (const auto& [w, kontext] : hilfe) EXPECT_EQ(w->property("HilfeKontext").toInt(), kontext);
        Ok(d);
    }));
    EXPECT_EQ(daten.Preisbereich, 10);
    EXPECT_EQ(daten.Kinder, 3);
}
