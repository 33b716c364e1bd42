/*
 * Turns one journey into a flat record of key/value entries in a TOptionsFile, for handing to
 * other programs as text or via the clipboard. The free function FahrtDatensatzSchreiben builds a
 * short-lived TDatensatz, whose Schreiben walks the journey top-down: places, via stop, journey
 * data, distances, fares, then each leg with its stops, intermediate stops, intermediate
 * destinations and footnotes. Keys are built by appending suffixes to a prefix passed down the
 * calls, so a leg's stop name ends up as e.g. "TeilFahrten0_TFStartHSt_Name". Each name lookup
 * goes through the stop list chosen once in the constructor, which may be null and then yields
 * empty names. FahrtDatensatzText writes into an in-memory file and joins its entries;
 * FahrtDatensatzKopieren puts that text on the clipboard.
 */
#include "planner/fahrt/FahrtDatensatz.h"

#include <cstdlib>

#include "fares/PreisbereichNamen.h"
#include "foundation/SystemHelfer.h"
#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/text/Namenstabellen.h"
#include "foundation/text/Zahltexte.h"
#include "foundation/zeit/Datum.h"
#include "foundation/zeit/Zeittexte.h"
#include "planner/fahrt/Fahrt.h"
#include "planner/grund/PlanerUmgebung.h"
#include "settings/ablage/OptionsFile.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "settings/programm/GrundEinstellungen.h"
#include "timetable/fussnoten/Fussnoten.h"
#include "timetable/grund/Geodaesie.h"
#include "timetable/grund/HaltestellenName.h"
#include "timetable/grund/VerkehrsmittelCodes.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/haltestellen/TarifgebietCodes.h"

namespace {

// Metres as kilometres in the system's number format, in the shortest form ("1,25", "3", "0,005").
std::string KilometerText(std::int32_t meter) {
    // Taking the absolute value as long long lets INT32_MIN be negated without overflow; the sign
    // is added back at the end. Example: -1250 gives betrag 1250, then "1", rest 250.
    const long long betrag = std::llabs(static_cast<long long>(meter));
    std::string text = std::to_string(betrag / 1000);
    if (const long long rest = betrag % 1000; rest != 0) {
        std::string stellen = std::to_string(rest);
        // rest lies in 1..999, so the string has at most three digits and the padding count never
        // underflows; 5 becomes "005".
        stellen.insert(0, 3 - stellen.size(), '0');
        while (stellen.back() == '0') stellen.pop_back();
        text += "," + stellen;
    }
    // Traced results: -1250 gives "-1,25", 3000 gives "3" (no comma part), 5 gives "0,005".
    return meter < 0 ? "-" + text : text;
}

// A name containing a blank in double quotes.
std::string NameInListe(const std::string& name) {
    // The district lists written by TarifSchreiben separate names by blanks, so a name with a
    // blank is quoted to keep its words together.
    return name.find(' ') != std::string::npos ? "\"" + name + "\"" : name;
}

// Writes one journey into one options file; it holds references to the journey, the file and the
// environment, so it must not outlive them, which the single-call use in FahrtDatensatzSchreiben
// ensures.
class TDatensatz {
public:
    // The environment's stop list wins over the journey's; DIN5008 is false when there are no
    // basic settings.
    TDatensatz(const TFahrt& fahrt, TOptionsFile& datei, const TPlanerUmgebung& umgebung)
        : F(fahrt),
          D(datei),
          U(umgebung),
          H(umgebung.Haltestellen ? umgebung.Haltestellen : fahrt.Haltestellen()),
          DIN5008(umgebung.Grundeinstellungen && umgebung.Grundeinstellungen->UhrzeitNachDIN5008) {}

    // Entry point; the order of the calls fixes the order in which keys first appear in the file.
    void Schreiben() {
        // Dereferences the journey's start and destination places, so both must be set before
        // writing.
        OrtSchreiben("StartOrt_", *F.Start);
        OrtSchreiben("ZielOrt_", *F.Ziel);
        D.WriteInteger("UberHSt_Nummer", F.UberHSt);
        // Without a stop list the via name is written as an empty string while its number is still
        // written.
        D.WriteString("UberHSt_Name", H ? HaltestellenNameBereinigen(H->GetName(F.UberHSt), 1) : std::string());
        FahrtDatenSchreiben();
        D.WriteInteger("Distanz", F.Distanz);
        // The file's boolean writer takes an int, so flags are passed as 1 or 0.
        D.WriteBool("DistanzExakt", F.DistanzExakt ? 1 : 0);
        D.WriteString("Distanz_Text_Meter", std::to_string(F.Distanz) + " m");
        // Same distance twice as text, in metres and through KilometerText, e.g. 1250 gives "1250
        // m" and "1,25 km".
        D.WriteString("Distanz_Text_Kilometer", KilometerText(F.Distanz) + " km");
        D.WriteInteger("LuftLinieStartZiel", F.LuftLinieStartZiel);
        D.WriteString("LuftLinieStartZiel_Text_Meter", std::to_string(F.LuftLinieStartZiel) + " m");
        D.WriteString("LuftLinieStartZiel_Text_Kilometer", KilometerText(F.LuftLinieStartZiel) + " km");
        TarifSchreiben();
        D.WriteInteger("TeilFahrten_Count", F.TeilFahrten.Count());
        // A default leg stands in for a missing list item, so every index below the count still
        // gets its full set of keys.
        const TTeilFahrt leer;
        for (int n = 0; n < F.TeilFahrten.Count(); ++n) {
            const TTeilFahrt* t = F.TeilFahrten.GetItem(n);
            // Each leg's keys carry its index as prefix: "TeilFahrten0", "TeilFahrten1", and so
            // on.
            TeilFahrtSchreiben("TeilFahrten" + std::to_string(n), t ? *t : leer);
        }
    }

private:

    // Latitude and longitude with 6 decimals when both coordinates are at least 1, else -1 for both.
    void GeoSchreiben(const std::string& k, std::int32_t x, std::int32_t y) {
        // A coordinate below 1 on either axis is treated as absent and marked with -1 in both
        // geographic keys instead of being converted.
        if (x >= 1 && y >= 1) {
            const TGeoKoordinate geo = GaussKruegerNachWGS84(x, y);
            D.WriteFloatFixed(k + "LatETRS89", 6, geo.Breite);
            D.WriteFloatFixed(k + "LonETRS89", 6, geo.Laenge);
        } else {
            D.WriteInteger(k + "LatETRS89", -1);
            D.WriteInteger(k + "LonETRS89", -1);
        }
    }

    // p already ends in "_", giving keys such as "StartOrt_Kategorie" and, via GeoSchreiben with
    // the same prefix, "StartOrt_LatETRS89".
    void OrtSchreiben(const std::string& p, const TOrt& ort) {
        D.WriteInteger(p + "Kategorie", ort.Kategorie);
        D.WriteString(p + "Kategorie_Text", NameAusTabelle(Kategorienamen, ort.Kategorie));
        D.WriteInteger(p + "ObjektNummer", ort.Satznummer);
        D.WriteString(p + "Name", ort.GetName());
        D.WriteInteger(p + "XKoor", ort.GetX());
        D.WriteInteger(p + "YKoor", ort.GetY());
        GeoSchreiben(p, ort.GetX(), ort.GetY());
    }

    // Day name from the extended settings' tables, full or abbreviated; empty when those settings
    // are missing or the index lies outside 0 to VTageAnzahl-1.
    std::string TagName(int vtag, bool abkuerzung) const {
        if (!U.Erweitert || vtag < 0 || vtag >= TErweiterteEinstellungen::VTageAnzahl) return {};
        const auto i = static_cast<std::size_t>(vtag);
        return abkuerzung ? U.Erweitert->VTageAbk[i] : U.Erweitert->VTageNamen[i];
    }

    void FahrtDatenSchreiben() {
        const TFahrtDaten& d = F.FahrtDaten;
        const std::string k = "FahrtDaten_";
        D.WriteInteger(k + "GesUmstZeit", d.GesUmstZeit);
        D.WriteInteger(k + "UmstAnVerschZugeordHStAnz", d.UmstAnVerschZugeordHStAnz);
        D.WriteInteger(k + "FussnotenAnz", d.FussnotenAnz);
        D.WriteInteger(k + "NichtMobAnz", d.NichtMobAnz);
        D.WriteInteger(k + "NichtFahrradAnz", d.NichtFahrradAnz);
        D.WriteInteger(k + "CheckSum", d.CheckSum);
        D.WriteInteger(k + "Fahrzeit", d.Fahrzeit);
        D.WriteString(k + "Fahrzeit_Text", DauerZuText(d.Fahrzeit));
        D.WriteString(k + "GZeit", d.GZeit);
        // One table drives both loops so the three day numbers are written as a block, followed by
        // their names, with each value paired to a fixed key name.
        const std::pair<const char*, int> tage[] = {{"VTagV", d.VTagV}, {"VTag", d.VTag}, {"FTag", d.FTag}};
        for (const auto& [name, wert] : tage) D.WriteInteger(k + name, wert);
        // Each day gets a full name key and an abbreviated name key, empty when TagName finds no
        // entry.
        for (const auto& [name, wert] : tage) {
            D.WriteString(k + name + "_Name", TagName(wert, false));
            D.WriteString(k + name + "_NameAbk", TagName(wert, true));
        }
        // The dates are written as floating-point numbers with 20 digits and, below, as short date
        // texts.
        D.WriteFloatDigits(k + "VDatum", 20, d.VDatum);
        D.WriteFloatDigits(k + "FDatum", 20, d.FDatum);
        D.WriteString(k + "VDatum_Text", KurzDatumText(d.VDatum));
        D.WriteString(k + "FDatum_Text", KurzDatumText(d.FDatum));
        D.WriteInteger(k + "TagArt", d.TagArt);
        D.WriteString(k + "TagArt_Text", NameAusTabelle(TagArtNamen, d.TagArt));
        D.WriteInteger(k + "Flags", d.Flags);
    }

    // Writes the count and, per combination, its zones text and its validity text under the key
    // suffixed with angabe; a missing item writes empty strings so the numbering has no gaps.
    void KombinationenSchreiben(const std::string& k, const TTarifzonenKombinationen& kombinationen,
                                const std::string& angabe) {
        D.WriteInteger(k + "TarifzonenKombinationen_Count", kombinationen.Count());
        for (int i = 0; i < kombinationen.Count(); ++i) {
            const TTarifzonenKombination* z = kombinationen.Items(i);
            const std::string ki = k + "TarifzonenKombinationen" + std::to_string(i);
            D.WriteString(ki, z ? z->ZonenText() : std::string());
            D.WriteString(ki + "_" + angabe, z ? z->GeltungsbereichText() : std::string());
        }
    }

    // Three blocks, single ticket, season ticket and pupil ticket, share the same writing pattern
    // and differ only in the prefix held in k.
    void TarifSchreiben() {
        const TEinzelTarifDaten& e = F.Tarifdaten.EinzelTarifDaten;
        std::string k = "Tarifdaten_EinzelTarifDaten_";
        D.WriteString(k + "Meldung", e.Meldung);
        // Price with exactly two decimals as a number, then as text with the currency suffix.
        D.WriteFloatFixed(k + "PreisEUR", 2, e.PreisEUR);
        D.WriteString(k + "PreisEUR_Text", GleitkommaZuText2(e.PreisEUR) + " EUR");
        D.WriteString(k + "Tasten", e.Tasten);
        D.WriteString(k + "QDPreisstufen", e.QDPreisstufen);
        D.WriteInteger(k + "Preisbereich", e.Preisbereich);
        D.WriteString(k + "Preisbereich_Name", PreisbereichKurzname(e.Preisbereich));
        D.WriteString(k + "Preisbereich_NameLang", PreisbereichName(e.Preisbereich));

        const TZeitTarifDaten& z = F.Tarifdaten.ZeitTarifDaten;
        // k is reassigned, not extended, so the season-ticket keys do not carry the single-ticket
        // prefix.
        k = "Tarifdaten_ZeitTarifDaten_";
        D.WriteString(k + "Meldung", z.Meldung);
        D.WriteInteger(k + "TarifzonenAnzahl", z.TarifzonenAnzahl);
        D.WriteString(k + "TarifzonenAnzahl_Name",
                      NameAusTabelle(GeltungsbereichKurznamen, z.TarifzonenAnzahl));
        D.WriteString(k + "TarifzonenAnzahl_NameLang",
                      NameAusTabelle(GeltungsbereichNamen, z.TarifzonenAnzahl));
        KombinationenSchreiben(k, z.TarifzonenKombinationen, "TarifzonenangabeFurZeitkarten");
        D.WriteBool(k + "Zuschlagpflichtig", z.Zuschlagpflichtig ? 1 : 0);
        D.WriteBool(k + "InCCSperrzeit", z.InCCSperrzeit ? 1 : 0);
        D.WriteBool(k + "InFFSperrzeit", z.InFFSperrzeit ? 1 : 0);

        const TSchulerTarifDaten& s = F.Tarifdaten.SchulerTarifDaten;
        k = "Tarifdaten_SchulerTarifDaten_";
        D.WriteString(k + "Meldung", s.Meldung);
        D.WriteInteger(k + "SchulerkartenArt", s.SchulerkartenArt);
        D.WriteString(k + "SchulerkartenArt_Name",
                      NameAusTabelle(ZeitkartenbereichKurznamen, s.SchulerkartenArt));
        D.WriteString(k + "SchulerkartenArt_NameLang",
                      NameAusTabelle(ZeitkartenbereichNamen, s.SchulerkartenArt));
        KombinationenSchreiben(k, s.TarifzonenKombinationen, "TarifzonenangabeFurSchulerkarten");
        // Two parallel lists of district names, short and long, built in the order of the district
        // list and separated by single blanks.
        std::string namen, namenLang;
        for (int i = 0; i < s.Kreise.Count(); ++i) {
            const std::string trenner = i == 0 ? "" : " ";
            namen += trenner + NameInListe(KreisKuerzel(s.Kreise[i]));
            namenLang += trenner + NameInListe(KreisName(s.Kreise[i]));
        }
        // The raw district numbers come from the list's own blank-separated text, next to the name
        // lists built above.
        D.WriteString(k + "Kreise", s.Kreise.GetSpaceText());
        D.WriteString(k + "Kreise_Namen", namen);
        D.WriteString(k + "Kreise_NamenLang", namenLang);
        D.WriteBool(k + "Zuschlagpflichtig", s.Zuschlagpflichtig ? 1 : 0);
    }

    // ---- stops ----

    // The stop of the number, else the empty placeholder at position 0 of the stop list.
    const THaltestelle* StopOderPlatzhalter(std::int32_t nr) const {
        // Null only without a stop list or with an empty one; a missing number otherwise falls
        // back to item 0.
        if (!H) return nullptr;
        if (const THaltestelle* h = H->GetHaltestelle(nr)) return h;
        return H->Count() > 0 ? H->Items(0) : nullptr;
    }

    std::string QdName(std::int32_t nr) const { return H ? H->GetName(nr) : std::string(); }
    std::string Kurzname(int modus, std::int32_t nr) const { return H ? H->GetKurzname(modus, nr) : std::string(); }
    std::string Langname(int modus, std::int32_t nr) const { return H ? H->GetLangname(modus, nr) : std::string(); }
    std::string Zielname(int modus, std::int32_t nr) const { return H ? H->GetZielname(modus, nr) : std::string(); }

    void StopDatenSchreiben(const std::string& k, std::int32_t nr) {
        const THaltestelle* h = StopOderPlatzhalter(nr);
        // Without any stop the coordinates are -1, which GeoSchreiben also writes as -1 for
        // latitude and longitude.
        const std::int32_t x = h ? h->X : -1;
        const std::int32_t y = h ? h->Y : -1;
        D.WriteString(k + "_VUNummer", h ? h->HStID : std::string());
        D.WriteInteger(k + "_XKoor", x);
        D.WriteInteger(k + "_YKoor", y);
        GeoSchreiben(k + "_", x, y);
    }

    // The number, its names and data. The terminus of the plan lists the short name first;
    // intermediate destinations add the destination-display name.
    enum class TStopArt { Normal, WEndstation, Zwischenziel };
    // Writes the number under k itself and the names and data under k plus suffixes; every name is
    // empty when there is no stop list.
    void StopSchreiben(const std::string& k, std::int32_t nr, int modus, TStopArt art = TStopArt::Normal) {
        D.WriteInteger(k, nr);
        const std::string qd = QdName(nr);
        // Together with the condition below, the _Name key is written exactly once with the same
        // value; only its place among the keys depends on the kind.
        if (art == TStopArt::WEndstation) D.WriteString(k + "_Name", Kurzname(modus, nr));
        D.WriteString(k + "_QdName", qd);
        D.WriteString(k + "_QdNameOV1", HaltestellenNameBereinigen(qd, 1));
        if (art != TStopArt::WEndstation) D.WriteString(k + "_Name", Kurzname(modus, nr));
        D.WriteString(k + "_NameLang", Langname(modus, nr));
        if (art == TStopArt::Zwischenziel) D.WriteString(k + "_NameZiel", Zielname(modus, nr));
        StopDatenSchreiben(k, nr);
    }

    // ---- legs ----

    void ZeitSchreiben(const std::string& k, std::int32_t hhmm) {
        // Two variants of the clock text from the second argument of UhrzeitZuText, both in the
        // DIN 5008 form when the setting asks for it.
        D.WriteString(k + "_Text_24", UhrzeitZuText(hhmm, true, DIN5008) + " Uhr");
        D.WriteString(k + "_Text_00", UhrzeitZuText(hhmm, false, DIN5008) + " Uhr");
    }

    // The number, the text and the restricted sections of a footnote. The to-stop alone opens the
    // second section's stops for a trip footnote, not for a line footnote.
    void FussnoteSchreiben(const std::string& f, std::int32_t nummer, bool linienFussnote) {
        // Without a footnote table only the number and an empty text are written.
        const TFussnote* fn = U.Fussnoten ? U.Fussnoten->FussnoteOderStandard(nummer) : nullptr;
        D.WriteInteger(f, nummer);
        D.WriteString(f + "_Text", fn ? fn->GetText() : std::string());
        if (!fn) return;
        // A restricted section is written only when its operating-day list has entries; its stop
        // range only when at least one bound is 1 or more.
        if (fn->ST1.Count() > 0) {
            D.WriteBool(f + "_Nicht1", fn->Negation1 ? 1 : 0);
            D.WriteString(f + "_Betriebstage1", fn->ST1.GetSpaceText());
            if (fn->VH1 >= 1 || fn->BH1 >= 1) {
                D.WriteInteger(f + "_VonHSt1", fn->VH1);
                D.WriteInteger(f + "_BisHSt1", fn->BH1);
            }
        }
        if (fn->ST2.Count() > 0) {
            D.WriteBool(f + "_Nicht2", fn->Negation2 ? 1 : 0);
            D.WriteString(f + "_Betriebstage2", fn->ST2.GetSpaceText());
            // Example: VH2 0 and BH2 5 write the range for a trip footnote but not for a line
            // footnote.
            if (fn->VH2 >= 1 || (!linienFussnote && fn->BH2 >= 1)) {
                D.WriteInteger(f + "_VonHSt2", fn->VH2);
                D.WriteInteger(f + "_BisHSt2", fn->BH2);
            }
        }
    }

    // l is the leg prefix such as "TeilFahrten2"; every key of the leg, its intermediate stops and
    // destinations starts with it.
    void TeilFahrtSchreiben(const std::string& l, const TTeilFahrt& t) {
        // The leg line's vehicle mode selects the names for every stop of this leg.
        const int modus = t.TFLinie_VMittel;
        StopSchreiben(l + "_TFStartHSt", t.TFStartHSt, modus);
        StopSchreiben(l + "_TFZielHSt", t.TFZielHSt, modus);
        StopSchreiben(l + "_TFStartWHSt", t.TFStartWHSt, modus);
        D.WriteString(l + "_TFStartGleis", t.TFStartGleis);
        StopSchreiben(l + "_TFZielWHSt", t.TFZielWHSt, modus);
        D.WriteString(l + "_TFZielGleis", t.TFZielGleis);
        D.WriteInteger(l + "_TFAnfPos", t.TFAnfPos);
        D.WriteInteger(l + "_TFEndPos", t.TFEndPos);
        D.WriteInteger(l + "_TFFahrtNr", t.TFFahrtNr);
        D.WriteString(l + "_TFLinie", t.TFLinie);
        D.WriteString(l + "_TFLinienrichtung", t.TFLinienrichtung);
        D.WriteString(l + "_TFLinie_Wahr", t.TFLinie_Wahr);
        D.WriteString(l + "_TFLinie_VMittel", VerkehrsmittelKuerzel(t.TFLinie_VMittel));
        D.WriteInteger(l + "_TFStartzeit", t.TFStartzeit);
        D.WriteInteger(l + "_TFZielzeit", t.TFZielzeit);
        ZeitSchreiben(l + "_TFStartzeit", t.TFStartzeit);
        ZeitSchreiben(l + "_TFZielzeit", t.TFZielzeit);
        D.WriteInteger(l + "_TFMinUmstZeit", t.TFMinUmstZeit);
        D.WriteInteger(l + "_TFMinUmstZeitOhneErh", t.TFMinUmstZeitOhneErh);
        D.WriteInteger(l + "_TFKnappHinweis", t.TFKnappHinweis);
        StopSchreiben(l + "_TFEndstation", t.TFEndstation, modus);
        StopSchreiben(l + "_TFWEndstation", t.TFWEndstation, modus, TStopArt::WEndstation);
        FussnoteSchreiben(l + "_TFFussnote", t.TFFussnote, false);
        FussnoteSchreiben(l + "_TFLinFussnote", t.TFLinFussnote, true);
        D.WriteString(l + "_TFEinstieg", std::string(1, t.TFEinstieg));
        D.WriteInteger(l + "_TFAbHB", t.TFAbHB);
        D.WriteInteger(l + "_TFAnHB", t.TFAnHB);
        D.WriteInteger(l + "_TFEndHB", t.TFEndHB);
        // Only the footnote number derived from each stop attribute is written, not the attribute
        // itself.
        D.WriteInteger(l + "_TFAbHStAttribute_Fussnote", HStAttributFussnote(t.TFAbHStAttribute));
        D.WriteInteger(l + "_TFAnHStAttribute_Fussnote", HStAttributFussnote(t.TFAnHStAttribute));
        D.WriteInteger(l + "_TFFahrtByte", t.TFFahrtByte);
        D.WriteInteger(l + "_TFLB", t.TFLB);
        D.WriteBool(l + "_TFAnBedHaltAus", t.TFAnBedHaltAus ? 1 : 0);

        D.WriteInteger(l + "_TFZwischenhalte_Count", t.TFZwischenhalte.Count());
        // A default intermediate stop stands in for a missing item so the indexed keys stay
        // continuous up to the count.
        const TZwischenhalt leer;
        for (int m = 0; m < t.TFZwischenhalte.Count(); ++m) {
            const TZwischenhalt* zp = t.TFZwischenhalte.GetItem(m);
            const TZwischenhalt& z = zp ? *zp : leer;
            const std::string k = l + "_TFZwischenhalte" + std::to_string(m);
            StopSchreiben(k + "_ZHHSt", z.ZHHSt, modus);
            StopSchreiben(k + "_ZHWHSt", z.ZHWHSt, modus);
            D.WriteInteger(k + "_ZHZeit", z.ZHZeit);
            ZeitSchreiben(k + "_ZHZeit", z.ZHZeit);
            D.WriteInteger(k + "_ZHHStByte", z.ZHHStByte);
            D.WriteInteger(k + "_ZHHStAttr_Fussnote", HStAttributFussnote(z.ZHHStAttr));
            D.WriteBool(k + "_ZHBedarfHaltAus", z.ZHBedarfHaltAus ? 1 : 0);
            D.WriteBool(k + "_ZHFahrzeugWechsel", z.ZHFahrzeugWechsel ? 1 : 0);
            D.WriteString(k + "_ZHFahrzeugWechselText", z.ZHFahrzeugWechselText);
        }

        D.WriteInteger(l + "_TFZwischenZiele_Count", t.TFZwischenZiele.Count());
        // Intermediate destinations are plain stop numbers, written as "..._TFZwischenZiele0_HSt"
        // with the destination-display name added.
        for (int m = 0; m < t.TFZwischenZiele.Count(); ++m)
            StopSchreiben(l + "_TFZwischenZiele" + std::to_string(m) + "_HSt", t.TFZwischenZiele[m], modus,
                          TStopArt::Zwischenziel);

        const TFahrtattribut& a = t.TFFahrtAttribute;
        D.WriteInteger(l + "_TFFahrtAttribute_VMittel", a.VMittel);
        D.WriteString(l + "_TFFahrtAttribute_Linie", a.Linie);
        D.WriteString(l + "_TFFahrtAttribute_Zug", a.Zug);
        D.WriteString(l + "_TFFahrtAttribute_Kurs", a.Kurs);
        D.WriteInteger(l + "_TFFahrtAttribute_Kapazitat", a.Kapazitat);
        D.WriteInteger(l + "_TFFahrtAttribute_FussnoteFA", a.FussnoteFA);
    }

    // The journey being written.
    const TFahrt& F;
    // The target file all keys go into.
    TOptionsFile& D;
    // Gives the footnote table and the extended settings for day names.
    const TPlanerUmgebung& U;
    // May be null; every stop helper then returns empty names or a null stop.
    const THaltestellen* H;
    // Clock-text form, fixed at construction from the basic settings.
    bool DIN5008;
};

}  // namespace

// A fresh writer per call, so nothing carries over between journeys.
void FahrtDatensatzSchreiben(const TFahrt& fahrt, TOptionsFile& datei, const TPlanerUmgebung& umgebung) {
    TDatensatz(fahrt, datei, umgebung).Schreiben();
}

std::string FahrtDatensatzText(const TFahrt& fahrt, const TPlanerUmgebung& umgebung) {
    // A file held in memory only; its entries are read back below.
    TOptionsFile datei("", false);
    FahrtDatensatzSchreiben(fahrt, datei, umgebung);
    std::string text;
    // Entries are joined in the order of the file's key list, each as KEY=value with CR LF.
    for (const TOptionsFileKey& eintrag : datei.KeyList) text += eintrag.Key + "=" + eintrag.Value + "\r\n";
    return text;
}

void FahrtDatensatzKopieren(const TFahrt& fahrt, const TPlanerUmgebung& umgebung) {
    const std::string text = FahrtDatensatzText(fahrt, umgebung);
    // On empty text the error box is shown and the clipboard is left untouched.
    if (text.empty()) {
        MyMessageDlg("Daten konnten nicht in die Zwischenablage kopiert werden.", mdFehler, Knopf(mbOK), 0);
        return;
    }
    CopyTextToClipboard(text);
}
