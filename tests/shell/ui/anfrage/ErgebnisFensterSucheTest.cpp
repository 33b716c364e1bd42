// The result window while the program searches (the search command with its driver and search window, the
// journeys into the result window): after every pass the window shows what a full update of it shows (its
// commands enabled, ticked, visible and captioned alike, the same hints, rows, status panels and glyphs),
// and a search over a time range ends with the glyphs and hints of a time range.
#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "planner/anfrage/Fahrtwunsch.h"
#include "planner/fahrt/Fahrten.h"
#include "planner/grund/PlanerUmgebung.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "shell/anfrage/SuchBefehl.h"
#include "shell/anfrage/SuchTreiber.h"
#include "shell/fahrt/AnzeigeFahrt.h"
#include "shell/ui/anfrage/ErgebnisFenster.h"
#include "shell/ui/anfrage/FensterSuchTreiber.h"
#include "shell/ui/fahrt/FahrtDetailListe.h"
#include "shell/ui/fahrt/FahrtenAusgabeForm.h"
#include "tests/common/Bildschirmfoto.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/TestOrdner.h"
#include "tests/shell/BeispielGlobaleObjekte.h"
#include "tests/shell/ui/fahrt/SuchBefehlImTest.h"
#include "timetable/GlobaleObjekte.h"

namespace {

std::string Bildkennung(const QIcon& icon) {
    const QImage bild = icon.pixmap(QSize(20, 20)).toImage();
    return std::to_string(std::hash<std::string_view>{}(std::string_view(
        reinterpret_cast<const char*>(bild.constBits()), static_cast<std::size_t>(bild.sizeInBytes()))));
}

// What the window shows, line by line: every command (enabled, ticked, hidden, caption, hint), every toolbar
// button, the status panels, the list name, the caption, the rows of both lists and the shown journey.
std::vector<std::string> Zustand(TFahrtenAusgabeForm& f) {
    std::vector<std::string> z;
    for (const auto& [name, a] : f.Aktionen)
        z.push_back(name + (a->isEnabled() ? " an" : " aus") + (a->isChecked() ? " [x]" : "") +
                    (a->isVisible() ? "" : " verborgen") + " " + QStringZuAnsi(a->text()) + " | " +
                    QStringZuAnsi(a->toolTip()));
    for (const QToolButton* b : f.ToolBar->findChildren<QToolButton*>())
        z.push_back(QStringZuAnsi(b->objectName()) + (b->isEnabled() ? " an" : " aus") +
                    (b->isChecked() ? " [x]" : "") + " " + QStringZuAnsi(b->text()) + " | " +
                    QStringZuAnsi(b->toolTip()) + " " + Bildkennung(b->icon()));
    for (const QLabel* l : f.StatusPanel) z.push_back("Status " + QStringZuAnsi(l->text()));
    z.push_back("Liste " + QStringZuAnsi(f.LabelAktBox->text()) +
                (f.LabelAktBox->isVisibleTo(&f) ? " sichtbar" : ""));
    z.push_back("Titel " + QStringZuAnsi(f.windowTitle()) + (f.isEnabled() ? " an" : " aus"));
    z.push_back("Fahrten " + std::to_string(f.ListBoxFahrten->count()) + " Zeile " +
                std::to_string(f.ListBoxFahrten->currentRow()) + " gewählt " +
                std::to_string(f.Ausgabe().AktFahrt));
    std::string codes;
    for (const std::string& c : f.ListBoxFahrt->Codes()) codes += c + ";";
    z.push_back("Fahrt " + codes + " Punkte " + std::to_string(f.AnzeigeFahrt->Anzahl()));
    return z;
}

// The window's full update, as it was made after every pass before: the search result chosen again with
// the display built anew from the shown journey, the glyphs of the list's mode, the printer asked again.
void VollAktualisieren(TFahrtenAusgabeForm& f) {
    const bool chronologisch = f.Ausgabe().Chronologisch;
    f.ListeWaehlen(false);
    f.ChronologischSetzen(chronologisch);
    f.DruckerBeschreibungHolen();
}

// The result window of the program, which after every pass notes what it shows, then updates itself fully
// and notes that too.
class TGepruefteErgebnisse : public TErgebnisFenster {
public:
    using TErgebnisFenster::TErgebnisFenster;
    int ErgebnisZeigen() override {
        const int beine = TErgebnisFenster::ErgebnisZeigen();
        Nachher.push_back(Zustand(Fenster()));
        VollAktualisieren(Fenster());
        Voll.push_back(Zustand(Fenster()));
        return beine;
    }
    std::vector<std::vector<std::string>> Nachher, Voll;
};

class ErgebnisFensterSucheTest : public ::testing::Test {
protected:
    // Loaded first, freed last: every other member may use the global objects.
    BeispielGlobaleObjekte beispiel{BeispielOrdner()};

    void SetUp() override {
        wunsch = BeispielWunsch(umgebung);
        altePumpe = EreignisPumpeSetzen([] { QCoreApplication::processEvents(); });
        ergebnis = std::make_unique<TGepruefteErgebnisse>(umgebung, &hauptfenster);
        // The command lives as long as the window, as the main window's does: the result window points at
        // its copy of the request.
        befehl = std::make_unique<TSuchBefehl>(
            *wunsch, umgebung,
            SuchBefehlFenster([this]() -> TErgebnisAusgabe& { return *ergebnis; }, umgebung, &hauptfenster));
    }
    void TearDown() override {
        ergebnis.reset();
        EreignisPumpeSetzen(altePumpe);
    }

    void Suchen(bool methodeB) {
        DesktopEinstellungen->ASternVerwenden = true;
        DesktopEinstellungen->QdAlgorithmusVerwenden = methodeB;
        befehl->SucheAusfuehren();
        QApplication::processEvents();
    }

    // Each pass showed what the full update shows; the passes showed something.
    void PaesseGleich() {
        ASSERT_EQ(ergebnis->Nachher.size(), ergebnis->Voll.size());
        ASSERT_FALSE(ergebnis->Nachher.empty());
        for (std::size_t p = 0; p < ergebnis->Nachher.size(); ++p)
            EXPECT_EQ(ergebnis->Nachher[p], ergebnis->Voll[p]) << "pass " << p + 1;
    }

    TPlanerUmgebung umgebung;
    std::unique_ptr<TFahrtwunsch> wunsch;
    std::unique_ptr<TSuchBefehl> befehl;
    QWidget hauptfenster;
    std::unique_ptr<TGepruefteErgebnisse> ergebnis;
    // No message is expected; a line plan that cannot be read would be one.
    ModalAntworter antworter{[](TModalAnfrage& a) {
        ADD_FAILURE() << a.Text;
        return static_cast<int>(mrOk);
    }};

private:
    TPumpFunktion altePumpe;
};

}  // namespace

TEST_F(ErgebnisFensterSucheTest, NachJedemPassZeigtDasFensterWasEineVolleAktualisierungZeigt) {
    // Methods A and B: several passes, the list growing from pass to pass.
    Suchen(true);
    PaesseGleich();
    ASSERT_GE(ergebnis->Nachher.size(), 2u);
    EXPECT_NE(ergebnis->Nachher.front(), ergebnis->Nachher.back()) << "the passes changed what shows";
    TFahrtenAusgabeForm& f = ergebnis->Fenster();
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(f.isEnabled());
    ASSERT_GT(f.ListBoxFahrten->count(), 1);
    EXPECT_EQ(QStringZuAnsi(f.SpeedButtonBesser->toolTip()), "Bessere Fahrt");
    // The window after the search as a full update leaves it.
    const std::vector<std::string> danach = Zustand(f);
    VollAktualisieren(f);
    EXPECT_EQ(danach, Zustand(f));
    Bildschirmfoto(f, "FahrtenAusgabeForm_NachPaessen");

    // A second search into the same window, where the first one's journeys show: the same again.
    ergebnis->Nachher.clear();
    ergebnis->Voll.clear();
    wunsch->Zeit1 = wunsch->Zeit2 = 1000;
    Suchen(true);
    PaesseGleich();
}

TEST_F(ErgebnisFensterSucheTest, EinZeitbereichEndetMitDenPfeilenEinesZeitbereichs) {
    wunsch->Zeit1 = 600;
    wunsch->Zeit2 = 1000;
    Suchen(false);
    PaesseGleich();
    TFahrtenAusgabeForm& f = ergebnis->Fenster();
    EXPECT_TRUE(f.Ausgabe().Chronologisch);
    ASSERT_GT(f.ListBoxFahrten->count(), 1);
    EXPECT_EQ(QStringZuAnsi(f.SpeedButtonBesser->toolTip()), "Vorige Fahrt");
    EXPECT_EQ(QStringZuAnsi(f.SpeedButtonSchlechter->toolTip()), "Nächste Fahrt");
    const std::vector<std::string> danach = Zustand(f);
    VollAktualisieren(f);
    EXPECT_EQ(danach, Zustand(f));
}

// Disabled while a search runs, the window greys its menu bar (whose menus belong to the window without
// being its children) and refuses a click on it.
TEST_F(ErgebnisFensterSucheTest, DasGesperrteFensterSperrtSeineMenueleiste) {
    TFahrtenAusgabeForm& f = ergebnis->Fenster();
    f.resize(720, 420);
    f.show();
    ergebnis->Vorbereiten();
    QApplication::processEvents();
    EXPECT_FALSE(f.menuBar()->isEnabled());
    const QImage gesperrt = Bildschirmfoto(f, "FahrtenAusgabeForm_Gesperrt");
    for (QAction* a : f.menuBar()->actions()) {
        ASSERT_NE(a->menu(), nullptr);
        EXPECT_EQ(a->menu()->parent(), nullptr) << QStringZuAnsi(a->menu()->objectName());
    }
    ergebnis->Freigeben();
    QApplication::processEvents();
    EXPECT_TRUE(f.menuBar()->isEnabled());
    const QImage frei = Bildschirmfoto(f, "FahrtenAusgabeForm_Frei");
    // The menu bar's titles are painted in another colour while the window is disabled.
    const QRect leiste = f.menuBar()->geometry();
    EXPECT_NE(gesperrt.copy(leiste), frei.copy(leiste));
}
