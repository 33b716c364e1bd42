#pragma once
// TListenEditorKomplFussnotenDialog ("Komplementäre Fußnoten"): the record dialog of the complementary
// footnotes, read as one sentence: "Gleiche Fahrten mit Fußnoten" [list] "zu einer Fahrt zusammenfassen mit
// Fußnote" [number], and a remark.
#include "timetable_window/listen/ListenEditorDatensatzEingaben.h"
#include "timetable_window/ui/listen/ListenEditorDatensatzDialog.h"

class QLineEdit;

class TListenEditorKomplFussnotenDialog : public TListenEditorDatensatzDialog {
    Q_OBJECT
public:
    explicit TListenEditorKomplFussnotenDialog(QWidget* parent);

    void DatensatzAnzeigen() override;
    TKomplFussnoteEingabe Eingabe() const;

    QLineEdit* EditKompl = nullptr;
    QLineEdit* EditFussnote = nullptr;
    QLineEdit* EditBemerkung = nullptr;

protected:
    bool FelderUebernehmen() override;
};

bool KomplFussnoteDatensatzBearbeiten(QWidget* editor, TQDSRec* datensatz, bool nurAnsicht, int& navigation,
                                      bool mitNavigation);
