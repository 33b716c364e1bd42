// The request dialogs of the counter on the sample timetable system, with fresh settings, as a clerk meets
// them: the stop chooser keeps a size its layout fits after the time dialog has stored its place in the
// record both share (F8, Escape, F5), also from a record that an earlier run stored too small; and the time
// dialogs of the request, the return and the onward journey open with the focus in the time field, so that
// the time typed first goes there.
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <filesystem>
#include <functional>

#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/FormHelfer.h"
#include "planner/anfrage/Fahrtwunsch.h"
#include "settings/ablage/GlobaleEinstellungen.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "shell/ui/Programmlauf.h"
#include "shell/ui/anfrage/MainForm.h"
#include "shell/ui/anfrage/UhrzeitEingabeDialog.h"
#include "shell/ui/auswahl/HaltestellenDialog.h"
#include "shell/ui/auswahl/QdHStDrawGrid.h"
#include "shell/ui/fahrt/FahrtenAusgabeForm.h"
#include "shell/ui/fahrt/RuckfahrtZeitDialog.h"
#include "tests/common/Bildschirmfoto.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/NichtsAbgeschnitten.h"
#include "tests/common/RegistryImTempOrdner.h"
#include "tests/common/WartenAufgezeichnet.h"
#include "tests/shell/BeispielSystem.h"
#include "tests/shell/ui/ProgrammlaufImTest.h"

namespace fs = std::filesystem;

namespace {

void DialogTippen(QWidget* w, const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 128) {
            QTest::keyClick(w, static_cast<char>(c.unicode()));
        } else {
            QTest::sendKeyEvent(QTest::Press, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

// The chooser as the layout lays it out: at least its layout's minimum size, the category boxes beside the
// list, no button cut.
void ChooserGanz(THaltestellenDialog& d, const std::string& wo) {
    const QSize minimum = d.minimumSizeHint();
    EXPECT_GE(d.width(), minimum.width()) << wo;
    EXPECT_GE(d.height(), minimum.height()) << wo;
    const QRect liste = d.QdHStDrawGridEingabe->geometry();
    for (int k = 1; k < 10; ++k)
        EXPECT_FALSE(d.CheckBoxen[static_cast<std::size_t>(k)]->geometry().intersects(liste)) << wo << " box " << k;
    NichtsAbgeschnitten(&d, wo);
}

class EingabeDialoge : public ::testing::Test {
protected:
    void SetUp() override { BeispielKopieren(fs::path(programm.path().toStdString())); }

    void Starten(const std::function<void(TMainForm&)>& imFenster) {
        QuoradaImTestAusfuehren(fs::path(programm.path().toStdString()), [&](TMainForm& f) {
            f.Haken.TagEingeben = [](QWidget*, TFahrtwunsch& w, bool) {
                w.Fahrttag.Datum = MittwochImMaerz();
                w.Fahrttag.FolgeDatum = w.Fahrttag.Datum + 1;
                w.Fahrttag.VTagVornacht = w.Fahrttag.VTag = w.Fahrttag.VTagFolgenacht = 0;
                w.Fahrttag.AusKalenderLaden(*w.Umgebung());
                return static_cast<int>(mrOk);
            };
            imFenster(f);
        });
    }

    // The function key as the clerk presses it in the main window.
    static void Taste(TMainForm& f, Qt::Key taste) {
        // The main window is active again once a dialog has closed.
        f.activateWindow();
        [[maybe_unused]] const bool aktiv = QTest::qWaitForWindowActive(&f, 2000);
        QTest::keyClick(&f, taste);
        QApplication::processEvents();
    }

    // Answers a chooser with the typed name and Enter (the stop chooser's own checks run first when set).
    int Antworten(TModalAnfrage& a) {
        if (auto* hst = qobject_cast<THaltestellenDialog*>(a.Dialog)) {
            hst->show();
            QApplication::processEvents();
            ++chooser;
            if (imChooser) imChooser(*hst);
            if (ortEingabe.empty()) {
                QTest::keyClick(hst->QdHStDrawGridEingabe, Qt::Key_Escape);
            } else {
                DialogTippen(hst->QdHStDrawGridEingabe, AnsiZuQString(ortEingabe));
                QTest::keyClick(hst->QdHStDrawGridEingabe, Qt::Key_Return);
            }
            return hst->result();
        }
        if (auto* zeit = qobject_cast<TUhrzeitEingabeDialog*>(a.Dialog)) {
            zeit->show();
            QApplication::processEvents();
            ++zeitdialog;
            if (imZeitdialog) imZeitdialog(*zeit);
            if (zeit->result() == 0) QTest::keyClick(zeit, Qt::Key_Escape);
            return zeit->result();
        }
        if (auto* rueck = qobject_cast<TRuckfahrtZeitDialog*>(a.Dialog)) {
            rueck->show();
            QApplication::processEvents();
            ++rueckdialog;
            if (imRueckdialog) imRueckdialog(*rueck);
            return rueck->result();
        }
        meldungen.push_back(a.Dialog ? std::string(a.Dialog->metaObject()->className()) : a.Text);
        return static_cast<int>(mrOk);
    }

    RegistryImTempOrdner registry;  // fresh settings
    QTemporaryDir programm;
    WartenAufgezeichnet warten;
    std::string ortEingabe;
    std::function<void(THaltestellenDialog&)> imChooser;
    std::function<void(TUhrzeitEingabeDialog&)> imZeitdialog;
    std::function<void(TRuckfahrtZeitDialog&)> imRueckdialog;
    int chooser = 0, zeitdialog = 0, rueckdialog = 0;
    std::vector<std::string> meldungen;
};

// F8, Escape, F5 with fresh settings: the chooser opens as large as before the time dialog (its own
// default size), whole; and a too small size stored in the shared record by an earlier run is not taken.
TEST_F(EingabeDialoge, ChooserBehaeltNachDemZeitdialogSeineGroesse) {
    ModalAntworter antworter([this](TModalAnfrage& a) { return Antworten(a); });
    QSize zuerst;
    Starten([&](TMainForm& f) {
        ASSERT_NE(DesktopEinstellungen, nullptr);
        ASSERT_TRUE(DesktopEinstellungen->FWunschEingabeDlgForm.GetBounds().IstLeer());
        Taste(f, Qt::Key_F8);
        ASSERT_EQ(zeitdialog, 1);
        imChooser = [&](THaltestellenDialog& d) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Start eingeben"));
            zuerst = d.size();
            Bildschirmfoto(d, "HaltestellenDialog_NachZeitdialog");
            ChooserGanz(d, "after the time dialog");
            // The chooser's own size, as it opens without any stored place.
            THaltestellenDialog frisch;
            frisch.Vorbereiten(0, "Start eingeben", true);
            frisch.show();
            QApplication::processEvents();
            EXPECT_EQ(d.size(), frisch.size());
        };
        Taste(f, Qt::Key_F5);
        ASSERT_EQ(chooser, 1);

        // The time dialog again: its fixed size does not replace the chooser's in the record.
        Taste(f, Qt::Key_F8);
        const TFormRechteck r = DesktopEinstellungen->FWunschEingabeDlgForm.GetBounds();
        EXPECT_EQ(QSize(r.Right - r.Left, r.Bottom - r.Top), zuerst);

        // A size an earlier run stored while the chooser was cut.
        DesktopEinstellungen->FWunschEingabeDlgForm.SetBounds({100, 80, 100 + 435, 80 + 330});
        imChooser = [&](THaltestellenDialog& d) {
            Bildschirmfoto(d, "HaltestellenDialog_ZuKleinGespeichert");
            ChooserGanz(d, "from a small stored size");
        };
        Taste(f, Qt::Key_F5);
        EXPECT_EQ(chooser, 2);
    });
    EXPECT_EQ(meldungen, std::vector<std::string>{});
}

// F8 and typing a time at once: it goes into the time field, replacing the time shown.
TEST_F(EingabeDialoge, ZeitdialogOeffnetMitFokusImZeitfeld) {
    ModalAntworter antworter([this](TModalAnfrage& a) { return Antworten(a); });
    Starten([&](TMainForm& f) {
        imZeitdialog = [](TUhrzeitEingabeDialog& d) {
            EXPECT_EQ(d.focusWidget(), d.EditZeit);
            Bildschirmfoto(d, "UhrzeitEingabeDialog_Fokus");
            QWidget* ziel = d.focusWidget() ? d.focusWidget() : &d;
            DialogTippen(ziel, QStringLiteral("14.30"));
            QTest::keyClick(ziel, Qt::Key_Return);
        };
        Taste(f, Qt::Key_F8);
        ASSERT_EQ(zeitdialog, 1);
        EXPECT_EQ(f.Fahrtwunsch->Zeit1, 1430);
        EXPECT_EQ(QStringZuAnsi(f.LabelUhrzeit->text()), "Abfahrt ab 14:30 Uhr");
    });
    EXPECT_EQ(meldungen, std::vector<std::string>{});
}

struct TRueckFall {
    const char* Fall;
    const char* Aktion;
    const char* Titel;
};

class EingabeDialogeRueckWeiter : public EingabeDialoge, public ::testing::WithParamInterface<TRueckFall> {};

// "Rückfahrt" and "Weiterfahrt" in the result window: the time typed first goes into the time field.
TEST_P(EingabeDialogeRueckWeiter, ZeitdialogOeffnetMitFokusImZeitfeld) {
    const TRueckFall& fall = GetParam();
    ModalAntworter antworter([this](TModalAnfrage& a) { return Antworten(a); });
    Starten([&](TMainForm& f) {
        ortEingabe = "Rabenwald Hbf";
        QTest::mouseClick(f.BitBtnStart, Qt::LeftButton);
        ortEingabe = "Ostermünde Hafen";
        QTest::mouseClick(f.BitBtnZiel, Qt::LeftButton);
        QTest::mouseClick(f.BitBtnTag, Qt::LeftButton);
        imZeitdialog = [](TUhrzeitEingabeDialog& d) {
            d.EditZeit->selectAll();
            DialogTippen(d.EditZeit, QStringLiteral("8.00"));
            QTest::mouseClick(d.ButtonOK, Qt::LeftButton);
        };
        QTest::mouseClick(f.BitBtnZeit, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_EQ(f.Fahrtwunsch->Zeit1, 800);
        QTest::mouseClick(f.BitBtnSuchen, Qt::LeftButton);
        QApplication::processEvents();
        auto* fenster = f.findChild<TFahrtenAusgabeForm*>(QStringLiteral("FahrtenAusgabeForm"));
        ASSERT_NE(fenster, nullptr);
        ASSERT_GT(fenster->Ausgabe().FahrtenSuchergebnis.Count(), 0);

        std::string titel;
        imRueckdialog = [&](TRuckfahrtZeitDialog& d) {
            titel = QStringZuAnsi(d.windowTitle());
            EXPECT_EQ(d.focusWidget(), d.EditZeit);
            Bildschirmfoto(d, std::string("RuckfahrtZeitDialog_Fokus_") + fall.Fall);
            QWidget* ziel = d.focusWidget() ? d.focusWidget() : &d;
            DialogTippen(ziel, QStringLiteral("17.45"));
            EXPECT_EQ(d.EditZeit->text(), QStringLiteral("17.45"));
            // The answer ends here: the search it would ask for is not this test's matter.
            QTest::keyClick(&d, Qt::Key_Escape);
        };
        ortEingabe = "Mühlweiler Schule";  // the onward journey's destination
        fenster->Aktion(fall.Aktion)->trigger();
        QApplication::processEvents();
        EXPECT_EQ(rueckdialog, 1);
        EXPECT_EQ(titel, fall.Titel);
    });
    EXPECT_EQ(meldungen, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Ergebnisfenster, EingabeDialogeRueckWeiter,
    ::testing::Values(TRueckFall{"Rueckfahrt", "MenuItemRueckfahrt", "Uhrzeit eingeben (Rückfahrt)"},
                      TRueckFall{"Weiterfahrt", "MenuItemWeiterfahrt", "Uhrzeit eingeben (Weiterfahrt)"}),
    [](const ::testing::TestParamInfo<TRueckFall>& info) { return std::string(info.param.Fall); });

}  // namespace
