#pragma once
// The checks of the target folder before an update run: a folder refused by the updater's setting (a
// developer's working folder) and a folder that holds no main program.
#include <string>

// Where the updater's setting lies in the registry of the current user, and its value name.
extern const char* const UpdaterRegistrySchluessel;
extern const char* const GesperrterZielordnerWert;

// The refused target folder from the updater's setting; empty (nothing refused) when it is not set.
std::string GesperrterZielordnerLesen();

// Whether the target folder is the refused one: compared upper-cased, "/" taken as "\", with "\" added to
// both unless they end in "\" or ":". An empty refused folder refuses nothing.
bool ZielordnerGesperrt(const std::string& ziel, const std::string& gesperrt);

// The messages of the two checks.
std::string ZielordnerGesperrtText(const std::string& ziel);
std::string ZielordnerUngueltigText();

// Whether the folder exists and holds the main program file.
bool QuoradaOrdnerGueltig(const std::string& ordner);
