// The quotient command of the menu "&QLM" as a user meets it on the sample: a trip list without counts,
// as "Fahrtenliste exportieren" writes it, chosen in the file dialog, gives an error that names the file,
// and no report is written.
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>
#include <QtWidgets/QApplication>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/listen/MyStringList.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Pfade.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/MyMessageForm.h"
#include "shell/ui/dienste/HauptfensterDienste.h"
#include "survey/fahrten/QLMFahrtenliste.h"
#include "survey/ui/QLMAktionenAnmelden.h"
#include "tests/common/Bildschirmfoto.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/RegistryImTempOrdner.h"
#include "tests/common/WartenAufgezeichnet.h"
#include "tests/shell/BeispielSystem.h"
#include "tests/survey/ui/QLMBeispielTest.h"
#include "tests/shell/ui/ProgrammlaufImTest.h"
#include "tests/survey/fahrten/QLMTestHilfe.h"

namespace fs = std::filesystem;

namespace {

// Adds a temporary folder for the data file, apart from the program folder of the base fixture.
class QLMSBQBeispielTest : public QLMBeispielTest {
protected:
    QTemporaryDir daten;
};

TEST_F(QLMSBQBeispielTest, FahrtenlisteOhneZaehlungenMeldetDieDateiOhneBericht) {
    const fs::path ordner(daten.path().toStdString());
    const std::string datei = PfadZuText(ordner / "Fahrten.csv");
    {
        // The list lives in its own block and is saved there. It holds two trips of line "510",
        // departures 535 and 605 with arrivals 30 later, in period 1, winter, and sets no SBE or
        // NORMAL.
        TQLMFahrtenliste fahrten;
        for (const int ab : {535, 605}) {
            TQLMFahrt& fahrt = QLMFahrtAnhaengen(fahrten, "510", 1, ab, ab + 30);
            fahrt.Periode = 1;
            fahrt.JZeit = 'W';
        }
        fahrten.SaveToFile(datei);
    }
    // Each of the two quotient commands gets its own program run on the same file.
    for (const char* befehl : {"ActionQLMSQQKMZ", "ActionQLMSQQYVT"}) {
        SCOPED_TRACE(befehl);
        std::vector<TModalAnfrage> dialoge;
        std::vector<TModalAnfrage> meldungen;
        QImage bild;
        QuoradaImTestAusfuehren(fs::path(programm.path().toStdString()), [&](TMainForm& f) {
            auto* aktion = f.findChild<QAction*>(AnsiZuQString(befehl));
            ASSERT_NE(aktion, nullptr);
            ASSERT_TRUE(aktion->isEnabled());
            // Answers each file-open request with the file and records it. Every other request is
            // recorded as a message, shown as a real box and captured as a screenshot.
            ModalAntworter antworten([&](TModalAnfrage& a) {
                if (a.Art == TModalArt::DateiOeffnen) {
                    dialoge.push_back(a);
                    // Daten, when set, is the list that receives the chosen files; it gets the
                    // single file here as well as DateiName.
                    auto* mehrere = static_cast<TMyStringList*>(a.Daten);
                    if (mehrere) mehrere->SetSemicolonText(datei);
                    a.DateiName = datei;
                    return static_cast<int>(mrOk);
                }
                meldungen.push_back(a);
                // The box as the user sees it.
                const auto box = CreateMyMessageDialog(a.Text, a.MeldungsArt, a.Knoepfe, nullptr);
                box->show();
                bild = Bildschirmfoto(*box, std::string("QLM_SBQ_OhneZaehlungen_") + befehl);
                return static_cast<int>(mrOk);
            });
            aktion->trigger();
        });
        // Exactly one file dialog and one message per command, so the command stops after the
        // error.
        ASSERT_EQ(dialoge.size(), 1u);
        ASSERT_EQ(meldungen.size(), 1u);
        EXPECT_EQ(meldungen[0].MeldungsArt, mdFehler);
        EXPECT_EQ(meldungen[0].Text, "Die Datei " + PfadFuerAnzeige(datei) +
                                         " enthält keine Zählungen (SBE und NORMAL), aus denen sich der "
                                         "Schwerbehindertenquotient berechnen lässt.");
        // The text must not carry "NAN" from a quotient computed without counts.
        EXPECT_EQ(meldungen[0].Text.find("NAN"), std::string::npos);
        // More than two colours in the screenshot means the box was drawn with content.
        EXPECT_GT(BildFarben(bild), 2);
        // Neither the program folder nor the data folder may receive an SBQ.tex.
        EXPECT_FALSE(fs::exists(fs::path(programm.path().toStdString()) / "SBQ.tex"));
        EXPECT_FALSE(fs::exists(ordner / "SBQ.tex"));
    }
}

}  // namespace
