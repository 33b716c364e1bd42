#pragma once
// A fixture for the commands of the menu "&QLM" on a copy of the sample in a temporary program folder: the
// registry in a temporary folder, the waits recorded, the survey's commands registered with the main
// window and the earlier registrations put back afterwards.
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <filesystem>

#include "shell/ui/dienste/HauptfensterDienste.h"
#include "survey/ui/QLMAktionenAnmelden.h"
#include "tests/common/RegistryImTempOrdner.h"
#include "tests/common/WartenAufgezeichnet.h"
#include "tests/shell/BeispielSystem.h"

class QLMBeispielTest : public ::testing::Test {
protected:
    void SetUp() override {
        BeispielKopieren(std::filesystem::path(programm.path().toStdString()));
        altHaupt = HauptfensterDienste();
        QLMAktionenAnmelden();
    }
    void TearDown() override { HauptfensterDienste() = altHaupt; }

    RegistryImTempOrdner registry;
    QTemporaryDir programm;
    WartenAufgezeichnet warten;
    THauptfensterDienste altHaupt;
};
