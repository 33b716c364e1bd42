// The print run as the program starts it: the stop timetables registered with the timetable window's
// slots, the program's printer writing a PDF file, the progress window over the active window, which is
// disabled while the run prints and enabled again at its end.
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QPushButton>
#include <string>
#include <vector>

#include "foundation/druck/ProgrammSchriften.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/DBDruckForm.h"
#include "settings/QuoradaEinstellungen.h"
#include "settings/ablage/Programmstart.h"
#include "stop_timetables/ui/HStPlanFensterAnmelden.h"
#include "tests/common/Bildschirmfoto.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/PdfDruck.h"
#include "tests/common/PdfWerkzeuge.h"
#include "tests/common/TestOrdner.h"
#include "tests/shell/BeispielGlobaleObjekte.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "timetable_window/ausgaben/FahrplanAusgabeDienste.h"

namespace {

TEST(HStPlaeneDruckenFenster, EinzelfahrplanUeberDenProgrammdrucker) {
    BeispielGlobaleObjekte beispiel{BeispielOrdner()};
    ProgrammSchriftenInstallieren(ProgrammVerzeichnis, *TmpFont1, *TmpFont2, *TmpFont3, false);
    HStPlanFensterAnmelden();
    const auto& drucken = FahrplanAusgabeDienste().HStPlaeneDrucken;
    ASSERT_TRUE(drucken);

    QTemporaryDir ordner;
    const QString pdf = DruckerAufPdf(ordner);
    QMainWindow fenster;
    fenster.resize(400, 300);
    fenster.show();
    QApplication::setActiveWindow(&fenster);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));

    // While the page prints, the progress window stands over the disabled window.
    std::vector<std::string> texte;
    bool gesperrt = false;
    bool abbrechbar = true;
    QImage bild;
    const TPumpFunktion altePumpe = EreignisPumpeSetzen([&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<TDBDruckForm*>(w); f && f->isVisible()) {
                texte.push_back(QStringZuAnsi(f->LabelText->text()));
                gesperrt = gesperrt || !fenster.isEnabled();
                // The cancel button stays usable while the window is disabled.
                abbrechbar = abbrechbar && f->isEnabled() && f->ButtonCancel->isEnabled();
                if (bild.isNull() && texte.back() == "Seite 1 wird gedruckt.")
                    bild = Bildschirmfoto(*f, "hstplan_druckfortschritt");
            }
    });
    ModalAntworter antworter(mrOk);
    THStPlanEinstellungen& einstellungen = QuoradaEinstellungen->HStPlan();
    const std::shared_ptr<TLinienPlan> plan = Gesamtfahrplan->LinienPlanHolen("510H", 1);
    ASSERT_TRUE(plan);
    drucken(einstellungen, *plan, 1, {}, false, nullptr, "", 0);
    EreignisPumpeSetzen(altePumpe);

    EXPECT_TRUE(antworter.Anfragen.empty());
    EXPECT_TRUE(gesperrt);
    EXPECT_TRUE(abbrechbar);
    EXPECT_TRUE(fenster.isEnabled());
    EXPECT_NE(std::find(texte.begin(), texte.end(), "Seite 1 wird gedruckt."), texte.end())
        << testing::PrintToString(texte);
    EXPECT_FALSE(bild.isNull());
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_EQ(qobject_cast<TDBDruckForm*>(w), nullptr);
    const std::string info = AusfuehrenAnsi(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_NE(info.find("Title:           HStPlan_510H_1\n"), std::string::npos) << info;
    EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << info;
    FahrplanAusgabeDienste().HStPlaeneDrucken = nullptr;
}

}  // namespace
