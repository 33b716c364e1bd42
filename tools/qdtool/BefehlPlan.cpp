// qdtool plan DIR LINE VTAG: one line timetable of the whole-timetable store (PLAENE\ALLE-LFP.GFP and
// .IND) of the loaded system, found as the line-timetable window finds the plan of a line and type
// (PlanSuchen: a key the store lacks is tried with the other direction letters and types, so "510 1"
// opens 510H-1; the window's notes on another direction or type are printed first), fetched as the
// program fetches it (read bracket of the store), printed as a grid: stops down, trips across. Cells show
// times as h.mm (hours past 23 for trips after midnight), '<' before a time served for alighting only, '>'
// for boarding only, "<>" for both, "Ziel" in the destination-display row of the trip and "-" where the
// trip does not stop. A footnote row gives each trip's footnote letter (FUSSNOTE.LST), with the texts
// below the grid.
// For VTag 8 the store builds the dynamic tariff plan of a line that has none stored, as the program does:
// its builder of derived plans is installed and reads the stops' tariff data (DATA\HStTarif.dat) and the
// line groups and tariff-zone supplements of TARIFINF.LST, all as the loader left them in the global
// objects. Data plans (VTag 8 and 9) print their cells as
// numbers: a block of 16 columns per route run (running number, -, two tariff areas, four zones, four
// rings, four districts); a row between two points whose tariff data differ is shown as "(Tarifgrenzpunkt)",
// not under the fare-stage stop whose number it carries.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>

#include "fares/DynTarifPlan.h"
#include "foundation/system/Fehler.h"
#include "foundation/text/Zahltexte.h"
#include "foundation/zeit/Uhrzeit.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/fussnoten/Fussnoten.h"
#include "timetable/grund/Zeitwerte.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/haltestellen/TarifPunkt.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "timetable/plaene/LinienPlan.h"
#include "timetable_window/fenster/FahrplanSuche.h"
#include "tools/qdtool/KonsolenMeldungen.h"
#include "tools/qdtool/QdToolBefehle.h"
#include "tools/qdtool/SystemLaden.h"

namespace {

constexpr int ZellenBreite = 7;
constexpr std::size_t MaxNamensBreite = 40;

std::string Rechtsbuendig(const std::string& text, std::size_t breite) {
    return text.size() >= breite ? text : std::string(breite - text.size(), ' ') + text;
}

std::string Linksbuendig(const std::string& text, std::size_t breite) {
    if (text.size() >= breite) return text.substr(0, breite);
    return text + std::string(breite - text.size(), ' ');
}

std::string ZellenText(const TLinienPlan& plan, int wert) {
    if (wert == -1) return "-";
    if (plan.VTag == 8 || plan.VTag == 9 || plan.VTag == 0) return std::to_string(wert);
    if (wert == ZielanzeigeMarke) return "Ziel";
    if (IstZeitwert(wert)) return HHMMZuPunktText(wert);
    const char* marke = IstNurAusstiegZeit(wert)   ? "<"
                        : IstNurEinstiegZeit(wert) ? ">"
                        : Ist30000erZeit(wert)     ? "<>"
                                                   : nullptr;
    if (marke) return std::string(marke).append(HHMMZuPunktText(ZeitOhneHaltMarke(wert)));
    return std::to_string(wert);
}

// The label of a row that a tariff data plan puts between two points whose tariff data differ: it carries
// the fare-stage stop's number but is no stop of the route.
constexpr const char* TarifgrenzpunktText = "(Tarifgrenzpunkt)";

// The values of one group of a row as a set: the cells of the data kinds erste..erste+anzahl-1 other than -1.
std::set<int> ZeilenWerte(const TLinienPlan& plan, int zeile, int block, int erste, int anzahl) {
    std::set<int> werte;
    for (int k = erste; k < erste + anzahl; ++k) {
        const int wert = plan.GetZeit(plan.SpalteFurDatenart(block, k), zeile);
        if (wert != -1) werte.insert(wert);
    }
    return werte;
}

std::set<int> PunktWerte(const TTarifWerte& gruppe, std::size_t anzahl) {
    std::set<int> werte;
    for (std::size_t k = 0; k < anzahl; ++k)
        if (gruppe.Werte[k] != -1) werte.insert(gruppe.Werte[k]);
    return werte;
}

// In a tariff data plan (VTag 8 or 9), a row of the fare-stage stop whose values in every block that fills
// it differ from the stop's own tariff data is a fare-boundary point, not the stop itself.
bool IstTarifgrenzpunkt(const TLinienPlan& plan, const THaltestellen& haltestellen, int zeile) {
    if (plan.VTag != 8 && plan.VTag != 9) return false;
    const std::int32_t nummer = plan.HStNummer[static_cast<std::size_t>(zeile)];
    if (ErsteZahlgrenzeHSt < 1 || nummer != ErsteZahlgrenzeHSt) return false;
    const THaltestelle* hst = haltestellen.GetHaltestelle(nummer);
    const TTarifPunkt* eigener = hst ? hst->Tarifpunkt.get() : nullptr;
    bool belegt = false;
    // A stored plan may end inside its last block (empty columns at the end are not kept).
    for (int block = 1; (block - 1) * DynTarifBlockbreite < plan.GetFahrtenAnzahl(); ++block) {
        if (plan.GetZeit(plan.SpalteFurDatenart(block, 1), zeile) == -1) continue;
        belegt = true;
        if (eigener && ZeilenWerte(plan, zeile, block, 3, 2) == PunktWerte(eigener->Tarifbereiche, 2) &&
            ZeilenWerte(plan, zeile, block, 7, 4) == PunktWerte(eigener->Tarifzonen, 4) &&
            ZeilenWerte(plan, zeile, block, 11, 4) == PunktWerte(eigener->Tarifringe, 4) &&
            ZeilenWerte(plan, zeile, block, 15, 4) == PunktWerte(eigener->Kreise, 4))
            return false;
    }
    return belegt;
}

std::string ZeilenName(const TLinienPlan& plan, const THaltestellen& haltestellen, int zeile) {
    if (IstTarifgrenzpunkt(plan, haltestellen, zeile)) return TarifgrenzpunktText;
    return haltestellen.GetName(plan.ZugeordneteHStNummer[static_cast<std::size_t>(zeile)]);
}

void PlanAusgeben(const TLinienPlan& plan, const THaltestellen& haltestellen, const TFussnoten& fussnoten,
                  const TErweiterteEinstellungen& einstellungen) {
    std::string vtagName;
    if (plan.VTag >= 0 && plan.VTag < TErweiterteEinstellungen::VTageAnzahl)
        vtagName = " (" + einstellungen.VTageNamen[static_cast<std::size_t>(plan.VTag)] + ")";
    AusgabeZeile("Linie " + plan.Linie + " (" + plan.ExtLinie + "), Verkehrstag " +
                 std::to_string(plan.VTag) + vtagName + ", Geltung " + plan.Geltungszeit + ", " +
                 std::to_string(plan.GetFahrtenAnzahl()) + " Fahrten, " + std::to_string(plan.GetHStAnz()) +
                 " Zeilen");
    AusgabeZeile("Verlauf: " + plan.Verlauf);

    std::size_t breite = 7;  // "Fußnote"
    for (int z = 1; z <= plan.GetHStAnz(); ++z)
        breite = std::max(breite, ZeilenName(plan, haltestellen, z).size());
    breite = std::min(breite, MaxNamensBreite);

    const int fahrten = plan.GetFahrtenAnzahl();
    std::string kopf = Linksbuendig("Fahrt", breite);
    for (int f = 1; f <= fahrten; ++f)
        kopf.append(1, ' ').append(Rechtsbuendig(std::to_string(f), ZellenBreite));
    AusgabeZeile(kopf);

    std::set<int> benutzt;
    std::string fussnotenZeile = Linksbuendig("Fußnote", breite);
    for (int f = 1; f <= fahrten; ++f) {
        const int fn = plan.GetFussnote(f);
        std::string text;
        if (fn != 0) {
            benutzt.insert(fn);
            const char bu = fussnoten.Buchstabe(fn);
            text = bu ? std::string(1, bu) : std::to_string(fn);
        }
        fussnotenZeile.append(1, ' ').append(Rechtsbuendig(text, ZellenBreite));
    }
    if (!benutzt.empty()) AusgabeZeile(fussnotenZeile);

    for (int z = 1; z <= plan.GetHStAnz(); ++z) {
        std::string zeile = Linksbuendig(ZeilenName(plan, haltestellen, z), breite);
        for (int f = 1; f <= fahrten; ++f)
            zeile.append(1, ' ').append(Rechtsbuendig(ZellenText(plan, plan.GetZeit(f, z)), ZellenBreite));
        AusgabeZeile(zeile);
    }

    for (int fn : benutzt) {
        const TFussnote* fussnote = fussnoten.FindFussnote(fn);
        const char bu = fussnote ? fussnote->BU : 0;
        AusgabeZeile((bu ? std::string(1, bu) : std::to_string(fn)) + ": " +
                     (fussnote ? fussnote->GetText() : std::string("<Fußnote fehlt in der Fußnotenliste>")));
    }
}

}  // namespace

int BefehlPlan(const TBefehlsArgumente& argumente) {
    if (argumente.size() != 3) throw EAufrufFehler("Falsche Zahl von Argumenten.");
    const std::string& linie = argumente[1];
    int vtag = 0;
    if (!GanzeZahlLesen(argumente[2], vtag) || vtag < 0 || vtag > 255)
        throw EAufrufFehler("Ungültiger Verkehrstag: " + argumente[2]);

    const TSystemLaden system(argumente[0]);
    // A store the loader could not open has been named on stderr already.
    if (!system.Ergebnis.FahrplaeneVerfuegbar) throw EQdException("Der Gesamtfahrplan ist nicht geladen.");
    TGesamtfahrplan& gesamt = *Gesamtfahrplan;
    const auto nichtGefunden = [&] {
        return EQdException("Linienplan " + linie + "-" + std::to_string(vtag) +
                            " nicht im Gesamtfahrplan gefunden.");
    };
    const TPlanAnfrage anfrage = PlanAnfrage(linie, vtag);
    const TPlanSuchErgebnis suche =
        PlanSuchen(anfrage.Linie, anfrage.Reihenfolge, false, GesamtfahrplanSuchIndex());
    if (!suche.Gefunden) throw nichtGefunden();
    TGesamtfahrplanLeseKlammer klammer(gesamt);
    const std::shared_ptr<TLinienPlan> plan =
        gesamt.LinienPlanHolenOderAnlegen(suche.Linie, suche.VTag, TarifzonenErganzungen, BesondereLinien);
    if (!plan && gesamt.LinienPlanVorhanden(suche.Linie, suche.VTag))
        throw EQdException("Linienplan " + suche.Linie + "-" + std::to_string(suche.VTag) +
                           " im Gesamtfahrplan nicht lesbar (siehe oben).");
    if (!plan) throw nichtGefunden();
    for (const std::string& hinweis : PlanOeffnenHinweise(anfrage, suche.Linie, suche.VTag))
        AusgabeZeile(hinweis);
    gesamt.LinienPlanSperren(plan.get());
    PlanAusgeben(*plan, *Haltestellen, *Fussnoten, *ErweiterteEinstellungen);
    gesamt.LinienPlanFreigeben(plan.get());
    return 0;
}
