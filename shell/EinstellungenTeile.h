#pragma once
// The settings parts that the start of the main program reads and writes: desktop, basic and extended
// settings, kept under "Software\" + ProgrammTitel + "\Quorada 5" in the user's settings store.
//
// This is the start's interim wiring: once the whole settings aggregate of the system exists, the
// program binds TQdMainEinstellungen to the aggregate instead and this class goes.
#include <memory>
#include <string>

#include "shell/QdMain.h"

class TEinstellungenTeile {
public:
    TEinstellungenTeile();
    ~TEinstellungenTeile();
    TEinstellungenTeile(const TEinstellungenTeile&) = delete;
    TEinstellungenTeile& operator=(const TEinstellungenTeile&) = delete;

    // The binding for the main window: the parts and their defaults, load and save.
    TQdMainEinstellungen Bindung();

    // "Software\" + ProgrammTitel + "\Quorada 5"
    static std::string Schluessel();

    void SetDefaults();
    void LoadFromRegistry();
    void SaveToRegistry();

private:
    struct TTeile;
    std::unique_ptr<TTeile> FTeile;
};
