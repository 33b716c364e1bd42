// The master data of the sample's VDV export: the company calendar of the year, the place group of the
// stops, the operators of the network, the vehicle types and a small fleet of each line, the trip kinds and
// a few drivers of each operator.
#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "foundation/text/Namenstabellen.h"
#include "foundation/zeit/DatumZeit.h"
#include "timetable/grund/VerkehrsmittelCodes.h"
#include "timetable/kalender/QuoradaKalender.h"
#include "tools/beispiel/BeispielKalender.h"
#include "tools/beispiel/BeispielNetz.h"
#include "tools/beispiel/BeispielVDVTabellen.h"

namespace {

// A vehicle type of MENGE_FZG_TYP (FZG_TYP_NR = position + 1); the rail car seats and stands the 180
// passengers the train line's trips carry.
struct TVDVFahrzeugTypDaten {
    const char* Kurz;
    const char* Text;
    int Laenge;  // metres
    int Sitze;
    int Stehplaetze;
    int Sonderplaetze;  // places for wheelchairs and prams
};
constexpr std::array<TVDVFahrzeugTypDaten, 4> kVDVFahrzeugTypen{{
    {"TW", "Dieseltriebwagen", 42, 120, 60, 4},
    {"NGT", "Niederflurstraßenbahn", 30, 64, 110, 4},
    {"SL", "Standardlinienbus", 12, 38, 62, 2},
    {"UE", "Überlandbus", 13, 49, 20, 1},
}};

// Two drivers of each operator, in the order of the operators.
struct TVDVFahrerDaten {
    const char* Name;
    const char* Strasse;
};
constexpr std::array<TVDVFahrerDaten, 6> kVDVFahrer{{
    {"Behrens, Anna", "Lindenallee 12"},
    {"Kuhlmann, Jonas", "Am Mühlenteich 3"},
    {"Lüders, Petra", "Kirchweg 7"},
    {"Grote, Sabine", "Am Betriebshof 2"},
    {"Meinke, Tobias", "Bahnhofstraße 21"},
    {"Brandt, Heike", "Hafenstraße 5"},
}};

// The postal code and town of an operator's address ("99901 Rabenwald").
std::pair<std::string, std::string> VDVPlzUndOrt(const std::string& ort) {
    const std::size_t blank = ort.find(' ');
    if (blank == std::string::npos) return {std::string(), ort};
    return {ort.substr(0, blank), ort.substr(blank + 1)};
}

// The area code of an operator's telephone number ("09999 4711-0 ..." gives "09999").
std::string VDVVorwahl(const std::string& telefon) {
    return telefon.substr(0, telefon.find(' '));
}

}  // namespace

int VDVUnternehmen(const TBeispielNetz& netz, const TBeispielLinie& linie) {
    for (std::size_t b = 0; b < netz.Betreiber.size(); ++b)
        if (!linie.VU.empty() && netz.Betreiber[b].VU == linie.VU.front()) return static_cast<int>(b) + 1;
    return 1;
}

int VDVFahrzeugTyp(const TBeispielLinie& linie) {
    switch (linie.VMittel) {
        case vmRBahn:
            return 1;
        case vmStrassenbahn:
            return 2;
        case vmSchnellBus:
            return 4;
        default:
            return 3;
    }
}

void VDVStammdatenSchreiben(const TVDVExport& daten) {
    const TBeispielNetz& netz = daten.Netz;

    // Every day of the year with its day type; its text is the holiday or the holidays it lies in, else
    // its weekday.
    TVDVTabellenDatei kalender("FIRMENKALENDER", {{"BASIS_VERSION", 9, false},
                                                  {"BETRIEBSTAG", 8, false},
                                                  {"BETRIEBSTAG_TEXT", 40, true},
                                                  {"TAGESART_NR", 3, false}});
    const auto tage = BeispielKalender(daten.Jahr);
    for (int i = 0; i < tage->Count(); ++i) {
        const TKalenderzeilendaten& tag = *tage->Items(i);
        int jahr = 0, monat = 0, tagImMonat = 0;
        DatumZerlegen(tag.Datum, jahr, monat, tagImMonat);
        if (jahr != daten.Jahr) continue;
        const std::string text = !tag.Tagesname.empty()
                                     ? tag.Tagesname
                                     : std::string(WochentagsnamenAbMontag[(Wochentag(tag.Datum) + 6) % 7]);
        kalender.Zeile({"1", VDVZahl(jahr * 10000 + monat * 100 + tagImMonat), text, VDVZahl(tag.VTag)});
    }

    TVDVTabellenDatei ortsGruppen(
        "MENGE_ORT_TYP", {{"BASIS_VERSION", 9, false}, {"ORT_TYP_NR", 2, false}, {"ORT_TYP_TEXT", 40, true}});
    ortsGruppen.Zeile({"1", "1", "Haltestelle"});

    TVDVTabellenDatei betriebe("ZUL_VERKEHRSBETRIEB", {{"BASIS_VERSION", 9, false},
                                                       {"UNTERNEHMEN", 3, false},
                                                       {"ABK_UNTERNEHMEN", 8, true},
                                                       {"BETRIEBSGEBIET_BEZ", 40, true}});
    for (std::size_t b = 0; b < netz.Betreiber.size(); ++b)
        betriebe.Zeile({"1", VDVZahl(static_cast<int>(b) + 1), netz.Betreiber[b].ABK,
                        VDVPlzUndOrt(netz.Betreiber[b].ORT).second});

    TVDVTabellenDatei typen("MENGE_FZG_TYP", {{"BASIS_VERSION", 9, false},
                                              {"FZG_TYP_NR", 3, false},
                                              {"FZG_LAENGE", 3, false},
                                              {"FZG_TYP_SITZ", 3, false},
                                              {"FZG_TYP_STEH", 3, false},
                                              {"FZG_TYP_TEXT", 40, true},
                                              {"SONDER_PLATZ", 3, false},
                                              {"STR_FZG_TYP", 6, true}});
    for (std::size_t t = 0; t < kVDVFahrzeugTypen.size(); ++t) {
        const TVDVFahrzeugTypDaten& typ = kVDVFahrzeugTypen[t];
        typen.Zeile({"1", VDVZahl(static_cast<int>(t) + 1), VDVZahl(typ.Laenge), VDVZahl(typ.Sitze),
                     VDVZahl(typ.Stehplaetze), typ.Text, VDVZahl(typ.Sonderplaetze), typ.Kurz});
    }

    // Each line's vehicles (two, or one a duty when the line has more duties): number line * 10 + k; the
    // buses with their number plates, every vehicle in its operator's radio group.
    TVDVTabellenDatei fahrzeuge("FAHRZEUG", {{"BASIS_VERSION", 9, false},
                                             {"FZG_NR", 5, false},
                                             {"FZG_TYP_NR", 3, false},
                                             {"POLKENN", 12, true},
                                             {"UNTERNEHMEN", 3, false},
                                             {"TECH_FZG_NR", 10, false},
                                             {"FUNKGERAET_2", 5, false},
                                             {"GRUPPEN_RUF_ADRESSE", 5, false}});
    for (std::size_t l = 0; l < netz.Linien.size(); ++l) {
        const TBeispielLinie& linie = netz.Linien[l];
        const int unternehmen = VDVUnternehmen(netz, linie);
        const int typ = VDVFahrzeugTyp(linie);
        const bool bus = typ >= 3;
        for (int k = 1; k <= std::max(2, linie.Kurse); ++k) {
            const int nummer = (static_cast<int>(l) + 1) * 10 + k;
            const std::string kennzeichen =
                bus ? "RW-" + netz.Betreiber[static_cast<std::size_t>(unternehmen - 1)].ABK.substr(0, 2) +
                          " " + VDVZahl(nummer)
                    : std::string();
            fahrzeuge.Zeile({"1", VDVZahl(nummer), VDVZahl(typ), kennzeichen, VDVZahl(unternehmen),
                             VDVZahl(4700000 + nummer), "0", VDVZahl(100 + unternehmen)});
        }
    }

    TVDVTabellenDatei fahrtarten(
        "MENGE_FAHRTART",
        {{"BASIS_VERSION", 9, false}, {"FAHRTART_NR", 2, false}, {"STR_FAHRTART", 40, true}});
    // The trips are service trips (1); the other kinds are those a block's runs from and to a depot have.
    const char* const arten[] = {"Normalfahrt", "Betriebshofausfahrt", "Betriebshofeinfahrt", "Zufahrt"};
    for (int a = 0; a < 4; ++a) fahrtarten.Zeile({"1", VDVZahl(a + 1), arten[a]});

    // Two drivers of each operator, living in its town.
    TVDVTabellenDatei personal("PERSONAL", {{"BASIS_VERSION", 9, false},
                                            {"FAHRER_NR", 5, false},
                                            {"UNTERNEHMEN", 3, false},
                                            {"NAME", 40, true},
                                            {"PERSONAL_NR", 6, false},
                                            {"WOHNORT", 40, true},
                                            {"PLZ", 5, true},
                                            {"STRASSEUNDNR", 40, true},
                                            {"TELEFONNR", 20, true},
                                            {"MOBILTELNR", 20, true}});
    for (std::size_t i = 0; i < kVDVFahrer.size() && i / 2 < netz.Betreiber.size(); ++i) {
        const TBeispielBetreiber& b = netz.Betreiber[i / 2];
        const int unternehmen = static_cast<int>(i / 2) + 1;
        const auto [plz, ort] = VDVPlzUndOrt(b.ORT);
        const int nummer = static_cast<int>(i) + 1;
        personal.Zeile({"1", VDVZahl(nummer), VDVZahl(unternehmen), kVDVFahrer[i].Name,
                        VDVZahl(unternehmen * 1000 + nummer), ort, plz, kVDVFahrer[i].Strasse,
                        VDVVorwahl(b.TEL) + " " + VDVZahl(3100 + nummer),
                        "09990 77" + VDVZahl(100 + nummer)});
    }

    for (const TVDVTabellenDatei* t :
         {&kalender, &ortsGruppen, &betriebe, &typen, &fahrzeuge, &fahrtarten, &personal})
        t->Schreiben(daten.Ordner, daten.Jahr);
}
