/*
 * Default, copy and store the trip-list export options. The plain values sit in two key tables
 * placed around the footnote list. The Schreiben and Lesen templates walk the tables and lists in
 * one fixed order for both the registry and options files. Copying goes through Assign, because
 * the class deletes copy construction and assignment.
 */
#include "settings/module/QLMEinstellungen.h"

#include "settings/ablage/EinstellungsWerte.h"

namespace {

using Q = TQLMEinstellungen;

const TEinstellungsWert<Q> kQlmKopf[] = {
    {"_FahrtenlisteDir", &Q::FahrtenlisteDir},
    {"_NurZeitschichtFahrten", &Q::NurZeitschichtFahrten},
    {"_ZeitschichtenSchema", &Q::ZeitschichtenSchema},
};
const TEinstellungsWert<Q> kMitte[] = {
    {"_OhneAnrufFahrten", &Q::OhneAnrufFahrten},
    {"_AusSonderVTage", &Q::AusSonderVTage},
    {"_AbschnitteLinZwH", &Q::AbschnitteLinZwH},
};

// Templated on the store so that the registry and the options file share one write order: head
// values, footnote list, middle values, then the special-line list; Lesen mirrors this order.
template <class Store>
void Schreiben(Store& store, const std::string& prefix, const Q& e) {
    WerteSchreiben<Q>(store, prefix, e, kQlmKopf);
    store.WriteIntegerList(prefix + "_NichtFussnoten", &e.NichtFussnoten);
    WerteSchreiben<Q>(store, prefix, e, kMitte);
    store.WriteStringList(prefix + "_Schulersonderlinien", &e.Schulersonderlinien);
}

template <class Store>
void Lesen(Store& store, const std::string& prefix, Q& e) {
    WerteLesen<Q>(store, prefix, e, kQlmKopf);
    IntegerListeLesen(store, prefix + "_NichtFussnoten", e.NichtFussnoten);
    WerteLesen<Q>(store, prefix, e, kMitte);
    StringListeLesen(store, prefix + "_Schulersonderlinien", e.Schulersonderlinien);
}

}  // namespace

// Both lists are emptied in place, since the members cannot be replaced by assignment.
void TQLMEinstellungen::SetDefaults() {
    FahrtenlisteDir.clear();
    NurZeitschichtFahrten = true;
    ZeitschichtenSchema = 0;
    NichtFussnoten.Clear();
    OhneAnrufFahrten = true;
    AusSonderVTage = false;
    AbschnitteLinZwH = false;
    Schulersonderlinien.Clear();
}

// Self-assignment returns at once; otherwise every table value and both lists are taken from the
// other object.
void TQLMEinstellungen::Assign(const TQLMEinstellungen& andere) {
    if (&andere == this) return;
    WerteKopieren<Q>(*this, andere, kQlmKopf);
    WerteKopieren<Q>(*this, andere, kMitte);
    NichtFussnoten.Assign(andere.NichtFussnoten);
    Schulersonderlinien.Assign(andere.Schulersonderlinien);
}

void TQLMEinstellungen::SaveToRegistry(TMyRegistry& reg, const std::string& prefix) const {
    Schreiben(reg, prefix, *this);
}
void TQLMEinstellungen::LoadFromRegistry(const TMyRegistry& reg, const std::string& prefix) {
    Lesen(reg, prefix, *this);
}
void TQLMEinstellungen::SaveToOptionsFile(TOptionsFile& datei, const std::string& prefix) const {
    Schreiben(datei, prefix, *this);
}
void TQLMEinstellungen::LoadFromOptionsFile(TOptionsFile& datei, const std::string& prefix) {
    Lesen(datei, prefix, *this);
}
