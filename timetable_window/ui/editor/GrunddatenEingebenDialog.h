#pragma once
// TGrunddatenEingebenDialog "Fahrplandaten": the basic data of a line timetable. What OK checks lives in
// timetable_window/GrunddatenEingebenDaten.h.
#include <QtWidgets/QDialog>
#include <string>

#include "timetable_window/editor/GrunddatenEingebenDaten.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;

class TGrunddatenEingebenDialog : public QDialog {
    Q_OBJECT
public:
    explicit TGrunddatenEingebenDialog(QWidget* owner = nullptr);

    // Fills the controls from Daten and remembers the validity text as filled.
    void DatenAnzeigen();
    // Checks the controls (messages through the modal seam) and takes them into Daten; false keeps the
    // dialog open, with the focus on the refused field.
    bool DatenUbernehmen();
    bool Ausfuehren();

    // The control of a focus code; the line edit for 0, 11 and unknown codes.
    QWidget* FokusFeld(int fokus) const;

    void ButtonOKClick();
    void ButtonVerlaufHilfeClick();
    void ActionFussnoteWaehlenExecute();

    TGrunddatenEingebenDaten Daten;
    int Fokus = 0;                   // the focus code it was opened with
    std::string GeltungBeimFuellen;  // the validity text as the dialog was filled

    QLineEdit* EditLinie = nullptr;
    QComboBox* ComboBoxVTag = nullptr;
    QLineEdit* EditGZeit = nullptr;
    QLineEdit* EditLinFussnote = nullptr;
    QToolButton* ButtonFussnoteWaehlen = nullptr;
    QLineEdit* EditExtLinie = nullptr;
    QComboBox* ComboBoxVMittel = nullptr;
    QComboBox* ComboBoxForm = nullptr;
    QLineEdit* EditFarbe = nullptr;
    QLineEdit* EditFarbe2 = nullptr;
    QLineEdit* EditSpecSymbol = nullptr;
    QLineEdit* EditVerlauf = nullptr;
    QToolButton* ButtonVerlaufHilfe = nullptr;
    QLineEdit* EditKurzverlauf = nullptr;
    QLineEdit* EditAliasLinien = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonAbbrechen = nullptr;

protected:
    void showEvent(QShowEvent* ereignis) override;
};

// The basic-data dialog over the owner with the focus on the field of the code; on OK the data take the
// dialog's values (true).
bool GrunddatenEingeben(QWidget* owner, int fokus, TGrunddatenEingebenDaten& daten);
