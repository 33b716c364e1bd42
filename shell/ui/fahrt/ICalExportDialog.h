#pragma once
// TICalExportDialog ("Verbindung als Termin für Kalender speichern"): how a journey is saved as a calendar
// entry in iCal format - file name and folder, whether the file is only saved, saved and opened, or saved
// and sent by e-mail (recipient and salutation), and the reminder with its lead time, text and sound. The
// dialog works on its own copy of the export data (shell/fahrt/ICalExportDaten.h).
#include <QtWidgets/QDialog>

#include "shell/fahrt/ICalExportDaten.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QToolButton;
class QWidget;

class TICalExportDialog : public QDialog {
    Q_OBJECT
public:
    explicit TICalExportDialog(QWidget* parent = nullptr);

    // The object's values into the controls, then the options panel and the enabling.
    void Fuellen();
    // The checks of OK in their order (each failing one reported); true when the dialog may close. The
    // controls' values go into the object on the way.
    bool WerteUebernehmen();
    // Enables the mail and reminder controls and the folder opener by the current choices.
    void Freigeben();
    // Shows or hides the panel of the further reminder options.
    void AlarmMehrSetzen(bool offen);
    void ButtonOKClick();
    void OrdnerWaehlenClick();
    void OrdnerOeffnenClick();
    // The spin control's position: the minutes edit's number, held within 0 to 720.
    int AlarmMinutenPosition() const;
    // One step of the spin control (5 minutes) up or down.
    void AlarmMinutenSchritt(int richtung);

    TICalExportDaten Daten;

    QLineEdit* EditDateiname = nullptr;
    QLabel* LabelFileExt = nullptr;
    QLineEdit* EditOrdner = nullptr;
    QToolButton* ButtonOrdnerWaehlen = nullptr;
    QToolButton* ButtonOrdnerOeffnen = nullptr;
    QRadioButton* RadioButtonSpeichern = nullptr;
    QRadioButton* RadioButtonAusfuhren = nullptr;
    QRadioButton* RadioButtonVersenden = nullptr;
    QLabel* LabelEMailAdresse = nullptr;
    QComboBox* ComboBoxEMailAdresse = nullptr;
    QLabel* LabelEMailAnrede = nullptr;
    QComboBox* ComboBoxEMailAnrede = nullptr;
    QLabel* LabelEMailHinweis1 = nullptr;
    QLabel* LabelEMailHinweis2 = nullptr;
    QCheckBox* CheckBoxAlarm = nullptr;
    QLineEdit* EditAlarmMinuten = nullptr;
    QWidget* UpDownAlarmMinuten = nullptr;
    QLabel* LabelAlarmMinuten = nullptr;
    QPushButton* ButtonAlarmMehr = nullptr;
    QWidget* PanelAlarmMehr = nullptr;
    QLabel* LabelAlarmText = nullptr;
    QComboBox* ComboBoxAlarmText = nullptr;
    QCheckBox* CheckBoxAlarmAkustisch = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonAbbrechen = nullptr;
    QPushButton* ButtonHilfe = nullptr;
    QAction* ActionOrdnerWaehlen = nullptr;
    QAction* ActionOrdnerOeffnen = nullptr;
    QAction* ActionAlarmMehr = nullptr;
    QAction* ActionHilfe = nullptr;
    QMenu* PopupMenu = nullptr;

protected:
    void contextMenuEvent(QContextMenuEvent* ereignis) override;
};

// The help topic of the dialog.
constexpr int ICalExportHilfeKontext = 1012;

// Runs the dialog over the result window with a copy of the export data; on OK the data take the dialog's
// values and the answer is true. The dialog is released in every case.
bool ICalExportOptionenAbfragen(QWidget* fenster, TICalExportDaten& daten);
