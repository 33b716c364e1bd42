// The announcements and destinations of the sample's VDV export: an announcement for every stop of a
// route (ANR_NR = the stop number), a destination for every last stop of a route (ZNR_NR = the stop
// number) with its texts for the driver, the side display and the neutral display, its front display of
// one or two lines (town above, stop below), and the special destinations a driver keys in.
#include <set>
#include <string>
#include <vector>

#include "tools/beispiel/BeispielNetz.h"
#include "tools/beispiel/BeispielVDVTabellen.h"

namespace {

// A destination: its number and its text; the special ones are numbered far above the stops.
struct TVDVZiel {
    int Nummer;
    std::string Text;
};

// The special destinations with the code the driver keys in.
struct TVDVSonderziel {
    int Kennung;
    const char* Text;
};
constexpr TVDVSonderziel kVDVSonderziele[] = {
    {901, "Betriebsfahrt"},
    {902, "Sonderfahrt"},
    {903, "Nicht einsteigen"},
};
constexpr int VDVSonderzielBasis = 99000;

// The text a destination shows: the stop's destination name, else the name it is shown by.
std::string VDVZieltext(const TBeispielNetz& netz, int haltestelle) {
    const std::string& zielname = netz.Haltestellen[static_cast<std::size_t>(haltestelle)].Zielname;
    return zielname.empty() ? VDVHaltestellenName(netz, haltestelle) : zielname;
}

// The lines of a front display: a text of two or more words in two lines, the town (before its comma, or
// the first word) above.
std::vector<std::string> VDVAnzeigeZeilen(const std::string& text) {
    const std::size_t komma = text.find(", ");
    if (komma != std::string::npos) return {text.substr(0, komma), text.substr(komma + 2)};
    const std::size_t blank = text.find(' ');
    if (blank == std::string::npos) return {text};
    return {text.substr(0, blank), text.substr(blank + 1)};
}

}  // namespace

void VDVZieleSchreiben(const TVDVExport& daten) {
    const TBeispielNetz& netz = daten.Netz;
    std::set<int> halte, zielHalte;
    for (const TVDVVariante& v : daten.Varianten) {
        halte.insert(v.Haltestellen.begin(), v.Haltestellen.end());
        zielHalte.insert(VDVZielNummer(v));
    }

    TVDVTabellenDatei ansagen("REC_ANR",
                              {{"BASIS_VERSION", 9, false}, {"ANR_NR", 4, false}, {"ANR_TEXT", 60, true}});
    for (const int h : halte)
        ansagen.Zeile({"1", VDVZahl(VDVAnsageNummer(h)), "Nächster Halt: " + VDVHaltestellenName(netz, h)});

    std::vector<TVDVZiel> ziele;
    for (const int h : zielHalte) ziele.push_back({h, VDVZieltext(netz, h)});
    for (const TVDVSonderziel& s : kVDVSonderziele) ziele.push_back({VDVSonderzielBasis + s.Kennung, s.Text});

    TVDVTabellenDatei fahrtziele("REC_ZNR", {{"BASIS_VERSION", 9, false},
                                             {"ZNR_NR", 5, false},
                                             {"FAHRERKURZTEXT", 12, true},
                                             {"SEITENTEXT", 40, true},
                                             {"ZNR_TEXT", 40, true},
                                             {"ZNR_CODE", 8, true}});
    TVDVTabellenDatei neutral("ZIEL_NEUTRAL",
                              {{"BASIS_VERSION", 9, false}, {"ZNR_NR", 5, false}, {"ZIELNEUTRAL", 40, true}});
    TVDVTabellenDatei anzeigen("MATRIX_ZIELANZEIGE", {{"BASIS_VERSION", 9, false},
                                                      {"ANZEIGE_TYP", 2, false},
                                                      {"ANZEIGEORT", 2, false},
                                                      {"ZNR_NR", 5, false},
                                                      {"WECHSELTEXT", 1, false},
                                                      {"ANZEIGEFLAECHE", 10, true},
                                                      {"DARSTELLUNGSART", 2, false},
                                                      {"ANZAHL_ZEILEN", 2, false}});
    TVDVTabellenDatei anzeigeZeilen("MATRIX_ZIELZEILE", {{"BASIS_VERSION", 9, false},
                                                         {"ANZEIGE_TYP", 2, false},
                                                         {"ANZEIGEORT", 2, false},
                                                         {"ZNR_NR", 5, false},
                                                         {"ZIELZEILE", 2, false},
                                                         {"SCHRIFTART", 2, false},
                                                         {"ZWISCHENRAUM", 2, false},
                                                         {"AUSRICHTUNG", 1, true},
                                                         {"ZEILENTEXT", 40, true}});
    for (const TVDVZiel& z : ziele) {
        const std::string nummer = VDVZahl(z.Nummer);
        // The driver's short text is the stop's part of it (its display's last line), cut to 12.
        const std::vector<std::string> zeilen = VDVAnzeigeZeilen(z.Text);
        fahrtziele.Zeile({"1", nummer, zeilen.back().substr(0, 12), z.Text, z.Text, "Z" + nummer});
        neutral.Zeile({"1", nummer, z.Text});
        // The front display (type 1, place 1): one line in the large font, or two in the small one.
        const std::string anzahl = VDVZahl(static_cast<int>(zeilen.size()));
        anzeigen.Zeile({"1", "1", "1", nummer, "0", "Front", "1", anzahl});
        for (std::size_t i = 0; i < zeilen.size(); ++i)
            anzeigeZeilen.Zeile({"1", "1", "1", nummer, VDVZahl(static_cast<int>(i) + 1),
                                 zeilen.size() == 1 ? "1" : "2", "1", "M", zeilen[i]});
    }

    TVDVTabellenDatei sonderziele("SONDERZIEL", {{"BASIS_VERSION", 9, false},
                                                 {"AUSWAHLKENNUNG", 4, false},
                                                 {"AUSWAHLART", 2, false},
                                                 {"ZNR_NR", 5, false},
                                                 {"KURZTEXT", 20, true}});
    for (const TVDVSonderziel& s : kVDVSonderziele)
        sonderziele.Zeile({"1", VDVZahl(s.Kennung), "1", VDVZahl(VDVSonderzielBasis + s.Kennung), s.Text});

    for (const TVDVTabellenDatei* t :
         {&ansagen, &fahrtziele, &neutral, &anzeigen, &anzeigeZeilen, &sonderziele})
        t->Schreiben(daten.Ordner, daten.Jahr);
}
