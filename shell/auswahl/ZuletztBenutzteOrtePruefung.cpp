/*
 * Checks the recently used places against the current stop table and street files. Each entry that
 * no longer resolves to its place is removed, and the removed names are collected into the notice
 * text. ZuletztBenutzteOrtePruefen changes the list, and ZuletztBenutzteOrteHinweis only formats
 * its result.
 */
#include "shell/auswahl/ZuletztBenutzteOrtePruefung.h"

#include "settings/programm/ZuletztBenutzteOrte.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/haltestellen/Strassen.h"

bool ZuletztBenutzterOrtGueltig(const TZuletztBenutzterOrt& ort, const THaltestellen& haltestellen) {
    // A stop entry is checked only for existence; its stored name is not compared.
    if (ort.Kategorie == 1) return haltestellen.GetHaltestelle(ort.ObjNummer) != nullptr;
    TStrInfo info(&haltestellen);
    // Loads whatever record now sits at the stored number. A different category or a different
    // name marks the entry as invalid.
    info.LoadFromSTR(ort.ObjNummer, ort.Kategorie);
    return info.Kategorie == ort.Kategorie && info.EigenerName() == ort.Name;
}

std::vector<std::string> ZuletztBenutzteOrtePruefen(TZuletztBenutzteOrte& orte,
                                                    const THaltestellen& haltestellen) {
    std::vector<std::string> entfernt;
    // Walking backwards keeps the indices of unvisited entries valid after a deletion. Inserting
    // each name at the front then restores list order.
    for (int i = orte.Count() - 1; i >= 0; --i) {
        const TZuletztBenutzterOrt& ort = *orte.GetItem(i);
        if (!ZuletztBenutzterOrtGueltig(ort, haltestellen)) {
            entfernt.insert(entfernt.begin(), ort.Name);
            orte.FreeAndDelete(i);
        }
    }
    return entfernt;
}

std::string ZuletztBenutzteOrteHinweis(const std::vector<std::string>& entfernt) {
    // The empty text tells the caller there is nothing to show.
    if (entfernt.empty()) return {};
    std::string text =
        "Folgende zuletzt benutzte Orte sind in den Straßen- und Einrichtungsdateien nicht mehr "
        "unter ihrer gespeicherten Nummer zu finden und wurden aus der Liste entfernt:\r";
    for (const std::string& name : entfernt) text += "\r#BBB" + name + "#bbb";
    return text;
}
