#pragma once
// TListenEditorLinienInfoDialog ("Linieninfo"): the record dialog of the list of line-information texts.
// A text for lines, stops and posts is placed as a head note, a footnote or a sticker of given position and
// size, optionally only on some kinds of timetable output. The sticker fields are enabled only while the
// position is "Aufkleber (A)". What it shows and takes over is computed by
// timetable_window/ListenEditorDatensatzEingaben.h.
#include "timetable_window/listen/ListenEditorDatensatzEingaben.h"
#include "timetable_window/ui/listen/ListenEditorDatensatzDialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;

class TListenEditorLinienInfoDialog : public TListenEditorDatensatzDialog {
    Q_OBJECT
public:
    explicit TListenEditorLinienInfoDialog(QWidget* parent);

    void DatensatzAnzeigen() override;
    // The four sticker edits with their labels and units enabled only for "Aufkleber (A)".
    void AufkleberFelderSchalten();
    TLinienInfoEingabe Eingabe() const;

    QCheckBox* CheckBoxAktiv = nullptr;
    QComboBox* ComboBoxPosition = nullptr;
    QListWidget* CheckListBoxVerwendung = nullptr;
    QLineEdit* EditAufkleber[4] = {};  // left, top, width, height
    QLabel* LabelAufkleber[4] = {};
    QLabel* LabelAufkleberCm[4] = {};
    QPlainTextEdit* MemoLinien = nullptr;
    QLineEdit* EditHaltestellen = nullptr;
    QLineEdit* EditMasten = nullptr;
    QPlainTextEdit* MemoText = nullptr;

protected:
    bool FelderUebernehmen() override;
};

bool LinienInfoDatensatzBearbeiten(QWidget* editor, TQDSRec* datensatz, bool nurAnsicht, int& navigation,
                                   bool mitNavigation);
