// The settings of one stop-timetable run: copies own their lists, the run-only values never reach the
// user's INI file, a restart begins single and without differential printing; and the warning about active
// trip filters with its lines, kinds and answers.
#include <gtest/gtest.h>

#include <QtCore/QDirIterator>
#include <fstream>
#include <memory>
#include <string>

#include "foundation/system/ModalSeam.h"
#include "settings/ablage/MyRegistry.h"
#include "settings/ablage/Programmstart.h"
#include "settings/ablage/Versionsdaten.h"
#include "stop_timetables/modell/HStPlanDaten.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/RegistryImTempOrdner.h"

namespace {

const std::string kSchluessel = "\\Software\\Quorada Test\\Quorada 5\\HStPlan";

class HStPlanDatenEinstellungen : public ::testing::Test {
protected:
    // The member initializer moves the global Versionsdaten into vorher_ before the body installs
    // a fresh object, so each test starts from default version data; the destructor moves the
    // saved object back so later tests see it unchanged.
    HStPlanDatenEinstellungen() : vorher_(std::move(Versionsdaten)) {
        Versionsdaten = std::make_unique<TVersionsdaten>();
    }
    ~HStPlanDatenEinstellungen() override { Versionsdaten = std::move(vorher_); }

    // Opens the HStPlan key with create set to true; EXPECT_TRUE is used instead of ASSERT_TRUE
    // because gtest allows ASSERT_* only in functions returning void.
    static std::unique_ptr<TMyRegistry> Reg() {
        auto reg = std::make_unique<TMyRegistry>();
        EXPECT_TRUE(reg->OpenKey(kSchluessel, true));
        return reg;
    }
    // Every INI file the registry wrote, as one text.
    std::string IniText() const {
        // Walks every file under the temporary registry folder, subfolders included, and appends
        // the raw bytes, so the absence checks hold whichever INI file the registry chose.
        std::string text;
        QDirIterator it(QString::fromStdString(tmp_.Pfad().string()), QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const std::string pfad = it.next().toStdString();
            std::ifstream in(pfad, std::ios::binary);
            text += std::string(std::istreambuf_iterator<char>(in), {});
        }
        return text;
    }

    // Pfad() of this member is the folder that IniText scans.
    RegistryImTempOrdner tmp_;
    std::unique_ptr<TVersionsdaten> vorher_;
};

TEST_F(HStPlanDatenEinstellungen, KopieHatEigeneListen) {
    THStPlanDaten quelle;
    quelle.NurFussnoten.Add(3);
    quelle.NichtPerioden.Add(2);
    quelle.AlleHStLinien.SetSpaceText("1 5");
    THStPlanDaten kopie;
    // Assign copies the source; the changes below touch only the copy, and the checks on quelle
    // show that no list or colour flag is shared between the two objects.
    kopie.Assign(quelle);
    kopie.NurFussnoten.Add(4);
    kopie.NichtPerioden.Clear();
    kopie.AlleHStLinien.SetSpaceText("510");
    kopie.Farben.Farbig = false;
    EXPECT_EQ(quelle.NurFussnoten.GetSpaceText(), "3");
    EXPECT_EQ(quelle.NichtPerioden.GetSpaceText(), "2");
    EXPECT_EQ(quelle.AlleHStLinien.GetSpaceText(), "1 5");
    EXPECT_TRUE(quelle.Farben.Farbig);
    EXPECT_EQ(kopie.NurFussnoten.GetSpaceText(), "3 4");
}

// The inner block ends the lives of h and of the writing registry object before IniText reads the
// files back.
TEST_F(HStPlanDatenEinstellungen, LaufwerteNieGespeichertUndNeustartMitStandard) {
    {
        THStPlanDaten h;
        h.Statistik = true;
        h.ZeitraumVon = 46000;
        h.ZeitraumBis = 46100;
        h.NurFussnoten.Add(3);
        h.NichtFussnoten.Add(4);
        h.OhneFussnoten.Add(5);
        h.NichtPerioden.Add(6);
        h.DeaktiviertIgnorieren = true;
        h.FurAushangDeaktiviertIgnorieren = true;
        h.NurLinie = "510";
        h.RiAngabeFrei = "Richtung Hafen";
        h.HStAuswahl = 5;
        h.Differenzdruck = true;
        h.DiffDruckReferenzSchreiben = true;
        h.WeitereHStAlsFussnote = true;
        h.Layout = 5;
        h.LogoRechts = "Zug";
        auto reg = Reg();
        h.SaveToRegistry(*reg, "HStPlan");
    }
    const std::string ini = IniText();
    // Without this check an empty or wrong file would make every absence check below pass
    // vacuously.
    ASSERT_NE(ini.find("HStPlan_Layout"), std::string::npos);  // the file is the one written
    auto reg = Reg();
    // Each run-only value is checked twice: as raw key text in the file and through the registry
    // API.
    for (const char* name : {"Statistik", "ZeitraumVon", "ZeitraumBis", "NurFussnoten", "NichtFussnoten",
                             "OhneFussnoten", "NichtPerioden", "DeaktiviertIgnorieren",
                             "FurAushangDeaktiviertIgnorieren", "NurLinie", "RiAngabeFrei"}) {
        EXPECT_EQ(ini.find(std::string("HStPlan_") + name), std::string::npos) << name;
        EXPECT_FALSE(reg->ValueExists(std::string("HStPlan_") + name)) << name;
    }
    // Besides its key, the free direction text must not appear anywhere as a value.
    EXPECT_EQ(ini.find("Richtung Hafen"), std::string::npos);

    // The next start.
    THStPlanDaten neu;
    // Layout and LogoRechts come back as saved, but HStAuswahl, the differential-print flags and
    // the filters start at their defaults even though they were set before saving.
    neu.LoadFromRegistry(*reg, "HStPlan");
    EXPECT_EQ(neu.HStAuswahl, 0);
    EXPECT_FALSE(neu.Differenzdruck);
    EXPECT_FALSE(neu.DiffDruckReferenzSchreiben);
    EXPECT_FALSE(neu.WeitereHStAlsFussnote);
    EXPECT_FALSE(neu.Statistik);
    EXPECT_TRUE(neu.NurFussnoten.IsEmpty());
    EXPECT_EQ(neu.NurLinie, "");
    EXPECT_EQ(neu.RiAngabeFrei, "");
    EXPECT_EQ(neu.Layout, 5);
    EXPECT_EQ(neu.LogoRechts, "Zug");
}

// ---- the filter warning ----

TEST(HStPlanFilterWarnung, OhneFilterKeineMeldung) {
    // A cancel answer would give 2, so the result 1 together with an empty request list shows that
    // no dialog was opened.
    ModalAntworter antworter(mrCancel);
    THStPlanDaten daten;
    EXPECT_EQ(HStPlanFilterWarnung(daten), 1);
    EXPECT_TRUE(antworter.Anfragen.empty());
}

TEST(HStPlanFilterWarnung, NurDeaktivierteEineZeileAlsWarnung) {
    ModalAntworter antworter(mrOk);
    THStPlanDaten daten;
    daten.DeaktiviertIgnorieren = true;
    EXPECT_EQ(HStPlanFilterWarnung(daten), 1);
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    const TModalAnfrage& a = antworter.Anfragen[0];
    EXPECT_EQ(a.MeldungsArt, mdWarnung);
    // The header ends with two \r separators, followed by one line per active setting.
    EXPECT_EQ(a.Text,
              "Es sind folgende Einstellungen aktiv, die dazu führen können, dass nicht alle Fahrten "
              "dargestellt werden oder Fahrten dargestellt werden, die nicht für Aushänge vorgesehen "
              "sind:\r\r- deaktivierte Fahrten werden dargestellt");
    EXPECT_EQ(a.Knoepfe, Knopf(mbOK) | Knopf(mbAbbrechen) | Knopf(mbAendern));
}

// ZeitraumBis alone, with ZeitraumVon left at 0, already counts as a restricted period; each of
// the seven settings adds one line in the fixed order below.
TEST(HStPlanFilterWarnung, SiebenZeilenInIhrerOrdnung) {
    ModalAntworter antworter(mrOk);
    THStPlanDaten daten;
    daten.ZeitraumBis = 46000;
    daten.NichtFussnoten.Add(4);
    daten.OhneFussnoten.Add(5);
    daten.NichtPerioden.Add(1);
    daten.DeaktiviertIgnorieren = true;
    daten.FurAushangDeaktiviertIgnorieren = true;
    daten.NurLinie = "510";
    HStPlanFilterWarnung(daten);
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    const std::string& text = antworter.Anfragen[0].Text;
    // Skips the shared header by cutting after the first \r\r, so only the settings lines are
    // compared.
    const std::string zeilen = text.substr(text.find("\r\r") + 2);
    EXPECT_EQ(zeilen,
              "- Zeitraum der Fahrten ist eingeschränkt\r"
              "- nur Fahrten mit oder ohne bestimmte Fußnoten\r"
              "- bestimmte Fußnoten werden unterdrückt\r"
              "- Fahrten aus einigen Perioden werden unterdrückt\r"
              "- deaktivierte Fahrten werden dargestellt\r"
              "- für Aushänge deaktivierte Fahrten werden dargestellt\r"
              "- nur Fahrten der Linie 510 (als Fahrtattribut) werden dargestellt");
}

TEST(HStPlanFilterWarnung, AntwortenOkAbbrechenAendern) {
    struct TFall {
        TMeldungsKnopf Knopf;
        int Ergebnis;
    };
    // OK maps to 1, Abbrechen to 2 and Aendern to 11.
    for (const TFall& f : {TFall{mbOK, 1}, TFall{mbAbbrechen, 2}, TFall{mbAendern, 11}}) {
        // The answer is the result of the pressed button.
        ModalAntworter antworter([&f](TModalAnfrage&) {
            return f.Knopf == mbOK ? mrOk : f.Knopf == mbAbbrechen ? mrCancel : mrChange;
        });
        THStPlanDaten daten;
        // Footnote 0 in NurFussnoten still counts as an active filter, and with it the dialog kind
        // is confirmation, not the warning shown for deactivated trips only.
        daten.NurFussnoten.Add(0);
        EXPECT_EQ(HStPlanFilterWarnung(daten), f.Ergebnis);
        ASSERT_EQ(antworter.Anfragen.size(), 1u);
        EXPECT_EQ(antworter.Anfragen[0].MeldungsArt, mdBestaetigung);
    }
}

}  // namespace
