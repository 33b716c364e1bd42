// The time dialog of a return or onward journey as the result window shows it: its title has room in the
// title bar even when the arrival line above the fields is short.
#include <gtest/gtest.h>

#include <QtGui/QFontMetrics>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "shell/ui/bausteine/DialogHelfer.h"
#include "shell/ui/fahrt/RuckfahrtZeitDialog.h"
#include "tests/common/Bildschirmfoto.h"
#include "tests/common/ModalAntworter.h"

namespace {

TEST(RuckfahrtZeitDialogTest, TitelHatPlatzInDerTitelleiste) {
    for (const char* titel : {"Uhrzeit eingeben (Rückfahrt)", "Uhrzeit eingeben (Weiterfahrt)"}) {
        TRuckfahrtZeitDialog dialog;
        dialog.Vorbereiten("Hbf", 1745, titel, "Mo");
        int breite = 0;
        ModalAntworter antworter([&](TModalAnfrage& a) {
            auto* d = qobject_cast<TRuckfahrtZeitDialog*>(a.Dialog);
            if (!d) return static_cast<int>(mrCancel);
            d->show();
            QApplication::processEvents();
            breite = d->width();
            Bildschirmfoto(*d, "RuckfahrtZeitDialog_KurzeZeile");
            QTest::mouseClick(d->ButtonAbbrechen, Qt::LeftButton);
            return d->result();
        });
        EXPECT_NE(DialogModalZeigen(&dialog), mrOk);
        QFont fett = QApplication::font();
        fett.setBold(true);
        // The title whole, beside the title bar's icon and its three buttons.
        EXPECT_GE(breite, QFontMetrics(fett).horizontalAdvance(AnsiZuQString(titel)) + 100) << titel;
    }
}

}  // namespace
