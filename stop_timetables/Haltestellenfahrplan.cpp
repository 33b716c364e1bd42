/*
 * Creates a stop timetable and puts every field into its reset state through Clear, which the
 * constructor also uses. Clear restores the default settings, empties the line, stop, route,
 * table, footnote, notice and fare data, and resets the flags and markers. The three departure
 * tables keep their objects and are only cleared.
 */
#include "stop_timetables/Haltestellenfahrplan.h"

THaltestellenfahrplan::THaltestellenfahrplan() {
    Clear();
}

THaltestellenfahrplan::~THaltestellenfahrplan() = default;

void THaltestellenfahrplan::Clear() {
    Einstellungen.SetDefaults();
    Linie.clear();
    LinieMitRichtung.clear();
    ExtLinie.clear();
    VMittel = 0;
    Aliasnamen.Clear();
    HStNummer = 0;
    HStFlags = 0;
    Haltepunkt = 0;
    HStAttribut = 0;
    VTag = 0;
    HStPosition = 0;
    Ziele.Clear();
    ZielText.clear();
    Verlauf.Clear();
    Gultigkeit.clear();
    GultigVon = 0;
    GultigBis = 0;
    NachtBus = false;
    // Each table is cleared with its own number, 1 to 3.
    for (int t = 1; t <= 3; ++t) Tabellen.Tabelle(t)->Clear(t);
    Tabellen.Stunden.Clear();
    IhrBusAbfahrten.Clear();
    Weiter0UhrHinweise.Clear();
    Fussnoten.Clear();
    FussnotenBuchstaben.Clear();
    // With 'A', AbfahrtZeichnen draws no letters, since none lies below it.
    LetzterBuchstabe = 'A';
    Kolonne.Clear();
    KHinweise.Clear();
    FHinweise.Clear();
    AHinweise.Clear();
    AHinweisRechtecke.Clear();
    BHinweise.Clear();
    BHinweisRechtecke.Clear();
    KHinweisImKopf = 0;
    WeitereHaltestellen.Clear();
    TarifzonenAnzahl = 0;
    // Unused zone and ring slots hold -1 while their counts are 0.
    Tarifzonen = {-1, -1, -1, -1};
    TarifringeAnzahl = 0;
    Tarifringe = {-1, -1, -1, -1};
    MehrereHaltepunkte = false;
    Preisstufenunterschiede = false;
    HatBedarfshaltestelle = false;
    HaltepunktText.clear();
    AttrLinien.Clear();
    HatEigeneLinie = false;
    HatDeaktivierte = false;
    HatFurAushangDeaktivierte = false;
    NurFussnotenArt = 0;
    NichtFussnotenArt = 0;
    // Every traffic day starts as not loaded, so an empty table says "Kein Betrieb" until a plan
    // is loaded.
    PlanGeladen = {};
}
