/*
 * Converts between a street record and the editor's text fields. Uebernehmen runs in three steps:
 * it checks the syntax of the number fields, writes every field into the record, and only then
 * checks that the entry is complete. A failed completeness check therefore leaves the record
 * already changed.
 */
#include "shell/auswahl/StrasseEditFelder.h"

#include <charconv>

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/zeit/Eingabepruefung.h"
#include "shell/auswahl/StrassenEditData.h"

namespace {

// The whole text must parse as a number, otherwise the fallback is returned. For example "12a", ""
// and a value beyond int32 all give ersatz. A leading '-' is accepted, but a '+' or a blank is
// not.
std::int32_t ZahlOder(const std::string& text, std::int32_t ersatz) {
    std::int32_t wert = 0;
    const char* ende = text.data() + text.size();
    auto [p, fehler] = std::from_chars(text.data(), ende, wert);
    return fehler == std::errc() && p == ende && !text.empty() ? wert : ersatz;
}

// Returns false so that a check can end with return Fehler(...).
bool Fehler(const std::string& text) {
    MyMessageDlg(text, mdFehler, Knopf(mbOK), 0);
    return false;
}

// The entry needs a name, a stop nearby and footpaths of 0 to StrMaxFussweg minutes.
bool EintragVollstaendig(const TStrassenEditData& d) {
    if (d.Name.empty())
        return Fehler(
            "Sie müssen einen Namen für dieses Ziel eingeben, um es später aus der Liste auswählen zu "
            "können.");
    // Only the first three stop slots count for the required nearby stop.
    if (d.HSt[0] == 0 && d.HSt[1] == 0 && d.HSt[2] == 0)
        return Fehler("Sie müssen mindestens eine Haltestelle auswählen, die in der Nähe des Ziels liegt.");
    for (std::size_t i = 0; i < 6; ++i)
        if (d.Minuten[i] < 0 || d.Minuten[i] > StrMaxFussweg)
            return Fehler("Ungültiger Wert für die Dauer des " + std::to_string(i + 1) +
                          ". Fußwegs. Gültige Werte sind 0 bis " + std::to_string(StrMaxFussweg) +
                          " Minuten.");
    return true;
}

}  // namespace

TStrasseEditFelder TStrasseEditFelder::Aus(const TStrassenEditData& d) {
    TStrasseEditFelder f;
    f.Name = d.Name;
    f.Anschrift = d.Anschrift;
    f.PLZ = d.PLZ;
    f.Polizei = d.Polizei;
    // A coordinate of zero or less means none is set, and both fields then stay empty.
    if (d.X > 0 && d.Y > 0) {
        f.XText = std::to_string(d.X);
        f.YText = std::to_string(d.Y);
    }
    // Any district after the fourth is not shown.
    for (int i = 0; i < 4 && i < d.Stadtteile.Count(); ++i)
        f.StadtteilIndex[static_cast<std::size_t>(i)] = d.Stadtteile[i];
    f.HSt = d.HSt;
    for (std::size_t i = 0; i < 6; ++i) f.MinutenText[i] = std::to_string(d.Minuten[i]);
    return f;
}

// The number fields, each empty or a whole number.
bool TStrasseEditFelder::ZahlenPruefen() const {
    if (!PLZ.empty() && !GanzeZahlPruefen(PLZ, "Postleitzahl")) return false;
    for (std::size_t i = 0; i < 6; ++i)
        if (!MinutenText[i].empty() && !GanzeZahlPruefen(MinutenText[i], "Fußweg " + std::to_string(i + 1)))
            return false;
    if (!XText.empty() && !GanzeZahlPruefen(XText, "X-Koordinate")) return false;
    return YText.empty() || GanzeZahlPruefen(YText, "Y-Koordinate");
}

bool TStrasseEditFelder::Uebernehmen(TStrassenEditData& d) const {
    if (!ZahlenPruefen()) return false;
    d.Name = Name;
    d.Anschrift = Anschrift;
    d.PLZ = PLZ;
    d.Polizei = Polizei;
    d.X = ZahlOder(XText, -1);
    d.Y = ZahlOder(YText, -1);
    // Both coordinates are set, or neither is. X "500" with an empty Y makes both -1.
    if (d.X <= 0 || d.Y <= 0) d.X = d.Y = -1;
    d.Stadtteile.Clear();
    // Boxes left at index 0 are skipped, so the districts close up: {3,0,5,0} becomes [3,5].
    for (int s : StadtteilIndex)
        if (s != 0) d.Stadtteile.Add(s);
    d.HSt = HSt;
    // An empty minutes field stores 0.
    for (std::size_t i = 0; i < 6; ++i) d.Minuten[i] = ZahlOder(MinutenText[i], 0);
    return EintragVollstaendig(d);
}
