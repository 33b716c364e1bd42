// Window records as a clerk meets them over many uses: a window opened, closed, its record stored and
// the window opened again from it must come back with exactly the same frame, ten times in a row. The
// frame is what the window manager draws around the client area, so this is checked twice: offscreen,
// whose windows carry a small frame of their own, and on a real X display with a window manager (Xvfb
// and openbox), where the test runs itself again as a child process.
#include <gtest/gtest.h>

#include <QtCore/QElapsedTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>
#include <functional>
#include <vector>

#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/FormHelfer.h"
#include "planner/anfrage/Fahrttag.h"
#include "planner/grund/PlanerUmgebung.h"
#include "settings/ablage/WindowData.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "settings/programm/GrundEinstellungen.h"
#include "shell/start/PlanerUmgebungBinden.h"
#include "shell/ui/anfrage/TagEingabeDialog.h"
#include "shell/ui/anfrage/UhrzeitEingabeDialog.h"
#include "shell/ui/auswahl/HaltestellenDialog.h"
#include "shell/ui/auswahl/HierHaltestelleWahlAnbinden.h"
#include "shell/ui/bausteine/DialogHelfer.h"
#include "shell/ui/fahrt/FahrtenAusgabeForm.h"
#include "shell/ui/fahrt/RuckfahrtZeitDialog.h"
#include "tests/common/Bildschirmfoto.h"
#include "tests/common/FensterPlatz.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/TestOrdner.h"
#include "tests/common/XSitzung.h"
#include "tests/shell/BeispielGlobaleObjekte.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/haltestellen/Ort.h"

namespace {

constexpr int Durchgaenge = 10;

// The frames of the runs are all the frame of the first, and the first stands where the record said.
void AlleGleich(const std::vector<QRect>& rahmen, const QPoint& gespeichert, const std::string& fenster) {
    ASSERT_EQ(rahmen.size(), static_cast<std::size_t>(Durchgaenge)) << fenster;
    EXPECT_EQ(rahmen[0].topLeft(), gespeichert) << fenster << ": " << FensterPlatzText(rahmen[0]);
    for (std::size_t i = 1; i < rahmen.size(); ++i)
        EXPECT_EQ(rahmen[i], rahmen[0])
            << fenster << " run " << i << ": " << FensterPlatzText(rahmen[i]) << " after " << FensterPlatzText(rahmen[0]);
}

class FensterPlatz : public ::testing::Test {
protected:
    FensterPlatz() { PlanerUmgebungBinden(umgebung); }

    // Answers a modal dialog: shown, framed, its frame noted, then closed with "Abbrechen".
    int Antworten(TModalAnfrage& a, std::vector<QRect>& rahmen) {
        auto* dialog = qobject_cast<QDialog*>(a.Dialog);
        if (!dialog) return static_cast<int>(mrCancel);
        dialog->show();
        FensterPlatzAbwarten(dialog);
        rahmen.push_back(dialog->frameGeometry());
        if (rahmen.size() == 1) Bildschirmfoto(dialog, "FensterPlatz_" + dialog->objectName().toStdString());
        for (QPushButton* b : dialog->findChildren<QPushButton*>())
            if (b->objectName() == QStringLiteral("ButtonAbbrechen") && b->isVisible()) {
                QTest::mouseClick(b, Qt::LeftButton);
                return dialog->result();
            }
        dialog->reject();
        return dialog->result();
    }

    BeispielGlobaleObjekte beispiel{BeispielOrdner()};
    TPlanerUmgebung umgebung;
};

// The result window: created from its record, shown, closed; its record stored as it closes.
TEST_F(FensterPlatz, ZehnmalGespeichertZehnmalGleich_Ergebnisfenster) {
    TWindowData& platz = DesktopEinstellungen->FahrtenAusgabeForm;
    platz.SetBounds({90, 70, 90 + 700, 70 + 460});
    platz.SetState(TWindowData::StateNormal);
    std::vector<QRect> rahmen;
    for (int i = 0; i < Durchgaenge; ++i) {
        auto fenster = std::make_unique<TFahrtenAusgabeForm>(umgebung);
        fenster->Ausgabe().EwigeListeSchreiben = [](TFahrten&, const std::string&) { return std::string(); };
        fenster->show();
        FensterPlatzAbwarten(fenster.get());
        rahmen.push_back(fenster->frameGeometry());
        if (i == 0) Bildschirmfoto(*fenster, "FensterPlatz_Ergebnisfenster");
        fenster->close();
        fenster.reset();
    }
    AlleGleich(rahmen, QPoint(90, 70), "FahrtenAusgabeForm");
    EXPECT_EQ(QPoint(platz.Left, platz.Top), QPoint(90, 70));
}

// The place chooser of the settings' 'Hier' stop: its whole bounds from and into its record.
TEST_F(FensterPlatz, ZehnmalGespeichertZehnmalGleich_Ortswahl) {
    TWindowData platz;
    platz.SetBounds({60, 90, 60 + 640, 90 + 480});
    std::vector<QRect> rahmen;
    ModalAntworter antworter([&](TModalAnfrage& a) { return Antworten(a, rahmen); });
    for (int i = 0; i < Durchgaenge; ++i) {
        TOrt ort(Haltestellen);
        HierOrtImChooserWaehlen(nullptr, "Haltestelle 'Hier'", platz, ort);
    }
    AlleGleich(rahmen, QPoint(60, 90), "HaltestellenDialog");
}

// The day dialog of a further search: only its position from the record, the whole bounds into it.
TEST_F(FensterPlatz, ZehnmalGespeichertZehnmalGleich_Tag) {
    TWindowData platz;
    platz.SetBounds({310, 260, 330, 280});
    std::vector<QRect> rahmen;
    ModalAntworter antworter([&](TModalAnfrage& a) { return Antworten(a, rahmen); });
    for (int i = 0; i < Durchgaenge; ++i) {
        TFahrttag tag;
        tag.NurTagesart = true;
        tag.VTag = tag.VTagVornacht = tag.VTagFolgenacht = 1;
        TagWaehlen(nullptr, tag, false, &platz);
    }
    AlleGleich(rahmen, QPoint(310, 260), "TagEingabeDialog");
}

// The time dialog of the request panel and the time dialog of a return journey, placed by the shared
// dialog helpers as their openers place them.
TEST_F(FensterPlatz, ZehnmalGespeichertZehnmalGleich_Uhrzeit) {
    struct TFall {
        const char* Name;
        bool NurPosition;
        std::function<std::unique_ptr<QDialog>()> Anlegen;
    };
    const TFall faelle[] = {{"UhrzeitEingabeDialog", false,
                             [] { return std::make_unique<TUhrzeitEingabeDialog>(*GrundEinstellungen); }},
                            {"RuckfahrtZeitDialog", true, [] {
                                 auto d = std::make_unique<TRuckfahrtZeitDialog>();
                                 d->Vorbereiten("Rabenwald Hbf", 1745, "Uhrzeit eingeben (Rückfahrt)",
                                                "16.12.2026");
                                 return std::unique_ptr<QDialog>(std::move(d));
                             }}};
    for (const TFall& fall : faelle) {
        TWindowData platz;
        platz.SetBounds({260, 340, 260 + 440, 340 + 340});
        std::vector<QRect> rahmen;
        ModalAntworter antworter([&](TModalAnfrage& a) { return Antworten(a, rahmen); });
        for (int i = 0; i < Durchgaenge; ++i) {
            std::unique_ptr<QDialog> dialog = fall.Anlegen();
            DialogPlatzieren(dialog.get(), &platz, fall.NurPosition);
            DialogModalZeigen(dialog.get());
            DialogPlatzMerken(dialog.get(), &platz);
        }
        AlleGleich(rahmen, QPoint(260, 340), fall.Name);
    }
}

// The same tests once more on a real X display under a window manager, which frames the windows with a
// title bar and borders of its own: the test program runs them as a child process there.
TEST(FensterPlatzMitFensterverwaltung, ZehnmalGleichUnterOpenbox) {
    XSitzung x;
    if (!x.Verfuegbar) GTEST_SKIP() << x.Grund;
    x.TestsAlsKind(QStringLiteral("FensterPlatz.*"));
}

}  // namespace
