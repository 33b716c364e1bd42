/*
 * Builds the survey trip list from the whole timetable. TErsteller::Ausfuehren empties the list
 * and loads the depots for area 2 and the section file when sections are asked for. It then reads
 * each non-temporary plan of the chosen traffic-day types under a read bracket. Each active trip
 * passes through Grundsatz (shared fields), then Abschnittsweg or Normalweg (rows, stops and
 * length), then Abschliessen (end stops, times, coordinates, route number, filters, add). After
 * all plans the list gets its connecting trips, equivalence groups and driver-count layers, and is
 * then sorted with mode 1.
 */
#include "survey/ausfahrplan/QLMFahrtenlisteErstellen.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "foundation/listen/IntegerListList.h"
#include "foundation/system/Pfade.h"
#include "foundation/text/TextHelfer.h"
#include "foundation/text/Zahltexte.h"
#include "settings/ablage/GlobaleEinstellungen.h"
#include "settings/ablage/Programmstart.h"
#include "settings/ablage/Versionsdaten.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "survey/ausfahrplan/QLMProtokoll.h"
#include "survey/fahrten/QLMAbschnitte.h"
#include "survey/fahrten/QLMBetriebshoefe.h"
#include "survey/fahrten/QLMFahrtenliste.h"
#include "survey/fahrten/QLMZeitschichten.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/grund/Geodaesie.h"
#include "timetable/grund/LinienName.h"
#include "timetable/grund/Zeitwerte.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/linien/Linien.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "timetable/plaene/LinienPlan.h"

namespace {

using Art = TQLMMeldungsArt;

// The traffic-day type as the prefix of the trip ID; any type outside 1 to 6 gives "XX".
std::string PlanTagesCode(int vtag) {
    switch (vtag) {
        case 1: return "MF";
        case 2: return "SA";
        case 3: return "SO";
        case 4: return "G";
        case 5: return "H";
        case 6: return "M";
        default: return "XX";
    }
}

// Pads with leading zeros to at least three characters: 7 gives "007", 42 gives "042", 1234 stays
// "1234".
std::string Dreistellig(int n) {
    std::string s = std::to_string(n);
    while (s.size() < 3) s.insert(s.begin(), '0');
    return s;
}

// A short string (length byte, then the characters) at an offset of a special-data record.
std::string KurzerString(const std::uint8_t* daten, int groesse, int offset) {
    // An offset at or past the record's end gives an empty string. The length byte is capped at
    // the bytes left: for size 20, offset 18 and a length byte of 5, only 1 character is read.
    if (daten == nullptr || offset >= groesse) return {};
    const int laenge = std::min<int>(daten[offset], groesse - offset - 1);
    return std::string(reinterpret_cast<const char*>(daten + offset + 1), static_cast<std::size_t>(laenge));
}

// The stop's coordinates as WGS84 degrees; unset (NaN) without coordinates.
void Koordinaten(const TLinienPlan& plan, std::int32_t hst, double& lat, double& lon) {
    lat = std::numeric_limits<double>::quiet_NaN();
    lon = std::numeric_limits<double>::quiet_NaN();
    if (plan.Haltestellen == nullptr) return;
    std::int32_t x = -1, y = -1;
    plan.Haltestellen->GetKoordinaten(hst, plan.VMittel, x, y);
    // Non-positive coordinates count as none, so both values stay NaN.
    if (x <= 0 || y <= 0) return;
    const TGeoKoordinate g = GaussKruegerNachWGS84(x, y);
    lat = g.Breite;
    lon = g.Laenge;
}

std::string Kurzname(const TLinienPlan& plan, std::int32_t hst) {
    return plan.Haltestellen != nullptr ? plan.Haltestellen->GetKurzname(plan.VMittel, hst) : std::string();
}

int Zeit(const TLinienPlan& plan, int fahrt, int zeile) {
    const int z = plan.GetZeit(fahrt, zeile);
    // A negative time (no time in that row) passes on as -1; any other time loses its stop marker.
    return z < 0 ? -1 : ZeitOhneHaltMarke(z);
}

std::int32_t AnzeigeHSt(const TLinienPlan& plan, int zeile) {
    // The stop assigned to the row, used for names, coordinates and section lengths; zeile must be
    // a valid index, since it is not checked here.
    return plan.ZugeordneteHStNummer[static_cast<std::size_t>(zeile)];
}

// Weekday code, flag and course column from the long name of the plan's traffic-day type.
void Wochentag(const TLinienPlan& plan, TQLMFahrt& f) {
    // Type 1 sets nothing. Types 2 and 3 map to indices 5 and 6. Other types search their long
    // name for the markers "(Mo" to "(So" in that order, and the first hit wins.
    if (plan.VTag == 1) return;
    int tag = -1;
    if (plan.VTag == 2) {
        tag = 5;
    } else if (plan.VTag == 3) {
        tag = 6;
    } else if (ErweiterteEinstellungen != nullptr && plan.VTag >= 0 &&
               plan.VTag < static_cast<int>(ErweiterteEinstellungen->VTageNamen.size())) {
        static const char* const marken[7] = {"(Mo", "(Di", "(Mi", "(Do", "(Fr", "(Sa", "(So"};
        const std::string& name = ErweiterteEinstellungen->VTageNamen[static_cast<std::size_t>(plan.VTag)];
        for (int i = 0; i < 7 && tag < 0; ++i)
            if (name.find(marken[i]) != std::string::npos) tag = i;
    }
    if (tag < 0) return;
    // Example: a name containing "(Fr" gives index 4, WTag 50, Wochentage[4] set and the course
    // copied into KursTag[4]. Grundsatz must therefore set Kurs before calling this.
    f.WTag = 10 * (tag + 1);
    f.Wochentage[static_cast<std::size_t>(tag)] = true;
    f.KursTag[static_cast<std::size_t>(tag)] = f.Kurs;
}

// One build run: it refers to the store, list, log and options, and holds the section table, the
// depots, the area flag and the route keys of the current plan.
class TErsteller {
public:
    TErsteller(TGesamtfahrplan& g, TQLMFahrtenliste& liste, TQLMProtokoll& protokoll,
               const TQLMFahrtenlisteOptionen& optionen)
        : g_(g), liste_(liste), protokoll_(protokoll), opt_(optionen) {}

    bool Ausfuehren();

private:
    void PlanDurchgehen(const TLinienPlan& plan);
    std::unique_ptr<TQLMFahrt> Grundsatz(const TLinienPlan& plan, int fahrt);
    void Abschnittsweg(const TLinienPlan& plan, int fahrt, std::unique_ptr<TQLMFahrt> f);
    void Normalweg(const TLinienPlan& plan, int fahrt, std::unique_ptr<TQLMFahrt> f);
    void Abschliessen(const TLinienPlan& plan, int fahrt, int ersteZeile, int letzteZeile,
                      const std::string& wegSchluessel, std::unique_ptr<TQLMFahrt> f);

    TGesamtfahrplan& g_;
    TQLMFahrtenliste& liste_;
    TQLMProtokoll& protokoll_;
    const TQLMFahrtenlisteOptionen& opt_;
    TQLMAbschnitte abschnitte_;
    TQLMBetriebshoefe betriebshoefe_;
    // True for survey area 2: the depots are loaded once, and each trip of types 4 to 6 takes its
    // depot from its course.
    bool oberkarst_ = false;
    // The route keys of the plan being read; a trip's Weg is the 1-based position of its key in
    // this list.
    std::vector<std::string> wege_;
};

bool TErsteller::Ausfuehren() {
    liste_.Clear();
    oberkarst_ = QLMGebiet() == 2;
    if (oberkarst_) betriebshoefe_.AusDatenordnerLaden();

    // A missing section file is only logged as a warning, and the build goes on with an empty
    // section table.
    if (opt_.AbschnitteLinZwH) {
        const std::string datei = BackslashAnhaengen(opt_.FahrtenlisteDir) + QLMAbschnitteDateiName;
        if (DateiExistiert(datei)) {
            protokoll_.Meldung(Art::Information, "Abschnitte einlesen ...");
            abschnitte_.LoadFromFileRetry(datei);
            protokoll_.Meldung(Art::Information, std::to_string(abschnitte_.Count()) + " Abschnitte eingelesen.");
        } else {
            protokoll_.Meldung(Art::Warnung, "Die Datei " + PfadFuerAnzeige(datei) +
                                                 " fehlt: ohne Abschnitte wird keine Fahrt übernommen.");
        }
    }

    protokoll_.Meldung(Art::Information, "Fahrten suchen:");
    // Both bounds are inclusive: types 4 to 6 with AusSonderVTage, otherwise 1 to 3.
    const int von = opt_.AusSonderVTage ? 4 : 1;
    const int bis = opt_.AusSonderVTage ? 6 : 3;
    {
        // The block ends the bracket before the list is post-processed; a stop returns from inside
        // it.
        TGesamtfahrplanLeseKlammer klammer(g_);
        for (int i = 0; i < g_.Index.Count(); ++i) {
            const TGesamtfahrplanIndexEintrag eintrag = g_.Index.GetEintrag(i);
            // Temporary entries, types outside the range and plans the bracket cannot deliver are
            // skipped without a log line.
            if (eintrag.Temporar || eintrag.VTag < von || eintrag.VTag > bis) continue;
            const TLinienPlan* plan = klammer.Holen(eintrag.Linie, eintrag.VTag);
            if (plan == nullptr) continue;
            PlanDurchgehen(*plan);
            protokoll_.Weiter();
            if (protokoll_.Abgebrochen()) return false;
        }
    }

    protokoll_.Meldung(Art::Information, "Anschlussfahten suchen ...");
    liste_.AnschlussfahrtenSuchen();
    protokoll_.Meldung(Art::Information, "Äquivalenzgruppen suchen ...");
    TMyStringList warnungen;
    TQLMAequivalenzGrenzen grenzen;
    // The equivalence search calls this to advance the progress and ask whether to stop; the stop
    // is checked again once the search returns.
    grenzen.Abbrechen = [this] {
        protokoll_.Weiter();
        return protokoll_.Abgebrochen();
    };
    liste_.AequivalenzgruppenSuchen(&warnungen, grenzen);
    if (protokoll_.Abgebrochen()) return false;
    // The search's warnings reach the log only after it finished and was not stopped.
    for (int i = 0; i < warnungen.Count(); ++i) protokoll_.Meldung(Art::Warnung, warnungen[i]);
    protokoll_.Meldung(Art::Information, "Zeitschichten für Fahrerzählung suchen ...");
    liste_.FahrerzaehlungSuchen();
    protokoll_.Meldung(Art::Information, "Sortieren ...");
    liste_.Sortieren(1);
    protokoll_.Meldung(Art::Erfolg, std::to_string(liste_.Count()) + " Fahrten gefunden.");
    protokoll_.Weiter();
    return true;
}

// Resets the route keys, so route numbers count within one line plan. A plan whose validity is
// "XXX" is logged as inactive and adds no trips. The logged count covers every active trip,
// including those later dropped by the filters.
void TErsteller::PlanDurchgehen(const TLinienPlan& plan) {
    wege_.clear();
    const std::string text = "Linie " + plan.Linie + " " + std::to_string(plan.VTag);
    if (plan.Geltungszeit == "XXX") {
        protokoll_.Meldung(Art::Hinweis, text + " (nicht aktiv)");
        return;
    }
    int gezaehlt = 0;
    for (int fahrt = 1; fahrt <= plan.GetFahrtenAnzahl(); ++fahrt) {
        if (!plan.IstFahrtAktiv(fahrt)) continue;
        ++gezaehlt;
        auto f = Grundsatz(plan, fahrt);
        if (opt_.AbschnitteLinZwH)
            Abschnittsweg(plan, fahrt, std::move(f));
        else
            Normalweg(plan, fahrt, std::move(f));
    }
    protokoll_.Meldung(Art::Information, text + " (" + std::to_string(gezaehlt) + " Fahrten)");
}

// Fills the fields shared by both ways. Example: type 2, line "12R", trip 7 gives FrtID
// "SA_12R_007" and Richtung 2; a train number that is not an integer gives FGAnz -1.
std::unique_ptr<TQLMFahrt> TErsteller::Grundsatz(const TLinienPlan& plan, int fahrt) {
    auto f = std::make_unique<TQLMFahrt>(0, &liste_);
    const TFahrtattribut attribut = plan.GetAttribute(fahrt);
    const std::string linieInt = LinieOhneRichtung(plan.Linie);
    f->FrtID = PlanTagesCode(plan.VTag) + "_" + plan.Linie + "_" + Dreistellig(fahrt);
    f->Linie = !attribut.Linie.empty() ? attribut.Linie : linieInt;
    f->LinieInt = linieInt;
    f->Richtung = LinienRichtung(plan.Linie) == "R" ? 2 : 1;
    f->VTag = plan.VTag;
    f->FPos = fahrt;
    f->ACLCode = 0;
    f->Netz = QLMLinienNetz(plan.Linie);
    f->ZugNr = attribut.Zug;
    int anzahl = 0;
    f->FGAnz = GanzeZahlLesen(attribut.Zug, anzahl) ? anzahl : -1;
    f->Fussn1 = plan.GetFussnote1(fahrt);
    f->Fussn2 = plan.GetFussnoteFA(fahrt);
    f->Anruf = plan.IstASTFahrt(fahrt);
    f->SSL = opt_.Schulersonderlinien.Contains(linieInt);
    f->FahrerZ = false;
    // Only the special types read course (offset 18) and vehicle type (offset 13) from their
    // special-data records.
    if (plan.VTag >= 4 && plan.VTag <= 6) {
        f->Kurs = KurzerString(plan.SpezDaten.KN12.GetDaten(fahrt), TKN12SpezDaten::RecordGroesse, 18);
        f->FzgTyp = KurzerString(plan.SpezDaten.KN2.GetDaten(fahrt), TKN2SpezDaten::RecordGroesse, 13);
        if (oberkarst_) f->Bhf = QLMBetriebshof(f->Kurs, betriebshoefe_);
    }
    Wochentag(plan, *f);
    // WTag 60 (Saturday) gives 2, WTag 70 (Sunday) gives 3, and any other WTag gives 1.
    f->VTagExt = f->WTag == 60 ? 2 : f->WTag == 70 ? 3 : 1;
    return f;
}

// Only the first row list and the first code of the found section are used. Without any rows the
// record is dropped. The route key here is the row numbers as text.
void TErsteller::Abschnittsweg(const TLinienPlan& plan, int fahrt, std::unique_ptr<TQLMFahrt> f) {
    TIntegerList codes;
    TIntegerListList zeilenListen;
    QLMAbschnittSuchen(plan, fahrt, abschnitte_, &codes, zeilenListen);
    if (zeilenListen.Count() == 0) return;
    const TIntegerList& zeilen = *zeilenListen.Items(0);
    if (zeilen.Count() == 0) return;
    f->ACLCode = codes.Count() > 0 ? codes[0] : 0;
    f->Lange = QLMAbschnittLaenge(plan, zeilen);
    for (const std::int32_t z : zeilen) f->BedHSt.AddUnique(plan.HStNummer[static_cast<std::size_t>(z)]);
    Abschliessen(plan, fahrt, zeilen.First(), zeilen.Last(), zeilen.GetSpaceText(), std::move(f));
}

void TErsteller::Normalweg(const TLinienPlan& plan, int fahrt, std::unique_ptr<TQLMFahrt> f) {
    const int erste = plan.StartHStPos(fahrt, true);
    const int letzte = plan.ZielHStPos(fahrt, true);
    // A trip without a start or target row, or starting where it ends, is dropped.
    if (erste < 1 || letzte < 1 || erste == letzte) return;
    f->Lange = QLMFahrtLaenge(plan, fahrt);
    THStZeilen folge;
    plan.FahrtHStFolge(fahrt, false, folge);
    for (int i = 0; i < folge.Anzahl; ++i)
        f->BedHSt.AddUnique(plan.HStNummer[static_cast<std::size_t>(folge.Zeilen[static_cast<std::size_t>(i)])]);
    TIntegerList nummern;
    plan.FahrtHStNummernListe(fahrt, false, nummern);
    // The route key is the trip's stop numbers, so trips stopping at the same stops share one Weg.
    Abschliessen(plan, fahrt, erste, letzte, nummern.GetSpaceText(), std::move(f));
}

void TErsteller::Abschliessen(const TLinienPlan& plan, int fahrt, int ersteZeile, int letzteZeile,
                              const std::string& wegSchluessel, std::unique_ptr<TQLMFahrt> f) {
    const std::int32_t von = AnzeigeHSt(plan, ersteZeile);
    const std::int32_t nach = AnzeigeHSt(plan, letzteZeile);
    f->Von = Kurzname(plan, von);
    f->Nach = Kurzname(plan, nach);
    f->AbZeit = Zeit(plan, fahrt, ersteZeile);
    f->AnZeit = Zeit(plan, fahrt, letzteZeile);
    Koordinaten(plan, von, f->VonLat, f->VonLon);
    Koordinaten(plan, nach, f->NachLat, f->NachLon);
    // Linear search: with keys A and B already seen, a new key C gets Weg 3, and a later A gets 1.
    std::size_t weg = 0;
    while (weg < wege_.size() && wege_[weg] != wegSchluessel) ++weg;
    if (weg == wege_.size()) wege_.push_back(wegSchluessel);
    f->Weg = static_cast<std::int32_t>(weg + 1);

    // The filters run after the route number was assigned, so a dropped trip still reserves its
    // key. A dropped record is freed on return.
    if (opt_.NichtFussnoten.Contains(f->Fussn1) || opt_.NichtFussnoten.Contains(f->Fussn2)) return;
    if (opt_.NurZeitschichtFahrten) {
        const int code = f->ZeitschichtExtern();
        if (code == 0 || code == 10 || code == 30 || code == 40) return;
    }
    if (opt_.OhneAnrufFahrten && f->Anruf) return;
    liste_.Add(std::move(f));
}

int Entfernung(const TLinienPlan& plan, std::int32_t a, std::int32_t b) {
    if (plan.Haltestellen == nullptr) return -1;
    bool exakt = false;
    return plan.Haltestellen->GetEntfernung(a, plan.Linie, exakt, true, StutzpunktStrecken, plan.Linie, b);
}

// Returns -1 as soon as one distance is unknown (also without a stop table); fewer than two stops
// give 0.
int Summe(const TLinienPlan& plan, const std::vector<std::int32_t>& hst) {
    int summe = 0;
    for (std::size_t i = 1; i < hst.size(); ++i) {
        const int d = Entfernung(plan, hst[i - 1], hst[i]);
        if (d < 0) return -1;
        summe += d;
    }
    return summe;
}

}  // namespace

bool QLMFahrtenlisteErstellen(TGesamtfahrplan& gesamtfahrplan, TQLMFahrtenliste* liste,
                              TQLMProtokoll& protokoll, const TQLMFahrtenlisteOptionen& optionen) {
    // Without a list nothing is built and the result is true.
    if (liste == nullptr) return true;
    TErsteller ersteller(gesamtfahrplan, *liste, protokoll, optionen);
    return ersteller.Ausfuehren();
}

std::string QLMLinienNetz(const std::string& linie) {
    if (Linienliste == nullptr) return {};
    const TMyStringList* vu = Linienliste->VerkehrsunternehmenDerLinie(LinieOhneRichtung(linie));
    if (vu == nullptr) return {};
    std::string text;
    for (int i = 0; i < vu->Count(); ++i) {
        if (i > 0) text += ' ';
        text += (*vu)[i];
    }
    return text;
}

int QLMFahrtLaenge(const TLinienPlan& plan, int fahrt) {
    TIntegerList nummern;
    plan.FahrtHStNummernListe(fahrt, false, nummern);
    return Summe(plan, nummern.Werte());
}

int QLMAbschnittLaenge(const TLinienPlan& plan, const TIntegerList& zeilen) {
    std::vector<std::int32_t> hst;
    // Rows outside 1 to the stop count are skipped, so the sum then covers only the valid rows.
    for (const std::int32_t z : zeilen)
        if (z >= 1 && z <= plan.GetHStAnz()) hst.push_back(AnzeigeHSt(plan, z));
    return Summe(plan, hst);
}
