// The line-sketch window offscreen on the sample: the commands that open it (disabled until it registers),
// a new window with the background stops only, the line 510 from the timetable window with zoom by
// buttons, wheel and keys, the switches, adding lines through the chooser, a two-leg journey from the result
// window's slot, printing to PDF, copying as a picture, the stop list and the map script. Screenshots of
// the window are kept.
#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QMimeData>
#include <QtCore/QTemporaryDir>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QWheelEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QToolButton>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "foundation/druck/ProgrammSchriften.h"
#include "foundation/system/Text1252.h"
#include "line_outputs/linienskizze/SkizzenExporte.h"
#include "line_outputs/linienskizze/SkizzenPunkte.h"
#include "line_outputs/ui/linienskizze/FahrtwunschlisteErstellenDialog.h"
#include "line_outputs/ui/linienskizze/LinienskizzenFensterAnmelden.h"
#include "line_outputs/ui/linienskizze/LinienskizzenForm.h"
#include "line_outputs/ui/linienskizze/TarifzonenplanDialog.h"
#include "planner/fahrt/Reisezeiten.h"
#include "settings/ablage/Programmstart.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "settings/programm/TarifzonenplanWieVerbund.h"
#include "shell/fahrt/LinienskizzenAuftrag.h"
#include "shell/ui/auswahl/LinieOffnenDialog.h"
#include "shell/ui/dienste/LinienausgabeDienste.h"
#include "tests/common/Bildschirmfoto.h"
#include "tests/common/EchterDruckdialog.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/PdfDruck.h"
#include "tests/common/PdfWerkzeuge.h"
#include "tests/common/RegistryImTempOrdner.h"
#include "tests/common/TestOrdner.h"
#include "tests/line_outputs/ui/DruckdateiImDialog.h"
#include "tests/shell/BeispielGlobaleObjekte.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/darstellung/SymbolTexte.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/plaene/LinienPlan.h"
#include "timetable_window/ausgaben/FahrplanAusgabeDienste.h"
#include "timetable_window/ui/FahrplanForm.h"

namespace {

// Looks the command up first as a QAction by name, then as a tool button. A name found as neither
// counts as disabled, so EXPECT_FALSE also passes for a misspelt name.
bool SkAktiv(TFahrplanForm& f, const char* name) {
    if (QAction* a = f.Aktion(name)) return a->isEnabled();
    auto* k = f.findChild<QToolButton*>(QString::fromLatin1(name));
    return k && k->isEnabled();
}

// Only visible top-level sketch windows are counted. A window that has been closed but not yet
// deleted is left out.
std::vector<TLinienskizzenForm*> SkFenster() {
    std::vector<TLinienskizzenForm*> v;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<TLinienskizzenForm*>(w); f && f->isVisible()) v.push_back(f);
    return v;
}

// Sends a vertical wheel event of the given delta at point 10,10 of the target; 120 is one notch
// upward in Qt. The modifiers decide whether the window zooms (Ctrl) or scrolls.
void SkRad(QWidget* ziel, int delta, Qt::KeyboardModifiers tasten) {
    const QPointF pos(10, 10);
    QWheelEvent rad(pos, ziel->mapToGlobal(pos), QPoint(), QPoint(0, delta), Qt::NoButton, tasten,
                    Qt::NoScrollPhase, false);
    QApplication::sendEvent(ziel, &rad);
}

// Pixels that are neither white nor near white.
int SkFarbigePixel(const QImage& bild) {
    // A grey value below 200 counts as coloured. The tests only use this to show that something
    // was drawn at all.
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (qGray(bild.pixel(x, y)) < 200) ++n;
    return n;
}

class LinienskizzenFormTest : public ::testing::Test {
protected:
    // Each test starts from the sample data, with 510H on traffic day 1 as the editor's line,
    // default sketch properties and both services unset. A test that opens the window through the
    // commands must call LinienskizzenFensterAnmelden itself.
    LinienskizzenFormTest() : beispiel(BeispielOrdner()) {
        DesktopEinstellungen->EditorLinie = "510H";
        DesktopEinstellungen->EditorVTag = 1;
        DesktopEinstellungen->LinienskizzenEigenschaften.SetDefaults();
        FahrplanAusgabeDienste().LinienskizzeZeigen = {};
        LinienausgabeDienste().LinienskizzenFormZeigen = {};
    }
    ~LinienskizzenFormTest() override {
        // Any question raised while the windows close is answered No for as long as this object
        // lives.
        ModalAntworter nein(mrNo);
        for (TLinienskizzenForm* f : SkFenster()) f->close();
        for (TFahrplanForm* f : FahrplanfensterListe()) f->close();
        // Flushes the deferred deletions, so the closed windows are gone before the services are
        // reset and the next test starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FahrplanAusgabeDienste().LinienskizzeZeigen = {};
        LinienausgabeDienste().LinienskizzenFormZeigen = {};
    }
    // Declared before beispiel, so the temporary registry is in place when the sample objects are
    // built, and it is destroyed after them.
    RegistryImTempOrdner registry;
    BeispielGlobaleObjekte beispiel;
};

TEST_F(LinienskizzenFormTest, NeuesFensterZeigtNurHintergrundHaltestellen) {
    // Built directly with the stops and no line, so the sketch holds only the background stops.
    auto* f = new TLinienskizzenForm(nullptr, Haltestellen);
    f->show();
    QApplication::processEvents();
    EXPECT_EQ(f->Skizze().Routen.Count(), 0);
    EXPECT_GT(f->Skizze().HintergrundHaltestellen.Count(), 0);
    EXPECT_TRUE(f->windowTitle().startsWith(AnsiZuQString("Grafischer Linienverlauf")));
    // With no route, printing, copying, zooming and the stop export stay disabled. Adding lines
    // and the map script are enabled.
    for (QAction* a : {f->PopupItemDrucken, f->PopupItemKopieren, f->PopupItemPlus, f->PopupItemMinus,
                       f->PopupItemHstExport})
        EXPECT_FALSE(a->isEnabled()) << QStringZuAnsi(a->text());
    for (QToolButton* b : {f->SpeedButtonDrucken, f->SpeedButtonPlus, f->SpeedButtonMinus})
        EXPECT_FALSE(b->isEnabled()) << QStringZuAnsi(b->toolTip());
    EXPECT_TRUE(f->PopupItemLinienHinzufugen->isEnabled());
    EXPECT_TRUE(f->ActionKopierenAlsLeafletScript->isEnabled());
    EXPECT_FALSE(f->PopupItemFahrtwunschliste->isVisible());
    EXPECT_FALSE(f->PopupItemReisezeiten->isVisible());
    // The tariff-zone plan only in the editions that draw the association's plan.
    EXPECT_FALSE(f->PopupItemTarifzonenplan->isEnabled());
    Versionsdaten = std::make_unique<TVersionsdaten>();
    Versionsdaten->QKBAusgabe = true;
    ASSERT_TRUE(TarifzonenplanWieVerbund(*Versionsdaten));
    // Only Aktualisieren makes the commands follow the current Versionsdaten. After the reset
    // below, a second call disables the button again.
    f->Aktualisieren();
    EXPECT_TRUE(f->PopupItemTarifzonenplan->isEnabled());
    EXPECT_TRUE(f->SpeedButtonTarifzonenPlan->isEnabled());
    Versionsdaten.reset();
    f->Aktualisieren();
    EXPECT_FALSE(f->SpeedButtonTarifzonenPlan->isEnabled());
    EXPECT_TRUE(f->SpeedButtonDrucken->toolTip().startsWith(QStringLiteral("Drucken")));
    const QImage bild = Bildschirmfoto(f, "LinienskizzenFormLeer");
    // The background stops alone colour more than 100 pixels of the screenshot.
    EXPECT_GT(SkFarbigePixel(bild), 100);
}

TEST_F(LinienskizzenFormTest, AusDemFahrplanfensterZoomenSchalterUndLinienHinzufuegen) {
    TFahrplanForm* fp = FahrplanfensterNeu(nullptr);
    ASSERT_NE(fp, nullptr);
    fp->AktuelleHStSetzen(1);
    fp->MenuZustandeSetzen(0);
    // Before registration the service is empty and both commands are disabled. MenuZustandeSetzen
    // must run again after LinienskizzenFensterAnmelden before they enable.
    EXPECT_FALSE(SkAktiv(*fp, "MenuItemLinienskizze"));
    EXPECT_FALSE(SkAktiv(*fp, "SpeedButtonLinienskizze"));
    EXPECT_FALSE(LinienausgabeDienste().LinienskizzenFormZeigen);
    LinienskizzenFensterAnmelden();
    EXPECT_TRUE(LinienausgabeDienste().LinienskizzenFormZeigen);
    fp->MenuZustandeSetzen(0);
    EXPECT_TRUE(SkAktiv(*fp, "MenuItemLinienskizze"));
    ASSERT_TRUE(SkAktiv(*fp, "SpeedButtonLinienskizze"));
    QTest::mouseClick(fp->findChild<QToolButton*>(QStringLiteral("SpeedButtonLinienskizze")), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(SkFenster().size(), 1u);
    TLinienskizzenForm* f = SkFenster()[0];
    // A fixed size keeps the screenshot and the zoom widths below reproducible.
    f->resize(700, 520);
    QApplication::processEvents();

    EXPECT_EQ(f->Skizze().Titel, LinienSymbolText("510H", false, false, 0, 0));
    EXPECT_EQ(f->Skizze().Untertitel, "H, Mo-Fr");
    EXPECT_GT(f->Skizze().Routen.Count(), 0);
    EXPECT_TRUE(f->PopupItemDrucken->isEnabled());
    EXPECT_TRUE(f->SpeedButtonPlus->isEnabled());
    EXPECT_TRUE(f->SpeedButtonMinus->isEnabled());
    const QImage bild = Bildschirmfoto(f, "LinienskizzenForm510");
    EXPECT_GT(SkFarbigePixel(bild), 500);

    // Zoom by the button, the wheel with Ctrl and back; without Ctrl the wheel scrolls.
    const int basis = f->PaintBoxGrafik->width();
    QTest::mouseClick(f->SpeedButtonPlus, Qt::LeftButton);
    // Each zoom step multiplies by 1.2: one click gives 1.2, and one Ctrl notch then gives 1.44.
    EXPECT_DOUBLE_EQ(f->Zoom(), 1.2);
    EXPECT_EQ(f->PaintBoxGrafik->width(), static_cast<int>(1.2 * basis));
    SkRad(f->ScrollBoxGrafik->viewport(), 120, Qt::ControlModifier);
    EXPECT_NEAR(f->Zoom(), 1.44, 1e-9);
    QScrollBar* v = f->ScrollBoxGrafik->verticalScrollBar();
    v->setValue(0);
    // A downward notch without Ctrl moves the vertical bar away from the top instead of zooming.
    SkRad(f->ScrollBoxGrafik->viewport(), -120, Qt::NoModifier);
    EXPECT_GT(v->value(), 0);
    // Ctrl+End and Ctrl+Home jump the vertical bar to its maximum and its minimum.
    QTest::keyClick(f, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(v->value(), v->maximum());
    QTest::keyClick(f, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(v->value(), 0);
    // Scrolled to the bottom, the view stays at the bottom when zooming.
    v->setValue(v->maximum());
    QTest::mouseClick(f->SpeedButtonPlus, Qt::LeftButton);
    EXPECT_EQ(v->value(), v->maximum());
    // From 1.728 after the last click, one Ctrl notch down gives 1.44 and the minus button 1.2.
    SkRad(f->ScrollBoxGrafik->viewport(), -120, Qt::ControlModifier);
    QTest::mouseClick(f->SpeedButtonMinus, Qt::LeftButton);
    EXPECT_NEAR(f->Zoom(), 1.2, 1e-9);

    // The limits: the buttons stop above 12999 pixels and at 0.2, and so does the wheel.
    int klicks = 0;
    // The bound of 40 guards against a button that never disables. The limit must be reached
    // within it.
    while (f->SpeedButtonPlus->isEnabled() && klicks < 40) {
        QTest::mouseClick(f->SpeedButtonPlus, Qt::LeftButton);
        ++klicks;
    }
    EXPECT_LT(klicks, 40);
    // The plus button disables only once the width is above ZoomMaxBreite, so the last click
    // carries the width past the limit. The wheel then leaves the zoom unchanged.
    EXPECT_GT(f->PaintBoxGrafik->width(), TLinienskizzenForm::ZoomMaxBreite);
    EXPECT_FALSE(f->PopupItemPlus->isEnabled());
    const double grenze = f->Zoom();
    SkRad(f->ScrollBoxGrafik->viewport(), 120, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(f->Zoom(), grenze);
    klicks = 0;
    while (f->SpeedButtonMinus->isEnabled() && klicks < 60) {
        QTest::mouseClick(f->SpeedButtonMinus, Qt::LeftButton);
        ++klicks;
    }
    // Minus stops at the first zoom at or below ZoomMin, so the result lies within one factor of
    // 1.2 below it.
    EXPECT_LE(f->Zoom(), TLinienskizzenForm::ZoomMin);
    EXPECT_GT(f->Zoom(), TLinienskizzenForm::ZoomMin / 1.2);
    const double unten = f->Zoom();
    SkRad(f->ScrollBoxGrafik->viewport(), -120, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(f->Zoom(), unten);
    // Back to zoom 1 so that the rest of the test works at normal size.
    f->ZoomSetzen(1.0);

    // Switches.
    TLinienskizzenEigenschaften& e = f->Skizze().Eigenschaften;
    const bool stadt = e.Stadtgrenze;
    // The city-border toggle is checked only when its button is enabled for this line.
    if (f->SpeedButtonStadtgrenze->isEnabled()) {
        f->SpeedButtonStadtgrenze->click();
        EXPECT_NE(e.Stadtgrenze, stadt);
        EXPECT_EQ(f->SpeedButtonStadtgrenze->isChecked(), e.Stadtgrenze);
    }
    // 5 is both the default and the upper limit of the stop order, so plus is disabled.
    EXPECT_EQ(e.HStAbZOrder, 5);
    EXPECT_FALSE(f->SpeedButtonHStPlus->isEnabled());
    // Five steps take 5 down to 0. The sixth trigger reaches an action that is disabled by then
    // and leaves 0.
    for (int i = 0; i < 6; ++i) f->PopupItemHStMinus->trigger();
    EXPECT_EQ(e.HStAbZOrder, 0);
    EXPECT_FALSE(f->SpeedButtonHStMinus->isEnabled());
    f->SpeedButtonHStPlus->click();
    EXPECT_EQ(e.HStAbZOrder, 1);
    e.Kreisnamen = false;
    // Standard restores the default properties: the stop order returns to 5, circle names to true
    // and the city border to its default.
    f->SpeedButtonStandard->click();
    EXPECT_EQ(e.HStAbZOrder, 5);
    EXPECT_TRUE(e.Kreisnamen);
    EXPECT_EQ(e.Stadtgrenze, TLinienskizzenEigenschaften().Stadtgrenze);

    // Closing is refused while painting.
    f->BeschaeftigtSetzen(true);
    EXPECT_FALSE(f->SpeedButtonLinienHinzufugen->isEnabled());
    f->close();
    EXPECT_TRUE(f->isVisible());
    f->BeschaeftigtSetzen(false);
    EXPECT_TRUE(f->SpeedButtonLinienHinzufugen->isEnabled());

    // Adding lines through the chooser empties all four titles.
    const int vorher = f->Skizze().Routen.Count();
    // Non-empty coloured titles, so that clearing them can be seen after the lines are added.
    f->Skizze().TitelFarbigText = "x";
    f->Skizze().UntertitelFarbigText = "y";
    std::string titel;
    {
        // The chooser is filled with 510 and confirmed with OK. Its result is passed back as the
        // answer of the modal request.
        ModalAntworter antworter([&](TModalAnfrage& a) -> int {
            auto* d = qobject_cast<TLinieOffnenDialog*>(a.Dialog);
            if (!d) return static_cast<int>(mrCancel);
            d->show();
            QApplication::processEvents();
            titel = QStringZuAnsi(d->windowTitle());
            d->EditLinie->clear();
            QTest::keyClicks(d->EditLinie, QStringLiteral("510"));
            QTest::mouseClick(d->ButtonOK, Qt::LeftButton);
            return d->result();
        });
        QTest::mouseClick(f->SpeedButtonLinienHinzufugen, Qt::LeftButton);
    }
    EXPECT_EQ(titel, "Linien hinzufügen");
    EXPECT_GT(f->Skizze().Routen.Count(), vorher);
    EXPECT_EQ(f->Skizze().Titel, "");
    EXPECT_EQ(f->Skizze().Untertitel, "");
    EXPECT_EQ(f->Skizze().TitelFarbigText, "");
    EXPECT_EQ(f->Skizze().UntertitelFarbigText, "");

    // The properties carry over to the next window.
    e.HStAbZOrder = 3;
    e.GroBraum = true;
    f->Zonen().Zonen.SetCommaText("101,103");
    // The mode list of the tariff-zone plan: S-Bahn and StadtBus only.
    f->Zonen().VMittel.Clear();
    f->Zonen().VMittel.AddModes({2, 11});
    f->resize(640, 500);
    QApplication::processEvents();
    const QSize groesse = f->size();
    f->close();
    // The first window is deleted before the second is built, so the second reads what the first
    // left behind.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Never shown, so SkFenster does not see it, and it is deleted by hand at the end.
    auto* zweites = new TLinienskizzenForm(nullptr, Haltestellen);
    EXPECT_EQ(zweites->size(), groesse);
    EXPECT_EQ(zweites->Skizze().Eigenschaften.HStAbZOrder, 3);
    EXPECT_TRUE(zweites->Skizze().Eigenschaften.GroBraum);
    EXPECT_EQ(zweites->Zonen().Zonen.GetCommaText(), "101,103");
    const TVerkehrsmittelListe& vmittel = zweites->Zonen().VMittel;
    ASSERT_EQ(vmittel.Count(), 2);
    EXPECT_EQ(vmittel.Items(0), 2);
    EXPECT_EQ(vmittel.Items(1), 11);
    delete zweites;
}

TEST_F(LinienskizzenFormTest, ReiseAusDemErgebnisfensterMarkiertUmstiegGruen) {
    LinienskizzenFensterAnmelden();
    // Two walks along rows the first trip of 510 serves: start, change point and destination.
    std::vector<int> zeilen;
    {
        // A window on the stack used only to read the plan. It is gone when the block ends.
        TLinienskizzenForm probe(nullptr, Haltestellen);
        const auto plan = probe.Aufbau().PlanHolen("510H", 1);
        ASSERT_TRUE(plan);
        // Rows are numbered from 1. A row counts as served by trip 1 when its time is above 0.
        for (int z = 1; z <= plan->GetHStAnz(); ++z)
            if (plan->GetZeit(1, z) > 0) zeilen.push_back(z);
    }
    // At least five served rows are needed, because the indices 0, 2 and 4 are used as start,
    // change and destination.
    ASSERT_GE(zeilen.size(), 5u);

    TLinienskizzenAuftrag auftrag;
    TLinienskizzenTeil erster;
    erster.Linie = "510H";
    erster.Verkehrstag = 1;
    erster.Teile = TLinienskizzenTeil::Erster;
    erster.Einstieg = zeilen[0];
    erster.Ausstieg = zeilen[2];
    erster.Fahrt = 1;
    erster.Fussweg = true;
    TLinienskizzenTeil letzter = erster;
    letzter.Teile = TLinienskizzenTeil::Letzter;
    // The second leg starts on the row where the first one ends, which makes that row the change
    // point.
    letzter.Einstieg = zeilen[2];
    letzter.Ausstieg = zeilen[4];
    auftrag.Teile = {erster, letzter};
    // The first element of each pair is read back through Titel, the second through TitelFarbig or
    // UntertitelFarbig.
    auftrag.Titel = {"Start - Ziel", "Start - Ziel farbig"};
    auftrag.Untertitel = {"Abfahrt 8.00", "Abfahrt 8.00 farbig"};
    // The registered service opens exactly one sketch window from the order.
    LinienausgabeDienste().LinienskizzenFormZeigen(nullptr, auftrag);
    ASSERT_EQ(SkFenster().size(), 1u);
    TLinienskizzenForm* f = SkFenster()[0];
    EXPECT_EQ(f->Skizze().Titel, "Start - Ziel");
    EXPECT_EQ(f->Skizze().TitelFarbig(), "Start - Ziel farbig");
    EXPECT_EQ(f->Skizze().UntertitelFarbig(), "Abfahrt 8.00 farbig");
    ASSERT_EQ(f->Skizze().Routen.Count(), 2);
    const TPolygon& a = *f->Skizze().Routen.Items(0);
    const TPolygon& b = *f->Skizze().Routen.Items(1);
    ASSERT_GT(a.Count(), 1);
    ASSERT_GT(b.Count(), 1);
    // The start is red, the change point green at the end of the first route and at the start of
    // the second, and the destination red.
    EXPECT_EQ(a.Items(0)->Fuellfarbe, SkizzeRot);
    EXPECT_EQ(a.Items(a.Count() - 1)->Fuellfarbe, SkizzeGruen);
    EXPECT_EQ(b.Items(0)->Fuellfarbe, SkizzeGruen);
    EXPECT_EQ(b.Items(b.Count() - 1)->Fuellfarbe, SkizzeRot);
    Bildschirmfoto(f, "LinienskizzenFormReise");
}

// A journey of two rides on the first trip of 510: boarding at its first served row, changing at the third
// and alighting at the fifth. Each leg is cut to its own rows, so the sketch holds two routes that meet at
// the change point; start and destination are red, the change point green on both routes.
TEST_F(LinienskizzenFormTest, ReiseMitZweiFahrtenMarkiertUmstiegGruen) {
    LinienskizzenFensterAnmelden();
    std::vector<int> zeilen;
    std::vector<std::int32_t> halte;  // the stop of each served row
    {
        TLinienskizzenForm probe(nullptr, Haltestellen);
        const auto plan = probe.Aufbau().PlanHolen("510H", 1);
        ASSERT_TRUE(plan);
        for (int z = 1; z <= plan->GetHStAnz(); ++z)
        {
            // The number of the stop assigned to the row, indexed by row number.
            const std::int32_t hst = plan->ZugeordneteHStNummer[static_cast<std::size_t>(z)];
            // A row is kept only if trip 1 serves it and its stop differs from the last kept one.
            // halte thus has no two equal neighbours and can be compared with the routes stop by
            // stop.
            if (plan->GetZeit(1, z) > 0 && (halte.empty() || halte.back() != hst)) {
                zeilen.push_back(z);
                halte.push_back(hst);
            }
        }
    }
    ASSERT_GE(zeilen.size(), 5u);

    TLinienskizzenAuftrag auftrag;
    TLinienskizzenTeil erster;
    erster.Linie = "510H";
    erster.Verkehrstag = 1;
    erster.Teile = TLinienskizzenTeil::Erster;
    erster.Einstieg = zeilen[0];
    erster.Ausstieg = zeilen[2];
    erster.Fahrt = 1;
    TLinienskizzenTeil letzter = erster;
    letzter.Teile = TLinienskizzenTeil::Letzter;
    letzter.Einstieg = zeilen[2];
    letzter.Ausstieg = zeilen[4];
    auftrag.Teile = {erster, letzter};
    auftrag.Titel = {"Start - Ziel", ""};
    auftrag.Untertitel = {"Abfahrt 8.00", ""};
    LinienausgabeDienste().LinienskizzenFormZeigen(nullptr, auftrag);
    ASSERT_EQ(SkFenster().size(), 1u);
    TLinienskizzenForm* f = SkFenster()[0];
    ASSERT_EQ(f->Skizze().Routen.Count(), 2);
    // The stops of a route, support points left out.
    const auto haltestellen = [](const TPolygon& p) {
        std::vector<std::int32_t> v;
        for (int i = 0; i < p.Count(); ++i)
            if (p.Items(i)->Nummer != 0 && p.Items(i)->Nummer < SkizzeStutzpunktNummern)
                v.push_back(std::abs(p.Items(i)->Nummer));
        return v;
    };
    const TPolygon& a = *f->Skizze().Routen.Items(0);
    const TPolygon& b = *f->Skizze().Routen.Items(1);
    EXPECT_EQ(haltestellen(a), (std::vector<std::int32_t>{halte[0], halte[1], halte[2]}));
    EXPECT_EQ(haltestellen(b), (std::vector<std::int32_t>{halte[2], halte[3], halte[4]}));
    EXPECT_EQ(a.Items(0)->Fuellfarbe, SkizzeRot);
    EXPECT_EQ(a.Items(a.Count() - 1)->Fuellfarbe, SkizzeGruen);
    EXPECT_EQ(b.Items(0)->Fuellfarbe, SkizzeGruen);
    EXPECT_EQ(b.Items(b.Count() - 1)->Fuellfarbe, SkizzeRot);
    // The change point's label is the green end point's.
    const int umstieg = f->Skizze().HStBeschriftungen.IndexOfNr(b.Items(0)->Nummer);
    ASSERT_GE(umstieg, 0);
    EXPECT_EQ(f->Skizze().HStBeschriftungen.Items(umstieg)->Randfarbe, SkizzeGruen);
    Bildschirmfoto(f, "LinienskizzenFormReiseMitFahrten");
}

// A journey of one ride shows both ends of its route green, a leg between others all its ends green.
TEST_F(LinienskizzenFormTest, ReiseMitEinerFahrtZeigtBeideEndenGruen) {
    LinienskizzenFensterAnmelden();
    TLinienskizzenAuftrag auftrag;
    TLinienskizzenTeil teil;
    teil.Linie = "510H";
    teil.Verkehrstag = 1;
    // One leg carries both flags and sets no boarding or alighting row, so the whole trip is drawn
    // with both ends green.
    teil.Teile = TLinienskizzenTeil::Erster | TLinienskizzenTeil::Letzter;
    teil.Fahrt = 1;
    auftrag.Teile = {teil};
    LinienausgabeDienste().LinienskizzenFormZeigen(nullptr, auftrag);
    ASSERT_EQ(SkFenster().size(), 1u);
    const TLinienskizze& s = SkFenster()[0]->Skizze();
    ASSERT_EQ(s.Routen.Count(), 1);
    const TPolygon& r = *s.Routen.Items(0);
    EXPECT_EQ(r.Items(0)->Fuellfarbe, SkizzeGruen);
    EXPECT_EQ(r.Items(r.Count() - 1)->Fuellfarbe, SkizzeGruen);
}

// A PDF file chosen in the print dialog serves that print only: the next print, whose dialog changes
// nothing, goes to the printer's earlier target and leaves the first file as it is.
TEST_F(LinienskizzenFormTest, DruckdateiAusDemDialogGiltNurFuerDiesenDruck) {
    // LinienskizzeZeigen opens the window directly, without the timetable window.
    TLinienskizzenForm* f = LinienskizzeZeigen("510H", 1);
    ASSERT_NE(f, nullptr);
    QApplication::processEvents();
    QTemporaryDir ordner;
    // The printer's target is set to vorher.pdf before the first print.
    const QString vorher = DruckerAufPdf(ordner, QStringLiteral("vorher.pdf"));
    const QString gewaehlt = ordner.filePath(QStringLiteral("gewaehlt.pdf"));
    {
        // The dialog answer sends this print alone to the chosen file.
        ModalAntworter antworter([&](TModalAnfrage& a) { return DruckdialogInDatei(a, gewaehlt); });
        QTest::mouseClick(f->SpeedButtonDrucken, Qt::LeftButton);
    }
    // The chosen file's content is replaced by a marker, so that a later overwrite would show.
    ASSERT_TRUE(PdfDurchMarkeErsetzen(gewaehlt, "Erster Druck"));
    EXPECT_FALSE(QFile::exists(vorher));
    // The first print left vorher.pdf unwritten, and afterwards the printer points at it again.
    EXPECT_EQ(EnhPrinter().Printer->outputFileName().toStdString(), vorher.toStdString());
    {
        // The second print's dialog is answered with OK and nothing changed, so the print goes to
        // vorher.pdf.
        ModalAntworter antworter(mrOk);
        QTest::mouseClick(f->SpeedButtonDrucken, Qt::LeftButton);
    }
    EXPECT_TRUE(DateiInhalt(gewaehlt) == QByteArray("Erster Druck")) << "the chosen file was overwritten";
    EXPECT_EQ(PdfFeld(Ausfuehren(QStringLiteral("pdfinfo"), {vorher}), "Pages"), "1");
}

// The sketch printed through the print dialog into a PDF file, with the program's fonts installed as the
// program installs them: its title shows the framed line number in the symbol font, which the file
// embeds, as the window and the picture copied from it do.
TEST_F(LinienskizzenFormTest, DruckDurchDenDialogZeigtDenLinienkasten) {
    // An empty returned string means the fonts were installed without error.
    ASSERT_EQ(ProgrammSchriftenInstallieren(ProgrammVerzeichnis, *TmpFont1, *TmpFont2, *TmpFont3, false), "");
    ASSERT_TRUE(SymbolSchriftenBereit());
    TLinienskizzenForm* f = LinienskizzeZeigen("510H", 1);
    ASSERT_NE(f, nullptr);
    QApplication::processEvents();
    QTemporaryDir ordner;
    const QString pdf = ordner.filePath(QStringLiteral("skizze.pdf"));
    ASSERT_TRUE(
        DurchDenDruckdialogInDatei([&] { QTest::mouseClick(f->SpeedButtonDrucken, Qt::LeftButton); }, pdf));
    EXPECT_TRUE(PdfEingebetteteSchriften(pdf).contains("OPNVSymbole2"))
        << Ausfuehren(QStringLiteral("pdffonts"), {pdf});
    const std::string text = AusfuehrenAnsi(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    // The symbol font gives the framed number back as "[510]".
    EXPECT_NE(text.find("[510]"), std::string::npos) << text.substr(0, 300);
    EXPECT_FALSE(PdfSeiteAlsBild(pdf, "Linienskizze_Druckdialog", 70).isNull());
}

// The print dialog proposes the sketch's lines as the PDF file's name (not the window's title, which is the
// same for every line), in the folder used last; lines added later join the name.
TEST_F(LinienskizzenFormTest, DruckdialogSchlaegtDieLinienAlsDateinamenVor) {
    QTemporaryDir ordner;
    // The last print folder is saved here and restored at the end, so the temporary folder does
    // not stay as the proposal.
    const QString altOrdner = LetzterDruckordner();
    LetzterDruckordnerSetzen(ordner.path());
    // An empty output name makes the proposal come from the sketch's lines rather than from an
    // earlier target.
    EnhPrinter().Printer->setOutputFileName(QString());
    EnhPrinter().Printer->setOutputFormat(QPrinter::PdfFormat);
    struct TSkizzenDruck {
        const char* Linie;
        const char* Dazu;   // lines added through the window afterwards; nullptr none
        const char* Datei;  // the file the real print dialog proposes
    };
    const TSkizzenDruck faelle[] = {
        {"510H", nullptr, "Linienverlauf_510H.pdf"},
        {"520R", nullptr, "Linienverlauf_520R.pdf"},
        {"510H", "520", "Linienverlauf_510H_520.pdf"},
    };
    for (const TSkizzenDruck& fall : faelle) {
        SCOPED_TRACE(fall.Datei);
        TLinienskizzenForm* f = LinienskizzeZeigen(fall.Linie, 1);
        ASSERT_NE(f, nullptr);
        // Adding 520 after opening joins it to the proposed name: 510H_520.
        if (fall.Dazu) f->LinienHinzufugen(fall.Dazu, 1, 0, 0, 0, false, 0);
        QApplication::processEvents();
        QString vorschlag;
        {
            ModalAntworter antworter([&](TModalAnfrage& a) {
                const std::string datei = fall.Datei;
                // The screenshot name is the file name with its four-character ".pdf" cut off.
                return EchterDruckdialog(a, vorschlag, {},
                                         "Linienskizze_Druckdialog_" + datei.substr(0, datei.size() - 4));
            });
            QTest::mouseClick(f->SpeedButtonDrucken, Qt::LeftButton);
            // Exactly one modal request is expected, namely the print dialog.
            ASSERT_EQ(antworter.Anfragen.size(), 1u);
        }
        EXPECT_EQ(vorschlag.toStdString(), ordner.filePath(QString::fromLatin1(fall.Datei)).toStdString());
        // The print was actually written to the proposed file in the temporary folder.
        ASSERT_TRUE(QFile::exists(ordner.filePath(QString::fromLatin1(fall.Datei))));
        f->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    LetzterDruckordnerSetzen(altOrdner);
}

TEST_F(LinienskizzenFormTest, DruckenKopierenUndExporte) {
    TLinienskizzenForm* f = LinienskizzeZeigen("510H", 1);
    ASSERT_NE(f, nullptr);
    QApplication::processEvents();

    // Print to PDF.
    QTemporaryDir ordner;
    const QString pdf = DruckerAufPdf(ordner, QStringLiteral("skizze.pdf"));
    // Only print dialogs are counted; any other request is simply answered OK.
    int druckdialoge = 0;
    {
        ModalAntworter antworter([&](TModalAnfrage& a) -> int {
            if (a.Art == TModalArt::Drucken) ++druckdialoge;
            return static_cast<int>(mrOk);
        });
        QTest::mouseClick(f->SpeedButtonDrucken, Qt::LeftButton);
    }
    EXPECT_EQ(druckdialoge, 1);
    // The window is enabled again after printing.
    EXPECT_TRUE(f->isEnabled());
    const std::string info = Ausfuehren(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_EQ(PdfFeld(info, "Pages"), "1");
    // The PDF title is the sketch's proposed file name without extension.
    EXPECT_EQ(PdfFeld(info, "Title"), "Linienverlauf_510H");
    double breite = 0, hoehe = 0;
    // pdfinfo gives the page size as "w x h". Both numbers must parse, and the width must exceed
    // the height.
    ASSERT_EQ(std::sscanf(PdfFeld(info, "Page size").c_str(), "%lf x %lf", &breite, &hoehe), 2) << info;
    EXPECT_GT(breite, hoehe) << "landscape: " << info;
    const std::string text = AusfuehrenAnsi(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_NE(text.find("Erstellt mit Quorada"), std::string::npos) << text;
    ASSERT_GT(f->Skizze().Routen.Count(), 0);
    // The number of the first point of the first route, sign dropped. Only the first six
    // characters of that stop's name are searched in the text.
    const int nr = std::abs(f->Skizze().Routen.Items(0)->Items(0)->Nummer);
    const std::string name = Haltestellen->GetHaltestelle(nr)->Name;
    EXPECT_NE(text.find(name.substr(0, 6)), std::string::npos) << name << "\n" << text;

    // A failing print: an error box, the window enabled again.
    {
        // The folders in this path are never created, so writing the file fails.
        EnhPrinter().Printer->setOutputFileName(ordner.filePath(QStringLiteral("fehlt/nicht/da.pdf")));
        std::vector<std::string> meldungen;
        ModalAntworter antworter([&](TModalAnfrage& a) -> int {
            if (a.Art != TModalArt::Drucken) meldungen.push_back(a.Text);
            return static_cast<int>(mrOk);
        });
        f->PopupItemDruckenClick();
        // The failed print gives exactly one message besides any print dialog.
        EXPECT_EQ(meldungen.size(), 1u);
        EXPECT_TRUE(f->isEnabled());
    }

    // Copy: a PDF page of 160 x 120 mm and a picture of 640 x 480 pixels.
    QGuiApplication::clipboard()->clear();
    f->PopupItemKopieren->trigger();
    const QMimeData* daten = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(daten, nullptr);
    const QImage bild = qvariant_cast<QImage>(daten->imageData());
    EXPECT_EQ(bild.size(), QSize(640, 480));
    EXPECT_GT(SkFarbigePixel(bild), 500);
    bild.save(QString::fromStdString((BildOrdner() / "LinienskizzeZwischenablage.png").string()));
    // The same clipboard entry also carries the page as PDF bytes under application/pdf.
    const QByteArray seite = daten->data(QStringLiteral("application/pdf"));
    ASSERT_FALSE(seite.isEmpty());
    const QString kopie = ordner.filePath(QStringLiteral("kopie.pdf"));
    {
        QFile d(kopie);
        ASSERT_TRUE(d.open(QIODevice::WriteOnly));
        d.write(seite);
    }
    const std::string kopieInfo = Ausfuehren(QStringLiteral("pdfinfo"), {kopie});
    // 160 x 120 mm are 453.5 x 340.2 points.
    double kb = 0, kh = 0;
    ASSERT_EQ(std::sscanf(PdfFeld(kopieInfo, "Page size").c_str(), "%lf x %lf", &kb, &kh), 2) << kopieInfo;
    EXPECT_NEAR(kb, 453.5, 1.0);
    EXPECT_NEAR(kh, 340.2, 1.0);
    EXPECT_NE(AusfuehrenAnsi(QStringLiteral("pdftotext"), {kopie, QStringLiteral("-")}).find("Erstellt mit"),
              std::string::npos);

    // The stop list: proposed file name, the list of the routes written.
    std::string vorschlag;
    const QString csv = ordner.filePath(QStringLiteral("hst.csv"));
    {
        ModalAntworter antworter([&](TModalAnfrage& a) -> int {
            // Only a save-file request is expected. The proposed name is recorded and replaced by
            // the temporary path.
            EXPECT_EQ(a.Art, TModalArt::DateiSpeichern);
            vorschlag = a.DateiName;
            a.DateiName = QStringZuAnsi(csv);
            return static_cast<int>(mrOk);
        });
        f->PopupItemHstExportClick();
    }
    EXPECT_EQ(vorschlag, "LinSkizzHSt.csv");
    // After the export, the stop-export command is disabled.
    EXPECT_FALSE(f->PopupItemHstExport->isEnabled());
    QFile datei(csv);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QByteArray inhalt = datei.readAll();
    EXPECT_TRUE(inhalt.startsWith("NAME40;NAME30;NAMEZIEL;GKX;GKY;NR\r\n")) << inhalt.left(80).toStdString();
    std::string erwartet;
    // The expected file is rebuilt from SkizzenHaltestellenListe, each line ending in CRLF, and
    // the whole file must match it.
    for (const std::string& z : SkizzenHaltestellenListe(f->Skizze().Routen, *Haltestellen))
        erwartet += z + "\r\n";
    EXPECT_EQ(inhalt.toStdString(), erwartet);

    // The map script on the clipboard as text.
    f->ActionKopierenAlsLeafletScript->trigger();
    const std::string script = QStringZuAnsi(QGuiApplication::clipboard()->text());
    // rfind at position 0 checks that the script begins with its comment header.
    EXPECT_EQ(script.rfind("/* Erstellt von Quorada 5.4s am ", 0), 0u) << script.substr(0, 80);
    EXPECT_NE(script.find("var latlngs = ["), std::string::npos);
    EXPECT_NE(script.find("L.marker(["), std::string::npos);
}

TEST_F(LinienskizzenFormTest, TarifzonenplanNurInDenAusgabenDesVerbunds) {
    Versionsdaten = std::make_unique<TVersionsdaten>();
    // With ZMKAusgabe set, the tariff-zone plan button is enabled.
    Versionsdaten->ZMKAusgabe = true;
    auto* f = new TLinienskizzenForm(nullptr, Haltestellen);
    f->show();
    QApplication::processEvents();
    ASSERT_TRUE(f->SpeedButtonTarifzonenPlan->isEnabled());
    f->Zonen().Zonen.SetCommaText("000");
    std::string titel;
    {
        ModalAntworter antworter([&](TModalAnfrage& a) -> int {
            auto* d = qobject_cast<TTarifzonenplanDialog*>(a.Dialog);
            if (!d) return static_cast<int>(mrOk);
            d->show();
            QApplication::processEvents();
            titel = QStringZuAnsi(d->windowTitle());
            // Cancelling leaves the zones at "000".
            QTest::mouseClick(d->ButtonAbbrechen, Qt::LeftButton);
            return static_cast<int>(mrCancel);
        });
        QTest::mouseClick(f->SpeedButtonTarifzonenPlan, Qt::LeftButton);
    }
    EXPECT_EQ(titel, "Tarifzonenplan");
    EXPECT_EQ(f->Zonen().Zonen.GetCommaText(), "000");
    {
        ModalAntworter antworter([&](TModalAnfrage& a) -> int {
            auto* d = qobject_cast<TTarifzonenplanDialog*>(a.Dialog);
            if (!d) return static_cast<int>(mrOk);
            d->show();
            QApplication::processEvents();
            d->EditTarifzonen->clear();
            QTest::keyClicks(d->EditTarifzonen, QStringLiteral("101 103"));
            QTest::mouseClick(d->ButtonOK, Qt::LeftButton);
            return d->result() == QDialog::Accepted ? static_cast<int>(mrOk) : static_cast<int>(mrCancel);
        });
        // The same dialog is reached through the popup menu item instead of the button.
        f->PopupItemTarifzonenplan->trigger();
    }
    // The blank-separated entry is stored and reads back comma-separated.
    EXPECT_EQ(f->Zonen().Zonen.GetCommaText(), "101,103");
    // Reset so that later tests see no edition flags.
    Versionsdaten.reset();
}

// The hidden journey-list commands, run through their handlers: the list written without the start stop,
// the travel times read back colour the points they name.
TEST_F(LinienskizzenFormTest, FahrtwunschlisteUndReisezeitenUeberIhreHandler) {
    TLinienskizzenForm* f = LinienskizzeZeigen("510H", 1);
    ASSERT_NE(f, nullptr);
    ASSERT_GT(f->Skizze().Routen.Count(), 0);
    const TPolygon& route = *f->Skizze().Routen.Items(0);
    const int start = std::abs(route.Items(0)->Nummer);
    QTemporaryDir ordner;
    const QString liste = ordner.filePath(QStringLiteral("fwl.txt"));
    std::string filter;
    {
        ModalAntworter antworter([&](TModalAnfrage& a) -> int {
            // One responder handles the dialog first and then the save request. Any request that
            // is not the dialog must be DateiSpeichern.
            if (auto* d = qobject_cast<TFahrtwunschlisteErstellenDialog*>(a.Dialog)) {
                d->show();
                QApplication::processEvents();
                d->EditStartNr->setText(QString::number(start));
                d->EditDatum->setText(QStringLiteral("10.12.2026"));
                d->EditSZZeit->setText(QStringLiteral("8.15"));
                QTest::mouseClick(d->ButtonOK, Qt::LeftButton);
                return d->result() == QDialog::Accepted ? static_cast<int>(mrOk) : static_cast<int>(mrCancel);
            }
            EXPECT_EQ(a.Art, TModalArt::DateiSpeichern);
            filter = a.Filter;
            a.DateiName = QStringZuAnsi(liste);
            return static_cast<int>(mrOk);
        });
        // The handler is called directly, because the command itself is hidden.
        f->PopupItemFahrtwunschlisteClick();
    }
    EXPECT_EQ(filter, "Fahrtwunschlisten (*.txt)|*.txt|Alle Dateien (*.*)|*.*");
    QFile datei(liste);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QList<QByteArray> zeilen = datei.readAll().split('\n');
    ASSERT_GT(zeilen.size(), 2);
    EXPECT_EQ(zeilen[0].trimmed().toStdString(),
              "STARTKAT;STARTNR;STARTNAME;ZIELKAT;ZIELNR;ZIELNAME;UBERHST;DATUM;SZZEIT1;SZZEIT2;ZEITART");
    std::set<std::string> ziele;
    // In every data row, field 1 is the start and field 4 a different stop, with each target at
    // most once. Rows with fewer than five fields, such as the trailing empty line, are skipped.
    for (int i = 1; i < zeilen.size(); ++i) {
        const QList<QByteArray> felder = zeilen[i].trimmed().split(';');
        if (felder.size() < 5) continue;
        EXPECT_EQ(felder[1].toInt(), start);
        EXPECT_NE(felder[4].toInt(), start);
        EXPECT_TRUE(ziele.insert(felder[4].toStdString()).second) << "twice: " << felder[4].toStdString();
    }
    EXPECT_FALSE(ziele.empty());

    // Travel times: the route's last stop gets DAUER 5, the route turns silver.
    const int ziel = std::abs(route.Items(route.Count() - 1)->Nummer);
    // A table with a single record: the route's last stop with DAUER 5, saved to a file for the
    // open request.
    TReisezeitUbersicht tabelle;
    auto rec = std::make_unique<TReisezeitUbersichtRec>();
    rec->ZIELNR = ziel;
    rec->DAUER = 5;
    tabelle.Add(std::move(rec));
    const QString zeiten = ordner.filePath(QStringLiteral("zeiten.txt"));
    tabelle.SaveToFile(QStringZuAnsi(zeiten));
    {
        ModalAntworter antworter([&](TModalAnfrage& a) -> int {
            EXPECT_EQ(a.Art, TModalArt::DateiOeffnen);
            filter = a.Filter;
            a.DateiName = QStringZuAnsi(zeiten);
            return static_cast<int>(mrOk);
        });
        f->PopupItemReisezeitenClick();
    }
    EXPECT_EQ(filter, "Reisezeiten (*.txt)|*.txt|Alle Dateien (*.*)|*.*");
    const TPolygonPunkt& p = *route.Items(route.Count() - 1);
    // The point named in the table is filled with this colour and given radius 0.1.
    EXPECT_EQ(p.Fuellfarbe, PaletteRGB(96, 0, 128));
    EXPECT_DOUBLE_EQ(p.Radius, 0.1);
    EXPECT_EQ(route.Linienfarbe, SkizzeSilber);
    // Running the handlers does not make the hidden command visible.
    EXPECT_FALSE(f->PopupItemFahrtwunschliste->isVisible());
}

}  // namespace
