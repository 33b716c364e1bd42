#pragma once
// TBuchplanFormatDialog "Textformat für Linienfahrplan": the modal choice of the text format in which a
// book-form line timetable goes to the clipboard. BuchplanFormatAbfragen runs it over an owner window.
#include <QtWidgets/QDialog>
#include <memory>

class QPushButton;
class QRadioButton;
class QWidget;

class TBuchplanFormatData {
public:
    int Format = 1;
};

class TBuchplanFormatDialog : public QDialog {
    Q_OBJECT

public:
    explicit TBuchplanFormatDialog(QWidget* owner = nullptr);
    ~TBuchplanFormatDialog() override;

    void FormCreate();
    void FormDestroy();
    // Selects the button of the data's code (Windows text for any other code).
    void FormShow();
    // The first selected button in the order DOS, CSV, fragment, document, online, online (new) into the
    // data, Windows text when none is; closes with OK.
    void ButtonOKClick();

    TBuchplanFormatData* Daten() const { return FDaten.get(); }

    QWidget* PanelFormat = nullptr;
    QRadioButton* RadioButtonWindowsText = nullptr;
    QRadioButton* RadioButtonMSDOSText = nullptr;
    QRadioButton* RadioButtonCSV = nullptr;
    QRadioButton* RadioButtonHTMLFragment = nullptr;
    QRadioButton* RadioButtonHTMLDokument = nullptr;
    QRadioButton* RadioButtonSpezHTMLDokument = nullptr;
    QRadioButton* RadioButtonSpezHTMLDokumentNeu = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonAbbrechen = nullptr;

private:
    std::unique_ptr<TBuchplanFormatData> FDaten;  // created in FormCreate, freed in FormDestroy
};

// Shows the dialog with the code selected, centred across and a third down over the owner; true and the
// chosen code on OK.
bool BuchplanFormatAbfragen(QWidget* owner, int& format);
