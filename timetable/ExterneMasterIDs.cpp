/*
 * Rows of the external master id table; their three fields are listed once in Felder, and copying,
 * reading and writing all go through the shared QDS field helpers driven by that list.
 */
#include "timetable/ExterneMasterIDs.h"

// Each entry pairs a column name with a member pointer; the helpers match file columns to members
// by these names.
const std::array<TQDSFeld<TExterneMasterID>, 3> TExterneMasterID::Felder = {{
    {"HSTNAME", &TExterneMasterID::HStName},
    {"HSTNR", &TExterneMasterID::HStNr},
    {"MID", &TExterneMasterID::MID},
}};

TExterneMasterID::TExterneMasterID(std::int32_t tag, TQDSTabelle* tabelle) : TQDSRec(tag, tabelle) {
    // Clear gives each member a defined value before any read.
    Clear();
}

void TExterneMasterID::Clear() {
    HStNr = 0;
    HStName.clear();
    MID = 0;
}

void TExterneMasterID::Assign(const TQDSRec& quelle) {
    const auto* q = dynamic_cast<const TExterneMasterID*>(&quelle);
    if (!q) ZuweisungsFehler(quelle);
    QDSFelderKopieren<TExterneMasterID>(*this, *q, Felder);
}

void TExterneMasterID::ReadFields(const TMyStringList& werte, const TMyStringList& kopf) {
    // Clearing first means a column absent from the header leaves its field at 0 or empty.
    Clear();
    QDSFelderLesen<TExterneMasterID>(*this, Felder, werte, kopf);
}

void TExterneMasterID::WriteFields(TMyStringList& werte, const TMyStringList& kopf) const {
    QDSFelderSchreiben<TExterneMasterID>(*this, Felder, werte, kopf);
}

// The table creates new rows of this type through this call; the constructor clears the fields.
std::unique_ptr<TQDSRec> TExterneMasterID::NeuesExemplar(std::int32_t tag, TQDSTabelle* tabelle) const {
    return std::make_unique<TExterneMasterID>(tag, tabelle);
}

TExterneMasterIDListe::TExterneMasterIDListe(std::int32_t tag)
    : TQDSTabelle(tag, &QDSRecErzeugen<TExterneMasterID>) {
    Header.SetSemicolonText("HSTNAME;HSTNR;MID");
}

TExterneMasterID* TExterneMasterIDListe::Items(int index) const {
    return dynamic_cast<TExterneMasterID*>(TQDSTabelle::Items(index));
}
