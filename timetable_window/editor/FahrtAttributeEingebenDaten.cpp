/*
 * Turns what the trip-attribute dialog's controls hold into the trip's attribute record and flag
 * bits. A missing mode refuses with focus 1, and an unreadable FA footnote refuses with focus 6.
 * Both checks run before any write, so a refusal leaves daten as it was.
 */
#include "timetable_window/editor/FahrtAttributeEingebenDaten.h"

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/text/TextHelfer.h"
#include "timetable_window/editor/FussnoteEingabePruefen.h"

namespace {

// Trims before cutting, so leading blanks never use up the length limit; a shorter text stays
// whole because substr stops at the end.
std::string Gekuerzt(const std::string& text, std::size_t laenge) {
    return Getrimmt(text).substr(0, laenge);
}

}  // namespace

TEingabeErgebnis FahrtAttributeUebernehmen(const TFahrtAttributeEingabe& e,
                                          TFahrtAttributeEingebenDaten& daten) {
    if (!e.VMittel) {
        MyMessageDlg("Es ist kein gültiges #BBBVerkehrsmittel#bbb gewählt.", mdFehler, Knopf(mbOK), 0);
        return {false, 1};
    }
    int fa = 0;
    // FussnoteTextLesen has already shown its box when it refuses, so no second message is needed
    // here.
    if (!FussnoteTextLesen(e.FussnoteFA, "Fußnote", fa)) return {false, 6};
    TFahrtattribut& a = daten.Attribut;
    a.VMittel = static_cast<std::uint8_t>(*e.VMittel);
    a.Linie = Gekuerzt(e.Linie, TFahrtattribut::LinieLaenge);
    a.Zug = Gekuerzt(e.Zug, TFahrtattribut::ZugLaenge);
    a.Kurs = Gekuerzt(e.Kurs, TFahrtattribut::KursLaenge);
    a.Kapazitat = static_cast<std::int16_t>(e.Kapazitat);
    a.FussnoteFA = static_cast<std::int16_t>(fa);
    daten.Flags = AttributBitsSetzen(daten.Flags, FahrtAttributBits, e.Haken);
    return {true, 0};
}
