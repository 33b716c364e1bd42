#pragma once
// TListenEditorSondertageDialog ("Sondertag"): the record dialog of the special days: number and name; the
// calendar letters follow the number as it is typed (KalenderbuchstabenBerechnen), while a stored value
// shows unchanged until the number is edited.
#include "timetable_window/listen/ListenEditorDatensatzEingaben.h"
#include "timetable_window/ui/listen/ListenEditorDatensatzDialog.h"

class QLineEdit;

class TListenEditorSondertageDialog : public TListenEditorDatensatzDialog {
    Q_OBJECT
public:
    explicit TListenEditorSondertageDialog(QWidget* parent);

    void DatensatzAnzeigen() override;
    // The letter field from the number field.
    void KalenderbuchstabenBerechnen();
    TSondertagEingabe Eingabe() const;

    QLineEdit* EditNummer = nullptr;
    QLineEdit* EditName = nullptr;
    QLineEdit* EditKalenderbuchstabe = nullptr;

protected:
    bool FelderUebernehmen() override;
};

bool SondertagDatensatzBearbeiten(QWidget* editor, TQDSRec* datensatz, bool nurAnsicht, int& navigation,
                                  bool mitNavigation);
