/*
 * Opens information graphics in TNetzplanForm windows. A modeless viewer is found again by its
 * object name, "InfoGrafikForm" plus the row, so asking twice for the same row brings the open
 * window forward instead of opening a second one. The stop choice builds its own form, runs it
 * modally and reads the clicked stop back.
 */
#include "line_outputs/ui/netzplan/InfoGrafikZeigen.h"

#include <memory>

#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/FormHelfer.h"
#include "line_outputs/ui/netzplan/NetzplanForm.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/darstellung/InfoGrafiken.h"

void InfoGrafikPositionZeigen(int zeile) {
    if (!InfoGrafiken || zeile < 0 || zeile >= InfoGrafiken->Count()) return;
    const std::string name = "InfoGrafikForm" + std::to_string(zeile);
    if (auto* offen = qobject_cast<TNetzplanForm*>(KomponenteSuchen(name))) {
        if (offen->isMinimized()) offen->showNormal();
        offen->show();
        offen->raise();
        offen->activateWindow();
        return;
    }
    // The object name set below is what KomponenteSuchen looks for on the next call for this row.
    auto* form = new TNetzplanForm(nullptr);  // frees itself when closed
    form->setObjectName(AnsiZuQString(name));
    form->InfoGrafikLaden(zeile);
    form->show();
}

void InfoGrafikZeigen(int funktion) {
    if (!InfoGrafiken) return;
    InfoGrafikPositionZeigen(InfoGrafiken->IndexOfFkt(funktion));
}

bool InfoGrafikHaltestelleWahlen(int funktion, std::int32_t& hstNr) {
    const int zeile = InfoGrafiken ? InfoGrafiken->IndexOfFkt(funktion) : -1;
    if (zeile < 0) {
        hstNr = 0;
        return false;
    }
    // The form is owned here because ShowModal switches off delete-on-close, so the chosen stop
    // can still be read after the run.
    auto form = std::make_unique<TNetzplanForm>(nullptr);
    form->InfoGrafikLaden(zeile);
    form->HaltestelleMarkieren(hstNr);
    const int ergebnis = form->ShowModal();
    if (ergebnis == mrOk && form->GewaehlteHSt() > 0) {
        hstNr = form->GewaehlteHSt();
        return true;
    }
    hstNr = 0;
    return false;
}
