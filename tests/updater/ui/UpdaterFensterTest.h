#pragma once
// The fixture of the updater's window tests: the registry in a temporary folder, a program folder with a
// stand-in main program and the archive of an update made by the 7z tool, and the updater window started
// with a command line.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "foundation/system/Pfade.h"
#include "foundation/system/Text1252.h"
#include "tests/common/RegistryImTempOrdner.h"
#include "tests/common/TempOrdner.h"
#include "tests/updater/UpdaterTestArchive.h"
#include "updater/aufruf/CommandLineParameters.h"
#include "updater/ui/MainForm.h"

class UpdaterFensterTest : public ::testing::Test {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        fs::create_directories(Programm());
        updater_test::DateiAnlegen(Programm(), "quorada", "#!/bin/sh\nexit 0\n", fs::perms(0755));
        updater_test::DateiAnlegen(Programm(), "daten/a.txt", "alte Daten\n");
        updater_test::DateiAnlegen(Quelle(), "quorada",
                                   "#!/bin/sh\necho neu > \"" + Marke().string() + "\"\n", fs::perms(0755));
        updater_test::DateiAnlegen(Quelle(), "daten/a.txt", "neue Daten\n");
        updater_test::DateiAnlegen(Quelle(), "neu/b.bin", std::string(300000, 'b'));
        ASSERT_TRUE(updater_test::SiebenZipPacken(Archiv(), Quelle()));
    }

    std::filesystem::path Programm() const { return temp.Pfad() / "Quorada Programm"; }
    std::filesystem::path Quelle() const { return temp.Pfad() / "quelle"; }
    std::filesystem::path Archiv() const { return temp.Pfad() / "Update 2026.7z"; }
    // The file the new main program writes when it is started.
    std::filesystem::path Marke() const { return temp.Pfad() / "gestartet.txt"; }
    std::string ProgrammText() const { return PfadZuText(Programm()) + "\\"; }
    std::string ArchivText() const { return PfadZuText(Archiv()); }

    // The window over the given arguments (system texts) after the program's own path; the quit seam counts.
    std::unique_ptr<TMainForm> Fenster(const std::vector<std::string>& argumente) {
        std::vector<std::string> argv{"QuoradaUpdater"};
        for (const std::string& a : argumente) argv.push_back(AnsiZuUtf8(a));
        parameter.ReadCommandLine(argv);
        auto form = std::make_unique<TMainForm>(&parameter);
        form->ProgrammBeenden = [this] { ++beendet; };
        return form;
    }
    std::unique_ptr<TMainForm> Fenster() { return Fenster({ArchivText(), ProgrammText()}); }

    RegistryImTempOrdner registry;
    TempOrdner temp;
    TCommandLineParameters parameter;
    int beendet = 0;
};
