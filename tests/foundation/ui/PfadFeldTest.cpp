// Path fields show a path as this system writes it and give back the stored form.
#include <gtest/gtest.h>

#include <QtWidgets/QLineEdit>

#include "foundation/system/Text1252.h"
#include "foundation/ui/PfadFeld.h"

TEST(PfadFeld, ZeigtSchraegstricheUndLiefertDieGespeicherteForm) {
    QLineEdit feld;
    PfadFeldSetzen(&feld, "\\home\\Müller\\Schülerstatistik\\Schüler.csv");
    EXPECT_EQ(QStringZuAnsi(feld.text()), "/home/Müller/Schülerstatistik/Schüler.csv");
    EXPECT_EQ(PfadFeldText(&feld), "\\home\\Müller\\Schülerstatistik\\Schüler.csv");
    // A name without a folder and an empty field stay as they are.
    PfadFeldSetzen(&feld, "SCHULEN.CSV");
    EXPECT_EQ(QStringZuAnsi(feld.text()), "SCHULEN.CSV");
    EXPECT_EQ(PfadFeldText(&feld), "SCHULEN.CSV");
    feld.clear();
    EXPECT_EQ(PfadFeldText(&feld), "");
    EXPECT_EQ(PfadFeldText(nullptr), "");
}
