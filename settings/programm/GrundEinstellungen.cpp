/*
 * Implements the basic settings through two tables of key and member pairs that drive copying and
 * both stores. A member added to a table is therefore copied, saved and loaded without further
 * code. Saving and loading follow one order: the first table, the favourite stops, the recently
 * used places, then the second table. The saves also write PersFahrplanVarZusatz at the end, and
 * no load reads it. Registry access goes through a TRegistryAbschnitt on the section Abschnitt.
 * SetDefaults takes its edition-dependent values from the global version data, or from a default
 * TVersionsdaten when that is missing.
 */
#include "settings/programm/GrundEinstellungen.h"

#include "settings/ablage/EinstellungsWerte.h"
#include "settings/ablage/Programmstart.h"

namespace {

using Gr = TGrundEinstellungen;

// Edition-specific defaults. The association's edition is the one with ZMKAusgabe; the two regional
// editions of the association's tariff area (QKB, ZOLA) show its fare hints too.
bool TarifHinweiseWieVerbund(const TVersionsdaten& v) {
    return v.ZMKAusgabe || v.QKBAusgabe || v.ZOLAAusgabe;
}
// The Drevenstadt edition has no bicycle hints.
bool OhneFahrradHinweise(const TVersionsdaten& v) {
    return v.DrevenstadtAusgabe;
}

// The plain values in storage order but for "PersFahrplanVarZusatz" (written only); the favourites and
// the recent places follow them.
const TEinstellungsWert<Gr> kGrWerte[] = {
    {"SymbolName", &Gr::SymbolName},
    {"LinienfarbenVerwenden", &Gr::LinienfarbenVerwenden},
    {"KatFarbenVerwenden", &Gr::KatFarbenVerwenden},
    {"ZuletztBenutzteOrteMerken", &Gr::ZuletztBenutzteOrteMerken},
    {"GerateFarbSystem", &Gr::GerateFarbSystem},
    {"LinienSortierung", &Gr::LinienSortierung},
    {"FlacheSpeedButtons", &Gr::FlacheSpeedButtons},
    {"Systemanimationen", &Gr::Systemanimationen},
    {"ImmerAufAnkunftBis", &Gr::ImmerAufAnkunftBis},
    {"UhrzeitNachDIN5008", &Gr::UhrzeitNachDIN5008},
    {"FAusgabeMobHinweise", &Gr::FAusgabeMobHinweise},
    {"FAusgabeAbfahrtsbereiche", &Gr::FAusgabeAbfahrtsbereiche},
    {"FAusgabeGleisAngaben", &Gr::FAusgabeGleisAngaben},
    {"FAusgabeFahrradHinweise", &Gr::FAusgabeFahrradHinweise},
    {"FAusgabeTarifHinweise", &Gr::FAusgabeTarifHinweise},
    {"FAusgabeFrtSmlMitAbfahrtszeiten", &Gr::FAusgabeFrtSmlMitAbfahrtszeiten},
    {"FAusgabeLangeKopierenMeldung", &Gr::FAusgabeLangeKopierenMeldung},
    {"FAusgabeLangeKopierenTelviraMeldung", &Gr::FAusgabeLangeKopierenTelviraMeldung},
    {"FAusgabeMehrUmstZeitHinweisZeigen", &Gr::FAusgabeMehrUmstZeitHinweisZeigen},
    {"TraveltainerMeldung", &Gr::TraveltainerMeldung},
    {"FahrenStattWarten", &Gr::FahrenStattWarten},
    {"FAusgabeWerkzeugleiste", &Gr::FAusgabeWerkzeugleiste},
    {"FAusgabeFahrtenliste", &Gr::FAusgabeFahrtenliste},
    {"FAusgabeStatusleiste", &Gr::FAusgabeStatusleiste},
    {"FAusgabeFahrtenlisteHeight", &Gr::FAusgabeFahrtenlisteHeight},
    {"DruckboxSymbolleiste", &Gr::DruckboxSymbolleiste},
    {"DruckboxStayOnTop", &Gr::DruckboxStayOnTop},
    {"DruckboxAutoShow", &Gr::DruckboxAutoShow},
    {"DruckboxAutoShowDelay", &Gr::DruckboxAutoShowDelay},
    {"AbfahrtInButtonXMin", &Gr::AbfahrtInButtonXMin},
    {"AbfahrtInButtonYMin", &Gr::AbfahrtInButtonYMin},
    {"ZeitSpinInkr", &Gr::ZeitSpinInkr},
    {"HaltestelleHier", &Gr::HaltestelleHier},
    {"PersFahrplanKopfart", &Gr::PersFahrplanKopfart},
    {"PersFahrplanZusatz", &Gr::PersFahrplanZusatz},
    {"PersFahrplanAbsender", &Gr::PersFahrplanAbsender},
    {"PersFahrplanAnschrift1", &Gr::PersFahrplanAnschrift1},
    {"PersFahrplanAnschrift2", &Gr::PersFahrplanAnschrift2},
    {"PersFahrplanAnschrift3", &Gr::PersFahrplanAnschrift3},
    {"PersFahrplanAnschrift4", &Gr::PersFahrplanAnschrift4},
    {"PersFahrplanVMSymbole", &Gr::PersFahrplanVMSymbole},
    {"PersFahrplanObererRand", &Gr::PersFahrplanObererRand},
    {"HStWahlMitVXStrassen", &Gr::HStWahlMitVXStrassen},
    {"HStWahlMitUmlStrassen", &Gr::HStWahlMitUmlStrassen},
    {"HStWahlMitEinrichtungen", &Gr::HStWahlMitEinrichtungen},
};
// After the favourites and the recent places.
const TEinstellungsWert<Gr> kGrWerte2[] = {
    {"TarifPeriode", &Gr::TarifPeriode, false},
    {"UpdateQueryAtStartup", &Gr::UpdateQueryAtStartup},
    {"UpdateQueryAtStartupGefragt", &Gr::UpdateQueryAtStartupGefragt},
    {"UpdateLokalesVerzeichnis", &Gr::UpdateLokalesVerzeichnis},
    {"UpdateAutomatischArt", &Gr::UpdateAutomatischArt},
    {"UpdateSetupArt", &Gr::UpdateSetupArt},
    {"DruckInitialDir", &Gr::DruckInitialDir, false},
};

// This key is in neither table, so WerteLesen never restores it. Only Assign and the two saves
// handle this member.
constexpr const char* kVarZusatz = "PersFahrplanVarZusatz";
// These are appended to the caller's prefix to name the keys of the list classes. With an empty
// prefix, the favourites are stored under "HaltestellenFavoriten".
constexpr const char* kFavoriten = "HaltestellenFavoriten";
constexpr const char* kZuletzt = "ZuletztBenutzteOrte";

// The favourites of the association's edition: three stops, then stop 8 twice with different via stops.
void VerbundFavoritenSetzen(TMeineHaltestellen& favoriten) {
    // AddHaltestelle returns null only for numbers of 0 or below, so each of these calls adds an
    // entry.
    favoriten.AddHaltestelle(563);
    favoriten.AddHaltestelle(66);
    favoriten.AddHaltestelle(75);
    // The same stop number may appear twice. The two entries differ by UberNummer and
    // Beschreibung, which are set through the returned pointer.
    if (TMeineHaltestelle* h = favoriten.AddHaltestelle(8)) {
        h->UberNummer = 91;
        h->Beschreibung = "City-Tunnel";
    }
    if (TMeineHaltestelle* h = favoriten.AddHaltestelle(8)) {
        h->UberNummer = 35;
        h->Beschreibung = "Verbindungsbahn";
    }
}

}  // namespace

void TGrundEinstellungen::SetDefaults() {
    // A default-constructed TVersionsdaten is used when the global version data is missing, so the
    // edition checks below never dereference null.
    const TVersionsdaten standard;
    const TVersionsdaten& v = Versionsdaten ? *Versionsdaten : standard;

    SymbolName = "MAINICON";
    LinienfarbenVerwenden = true;
    KatFarbenVerwenden = true;
    ZuletztBenutzteOrteMerken = true;
    GerateFarbSystem = 0;
    LinienSortierung = 0;
    FlacheSpeedButtons = true;
    Systemanimationen = true;
    ImmerAufAnkunftBis = false;
    UhrzeitNachDIN5008 = false;
    FAusgabeMobHinweise = false;
    FAusgabeAbfahrtsbereiche = true;
    FAusgabeGleisAngaben = true;
    // The Drevenstadt edition starts without bicycle hints. Fare hints are on only for the
    // association's edition and its two regional editions.
    FAusgabeFahrradHinweise = !OhneFahrradHinweise(v);
    FAusgabeTarifHinweise = TarifHinweiseWieVerbund(v);
    FAusgabeFrtSmlMitAbfahrtszeiten = false;
    FAusgabeLangeKopierenMeldung = true;
    FAusgabeLangeKopierenTelviraMeldung = true;
    FAusgabeMehrUmstZeitHinweisZeigen = true;
    TraveltainerMeldung = true;
    FahrenStattWarten = false;
    FAusgabeWerkzeugleiste = true;
    FAusgabeFahrtenliste = true;
    FAusgabeStatusleiste = true;
    FAusgabeFahrtenlisteHeight = 60;
    DruckboxSymbolleiste = true;
    DruckboxStayOnTop = false;
    DruckboxAutoShow = true;
    DruckboxAutoShowDelay = 1500;
    AbfahrtInButtonXMin = 5;
    AbfahrtInButtonYMin = 15;
    ZeitSpinInkr = 15;
    // The association's edition gets home stop 1100; every other edition gets stop 1.
    HaltestelleHier = v.ZMKAusgabe ? 1100 : 1;
    PersFahrplanKopfart = 0;
    PersFahrplanZusatz.clear();
    PersFahrplanVarZusatz.clear();
    PersFahrplanAbsender.clear();
    PersFahrplanAnschrift1.clear();
    PersFahrplanAnschrift2.clear();
    PersFahrplanAnschrift3.clear();
    PersFahrplanAnschrift4.clear();
    PersFahrplanVMSymbole = true;
    PersFahrplanObererRand = 0;
    HStWahlMitVXStrassen = true;
    HStWahlMitUmlStrassen = false;
    HStWahlMitEinrichtungen = false;
    // Clearing first keeps SetDefaults repeatable: a second call refills the favourites instead of
    // appending to them.
    HaltestellenFavoriten.Clear();
    if (v.ZMKAusgabe) {
        VerbundFavoritenSetzen(HaltestellenFavoriten);
    } else {
        // Editions other than the association's start with stops 1 and 2 as favourites.
        HaltestellenFavoriten.AddHaltestelle(1);
        HaltestellenFavoriten.AddHaltestelle(2);
    }
    ZuletztBenutzteOrte.Clear();
    // The default fare period comes from the edition's version data, not from a constant.
    TarifPeriode = v.DefTarifPeriode;
    UpdateQueryAtStartup = false;
    UpdateQueryAtStartupGefragt = false;
    UpdateLokalesVerzeichnis.clear();
    UpdateAutomatischArt = 0;
    UpdateSetupArt = 0;
    DruckInitialDir.clear();
}

void TGrundEinstellungen::Assign(const TGrundEinstellungen& andere) {
    // Without this guard, ZuletztBenutzteOrte.Clear() below would empty the source list before the
    // loop could copy it.
    if (&andere == this) return;
    // Each table entry holds a member pointer inside a variant. std::visit resolves its type, so
    // each member is copied with the assignment of its own type.
    for (const auto& w : kGrWerte) std::visit([&](auto feld) { this->*feld = andere.*feld; }, w.Feld);
    for (const auto& w : kGrWerte2) std::visit([&](auto feld) { this->*feld = andere.*feld; }, w.Feld);
    HaltestellenFavoriten.Assign(andere.HaltestellenFavoriten);
    // Recently used places are copied one by one into new objects. A null source entry still adds
    // a default place, so both lists end with the same count.
    ZuletztBenutzteOrte.Clear();
    for (int i = 0; i < andere.ZuletztBenutzteOrte.Count(); ++i) {
        auto kopie = std::make_unique<TZuletztBenutzterOrt>();
        if (const TZuletztBenutzterOrt* quelle = andere.ZuletztBenutzteOrte.Items(i)) kopie->Assign(*quelle);
        ZuletztBenutzteOrte.Add(std::move(kopie));
    }
    // This member is in neither table, so it needs its own copy here.
    PersFahrplanVarZusatz = andere.PersFahrplanVarZusatz;
}

void TGrundEinstellungen::SaveToRegistry(TMyRegistry& reg, const std::string& prefix) const {
    // Passing true lets the section be created, as saving needs; on loading, false is passed
    // instead.
    TRegistryAbschnitt abschnitt(reg, true);
    // If the section cannot be opened, nothing at all is written.
    if (!abschnitt.Oeffnen(Abschnitt)) return;
    WerteSchreiben<Gr>(reg, prefix, *this, kGrWerte);
    HaltestellenFavoriten.SaveToRegistry(reg, prefix + kFavoriten);
    ZuletztBenutzteOrte.SaveToRegistry(reg, prefix + kZuletzt);
    WerteSchreiben<Gr>(reg, prefix, *this, kGrWerte2);
    reg.WriteString(prefix + kVarZusatz, PersFahrplanVarZusatz);
}

void TGrundEinstellungen::LoadFromRegistry(TMyRegistry& reg, const std::string& prefix) {
    // Passing false means a missing section is not created. Loading then returns early, and every
    // value keeps what it had.
    TRegistryAbschnitt abschnitt(reg, false);
    if (!abschnitt.Oeffnen(Abschnitt)) return;
    // The reads follow the same order as SaveToRegistry. Any value that is missing or unreadable
    // keeps its current value.
    WerteLesen<Gr>(reg, prefix, *this, kGrWerte);
    // The list loads empty their lists first, so stored favourites replace the defaults rather
    // than adding to them.
    HaltestellenFavoriten.LoadFromRegistry(reg, prefix + kFavoriten);
    ZuletztBenutzteOrte.LoadFromRegistry(reg, prefix + kZuletzt);
    WerteLesen<Gr>(reg, prefix, *this, kGrWerte2);
}

// Unlike the registry operations, no section is opened here; the keys go straight under prefix.
// The entries of kGrWerte2 flagged false are the two values the header lists as absent from the
// options file.
void TGrundEinstellungen::SaveToOptionsFile(TOptionsFile& datei, const std::string& prefix) const {
    WerteSchreiben<Gr>(datei, prefix, *this, kGrWerte);
    HaltestellenFavoriten.SaveToOptionsFile(datei, prefix + kFavoriten);
    ZuletztBenutzteOrte.SaveToOptionsFile(datei, prefix + kZuletzt);
    WerteSchreiben<Gr>(datei, prefix, *this, kGrWerte2);
    datei.WriteString(prefix + kVarZusatz, PersFahrplanVarZusatz);
}

// PersFahrplanVarZusatz is not read here, matching the registry load.
void TGrundEinstellungen::LoadFromOptionsFile(TOptionsFile& datei, const std::string& prefix) {
    WerteLesen<Gr>(datei, prefix, *this, kGrWerte);
    HaltestellenFavoriten.LoadFromOptionsFile(datei, prefix + kFavoriten);
    ZuletztBenutzteOrte.LoadFromOptionsFile(datei, prefix + kZuletzt);
    WerteLesen<Gr>(datei, prefix, *this, kGrWerte2);
}
