#include "line_outputs/linienskizze/LinienskizzenAufbau.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "foundation/listen/IntegerList.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/zeit/Uhrzeit.h"
#include "foundation/text/Namenstabellen.h"
#include "line_outputs/linienskizze/Linienskizze.h"
#include "line_outputs/linienskizze/TarifzonenplanDaten.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/grund/HaltestellenName.h"
#include "timetable/grund/LinienName.h"
#include "timetable/grund/Typografie.h"
#include "timetable/grund/Zeitwerte.h"
#include "timetable/grund/VerkehrsmittelCodes.h"
#include "timetable/haltestellen/Haltestelle.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/haltestellen/StutzpunktStrecken.h"
#include "timetable/haltestellen/TarifgebietCodes.h"
#include "timetable/linien/LinienVerkehrsmittel.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "timetable/plaene/LinienPlan.h"
#include "timetable/tarif/TarifInfoBesondereLinien.h"

namespace {

using TSkFolge = std::vector<std::int32_t>;

// Pins a plan in the store's cache for the time of its use.
class TSkPlanSperre {
public:
    explicit TSkPlanSperre(const TLinienPlan* plan) : FPlan(plan) {
        if (Gesamtfahrplan) Gesamtfahrplan->LinienPlanSperren(FPlan);
    }
    ~TSkPlanSperre() {
        if (Gesamtfahrplan) Gesamtfahrplan->LinienPlanFreigeben(FPlan);
    }
    TSkPlanSperre(const TSkPlanSperre&) = delete;
    TSkPlanSperre& operator=(const TSkPlanSperre&) = delete;

private:
    const TLinienPlan* FPlan;
};

// Closes the progress window at the end in every case.
class TSkFortschrittKlammer {
public:
    TSkFortschrittKlammer(TSkizzenFortschritt* f, const std::string& titel) : FF(f) {
        if (FF) FF->Oeffnen(titel);
        EreignissePumpen();
    }
    ~TSkFortschrittKlammer() {
        if (FF) FF->Schliessen();
    }
    TSkFortschrittKlammer(const TSkFortschrittKlammer&) = delete;
    TSkFortschrittKlammer& operator=(const TSkFortschrittKlammer&) = delete;

private:
    TSkizzenFortschritt* FF;
};

std::string SkVTagKurz(int vtag) {
    if (ErweiterteEinstellungen && vtag >= 0 && vtag < TErweiterteEinstellungen::VTageAnzahl)
        return ErweiterteEinstellungen->VTageAbk[static_cast<std::size_t>(vtag)];
    return std::to_string(vtag);
}

// The items of a line text (commas and blanks separate).
std::vector<std::string> SkLinienpunkte(const std::string& text) {
    std::vector<std::string> punkte;
    std::string aktuell;
    for (char c : text) {
        if (c == ',' || c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            if (!aktuell.empty()) punkte.push_back(aktuell);
            aktuell.clear();
        } else {
            aktuell += c;
        }
    }
    if (!aktuell.empty()) punkte.push_back(aktuell);
    return punkte;
}

// The time of a cell in minutes, a boarding-only or alighting-only mark taken off; -1 for no time.
int SkZeitMin(const TLinienPlan& plan, int fahrt, int zeile) {
    const int zeit = ZeitOhneHaltMarke(plan.GetZeit(fahrt, zeile));
    return IstZeitwert(zeit) ? HHMMZuMinuten(zeit) : -1;
}

// The rows a trip serves in time order: the plan's sequence of the trip's plain times, and between them
// the rows whose time carries a boarding-only or alighting-only mark (the trip stops there as well: the
// first stops of a line often take boarding passengers only), each after the rows of an earlier time and,
// among rows of its time, in the trip's direction through the rows.
std::vector<int> SkFahrtZeilen(const TLinienPlan& plan, int fahrt) {
    THStZeilen folge;
    plan.FahrtHStFolge(fahrt, false, folge);
    std::vector<int> zeilen(folge.Zeilen.begin(), folge.Zeilen.begin() + folge.Anzahl);
    std::vector<int> markiert;
    for (int r = 1; r <= plan.GetHStAnz(); ++r) {
        const int wert = plan.GetZeit(fahrt, r);
        if (IstZeitwert(wert) || !IstZeitwert(ZeitOhneHaltMarke(wert))) continue;
        const THaltestelle* h = plan.GetHaltestelle(r);
        if (h && h->IstEchteHaltestelle()) markiert.push_back(r);
    }
    if (markiert.empty()) return zeilen;
    // Down the rows unless the plain sequence runs from a higher row to a lower one.
    const bool abwaerts = zeilen.size() > 1 ? zeilen.front() < zeilen.back() : true;
    for (const int r : markiert) {
        const int t = SkZeitMin(plan, fahrt, r);
        auto pos = zeilen.begin();
        while (pos != zeilen.end()) {
            const int tp = SkZeitMin(plan, fahrt, *pos);
            if (tp > t || (tp == t && (abwaerts ? *pos > r : *pos < r))) break;
            ++pos;
        }
        zeilen.insert(pos, r);
    }
    return zeilen;
}

// Whether row z of a tariff data plan lies in the chosen zones: one of the four zone columns from
// zonenSpalte on (only columns up to the plan's trip count) holds a zone of the choice.
bool SkInGewaehltenZonen(const TLinienPlan& plan, int zonenSpalte, int z, const TTarifzonenplanDaten* zonen) {
    bool gewaehlt = false;
    const int fahrten = plan.GetFahrtenAnzahl();
    for (int sp = zonenSpalte; zonenSpalte > 0 && sp < zonenSpalte + 4 && sp <= fahrten; ++sp) {
        const int zone = plan.GetZeit(sp, z);
        if (zone >= 0 && zonen && zonen->Zonen.Contains(TarifzoneText(zone))) gewaehlt = true;
    }
    return gewaehlt;
}

// The points of a trip of a tariff data plan (types 8 and 9): its rows in time order; a row in the chosen
// zones appends its stop (second stop number), a row outside them a gap (0) unless the points are empty or
// end with a gap already. The zone columns are the column of data kind 7 in the trip's block (16 trips a
// block in type 8, 10 in type 9) and the three behind it. Rows of the fare-boundary pseudo stop are passed
// over.
TSkFolge SkDatenplanFolge(const TLinienPlan& plan, int f, std::int32_t zahlgrenze,
                          const TTarifzonenplanDaten* zonen) {
    TSkFolge s;
    THStZeilen zeilen;
    plan.FahrtHStFolge(f, false, zeilen);
    const int block = plan.VTag == 8 ? f / 16 + 1 : f / 10 + 1;
    const int zonenSpalte = plan.SpalteFurDatenart(block, 7);
    for (int k = 0; k < zeilen.Anzahl; ++k) {
        const int z = zeilen.Zeilen[static_cast<std::size_t>(k)];
        const bool gewaehlt = SkInGewaehltenZonen(plan, zonenSpalte, z, zonen);
        if (plan.HStNummer[static_cast<std::size_t>(z)] == zahlgrenze) continue;
        if (gewaehlt)
            s.push_back(plan.ZugeordneteHStNummer[static_cast<std::size_t>(z)]);
        else if (!s.empty() && s.back() != 0)
            s.push_back(0);
    }
    return s;
}

// The points of a timetable trip cut at the rows von and bis (0: no cut), from its rows in time order. A row
// counts when it is the last, the bis row, or its stop differs from the next row's (the arrival and the
// departure row of a stop count once), and when its time is later than the time at von (equal times: the row
// at or below von) and earlier than the time at bis (equal times: at or above bis); times compare without
// their boarding or alighting marks. A counting row appends its stop (second stop number); the stop of a
// bold row also goes into the bold list.
TSkFolge SkFahrtFolge(const TLinienPlan& plan, int f, int vonZeile, int bisZeile, TIntegerList& fett) {
    TSkFolge s;
    const std::vector<int> folge = SkFahrtZeilen(plan, f);
    const int zeitVon = vonZeile != 0 ? SkZeitMin(plan, f, vonZeile) : 0;
    const int zeitBis = bisZeile != 0 ? SkZeitMin(plan, f, bisZeile) : 0;
    const int anzahl = static_cast<int>(folge.size());
    for (int k = 0; k < anzahl; ++k) {
        const int z = folge[static_cast<std::size_t>(k)];
        const std::int32_t hst = plan.ZugeordneteHStNummer[static_cast<std::size_t>(z)];
        const bool letzte = k == anzahl - 1;
        const bool wechsel =
            letzte || z == bisZeile ||
            hst != plan.ZugeordneteHStNummer[static_cast<std::size_t>(folge[static_cast<std::size_t>(k + 1)])];
        if (!wechsel) continue;
        const int zeit = SkZeitMin(plan, f, z);
        if (vonZeile != 0 && !(zeit > zeitVon || (zeit == zeitVon && z >= vonZeile))) continue;
        if (bisZeile != 0 && !(zeit < zeitBis || (zeit == zeitBis && z <= bisZeile))) continue;
        s.push_back(hst);
        if (plan.IstFett(z)) fett.AddUnique(std::abs(hst));
    }
    return s;
}

// Trailing gaps and a leading gap are dropped.
void SkRaenderKuerzen(TSkFolge& s) {
    while (!s.empty() && s.back() == 0) s.pop_back();
    if (!s.empty() && s.front() == 0) s.erase(s.begin());
}

// Between two neighbours a and b (neither a gap) go the inner support points that the support-point routes
// give for the plan's line from a to b, without a and b themselves; the walk goes on behind them.
void SkStutzpunkteEinfuegen(const TLinienPlan& plan, TSkFolge& s) {
    if (s.size() <= 1 || !StutzpunktStrecken) return;
    for (std::size_t i = 0; i + 1 < s.size(); ++i) {
        if (s[i] == 0 || s[i + 1] == 0) continue;
        TIntegerList zwischen;
        StutzpunktStrecken->PunkteZwischen(plan.Linie, s[i], zwischen, s[i + 1]);
        if (zwischen.Count() <= 2) continue;
        for (int k = zwischen.Count() - 2; k >= 1; --k)
            s.insert(s.begin() + static_cast<std::ptrdiff_t>(i) + 1, zwischen.Get(k));
        i += static_cast<std::size_t>(zwischen.Count() - 2);
    }
}

// On a rail line (modes 1 to 4) a station with a track-side support point -|v| is drawn there: v becomes
// -|v|.
void SkBahnhoefeAmGleis(const TLinienPlan& plan, const THaltestellen& hstListe, TSkFolge& s) {
    if (!IstSchienenVerkehrsmittel(plan.VMittel)) return;
    for (std::int32_t& v : s)
        if (v != 0 && hstListe.Stutzpunkte.FindNummer(-std::abs(v))) v = -std::abs(v);
}

// The level of point i of a route: 4 for a support point; 1 for the first and the last point and for a
// point next to a gap; 2 for a stop of a bold row; 3 for every other stop.
int SkPunktEbene(const TSkFolge& s, int i, const TIntegerList& fett) {
    const int n = static_cast<int>(s.size());
    const std::int32_t v = s[static_cast<std::size_t>(i)];
    if (v >= SkizzeStutzpunktNummern) return 4;
    if (i == 0 || i == n - 1 || s[static_cast<std::size_t>(i - 1)] == 0 ||
        s[static_cast<std::size_t>(i + 1)] == 0)
        return 1;
    return fett.Contains(std::abs(v)) ? 2 : 3;
}

// Radius and colours of a point and its label by level: a route end (level 1) is green when the marking
// asks for it (4 every end, bit 1 the last point, bit 2 the first), else red; stops (levels 2 and 3) are
// black with blue labels; support points are not drawn and get silver labels.
void SkPunktGestalten(TPolygonPunkt& punkt, TPunktBeschriftung& label, int ebene, int markierung, int i,
                      int n) {
    punkt.Ebene = label.Ebene = ebene;
    switch (ebene) {
        case 1: {
            const bool gruen = markierung == 4 || ((markierung & 1) && i == n - 1) || ((markierung & 2) && i == 0);
            const TFarbe farbe = gruen ? SkizzeGruen : SkizzeRot;
            punkt.Radius = label.Radius = SkizzeRadiusEnde;
            punkt.Fuellfarbe = punkt.Randfarbe = farbe;
            label.Fuellfarbe = label.Randfarbe = farbe;
            break;
        }
        case 2:
        case 3:
            punkt.Radius = label.Radius = SkizzeRadiusHalt;
            punkt.Fuellfarbe = punkt.Randfarbe = SkizzeSchwarz;
            label.Fuellfarbe = SkizzeSchwarz;
            label.Randfarbe = SkizzeBlau;
            break;
        default:
            punkt.Radius = label.Radius = 0;
            label.Randfarbe = SkizzeSilber;
            break;
    }
}

}  // namespace

TLinienskizzenAufbau::TLinienskizzenAufbau(TLinienskizze& skizze, const THaltestellen* hstListe,
                                           TSkizzenFortschritt* fortschritt)
    : FSkizze(skizze), FHStListe(hstListe), FFortschritt(fortschritt) {
    PlanHolen = [](const std::string& linie, int vtag) -> std::shared_ptr<TLinienPlan> {
        if (!Gesamtfahrplan) return nullptr;
        if (vtag == 8 || vtag == 9)
            return Gesamtfahrplan->LinienPlanHolenOderAnlegen(linie, vtag, TarifzonenErganzungen, BesondereLinien);
        return Gesamtfahrplan->LinienPlanHolen(linie, vtag);
    };
}

std::int32_t TLinienskizzenAufbau::PunktX(std::int32_t nummer) const {
    if (nummer == 0 || !FHStListe) return -1;
    std::int32_t x = -1, y = -1;
    FHStListe->GetKoordinaten(nummer, 0, x, y);
    return x;
}

std::int32_t TLinienskizzenAufbau::PunktY(std::int32_t nummer) const {
    if (nummer == 0 || !FHStListe) return -1;
    std::int32_t x = -1, y = -1;
    FHStListe->GetKoordinaten(nummer, 0, x, y);
    return y;
}

void TLinienskizzenAufbau::LinienHinzufugen(const std::string& linien, int vtag, int fahrt, int vonZeile,
                                            int bisZeile, bool fussweg, int markierung,
                                            const TTarifzonenplanDaten* zonen) {
    if (!FHStListe) {
        EinfacheMeldung("HStListe = NIL in TLinienskizzenForm", mdFehler);
        return;
    }
    const TSkFortschrittKlammer klammer(FFortschritt, "Linien hinzufügen");
    const int vonTyp = vtag == 0 ? 1 : vtag;
    const int bisTyp = vtag == 0 ? 3 : vtag;

    std::vector<std::string> punkte;
    for (const std::string& p : SkLinienpunkte(linien)) {
        punkte.push_back(p);
        if (LinienRichtung(p).empty()) {
            punkte.push_back(p + "H");
            punkte.push_back(p + "R");
        }
    }

    const int labelsVorher = FSkizze.HStBeschriftungen.Count();
    for (const std::string& linie : punkte) {
        for (int typ = vonTyp; typ <= bisTyp; ++typ) {
            if (FFortschritt && FFortschritt->IstAbgebrochen()) continue;
            const std::shared_ptr<TLinienPlan> plan = PlanHolen(linie, typ);
            if (!plan) continue;
            const TSkPlanSperre sperre(plan.get());
            if (FFortschritt) {
                std::string text = "Hinzufügen: Linie " + linie;
                if (typ != 8 && typ != 9) text += ", " + SkVTagKurz(typ);
                FFortschritt->MeldungSetzen(text);
            }
            EreignissePumpen();
            PlanHinzufuegen(*plan, fahrt, vonZeile, bisZeile, fussweg, markierung, zonen);
            // Without any route, the labels of this call go again.
            if (FSkizze.Routen.Count() == 0)
                while (FSkizze.HStBeschriftungen.Count() > labelsVorher)
                    FSkizze.HStBeschriftungen.FreeAndDelete(FSkizze.HStBeschriftungen.Count() - 1);
        }
    }
}

void TLinienskizzenAufbau::PlanHinzufuegen(const TLinienPlan& plan, int fahrt, int vonZeile, int bisZeile,
                                          bool fussweg, int markierung, const TTarifzonenplanDaten* zonen) {
    // The distinct point sequences of the plan's trips, and the stops of bold rows.
    const bool datenplan = plan.VTag == 8 || plan.VTag == 9;
    const std::int32_t zahlgrenze = FHStListe->ErsteZahlgrenze();
    std::vector<TSkFolge> folgen;
    TIntegerList fett;
    for (int f = 1; f <= plan.GetFahrtenAnzahl(); ++f) {
        if (fahrt != 0 && f != fahrt) continue;
        if (datenplan ? plan.SpaltenDatenart(f) != 1 : !plan.IstFahrtAktiv(f)) continue;
        TSkFolge s;
        if (datenplan)
            s = SkDatenplanFolge(plan, f, zahlgrenze, zonen);
        else if (fussweg && vonZeile != 0 && bisZeile != 0)
            s = {plan.ZugeordneteHStNummer[static_cast<std::size_t>(vonZeile)],
                 plan.ZugeordneteHStNummer[static_cast<std::size_t>(bisZeile)]};
        else
            s = SkFahrtFolge(plan, f, vonZeile, bisZeile, fett);
        FolgeVervollstaendigen(plan, s);
        if (!s.empty() && std::find(folgen.begin(), folgen.end(), s) == folgen.end()) folgen.push_back(std::move(s));
    }
    for (const TSkFolge& s : folgen) RouteHinzufuegen(plan, s, fett, markierung);
}

void TLinienskizzenAufbau::FolgeVervollstaendigen(const TLinienPlan& plan,
                                                  std::vector<std::int32_t>& s) const {
    SkRaenderKuerzen(s);
    SkStutzpunkteEinfuegen(plan, s);
    SkBahnhoefeAmGleis(plan, *FHStListe, s);
}

void TLinienskizzenAufbau::RouteHinzufuegen(const TLinienPlan& plan, const std::vector<std::int32_t>& s,
                                            const TIntegerList& fett, int markierung) {
    auto polygon = std::make_unique<TPolygon>();
    const int n = static_cast<int>(s.size());
    for (int i = 0; i < n; ++i) {
        const std::int32_t v = s[static_cast<std::size_t>(i)];
        if (v == 0) {
            polygon->Add(std::make_unique<TPolygonPunkt>());
            continue;
        }
        const std::int32_t x = PunktX(v), y = PunktY(v);
        // Coordinates of 0 or less are missing ones: the line is dotted across the point.
        if (x < 1 || y < 1) {
            if (polygon->Count() > 0) polygon->Items(polygon->Count() - 1)->GepunktetWeiter = true;
            continue;
        }
        auto punkt = std::make_unique<TPolygonPunkt>();
        auto label = std::make_unique<TPunktBeschriftung>();
        punkt->Nummer = label->Nummer = v;
        punkt->X = label->X = x;
        punkt->Y = label->Y = y;
        SkPunktGestalten(*punkt, *label, SkPunktEbene(s, i, fett), markierung, i, n);
        if (v < SkizzeStutzpunktNummern) HaltestelleBenennen(*label, plan.VMittel);
        polygon->Add(std::move(punkt));
        BeschriftungEintragen(std::move(label));
    }
    if (polygon->Count() > 1) FSkizze.Routen.Add(std::move(polygon));
}

void TLinienskizzenAufbau::HaltestelleBenennen(TPunktBeschriftung& label, int vmittel) const {
    const std::int32_t hst = std::abs(label.Nummer);
    std::string name = HaltestellenNameBereinigen(FHStListe->GetName(hst), 1);
    if (label.Nummer < 0) name = HaltestellenNameBereinigen(name, 2);
    label.Name = name;
    if (const THaltestelle* h = FHStListe->GetHaltestelle(hst)) label.Text2 = h->GetBrechpunkt(vmittel);
}

void TLinienskizzenAufbau::BeschriftungEintragen(std::unique_ptr<TPunktBeschriftung> label) {
    const int vorhanden = FSkizze.HStBeschriftungen.IndexOfNr(label->Nummer);
    if (vorhanden < 0) {
        FSkizze.HStBeschriftungen.Add(std::move(label));
    } else if (FSkizze.HStBeschriftungen.Items(vorhanden)->Ebene > label->Ebene) {
        FSkizze.HStBeschriftungen.FreeAndDelete(vorhanden);
        FSkizze.HStBeschriftungen.Add(std::move(label));
    }
}

void TLinienskizzenAufbau::HintergrundHaltestellenLaden() {
    if (!FHStListe) return;
    const int anzahl = FHStListe->Count();
    for (int i = 1; i < anzahl; ++i) {
        const THaltestelle* h = FHStListe->Items(i);
        if (!h || h->Nummer != i || !h->HatFlagO() || !FHStListe->HatKoordinaten(i, 1)) continue;
        const std::int32_t nummer = FHStListe->Stutzpunkte.FindNummer(-i) ? -i : i;
        std::int32_t x = -1, y = -1;
        FHStListe->GetKoordinaten(i, 1, x, y);
        auto punkt = std::make_unique<TPolygonPunkt>();
        auto label = std::make_unique<TPunktBeschriftung>();
        punkt->Nummer = label->Nummer = nummer;
        punkt->X = label->X = x;
        punkt->Y = label->Y = y;
        punkt->Ebene = label->Ebene = 5;
        punkt->Radius = label->Radius = SkizzeRadiusHalt;
        punkt->Fuellfarbe = punkt->Randfarbe = SkizzeGrau;
        label->Fuellfarbe = label->Randfarbe = SkizzeGrau;
        label->Name = FHStListe->GetLangname(1, i);
        label->Text2 = FHStListe->GetKurzname(1, i);
        FSkizze.HintergrundHaltestellen.Add(std::move(punkt));
        FSkizze.HStBeschriftungen.Add(std::move(label));
    }
}

void TLinienskizzenAufbau::TarifzonenplanZeigen(const TTarifzonenplanDaten& zonen) {
    TMyStringList linien;
    const auto aufnehmen = [&](const std::string& linie) {
        if (zonen.VMittel.Contains(LinienVerkehrsmittel(linie))) linien.AddUnique(LinieOhneRichtung(linie));
    };
    if (Gesamtfahrplan)
        for (int i = 0; i < Gesamtfahrplan->Index.Count(); ++i) {
            const TGesamtfahrplanIndexEintrag& e = Gesamtfahrplan->Index.GetEintrag(i);
            if (e.VTag == 8) aufnehmen(e.Linie);
        }
    if (BesondereLinien)
        for (const std::string& linie : BesondereLinien->DynTarifLinien) aufnehmen(linie);

    std::string gewaehlt, nichtGewaehlt;
    int anzahlGewaehlt = 0, anzahlNicht = 0;
    for (std::int32_t vm : TarifzonenplanVerkehrsmittel) {
        const std::string name(VerkehrsmittelNamen[static_cast<std::size_t>(vm)]);
        if (zonen.VMittel.Contains(vm)) {
            gewaehlt += name + ",";
            ++anzahlGewaehlt;
        } else {
            nichtGewaehlt += name + ",";
            ++anzahlNicht;
        }
    }
    std::string beschreibung = anzahlNicht == 0              ? std::string("alle Verkehrsmittel")
                               : anzahlNicht < anzahlGewaehlt ? "ohne " + nichtGewaehlt
                                                             : "nur " + gewaehlt;
    if (!beschreibung.empty() && beschreibung.back() == ',') beschreibung.pop_back();
    beschreibung = KommaLeerzeichenEinfuegen(beschreibung);

    FSkizze.Leeren();
    FSkizze.Titel = "Tarifzonenplan";
    FSkizze.Untertitel = "Zonen: " + zonen.ZonenText() + "  (" + beschreibung + ")";
    FSkizze.TitelFarbigText.clear();
    FSkizze.UntertitelFarbigText.clear();
    FSkizze.Eigenschaften.Stadtgrenze = false;
    FSkizze.Eigenschaften.GroBraum = false;
    LinienHinzufugen(linien.GetCommaText(), 8, 0, 0, 0, false, 0, &zonen);
    if (Neuzeichnen) Neuzeichnen();
}
