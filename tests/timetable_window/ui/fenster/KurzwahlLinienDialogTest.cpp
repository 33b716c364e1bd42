// "Kurzwahllinien": the settings' lines shown, typed lines read, and "+" appending the lines the line
// chooser returns (answered here by a stand-in through the modal seam).
#include <gtest/gtest.h>

#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>

#include "foundation/system/ModalSeam.h"
#include "settings/module/EditorEinstellungen.h"
#include "shell/ui/auswahl/LinieOffnenDialog.h"
#include "tests/common/ModalAntworter.h"
#include "tests/timetable_window/ui/EditorDialogBeispiel.h"
#include "timetable_window/ui/fenster/KurzwahlLinienDialog.h"

namespace {

using KurzwahlLinienDialogTest = EditorDialogBeispiel;

// The settings' comma list is copied into a plain string, which KurzwahlLinienBearbeiten takes as
// its starting value and overwrites in place.
TEST_F(KurzwahlLinienDialogTest, GetippteLinienGrossMitKommas) {
    EditorEinstellungen->Kurzwahllinienliste.SetCommaText("R7H,T2,510");
    std::string linien = EditorEinstellungen->Kurzwahllinienliste.GetCommaText();
    // The lambda answers the modal request raised inside KurzwahlLinienBearbeiten, and the int it
    // returns is taken as the dialog's result.
    ModalAntworter antworter([&](TModalAnfrage& a) {
        auto* d = GezeigterDialog<TKurzwahlLinienDialog>(a);
        // A request for any other dialog gets Cancel.
        if (!d) return static_cast<int>(mrCancel);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Kurzwahllinien"));
        // The stored commas show as spaces in the field: "R7H,T2,510" becomes "R7H T2 510".
        EXPECT_EQ(d->EditLinien->text(), QStringLiteral("R7H T2 510"));
        EXPECT_FALSE(d->EditLinien->hasSelectedText());
        EXPECT_EQ(d->ButtonLinieHinzufugen->toolTip(), AnsiZuQString("Linien hinzufügen"));
        Fotografieren(d, "KurzwahlLinienDialog");
        // The typed text mixes a comma, a double space and lower case; the expected "112R,113,5H"
        // shows each run of separators turned into one comma and the letters upper-cased.
        Tippen(d->EditLinien, "112r, 113  5H");
        QTest::mouseClick(d->ButtonOK, Qt::LeftButton);
        // Returning result() passes the accept from OK on as the answer, so
        // KurzwahlLinienBearbeiten returns true.
        return d->result();
    });
    ASSERT_TRUE(KurzwahlLinienBearbeiten(nullptr, linien));
    EXPECT_EQ(linien, "112R,113,5H");
}

TEST_F(KurzwahlLinienDialogTest, LeereEingabeGibtLeereListe) {
    std::string linien = "R7H";
    ModalAntworter antworter([&](TModalAnfrage& a) {
        auto* d = GezeigterDialog<TKurzwahlLinienDialog>(a);
        // An empty field clears the list; it does not fall back to the old "R7H".
        Tippen(d->EditLinien, "");
        QTest::mouseClick(d->ButtonOK, Qt::LeftButton);
        return d->result();
    });
    ASSERT_TRUE(KurzwahlLinienBearbeiten(nullptr, linien));
    EXPECT_EQ(linien, "");
}

TEST_F(KurzwahlLinienDialogTest, PlusHaengtDieGewaehltenLinienAn) {
    std::string linien = "R7H";
    int gewaehlt = 0;
    ModalAntworter antworter([&](TModalAnfrage& a) {
        // The chooser opened by "+" comes as its own modal request, so it is recognised by its
        // type before the main dialog is looked for.
        if (auto* wahl = qobject_cast<TLinieOffnenDialog*>(a.Dialog)) {
            // The stand-in chooser: the first time two lines, the second time nothing (cancelled).
            EXPECT_TRUE(wahl->Mehrfachauswahl());
            // gewaehlt counts how often the chooser opens; only the first time does it return
            // lines, comma-separated in Daten.Linie.
            if (++gewaehlt == 1) {
                wahl->Daten.Linie = "X50H,N1";
                return static_cast<int>(mrOk);
            }
            return static_cast<int>(mrCancel);
        }
        auto* d = GezeigterDialog<TKurzwahlLinienDialog>(a);
        QTest::mouseClick(d->ButtonLinieHinzufugen, Qt::LeftButton);
        // "X50H,N1" is appended after the existing text, separated by spaces like the shown list.
        EXPECT_EQ(d->EditLinien->text(), QStringLiteral("R7H X50H N1"));
        QTest::mouseClick(d->ButtonLinieHinzufugen, Qt::LeftButton);
        // A cancelled chooser leaves the field unchanged.
        EXPECT_EQ(d->EditLinien->text(), QStringLiteral("R7H X50H N1"));
        QTest::mouseClick(d->ButtonOK, Qt::LeftButton);
        return d->result();
    });
    ASSERT_TRUE(KurzwahlLinienBearbeiten(nullptr, linien));
    // Both clicks on "+" opened the chooser.
    EXPECT_EQ(gewaehlt, 2);
    EXPECT_EQ(linien, "R7H,X50H,N1");
}

}  // namespace
