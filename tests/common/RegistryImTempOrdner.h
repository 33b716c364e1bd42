#pragma once
// A temporary folder that holds the registry of the current user while the object lives; afterwards
// the registry goes back to the user's own folder and the folder is removed.
#include "settings/ablage/MyRegistry.h"
#include "tests/common/TempOrdner.h"

class RegistryImTempOrdner : public TempOrdner {
public:
    RegistryImTempOrdner() { RegistryOrdnerSetzen(Pfad()); }
    ~RegistryImTempOrdner() { RegistryOrdnerSetzen({}); }
    RegistryImTempOrdner(const RegistryImTempOrdner&) = delete;
    RegistryImTempOrdner& operator=(const RegistryImTempOrdner&) = delete;
};
