/*
 * Fills the edition's version data from defaults, then from a read-only options file, and derives
 * the period text and the registry key part when they are empty. LoadFromFile runs Clear, reads
 * each key with the current value as its fallback, ends the file's scope, and only then runs
 * Ergaenzen.
 */
#include "settings/ablage/Versionsdaten.h"

#include "settings/ablage/OptionsFile.h"

void TVersionsdaten::Clear() {
    Revision = "0000.000";
    Geltungszeit = "???";
    GeltungszeitLang = "Fahrplanperiode ????";
    AusgabeZeitlich = GeltungszeitLang;
    AusgabeInhaltlich = "VU";
    Schlussel = AusgabeInhaltlich + " " + AusgabeZeitlich;
    ZMKAusgabe = 1;
    DefTarifPeriode = -1;
    HauptfensterHinweis.clear();
    StdTarifSystem = "ZMK";
    Heimatort.clear();
    Kreiskuerzel.clear();
    RURAusgabe = 1;
    QKBAusgabe = 0;
    ZOLAAusgabe = 0;
    TelviraAusgabe = 0;
    VelmtalAusgabe = 0;
    OberkarstAusgabe = 0;
    DrevenstadtAusgabe = 0;
}

void TVersionsdaten::LoadFromFile(const std::string& fileName) {
    Clear();
    {
        TOptionsFile datei(fileName, true);
        Revision = datei.ReadString("Revision", Revision);
        Geltungszeit = datei.ReadString("Geltungszeit", Geltungszeit);
        GeltungszeitLang = datei.ReadString("GeltungszeitLang", GeltungszeitLang);
        AusgabeZeitlich = datei.ReadString("AusgabeZeitlich", AusgabeZeitlich);
        AusgabeInhaltlich = datei.ReadString("AusgabeInhaltlich", AusgabeInhaltlich);
        Schlussel = datei.ReadString("Schlussel", Schlussel);
        ZMKAusgabe = datei.ReadBool("ZMKAusgabe", ZMKAusgabe);
        DefTarifPeriode = datei.ReadInteger("DefTarifPeriode", DefTarifPeriode);
        HauptfensterHinweis = datei.ReadString("HauptfensterHinweis", HauptfensterHinweis);
        StdTarifSystem = datei.ReadString("StdTarifSystem", StdTarifSystem);
        Heimatort = datei.ReadString("Heimatort", Heimatort);
        Kreiskuerzel = datei.ReadString("Kreiskuerzel", Kreiskuerzel);
        RURAusgabe = datei.ReadBool("RURAusgabe", RURAusgabe);
        QKBAusgabe = datei.ReadBool("QKBAusgabe", QKBAusgabe);
        ZOLAAusgabe = datei.ReadBool("ZOLAAusgabe", ZOLAAusgabe);
        TelviraAusgabe = datei.ReadBool("TelviraAusgabe", TelviraAusgabe);
        VelmtalAusgabe = datei.ReadBool("VelmtalAusgabe", VelmtalAusgabe);
        OberkarstAusgabe = datei.ReadBool("OberkarstAusgabe", OberkarstAusgabe);
        DrevenstadtAusgabe = datei.ReadBool("DrevenstadtAusgabe", DrevenstadtAusgabe);
    }
    // Only texts that came back empty are filled. A missing key keeps Clear's default, which is
    // not empty, so Schlussel is recomputed only when the file stores it as empty.
    Ergaenzen();
}

void TVersionsdaten::Ergaenzen() {
    if (AusgabeZeitlich.empty()) AusgabeZeitlich = GeltungszeitLang;
    if (Schlussel.empty()) Schlussel = AusgabeInhaltlich + " " + AusgabeZeitlich;
}
