#pragma once
// TFussnoteEingebenDialog "Fußnote eingeben": the footnote of one trip; "&Nächste" closes like OK and lets
// the caller step on to the next trip, "&Liste..." picks the footnote from the footnote table.
#include <QtWidgets/QDialog>

#include "timetable_window/editor/FussnoteEingebenDaten.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TFussnoteEingebenDialog : public QDialog {
    Q_OBJECT
public:
    explicit TFussnoteEingebenDialog(QWidget* owner = nullptr);

    // The label with the trip number, the footnote (empty for 0) and the state of "Keine Fußnote".
    void DatenAnzeigen();
    bool DatenUbernehmen();
    bool Ausfuehren();

    void ButtonOKClick();
    void ButtonNaechsteClick();
    void ButtonListeClick();
    void BitBtnKeineFussnoteClick();
    void EditFussnoteChange();

    TFussnoteEingebenDaten Daten;

    QLabel* LabelFussnote = nullptr;
    QLineEdit* EditFussnote = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonAbbrechen = nullptr;
    QPushButton* ButtonNaechste = nullptr;
    QPushButton* ButtonListe = nullptr;
    QPushButton* BitBtnKeineFussnote = nullptr;
};

// The footnote dialog over the owner; on OK (or "Nächste", or a footnote from the list) the data take the
// footnote and the next flag (true).
bool FussnoteEingeben(QWidget* owner, TFussnoteEingebenDaten& daten);
