// qdtool plan DIR LINE VTAG: one line timetable of the whole-timetable store (PLAENE\ALLE-LFP.GFP and
// .IND), fetched as the program fetches it (read bracket of the store), printed as a grid: stops down,
// trips across. Cells show times as h.mm (hours past 23 for trips after midnight), '<' before a time
// served for alighting only, '>' for boarding only, "<>" for both, "Ziel" in the destination-display row
// of the trip and "-" where the trip does not stop. A footnote row gives each trip's footnote letter
// (FUSSNOTE.LST), with the texts below the grid.
// For VTag 8 the store builds the dynamic tariff plan of a line that has none stored, as the program does:
// its builder of derived plans is installed, with the stops' tariff data (DATA\HStTarif.dat) and the line
// groups and tariff-zone supplements of TARIFINF.LST. Data plans (VTag 8 and 9) print their cells as
// numbers: a block of 16 columns per route run (running number, -, two tariff areas, four zones, four
// rings, four districts).
#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>

#include "foundation/Fehler.h"
#include "foundation/Pfade.h"
#include "foundation/Uhrzeit.h"
#include "foundation/Zahltexte.h"
#include "settings/ErweiterteEinstellungen.h"
#include "timetable/AbgeleitetePlaene.h"
#include "timetable/Fussnoten.h"
#include "timetable/Gesamtfahrplan.h"
#include "timetable/Haltestellen.h"
#include "timetable/LinienPlan.h"
#include "timetable/TarifInfo.h"
#include "timetable/TarifInfoBesondereLinien.h"
#include "timetable/TarifInfoTarifzonenErganzungen.h"
#include "timetable/Zeitwerte.h"
#include "tools/qdtool/KonsolenMeldungen.h"
#include "tools/qdtool/QdToolBefehle.h"
#include "tools/qdtool/SystemOrdner.h"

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

// The footnote table of the list folder; empty when the file is missing.
void FussnotenLesen(const TSystemOrdner& ordner, TFussnoten& fussnoten) {
    const std::string datei = ordner.Listen + TFussnoten::Dateiname;
    if (DateiExistiert(datei)) fussnoten.Load(datei);
}

// What the builder of dynamic tariff plans reads: the stops' tariff data and the line groups and
// supplements of the tariff information file; each one only when its file is there.
struct TDynTarifDaten {
    TBesondereLinien BesondereLinien;
    TTarifzonenErganzungen Erganzungen;
};

void DynTarifDatenLesen(const TSystemOrdner& ordner, THaltestellen& haltestellen, TDynTarifDaten& daten) {
    const std::string tarifdaten = ordner.Daten + "HStTarif.dat";
    if (DateiExistiert(tarifdaten)) haltestellen.LoadTarifdaten(tarifdaten);
    const std::string tarifInfo = TarifInfoDateiPfad(ordner.Listen);
    if (DateiExistiert(tarifInfo)) {
        daten.BesondereLinien.LoadFromFile(tarifInfo);
        daten.Erganzungen.LoadFromFile(tarifInfo);
    }
}

void PlanAusgeben(const TLinienPlan& plan, const THaltestellen& haltestellen, const TFussnoten& fussnoten) {
    TErweiterteEinstellungen einstellungen;
    einstellungen.SetDefaults();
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
        breite = std::max(
            breite, haltestellen.GetName(plan.ZugeordneteHStNummer[static_cast<std::size_t>(z)]).size());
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
        std::string zeile = Linksbuendig(
            haltestellen.GetName(plan.ZugeordneteHStNummer[static_cast<std::size_t>(z)]), breite);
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
    const TSystemOrdner ordner = SystemOrdner(argumente[0]);
    const std::string& linie = argumente[1];
    int vtag = 0;
    if (!GanzeZahlLesen(argumente[2], vtag) || vtag < 0 || vtag > 255)
        throw EAufrufFehler("Ungültiger Verkehrstag: " + argumente[2]);

    THaltestellen haltestellen;
    haltestellen.LoadFromFile(ordner.Listen + HaltestellenListenMuster);
    TFussnoten fussnoten;
    FussnotenLesen(ordner, fussnoten);

    // The tariff side files matter only to tariff plans; other plans do not depend on them.
    TDynTarifDaten tarif;
    if (vtag == 8) DynTarifDatenLesen(ordner, haltestellen, tarif);

    // Opened as at the start of a run; a missing store file is reported by the store itself.
    TGesamtfahrplan gesamt(&haltestellen);
    gesamt.DynTarifPlanAnleger = &DynTarifPlanAnleger;
    gesamt.OrdnerOeffnen(ordner.Plaene);
    TGesamtfahrplanLeseKlammer klammer(gesamt);
    const std::shared_ptr<TLinienPlan> plan =
        gesamt.LinienPlanHolenOderAnlegen(linie, vtag, &tarif.Erganzungen, &tarif.BesondereLinien);
    if (!plan)
        throw EQdException("Linienplan " + linie + "-" + std::to_string(vtag) +
                           " nicht im Gesamtfahrplan gefunden.");
    gesamt.LinienPlanSperren(plan.get());
    PlanAusgeben(*plan, haltestellen, fussnoten);
    gesamt.LinienPlanFreigeben(plan.get());
    return 0;
}
