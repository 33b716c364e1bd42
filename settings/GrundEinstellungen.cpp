/*
 * Holds the basic program settings. SetDefaults derives several values from the edition data
 * behind Versionsdaten, and Assign copies everything through the same name tables the stores use,
 * plus the lists, which it copies by hand. Saving and loading follow one fixed order: the first
 * table, the favourites, the recent places, the second table and, on save only, the variant
 * addition text. The registry variant first opens the part's own section and does nothing when
 * that fails; the options-file variant writes straight under the prefix.
 */
#include "settings/GrundEinstellungen.h"

#include "foundation/WindowsAb95.h"
#include "settings/EinstellungsWerte.h"
#include "settings/Programmstart.h"

namespace {

using G = TGrundEinstellungen;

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
const TEinstellungsWert<G> kWerte[] = {
    {"SymbolName", &G::SymbolName},
    {"LinienfarbenVerwenden", &G::LinienfarbenVerwenden},
    {"KatFarbenVerwenden", &G::KatFarbenVerwenden},
    {"ZuletztBenutzteOrteMerken", &G::ZuletztBenutzteOrteMerken},
    {"GerateFarbSystem", &G::GerateFarbSystem},
    {"LinienSortierung", &G::LinienSortierung},
    {"FlacheSpeedButtons", &G::FlacheSpeedButtons},
    {"Systemanimationen", &G::Systemanimationen},
    {"ImmerAufAnkunftBis", &G::ImmerAufAnkunftBis},
    {"UhrzeitNachDIN5008", &G::UhrzeitNachDIN5008},
    {"FAusgabeMobHinweise", &G::FAusgabeMobHinweise},
    {"FAusgabeAbfahrtsbereiche", &G::FAusgabeAbfahrtsbereiche},
    {"FAusgabeGleisAngaben", &G::FAusgabeGleisAngaben},
    {"FAusgabeFahrradHinweise", &G::FAusgabeFahrradHinweise},
    {"FAusgabeTarifHinweise", &G::FAusgabeTarifHinweise},
    {"FAusgabeFrtSmlMitAbfahrtszeiten", &G::FAusgabeFrtSmlMitAbfahrtszeiten},
    {"FAusgabeLangeKopierenMeldung", &G::FAusgabeLangeKopierenMeldung},
    {"FAusgabeLangeKopierenTelviraMeldung", &G::FAusgabeLangeKopierenTelviraMeldung},
    {"FAusgabeMehrUmstZeitHinweisZeigen", &G::FAusgabeMehrUmstZeitHinweisZeigen},
    {"TraveltainerMeldung", &G::TraveltainerMeldung},
    {"FahrenStattWarten", &G::FahrenStattWarten},
    {"FAusgabeWerkzeugleiste", &G::FAusgabeWerkzeugleiste},
    {"FAusgabeFahrtenliste", &G::FAusgabeFahrtenliste},
    {"FAusgabeStatusleiste", &G::FAusgabeStatusleiste},
    {"FAusgabeFahrtenlisteHeight", &G::FAusgabeFahrtenlisteHeight},
    {"DruckboxSymbolleiste", &G::DruckboxSymbolleiste},
    {"DruckboxStayOnTop", &G::DruckboxStayOnTop},
    {"DruckboxAutoShow", &G::DruckboxAutoShow},
    {"DruckboxAutoShowDelay", &G::DruckboxAutoShowDelay},
    {"AbfahrtInButtonXMin", &G::AbfahrtInButtonXMin},
    {"AbfahrtInButtonYMin", &G::AbfahrtInButtonYMin},
    {"ZeitSpinInkr", &G::ZeitSpinInkr},
    {"HaltestelleHier", &G::HaltestelleHier},
    {"PersFahrplanKopfart", &G::PersFahrplanKopfart},
    {"PersFahrplanZusatz", &G::PersFahrplanZusatz},
    {"PersFahrplanAbsender", &G::PersFahrplanAbsender},
    {"PersFahrplanAnschrift1", &G::PersFahrplanAnschrift1},
    {"PersFahrplanAnschrift2", &G::PersFahrplanAnschrift2},
    {"PersFahrplanAnschrift3", &G::PersFahrplanAnschrift3},
    {"PersFahrplanAnschrift4", &G::PersFahrplanAnschrift4},
    {"PersFahrplanVMSymbole", &G::PersFahrplanVMSymbole},
    {"PersFahrplanObererRand", &G::PersFahrplanObererRand},
    {"HStWahlMitVXStrassen", &G::HStWahlMitVXStrassen},
    {"HStWahlMitUmlStrassen", &G::HStWahlMitUmlStrassen},
    {"HStWahlMitEinrichtungen", &G::HStWahlMitEinrichtungen},
};
// After the favourites and the recent places.
const TEinstellungsWert<G> kWerte2[] = {
    {"TarifPeriode", &G::TarifPeriode, false},
    {"UpdateQueryAtStartup", &G::UpdateQueryAtStartup},
    {"UpdateQueryAtStartupGefragt", &G::UpdateQueryAtStartupGefragt},
    {"UpdateLokalesVerzeichnis", &G::UpdateLokalesVerzeichnis},
    {"UpdateAutomatischArt", &G::UpdateAutomatischArt},
    {"UpdateSetupArt", &G::UpdateSetupArt},
};

// Key names of the three entries stored outside the tables, each joined to the caller's prefix.
constexpr const char* kVarZusatz = "PersFahrplanVarZusatz";
constexpr const char* kFavoriten = "HaltestellenFavoriten";
constexpr const char* kZuletzt = "ZuletztBenutzteOrte";

// The favourites of the association's edition: three stops, then stop 8 twice with different via stops.
void VerbundFavoritenSetzen(TMeineHaltestellen& favoriten) {
    favoriten.AddHaltestelle(563);
    favoriten.AddHaltestelle(66);
    favoriten.AddHaltestelle(75);
    // AddHaltestelle can return null; then the via stop and the description are skipped, and only
    // the adds that succeeded get their data.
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
    const TVersionsdaten standard;
    // With no edition data, the edition-dependent defaults come from a default-constructed
    // TVersionsdaten, so SetDefaults does not need Versionsdaten to be set.
    const TVersionsdaten& v = Versionsdaten ? *Versionsdaten : standard;

    SymbolName = "MAINICON";
    LinienfarbenVerwenden = true;
    KatFarbenVerwenden = true;
    ZuletztBenutzteOrteMerken = true;
    GerateFarbSystem = 0;
    LinienSortierung = 0;
    FlacheSpeedButtons = true;
    // Follows what WindowsAb95 reports on the running system at the time of the call.
    Systemanimationen = WindowsAb95();
    ImmerAufAnkunftBis = false;
    UhrzeitNachDIN5008 = false;
    FAusgabeMobHinweise = false;
    FAusgabeAbfahrtsbereiche = true;
    FAusgabeGleisAngaben = true;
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
    // The stop default depends on the edition: one value for the association's edition, another
    // for all others.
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
    // Emptied first so that the edition's favourites replace the list instead of being appended to
    // it.
    HaltestellenFavoriten.Clear();
    // Association edition: five entries from VerbundFavoritenSetzen; every other edition: stops 1
    // and 2.
    if (v.ZMKAusgabe) {
        VerbundFavoritenSetzen(HaltestellenFavoriten);
    } else {
        HaltestellenFavoriten.AddHaltestelle(1);
        HaltestellenFavoriten.AddHaltestelle(2);
    }
    ZuletztBenutzteOrte.Clear();
    // The tariff period default is taken from the edition data rather than fixed here.
    TarifPeriode = v.DefTarifPeriode;
    UpdateQueryAtStartup = false;
    UpdateQueryAtStartupGefragt = false;
    UpdateLokalesVerzeichnis.clear();
    UpdateAutomatischArt = 0;
    UpdateSetupArt = 0;
}

void TGrundEinstellungen::Assign(const TGrundEinstellungen& andere) {
    // Self-assignment guard: without it, the Clear below would empty the source list before it is
    // copied.
    if (&andere == this) return;
    // Each table entry holds a variant of member pointers; std::visit picks the alternative and
    // assigns that one field from the other object. Fields in kWerte and kWerte2 are copied
    // without further code. The favourites, the recent places and PersFahrplanVarZusatz live
    // outside the tables and are copied by hand below, as any new field outside the tables must
    // be.
    for (const auto& w : kWerte) std::visit([&](auto feld) { this->*feld = andere.*feld; }, w.Feld);
    for (const auto& w : kWerte2) std::visit([&](auto feld) { this->*feld = andere.*feld; }, w.Feld);
    HaltestellenFavoriten.Assign(andere.HaltestellenFavoriten);
    // Rebuilt item by item as new objects, so this list holds its own objects and shares none with
    // the source.
    ZuletztBenutzteOrte.Clear();
    for (int i = 0; i < andere.ZuletztBenutzteOrte.Count(); ++i) {
        auto kopie = std::make_unique<TZuletztBenutzterOrt>();
        // A null source item still adds an empty place, keeping the count and positions equal to
        // the source.
        if (const TZuletztBenutzterOrt* quelle = andere.ZuletztBenutzteOrte.Items(i)) kopie->Assign(*quelle);
        ZuletztBenutzteOrte.Add(std::move(kopie));
    }
    PersFahrplanVarZusatz = andere.PersFahrplanVarZusatz;
}

void TGrundEinstellungen::SaveToRegistry(TMyRegistry& reg, const std::string& prefix) const {
    // Opened with true here and with false in LoadFromRegistry; when Oeffnen fails, the method
    // returns and no value of this part is written.
    TRegistryAbschnitt abschnitt(reg, true);
    if (!abschnitt.Oeffnen(Abschnitt)) return;
    WerteSchreiben<G>(reg, prefix, *this, kWerte);
    // With the empty prefix the caller passes, the favourites go under "HaltestellenFavoriten" and
    // the recent places under "ZuletztBenutzteOrte".
    HaltestellenFavoriten.SaveToRegistry(reg, prefix + kFavoriten);
    ZuletztBenutzteOrte.SaveToRegistry(reg, prefix + kZuletzt);
    // The second table comes after both lists; LoadFromRegistry reads in the same order.
    WerteSchreiben<G>(reg, prefix, *this, kWerte2);
    reg.WriteString(prefix + kVarZusatz, PersFahrplanVarZusatz);
}

void TGrundEinstellungen::LoadFromRegistry(TMyRegistry& reg, const std::string& prefix) {
    TRegistryAbschnitt abschnitt(reg, false);
    // A section that cannot be opened leaves every value of this part unchanged.
    if (!abschnitt.Oeffnen(Abschnitt)) return;
    WerteLesen<G>(reg, prefix, *this, kWerte);
    HaltestellenFavoriten.LoadFromRegistry(reg, prefix + kFavoriten);
    ZuletztBenutzteOrte.LoadFromRegistry(reg, prefix + kZuletzt);
    WerteLesen<G>(reg, prefix, *this, kWerte2);
}

void TGrundEinstellungen::SaveToOptionsFile(TOptionsFile& datei, const std::string& prefix) const {
    // Same order as the registry, but without opening a section; keys are kept apart only by the
    // prefix.
    WerteSchreiben<G>(datei, prefix, *this, kWerte);
    HaltestellenFavoriten.SaveToOptionsFile(datei, prefix + kFavoriten);
    ZuletztBenutzteOrte.SaveToOptionsFile(datei, prefix + kZuletzt);
    WerteSchreiben<G>(datei, prefix, *this, kWerte2);
    datei.WriteString(prefix + kVarZusatz, PersFahrplanVarZusatz);
}

void TGrundEinstellungen::LoadFromOptionsFile(TOptionsFile& datei, const std::string& prefix) {
    WerteLesen<G>(datei, prefix, *this, kWerte);
    HaltestellenFavoriten.LoadFromOptionsFile(datei, prefix + kFavoriten);
    ZuletztBenutzteOrte.LoadFromOptionsFile(datei, prefix + kZuletzt);
    WerteLesen<G>(datei, prefix, *this, kWerte2);
}
