// The route column's fare data from a tariff timetable of the sample timetable system, fetched from the
// store: the train R7 from Rabenwald Hbf into the outer zones.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/programm/GrundEinstellungen.h"
#include "stop_timetables/modell/Kolonne.h"
#include "stop_timetables/modell/PreisangabeText.h"
#include "tests/common/TestOrdner.h"
#include "tests/shell/BeispielGlobaleObjekte.h"
#include "tests/stop_timetables/KolonneTestHilfe.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/plaene/Gesamtfahrplan.h"

namespace {

TEST(KolonneBeispielTarif, ZonenUndPreisstufenDerR7) {
    BeispielGlobaleObjekte beispiel{BeispielOrdner()};
    auto nummer = [](const char* name) { return Haltestellen->NummerVonNameOhneSteuerzeichen(name); };
    const int hbf = nummer("Rabenwald Hbf"), kuehlenbrueck = nummer("Kühlenbrück Bahnhof"),
              faehrstedt = nummer("Fährstedt Bahnhof"), ostermuende = nummer("Ostermünde Bahnhof");
    ASSERT_GT(hbf, 0);
    ASSERT_GT(ostermuende, 0);

    TKolonne k;
    TLinienwegeWarnung w;
    ASSERT_EQ(k.LinienwegeAufbauen({TestFahrtTyp('A', {kuehlenbrueck, faehrstedt, ostermuende})}, w), 0);
    TKolonnenTarifDaten daten;
    daten.HSt = hbf;
    daten.LinieMitRichtung = "R7H";
    daten.VMittel = 3;
    daten.Layout = 0;
    daten.Zahlgrenze = Haltestellen->ErsteZahlgrenze();
    daten.PreisText = KolonnenPreisText(PreisangabePreisstufe, "R7H");
    TKolonnenTarifErgebnis ergebnis;
    k.TarifangabenErmitteln(*Gesamtfahrplan, "R7H", daten, ergebnis);

    // The boarding stop's zone, and a zone at every real stop of the column.
    EXPECT_NE(ergebnis.Tarifzonen[0], -1);
    int echte = 0;
    for (const TKolonnenzeile* z : k) {
        if (z->HStNummer == daten.Zahlgrenze) continue;
        ++echte;
        EXPECT_FALSE(z->Preisangabe.empty()) << z->HStNummer;
        EXPECT_NE(z->Preisangabe, "*") << z->HStNummer;  // one way: nothing differs
    }
    EXPECT_EQ(echte, 3);
    // Ostermünde lies in an outer zone: it shows a zone that is not Rabenwald's.
    const TKolonnenzeile& letzte = *k.Items(k.Count() - 1);
    EXPECT_EQ(letzte.HStNummer, ostermuende);
    bool andereZone = false;
    for (std::int32_t zone : letzte.Tarifzonen)
        andereZone = andereZone || (zone != -1 && zone != ergebnis.Tarifzonen[0]);
    EXPECT_TRUE(andereZone);
    EXPECT_FALSE(ergebnis.Preisstufenunterschiede);
}

// The fare texts of the R7's rows in the sample edition's fare period, by each kind of fare data: the
// fare levels 2, 10 and 13 of Kühlenbrück, Fährstedt and Ostermünde, their keys and prices, and the
// tariff area.
TEST(KolonneBeispielTarif, PreisangabenDerR7) {
    BeispielGlobaleObjekte beispiel{BeispielOrdner()};
    ASSERT_TRUE(GrundEinstellungen);
    GrundEinstellungen->TarifPeriode = 21;
    auto nummer = [](const char* name) { return Haltestellen->NummerVonNameOhneSteuerzeichen(name); };
    const int hbf = nummer("Rabenwald Hbf");
    const int kuehlenbrueck = nummer("Kühlenbrück Bahnhof"), faehrstedt = nummer("Fährstedt Bahnhof"),
              ostermuende = nummer("Ostermünde Bahnhof");
    ASSERT_GT(hbf, 0);

    struct TArt {
        std::int32_t Preisangabe;
        std::vector<std::string> Texte;
    };
    const TArt arten[] = {
        {PreisangabePreisstufe, {"2", "10", "13"}},
        {PreisangabePreisbereiche, {"2", "10", "13"}},
        {PreisangabeFahrpreise, {"2,70", "3,40", "4,90"}},
        {PreisangabeTarifgebiet, {"RUR", "RUR", "RUR"}},
    };
    for (const TArt& art : arten) {
        TKolonne k;
        TLinienwegeWarnung w;
        ASSERT_EQ(k.LinienwegeAufbauen({TestFahrtTyp('A', {kuehlenbrueck, faehrstedt, ostermuende})}, w), 0);
        TKolonnenTarifDaten daten;
        daten.HSt = hbf;
        daten.LinieMitRichtung = "R7H";
        daten.VMittel = 3;
        daten.Layout = 0;
        daten.Zahlgrenze = Haltestellen->ErsteZahlgrenze();
        daten.PreisText = KolonnenPreisText(art.Preisangabe, "R7H");
        TKolonnenTarifErgebnis ergebnis;
        k.TarifangabenErmitteln(*Gesamtfahrplan, "R7H", daten, ergebnis);

        std::vector<std::string> texte;
        for (const TKolonnenzeile* z : k)
            if (z->HStNummer != daten.Zahlgrenze) texte.push_back(z->Preisangabe);
        EXPECT_EQ(texte, art.Texte) << "Preisangabe " << art.Preisangabe;
    }
}

}  // namespace
