// The window handler of the seam, driven without blocking: a timer answers the real box.
#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

#include "foundation/system/Text1252.h"
#include "foundation/ui/ModalSeamUi.h"

TEST(ModalSeamUi, EinfacheBoxZeigtDieKnoepfeUndLiefertDasErgebnis) {
    QStringList texte;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        for (auto* b : box->buttons()) texte << b->text();
        for (auto* b : box->buttons())
            if (b->text() == AnsiZuQString("&Nein")) b->click();
    });
    TModalAnfrage a;
    a.Art = TModalArt::EinfacheMeldung;
    a.Text = "Weiter?";
    a.MeldungsArt = mdBestaetigung;
    a.Knoepfe = Knopf(mbJa) | Knopf(mbNein);
    EXPECT_EQ(ModalMitFenster(a), mrNo);
    EXPECT_EQ(texte.size(), 2);
    EXPECT_TRUE(texte.contains(AnsiZuQString("&Ja")));
}
