#pragma once
// TVerkehrsunternehmenDialog ("Verkehrsunternehmen"): the record dialog of the operator editor: the short
// code, name and abbreviation, the address, telephone and telefax, homepage and e-mail address of one
// operator. The short code is taken over trimmed and in capitals and may hold only A-Z, 0-9 and '_'.
#include "timetable_window/listen/VerkehrsunternehmenEditorModell.h"
#include "timetable_window/ui/listen/ListenEditorDatensatzDialog.h"

class QLineEdit;

class TVerkehrsunternehmenDialog : public TListenEditorDatensatzDialog {
    Q_OBJECT
public:
    explicit TVerkehrsunternehmenDialog(QWidget* parent);

    void DatensatzAnzeigen() override;
    TVerkehrsunternehmenEingabe Eingabe() const;

    QLineEdit* EditVU = nullptr;
    QLineEdit* EditName = nullptr;
    QLineEdit* EditAbk = nullptr;
    QLineEdit* EditStrasse = nullptr;
    QLineEdit* EditOrt = nullptr;
    QLineEdit* EditTelefon = nullptr;
    QLineEdit* EditTelefax = nullptr;
    QLineEdit* EditInternet = nullptr;
    QLineEdit* EditEMail = nullptr;

protected:
    bool FelderUebernehmen() override;
};

// The record dialog operation of the operator editor.
bool VerkehrsunternehmenDatensatzBearbeiten(QWidget* editor, TQDSRec* datensatz, bool nurAnsicht,
                                            int& navigation, bool mitNavigation);
