#pragma once
// TBuchplanDialog "Linienfahrpläne": the modal options dialog of the book-form line timetable, shown before
// it is printed, put into the print tray, exported or copied. It edits the book options of the editor
// settings and, through TFarbSystemFrame, the device colour system; it reads them when it is created and
// writes them back on "OK" and "Übernehmen". BuchplanDialogAusfuehren runs it.
#include <QtWidgets/QDialog>
#include <QtWidgets/QWidget>
#include <string>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class TFarbSystemFrame;

// The sample box: draws the symbols as the options would print them.
class TBuchplanMuster : public QWidget {
    Q_OBJECT

public:
    explicit TBuchplanMuster(QWidget* owner) : QWidget(owner) {}
    bool VMSymbole = true;
    bool Liniensymbole = true;
    bool Farbig = false;
    bool Invers = false;
    // The text drawn, for the options above.
    std::string MusterText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class TBuchplanDialog : public QDialog {
    Q_OBJECT

public:
    explicit TBuchplanDialog(QWidget* owner = nullptr);
    ~TBuchplanDialog() override;

    // 1: the export (tab "Allgemein" hidden, columns per block editable); any other: print.
    void ModusSetzen(int modus);
    int Modus() const { return FModus; }

    // The settings into the controls.
    void Laden();
    // The controls into the settings; false (nothing applied) when an input is invalid, after its message.
    bool Anwenden();
    void ButtonOKClick();
    void ButtonUbernehmenClick();
    void SymbolClick();
    void done(int ergebnis) override;

    QTabWidget* PageControl = nullptr;
    QWidget* TabSheetIndividuell = nullptr;
    QWidget* TabSheetFahrten = nullptr;
    QWidget* TabSheetAllgemein = nullptr;
    QWidget* TabSheetFarbsystem = nullptr;

    QGroupBox* GroupBoxOptionen = nullptr;
    QCheckBox* CheckBoxTakte = nullptr;
    QCheckBox* CheckBoxLinienInfoTexte = nullptr;
    QCheckBox* CheckBoxKeineLeerzeilen = nullptr;
    QCheckBox* CheckBox24Uhr = nullptr;
    QCheckBox* CheckBoxMobHinweise = nullptr;
    QCheckBox* CheckBoxAbfahrtsbereiche = nullptr;
    QLabel* LabelSpaltenProBlock = nullptr;
    QSpinBox* UpDownSpaltenProBlock = nullptr;

    QLineEdit* EditVon = nullptr;
    QLineEdit* EditBis = nullptr;
    QLineEdit* EditNurLinie = nullptr;
    QCheckBox* CheckBoxDeaktivierte = nullptr;
    QLineEdit* EditNurFussnoten = nullptr;
    QLineEdit* EditNichtFussnoten = nullptr;

    QCheckBox* CheckBoxLiniensymbole = nullptr;
    QCheckBox* CheckBoxVMSymbole = nullptr;
    QCheckBox* CheckBoxFarbig = nullptr;
    QCheckBox* CheckBoxInvers = nullptr;
    TBuchplanMuster* Muster = nullptr;
    QComboBox* ComboBoxTabSchriftart = nullptr;

    TFarbSystemFrame* FarbSystemFrame = nullptr;

    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonAbbrechen = nullptr;
    QPushButton* ButtonUbernehmen = nullptr;

private:
    int FModus = 0;
};

// Shows the dialog modally in the mode (-1 counts as 0); true on OK.
bool BuchplanDialogAusfuehren(QWidget* fenster, int modus);
