#pragma once
// TListenEditorLinienVerkehrsunternehmenDialog ("Linienverkehrsunternehmen"): the record dialog of the line
// operators: a line and the codes of the operators that run it.
#include "timetable_window/listen/ListenEditorDatensatzEingaben.h"
#include "timetable_window/ui/listen/ListenEditorDatensatzDialog.h"

class QLineEdit;

class TListenEditorLinienVerkehrsunternehmenDialog : public TListenEditorDatensatzDialog {
    Q_OBJECT
public:
    explicit TListenEditorLinienVerkehrsunternehmenDialog(QWidget* parent);

    void DatensatzAnzeigen() override;
    TLinienVerkehrsunternehmenEingabe Eingabe() const;

    QLineEdit* EditLinie = nullptr;
    QLineEdit* EditUnternehmen = nullptr;

protected:
    bool FelderUebernehmen() override;
};

bool LinienVerkehrsunternehmenDatensatzBearbeiten(QWidget* editor, TQDSRec* datensatz, bool nurAnsicht,
                                                  int& navigation, bool mitNavigation);
