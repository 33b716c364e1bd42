// The window "Tickets am Automaten" on a small fare table, offscreen: the panel by fare period (which keys
// and labels show, how rows and groups are captioned), a key whose level the period lacks, a stored period
// the table does not have, a click that shows name and price, "&Tarifringe" following the information
// graphics' slot, and printing the window to PDF.
#include <gtest/gtest.h>

#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include "fares/ui/FahrkartenautomatForm.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/FormHelfer.h"
#include "settings/QuoradaEinstellungen.h"
#include "settings/programm/GrundEinstellungen.h"
#include "shell/ui/dienste/LinienausgabeDienste.h"
#include "tests/common/Bildschirmfoto.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/NichtsAbgeschnitten.h"
#include "tests/common/PdfDruck.h"
#include "tests/common/PdfWerkzeuge.h"
#include "tests/fares/TicketFahrpreise.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/tarif/Fahrpreise.h"

namespace {

// SetUp writes a table for periods 15, 16, 19, 20 and 21. Each table has a "Stand" row that
// captions the period, plus rows 10, C15 and F, and only period 15 has T13. The fare tables are
// then loaded from the table folder, the line services are swapped for defaults, and every modal
// message is recorded and answered with mrOk.
class FahrkartenautomatFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        GlobaleObjekteAnlegen();
        QuoradaEinstellungen->SetDefaults();
        for (int p : {15, 16, 19, 20, 21}) {
            std::vector<TTicketPreis> zeilen{{"Stand", 0, "Preisstand Periode " + std::to_string(p)},
                                             {"10", 2.2, "Einzelticket 1-2 Ringe", "10"},
                                             {"C15", 3.7, "Tageszuschlag 1. Klasse", "C"},
                                             {"F", 3.5, "Fahrradticket", "F"}};
            if (p == 15) zeilen.push_back({"T13", 6.4, "9-Uhr-Tagesticket 3 Ringe", "T3"});
            tabelle.Zeilen(p, zeilen);
        }
        tabelle.Laden();
        ::Fahrpreise->LoadFromFile(tabelle.ordner.Text() + TFahrpreise::DateiName, "RUR");
        altLinien = LinienausgabeDienste();
        LinienausgabeDienste() = TLinienausgabeDienste();
        antworter = std::make_unique<ModalAntworter>([this](TModalAnfrage& a) {
            if (a.Art == TModalArt::Meldung) meldungen.push_back(a.Text);
            return static_cast<int>(mrOk);
        });
    }
    // The window is deleted first because Fenster finds it by name. A window left over would be
    // found again by the next test's Oeffnen, as the Tarifringe test shows for a second opening.
    void TearDown() override {
        delete Fenster();
        LinienausgabeDienste() = altLinien;
        antworter.reset();
        GlobaleObjekteFreigeben();
    }
    // Finds the open window by its object name. The result is null when none exists or the object
    // has another type.
    static TFahrkartenautomatForm* Fenster() {
        return qobject_cast<TFahrkartenautomatForm*>(KomponenteSuchen("FahrkartenautomatForm"));
    }
    // The period is stored before opening because the window selects the stored period. Processing
    // events lets the pending layout and visibility changes run before the checks.
    TFahrkartenautomatForm* Oeffnen(int periode) {
        GrundEinstellungen->TarifPeriode = periode;
        FahrkartenautomatFormOffnen(nullptr);
        TFahrkartenautomatForm* f = Fenster();
        EXPECT_NE(f, nullptr);
        if (f) QApplication::processEvents();
        return f;
    }
    // A label's text or a group box's title in ANSI form. Any other widget, or none, fails the
    // test and gives an empty string.
    static std::string Text(TFahrkartenautomatForm* f, const char* name) {
        QWidget* w = f->Teil(name);
        if (auto* l = qobject_cast<QLabel*>(w)) return QStringZuAnsi(l->text());
        if (auto* g = qobject_cast<QGroupBox*>(w)) return QStringZuAnsi(g->title());
        ADD_FAILURE() << name;
        return {};
    }
    // Looks among the parts first and then among the keys. isVisibleTo(f) judges visibility
    // relative to the window, so the check does not depend on the window being shown on screen.
    static bool Sichtbar(TFahrkartenautomatForm* f, const char* name) {
        QWidget* w = f->Teil(name);
        if (!w) w = f->Taste(name);
        if (!w) ADD_FAILURE() << name;
        return w && w->isVisibleTo(f);
    }

    TicketFahrpreise tabelle;
    TLinienausgabeDienste altLinien;
    std::unique_ptr<ModalAntworter> antworter;
    std::vector<std::string> meldungen;
};

// Which panels and images one period shows and the captions it uses.
struct TPeriodeFall {
    int Periode;
    bool KSB, TReihe, TagesZuschlag, ZweiZonen, Ergaenzung, Bahnsteig;
    const char* Gruppen;
    const char* Ganztages;
    const char* Zuschlag;
    const char* ZuschlagFahrt;
    const char* Fahrrad;
    const char* KinderTages;
};

class FahrkartenautomatPeriodeTest : public FahrkartenautomatFormTest,
                                     public ::testing::WithParamInterface<TPeriodeFall> {};

}  // namespace

TEST_P(FahrkartenautomatPeriodeTest, TastenUndBeschriftungen) {
    const TPeriodeFall& f = GetParam();
    TFahrkartenautomatForm* form = Oeffnen(f.Periode);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->GewaehlteTarifperiode(), f.Periode);
    EXPECT_EQ(Sichtbar(form, "PanelKSB"), f.KSB);
    EXPECT_EQ(Sichtbar(form, "LabelT"), f.TReihe);
    EXPECT_EQ(Sichtbar(form, "ImageT3Ri"), f.TReihe);
    EXPECT_EQ(Sichtbar(form, "PanelGZ"), f.TagesZuschlag);
    EXPECT_EQ(Sichtbar(form, "Image2Zo"), f.ZweiZonen);
    EXPECT_EQ(Sichtbar(form, "PanelE2Ri"), f.Ergaenzung);
    EXPECT_EQ(Sichtbar(form, "PanelE6Ri"), true);
    EXPECT_EQ(Sichtbar(form, "ImageB"), f.Bahnsteig);
    EXPECT_EQ(Text(form, "LabelF"), f.Gruppen);
    EXPECT_EQ(Text(form, "LabelG"), f.Ganztages);
    EXPECT_EQ(Text(form, "GroupBoxZuschlag"), f.Zuschlag);
    EXPECT_EQ(Text(form, "LabelZ"), f.ZuschlagFahrt);
    EXPECT_EQ(Text(form, "LabelFahrrad"), f.Fahrrad);
    EXPECT_EQ(Text(form, "LabelTK"), f.KinderTages);
    // The association's city has one name in every period.
    EXPECT_EQ(Text(form, "GroupBoxVarnholmAB"), "Kurze Strecken innerhalb Varnholm AB");
    EXPECT_EQ(Text(form, "LabelVarnholmAB"), "Varnholm AB");
    EXPECT_EQ(Text(form, "LabelVarnholmCard"), "Varnholm-CARD");
    EXPECT_EQ(QStringZuAnsi(form->Taste("ImageGZ")->toolTip()), "Tageszuschlag 1. Klasse");
    EXPECT_EQ(QStringZuAnsi(form->Taste("ImageFahrrad")->toolTip()), "Fahrradticket");
    // The window scrolls when the screen is smaller than the panel; large enough, it shows all of it.
    QWidget* inhalt = form->findChild<QWidget*>(QStringLiteral("PanelInhalt"));
    ASSERT_NE(inhalt, nullptr);
    // Grows the window to at least the content's preferred size plus a margin, so the scroll area
    // hides nothing before the clipping check.
    form->resize(std::max(form->width(), inhalt->sizeHint().width() + 30),
                 std::max(form->height(), inhalt->sizeHint().height() + 80));
    const QImage bild = Bildschirmfoto(*form, "FahrkartenautomatForm_Periode" + std::to_string(f.Periode));
    // More than four colours shows the capture is not a blank window.
    EXPECT_GT(BildFarben(bild), 4);
    NichtsAbgeschnitten(form, "Periode " + std::to_string(f.Periode));
    EXPECT_TRUE(meldungen.empty());
}

// Only period 15 shows PanelKSB, and 19 drops the supplement panel and ImageB. In period 20 the T
// row gives way to the day supplement and "Ganztages" becomes "Tages". Period 21 drops the
// two-zone image and renames cards to tickets and supplements to upgrades.
INSTANTIATE_TEST_SUITE_P(
    Perioden, FahrkartenautomatPeriodeTest,
    ::testing::Values(
        TPeriodeFall{15, true, true, false, true, true, true,
                     "9-Uhr-Gruppenkarten:", "Ganztageskarten:", "Zuschlag- und Ergänzungskarten",
                     "Zuschlag 1. Klasse:", "Fahrradkarte", "Kinder-Ganztageskarten:"},
        TPeriodeFall{16, false, true, false, true, true, true,
                     "9-Uhr-Gruppenkarten:", "Ganztageskarten:", "Zuschlag- und Ergänzungskarten",
                     "Zuschlag 1. Klasse:", "Fahrradkarte", "Kinder-Ganztageskarten:"},
        TPeriodeFall{19, false, true, false, true, false, false,
                     "9-Uhr-Gruppenkarten:", "Ganztageskarten:", "Zuschlag- und Ergänzungskarten",
                     "Zuschlag 1. Klasse:", "Fahrradkarte", "Kinder-Ganztageskarten:"},
        TPeriodeFall{20, false, false, true, true, false, false,
                     "Gruppenkarten:", "Tageskarten:", "Zuschlag- und Ergänzungskarten",
                     "Zuschlag 1. Klasse, 1 Fahrt:", "Fahrradkarte", "Kinder-Tageskarten:"},
        TPeriodeFall{21, false, false, true, false, false, false, "Gruppentickets:", "Tagestickets:",
                     "Upgrades", "Upgrade 1. Klasse, 1 Fahrt:", "Fahrradticket", "Kinder-Tagestickets:"}),
    [](const ::testing::TestParamInfo<TPeriodeFall>& info) {
        return "P" + std::to_string(info.param.Periode);
    });

// The T3Ri key takes its tooltip from row T13, which only period 15 has. After switching to 16 the
// tooltip is empty, and a click gives one not-found message with "\r\r" between its sentences and
// leaves name and price empty.
TEST_F(FahrkartenautomatFormTest, StufeFehltInDerPeriode) {
    TFahrkartenautomatForm* form = Oeffnen(15);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(QStringZuAnsi(form->Taste("ImageT3Ri")->toolTip()), "9-Uhr-Tagesticket 3 Ringe");
    form->TarifperiodeWaehlen(16);
    QApplication::processEvents();
    EXPECT_TRUE(form->Taste("ImageT3Ri")->toolTip().isEmpty());
    QTest::mouseClick(form->Taste("ImageT3Ri"), Qt::LeftButton);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0],
              "Preisstufe T13 nicht gefunden. \r\rDiese Preisstufe ist für die gewählte Tarifperiode nicht "
              "verfügbar.");
    EXPECT_TRUE(form->LabelFahrkarte->text().isEmpty());
    EXPECT_TRUE(form->LabelPreis->text().isEmpty());
}

// Image2Ri shows row 10's name and its price 2.2 as "2,20". The C button clears both labels.
TEST_F(FahrkartenautomatFormTest, KlickZeigtNameUndPreisUndCLeert) {
    TFahrkartenautomatForm* form = Oeffnen(21);
    ASSERT_NE(form, nullptr);
    QTest::mouseClick(form->Taste("Image2Ri"), Qt::LeftButton);
    EXPECT_EQ(QStringZuAnsi(form->LabelFahrkarte->text()), "Einzelticket 1-2 Ringe");
    EXPECT_EQ(QStringZuAnsi(form->LabelPreis->text()), "2,20");
    const QImage bild = Bildschirmfoto(*form, "FahrkartenautomatForm_Preis");
    EXPECT_GT(BildFarben(bild), 4);
    QTest::mouseClick(form->ButtonC, Qt::LeftButton);
    EXPECT_TRUE(form->LabelFahrkarte->text().isEmpty());
    EXPECT_TRUE(form->LabelPreis->text().isEmpty());
    EXPECT_TRUE(meldungen.empty());
}

// Period 17 has no table. The combo still lists all five periods, captioned by their "Stand" rows,
// but selects none, and a key then finds no level.
TEST_F(FahrkartenautomatFormTest, GespeichertePeriodeFehltNichtsGewaehlt) {
    TFahrkartenautomatForm* form = Oeffnen(17);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->ComboBoxTarifperiode->count(), 5);
    EXPECT_EQ(form->ComboBoxTarifperiode->currentIndex(), -1);
    EXPECT_EQ(form->GewaehlteTarifperiode(), -1);
    EXPECT_EQ(QStringZuAnsi(form->ComboBoxTarifperiode->itemText(0)), "Preisstand Periode 15");
    QTest::mouseClick(form->Taste("Image2Ri"), Qt::LeftButton);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].rfind("Preisstufe 10 nicht gefunden.", 0), 0u) << meldungen[0];
}

TEST_F(FahrkartenautomatFormTest, OhneTarifdatenWarnung) {
    ::Fahrpreise->Clear();
    TFahrkartenautomatForm* form = Oeffnen(21);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(meldungen, std::vector<std::string>{"Keine Tarifdaten geladen."});
    EXPECT_EQ(form->ComboBoxTarifperiode->count(), 0);
}

// With the default line services the button stays disabled. After a display function is installed,
// opening again returns the same window, and TarifringeAktualisieren enables the button. A click
// passes 2 to the function.
TEST_F(FahrkartenautomatFormTest, TarifringeNurMitInfografik) {
    TFahrkartenautomatForm* form = Oeffnen(21);
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->ButtonTarifringe->isEnabled());
    std::vector<int> gezeigt;
    LinienausgabeDienste().InfoGrafikZeigen = [&gezeigt](int n) { gezeigt.push_back(n); };
    FahrkartenautomatFormOffnen(nullptr);
    EXPECT_EQ(Fenster(), form) << "the window is found again";
    form->TarifringeAktualisieren();
    ASSERT_TRUE(form->ButtonTarifringe->isEnabled());
    QTest::mouseClick(form->ButtonTarifringe, Qt::LeftButton);
    EXPECT_EQ(gezeigt, std::vector<int>{2});
}

// Printing goes to a PDF in a temporary folder. The result must be one page and, rendered at 40
// dpi, show more than four colours.
TEST_F(FahrkartenautomatFormTest, DruckenDesFensters) {
    QTemporaryDir ordner;
    const QString pdf = DruckerAufPdf(ordner, QStringLiteral("automat.pdf"));
    TFahrkartenautomatForm* form = Oeffnen(21);
    ASSERT_NE(form, nullptr);
    int druckdialoge = 0;
    // The fixture's responder is released before one that counts print dialogs is installed, so
    // messages are no longer collected from here on.
    antworter.reset();
    ModalAntworter druck([&druckdialoge](TModalAnfrage& a) {
        if (a.Art == TModalArt::Drucken) ++druckdialoge;
        return static_cast<int>(mrOk);
    });
    QTest::mouseClick(form->ButtonDrucken, Qt::LeftButton);
    EXPECT_EQ(druckdialoge, 1);
    ASSERT_TRUE(QFileInfo::exists(pdf));
    EXPECT_TRUE(QString::fromStdString(Ausfuehren(QStringLiteral("pdfinfo"), {pdf}))
                    .contains(QStringLiteral("Pages:           1")));
    // The picture on the page: rendered, it is more than a blank page.
    Ausfuehren(QStringLiteral("pdftoppm"),
               {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("40"),
                QStringLiteral("-singlefile"), pdf, ordner.filePath(QStringLiteral("seite"))});
    const QImage seite(ordner.filePath(QStringLiteral("seite.png")));
    ASSERT_FALSE(seite.isNull());
    EXPECT_GT(BildFarben(seite), 4);
}
