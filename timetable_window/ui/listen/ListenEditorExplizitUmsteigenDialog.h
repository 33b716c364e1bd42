#pragma once
// TListenEditorExplizitUmsteigenDialog ("Explizite Umsteigehaltestellen"): the record dialog of the explicit
// transfer stops: the lines and the stops at which a transfer between them is allowed.
#include "timetable_window/listen/ListenEditorDatensatzEingaben.h"
#include "timetable_window/ui/listen/ListenEditorDatensatzDialog.h"

class QLineEdit;

class TListenEditorExplizitUmsteigenDialog : public TListenEditorDatensatzDialog {
    Q_OBJECT
public:
    explicit TListenEditorExplizitUmsteigenDialog(QWidget* parent);

    void DatensatzAnzeigen() override;
    TExplizitUmsteigenEingabe Eingabe() const;

    QLineEdit* EditLinien = nullptr;
    QLineEdit* EditHaltestellen = nullptr;

protected:
    bool FelderUebernehmen() override;
};

bool ExplizitUmsteigenDatensatzBearbeiten(QWidget* editor, TQDSRec* datensatz, bool nurAnsicht,
                                          int& navigation, bool mitNavigation);
