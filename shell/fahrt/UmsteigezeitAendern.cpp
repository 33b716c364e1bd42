/*
 * Carries out a transfer-time command at one transfer. UmstZeitWerteBerechnen derives the numbers,
 * the explanation dialog may stop a "more" command, the run's increase table is changed for the
 * stop, and the journey's route is loaded into strecke so the next search can find the connection
 * again. Cancel returns before the table or the route is touched.
 */
#include "shell/fahrt/UmsteigezeitAendern.h"

#include <algorithm>

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/zeit/Uhrzeit.h"
#include "planner/fahrt/MehrUmstZeitStrecke.h"
#include "shell/fahrt/AnzeigeFahrt.h"
#include "shell/fahrt/WeitereSuche.h"
#include "timetable/grund/LinienName.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/umsteigen/UmstZeitErhohungen.h"

TUmstZeitWerte UmstZeitWerteBerechnen(const TFahrtPunkt& an, const TFahrtPunkt& ab,
                                      const TUmstZeitErhohungen& tabelle) {
    TUmstZeitWerte w;
    w.HSt = ab.HSt;
    // Example: arrival 1058 and departure 1104 give 664 - 658 = 6 available minutes; with a
    // minimum of 4 the increase is 6 - 4 + 1 = 3.
    w.Verfuegbar = HHMMZuMinuten(ab.Zeit) - HHMMZuMinuten(an.Zeit);
    w.Mindest = ab.MinUmstZeit;
    w.Bisher = tabelle.ErhohungFurHSt(w.HSt);
    w.Erhoehung = MehrUmstZeitErhoehung(w.Verfuegbar, w.Mindest, w.Bisher);
    // The clamp to one minute keeps "more" from lowering the minimum; after "no transfer time"
    // Erhoehung stays 0.
    if (w.Bisher != KeineUmsteigezeit) w.Erhoehung = std::max(w.Erhoehung, 1);
    return w;
}

std::string MehrUmstZeitHinweisText(const std::string& hstName, const TFahrtPunkt& an, const TFahrtPunkt& ab,
                                    const TUmstZeitWerte& werte) {
    return "Erhöhung der Mindestumsteigezeit an " + hstName + ":\r\r" +
           "In dieser Verbindung verfügbare Umsteigezeit: #BBB" + std::to_string(werte.Verfuegbar) + " min#bbb\r" +
           "Bisherige Mindestumsteigezeit für den Übergang #BBB" + LinieOhneRichtung(an.Linie) +
           "#bbb#FCL808080" + LinienRichtung(an.Linie) + "#fcl > #BBB" + LinieOhneRichtung(ab.Linie) +
           "#bbb#FCL808080" + LinienRichtung(ab.Linie) + "#fcl: #BBB" + std::to_string(werte.Mindest) +
           " min#bbb\r" + "–> Erhöhung der Mindestumsteigezeit #BBBum " + std::to_string(werte.Erhoehung) +
           " min#bbb (für #BBBalle#bbb Linienübergänge)\r\r" + "Weitere Erläuterungen in der Hilfe.";
}

std::string UmstZeitHStName(const THaltestellen* haltestellen, std::int32_t hst) {
    // Without a stop list the number itself names the stop, both in the dialog and in the table
    // row.
    return haltestellen ? haltestellen->GetLangname(0, hst) : std::to_string(hst);
}

bool UmsteigezeitAendern(TUmstZeitBefehl befehl, const TFahrt& fahrt, const TFahrtPunkt& an, const TFahrtPunkt& ab,
                         TUmstZeitErhohungen& tabelle, const THaltestellen* haltestellen, bool& hinweisZeigen,
                         TMehrUmstZeitStrecke& strecke) {
    const std::int32_t hst = ab.HSt;
    const std::string name = UmstZeitHStName(haltestellen, hst);
    bool linien = false;
    switch (befehl) {
    case TUmstZeitBefehl::MehrGleicheLinien:
        linien = true;
        // Both "more" commands compute and record the same increase; they differ only in the line
        // comparison that LoadFromFahrt receives.
        [[fallthrough]];
    case TUmstZeitBefehl::Mehr: {
        const TUmstZeitWerte w = UmstZeitWerteBerechnen(an, ab, tabelle);
        // A stop set to "no transfer time" skips the explanation and has 0 recorded, which brings
        // it back to its normal minimum.
        if (w.Bisher != KeineUmsteigezeit && hinweisZeigen) {
            TMyMessageDlgInfo info;
            info.CheckBoxCaption = MehrUmstZeitHinweisCheckBox;
            info.CheckBoxChecked = false;
            if (MyMessageDlg(MehrUmstZeitHinweisText(name, an, ab, w), mdInformation,
                             Knopf(mbOK) | Knopf(mbAbbrechen), 0, &info) != mrOk)
                return false;
            // Only OK reaches this line; a ticked box turns the explanation off for later
            // commands.
            hinweisZeigen = !info.CheckBoxChecked;
        }
        tabelle.ErhohungHinzufugen(hst, name, w.Erhoehung);
        break;
    }
    case TUmstZeitBefehl::Keine:
        tabelle.ErhohungHinzufugen(hst, name, KeineUmsteigezeit);
        break;
    case TUmstZeitBefehl::Normal:
        tabelle.ErhohungEntfernen(hst);
        break;
    }
    // This runs for every command that was not cancelled, and only after the table has been
    // changed.
    strecke.LoadFromFahrt(fahrt, true, linien);
    return true;
}
