#pragma once
// The sample timetable system for the start tests: the one the build writes for them (target
// beispielvorlage in tests/CMakeLists.txt), or, when the year has changed since the build, one written by
// the sample generator into a temporary folder; each test copies it into a folder of its own and changes
// what it tests.
#include <gtest/gtest.h>

#include <QtCore/QProcess>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "foundation/system/Pfade.h"
#include "foundation/zeit/Datum.h"
#include "foundation/zeit/DatumZeit.h"
#include "tests/common/TestOrdner.h"

// The sample the build writes for the tests to copy (target beispielvorlage): unlike the program folder
// (BeispielOrdner) it holds nothing but the generator's files.
inline std::filesystem::path BeispielVorlageDesBaus() {
    return TestBauOrdner() / "tests" / "beispielvorlage";
}

// The year of a sample system, from the line "GELTUNGSZEIT=2026" of its Version.txt; 0 without one.
inline int BeispielJahr(const std::filesystem::path& ordner) {
    std::ifstream version(ordner / "Version.txt");
    const std::string schluessel = "GELTUNGSZEIT=";
    for (std::string zeile; std::getline(version, zeile);)
        if (zeile.starts_with(schluessel)) return std::atoi(zeile.c_str() + schluessel.size());
    return 0;
}

// The sample covers the current year (a test searches on a day of it). The build's copy is used when it
// does: a run of the generator in every test process cost about 2 s of processor time under the sanitizers.
inline const std::filesystem::path& BeispielVorlage() {
    static std::unique_ptr<QTemporaryDir> ordner;
    static std::filesystem::path pfad;
    if (pfad.empty()) {
        int jahr = 0, monat = 0, tag = 0, wochentag = 0;
        HeuteZerlegen(jahr, monat, tag, wochentag);
        if (BeispielJahr(BeispielVorlageDesBaus()) == jahr) pfad = BeispielVorlageDesBaus();
    }
    if (pfad.empty() && !ordner) {
        ordner = std::make_unique<QTemporaryDir>();
        pfad = std::filesystem::path(ordner->path().toStdString());
        QProcess prozess;
        prozess.start(QString::fromStdString(BeispielProgramm().string()),
                      {QString::fromStdString(pfad.string())});
        const bool fertig = prozess.waitForFinished(120000);
        if (!fertig || prozess.exitCode() != 0)
            ADD_FAILURE() << "qd_beispiel: " << prozess.readAllStandardError().toStdString();
    }
    return pfad;
}

// Copies the sample into the folder; returns the folder as a text path with a trailing "\".
inline std::string BeispielKopieren(const std::filesystem::path& ziel) {
    std::filesystem::copy(
        BeispielVorlage(), ziel,
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    return PfadZuText(ziel) + "\\";
}

// A Wednesday in March of the sample's year (the sample covers the current year).
inline TDateTime MittwochImMaerz() {
    int jahr = 0, monat = 0, tag = 0, wochentag = 0;
    HeuteZerlegen(jahr, monat, tag, wochentag);
    TDateTime d = DatumKodieren(jahr, 3, 9);
    while (Wochentag(d) != 3) d += 1;
    return d;
}
