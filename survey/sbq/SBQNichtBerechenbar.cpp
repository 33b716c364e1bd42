/*
 * Builds the user's message for each reason the quotient cannot be computed, naming the files the
 * trips came from in display form. The exception itself carries the message for an empty file
 * list.
 */
#include "survey/sbq/SBQNichtBerechenbar.h"

#include "foundation/system/Pfade.h"

// Built with no files, so its Message speaks of "die Erhebungsdaten". The wording that names files
// comes from calling SBQNichtBerechenbarMeldung with the list.
ESBQNichtBerechenbar::ESBQNichtBerechenbar(TGrund grund)
    : EQdException(SBQNichtBerechenbarMeldung(grund, {})), Grund(grund) {}

std::string SBQNichtBerechenbarMeldung(ESBQNichtBerechenbar::TGrund grund, const std::vector<std::string>& dateien) {
    std::string namen;
    // Joined with ", ". Two files give "a, b" after PfadFuerAnzeige.
    for (const std::string& d : dateien) namen += (namen.empty() ? "" : ", ") + PfadFuerAnzeige(d);
    if (grund == ESBQNichtBerechenbar::TGrund::KeineZaehlungen) {
        // Subject and verb follow the count: none, one file, or several files.
        const std::string wer = dateien.empty()       ? "Die Erhebungsdaten enthalten"
                                : dateien.size() == 1 ? "Die Datei " + namen + " enthält"
                                                      : "Die Dateien " + namen + " enthalten";
        return wer + " keine Zählungen (SBE und NORMAL), aus denen sich der Schwerbehindertenquotient "
                     "berechnen lässt.";
    }
    const std::string woraus = dateien.empty()       ? "den Erhebungsdaten"
                               : dateien.size() == 1 ? "den Zählungen der Datei " + namen
                                                     : "den Zählungen der Dateien " + namen;
    // Every reason other than KeineFahrgaeste (that is, KeineZahl) gets the "keine Zahl" ending.
    return "Aus " + woraus + " lässt sich kein Schwerbehindertenquotient berechnen: " +
           (grund == ESBQNichtBerechenbar::TGrund::KeineFahrgaeste
                ? "die hochgerechnete Zahl der übrigen Fahrgäste (N_Jahr) ist 0."
                : "das Ergebnis ist keine Zahl.");
}
