// The checks of the target folder: the refused folder of the updater's setting (compared without regard to
// case and a final "\"; nothing refused without the setting) and a folder that holds the main program.
#include <gtest/gtest.h>

#include "settings/ablage/MyRegistry.h"
#include "settings/ablage/UpdaterAufruf.h"
#include "tests/common/RegistryImTempOrdner.h"
#include "tests/common/TempOrdner.h"
#include "tests/updater/UpdaterTestArchive.h"
#include "updater/aufruf/Zielordner.h"

namespace {

// One row: the target folder handed to the updater, the refused folder from the setting, and
// whether the target is refused.
struct TSperrFall {
    const char* Name;
    std::string Ziel;
    std::string Gesperrt;
    bool Erwartet;
};

class ZielordnerSperre : public ::testing::TestWithParam<TSperrFall> {};

TEST_P(ZielordnerSperre, VergleichtOhneGrossKleinUndSchlussBackslash) {
    EXPECT_EQ(ZielordnerGesperrt(GetParam().Ziel, GetParam().Gesperrt), GetParam().Erwartet);
}

// Only the very same folder is refused: "C:\Quorada\Neu\" below it and "C:\Quorada2\", which only
// shares its beginning, pass. "/" and "\" count as equal, case is ignored for umlauts too, and an
// empty setting refuses nothing.
INSTANTIATE_TEST_SUITE_P(
    Faelle, ZielordnerSperre,
    ::testing::Values(TSperrFall{"Gleich", "C:\\Quorada\\", "C:\\Quorada\\", true},
                      TSperrFall{"GrossKlein", "c:\\quorada\\", "C:\\QUORADA\\", true},
                      TSperrFall{"OhneBackslash", "C:\\Quorada", "C:\\QUORADA\\", true},
                      TSperrFall{"EinstellungOhneBackslash", "\\home\\dev\\qd\\", "\\HOME\\DEV\\QD", true},
                      TSperrFall{"SchraegstrichGleichBackslash", "/home/dev/qd/", "\\home\\dev\\qd", true},
                      TSperrFall{"Umlaut", "\\home\\dev\\Fahrpläne\\", "\\HOME\\DEV\\FAHRPLÄNE\\", true},
                      TSperrFall{"AndererOrdner", "C:\\Quorada2\\", "C:\\Quorada\\", false},
                      TSperrFall{"UnterOrdner", "C:\\Quorada\\Neu\\", "C:\\Quorada\\", false},
                      TSperrFall{"KeineEinstellung", "C:\\Quorada\\", "", false}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(Zielordner, GesperrterOrdnerKommtAusDerEinstellung) {
    RegistryImTempOrdner registry;
    // Before anything is written the setting reads as empty, which the table above treats as
    // nothing refused.
    EXPECT_EQ(GesperrterZielordnerLesen(), "");
    {
        // The block ends reg's lifetime before the value is read back through
        // GesperrterZielordnerLesen.
        TMyRegistry reg;
        ASSERT_TRUE(reg.OpenKey(UpdaterRegistrySchluessel, true));
        reg.WriteString(GesperrterZielordnerWert, "D:\\Entwicklung\\Quorada\\");
    }
    EXPECT_EQ(GesperrterZielordnerLesen(), "D:\\Entwicklung\\Quorada\\");
}

TEST(Zielordner, GueltigNurMitHauptprogramm) {
    TempOrdner ordner;
    const std::string text = ordner.Text();
    // The last character of the folder text is cut off, so the same folder is also checked without
    // its final separator.
    const std::string ohneBackslash = text.substr(0, text.size() - 1);
    // An existing but empty folder is not valid; only a folder holding the main program is.
    EXPECT_FALSE(QuoradaOrdnerGueltig(text));
    // The main program is created with a name in capitals, so the lookup must ignore case.
    updater_test::DateiAnlegen(ordner.Pfad(), "QUORADA", "#!/bin/sh\n", std::filesystem::perms(0755));
    // The main program's name is found without regard to case, with or without the final "\".
    EXPECT_TRUE(QuoradaOrdnerGueltig(text));
    EXPECT_TRUE(QuoradaOrdnerGueltig(ohneBackslash));
    // A subfolder that does not exist and an empty text are both not valid.
    EXPECT_FALSE(QuoradaOrdnerGueltig(text + "fehlt\\"));
    EXPECT_FALSE(QuoradaOrdnerGueltig(""));
    // A drive gets no "\".
    EXPECT_EQ(QuoradaProgrammPfad("C:"), "C:quorada");
    // Any other folder gets a "\" before the lowercase program name, added only when it is
    // missing.
    EXPECT_EQ(QuoradaProgrammPfad("C:\\Quorada"), "C:\\Quorada\\quorada");
}

TEST(Zielordner, Meldungstexte) {
    EXPECT_EQ(
        ZielordnerGesperrtText("/home/dev/qd/"),
        "Den Zielordner \"/home/dev/qd/\" haben wir programmseitig gesperrt. Die Dateien in diesem Ordner "
        "können nicht aktualisiert werden, da bei uns dieser Ordner für die Quorada-Entwicklung verwendet "
        "wird.");
    // Only the first 56 characters are compared; the sentences of this text are separated by
    // "\r\r".
    EXPECT_EQ(ZielordnerUngueltigText().substr(0, 56),
              "Der Zielordner enthält keine gültige Quorada-Version.\r\rD");
}

}  // namespace
