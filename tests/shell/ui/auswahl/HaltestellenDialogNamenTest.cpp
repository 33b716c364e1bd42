// The start chooser on the sample timetable system as a clerk uses it: the name a timetable prints typed
// key by key and Enter; an unknown name; Enter on an empty input. The chooser is prepared as the request
// panel prepares it (categories offered, no place handed in) and answered through the modal seam.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <functional>

#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "shell/ui/auswahl/HaltestellenDialog.h"
#include "shell/ui/auswahl/QdHStDrawGrid.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/NichtsAbgeschnitten.h"
#include "tests/shell/KlangRecorder.h"
#include "tests/shell/ui/BeispielSystem.h"
#include "timetable/haltestellen/Haltestellen.h"

namespace {

// Types the text key by key as a user does; characters beyond ASCII arrive as key events with their text.
void NamenTippen(QWidget* w, const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 128) {
            QTest::keyClick(w, static_cast<char>(c.unicode()));
        } else {
            QTest::sendKeyEvent(QTest::Press, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

class HaltestellenDialogNamen : public ::testing::Test {
protected:
    struct TGewaehlt {
        int Kategorie = 0;
        std::int32_t Nummer = 0;
    };

    // Runs the start chooser as the request panel does; the answer works in the shown dialog. The place
    // chosen (kind 0 when none).
    TGewaehlt Waehlen(const std::function<void(THaltestellenDialog&)>& imDialog) {
        bool gesehen = false;
        ModalAntworter antworter([&](TModalAnfrage& a) {
            auto* dialog = qobject_cast<THaltestellenDialog*>(a.Dialog);
            if (!dialog) {
                meldungen.push_back(a.Dialog ? a.Dialog->metaObject()->className() : a.Text);
                return static_cast<int>(mrOk);
            }
            gesehen = true;
            dialog->show();
            QApplication::processEvents();
            imDialog(*dialog);
            return dialog->result();
        });
        THaltestellenDialog dialog;
        dialog.Vorbereiten(0, "Start eingeben", true);
        const int ergebnis = dialog.Ausfuhren();
        EXPECT_TRUE(gesehen);
        TGewaehlt ort;
        if (ergebnis != mrCancel) ort = {dialog.Ort.Kategorie, dialog.Ort.Nummer};
        return ort;
    }

    KlangRecorder klang;
    BeispielSystem beispiel;
    std::vector<std::string> meldungen;
};

struct TEingabeFall {
    const char* Fall;
    const char* Eingabe;
    const char* Haltestelle;  // the stop's short name
};

class HaltestellenDialogGedruckteNamen : public HaltestellenDialogNamen,
                                         public ::testing::WithParamInterface<TEingabeFall> {};

// Every name the timetables print for a stop, typed as it is printed, keeps every key and Enter takes
// exactly that stop.
TEST_P(HaltestellenDialogGedruckteNamen, EnterNimmtDieGetippteHaltestelle) {
    const TEingabeFall& fall = GetParam();
    const std::int32_t erwartet = beispiel.Nummer(fall.Haltestelle);
    ASSERT_GT(erwartet, 0) << fall.Haltestelle;
    const TGewaehlt ort = Waehlen([&](THaltestellenDialog& d) {
        NamenTippen(d.QdHStDrawGridEingabe, AnsiZuQString(fall.Eingabe));
        QApplication::processEvents();
        EXPECT_EQ(d.Liste().Suchtext(), fall.Eingabe);  // not one key dropped
        EXPECT_TRUE(d.LabelHinweis->isHidden());
        Bildschirmfoto(d, std::string("HaltestellenDialog_Name_") + fall.Fall);
        NichtsAbgeschnitten(&d, fall.Fall);
        QTest::keyClick(d.QdHStDrawGridEingabe, Qt::Key_Return);
    });
    EXPECT_EQ(ort.Kategorie, 1);
    EXPECT_EQ(ort.Nummer, erwartet) << beispiel.haltestellen.GetName(ort.Nummer);
    EXPECT_TRUE(klang.Klaenge.empty());
    EXPECT_TRUE(meldungen.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Beispiel, HaltestellenDialogGedruckteNamen,
    ::testing::Values(TEingabeFall{"Krankenhaus", "Rabenwald Krankenhaus", "Rabenwald Krankenhaus"},
                      TEingabeFall{"KrankenhausLang", "Rabenwald, Kreiskrankenhaus St. Ägidius",
                                   "Rabenwald Krankenhaus"},
                      TEingabeFall{"Hbf", "Rabenwald Hbf", "Rabenwald Hbf"},
                      TEingabeFall{"HbfLang", "Rabenwald, Hauptbahnhof", "Rabenwald Hbf"},
                      TEingabeFall{"Hafen", "Ostermünde Hafen", "Ostermünde Hafen"},
                      TEingabeFall{"HafenLang", "Ostermünde, Hafen (Fähre)", "Ostermünde Hafen"},
                      TEingabeFall{"Rathaus", "Rabenwald Rathaus", "Rabenwald Rathaus"}),
    [](const ::testing::TestParamInfo<TEingabeFall>& info) { return std::string(info.param.Fall); });

// A name of no stop, street or facility: the text stays as typed, nothing is selected, the chooser says
// so in German, and Enter chooses nothing; the dialog stays open until "Abbrechen".
TEST_F(HaltestellenDialogNamen, UnbekannterNameWirdNichtGewaehlt) {
    const TGewaehlt ort = Waehlen([&](THaltestellenDialog& d) {
        NamenTippen(d.QdHStDrawGridEingabe, QStringLiteral("Xyzdorf Markt"));
        QApplication::processEvents();
        EXPECT_EQ(d.Liste().Suchtext(), "Xyzdorf Markt");
        EXPECT_EQ(d.Liste().AktEintrag(), nullptr);
        EXPECT_EQ(d.Liste().ZeilenAnzahl(), 0);
        EXPECT_TRUE(d.LabelHinweis->isVisible());
        EXPECT_EQ(QStringZuAnsi(d.LabelHinweis->text()),
                  "\"Xyzdorf Markt\" wurde nicht gefunden: keine Haltestelle, Straße oder Einrichtung dieses "
                  "Namens.");
        Bildschirmfoto(d, "HaltestellenDialog_NichtGefunden");
        NichtsAbgeschnitten(&d, "NichtGefunden");
        QTest::keyClick(d.QdHStDrawGridEingabe, Qt::Key_Return);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.result(), 0);
        QTest::keyClick(d.QdHStDrawGridEingabe, Qt::Key_Escape);
    });
    EXPECT_EQ(ort.Kategorie, 0);
    EXPECT_FALSE(klang.Klaenge.empty());  // the key without a hit beeps
}

// Enter on the empty input chooses nothing and says what is missing; so does Enter after the typed text
// was taken back with Backspace.
TEST_F(HaltestellenDialogNamen, EnterAufLeererEingabeWaehltNichts) {
    const TGewaehlt ort = Waehlen([&](THaltestellenDialog& d) {
        EXPECT_EQ(d.Liste().AktEintrag(), nullptr);
        QTest::keyClick(d.QdHStDrawGridEingabe, Qt::Key_Return);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.result(), 0);
        EXPECT_EQ(QStringZuAnsi(d.LabelHinweis->text()),
                  "Bitte geben Sie einen Namen ein oder wählen Sie einen Eintrag aus der Liste.");
        EXPECT_TRUE(d.LabelHinweis->isVisible());
        Bildschirmfoto(d, "HaltestellenDialog_LeereEingabe");
        NamenTippen(d.QdHStDrawGridEingabe, QStringLiteral("bä"));
        EXPECT_NE(d.Liste().AktEintrag(), nullptr);
        EXPECT_TRUE(d.LabelHinweis->isHidden());
        QTest::keyClick(d.QdHStDrawGridEingabe, Qt::Key_Backspace);
        QTest::keyClick(d.QdHStDrawGridEingabe, Qt::Key_Backspace);
        EXPECT_EQ(d.Liste().Suchtext(), "");
        QTest::keyClick(d.QdHStDrawGridEingabe, Qt::Key_Return);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.result(), 0);
        // "Eingabe löschen" also leaves the input empty.
        NamenTippen(d.QdHStDrawGridEingabe, QStringLiteral("bä"));
        QTest::mouseClick(d.BitBtnReset, Qt::LeftButton);
        EXPECT_EQ(d.Liste().AktEintrag(), nullptr);
        QTest::keyClick(d.QdHStDrawGridEingabe, Qt::Key_Return);
        EXPECT_EQ(d.result(), 0);
        QTest::keyClick(d.QdHStDrawGridEingabe, Qt::Key_Escape);
    });
    EXPECT_EQ(ort.Kategorie, 0);
}

// A place handed in is shown and Enter takes it, as before.
TEST_F(HaltestellenDialogNamen, VorgegebenerOrtBleibtGewaehlt) {
    const std::int32_t hbf = beispiel.Nummer("Rabenwald Hbf");
    bool gesehen = false;
    ModalAntworter antworter([&](TModalAnfrage& a) {
        auto* d = qobject_cast<THaltestellenDialog*>(a.Dialog);
        if (!d) return static_cast<int>(mrOk);
        gesehen = true;
        d->show();
        QApplication::processEvents();
        EXPECT_NE(d->Liste().AktEintrag(), nullptr);
        QTest::keyClick(d->QdHStDrawGridEingabe, Qt::Key_Return);
        return d->result();
    });
    EXPECT_EQ(HaltestelleWahlen(nullptr, hbf, false), hbf);
    EXPECT_TRUE(gesehen);
}

}  // namespace
