/*
 * Replaces stops that belong to a transfer node by the node stop, either for a single stop number
 * or for all stops of a chosen place. The node table decides which stop stands for the node. Each
 * replacement shows its own information dialog, so a place with several member stops can show
 * several notices in turn.
 */
#include "shell/auswahl/UmsteigeknotenErsetzen.h"

#include "foundation/druck/MyMessageDlg.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/haltestellen/Ort.h"
#include "timetable/umsteigen/Umsteigeknoten.h"

std::string UmsteigeknotenHinweis(const THaltestellen& haltestellen, std::int32_t hst, std::int32_t knoten) {
    return "#BBB" + haltestellen.GetLangname(11, hst) + "#bbb gehört zum Umsteigeknoten #BBB" +
           haltestellen.GetLangname(11, knoten) +
           "#bbb und kann nicht als eigenständige Haltestelle gewählt werden. Alle Haltestellen, die zum "
           "Umsteigeknoten gehören, werden automatisch berücksichtigt.";
}

std::int32_t UmsteigeknotenErsetzen(std::int32_t hst, const THaltestellen& haltestellen,
                                    const TUmsteigeknoten* knoten) {
    // Without a node table, the stop is kept and no notice is shown.
    if (!knoten) return hst;
    const std::int32_t k = knoten->KnotenHSt(hst);
    // The notice is shown only when the stop actually changes.
    if (k != hst) MyMessageDlg(UmsteigeknotenHinweis(haltestellen, hst, k), mdInformation, Knopf(mbOK), 0);
    return k;
}

void UmsteigeknotenErsetzen(TOrt& ort, const THaltestellen& haltestellen, const TUmsteigeknoten* knoten) {
    if (ort.Kategorie == 1) {
        // For a stop place the record number is the stop number, so both must move to the node
        // stop together.
        ort.Nummer = UmsteigeknotenErsetzen(ort.Nummer, haltestellen, knoten);
        ort.Satznummer = ort.Nummer;
        return;
    }
    // Every nearby stop is checked, and each one that is replaced shows its own notice.
    for (int i = 0; i < ort.Haltestellen.Count(); ++i) {
        TOrtsHaltestelle* h = ort.Haltestellen.GetItem(i);
        h->Nummer = UmsteigeknotenErsetzen(h->Nummer, haltestellen, knoten);
    }
}
