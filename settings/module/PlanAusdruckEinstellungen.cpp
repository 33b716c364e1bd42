/*
 * Default, copy and store the colour and font options of a plan print. Each class has one static
 * table of key suffixes and member pointers. Every save and load goes through WerteSchreiben or
 * WerteLesen over that table, so the registry and options files use the same keys in the same
 * order. The colour defaults depend on the edition flags in Versionsdaten, and the font defaults
 * depend on which fonts the system offers.
 */
#include "settings/module/PlanAusdruckEinstellungen.h"

#include "foundation/druck/SchriftNamen.h"
#include "settings/ablage/EinstellungsWerte.h"
#include "settings/ablage/Programmstart.h"

namespace {

using F = TPlanAusdruckFarbenEinstellungen;
using S = TPlanAusdruckSchriftenEinstellungen;

// Highlights with square corners: the four regional editions made for firms and districts.
bool EckigeHervorhebungen(const TVersionsdaten& v) {
    // Any one of these four edition flags is enough; SetDefaults gives RundeEcken the negation of
    // this result.
    return v.TelviraAusgabe || v.VelmtalAusgabe || v.OberkarstAusgabe || v.DrevenstadtAusgabe;
}

// Key suffix and member of each colour value, in the order written; an entry added here is stored,
// read and copied in both forms without further code.
const TEinstellungsWert<F> kFarben[] = {
    {"_Farbig", &F::Farbig},
    {"_Hervorhebungen", &F::Hervorhebungen},
    {"_RundeEcken", &F::RundeEcken},
    {"_VMSymbole", &F::VMSymbole},
    {"_LinienSymbole", &F::LinienSymbole},
    {"_SymboleInvers", &F::SymboleInvers},
    {"_VTageFarbschema", &F::VTageFarbschema},
    {"_FarbSystem", &F::FarbSystem},
};

const TEinstellungsWert<S> kSchriften[] = {
    {"_StandardSchriftart", &S::StandardSchriftart}, {"_SchmaleSchriftart", &S::SchmaleSchriftart},
    {"_SchmalWieStandard", &S::SchmalWieStandard},   {"_GrosseSchriftart", &S::GrosseSchriftart},
    {"_GrossWieStandard", &S::GrossWieStandard},
};

}  // namespace

// SchriftPosition gives a negative result for a name that is not in the offered list, so any
// position from 0 up counts as offered.
bool SchriftAngeboten(const std::string& name) {
    return SchriftPosition(AngeboteneSchriften(), name) >= 0;
}

void TPlanAusdruckFarbenEinstellungen::SetDefaults() {
    const TVersionsdaten standard;
    // When Versionsdaten is null, the flags of a default-constructed TVersionsdaten decide the
    // corners.
    const TVersionsdaten& v = Versionsdaten ? *Versionsdaten : standard;
    Farbig = false;
    Hervorhebungen = true;
    RundeEcken = !EckigeHervorhebungen(v);
    VMSymbole = true;
    LinienSymbole = true;
    SymboleInvers = false;
    VTageFarbschema = 2;
    FarbSystem = FarbSystemAutomatisch;
}

void TPlanAusdruckFarbenEinstellungen::SaveToRegistry(TMyRegistry& reg, const std::string& prefix) const {
    WerteSchreiben<F>(reg, prefix, *this, kFarben);
}
void TPlanAusdruckFarbenEinstellungen::LoadFromRegistry(const TMyRegistry& reg, const std::string& prefix) {
    WerteLesen<F>(reg, prefix, *this, kFarben);
}
void TPlanAusdruckFarbenEinstellungen::SaveToOptionsFile(TOptionsFile& datei, const std::string& prefix) const {
    WerteSchreiben<F>(datei, prefix, *this, kFarben);
}
void TPlanAusdruckFarbenEinstellungen::LoadFromOptionsFile(TOptionsFile& datei, const std::string& prefix) {
    WerteLesen<F>(datei, prefix, *this, kFarben);
}

void TPlanAusdruckSchriftenEinstellungen::SetDefaults() {
    // Example: when "Arial Narrow" is not offered, the narrow font becomes "Arial" and
    // SchmalWieStandard is true; by default the large font always equals the standard font.
    const bool schmalAngeboten = SchriftAngeboten(SchmaleSchrift);
    StandardSchriftart = StandardSchrift;
    SchmaleSchriftart = schmalAngeboten ? SchmaleSchrift : StandardSchriftart;
    SchmalWieStandard = !schmalAngeboten;
    GrosseSchriftart = StandardSchriftart;
    GrossWieStandard = true;
}

void TPlanAusdruckSchriftenEinstellungen::SaveToRegistry(TMyRegistry& reg, const std::string& prefix) const {
    WerteSchreiben<S>(reg, prefix, *this, kSchriften);
}
void TPlanAusdruckSchriftenEinstellungen::LoadFromRegistry(const TMyRegistry& reg, const std::string& prefix) {
    WerteLesen<S>(reg, prefix, *this, kSchriften);
}
void TPlanAusdruckSchriftenEinstellungen::SaveToOptionsFile(TOptionsFile& datei,
                                                            const std::string& prefix) const {
    WerteSchreiben<S>(datei, prefix, *this, kSchriften);
}
void TPlanAusdruckSchriftenEinstellungen::LoadFromOptionsFile(TOptionsFile& datei, const std::string& prefix) {
    WerteLesen<S>(datei, prefix, *this, kSchriften);
}
