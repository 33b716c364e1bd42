#pragma once
// THStAttributeEingebenDialog "Haltestellenattribute": the footnote and the flags of one stop row;
// "N&ächste" closes like OK and lets the caller step on to the next row. What OK checks lives in
// timetable_window/HStAttributeEingebenDaten.h.
#include <QtWidgets/QDialog>
#include <array>

#include "timetable_window/editor/HStAttributeEingebenDaten.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class THStAttributeEingebenDialog : public QDialog {
    Q_OBJECT
public:
    explicit THStAttributeEingebenDialog(QWidget* owner = nullptr);

    void DatenAnzeigen();
    bool DatenUbernehmen();
    bool Ausfuehren();
    // The control of a focus code: 2 "Doppelter Ringabschnitt", else the footnote.
    QWidget* FokusFeld(int fokus) const;

    void ButtonOKClick();
    void ActionNaechsteHStExecute();
    void ActionFussnoteAusListeExecute();
    void ActionKeineFussnoteExecute();
    void EditFussnoteChange();

    THStAttributeEingebenDaten Daten;
    int Fokus = 0;

    QLabel* LabelHStPos = nullptr;
    QLineEdit* EditFussnote = nullptr;
    // The check boxes of HStAttributBits, bit 0 first; those the user may not change are disabled.
    std::array<QCheckBox*, HStAttributBits.size()> CheckBoxen{};
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonAbbrechen = nullptr;
    QPushButton* ButtonNaechste = nullptr;
    QPushButton* ButtonListe = nullptr;
    QPushButton* BitBtnKeineFussnote = nullptr;

protected:
    void showEvent(QShowEvent* ereignis) override;
};

// The stop-attribute dialog over the owner with the focus on the field of the code; on OK or "Nächste"
// the data take the dialog's values (true).
bool HStAttributeEingeben(QWidget* owner, int fokus, THStAttributeEingebenDaten& daten);
