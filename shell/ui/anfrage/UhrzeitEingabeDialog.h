#pragma once
// TUhrzeitEingabeDialog ("Uhrzeit eingeben"): the time part of a journey request: a departure or arrival
// time, a departure some minutes from now, or a range of departures or arrivals. What it computes lives
// in shell/anfrage/UhrzeitEingabe.h.
#include <QtWidgets/QDialog>

#include "shell/anfrage/UhrzeitEingabe.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTimer;
class QToolButton;
class TGrundEinstellungen;

// A spin control of two arrows beside an edit; each click calls back with up (true) or down.
class TUpDown : public QWidget {
    Q_OBJECT
public:
    explicit TUpDown(QWidget* parent);
    QToolButton* Hoch = nullptr;
    QToolButton* Runter = nullptr;
signals:
    void Klick(bool hoch);
};

class TUhrzeitEingabeDialog : public QDialog {
    Q_OBJECT
public:
    // grund: the basic settings whose quick-button minutes, spin step and arrival default the dialog
    // reads and writes at once.
    TUhrzeitEingabeDialog(TGrundEinstellungen& grund, QWidget* parent = nullptr);

    void AssistentModusSetzen(bool assistent);
    void ZeitSetzen(int art, int zeit1, int zeit2);
    // The values after the modal run (changed only by an accepted entry).
    const TUhrzeitWerte& Werte() const { return FWerte; }
    // Current time (hours 0-2 as 24-26) and clock hour/minute; read through the clock seam.
    int Jetzt() const;
    void JetztAnzeigen();

    // The entry as texts, and the check (true when refused: message shown, focus set, dialog stays).
    TUhrzeitFelder Felder() const;
    bool EingabePruefen();

    QRadioButton* RadioButtonAb = nullptr;
    QRadioButton* RadioButtonAn = nullptr;
    QLineEdit* EditZeit = nullptr;
    QLabel* LabelZeit = nullptr;
    TUpDown* UpDownZeit = nullptr;
    QRadioButton* RadioButtonAbIn = nullptr;
    QLineEdit* EditMin = nullptr;
    QLabel* LabelMin = nullptr;
    TUpDown* UpDownMin = nullptr;
    QRadioButton* RadioButtonZRAbfahrt = nullptr;
    QRadioButton* RadioButtonZRAnkunft = nullptr;
    QLabel* LabelZwischen = nullptr;
    QLineEdit* EditZRVon = nullptr;
    TUpDown* UpDownZRVon = nullptr;
    QLabel* LabelUnd = nullptr;
    QLineEdit* EditZRBis = nullptr;
    TUpDown* UpDownZRBis = nullptr;
    QLabel* LabelZRUhr = nullptr;
    QLabel* LabelAktZeit = nullptr;
    QTimer* Timer1 = nullptr;
    QPushButton* ButtonAbJetzt = nullptr;
    QPushButton* ButtonInXMinuten = nullptr;
    QPushButton* ButtonInYMinuten = nullptr;
    QCheckBox* CheckBoxAnkunftBisAlsVoreinstellung = nullptr;
    QLabel* LabelBelegung = nullptr;
    QLineEdit* MaskEditX = nullptr;
    QLineEdit* MaskEditY = nullptr;
    QPushButton* ButtonBtnUbernehmen = nullptr;
    QLabel* LabelDreh = nullptr;
    QLineEdit* MaskEditDrehEinh = nullptr;
    QLabel* LabelDrehMin = nullptr;
    QPushButton* ButtonDrehEinhUbernehmen = nullptr;
    QPushButton* BitBtnEinstellungenEinblenden = nullptr;
    QMenu* PopupMenu = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonAbbrechen = nullptr;
    QPushButton* ButtonZuruck = nullptr;
    QPushButton* ButtonHilfe = nullptr;

    void RadioButtonClick();
    void ButtonOKClick();
    void ButtonZuruckClick();
    void ButtonAbJetztClick();
    void ButtonInXMinutenClick();
    void ButtonInYMinutenClick();
    void UpDownZeitClick(QLineEdit* edit, bool hoch);
    void UpDownMinClick(bool hoch);
    void CheckBoxAnkunftBisAlsVoreinstellungClick();
    void ButtonBtnUbernehmenClick();
    void ButtonDrehEinhUbernehmenClick();
    void BitBtnEinstellungenEinblendenClick();
    void ButtonHilfeClick();

protected:
    // The dialog opens with the focus in the time field of the checked mode, its text selected, so that
    // the time typed first goes there.
    void showEvent(QShowEvent* ereignis) override;

private:
    void Annehmen(int ergebnis);
    void SchnellKnopf(int minuten);
    void EditorBelegungZeigen(bool sichtbar);
    void EditorDrehZeigen(bool sichtbar);
    TGrundEinstellungen& FGrund;
    TUhrzeitWerte FWerte;
};
