#pragma once
// TListenEditorSuchenDialog ("Suchen"): the search dialog of the list editors. It works on its own copy of
// the shared search settings and copies it back only on OK. For the text view the range, the direction,
// "Nur ganze &Zellen suchen" and "&Alle suchen und auflisten" are disabled. OK with an empty search text
// is refused with "Es wurde kein Suchtext eingegeben."; otherwise the text goes to the top of the history.
#include <QtWidgets/QDialog>

#include "settings/module/ListenEditorSuchenDaten.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

class TListenEditorSuchenDialog : public QDialog {
    Q_OBJECT
public:
    TListenEditorSuchenDialog(QWidget* parent, bool textAnsicht);

    // The controls from the data / the controls into the data.
    void DatenAnzeigen();
    void DatenUebernehmen();
    void ButtonOKClick();

    TListenEditorSuchenDaten Daten;
    bool TextAnsicht;

    QComboBox* ComboBoxSuchtext = nullptr;
    QGroupBox* GroupBoxBereich = nullptr;
    QRadioButton* RadioButtonAlleSpalten = nullptr;
    QRadioButton* RadioButtonAktuelleSpalte = nullptr;
    QGroupBox* GroupBoxBeginn = nullptr;
    QRadioButton* RadioButtonVonVorne = nullptr;
    QRadioButton* RadioButtonAbHier = nullptr;
    QGroupBox* GroupBoxRichtung = nullptr;
    QRadioButton* RadioButtonRueckwaerts = nullptr;
    QRadioButton* RadioButtonVorwaerts = nullptr;
    QGroupBox* GroupBoxOptionen = nullptr;
    QCheckBox* CheckBoxGrossKlein = nullptr;
    QCheckBox* CheckBoxGanzeZellen = nullptr;
    QCheckBox* CheckBoxAuflisten = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonAbbrechen = nullptr;
};

// Runs the dialog over the editor (a third down) on a copy of the search settings; true on OK, when the
// settings have been copied back.
bool ListenEditorSuchenDialogAusfuehren(QWidget* editor, TListenEditorSuchenDaten& daten, bool textAnsicht);
