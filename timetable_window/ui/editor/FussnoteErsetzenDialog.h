#pragma once
// TFussnoteErsetzenDialog "Fußnote ersetzen": the footnote searched for and the one put in its place in
// every trip. What OK checks lives in timetable_window/FussnoteErsetzenDaten.h.
#include <QtWidgets/QDialog>

#include "timetable_window/editor/FussnoteErsetzenDaten.h"

class QLineEdit;
class QPushButton;

class TFussnoteErsetzenDialog : public QDialog {
    Q_OBJECT
public:
    explicit TFussnoteErsetzenDialog(QWidget* owner = nullptr);

    void DatenAnzeigen();
    bool DatenUbernehmen();
    bool Ausfuehren();
    void ButtonOKClick();

    TFussnoteErsetzenDaten Daten;

    QLineEdit* EditFussnoteAlt = nullptr;
    QLineEdit* EditFussnoteNeu = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonAbbrechen = nullptr;
};

// The replacement dialog over the owner; on OK the data take both numbers (true).
bool FussnoteErsetzenAbfragen(QWidget* owner, TFussnoteErsetzenDaten& daten);
