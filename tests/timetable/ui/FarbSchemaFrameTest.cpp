// The colour-scheme frame of the print dialogs: the scheme buttons and the colour system as stored values,
// the enabled states, and the live sample that takes the colours of the chosen scheme.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <set>

#include "foundation/druck/Canvas.h"
#include "settings/QuoradaEinstellungen.h"
#include "settings/module/PlanAusdruckEinstellungen.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "tests/common/Anklicken.h"
#include "tests/common/Bildschirmfoto.h"
#include "tests/common/NichtsAbgeschnitten.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/darstellung/LinienFarben.h"
#include "timetable/darstellung/SymbolTexte.h"
#include "timetable/ui/FarbSchemaFrame.h"

namespace {

// Each test gets newly created global objects with default settings, names for day types 1 to 3,
// and a frame that is already on screen; gtest builds a new fixture for every test, so no state
// carries over from one test to the next.
class FarbSchemaFrameTest : public ::testing::Test {
protected:
    // The settings objects come from GlobaleObjekteAnlegen, so it must run before any of them are
    // touched.
    FarbSchemaFrameTest() {
        GlobaleObjekteAnlegen();
        QuoradaEinstellungen->SetDefaults();
        // Indices 1 to 3 are the day types the sample shows; LabelVTag[d] shows the name of day
        // type d + 1 with a leading space, e.g. LabelVTag[1] shows " Sonnabend".
        ErweiterteEinstellungen->VTageNamen[1] = "Montag - Freitag";
        ErweiterteEinstellungen->VTageNamen[2] = "Sonnabend";
        ErweiterteEinstellungen->VTageNamen[3] = "Sonn- und Feiertag";
        frame = std::make_unique<TFarbSchemaFrame>(nullptr);
        // The frame is shown and pending events processed, since Qt reports isVisible as true only
        // for a widget whose window is shown, and the hidden-scheme test relies on that.
        frame->show();
        QApplication::processEvents();
    }
    ~FarbSchemaFrameTest() override {
        // The frame goes first, in reverse of construction, so it is destroyed while the global
        // objects still exist.
        frame.reset();
        GlobaleObjekteFreigeben();
    }
    // The sample labels carry their colours in the palette: the background in the Window role, the
    // text in WindowText.
    QColor Hintergrund(const QLabel* l) const { return l->palette().color(QPalette::Window); }
    QColor Schrift(const QLabel* l) const { return l->palette().color(QPalette::WindowText); }

    std::unique_ptr<TFarbSchemaFrame> frame;
};

}  // namespace

// 17 is no scheme the frame knows: it falls back to the Qd button, and reading the frame back
// stores 1, the scheme that button stands for.
TEST_F(FarbSchemaFrameTest, UnbekanntesSchemaZeigtQuoradaUndSpeichertEins) {
    TPlanAusdruckFarbenEinstellungen e;
    e.VTageFarbschema = 17;
    frame->EinstellungenAnzeigen(e);
    EXPECT_TRUE(frame->RadioButtonFarbschemaQd->isChecked());
    frame->EinstellungenUebernehmen(e);
    EXPECT_EQ(e.VTageFarbschema, 1);
}

// Schemes 3 and 5 have no visible button, yet a frame showing one of them must hand it back
// unchanged.
TEST_F(FarbSchemaFrameTest, VerborgeneSchemataBleibenErhalten) {
    for (const int schema : {3, 5}) {
        TPlanAusdruckFarbenEinstellungen e;
        e.VTageFarbschema = schema;
        frame->EinstellungenAnzeigen(e);
        EXPECT_FALSE(frame->RadioButtonFarbschemaQLZ->isVisible());
        EXPECT_FALSE(frame->RadioButtonFarbschemaZHQhist->isVisible());
        // The field is cleared first, so the value checked below can only have come from the
        // frame.
        e.VTageFarbschema = 0;
        frame->EinstellungenUebernehmen(e);
        EXPECT_EQ(e.VTageFarbschema, schema);
    }
}

// The values are read back into a fresh settings object, so each check shows that the frame kept
// the value.
TEST_F(FarbSchemaFrameTest, AnzeigenUndUebernehmenBehaeltJedenWert) {
    TPlanAusdruckFarbenEinstellungen e;
    e.Farbig = true;
    e.Hervorhebungen = false;
    e.RundeEcken = false;
    e.VMSymbole = false;
    e.LinienSymbole = true;
    e.SymboleInvers = true;
    e.VTageFarbschema = 4;
    e.FarbSystem = 2;
    frame->EinstellungenAnzeigen(e);
    TPlanAusdruckFarbenEinstellungen z;
    frame->EinstellungenUebernehmen(z);
    EXPECT_EQ(z.Farbig, e.Farbig);
    EXPECT_EQ(z.Hervorhebungen, e.Hervorhebungen);
    EXPECT_EQ(z.RundeEcken, e.RundeEcken);
    EXPECT_EQ(z.VMSymbole, e.VMSymbole);
    EXPECT_EQ(z.LinienSymbole, e.LinienSymbole);
    EXPECT_EQ(z.SymboleInvers, e.SymboleInvers);
    EXPECT_EQ(z.VTageFarbschema, 4);
    EXPECT_EQ(z.FarbSystem, 2);
    // Any other colour system shows as automatic.
    e.FarbSystem = 9;
    frame->EinstellungenAnzeigen(e);
    EXPECT_TRUE(frame->RadioButtonGFSAutomatisch->isChecked());
}

TEST_F(FarbSchemaFrameTest, OhneFarbeSindDieSchemataGesperrt) {
    TPlanAusdruckFarbenEinstellungen e;
    e.Farbig = true;
    frame->EinstellungenAnzeigen(e);
    // Farbig was shown ticked, so the click unticks it; the scheme label and four of the scheme
    // buttons are then locked, while ZMK2010 stays usable.
    Anklicken(frame->CheckBoxFarbig);
    EXPECT_FALSE(frame->CheckBoxFarbig->isChecked());
    EXPECT_FALSE(frame->LabelFarbschema->isEnabled());
    for (QRadioButton* r : {frame->RadioButtonFarbschemaGraustufen, frame->RadioButtonFarbschemaQd,
                            frame->RadioButtonFarbschemaZMK, frame->RadioButtonFarbschemaWKJ})
        EXPECT_FALSE(r->isEnabled()) << r->objectName().toStdString();
    EXPECT_TRUE(frame->RadioButtonFarbschemaZMK2010->isEnabled());
    // Corners follow the highlights, the inversion the symbols.
    Anklicken(frame->CheckBoxHervorhebungen);
    // The check compares with the box's current state rather than a fixed value, so it holds
    // whichever state the click leaves.
    EXPECT_EQ(frame->CheckBoxRundeEcken->isEnabled(), frame->CheckBoxHervorhebungen->isChecked());
    frame->CheckBoxVMSymbole->setChecked(false);
    frame->CheckBoxLinienSymbole->setChecked(false);
    // The boxes are set directly here, so the sample and the enabled states are refreshed by hand
    // before inversion is checked.
    frame->BeispielAktualisieren();
    EXPECT_FALSE(frame->CheckBoxSymboleInvers->isEnabled());
    // Ticking one of the two symbol kinds is enough to unlock inversion again.
    Anklicken(frame->CheckBoxLinienSymbole);
    EXPECT_TRUE(frame->CheckBoxSymboleInvers->isEnabled());
}

// For each of the five visible scheme buttons, the sample must show the colours that
// VerkehrstagFarbe gives for the scheme the frame reports, so the expected values come from the
// same colour function rather than from fixed colours.
TEST_F(FarbSchemaFrameTest, BeispielFolgtDemGewaehltenSchema) {
    TPlanAusdruckFarbenEinstellungen e;
    e.Farbig = true;
    e.Hervorhebungen = true;
    e.VTageFarbschema = 0;
    frame->EinstellungenAnzeigen(e);
    EXPECT_EQ(frame->LabelVTag[1]->text(), QStringLiteral(" Sonnabend"));
    std::set<QRgb> kopfFarben;
    for (QRadioButton* r : {frame->RadioButtonFarbschemaGraustufen, frame->RadioButtonFarbschemaQd,
                            frame->RadioButtonFarbschemaZMK, frame->RadioButtonFarbschemaWKJ,
                            frame->RadioButtonFarbschemaZMK2010}) {
        Anklicken(r);
        const int schema = frame->FarbschemaLesen();
        // d runs over the three sample rows; row d stands for day type d + 1.
        for (int d = 0; d < 3; ++d) {
            const int tag = d + 1;
            EXPECT_EQ(Hintergrund(frame->LabelVTag[d]),
                      FarbeAlsQColor(VerkehrstagFarbe(tag, 2, true, true, schema, 0, 0)));
            EXPECT_EQ(Schrift(frame->LabelVTag[d]),
                      FarbeAlsQColor(VerkehrstagFarbe(tag, 4, true, true, schema, 0, 0)));
            // The first times column stays white in every scheme; only the second takes the day
            // colour.
            EXPECT_EQ(Hintergrund(frame->LabelZeiten[d][0]), QColor(Qt::white));
            EXPECT_EQ(Hintergrund(frame->LabelZeiten[d][1]),
                      FarbeAlsQColor(VerkehrstagFarbe(tag, 1, true, true, schema, 0, 0)));
        }
        // Only the header background of the first row is collected; how many distinct values there
        // are across schemes is checked after the loop.
        kopfFarben.insert(Hintergrund(frame->LabelVTag[0]).rgb());
        // FarbschemaKnoepfe is indexed by scheme number, so each screenshot is named after the
        // button of the current scheme.
        Bildschirmfoto(
            *frame,
            "FarbSchemaFrame_" +
                frame->FarbschemaKnoepfe()[static_cast<std::size_t>(schema)]->objectName().toStdString());
    }
    // The sample changes with the scheme: without the colour tables of a loaded timetable system the
    // coloured schemes share their fallback colours, but the grey scheme differs from them.
    EXPECT_GE(kopfFarben.size(), 2u);
    // This runs once, with the last scheme in the loop chosen.
    NichtsAbgeschnitten(frame.get(), "FarbSchemaFrame");
}

TEST_F(FarbSchemaFrameTest, LinienBeispielMitUndOhneSymbole) {
    TPlanAusdruckFarbenEinstellungen e;
    e.VMSymbole = false;
    e.LinienSymbole = false;
    frame->EinstellungenAnzeigen(e);
    EXPECT_EQ(frame->LinienBeispielText(), "U2");
    // Clicking both boxes turns both symbol kinds on; the sample then joins the vehicle symbol
    // text and the line symbol text with one space.
    Anklicken(frame->CheckBoxVMSymbole);
    Anklicken(frame->CheckBoxLinienSymbole);
    EXPECT_EQ(frame->LinienBeispielText(), VerkehrsmittelSymbolText(1, false, false, 0, 0) + " " +
                                               LinienSymbolText("U2", false, false, 0, 0));
}

// Each named widget is looked up by object name and must carry its help context in the
// HilfeKontext property.
TEST_F(FarbSchemaFrameTest, Hilfekontexte) {
    const std::vector<std::pair<const char*, int>> kontexte = {
        {"CheckBoxFarbig", 774},
        {"CheckBoxHervorhebungen", 775},
        {"PanelFarbschema", 776},
        {"CheckBoxVMSymbole", 777},
        {"CheckBoxLinienSymbole", 778},
        {"CheckBoxSymboleInvers", 779},
        {"RadioButtonGFSAutomatisch", 767},
        {"RadioButtonGFSImmerRGB", 768},
        {"RadioButtonGFSImmerCMYK", 769},
    };
    for (const auto& [name, kontext] : kontexte) {
        const QWidget* w = frame->findChild<QWidget*>(QString::fromLatin1(name));
        // ASSERT_NE ends the whole test at the first missing widget, so the names after it are not
        // checked.
        ASSERT_NE(w, nullptr) << name;
        EXPECT_EQ(w->property("HilfeKontext").toInt(), kontext) << name;
    }
}
