// The evaluation as the user runs it: the report is saved first, then the results are shown; a failed
// save shows its reason and no results.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/system/ModalSeam.h"
#include "survey/sbq/SBQAuswertung.h"
#include "tests/common/TempOrdner.h"
#include "tests/survey/sbq/SBQTestHilfe.h"

namespace {

class SBQAuswertungTest : public testing::Test {
protected:
    void SetUp() override {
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
    const std::string pfad = SBQAuswerten(liste, TSBQVariante::YVT, FixturKoeffizienten(), tmp.Text());
    EXPECT_EQ(pfad, tmp.Text() + "SBQ.tex");
    EXPECT_NE(tmp.Lesen("SBQ.tex").find("\\end{document}\r\n"), std::string::npos);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].MeldungsArt, mdInformation);
    EXPECT_TRUE(meldungen[0].Text.starts_with("SBQ = 0,131221719")) << meldungen[0].Text;
    EXPECT_TRUE(meldungen[0].Text.ends_with("\r\rBericht: " + (tmp.Pfad() / "SBQ.tex").string()))
        << meldungen[0].Text;
}

TEST_F(SBQAuswertungTest, FehlgeschlagenesSpeichernZeigtGrundOhneErgebnis) {
    TempOrdner tmp;
    tmp.Schreiben("datei", "x");
    TQLMAuswertungsfahrten_OX_VT liste;
    FixturFuellen(liste);
    EXPECT_EQ(SBQAuswerten(liste, TSBQVariante::KMZ, FixturKoeffizienten(), tmp.Text() + "datei\\"), "");
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].MeldungsArt, mdFehler);
    EXPECT_NE(meldungen[0].Text.find("SBQ.tex"), std::string::npos) << meldungen[0].Text;
    EXPECT_EQ(meldungen[0].Text.find("SBQ ="), std::string::npos);
}

TEST(SBQBerichtOrdner, ProgrammOrdnerSonstDokumente) {
    TempOrdner tmp;
    EXPECT_EQ(SBQBerichtOrdner(tmp.Text(), "DOK"), tmp.Text());
    EXPECT_EQ(SBQBerichtOrdner(tmp.Text() + "fehlt\\", "DOK"), "DOK");
    EXPECT_EQ(SBQBerichtOrdner("", "DOK"), "DOK");
}

}  // namespace
