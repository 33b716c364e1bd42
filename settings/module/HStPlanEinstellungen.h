#pragma once
// THStPlanEinstellungen: everything the printing of stop timetables needs from the user: paper and
// margins, which stops and lines are printed, the layout and its options, the validity text, fares
// information, hint and footer lines, logos, a QR code with its texts, and the colours and fonts of the
// print. The stop-timetable dialog's data object derives from it. Presets set fixed combinations for home
// use, for posting on pre-printed forms and for particular transport firms.
//
// Stored form: each value under prefix + key suffix ("_PapierFormat", ...). The registry save writes
// every value; "_AbwGZeit" (the free validity text of older versions) is written empty just before
// "_GZeitArt", and "_QRCodeText_CS" (TextPruefsumme of the QR text) right after "_QRCodeText". The
// colours and fonts follow under prefix + "_Farben" and prefix + "_Schriften". The stop choice,
// differential printing, the reference-list entry and stops-as-footnote are written but never read back.
// A QR text whose stored check value does not match loads as the fare association's web address, so a
// QR code never carries an address changed outside the program.
//
// The options file leaves out the validity values, the three logos and the check value; its QR text is
// taken as it stands.
#include <cstdint>
#include <string>

#include "foundation/listen/IntegerList.h"
#include "foundation/listen/MyStringList.h"
#include "foundation/zeit/DatumZeit.h"
#include "settings/module/PlanAusdruckEinstellungen.h"

class TMyRegistry;
class TOptionsFile;

// The presets of the dialog's preset menu.
enum class THStPlanVorgabe {
    StadtHeim,        // city timetable, home use
    RegionalHeim,     // regional timetable, home use
    StadtVordruck,    // city timetable on a pre-printed form
    RegionalVordruck, // regional timetable on a pre-printed form
    TelviraStadt,
    TelviraRegional,
    FennmarkStadt,
    FennmarkRegional,
    DrommlinieStadt,
    DrommlinieRegional,
    KorvenauStadtKomplett,
    KorvenauStadtVordruck,
    KorvenauRegionalKomplett,
    KorvenauRegionalVordruck,
    QLZStadtHeim,
    WKJHeim,
    WKJVordruck,
    JQVAushang,
    QPFAushang,
};

class THStPlanEinstellungen {
public:
    // Paper formats.
    static constexpr std::int32_t PapierA4Hoch = 0;
    static constexpr std::int32_t PapierA5Quer = 1;
    static constexpr std::int32_t PapierA5Hoch = 2;
    static constexpr std::int32_t PapierA6Hoch = 3;
    // Validity text kinds.
    static constexpr std::int32_t GZeitAutomatischVonBis = 0;
    static constexpr std::int32_t GZeitAutomatischAb = 1;
    static constexpr std::int32_t GZeitVonBis = 2;
    static constexpr std::int32_t GZeitAbDatum = 3;
    static constexpr std::int32_t GZeitFreierText = 4;

    THStPlanEinstellungen() { SetDefaults(); }
    virtual ~THStPlanEinstellungen() = default;
    THStPlanEinstellungen(const THStPlanEinstellungen&) = delete;
    THStPlanEinstellungen& operator=(const THStPlanEinstellungen&) = delete;

    std::int32_t PapierFormat = PapierA4Hoch;
    double ObererRandCM = 0;
    double LinkerRandCM = 0;
    double HohenskalierungProzent = 100;
    std::int32_t HStAuswahl = 0;  // which stops are printed (0..6); never read back
    std::string HStListeDateiname;
    bool HStListeFurPHPSpeichern = false;
    std::string HStListeFurPHPDateiname;
    TMyStringList AlleHStLinien;  // stored as one blank-separated text
    bool AlleMasten = false;
    bool AlleGleichenMasten = true;
    bool Differenzdruck = false;              // never read back
    bool DiffDruckReferenzSchreiben = false;  // never read back
    std::string DiffDruckListeName;
    bool NurOrteImKopf = true;
    bool LangeNamenInKolonne = true;
    std::int32_t FahrzeitDarstellung = 1;
    std::int32_t Layout = 6;
    bool AufVordruck = false;
    bool Fehldruck2022 = false;
    bool LinieMitFALinien = true;
    bool VerlaufImKopf = false;
    bool StandortGross = false;
    bool GekurztGestrichelt = true;
    bool WeitereHStAlsFussnote = false;  // never read back
    bool Mit0UhrBeginnen = true;
    bool KurzAnleitung = true;
    std::int32_t SpatFahrtUbertragungsart = 1;
    std::int32_t GZeitArt = GZeitAutomatischVonBis;
    TDateTime GZeitVonBisVon = 0;
    TDateTime GZeitVonBisBis = 0;
    TDateTime GZeitAb = 0;
    std::string GZeitFrei;
    bool NachtBusNetzplan = false;
    bool VULinVerwenden = true;
    bool Preisstufen = true;
    bool Tarifzonen = true;
    std::int32_t Preisangabe = 0;
    bool HinweisTextDrucken = true;
    std::string HinweisText;
    bool LinienInfoTexte = true;
    std::string Fusszeile1, Fusszeile2, Fusszeile3, Fusszeile4;
    std::string LogoLinks, LogoRechts, LogoInfo;
    bool QRCodeDrucken = false;
    std::string QRCodeText;  // a web address
    std::string QRCodeUberschrift;
    std::string QRCodeUnterschrift;
    bool QRCodeURLAusfuhrenHinweisZeigen = true;
    TPlanAusdruckFarbenEinstellungen Farben;
    TPlanAusdruckSchriftenEinstellungen Schriften;

    // Run-only values: copied by Assign, never stored.
    bool Statistik = false;
    TDateTime ZeitraumVon = 0;
    TDateTime ZeitraumBis = 0;
    TIntegerList NurFussnoten;
    TIntegerList NichtFussnoten;
    TIntegerList OhneFussnoten;
    TIntegerList NichtPerioden;
    bool DeaktiviertIgnorieren = false;
    bool FurAushangDeaktiviertIgnorieren = false;
    std::string NurLinie;
    std::string RiAngabeFrei;

    // Every value to its default (some by edition and by the validity period of the version data);
    // run-only values cleared.
    void SetDefaults();
    // Copies every stored and run-only value, the lists and the colours and fonts.
    void Assign(const THStPlanEinstellungen& andere);
    // The host part of the QR text.
    std::string QRCodeHostName() const;
    // Applies a preset: only the values the preset names change.
    void VorgabeAnwenden(THStPlanVorgabe vorgabe);

    void SaveToRegistry(TMyRegistry& reg, const std::string& prefix) const;
    void LoadFromRegistry(const TMyRegistry& reg, const std::string& prefix);
    void SaveToOptionsFile(TOptionsFile& datei, const std::string& prefix) const;
    void LoadFromOptionsFile(TOptionsFile& datei, const std::string& prefix);
};
