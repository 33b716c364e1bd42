#pragma once
// TListenEditorUmsteigezeitDialog ("Umsteigezeiten"): the record dialog of the transfer times: at a stop,
// the least time between lines of the two lists (line names or patterns, explained by the "?" buttons),
// optionally only at night. The minutes lie between -1440 and 1440: a typed number beyond them is clamped
// when the field is left, a text that is no number gives the last valid value back.
#include <QtWidgets/QSpinBox>

#include "timetable_window/listen/ListenEditorDatensatzEingaben.h"
#include "timetable_window/ui/listen/ListenEditorDatensatzDialog.h"

class QCheckBox;
class QLineEdit;
class QToolButton;

// The spin field of the minutes: any whole number may be typed, leaving the field clamps it.
class TMinutenDrehfeld : public QSpinBox {
    Q_OBJECT
public:
    explicit TMinutenDrehfeld(QWidget* parent);

protected:
    QValidator::State validate(QString& text, int& pos) const override;
    void fixup(QString& text) const override;
    int valueFromText(const QString& text) const override;
};

class TListenEditorUmsteigezeitDialog : public TListenEditorDatensatzDialog {
    Q_OBJECT
public:
    explicit TListenEditorUmsteigezeitDialog(QWidget* parent);

    void DatensatzAnzeigen() override;
    TUmsteigezeitEingabe Eingabe();

    QCheckBox* CheckBoxAktiv = nullptr;
    QCheckBox* CheckBoxNacht = nullptr;
    QLineEdit* EditHaltestelle = nullptr;
    QLineEdit* EditLinien1 = nullptr;
    QToolButton* ButtonHilfeLinien1 = nullptr;
    QLineEdit* EditLinien2 = nullptr;
    QToolButton* ButtonHilfeLinien2 = nullptr;
    TMinutenDrehfeld* SpinEditMindestzeit = nullptr;
    QLineEdit* EditBemerkung = nullptr;

protected:
    bool FelderUebernehmen() override;
};

bool UmsteigezeitDatensatzBearbeiten(QWidget* editor, TQDSRec* datensatz, bool nurAnsicht, int& navigation,
                                     bool mitNavigation);
