#pragma once
// The sample timetable system for the start tests: written once per test program by the sample generator
// into a temporary folder; each test copies it into a folder of its own and changes what it tests.
#include <gtest/gtest.h>

#include <QtCore/QProcess>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>
#include <filesystem>
#include <memory>

#include "foundation/Datum.h"
#include "foundation/DatumZeit.h"
#include "foundation/Pfade.h"
#include "tests/common/TestOrdner.h"

inline const std::filesystem::path& BeispielVorlage() {
    static std::unique_ptr<QTemporaryDir> ordner;
    static std::filesystem::path pfad;
    if (!ordner) {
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
