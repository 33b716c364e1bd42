// The updater's command line: the split of one argument into switch and value, the plain arguments of a
// command line, and the meeting with the main program's call (its argument text split by the shell and read
// back here, the built updater found in the program folder).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "foundation/system/Fehler.h"
#include "foundation/system/Pfade.h"
#include "foundation/system/ShellAusfuehren.h"
#include "settings/ablage/UpdaterAufruf.h"
#include "tests/common/TempOrdner.h"
#include "tests/common/TestOrdner.h"
#include "updater/aufruf/CommandLineParameters.h"

namespace {

struct TParseFall {
    const char* Name;
    std::string Text;
    std::string Switch;
    std::string Value;
};

class CommandLineParameterParse : public ::testing::TestWithParam<TParseFall> {};

TEST_P(CommandLineParameterParse, TeiltInSchalterUndWert) {
    TCommandLineParameter p;
    p.Switch = "alt";
    p.Value = "alt";
    p.Parse(GetParam().Text);
    EXPECT_EQ(p.Switch, GetParam().Switch);
    EXPECT_EQ(p.Value, GetParam().Value);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, CommandLineParameterParse,
    ::testing::Values(TParseFall{"Leer", "", "", ""}, TParseFall{"MinusAllein", "-", "", ""},
                      TParseFall{"NurSchalter", "-x", "-x", ""},
                      TParseFall{"SchalterMitWert", "-silent", "-s", "ilent"},
                      TParseFall{"Pfad", "C:\\Temp\\Update.7z", "", "C:\\Temp\\Update.7z"},
                      // On Linux a text beginning with "/" is a path, the root folder alone too.
                      TParseFall{"LinuxPfad", "/tmp/u.7z", "", "/tmp/u.7z"},
                      TParseFall{"LinuxOrdner", "/opt/quorada/", "", "/opt/quorada/"},
                      TParseFall{"Wurzelordner", "/", "", "/"}),
    [](const auto& info) { return std::string(info.param.Name); });

std::vector<std::string> Plain(const TCommandLineParameters& p) {
    std::vector<std::string> werte;
    for (int i = 0; i < p.PlainCount(); ++i) werte.push_back(p.Plain(i)->Value);
    return werte;
}

TEST(CommandLineParameters, PlainArgumenteOhneProgrammUndLeere) {
    TCommandLineParameters p;
    p.ReadCommandLine({"QuoradaUpdater"});
    EXPECT_EQ(p.Count(), 0);
    p.ReadCommandLine({"QuoradaUpdater", "-x", "U.7z", "", "Ordner\\", "dritter"});
    EXPECT_EQ(p.Count(), 4);
    EXPECT_EQ(Plain(p), (std::vector<std::string>{"U.7z", "Ordner\\", "dritter"}));
    EXPECT_EQ(p.Items(0)->Switch, "-x");
    // A lone "-" is a plain argument with an empty value.
    p.ReadCommandLine({"QuoradaUpdater", "-", "U.7z"});
    EXPECT_EQ(Plain(p), (std::vector<std::string>{"", "U.7z"}));
    // Absolute Linux paths are the plain arguments, a switch before them is not.
    p.ReadCommandLine({"QuoradaUpdater", "-x", "/home/u/update.7z", "/opt/quorada/"});
    EXPECT_EQ(Plain(p), (std::vector<std::string>{"/home/u/update.7z", "/opt/quorada/"}));
    // The operating system's UTF-8 becomes the system's text.
    p.ReadCommandLine({"QuoradaUpdater", "Fahrpl\xC3\xA4ne.7z"});
    EXPECT_EQ(p.Plain(0)->Value, "Fahrpläne.7z");
}

TEST(CommandLineParameters, PlainJenseitsDerArgumenteIstEinBereichsfehler) {
    TCommandLineParameters p;
    p.ReadCommandLine({"QuoradaUpdater", "-x", "U.7z"});
    EXPECT_EQ(p.Plain(0)->Value, "U.7z");
    try {
        p.Plain(1);
        FAIL() << "kein Bereichsfehler";
    } catch (const ERangeError& fehler) {
        EXPECT_EQ(fehler.Message, "Gitterindex außerhalb des zulässigen Bereichs");
    }
    EXPECT_THROW(p.Plain(-1), ERangeError);
}

TEST(CommandLineParameters, GlobaleListeLebtVonAnlegenBisFreigeben) {
    CommandLineParametersAnlegen({"QuoradaUpdater", "a.7z", "b\\"});
    ASSERT_TRUE(CommandLineParameters);
    EXPECT_EQ(CommandLineParameters->PlainCount(), 2);
    CommandLineParametersFreigeben();
    EXPECT_FALSE(CommandLineParameters);
}

// The main program's update client calls the updater of its program folder with UpdaterArgumente; the shell
// splits that text into the argument list of the started program, which the updater reads back unchanged.
TEST(UpdaterAufruf, ArgumenteDesHauptprogrammsKommenUnveraendertAn) {
    const std::filesystem::path programmOrdner = TestBauOrdner() / "apps";
    const std::string ordner = PfadZuText(programmOrdner) + "\\";
    ASSERT_TRUE(DateiExistiert(UpdaterPfad(ordner)))
        << "Der Updater liegt nicht neben quorada im Programmordner";

    TempOrdner temp;
    const std::string archiv = temp.Text() + "Download mit Leerzeichen\\Update für 2026.7z";
    const std::string ziel = temp.Text() + "Quorada Programm\\";
    // The save dialog gives the archive with "/" (an absolute path beginning with "/", which the updater
    // would take for a switch): it arrives as the same path in the system's text form.
    for (const std::string& gegeben : {archiv, PfadFuerAnzeige(archiv)}) {
        TShellAnfrage anfrage;
        anfrage.Operation = "open";
        anfrage.Datei = UpdaterPfad(ordner);
        anfrage.Parameter = UpdaterArgumente(gegeben, ziel);
        const TShellAktion aktion = ShellAktionBestimmen(anfrage);
        ASSERT_EQ(aktion.Art, TShellAktion::ProgrammStarten);
        EXPECT_EQ(std::filesystem::path(aktion.Programm), programmOrdner / "QuoradaUpdater");

        std::vector<std::string> argv{aktion.Programm};
        argv.insert(argv.end(), aktion.Argumente.begin(), aktion.Argumente.end());
        TCommandLineParameters p;
        p.ReadCommandLine(argv);
        ASSERT_EQ(p.PlainCount(), 2) << gegeben;
        EXPECT_EQ(p.Plain(0)->Value, archiv);
        EXPECT_EQ(p.Plain(1)->Value, ziel);
    }
}

}  // namespace
