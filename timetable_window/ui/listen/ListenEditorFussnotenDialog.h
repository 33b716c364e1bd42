#pragma once
// TListenEditorFussnotenDialog ("Fußnote"): the record dialog of the footnote list editor. Beyond the
// plain fields it offers colour and letter with live previews, the two restricted sections with their
// operating-day expressions and stop ranges, the period, and the footnotes that replace this one when a
// late trip is carried over to the following day, chosen among the footnotes of the same table. What it
// shows and takes over is computed by timetable_window/ListenEditorFussnotenEingabe.h.
#include <QtWidgets/QWidget>

#include "timetable_window/listen/ListenEditorFussnotenEingabe.h"
#include "timetable_window/ui/listen/ListenEditorDatensatzDialog.h"

class QComboBox;
class QLineEdit;
class TFussnoten;

// A preview of the footnote: a letter in a black circle or a number in a small black box.
class TFussnotenVorschau : public QWidget {
    Q_OBJECT
public:
    TFussnotenVorschau(bool rund, QWidget* parent);
    void Setzen(const QString& text, const QColor& farbe);
    QString Text() const { return FText; }
    QColor Farbe() const { return FFarbe; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool FRund;
    QString FText;
    QColor FFarbe = Qt::white;
};

class TListenEditorFussnotenDialog : public TListenEditorDatensatzDialog {
    Q_OBJECT
public:
    explicit TListenEditorFussnotenDialog(QWidget* parent);

    void DatensatzAnzeigen() override;
    // The previews of letter and number after a change of number, letter, colour or period.
    void VorschauAktualisieren();
    // The fields as typed.
    TFussnotenEingabe Eingabe() const;

    // The footnote table the edited record belongs to (its footnotes are the replacement choices), or none.
    const TFussnoten* FussnotenTabelle = nullptr;
    TFussnotenAuswahl Auswahl;

    QLineEdit* EditNummer = nullptr;
    QComboBox* ComboBoxBuchstabe = nullptr;
    QComboBox* ComboBoxFarbe = nullptr;
    QLineEdit* EditText = nullptr;
    QLineEdit* EditSondertext = nullptr;
    QComboBox* ComboBoxFunktion = nullptr;
    QLineEdit* EditBetriebstage1 = nullptr;
    QLineEdit* EditVonHSt1 = nullptr;
    QLineEdit* EditBisHSt1 = nullptr;
    QLineEdit* EditBetriebstage2 = nullptr;
    QLineEdit* EditVonHSt2 = nullptr;
    QLineEdit* EditBisHSt2 = nullptr;
    QComboBox* ComboBoxPeriode = nullptr;
    QComboBox* ComboBoxErsatz[3] = {};
    TFussnotenVorschau* VorschauBuchstabe = nullptr;
    TFussnotenVorschau* VorschauNummer = nullptr;

protected:
    bool FelderUebernehmen() override;

private:
    void ListeFuellen(QComboBox* box, const TAuswahlListe& liste);
};

// The record dialog of the footnote list: the dialog for the footnote, its replacement choices taken
// from the record's table when that is a footnote table.
bool FussnoteDatensatzBearbeiten(QWidget* editor, TQDSRec* datensatz, bool nurAnsicht, int& navigation,
                                 bool mitNavigation);
