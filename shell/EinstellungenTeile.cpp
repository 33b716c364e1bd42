/*
 * Holds the desktop, basic and extended settings in one privately allocated part. Defaults, load
 * and save are passed on to each of them in that order, all under one registry key and with an
 * empty prefix.
 */
#include "shell/EinstellungenTeile.h"

#include "settings/DesktopEinstellungen.h"
#include "settings/ErweiterteEinstellungen.h"
#include "settings/GrundEinstellungen.h"
#include "settings/MyRegistry.h"
#include "settings/Programmstart.h"

struct TEinstellungenTeile::TTeile {
    TDesktopEinstellungen Desktop;
    TGrundEinstellungen Grund;
    TErweiterteEinstellungen Erweitert;
};

// Defaults are set at construction, so an unopenable key at load time leaves every part at its
// defaults.
TEinstellungenTeile::TEinstellungenTeile() : FTeile(std::make_unique<TTeile>()) {
    SetDefaults();
}

TEinstellungenTeile::~TEinstellungenTeile() = default;

std::string TEinstellungenTeile::Schluessel() {
    return "\\Software\\" + ProgrammTitel + "\\Quorada 5";
}

void TEinstellungenTeile::SetDefaults() {
    FTeile->Desktop.SetDefaults();
    FTeile->Grund.SetDefaults();
    FTeile->Erweitert.SetDefaults();
}

void TEinstellungenTeile::LoadFromRegistry() {
    TMyRegistry reg;
    // If the key cannot be opened, nothing is read and the parts keep their current values.
    if (!reg.OpenKey(Schluessel(), false)) return;
    FTeile->Desktop.LoadFromRegistry(reg, "");
    FTeile->Grund.LoadFromRegistry(reg, "");
    FTeile->Erweitert.LoadFromRegistry(reg, "");
}

void TEinstellungenTeile::SaveToRegistry() {
    TMyRegistry reg;
    if (!reg.OpenKey(Schluessel(), true)) return;
    FTeile->Desktop.SaveToRegistry(reg, "");
    FTeile->Grund.SaveToRegistry(reg, "");
    FTeile->Erweitert.SaveToRegistry(reg, "");
}

TQdMainEinstellungen TEinstellungenTeile::Bindung() {
    TQdMainEinstellungen b;
    b.Desktop = &FTeile->Desktop;
    b.Grund = &FTeile->Grund;
    b.Erweitert = &FTeile->Erweitert;
    // The lambdas capture this, so the binding stays valid only while this object lives.
    b.SetDefaults = [this] { SetDefaults(); };
    b.LoadFromRegistry = [this] { LoadFromRegistry(); };
    b.SaveToRegistry = [this] { SaveToRegistry(); };
    return b;
}
