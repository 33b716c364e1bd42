/*
 * Holds the run-long switches and the list of running-time texts already shown, and shows a
 * warning whose check box turns off only the switch passed in.
 */
#include "survey/vdv/QdVDVMeldungen.h"

#include "foundation/druck/MyMessageDlg.h"

bool MeldungAttributZeigen = true;
bool MeldungDateiZeigen = true;
bool MeldungFahrzeitZeigen = true;

TMyStringList GezeigteFahrzeitMeldungen;

bool AbschaltbareWarnungZeigen(const std::string& text, bool& schalter) {
    if (!schalter) return false;
    TMyMessageDlgInfo info;
    info.CheckBoxCaption = "Diese Meldung nicht mehr zeigen";
    info.CheckBoxChecked = false;
    MyMessageDlg(text, mdWarnung, Knopf(mbOK), 0, &info);
    // A ticked box sets the switch to false, so later calls return false without showing a dialog.
    schalter = !info.CheckBoxChecked;
    return true;
}
