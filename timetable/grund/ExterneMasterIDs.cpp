/*
 * Gives the stop master-id records their column table and resets each new record through Clear. It
 * also gives the list its header, so the columns come as HSTNAME, HSTNR, MID.
 */
#include "timetable/grund/ExterneMasterIDs.h"

const std::array<TQDSFeld<TExterneMasterID>, 3> TExterneMasterID::Felder = {{
    {"HSTNAME", &TExterneMasterID::HStName},
    {"HSTNR", &TExterneMasterID::HStNr},
    {"MID", &TExterneMasterID::MID},
}};

TExterneMasterID::TExterneMasterID(std::int32_t tag, TQDSTabelle* tabelle) : TQDSFelderRec(tag, tabelle) {
    Clear();
}

void TExterneMasterID::Clear() {
    HStNr = 0;
    HStName.clear();
    MID = 0;
}

TExterneMasterIDListe::TExterneMasterIDListe(std::int32_t tag)
    : TQDSTabelle(tag, &QDSRecErzeugen<TExterneMasterID>) {
    Header.SetSemicolonText("HSTNAME;HSTNR;MID");
}

TExterneMasterID* TExterneMasterIDListe::Items(int index) const {
    // A row of another record type comes back as nullptr.
    return dynamic_cast<TExterneMasterID*>(TQDSTabelle::Items(index));
}
