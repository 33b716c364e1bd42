// The evaluation as the user runs it: the report is saved first, then the results are shown; a failed
// save shows its reason and no results.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "foundation/system/ModalSeam.h"
#include "foundation/system/Pfade.h"
#include "survey/fahrten/QLMFahrtenliste.h"
#include "survey/sbq/SBQAuswertung.h"
#include "tests/common/TempOrdner.h"
#include "tests/survey/fahrten/QLMTestHilfe.h"
#include "tests/survey/sbq/SBQTestHilfe.h"

namespace {

// Each dialog is recorded in meldungen and answered with OK. TearDown puts back the handler that
// was active before.
class SBQAuswertungTest : public testing::Test {
protected:
    void SetUp() override {
        // The setter returns the previous handler, which is kept for TearDown.
        vorher_ = ModalHandlerSetzen([this](TModalAnfrage& a) {
            meldungen.push_back(a);
            return KnopfErgebnis(mbOK);
        });
    }
    void TearDown() override { ModalHandlerSetzen(vorher_); }
    std::vector<TModalAnfrage> meldungen;

private:
    TModalHandler vorher_;
};

TEST_F(SBQAuswertungTest, SpeichertUndMeldetMitPfad) {
    TempOrdner tmp;
    TQLMAuswertungsfahrten_OX_VT liste;
    FixturFuellen(liste);
    const std::string pfad = SBQAuswerten(liste, TSBQVariante::YVT, FixturKoeffizienten(), tmp.Text(), {});
    // tmp.Text() already ends with a separator, so the report name is appended to it directly.
    EXPECT_EQ(pfad, tmp.Text() + "SBQ.tex");
    EXPECT_NE(tmp.Lesen("SBQ.tex").find("\\end{document}\r\n"), std::string::npos);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].MeldungsArt, mdInformation);
    EXPECT_TRUE(meldungen[0].Text.starts_with("SBQ = 0,131221719")) << meldungen[0].Text;
    // The result comes first, and the report path follows after two "\r".
    EXPECT_TRUE(meldungen[0].Text.ends_with("\r\rBericht: " + (tmp.Pfad() / "SBQ.tex").string()))
        << meldungen[0].Text;
}

TEST_F(SBQAuswertungTest, FehlgeschlagenesSpeichernZeigtGrundOhneErgebnis) {
    TempOrdner tmp;
    // "datei" is a file, so the folder "datei\" cannot exist. Saving SBQ.tex there fails, and the
    // call returns an empty path.
    tmp.Schreiben("datei", "x");
    TQLMAuswertungsfahrten_OX_VT liste;
    FixturFuellen(liste);
    EXPECT_EQ(SBQAuswerten(liste, TSBQVariante::KMZ, FixturKoeffizienten(), tmp.Text() + "datei\\", {}), "");
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].MeldungsArt, mdFehler);
    EXPECT_NE(meldungen[0].Text.find("SBQ.tex"), std::string::npos) << meldungen[0].Text;
    // The error names the report file but shows no result.
    EXPECT_EQ(meldungen[0].Text.find("SBQ ="), std::string::npos);
}

// A trip list without counts, as "Fahrtenliste exportieren" writes it, read as the command reads it: the
// user sees why as an error naming the file, no report is written and no result shown.
TEST_F(SBQAuswertungTest, OhneZaehlungenFehlerMitDateiOhneBericht) {
    TempOrdner tmp;
    {
        TQLMFahrtenliste fahrten;
        TQLMFahrt& fahrt = QLMFahrtAnhaengen(fahrten, "510", 1, 535, 620);
        fahrt.Periode = 1;
        fahrt.JZeit = 'W';
        fahrten.SaveToFile(tmp.Text() + "Fahrten.csv");
    }
    const std::string datei = tmp.Text() + "Fahrten.csv";
    for (const TSBQVariante variante : {TSBQVariante::KMZ, TSBQVariante::YVT}) {
        // Cleared for each variant, so each variant has to show exactly one error of its own.
        meldungen.clear();
        TQLMAuswertungsfahrten_OX_VT liste;
        liste.AppendFromFile(datei);
        ASSERT_EQ(liste.Count(), 1);
        EXPECT_EQ(SBQAuswerten(liste, variante, FixturKoeffizienten(), tmp.Text(), {datei}), "");
        ASSERT_EQ(meldungen.size(), 1u);
        EXPECT_EQ(meldungen[0].MeldungsArt, mdFehler);
        EXPECT_EQ(meldungen[0].Text, "Die Datei " + PfadFuerAnzeige(datei) +
                                         " enthält keine Zählungen (SBE und NORMAL), aus denen sich der "
                                         "Schwerbehindertenquotient berechnen lässt.");
        EXPECT_FALSE(std::filesystem::exists(tmp.Pfad() / "SBQ.tex"));
    }
}

// Returns the given folder when it exists. For a missing folder or an empty text it returns the
// second argument.
TEST(SBQBerichtOrdner, ProgrammOrdnerSonstDokumente) {
    TempOrdner tmp;
    EXPECT_EQ(SBQBerichtOrdner(tmp.Text(), "DOK"), tmp.Text());
    EXPECT_EQ(SBQBerichtOrdner(tmp.Text() + "fehlt\\", "DOK"), "DOK");
    EXPECT_EQ(SBQBerichtOrdner("", "DOK"), "DOK");
}

}  // namespace
