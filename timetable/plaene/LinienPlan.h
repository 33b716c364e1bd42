#pragma once
// TLinienPlan: the timetable of one line in one direction for one traffic-day type. Rows are the stops of
// the route, columns the trips. Key: (Linie with direction letter, VTag).
//
// Numbering: rows and trips are 1-based in every operation of the plan. A row or trip outside
// 1..GetHStAnz() / 1..GetFahrtenAnzahl() is a caller's error; the readers then answer "none" (-1, 0,
// false) and the writers ignore it, so no call ever touches memory outside the plan.
//
// Limits: at most 750 trips and 150 rows. SetFahrtenAnzahl / SetHStAnz raise ERangeError beyond them;
// the inserting edit operations do nothing at the limit.
//
// Traffic-day types (VTag): 1 Mon-Fri, 2 Saturday, 3 Sunday, 4..6 further types; 8 and 9 are data plans
// whose columns hold tariff data in blocks of 16 (VTag 8) or 10 (VTag 9) columns; 0 only in an empty plan.
//
// Cells (int16): -1 empty; 0..3199 a time hhmm (hours up to 31); 3201 (ZielanzeigeMarke) shows the
// row's stop as destination; 10000 + hhmm alighting only, 20000 + hhmm boarding only, 30000 + hhmm both
// (constants in timetable/grund/Zeitwerte.h). Data plans hold plain numbers, -1 = none.
//
// Time models (ZeitenModell): 1 explicit - `Zeiten` holds one column per trip (column-major flat block,
// see ZeitenSpalten.h); 0 profiles - `Profile` holds distinct offset columns (-1000 = empty; minutes
// after the trip's start, except 3201 and except VTag 0/8/9 where the cell is the value itself) and
// `ProfilFahrten` gives each trip its 1-based profile number and start minutes. A new plan is explicit.
// The file reader fills a plan in the profile model: Clear(); SetZeitenModell(0); SetHStAnz(n);
// SetFahrtenAnzahl(m); Profile.SetDimension(p, n) and the cells; ProfilFahrten.Items(i) per trip.
// GetZeit / GetZeitMin answer in both models without allocating; the explicit model reads one array
// cell, so a caller that reads a plan many times may switch it to the explicit model first.
//
// Texts are Windows-1252 in memory, ALL of them, including the route texts `Verlauf` and `KurzVerlauf`:
// the file keeps those two in the DOS code page, and the file reader/writer convert at the file
// boundary (OemZuAnsi on reading, AnsiZuOem on writing, foundation/text/Codepage.h). `AliasLinien` is held
// as stored. So a route text with umlauts survives any number of reads and writes.
//
// Ownership: the plan owns all its parts; the stop list and the row caches' stop objects are not owned.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/zeit/Uhrzeit.h"
#include "timetable/grund/TarifWerte.h"
#include "timetable/grund/Zeitwerte.h"
#include "timetable/plaene/BedarfHalte.h"
#include "timetable/plaene/LinienPlanAttribute.h"
#include "timetable/plaene/ZeitenSpalten.h"

class THaltestellen;
class THaltestelle;
class TFahrplanAnmerkungen;
class TFussnote;
class TFussnoten;
class TIntegerList;
class TVorNachHaltestellen;

// A stop number together with a stopping-point letter (0 = none).
struct THaltepunktEintrag {
    std::int32_t HStNummer = 0;
    char Buchstabe = 0;
    bool operator==(const THaltepunktEintrag&) const = default;
};

// The rows of a trip or a stop, without allocation: Anzahl valid entries (1-based rows).
struct THStZeilen {
    std::array<std::int32_t, 150> Zeilen{};
    int Anzahl = 0;
};

// Result of a stop-sequence search in a data-plan block.
struct TStopfolgeTreffer {
    int ErstePos = 0;   // 1-based position of the first matched point in the sorted route
    int LetztePos = 0;  // 1-based position of the last matched point
    THStZeilen Route;   // the block's rows sorted by running number (the route P1, P2, ...)
};

class TLinienPlan {
public:
    static constexpr int MaxFahrten = 750;
    static constexpr int MaxHSt = 150;
    static constexpr std::int16_t ProfilLeer = -1000;

    // FahrtByte bits.
    static constexpr std::uint8_t FahrtDeaktiviert = 1;
    static constexpr std::uint8_t FahrtFurAushangGesperrt = 2;
    static constexpr std::uint8_t FahrtFurISAGesperrt = 4;
    static constexpr std::uint8_t FahrtISAPseudofahrt = 8;
    static constexpr std::uint8_t FahrtAST = 64;
    static constexpr std::uint8_t FahrtNiederflur = 128;

    // HStFlags bits.
    static constexpr std::uint16_t HStDoppelterRingabschnitt = 1;
    static constexpr std::uint16_t HStBedarfshaltestelle = 2;
    static constexpr std::uint16_t HStAnschlusszeile = 4;
    static constexpr std::uint16_t HStFett = 8;
    static constexpr std::uint16_t HStNichtSortiert = 16;
    static constexpr std::uint16_t HStBarrierefrei = 32;
    static constexpr std::uint16_t HStNurAussteigen = 64;
    static constexpr std::uint16_t HStNurEinsteigen = 128;
    static constexpr std::uint16_t HStZwischenzielFahrt = 256;
    static constexpr std::uint16_t HStMastBits = 0x1E00;         // pole number 1..15, bits 512..4096
    static constexpr std::uint16_t HStMastAbfahrtsbereich = 8192;
    static constexpr std::uint16_t HStFurAushangDeaktiviert = 16384;
    static constexpr std::uint16_t HStZwischenzielLinie = 32768;

    // Create: all parts, explicit model, then Clear. The stop list is not owned (may be nullptr in
    // tools and tests; then the stop lookups give nullptr).
    explicit TLinienPlan(THaltestellen* haltestellen);
    ~TLinienPlan();
    TLinienPlan(const TLinienPlan&) = delete;
    TLinienPlan& operator=(const TLinienPlan&) = delete;

    // Header fields to their defaults, counts 0, fixed arrays zeroed, every list and both caches empty;
    // ZeitenModell keeps its value.
    void Clear();
    // Clear, then a deep copy of everything (both caches end empty).
    void Assign(const TLinienPlan& quelle);

    // ---- counts and time model ----
    int GetFahrtenAnzahl() const { return FFahrtenAnzahl; }
    int GetHStAnz() const { return FHStAnz; }
    int GetZeitenModell() const { return FZeitenModell; }
    // ERangeError "AFahrtenAnzahl > 750 in TLinienplan.SetFahrtenAnzahl." above 750 (plan unchanged);
    // a negative count counts as 0.
    void SetFahrtenAnzahl(int n);
    // ERangeError "AHStAnz > 150 in TLinienplan.SetHStAnz." above 150 (plan unchanged).
    void SetHStAnz(int n);
    // 1: expand profiles to explicit columns; 0: compress explicit columns to profiles; else nothing.
    void SetZeitenModell(int modell);

    // ---- times ----
    // The cell as hhmm or marker value; -1 for empty and outside the plan.
    int GetZeit(int fahrt, int hst) const {
        if (fahrt < 1 || fahrt > FFahrtenAnzahl || hst < 1 || hst > FHStAnz) return -1;
        if (FZeitenModell == 1) return Zeiten.GetWert(fahrt - 1, hst - 1);
        if (FZeitenModell == 0) return ProfilZeit(fahrt, hst, false);
        return -1;
    }
    // The cell in minutes after midnight (HHMMZuMinuten; -1 stays -1).
    int GetZeitMin(int fahrt, int hst) const {
        if (fahrt < 1 || fahrt > FFahrtenAnzahl || hst < 1 || hst > FHStAnz) return -1;
        if (FZeitenModell == 1) return HHMMZuMinuten(Zeiten.GetWert(fahrt - 1, hst - 1));
        if (FZeitenModell == 0) return ProfilZeit(fahrt, hst, true);
        return -1;
    }
    // Explicit model: stores the value. Profile model: EConvertError "Im Profile-Modell kann einer Zeit
    // kein Wert zugewiesen werden (TLinienPlan.SetZeit(<wert>)).".
    void SetZeit(int fahrt, int hst, int wert);
    // No row of the trip holds a value other than -1.
    bool IstFahrtLeer(int fahrt) const;

    // ---- row flags and row data ----
    std::uint16_t GetHStFlags(int hst) const { return HStFlags.GetWert(hst - 1); }
    void SetHStFlags(int hst, std::uint16_t wort) { HStFlags.SetWert(hst - 1, wort); }
    void SetHStFlag(int hst, std::uint16_t maske, bool an);
    // All bits of the mask set.
    bool HatHStFlag(int hst, std::uint16_t maske) const { return (GetHStFlags(hst) & maske) == maske; }

    void SetDoppelterRingabschnitt(int hst, bool an) { SetHStFlag(hst, HStDoppelterRingabschnitt, an); }
    bool IstDoppelterRingabschnitt(int hst) const { return HatHStFlag(hst, HStDoppelterRingabschnitt); }
    void SetBedarfshaltestelle(int hst, bool an) { SetHStFlag(hst, HStBedarfshaltestelle, an); }
    bool IstBedarfshaltestelle(int hst) const { return HatHStFlag(hst, HStBedarfshaltestelle); }
    void SetAnschlusszeile(int hst, bool an) { SetHStFlag(hst, HStAnschlusszeile, an); }
    bool IstAnschlusszeile(int hst) const { return HatHStFlag(hst, HStAnschlusszeile); }
    void SetFett(int hst, bool an) { SetHStFlag(hst, HStFett, an); }
    bool IstFett(int hst) const { return HatHStFlag(hst, HStFett); }
    bool IstSortiert(int hst) const { return !HatHStFlag(hst, HStNichtSortiert); }
    void SetBarrierefrei(int hst, bool an) { SetHStFlag(hst, HStBarrierefrei, an); }
    bool IstBarrierefrei(int hst) const { return HatHStFlag(hst, HStBarrierefrei); }
    void SetNurAussteigen(int hst, bool an) { SetHStFlag(hst, HStNurAussteigen, an); }
    bool IstNurAussteigen(int hst) const { return HatHStFlag(hst, HStNurAussteigen); }
    void SetNurEinsteigen(int hst, bool an) { SetHStFlag(hst, HStNurEinsteigen, an); }
    bool IstNurEinsteigen(int hst) const { return HatHStFlag(hst, HStNurEinsteigen); }
    void SetZwischenzielFahrt(int hst, bool an) { SetHStFlag(hst, HStZwischenzielFahrt, an); }
    bool IstZwischenzielFahrt(int hst) const { return HatHStFlag(hst, HStZwischenzielFahrt); }
    void SetFurAushangDeaktiviert(int hst, bool an) { SetHStFlag(hst, HStFurAushangDeaktiviert, an); }
    bool IstFurAushangDeaktiviert(int hst) const { return HatHStFlag(hst, HStFurAushangDeaktiviert); }
    bool IstZwischenzielLinie(int hst) const { return HatHStFlag(hst, HStZwischenzielLinie); }

    // Stopping-point letter 'a'..'o' / 'A'..'O', 0 = none.
    char GetHaltepunkt(int hst) const;
    THaltepunktEintrag GetHaltepunktEintrag(int hst) const;
    // Same ZugeordneteHStNummer and same letter.
    bool IstGleicherHaltepunkt(int hstA, int hstB) const;
    // 0 no connection row; else by the stop name of HStNummer: "-UZoben" 1, "-UZunten" 2, "-" 3, other 0.
    int GetAnschlusszeilenArt(int hst) const;

    // The stop object of the row's HStNummer / ZugeordneteHStNummer (cached per row); the placeholder
    // at list position 0 for an unknown number; nullptr without a stop list or outside 1..150.
    THaltestelle* GetHaltestelle(int hst) const;
    THaltestelle* GetAnzeigeHaltestelle(int hst) const;
    // Store or clear (nullptr) a cache entry.
    void HaltestelleCacheSetzen(int hst, THaltestelle* objekt) const;
    void ZweitHaltestelleCacheSetzen(int hst, THaltestelle* objekt) const;

    bool IstEinsteigenMoglich(int hst) const;
    bool IstAussteigenMoglich(int hst) const;
    bool EinOderAusstiegErlaubt(int hst, bool einstieg) const;
    // The next row that is no connection row is missing or belongs to the same stopping point (the trips
    // arrive in this row); IstAbfahrtsZeile the same with the row before (they leave from this row).
    // False outside the plan.
    bool IstAnkunftsZeile(int hst) const;
    bool IstAbfahrtsZeile(int hst) const;
    bool BeideSortiert(int hstA, int hstB) const { return IstSortiert(hstA) && IstSortiert(hstB); }

    // ---- trip data ----
    void SetFahrtAktiv(int fahrt, bool aktiv) { SetFahrtBit(fahrt, FahrtDeaktiviert, !aktiv); }
    bool IstFahrtAktiv(int fahrt) const { return !HatFahrtBit(fahrt, FahrtDeaktiviert); }
    void SetFahrtFurAushangAktiv(int fahrt, bool aktiv) { SetFahrtBit(fahrt, FahrtFurAushangGesperrt, !aktiv); }
    bool IstFahrtFurAushangAktiv(int fahrt) const { return !HatFahrtBit(fahrt, FahrtFurAushangGesperrt); }
    bool IstISAPseudofahrt(int fahrt) const { return HatFahrtBit(fahrt, FahrtISAPseudofahrt); }
    void SetASTFahrt(int fahrt, bool an) { SetFahrtBit(fahrt, FahrtAST, an); }
    bool IstASTFahrt(int fahrt) const { return HatFahrtBit(fahrt, FahrtAST); }
    void SetNiederflurFahrt(int fahrt, bool an) { SetFahrtBit(fahrt, FahrtNiederflur, an); }
    bool IstNiederflurFahrt(int fahrt) const { return HatFahrtBit(fahrt, FahrtNiederflur); }

    void SetFussnote1(int fahrt, int nr);
    int GetFussnote1(int fahrt) const { return fahrt >= 1 && fahrt <= MaxFahrten ? Fussnote1[fahrt] : 0; }
    // Ignored / 0 beyond FahrtenAnzahl.
    void SetFussnoteFA(int fahrt, int nr);
    int GetFussnoteFA(int fahrt) const { return Fahrtattribute.GetAttribut(fahrt).FussnoteFA; }
    // Fussnote1 when not 0, else FussnoteFA.
    int GetFussnote(int fahrt) const;

    TFahrtattribut GetAttribute(int fahrt) const { return Fahrtattribute.GetAttribut(fahrt); }
    void SetAttribute(int fahrt, const TFahrtattribut& record) { Fahrtattribute.SetAttribut(fahrt, record); }
    // Some trip has the field set (capacity: above 0).
    bool HatVMittel() const;
    bool HatLinie() const;
    bool HatZug() const;
    bool HatKurs() const;
    bool HatKapazitat() const;
    // The trip's attribute record is empty.
    bool IstLeer(int fahrt) const { return Fahrtattribute.GetAttribut(fahrt).IstLeer(); }

    // ---- header texts ----
    // "123H-1"; empty when Linie is empty or VTag is 0.
    std::string GetLinieVTag() const;
    // KurzVerlauf when set, else the short route derived from Verlauf (both Windows-1252).
    std::string GetKurzVerlauf() const;

    // ---- editing (LinienPlanBearbeiten.cpp); all but ZeitenVerschieben switch to the explicit model ----
    void HStEinfugen(int p);
    void HStLoschen(int p);
    void HStTauschen(int a, int b);
    void FahrtEinfugen(int p);
    void FahrtLoschen(int p);
    void FahrtenTauschen(int a, int b);
    void ZelleVertikalEinfugen(int fahrt, int hst);
    void ZelleVertikalLoschen(int fahrt, int hst);
    void ZelleHorizontalEinfugen(int fahrt, int hst);
    void ZelleHorizontalLoschen(int fahrt, int hst);
    // Requires the explicit model; betrag is an hhmm value (may be negative).
    void ZeitenVerschieben(int fahrt, int ersteHSt, int betrag);
    bool ZeitenAnheben(int fahrt);
    bool ZeitenAbsenken(int fahrt);
    void HStBuchstabeWechseln(int hst, bool vorwaerts);
    void FettMarkierungVorgeben();
    void UZZeitenBerechnen();
    // ERangeError of SetFahrtenAnzahl with more than 375 trips (plan unchanged).
    void NachtBusFahrtenHinzufugen();
    void ZeitenZuBedarfHalte();
    // Deletes every later trip equal to an earlier one; geloescht receives the deleted positions in the
    // order of deletion (each position as it was at that moment).
    int DoppelteFahrtenEntfernen(std::vector<int>* geloescht = nullptr);
    // Sort kinds: 0 "Nach Zeit", 1 "Nach 1. Fußnote", 2 "Nach Weg", 3 "Nach Linie", 4 "Nach 2. Fußnote".
    // reihenfolge receives, per new position 1..n (index 0 unused), the trip's position before the sort.
    void FahrtenSortieren(int art, std::vector<int>* reihenfolge = nullptr);

    // ---- queries (LinienPlanAbfragen.cpp); skip passes over "Doppelter Ringabschnitt" rows ----
    int StartHStPos(int fahrt, bool skip) const;
    int ZielHStPosition(int fahrt, bool skip, bool aushang) const;
    int ZielHStPos(int fahrt, bool skip) const { return ZielHStPosition(fahrt, skip, false); }
    std::int32_t FahrtZielHStNummer(int fahrt, bool skip) const;
    // The rows the trip serves in time order; returns the count. Allocates nothing.
    int FahrtHStFolge(int fahrt, bool skip, THStZeilen& folge) const;
    void FahrtHStFolgeListe(int fahrt, bool skip, TIntegerList& liste) const;
    // ZugeordneteHStNummer of FahrtHStFolge, an arrival/departure pair of one stopping point once.
    int FahrtHStNummern(int fahrt, bool skip, THStZeilen& nummern) const;
    void FahrtHStNummernListe(int fahrt, bool skip, TIntegerList& liste) const;
    bool FahrtPassiertOhneHalt(int fahrt, int hst) const;
    bool HStInFahrtAbschnitt(int fahrt, int hst, std::int32_t vonHSt, std::int32_t bisHSt) const;
    void ZwischenzieleZwischen(int fahrt, int vonZeile, int bisZeile, TIntegerList& liste) const;
    bool FahrtMitZeitenSuchen(int fahrt, std::int32_t hstA, int zeitA, std::int32_t hstB, int zeitB,
                              std::int32_t ziel, int& zeileA, int& zeileB) const;

    bool EinstiegMoglich(int hst) const;
    // Modus 1 boarding possible, 0 alighting possible, other either; returns the count.
    int HStZeilen(std::int32_t hstNummer, int modus, THStZeilen& zeilen) const;
    // hhmm; -1 when none.
    int NachsteAbfahrt(int zeit, std::int32_t hstNummer) const;
    int VorigeAnkunft(int zeit, std::int32_t hstNummer) const;

    // The footnote's restriction reaches the trip at or after the row (to-stops BH1/BH2) / at or before
    // it (from-stops VH1/VH2).
    bool FussnoteTrifftZu(int fahrt, int hst, const TFussnote& fussnote) const;
    bool FussnoteVonTrifftZu(int fahrt, int hst, const TFussnote& fussnote) const;
    // Periods (PER) of the trips' footnotes (FussnoteOderStandard; no table: every period 0). Without a
    // list: some trip's footnote has a period. With a list: the distinct periods, ascending, 0 last;
    // true when the list is not empty. nurAktive: only active trips not barred from stop timetables.
    bool PeriodenDerFussnoten(const TFussnoten* fussnoten, TIntegerList* liste, bool nurAktive) const;
    // Empties the plan's remarks, then copies every remark of the table whose Linie equals the plan's
    // exactly and whose VTAG equals the plan's VTag, or is 0 while VTag is not 4, 5 or 6.
    void AnmerkungenUbernehmen(const TFahrplanAnmerkungen* tabelle);

    // ---- data plans (VTag 8: blocks of 16 columns, VTag 9: blocks of 10) ----
    int SpaltenDatenart(int fahrt) const;
    int SpalteFurDatenart(int block, int datenart) const;
    bool ZeileImKernbereich(int hst) const;
    // Searches the stop sequence (ZugeordneteHStNummer) in the block whose running-number column is
    // spalte. kurzen trims stops the plan lacks from both ends (on a copy; folge is not changed). liste
    // (optional) gets the route positions passed over between the matched points.
    bool StopfolgeSuchen(int spalte, const TIntegerList& folge, bool kurzen, TIntegerList* liste,
                         TStopfolgeTreffer& treffer) const;
    // First column of the first matching block, 0 when none.
    int BlockFurStopfolge(const TIntegerList& folge, TStopfolgeTreffer& treffer) const;
    TTarifWerte ZonenAnZeile(int blockspalte, int hst) const;
    TTarifWerte RingeAnZeile(int blockspalte, int hst) const;
    TTarifWerte ZonenAmEnde(const TIntegerList& folge) const;
    TTarifWerte RingeAmEnde(const TIntegerList& folge) const;

    // ---- neighbour collection (VorNachHaltestellen.h) ----
    void VorNachHaltestellenSammeln(TVorNachHaltestellen& liste) const;

    // ---- header fields (public, as the file format and the editor use them) ----
    std::string Linie;           // line name with direction letter; key part 1
    std::string ExtLinie;        // line name shown to passengers
    std::uint8_t VMittel = 0;    // transport mode 1..14 (14 = footpath)
    std::int32_t VTag = 0;       // traffic-day type; key part 2
    std::string Geltungszeit;    // validity-period text (at most 7 characters on file)
    std::int32_t LinFussnote = 0;
    std::int32_t Farbe1 = 8;
    std::int32_t Farbe2 = 15;
    std::int32_t Form = 0;
    std::int32_t Symbol = -1;    // special-character number, -1 = none
    std::string Verlauf;         // route text, Windows-1252; main stops as '@' + name + '\'
    std::string KurzVerlauf;     // short route, Windows-1252; empty = derived from Verlauf
    std::string AliasLinien;

    // ---- owned parts (their counts follow FahrtenAnzahl / HStAnz through the setters) ----
    TFahrzeitProfile Profile;        // profile model: offset columns
    TProfilFahrten7 ProfilFahrten;   // profile model: one record per trip
    TFahrtAttribute Fahrtattribute;  // one record per trip
    THStAttribute HStAttribute;      // one int32 per row (low 16 bits: the row's footnote)
    TZeitenSpalten Zeiten;           // explicit model: one column per trip, HStAnz cells each
    THStByte HStFlags;               // one flags word per row (0-based positions)
    TBedarfHalte BedarfHalte;        // on-demand ranges
    TKNSpezDaten SpezDaten;          // special data, never filled
    std::unique_ptr<TFahrplanAnmerkungen> Anmerkungen;  // the remarks of this plan (never nullptr)

    // Row caches of stop objects (0-based by row - 1); entries count only while their Nummer matches.
    mutable std::vector<THaltestelle*> HStCache;
    mutable std::vector<THaltestelle*> ZugeordneteHStCache;

    // Fixed arrays, indexed by the 1-based trip or row (index 0 unused); entries beyond the counts keep
    // their values until Clear or a shifting edit operation.
    std::array<std::int16_t, MaxFahrten + 1> Fussnote1{};
    THaltestellen* Haltestellen = nullptr;  // not owned
    std::array<std::uint8_t, MaxFahrten + 1> FahrtByte{};
    std::array<std::int16_t, MaxHSt + 1> HStNummer{};             // used by searches, tariff, planner
    std::array<std::int16_t, MaxHSt + 1> ZugeordneteHStNummer{};  // shown; names come from it

private:
    // The cell of a trip in the profile model (trip and row already checked).
    int ProfilZeit(int fahrt, int hst, bool inMinuten) const {
        if (fahrt > ProfilFahrten.Count()) return -1;
        const TProfilFahrt& record = ProfilFahrten.Werte()[static_cast<std::size_t>(fahrt - 1)];
        if (record.Profil < 1 || record.Profil > Profile.Count() || hst > Profile.Zeilen()) return -1;
        const int p = Profile.GetWert(record.Profil - 1, hst - 1);
        if (p == ProfilLeer) return -1;
        if (p == ZielanzeigeMarke || VTag == 0 || VTag == 8 || VTag == 9) return p;
        return inMinuten ? record.Start + p : MinutenZuHHMM(record.Start + p);
    }
    // The two directions of SetZeitenModell.
    void ProfileZuZeiten(bool ohneStart);
    void ZeitenZuProfilen(bool ohneStart);
    void SetFahrtBit(int fahrt, std::uint8_t bit, bool an);
    bool HatFahrtBit(int fahrt, std::uint8_t bit) const {
        return fahrt >= 1 && fahrt <= MaxFahrten && (FahrtByte[static_cast<std::size_t>(fahrt)] & bit) != 0;
    }
    THaltestelle* HaltestelleAusCache(std::vector<THaltestelle*>& cache, int hst, std::int32_t nummer) const;
    bool IstEchteHStZeile(int hst) const;

    // Editing helpers (LinienPlanBearbeiten.cpp).
    bool FahrtenGleich(int a, int b) const;
    int Zeitrelation(int a, int b) const;
    int ZeitRueckfall(int a, int b) const;
    int Routenvergleich(int a, int b) const;
    int SortierVergleich(int art, int a, int b) const;
    bool ZeitenZumZwilling(int fahrt, bool aufwaerts);
    void ZeileKopieren(int ziel, int quelle);
    void ZeileLeeren(int hst);
    void FahrtKopieren(int ziel, int quelle);
    void FahrtLeeren(int fahrt);

    // Data-plan helpers (LinienPlanAbfragen.cpp).
    int Blockbreite() const;
    // The stop is in one of the plan's rows.
    bool IstZeilenstop(std::int32_t nummer) const;
    // The rows of a block with a running number in its column, by that number, ties in row order.
    void RouteNachLaufnummer(int spalte, THStZeilen& route) const;
    TTarifWerte WerteAnZeile(int blockspalte, int hst, int ersteArt) const;

    int FFahrtenAnzahl = 0;
    int FHStAnz = 0;
    int FZeitenModell = 1;
};
