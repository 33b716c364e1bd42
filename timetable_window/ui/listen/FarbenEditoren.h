#pragma once
// The list editors of the data folder's two system files and the colour record dialog:
//   THStPlanVULinienEditor  the logo and text presets of stop timetables (HSTPVULIN.TXT)
//   TFarbenEditor           the colour table (FARBSYS.TXT)
//   TListenEditorFarbenDialog "Farbe": one colour with RGB and CMYK previews and its HTML form.
// The openers show an open editor again, otherwise they read the file into a new one.
#include <QtWidgets/QWidget>

#include "timetable_window/listen/FarbenListenModelle.h"
#include "timetable_window/ui/listen/ListenEditor.h"
#include "timetable_window/ui/listen/ListenEditorDatensatzDialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

class THStPlanVULinienEditor : public TListenEditor {
    Q_OBJECT
public:
    explicit THStPlanVULinienEditor(QWidget* owner);
};

class TFarbenEditor : public TListenEditor {
    Q_OBJECT
public:
    explicit TFarbenEditor(QWidget* owner);
};

class TListenEditorFarbenDialog : public TListenEditorDatensatzDialog {
    Q_OBJECT
public:
    explicit TListenEditorFarbenDialog(QWidget* parent);

    void DatensatzAnzeigen() override;
    TFarbeEingabe Eingabe() const;
    // The RGB preview and the HTML field follow R, G, B; the CMYK preview follows C, M, Y, K.
    void RGBAktualisieren();
    void CMYKAktualisieren();
    // A typed HTML colour of six hexadecimal digits sets R, G and B.
    void EditHTMLChange();

    QLineEdit* EditFarbe = nullptr;
    QLineEdit* EditName = nullptr;
    QSpinBox* UpDownR = nullptr;
    QSpinBox* UpDownG = nullptr;
    QSpinBox* UpDownB = nullptr;
    QSpinBox* UpDownC = nullptr;
    QSpinBox* UpDownM = nullptr;
    QSpinBox* UpDownY = nullptr;
    QSpinBox* UpDownK = nullptr;
    QComboBox* ComboBoxFpbOnlineSymbolFarbString = nullptr;
    QLineEdit* EditDOSColor = nullptr;
    QLineEdit* EditHTML = nullptr;
    QLabel* PanelRGB1 = nullptr;
    QLabel* PanelRGB2 = nullptr;
    QLabel* PanelCMYK1 = nullptr;
    QLabel* PanelCMYK2 = nullptr;
    QLabel* LabelCMYK[3] = {};

protected:
    bool FelderUebernehmen() override;

private:
    bool FHTMLAendert = false;
};

bool FarbeDatensatzBearbeiten(QWidget* editor, TQDSRec* datensatz, bool nurAnsicht, int& navigation,
                              bool mitNavigation);

void HStPlanVULinienEditorOeffnen(QWidget* owner);
void FarbenEditorOeffnen(QWidget* owner);
