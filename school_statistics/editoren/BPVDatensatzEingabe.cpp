/*
 * Converts between the school, pupil and group-row records and the texts their dialogs show, and
 * moves the time arrows. The Anzeigen functions turn numbers into texts, with 0 and -1 shown as
 * empty fields. The Uebernehmen functions run their checks first and only then write the record.
 * The category helpers map between category numbers and positions in BPVMitgliedKategorien.
 */
#include "school_statistics/editoren/BPVDatensatzEingabe.h"

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/zeit/Eingabepruefung.h"
#include "foundation/zeit/Uhrzeit.h"
#include "foundation/zeit/Zeittexte.h"
#include "school_statistics/editoren/BPVListenEditorModell.h"
#include "school_statistics/listen/BPVGruppenMitglieder.h"
#include "school_statistics/listen/BPVSchulen.h"
#include "school_statistics/listen/BPVSchuler.h"
#include "settings/ablage/GlobaleEinstellungen.h"
#include "settings/programm/GrundEinstellungen.h"

namespace {

// The cap for the upward arrow, in hhmm like every time in this file.
constexpr int Hoechstzeit = 3200;

std::string Getrimmt(const std::string& text) {
    // Only blanks are trimmed, and a text of blanks alone gives an empty string.
    const std::size_t anfang = text.find_first_not_of(' ');
    if (anfang == std::string::npos) return {};
    return text.substr(anfang, text.find_last_not_of(' ') - anfang + 1);
}

std::string NummerText(int nummer) {
    // 0 is shown as an empty field, and NummerLesen reads an empty field back as 0, so the two
    // round-trip.
    return nummer == 0 ? std::string() : std::to_string(nummer);
}

int NummerLesen(const std::string& text) {
    // std::stoi is reached only after ZahlFeldPruefen has accepted the text.
    return text.empty() ? 0 : std::stoi(text);
}

bool ZeitFeldPruefen(const std::string& text, const std::string& feld) {
    return text.empty() || UhrzeitPruefen(text, feld);
}

bool ZahlFeldPruefen(const std::string& text, const std::string& feld) {
    return text.empty() || GanzeZahlPruefen(text, feld);
}

}  // namespace

std::string BPVZeitPfeil(const std::string& text, int richtung) {
    int fehler = 0;
    int zeit = UhrzeitLesen(text, fehler);
    if (fehler != 0) zeit = 1000;
    if (richtung > 0)
        zeit = std::min(Hoechstzeit, HHMMSumme(zeit, 5));
    else
        zeit = zeit <= 10 ? 0 : HHMMDifferenz(zeit, 5);
    // The DIN 5008 form is used only when the basic settings exist and ask for it.
    return UhrzeitZuText(zeit, true, ::GrundEinstellungen && ::GrundEinstellungen->UhrzeitNachDIN5008);
}

TBPVSchuleEingabe BPVSchuleEingabeAnzeigen(const TBPVSchule& s) {
    TBPVSchuleEingabe e;
    e.Aktiv = s.Aktiv;
    e.Name = s.Schulname;
    e.Ort = s.Schulort;
    e.Puffer = s.Pufferzeit;
    for (std::size_t k = 0; k < 6; ++k) {
        e.HstName[k] = s.HstName[k];
        e.HstASS[k] = NummerText(s.HstASS[k]);
        e.Gehmin[k] = s.HstGehmin[k];
    }
    e.Anfang1 = BPVZeitText(s.Schulanfang1);
    e.Ende1 = BPVZeitText(s.Schulende1);
    e.Ende2 = BPVZeitText(s.Schulende2);
    e.Ende3 = BPVZeitText(s.Schulende3);
    return e;
}

bool BPVSchuleEingabeUebernehmen(const TBPVSchuleEingabe& e, TBPVSchule& schule) {
    if (!ZeitFeldPruefen(e.Anfang1, "Schulbeginn") || !ZeitFeldPruefen(e.Ende1, "Schulende 1") ||
        !ZeitFeldPruefen(e.Ende2, "Schulende 2") || !ZeitFeldPruefen(e.Ende3, "Schulende 3"))
        return false;
    // All six ASS numbers are checked, so that no record is taken over half-converted.
    for (std::size_t k = 0; k < 6; ++k)
        if (!ZahlFeldPruefen(e.HstASS[k], "ASS-Nr. " + std::to_string(k + 1))) return false;
    // The edits go into a copy of the school, so fields the dialog does not show keep their
    // values. The school itself is changed only at the end.
    TBPVSchule neu;
    neu.Assign(schule);
    neu.Aktiv = e.Aktiv;
    // Name and place are trimmed before the name test, so a name of blanks is refused.
    neu.Schulname = Getrimmt(e.Name);
    neu.Schulort = Getrimmt(e.Ort);
    neu.Pufferzeit = e.Puffer;
    for (std::size_t k = 0; k < 6; ++k) {
        neu.HstName[k] = e.HstName[k];
        neu.HstASS[k] = NummerLesen(e.HstASS[k]);
        neu.HstGehmin[k] = e.Gehmin[k];
    }
    // An empty time field becomes -1, the value BPVZeitText shows as empty.
    neu.Schulanfang1 = UhrzeitLesenDef(e.Anfang1, -1);
    neu.Schulende1 = UhrzeitLesenDef(e.Ende1, -1);
    neu.Schulende2 = UhrzeitLesenDef(e.Ende2, -1);
    neu.Schulende3 = UhrzeitLesenDef(e.Ende3, -1);
    if (neu.Schulname.empty()) {
        MyMessageDlg("Die Schule muss einen Namen haben.", mdFehler, Knopf(mbOK), 0);
        return false;
    }
    // Reached only after every check has passed, so a refusal leaves the school as it was.
    schule.Assign(neu);
    return true;
}

TBPVSchulerEingabe BPVSchulerEingabeAnzeigen(const TBPVSchulerRec& s) {
    return {s.Schuelername, s.Wohnort, s.StartHst, NummerText(s.StartASSNr), s.Schule, BPVZeitText(s.Anfang),
            BPVZeitText(s.Ende)};
}

bool BPVSchulerEingabeUebernehmen(const TBPVSchulerEingabe& e, TBPVSchulerRec& s) {
    if (!ZahlFeldPruefen(e.ASS, "ASS-Haltestellennummer")) return false;
    if (!ZeitFeldPruefen(e.Anfang, "Schulbeginn") || !ZeitFeldPruefen(e.Ende, "Schulende")) return false;
    // Pupil texts are taken untrimmed, and an empty name is accepted.
    s.Schuelername = e.Name;
    s.Wohnort = e.Wohnort;
    s.StartHst = e.Hst;
    s.StartASSNr = NummerLesen(e.ASS);
    s.Schule = e.Schule;
    s.Anfang = UhrzeitLesenDef(e.Anfang, -1);
    s.Ende = UhrzeitLesenDef(e.Ende, -1);
    return true;
}

std::string BPVMitgliedKategorieText(int kategorie) {
    switch (kategorie) {
        case 1:
            return "1 - Haltestelle";
        case 7:
            return "7 - Schule";
        default:
            // Any category other than 1 and 7 is shown as none.
            return "0 - <keine>";
    }
}

int BPVMitgliedKategoriePosition(int kategorie) {
    // Example: category 7 gives position 2, and category 3 gives -1.
    for (std::size_t i = 0; i < BPVMitgliedKategorien.size(); ++i)
        if (BPVMitgliedKategorien[i] == kategorie) return static_cast<int>(i);
    return -1;
}

int BPVMitgliedKategorieVonPosition(int position) {
    // A position outside 0 to 2 maps to category 0.
    if (position < 0 || position >= static_cast<int>(BPVMitgliedKategorien.size())) return 0;
    return BPVMitgliedKategorien[static_cast<std::size_t>(position)];
}
