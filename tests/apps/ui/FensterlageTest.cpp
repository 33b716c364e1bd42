// The windows users met below the screen's edge, opened as the program opens them on the sample: the school,
// pupil and group editors and the departure and arrival plan window. From a stored place that no longer
// fits the screen (where users met them: the editors at y = 595 with height 420, the plan window at y = 535
// with height 480 on a screen 1000 high; from a larger screen; larger than the screen) and without one, each
// opens whole inside the available area of its screen, its frame included, and stores that place back as
// it closes. Checked offscreen (a screen 800 x 800) and on a real X display with a window manager (Xvfb
// 1280x1000 and openbox), where the test runs itself again as a child process.
#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "foundation/system/ModalSeam.h"
#include "line_outputs/abanplan/AbAnPlan.h"
#include "line_outputs/abanplan/AbAnPlanDaten.h"
#include "line_outputs/ui/abanplan/AbAnPlanForm.h"
#include "school_statistics/ui/editoren/BPVListenEditor.h"
#include "settings/ablage/WindowData.h"
#include "settings/module/EditorEinstellungen.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "tests/common/Bildschirmfoto.h"
#include "tests/common/FensterPlatz.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/RegistryImTempOrdner.h"
#include "tests/common/TestOrdner.h"
#include "tests/common/XSitzung.h"
#include "tests/shell/BeispielGlobaleObjekte.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/haltestellen/Haltestellen.h"

namespace {

// Hands the window, shown and placed, to the check; the window is closed afterwards.
using TFensterPruefen = std::function<void(QWidget&)>;

// Opens an editor as the menu does (modally); the check runs once it is shown, then it is closed without
// saving.
template <bool (*Zeigen)(QWidget*)>
void LageEditorOeffnen(const TFensterPruefen& pruefen) {
    bool gesehen = false;
    QTimer suche;
    suche.setInterval(5);
    QObject::connect(&suche, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* editor = qobject_cast<TBPVListenEditor*>(w); editor && editor->isVisible()) {
                suche.stop();
                gesehen = true;
                pruefen(*editor);
                ModalAntworter nein(mrNo);
                editor->close();
                return;
            }
    });
    suche.start();
    EXPECT_TRUE(Zeigen(nullptr));
    EXPECT_TRUE(gesehen);
}

// Opens the plan window of Rabenwald Marktplatz on Mondays to Fridays as the timetable window's command
// does, and closes it after the check.
void LageAbAnPlanOeffnen(const TFensterPruefen& pruefen) {
    TAbAnPlanDaten daten;
    daten.HSt = Haltestellen->NummerVonNameOhneSteuerzeichen("Rabenwald Marktplatz");
    ASSERT_GT(daten.HSt, 0);
    daten.VTage.Add(1);
    auto plan = std::make_unique<TAbAnPlan>();
    plan->Erstellen(daten, daten.VTage);
    TAbAnPlanForm* form = AbAnPlanFormZeigen(std::move(plan));
    pruefen(*form);
    form->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct TLageFenster {
    const char* Name;
    TWindowData& (*Platz)();
    void (*Oeffnen)(const TFensterPruefen&);
    int Oben, Hoehe;  // the stored place where users met it
};

const TLageFenster kLageFenster[] = {
    {"Schulen", []() -> TWindowData& { return DesktopEinstellungen->BPVSchulenEditorFormData; },
     &LageEditorOeffnen<&SchulenEditorZeigen>, 595, 420},
    {"Schueler", []() -> TWindowData& { return DesktopEinstellungen->BPVSchulerEditorFormData; },
     &LageEditorOeffnen<&SchulerEditorZeigen>, 595, 420},
    {"Gruppen", []() -> TWindowData& { return DesktopEinstellungen->BPVGruppenEditorFormData; },
     &LageEditorOeffnen<&GruppenEditorZeigen>, 595, 420},
    {"AbAnPlan", []() -> TWindowData& { return DesktopEinstellungen->AbAnPlanForm; }, &LageAbAnPlanOeffnen,
     535, 480},
};

enum class TGespeichert { UnterDemRand, VonEinemGroesserenBildschirm, GroesserAlsDerBildschirm, Keiner };

struct TLageFall {
    TLageFenster Fenster;
    TGespeichert Platz;
};

const char* LagePlatzName(TGespeichert p) {
    switch (p) {
        case TGespeichert::UnterDemRand:
            return "UnterDemRand";
        case TGespeichert::VonEinemGroesserenBildschirm:
            return "VonEinemGroesserenBildschirm";
        case TGespeichert::GroesserAlsDerBildschirm:
            return "GroesserAlsDerBildschirm";
        case TGespeichert::Keiner:
            return "OhneGespeichertenPlatz";
    }
    return "";
}

std::string LageFallName(const TLageFall& f) {
    return std::string(f.Fenster.Name) + "_" + LagePlatzName(f.Platz);
}

void PrintTo(const TLageFall& fall, std::ostream* aus) {
    *aus << LageFallName(fall);
}

std::vector<TLageFall> LageFaelle() {
    std::vector<TLageFall> faelle;
    for (const TLageFenster& f : kLageFenster)
        for (TGespeichert p : {TGespeichert::UnterDemRand, TGespeichert::VonEinemGroesserenBildschirm,
                               TGespeichert::GroesserAlsDerBildschirm, TGespeichert::Keiner})
            faelle.push_back({f, p});
    return faelle;
}

class Fensterlage : public ::testing::TestWithParam<TLageFall> {
protected:
    void SetUp() override {
        EditorEinstellungen->AbAnPlanAnsichtEchtzeit = false;  // no lamps ticking
    }

    RegistryImTempOrdner registry;
    BeispielGlobaleObjekte beispiel{BeispielOrdner()};
};

TEST_P(Fensterlage, OeffnetGanzImVerfuegbarenBereich) {
    const TLageFall& fall = GetParam();
    TWindowData& platz = fall.Fenster.Platz();
    platz.Clear();
    constexpr int links = 100;
    switch (fall.Platz) {
        case TGespeichert::UnterDemRand:
            platz.SetBounds({links, fall.Fenster.Oben, links + 900, fall.Fenster.Oben + fall.Fenster.Hoehe});
            break;
        case TGespeichert::VonEinemGroesserenBildschirm:
            platz.SetBounds({1700, 1300, 1700 + 900, 1300 + 500});
            break;
        case TGespeichert::GroesserAlsDerBildschirm:
            platz.SetBounds({-40, -30, 2400, 1600});
            break;
        case TGespeichert::Keiner:
            break;
    }
    QRect rahmen, client;
    QRect bereich;
    fall.Fenster.Oeffnen([&](QWidget& fenster) {
        FensterPlatzAbwarten(&fenster);
        // The frame as the window system has it: a widget may still hold the frame it knew before the
        // window manager framed it, where the window manager left the client area where it was.
        rahmen = fenster.windowHandle()->frameGeometry();
        client = fenster.geometry();
        bereich = fenster.screen()->availableGeometry();
        if (fall.Platz == TGespeichert::UnterDemRand)
            Bildschirmfoto(fenster, "Fensterlage_" + std::string(fall.Fenster.Name) + "_" +
                                        QGuiApplication::platformName().toStdString());
        const std::string wo = FensterPlatzText(rahmen) + " in " + FensterPlatzText(bereich);
        EXPECT_TRUE(bereich.contains(rahmen)) << wo;
        EXPECT_GE(fenster.width(), fenster.minimumSizeHint().width()) << wo;
        EXPECT_GE(fenster.height(), fenster.minimumSizeHint().height()) << wo;
        if (fall.Platz == TGespeichert::UnterDemRand) {
            // Up just so far that its frame ends at the bottom; across it stays where it was when it fits.
            EXPECT_EQ(rahmen.bottom(), bereich.bottom()) << wo;
            if (links + rahmen.width() <= bereich.right() + 1) {
                EXPECT_EQ(rahmen.left(), links) << wo;
            }
        }
    });
    ASSERT_FALSE(rahmen.isEmpty());
    // The record keeps the fitted place: the frame's corner and the size of the client area.
    const TFormRechteck gespeichert = platz.GetBounds();
    EXPECT_EQ(QPoint(gespeichert.Left, gespeichert.Top), rahmen.topLeft());
    EXPECT_EQ(QSize(gespeichert.Right - gespeichert.Left, gespeichert.Bottom - gespeichert.Top),
              client.size());
}

INSTANTIATE_TEST_SUITE_P(Fenster, Fensterlage, ::testing::ValuesIn(LageFaelle()),
                         [](const ::testing::TestParamInfo<TLageFall>& info) {
                             return LageFallName(info.param);
                         });

// The same windows on a real X display under a window manager, which frames them with a title bar and
// borders of its own and places those without a stored place itself.
TEST(FensterlageMitFensterverwaltung, UnterOpenbox) {
    XSitzung x;
    if (!x.Verfuegbar) GTEST_SKIP() << x.Grund;
    x.TestsAlsKind(QStringLiteral("Fenster/Fensterlage.*"));
}

}  // namespace
