#pragma once
// TListenEditorHStPlanVULinienDialog ("Linienbezogene Logo- und Textvorgaben für Haltestellenfahrpläne"): the
// record dialog of HSTPVULIN.TXT: for a set of lines the left, info and right logos and the two footer
// lines of their stop timetables. Each logo field is an editable drop-down ("<kein Logo>" and the logos the
// program draws; other names may be typed) with a preview of the coloured logo beside it.
#include "timetable_window/listen/ListenEditorDatensatzEingaben.h"
#include "timetable_window/ui/listen/ListenEditorDatensatzDialog.h"

class QComboBox;
class QLabel;
class QLineEdit;

class TListenEditorHStPlanVULinienDialog : public TListenEditorDatensatzDialog {
    Q_OBJECT
public:
    explicit TListenEditorHStPlanVULinienDialog(QWidget* parent);

    void DatensatzAnzeigen() override;
    // The preview beside a logo field: the picture its text names, as high as the preview and as wide as
    // the picture's aspect ratio gives.
    void LogoVorschauZeigen(QComboBox* feld, QLabel* vorschau);
    THStPlanVULinieEingabe Eingabe() const;

    QLineEdit* EditLinien = nullptr;
    QComboBox* ComboBoxLogoLinks = nullptr;
    QComboBox* ComboBoxLogoInfo = nullptr;
    QComboBox* ComboBoxLogoRechts = nullptr;
    QLabel* ImageLogoLinks = nullptr;
    QLabel* ImageLogoInfo = nullptr;
    QLabel* ImageLogoRechts = nullptr;
    QLineEdit* EditTextOben = nullptr;
    QLineEdit* EditTextUnten = nullptr;

protected:
    bool FelderUebernehmen() override;
};

bool HStPlanVULinieDatensatzBearbeiten(QWidget* editor, TQDSRec* datensatz, bool nurAnsicht, int& navigation,
                                       bool mitNavigation);
