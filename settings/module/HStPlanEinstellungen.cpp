/*
 * Sets the defaults of the stop timetable print settings from the version data, copies them, and
 * moves them between the registry and the options file. Most values are listed in five TWert
 * tables whose flags decide which store holds each one and whether loads restore it; the save and
 * load methods walk these tables in the stored order, with the stop-line list, the validity kind
 * and free text, and the QR text's check value handled by hand between them. Colours and fonts are
 * delegated to their own objects under extended prefixes. The run-only selections are never
 * stored.
 */
#include "settings/module/HStPlanEinstellungen.h"

#include "foundation/zeit/Fahrplanperiode.h"
#include "settings/ablage/EinstellungsWerte.h"
#include "settings/ablage/Programmstart.h"
#include "settings/ablage/TextPruefsumme.h"
#include "settings/ablage/Webadressen.h"
#include "settings/module/StadtplanEinstellungen.h"

namespace {

using H = THStPlanEinstellungen;

// A stored value: written to the registry always, to the options file when marked; read back unless
// it is one of the choices that each run starts afresh.
struct TWert {
    // Key suffix appended to the caller's prefix.
    const char* Key;
    // Member pointer variant; std::visit dispatches on the field's type, so one entry works for
    // every value type.
    TEinstellungsWert<H>::TFeld Feld;
    // False keeps the value out of both options-file paths; the registry still holds it.
    bool ImOptionsFile = true;
    // False skips the value in both loads, so it keeps what SetDefaults or the previous state gave
    // it, though every registry save still writes it.
    bool Zuruecklesen = true;
};

// Entries are written in array order; the tables and the explicit keys between them form the full
// stored sequence.
const TWert kTeil1[] = {
    {"_PapierFormat", &H::PapierFormat},
    {"_ObererRandCM", &H::ObererRandCM},
    {"_LinkerRandCM", &H::LinkerRandCM},
    {"_HohenskalierungProzent", &H::HohenskalierungProzent},
    {"_HStAuswahl", &H::HStAuswahl, true, false},
    {"_HStListeDateiname", &H::HStListeDateiname},
    {"_HStListeFurPHPSpeichern", &H::HStListeFurPHPSpeichern},
    {"_HStListeFurPHPDateiname", &H::HStListeFurPHPDateiname},
};
// After "_AlleHStLinien".
const TWert kTeil2[] = {
    {"_AlleMasten", &H::AlleMasten},
    {"_AlleGleichenMasten", &H::AlleGleichenMasten},
    {"_Differenzdruck", &H::Differenzdruck, true, false},
    {"_DiffDruckReferenzSchreiben", &H::DiffDruckReferenzSchreiben, true, false},
    {"_DiffDruckListeName", &H::DiffDruckListeName},
    {"_NurOrteImKopf", &H::NurOrteImKopf},
    {"_LangeNamenInKolonne", &H::LangeNamenInKolonne},
    {"_FahrzeitDarstellung", &H::FahrzeitDarstellung},
    {"_Layout", &H::Layout},
    {"_AufVordruck", &H::AufVordruck},
    {"_Fehldruck2022", &H::Fehldruck2022},
    {"_LinieMitFALinien", &H::LinieMitFALinien},
    {"_VerlaufImKopf", &H::VerlaufImKopf},
    {"_StandortGross", &H::StandortGross},
    {"_GekurztGestrichelt", &H::GekurztGestrichelt},
    {"_WeitereHStAlsFussnote", &H::WeitereHStAlsFussnote, true, false},
    {"_Mit0UhrBeginnen", &H::Mit0UhrBeginnen},
    {"_KurzAnleitung", &H::KurzAnleitung},
    {"_SpatFahrtUbertragungsart", &H::SpatFahrtUbertragungsart},
};
// The validity values (registry only); "_AbwGZeit" comes before them.
const TWert kGZeitDaten[] = {
    {"_GZeitVonBisVon", &H::GZeitVonBisVon, false},
    {"_GZeitVonBisBis", &H::GZeitVonBisBis, false},
    {"_GZeitAb", &H::GZeitAb, false},
};
// The three logo values are registry only.
const TWert kTeil3[] = {
    {"_NachtBusNetzplan", &H::NachtBusNetzplan},
    {"_VULinVerwenden", &H::VULinVerwenden},
    {"_Preisstufen", &H::Preisstufen},
    {"_Tarifzonen", &H::Tarifzonen},
    {"_Preisangabe", &H::Preisangabe},
    {"_HinweisTextDrucken", &H::HinweisTextDrucken},
    {"_HinweisText", &H::HinweisText},
    {"_LinienInfoTexte", &H::LinienInfoTexte},
    {"_Fusszeile1", &H::Fusszeile1},
    {"_Fusszeile2", &H::Fusszeile2},
    {"_Fusszeile3", &H::Fusszeile3},
    {"_Fusszeile4", &H::Fusszeile4},
    {"_LogoLinks", &H::LogoLinks, false},
    {"_LogoRechts", &H::LogoRechts, false},
    {"_LogoInfo", &H::LogoInfo, false},
    {"_QRCodeDrucken", &H::QRCodeDrucken},
    {"_QRCodeText", &H::QRCodeText},
};
// After "_QRCodeText_CS".
const TWert kTeil4[] = {
    {"_QRCodeUberschrift", &H::QRCodeUberschrift},
    {"_QRCodeUnterschrift", &H::QRCodeUnterschrift},
    {"_QRCodeURLAusfuhrenHinweisZeigen", &H::QRCodeURLAusfuhrenHinweisZeigen},
};

// One name for the QR text key, so the check-value key and the existence test stay tied to it.
const std::string kQRText = "_QRCodeText";

// Ignores both flags: the registry receives every listed value.
void Schreiben(TMyRegistry& reg, const std::string& prefix, const H& e, std::span<const TWert> werte) {
    for (const TWert& w : werte)
        std::visit([&](auto feld) { einstellungswerte::Schreiben(reg, prefix + w.Key, e.*feld); }, w.Feld);
}
// The current value is the fallback, so a missing or unreadable key changes nothing.
void Lesen(const TMyRegistry& reg, const std::string& prefix, H& e, std::span<const TWert> werte) {
    for (const TWert& w : werte)
        if (w.Zuruecklesen)
            std::visit([&](auto feld) { e.*feld = einstellungswerte::Lesen(reg, prefix + w.Key, e.*feld); },
                       w.Feld);
}

// Options file: floats in the extended text form.
void Schreiben(TOptionsFile& datei, const std::string& prefix, const H& e, std::span<const TWert> werte) {
    for (const TWert& w : werte) {
        if (!w.ImOptionsFile) continue;
        std::visit(
            [&](auto feld) {
                // Doubles use the extended text form; every other type goes through the common
                // writer.
                if constexpr (std::is_same_v<std::remove_cvref_t<decltype(e.*feld)>, double>)
                    datei.WriteExtended(prefix + w.Key, e.*feld);
                else
                    einstellungswerte::Schreiben(datei, prefix + w.Key, e.*feld);
            },
            w.Feld);
    }
}
void Lesen(TOptionsFile& datei, const std::string& prefix, H& e, std::span<const TWert> werte) {
    for (const TWert& w : werte) {
        // A value must be both in the options file and read back.
        if (!w.ImOptionsFile || !w.Zuruecklesen) continue;
        std::visit(
            [&](auto feld) {
                if constexpr (std::is_same_v<std::remove_cvref_t<decltype(e.*feld)>, double>)
                    e.*feld = static_cast<double>(datei.ReadExtended(prefix + w.Key, e.*feld));
                else
                    e.*feld = einstellungswerte::Lesen(datei, prefix + w.Key, e.*feld);
            },
            w.Feld);
    }
}

// Copies every listed field regardless of both flags, so Assign also carries over values that
// loads never restore.
void Kopieren(H& ziel, const H& quelle, std::span<const TWert> werte) {
    for (const TWert& w : werte) std::visit([&](auto feld) { ziel.*feld = quelle.*feld; }, w.Feld);
}

// Edition-specific defaults: the two regional editions of the association's tariff area print a QR code
// of their operator's page; the Velmtal edition prints no fixed hint text.
const char* QRCodeDerAusgabe(const TVersionsdaten& v) {
    // The first matching flag decides; nullptr means no QR code by default.
    if (v.QKBAusgabe) return QKBWebAdresse;
    if (v.ZOLAAusgabe) return ZOLAWebAdresse;
    return nullptr;
}
bool OhneHinweisText(const TVersionsdaten& v) {
    // Periods of kind '2' or 'S' switch the hint text off as well.
    const char art = FahrplanperiodeArt(v.Geltungszeit);
    return art == '2' || art == 'S' || v.VelmtalAusgabe;
}

}  // namespace

void THStPlanEinstellungen::SetDefaults() {
    const TVersionsdaten standard;
    // Without version data a default-constructed TVersionsdaten decides the edition-dependent
    // values.
    const TVersionsdaten& v = Versionsdaten ? *Versionsdaten : standard;

    PapierFormat = PapierA4Hoch;
    ObererRandCM = 0;
    LinkerRandCM = 0;
    HohenskalierungProzent = 100;
    HStAuswahl = 0;
    HStListeDateiname.clear();
    HStListeFurPHPSpeichern = false;
    HStListeFurPHPDateiname = "haltestellen.csv";
    AlleHStLinien.Clear();
    AlleMasten = false;
    AlleGleichenMasten = true;
    Differenzdruck = false;
    DiffDruckReferenzSchreiben = false;
    // Built from InstallVerzeichnis as it is at the time of the call.
    DiffDruckListeName = InstallVerzeichnis + "HStPDiffDruck.txt";
    NurOrteImKopf = true;
    LangeNamenInKolonne = true;
    FahrzeitDarstellung = 1;
    Layout = 6;
    AufVordruck = false;
    Fehldruck2022 = false;
    LinieMitFALinien = true;
    VerlaufImKopf = false;
    StandortGross = false;
    GekurztGestrichelt = true;
    WeitereHStAlsFussnote = false;
    Mit0UhrBeginnen = true;
    KurzAnleitung = true;
    SpatFahrtUbertragungsart = 1;
    GZeitArt = GZeitAutomatischVonBis;
    GZeitVonBisVon = GZeitVonBisBis = GZeitAb = 0;
    GZeitFrei.clear();
    NachtBusNetzplan = false;
    VULinVerwenden = true;
    Preisstufen = true;
    Tarifzonen = true;
    Preisangabe = 0;
    // The hint text is filled only when it is printed; otherwise it is empty.
    HinweisTextDrucken = !OhneHinweisText(v);
    HinweisText = HinweisTextDrucken ? "Heiligabend und Silvester Sonderfahrplan beachten." : "";
    LinienInfoTexte = true;
    Fusszeile1 = "Erstellt mit dem Fahrplanauskunftssystem Quorada";
    Fusszeile2 = "Informationen unter ";
    // Line two ends with the product web address.
    Fusszeile2 += ProduktWebAdresse;
    Fusszeile3.clear();
    Fusszeile4.clear();
    LogoLinks = "Quorada";
    LogoRechts = "Bus";
    LogoInfo.clear();
    const char* qr = QRCodeDerAusgabe(v);
    // Printing follows whether the edition has an address: for a version with only ZOLAAusgabe set
    // the QR code is printed with ZOLAWebAdresse as text; with no address it is off and the text
    // empty.
    QRCodeDrucken = qr != nullptr;
    QRCodeText = qr ? qr : "";
    QRCodeUberschrift.clear();
    QRCodeUnterschrift.clear();
    QRCodeURLAusfuhrenHinweisZeigen = true;
    Farben.SetDefaults();
    // Set after Farben.SetDefaults, so colour printing is on whatever that method chose.
    Farben.Farbig = true;
    Schriften.SetDefaults();

    // The choices below are in no table and no store: only SetDefaults and Assign touch them.
    Statistik = false;
    ZeitraumVon = ZeitraumBis = 0;
    NurFussnoten.Clear();
    NichtFussnoten.Clear();
    OhneFussnoten.Clear();
    NichtPerioden.Clear();
    DeaktiviertIgnorieren = false;
    FurAushangDeaktiviertIgnorieren = false;
    NurLinie.clear();
    RiAngabeFrei.clear();
}

void THStPlanEinstellungen::Assign(const THStPlanEinstellungen& andere) {
    if (&andere == this) return;
    // The five tables cover the listed values; everything else follows field by field.
    for (std::span<const TWert> werte : {std::span<const TWert>(kTeil1), std::span<const TWert>(kTeil2),
                                         std::span<const TWert>(kGZeitDaten), std::span<const TWert>(kTeil3),
                                         std::span<const TWert>(kTeil4)})
        Kopieren(*this, andere, werte);
    AlleHStLinien.Assign(andere.AlleHStLinien);
    GZeitArt = andere.GZeitArt;
    GZeitFrei = andere.GZeitFrei;
    Farben.Assign(andere.Farben);
    Schriften.Assign(andere.Schriften);
    Statistik = andere.Statistik;
    ZeitraumVon = andere.ZeitraumVon;
    ZeitraumBis = andere.ZeitraumBis;
    NurFussnoten.Assign(andere.NurFussnoten);
    NichtFussnoten.Assign(andere.NichtFussnoten);
    OhneFussnoten.Assign(andere.OhneFussnoten);
    NichtPerioden.Assign(andere.NichtPerioden);
    DeaktiviertIgnorieren = andere.DeaktiviertIgnorieren;
    FurAushangDeaktiviertIgnorieren = andere.FurAushangDeaktiviertIgnorieren;
    NurLinie = andere.NurLinie;
    RiAngabeFrei = andere.RiAngabeFrei;
}

// The host part of the QR text, as AdressenHostName extracts it.
std::string THStPlanEinstellungen::QRCodeHostName() const {
    return AdressenHostName(QRCodeText);
}

void THStPlanEinstellungen::SaveToRegistry(TMyRegistry& reg, const std::string& prefix) const {
    Schreiben(reg, prefix, *this, kTeil1);
    reg.WriteString(prefix + "_AlleHStLinien", AlleHStLinien.GetSpaceText());
    Schreiben(reg, prefix, *this, kTeil2);
    // An empty "_AbwGZeit" is written so the next registry load takes the kind and free text
    // stored beside it.
    reg.WriteString(prefix + "_AbwGZeit", std::string());
    reg.WriteInteger(prefix + "_GZeitArt", GZeitArt);
    Schreiben(reg, prefix, *this, kGZeitDaten);
    reg.WriteString(prefix + "_GZeitFrei", GZeitFrei);
    Schreiben(reg, prefix, *this, kTeil3);
    // Stores the check value of the current QR text; the load compares it with the text it reads
    // to spot changes made outside.
    reg.WriteInteger(prefix + kQRText + TextPruefsummeSuffix, TextPruefsumme(QRCodeText));
    Schreiben(reg, prefix, *this, kTeil4);
    // Colours and fonts save under their own prefix extensions and keep their own key layout.
    Farben.SaveToRegistry(reg, prefix + "_Farben");
    Schriften.SaveToRegistry(reg, prefix + "_Schriften");
}

void THStPlanEinstellungen::LoadFromRegistry(const TMyRegistry& reg, const std::string& prefix) {
    Lesen(reg, prefix, *this, kTeil1);
    // Read from the single blank-separated text the save writes.
    SpaceTextLesen(reg, prefix + "_AlleHStLinien", AlleHStLinien);
    Lesen(reg, prefix, *this, kTeil2);
    // A free validity text of an older version wins over the kind and text stored beside it.
    const std::string abweichend = reg.ReadStringDef(prefix + "_AbwGZeit", std::string());
    // Example: "_AbwGZeit" holds "X", so GZeitArt becomes GZeitFreierText and GZeitFrei "X", and
    // the stored "_GZeitArt" and "_GZeitFrei" are ignored; an empty value falls through to the
    // stored kind and text.
    if (!abweichend.empty()) {
        GZeitArt = GZeitFreierText;
        GZeitFrei = abweichend;
    } else {
        GZeitArt = reg.ReadIntegerDef(prefix + "_GZeitArt", GZeitArt);
        GZeitFrei = reg.ReadStringDef(prefix + "_GZeitFrei", GZeitFrei);
    }
    // Read whatever the kind, so a free-text kind still gets its stored dates.
    Lesen(reg, prefix, *this, kGZeitDaten);
    // kTeil3 must come before the check below, since the check tests the QR text just read.
    Lesen(reg, prefix, *this, kTeil3);
    // A QR text changed outside the program (its check value does not match) is not used. Without a
    // stored text the current one stays.
    if (reg.ValueExists(prefix + kQRText) &&
        reg.ReadIntegerDef(prefix + kQRText + TextPruefsummeSuffix, 0) != TextPruefsumme(QRCodeText))
        QRCodeText = VerbundWebAdresse;
    // The remaining QR values follow the check, whatever its outcome.
    Lesen(reg, prefix, *this, kTeil4);
    Farben.LoadFromRegistry(reg, prefix + "_Farben");
    Schriften.LoadFromRegistry(reg, prefix + "_Schriften");
}

// Writes no validity kind, free text or dates and no QR check value; a load from the options file
// keeps those as they are.
void THStPlanEinstellungen::SaveToOptionsFile(TOptionsFile& datei, const std::string& prefix) const {
    Schreiben(datei, prefix, *this, kTeil1);
    datei.WriteString(prefix + "_AlleHStLinien", AlleHStLinien.GetSpaceText());
    Schreiben(datei, prefix, *this, kTeil2);
    Schreiben(datei, prefix, *this, kTeil3);
    Schreiben(datei, prefix, *this, kTeil4);
    Farben.SaveToOptionsFile(datei, prefix + "_Farben");
    Schriften.SaveToOptionsFile(datei, prefix + "_Schriften");
}

// No check on the QR text here: whatever the options file holds is taken.
void THStPlanEinstellungen::LoadFromOptionsFile(TOptionsFile& datei, const std::string& prefix) {
    Lesen(datei, prefix, *this, kTeil1);
    SpaceTextLesen(datei, prefix + "_AlleHStLinien", AlleHStLinien);
    Lesen(datei, prefix, *this, kTeil2);
    Lesen(datei, prefix, *this, kTeil3);
    Lesen(datei, prefix, *this, kTeil4);
    Farben.LoadFromOptionsFile(datei, prefix + "_Farben");
    Schriften.LoadFromOptionsFile(datei, prefix + "_Schriften");
}
