/*
 * The two dialogs are function-local statics, created on first use and kept for the run, so
 * folder, file name and file type carry over between commands. TQLMDateiDialogEinsatz saves the
 * title and multiple flag and restores them in its destructor.
 */
#include "survey/ui/QLMDateiDialoge.h"

#include "foundation/listen/MyStringList.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Pfade.h"

TQLMDateiDialog::TQLMDateiDialog(bool speichern, std::string filter) : Speichern(speichern), Filter(std::move(filter)) {}

std::vector<std::string> TQLMDateiDialog::Ausfuehren(const std::string& vorschlag) {
    TModalAnfrage a;
    a.Art = Speichern ? TModalArt::DateiSpeichern : TModalArt::DateiOeffnen;
    a.Filter = Filter;
    a.FilterIndex = FilterIndex;
    a.Titel = Titel;
    a.Verzeichnis = Verzeichnis;
    a.DateiName = vorschlag.empty() ? DateiName : vorschlag;
    // Multiple selection: the seam fills the list with every chosen file.
    TMyStringList mehrere;
    // Multiple selection applies only to open dialogs; a save dialog ignores Mehrfach.
    if (Mehrfach && !Speichern) a.Daten = &mehrere;
    // OK with an empty name counts as Cancel, and nothing is kept from this use.
    if (ModalAusfuehren(a) != mrOk || a.DateiName.empty()) return {};
    std::vector<std::string> dateien;
    for (int i = 0; i < mehrere.Count(); ++i) dateien.push_back(mehrere[i]);
    // When the list stays empty, the single chosen name is used.
    if (dateien.empty()) dateien.push_back(a.DateiName);
    // The next use starts from the first chosen file's folder and name.
    Verzeichnis = OrdnerTeil(dateien.front());
    DateiName = DateinameTeil(dateien.front());
    FilterIndex = a.FilterIndex;
    return dateien;
}

TQLMDateiDialog& OpenDialogCSV() {
    static TQLMDateiDialog dialog(false, "CSV-Dateien (*.csv)|*.csv|Alle Dateien (*.*)|*.*");
    return dialog;
}

TQLMDateiDialog& SaveDialogCSV() {
    static TQLMDateiDialog dialog(
        true, "CSV-Dateien (*.csv)|*.csv|Protokolldateien (*.log)|*.log|Textdateien (*.txt)|*.txt|Alle Dateien (*.*)|*.*");
    return dialog;
}

TQLMDateiDialogEinsatz::TQLMDateiDialogEinsatz(TQLMDateiDialog& dialog, std::string titel, bool mehrfach)
    : FDialog(dialog), FTitel(dialog.Titel), FMehrfach(dialog.Mehrfach) {
    FDialog.Titel = std::move(titel);
    FDialog.Mehrfach = mehrfach;
}

TQLMDateiDialogEinsatz::~TQLMDateiDialogEinsatz() {
    FDialog.Titel = FTitel;
    FDialog.Mehrfach = FMehrfach;
}

std::string QLMNameMitZusatz(const std::string& datei, const std::string& zusatz) {
    const std::size_t punkt = EndungsPunkt(datei);
    // Without an extension the suffix is appended: "liste" with "_zus" gives "liste_zus", while
    // "liste.csv" gives "liste_zus.csv".
    if (punkt == std::string::npos) return datei + zusatz;
    return datei.substr(0, punkt) + zusatz + datei.substr(punkt);
}

std::string QLMNameMitEndung(const std::string& datei, const std::string& endung) {
    const std::size_t punkt = EndungsPunkt(datei);
    // "anruf.csv" with ".log" gives "anruf.log". A name without an extension gets ".log" appended.
    return (punkt == std::string::npos ? datei : datei.substr(0, punkt)) + endung;
}
