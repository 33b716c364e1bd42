#pragma once
// The two file dialogs of the survey commands: OpenDialogCSV and SaveDialogCSV. They keep their folder, file
// name and file type between uses; a title and multiple selection hold for one use only
// (TQLMDateiDialogEinsatz).
#include <string>
#include <vector>

class TQLMDateiDialog {
public:
    TQLMDateiDialog(bool speichern, std::string filter);
    // The chosen file (with multiple selection: every chosen file) through the modal seam; an empty list
    // for Cancel. A proposed name replaces the kept one for this use.
    std::vector<std::string> Ausfuehren(const std::string& vorschlag = {});

    const bool Speichern;
    const std::string Filter;
    std::string Verzeichnis;  // kept between uses
    std::string DateiName;    // kept between uses
    int FilterIndex = 1;      // the file type chosen last (from 1), kept between uses
    std::string Titel;        // of one use
    bool Mehrfach = false;    // of one use
};

// The dialogs of the run.
TQLMDateiDialog& OpenDialogCSV();
TQLMDateiDialog& SaveDialogCSV();

// Sets a title and multiple selection for one use; both go back when the use ends.
class TQLMDateiDialogEinsatz {
public:
    TQLMDateiDialogEinsatz(TQLMDateiDialog& dialog, std::string titel, bool mehrfach = false);
    ~TQLMDateiDialogEinsatz();
    TQLMDateiDialogEinsatz(const TQLMDateiDialogEinsatz&) = delete;
    TQLMDateiDialogEinsatz& operator=(const TQLMDateiDialogEinsatz&) = delete;
    void TitelSetzen(std::string titel) { FDialog.Titel = std::move(titel); }

private:
    TQLMDateiDialog& FDialog;
    std::string FTitel;
    bool FMehrfach;
};

// The proposed names of the survey commands: "_zus" or "_zahl" before the extension (the last dot of the
// file name; appended when there is none), or the extension replaced by ".log".
std::string QLMNameMitZusatz(const std::string& datei, const std::string& zusatz);
std::string QLMNameMitEndung(const std::string& datei, const std::string& endung);
