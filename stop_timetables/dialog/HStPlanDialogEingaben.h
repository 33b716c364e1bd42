#pragma once
// What the stop-timetable dialog reads from its edit boxes and asks before it lets the user go on: the
// margins, the scale, the dates and the footnote lists as the user types them, their checks, the
// questions about unusual values, and the texts of the notices the dialog shows.
#include <cstdint>
#include <string>

class THStPlanEinstellungen;

// The texts of the dialog's edit boxes that are read as numbers, dates or number lists.
struct THStPlanTextfelder {
    std::string ObererRand, LinkerRand, Hohenskalierung;
    std::string GZeitVonBisVon, GZeitVonBisBis, GZeitAb;
    std::string ZeitraumVon, ZeitraumBis;
    std::string NurFussnoten, NichtFussnoten, OhneFussnoten;
};

// The texts the dialog shows for the settings.
THStPlanTextfelder HStPlanTextfelderAnzeigen(const THStPlanEinstellungen& daten);

// The checks before anything is stored: margins and scale are numbers, the filled date fields are dates,
// the footnote lists are number lists. The first failing check shows its error box; false then.
bool HStPlanTextfelderPruefen(const THStPlanTextfelder& felder);

// Stores the checked texts: empty dates give 0, the lists are read with their ranges.
void HStPlanTextfelderSpeichern(const THStPlanTextfelder& felder, THStPlanEinstellungen& daten);

// The questions about the stored settings, in their order; the first error box or answer other than
// going on gives false. nurUebernehmen: the user pressed "Übernehmen" rather than OK.
bool HStPlanEingabenBestaetigen(const THStPlanEinstellungen& daten, bool nurUebernehmen);

// Margins and scale as the dialog shows them: four significant digits with two decimals.
std::string HStPlanMassText(double wert);

// The notice about starting the tables at 0 o'clock: as the warning on confirming, or as the information
// behind the "i" button.
std::string HStPlanMit0UhrHinweis(bool alsInformation);
// The information box "i" beside "Mit 0 Uhr beginnen".
void HStPlanMit0UhrHinweisZeigen();

// The notice shown when stops are to be listed as a footnote, as long as the desktop setting asks for it;
// a tick in its check box switches the setting off.
void HStPlanHStAlsFussnoteHinweis();

// The names of all lines of the line list that are active and no footpath, separated by blanks.
std::string HStPlanAlleLinienText();

// The stock texts of the buttons T1 to T3.
const char* HStPlanHinweisVorlage(int nummer);

// The choices of the free validity text.
extern const char* const HStPlanGZeitFreiVorlagen[5];
