#pragma once
// The record dialogs of the boarding hints:
//   - TListenEditorEinstiegshinweisDialog ("Einstiegshinweis"): at a stop, a passenger coming from some
//     lines and changing into others is advised where to leave the vehicle; the "?" buttons beside the
//     line lists explain the line patterns, with the exit pattern "-*";
//   - TListenEditorEinstiegshinweisUmdrehenDialog ("Umdrehen von Einstiegshinweisen"): a front or back hint
//     is reversed for a line running over a stretch on which the train changes direction (the marked,
//     negative stop).
// What they show and take over is computed by timetable_window/ListenEditorDatensatzEingaben.h.
#include "timetable_window/listen/ListenEditorDatensatzEingaben.h"
#include "timetable_window/ui/listen/ListenEditorDatensatzDialog.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QToolButton;

class TListenEditorEinstiegshinweisDialog : public TListenEditorDatensatzDialog {
    Q_OBJECT
public:
    explicit TListenEditorEinstiegshinweisDialog(QWidget* parent);

    void DatensatzAnzeigen() override;
    TEinstiegshinweisEingabe Eingabe() const;

    QCheckBox* CheckBoxAktiv = nullptr;
    QLineEdit* EditHaltestelle = nullptr;
    QComboBox* ComboBoxOrt = nullptr;
    QLineEdit* EditAusLinien = nullptr;
    QToolButton* ButtonHilfeAusLinien = nullptr;
    QLineEdit* EditEinLinien = nullptr;
    QToolButton* ButtonHilfeEinLinien = nullptr;
    QLineEdit* EditBemerkung = nullptr;

protected:
    bool FelderUebernehmen() override;
};

class TListenEditorEinstiegshinweisUmdrehenDialog : public TListenEditorDatensatzDialog {
    Q_OBJECT
public:
    explicit TListenEditorEinstiegshinweisUmdrehenDialog(QWidget* parent);

    void DatensatzAnzeigen() override;
    TEinstiegshinweisUmdrehenEingabe Eingabe() const;

    QCheckBox* CheckBoxAktiv = nullptr;
    QLineEdit* EditLinie = nullptr;
    QLineEdit* EditStrecke = nullptr;

protected:
    bool FelderUebernehmen() override;
};

bool EinstiegshinweisDatensatzBearbeiten(QWidget* editor, TQDSRec* datensatz, bool nurAnsicht,
                                         int& navigation, bool mitNavigation);
bool EinstiegshinweisUmdrehenDatensatzBearbeiten(QWidget* editor, TQDSRec* datensatz, bool nurAnsicht,
                                                 int& navigation, bool mitNavigation);
