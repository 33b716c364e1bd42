// qdtool search DIR FROM TO d.m.yyyy HHMM [--arrival] [--via STOP] [--methods A|B|AB] [--sicherheit N]
// [--fbx FILE] [--tarif]: one connection search as the program runs it, headless: the passes it ran and the
// journeys it found, ride by ride as the result window shows them (a ride on one trip through the via stop
// is one ride), in a stable text form; with --fbx the journeys are also saved as a journey box (the
// query-file form is BefehlSucheAnfragen.cpp); with --tarif each journey's fares follow it, as the result
// window computes them in the fare period of the folder's version data (Version.txt, DefTarifPeriode): the
// single fare's level, rule and price, the zones of the season ticket, the pupils' ticket - or why one of
// them cannot be given. Boxes of the search are printed on stderr and answered with their default button.
#include <cmath>
#include <string>

#include "foundation/system/ModalSeam.h"
#include "foundation/text/TextHelfer.h"
#include "foundation/text/Zahltexte.h"
#include "foundation/zeit/Datum.h"
#include "foundation/zeit/Zeittexte.h"
#include "planner/anfrage/Fahrtwunsch.h"
#include "planner/fahrt/Fahrt.h"
#include "planner/fahrt/FahrtZeile.h"
#include "planner/fahrt/Fahrten.h"
#include "planner/grund/PlanerUmgebung.h"
#include "planner/methode_b/LinKombi.h"
#include "planner/suche/PlanerSuchschritte.h"
#include "planner/suche/VerbindungSuche.h"
#include "settings/ablage/Versionsdaten.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "settings/programm/GrundEinstellungen.h"
#include "shell/fahrt/AnzeigeFahrt.h"
#include "shell/start/PlanerUmgebungBinden.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/grund/VerkehrsmittelCodes.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "tools/qdtool/KonsolenMeldungen.h"
#include "tools/qdtool/PlanerAbfrage.h"
#include "tools/qdtool/QdToolBefehle.h"
#include "tools/qdtool/SystemLaden.h"

namespace {

std::string Zeit(int hhmm) { return UhrzeitZuText(hhmm, true, true); }

struct TSuchArgumente {
    std::string Ordner, Von, Nach, Datum, Uhrzeit, Uber;
    TDateiArgument Fahrtenbox;
    bool Ankunft = false;
    bool Tarif = false;
    bool MethodeA = true;
    bool MethodeB = true;
    int Sicherheit = 50;
};

TSuchArgumente ArgumenteLesen(const TBefehlsArgumente& argumente) {
    TSuchArgumente a;
    std::vector<std::string> fest;
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        const std::string& arg = argumente[i];
        const bool hatWert = i + 1 < argumente.size();
        if (arg == "--arrival") {
            a.Ankunft = true;
        } else if (arg == "--tarif") {
            a.Tarif = true;
        } else if (arg == "--fbx" && hatWert) {
            a.Fahrtenbox = DateiArgument(argumente[++i]);
        } else if (arg == "--via" && hatWert) {
            a.Uber = argumente[++i];
        } else if (arg == "--methods" && hatWert) {
            MethodenArgument(argumente[++i], a.MethodeA, a.MethodeB);
        } else if (arg == "--sicherheit" && hatWert) {
            a.Sicherheit = SicherheitArgument(argumente[++i]);
        } else if (arg.rfind("--", 0) == 0) {
            throw EAufrufFehler("Unbekannte Option " + arg + ".");
        } else {
            fest.push_back(arg);
        }
    }
    if (fest.size() != 5) throw EAufrufFehler("Falsche Zahl von Argumenten.");
    a.Ordner = fest[0];
    a.Von = fest[1];
    a.Nach = fest[2];
    a.Datum = fest[3];
    a.Uhrzeit = fest[4];
    return a;
}

// The fares of a journey as the result window computes and shows them.
void TarifAusgeben(TFahrt& fahrt) {
    TAnzeigeFahrt anzeige(AnzeigeFahrtUmgebungBinden());
    anzeige.AusFahrt(fahrt, nullptr);
    const TTarifDaten& t = anzeige.Tarifdaten;
    const TEinzelTarifDaten& e = t.EinzelTarifDaten;
    if (!e.Meldung.empty())
        AusgabeZeile("  Einzelkarte: " + e.Meldung);
    else
        AusgabeZeile("  Einzelkarte: Preisstufe " +
                     (e.QDPreisstufen.empty() ? std::string("-") : e.QDPreisstufen) + ", Regel " +
                     std::to_string(e.Preisbereich) + ", " + GleitkommaZuText2(e.PreisEUR) + " EUR" +
                     (e.Tasten.empty() ? std::string() : ", Tasten " + e.Tasten));
    const TZeitTarifDaten& z = t.ZeitTarifDaten;
    if (!z.Meldung.empty()) {
        AusgabeZeile("  Zeitkarte: " + z.Meldung);
    } else {
        std::string zonen;
        for (int i = 0; i < z.TarifzonenKombinationen.Count(); ++i)
            zonen += (i ? " / " : "") + z.TarifzonenKombinationen.Items(i)->ZonenText();
        const auto bereiche = z.Geltungsbereiche();
        AusgabeZeile("  Zeitkarte: Code " + std::to_string(z.TarifzonenAnzahl) + ", Zonen " +
                     (zonen.empty() ? std::string("-") : zonen) +
                     (bereiche.empty() ? std::string() : ", " + bereiche.front()) +
                     (z.Zuschlagpflichtig ? ", zuschlagpflichtig" : ""));
    }
    const TSchulerTarifDaten& s = t.SchulerTarifDaten;
    if (!s.Meldung.empty())
        AusgabeZeile("  Schülerkarte: " + s.Meldung);
    else
        AusgabeZeile("  Schülerkarte: Code " + std::to_string(s.SchulerkartenArt) +
                     (s.Kreise.Count() > 0 ? ", Kreise " + s.Kreise.GetSpaceText() : std::string()));
}

}  // namespace

void FahrtAusgeben(const TFahrt& fahrt, int nummer, const THaltestellen& haltestellen) {
    const int beine = fahrt.TeilFahrten.Count();
    if (beine == 0) return;
    const TTeilFahrt& erste = *fahrt.TeilFahrten.GetItem(0);
    const TTeilFahrt& letzte = *fahrt.TeilFahrten.GetItem(beine - 1);
    // Footpaths are no rides, and a leg that goes on in the vehicle of the one before is part of its ride.
    int umstiege = -1;
    for (int i = 0; i < beine; ++i)
        if (fahrt.TeilFahrten.GetItem(i)->VMittel() != vmFussweg && !BleibtImFahrzeug(fahrt.TeilFahrten, i))
            ++umstiege;
    AusgabeZeile("Fahrt " + std::to_string(nummer) + ": ab " + Zeit(erste.TFStartzeit) + " an " +
                 Zeit(letzte.TFZielzeit) + ", Umstiege " + std::to_string(std::max(0, umstiege)));
    // One line per ride, as the result window shows it: where the vehicle goes on, the stop between the
    // legs is a stop the ride passes, its arrival before its name and, when the vehicle waits there, its
    // departure after it.
    std::string zeile;
    for (int i = 0; i < beine; ++i) {
        const TTeilFahrt& t = *fahrt.TeilFahrten.GetItem(i);
        if (BleibtImFahrzeug(fahrt.TeilFahrten, i)) {
            if (t.TFStartzeit != fahrt.TeilFahrten.GetItem(i - 1)->TFZielzeit)
                zeile += " " + Zeit(t.TFStartzeit);
        } else {
            if (!zeile.empty()) AusgabeZeile(zeile);
            zeile = "  " + t.LinienText() +
                    (t.TFLinienrichtung.empty() ? "" : " (" + t.TFLinienrichtung + ")") + ": " +
                    Zeit(t.TFStartzeit) + " " + haltestellen.GetName(t.TFStartWHSt);
        }
        zeile += " -> " + Zeit(t.TFZielzeit) + " " + haltestellen.GetName(t.TFZielWHSt);
    }
    AusgabeZeile(zeile);
}

namespace {

// Shows nothing; counts the passes' marks.
class TKonsolenAnzeige : public TVerbindungSucheAnzeige {
public:
    explicit TKonsolenAnzeige(TFahrten& fahrten) : FFahrten(fahrten) {}
    int ErgebnisZeigen() override {
        return FFahrten.Count() > 0 ? FFahrten.GetItem(0)->TeilFahrten.Count() : 0;
    }
    bool HinweisZeigen(int hinweis) override {
        FehlerZeile("Hinweis " + std::to_string(hinweis));
        return true;
    }

private:
    TFahrten& FFahrten;
};

}  // namespace

int BefehlSuche(const TBefehlsArgumente& argumente) {
    const TSuchArgumente a = ArgumenteLesen(argumente);
    // The version data before the folder is loaded (loading changes the current folder).
    TVersionsdaten version;
    if (a.Tarif) version.LoadFromFile(BackslashAnhaengen(a.Ordner) + "Version.txt");
    const TSystemLaden system(a.Ordner);
    const THaltestellen& haltestellen = *Haltestellen;
    const std::int32_t von = HaltestelleArgument(haltestellen, a.Von);
    const std::int32_t nach = HaltestelleArgument(haltestellen, a.Nach);
    const std::int32_t uber = a.Uber.empty() ? 0 : HaltestelleArgument(haltestellen, a.Uber);
    const int zeit = UhrzeitArgument(a.Uhrzeit);
    const TDateTime datum = std::floor(DatumAusText(a.Datum));

    // The search runs without a window: no events to pump.
    const TPumpFunktion altePumpe = EreignisPumpeSetzen([] {});
    if (a.Tarif) {
        // The fares as the program computes them with the settings at their defaults for this folder.
        GrundEinstellungen->TarifPeriode = version.DefTarifPeriode;
        GrundEinstellungen->FAusgabeTarifHinweise = true;
    }
    DesktopEinstellungen->ASternVerwenden = a.MethodeA;
    DesktopEinstellungen->QdAlgorithmusVerwenden = a.MethodeB;

    TPlanerUmgebung umgebung;
    PlanerUmgebungBinden(umgebung);
    umgebung.Geschwindigkeitsfaktor = 1.0;  // the same limits on every machine
    TFahrtwunsch wunsch(&umgebung);
    if (!HaltestellenFahrtwunschSetzen(wunsch, umgebung, von, nach, uber, zeit, a.Ankunft, datum, a.Sicherheit))
        FehlerZeile("Warnung: Der Kalender enthält für den " + KurzDatumText(datum) +
                    " keinen Eintrag; es gelten die Verkehrstage des Wochentags.");

    TAlteKombinationenListe alte;
    TFertigeKombinationen fertige;
    TFahrten fahrten;
    TPlanerSuchschritte schritte(umgebung, wunsch, alte, fertige, fahrten);
    TKonsolenAnzeige anzeige(fahrten);
    TVerbindungSuche suche(schritte, anzeige);
    // Method B gets the time limit the search command gives it.
    const int diagnose = suche.Suchen(SuchZeitLimit(umgebung.Geschwindigkeitsfaktor), false);
    EreignisPumpeSetzen(altePumpe);

    AusgabeZeile("Suche: " + haltestellen.GetName(von) + " -> " + haltestellen.GetName(nach) +
                 (uber ? " über " + haltestellen.GetName(uber) : std::string()) + ", " + KurzDatumText(datum) +
                 (a.Ankunft ? ", Ankunft bis " : ", Abfahrt ab ") + Zeit(zeit));
    AusgabeZeile("Durchläufe: " + std::to_string(suche.Passe()) + ", Methoden " +
                 std::string(a.MethodeA ? "A" : "") + (a.MethodeB ? "B" : "") + ", Suchgenauigkeit " +
                 std::to_string(a.Sicherheit) + " %");
    if (fahrten.Count() == 0)
        AusgabeZeile("Keine Fahrt gefunden." +
                     (diagnose ? " Diagnose " + std::to_string(diagnose) + "." : std::string()));
    for (int i = 0; i < fahrten.Count(); ++i) {
        FahrtAusgeben(*fahrten.GetItem(i), i + 1, haltestellen);
        if (a.Tarif) TarifAusgeben(*fahrten.GetItem(i));
    }
    if (a.Fahrtenbox.Pfad.empty()) return 0;
    // A failed save is reported by its message box (on stderr).
    if (fahrten.Speichern(a.Fahrtenbox.Pfad, nullptr).empty()) return 1;
    AusgabeZeile("Fahrtenbox: " + std::to_string(fahrten.Count()) + " Fahrten in " + a.Fahrtenbox.Gegeben);
    return 0;
}
