#pragma once
// The record dialogs of the school-transport list editors: TBPVSchulenDialog ("Schule"),
// TBPVSchulerDialog ("Schüler") and TBPVGruppenMitgliedDialog ("Gruppenmitglied"). They share the list
// editors' record-dialog frame (working copy, OK, previous and next buttons with Verlassen 0/1/2) and add
// Ctrl+U / Ctrl+I (window shortcuts, seen before any control) for the previous and next buttons, the place pickers and the time arrows; what they check
// and take over is computed in school_statistics/editoren/BPVDatensatzEingabe.h.
#include <array>
#include <memory>
#include <string>

#include "timetable_window/ui/listen/ListenEditorDatensatzDialog.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QSpinBox;
class TBPVGruppenMitglied;
class TBPVSchule;
class TBPVSchulerRec;

// The shared part: the plain caption, the keys and the hints of the navigation buttons.
class TBPVDatensatzDialog : public TListenEditorDatensatzDialog {
    Q_OBJECT
public:
    TBPVDatensatzDialog(const std::string& titel, std::unique_ptr<TQDSRec> datensatz, QWidget* owner);
    // Caption and hints (after the frame set its own).
    void RahmenSetzen();
    int Verlassen() const { return Navigation; }

protected:
    // The same keys when they reach the dialog itself (a shortcut needs a shown window).
    void keyPressEvent(QKeyEvent* event) override;
    // A time edit with its arrow pair (up adds, down subtracts five minutes).
    QWidget* ZeitFeld(QLineEdit*& edit, const char* name);
};

class TBPVSchulenDialog : public TBPVDatensatzDialog {
    Q_OBJECT
public:
    explicit TBPVSchulenDialog(QWidget* owner);
    ~TBPVSchulenDialog() override;
    void DatensatzAnzeigen() override;
    void StopWaehlen(int k);
    void StopLoeschen(int k);
    bool Importfrage = false;
    std::unique_ptr<TBPVSchule> Referenz;

    QLineEdit* EditName = nullptr;
    QLineEdit* EditOrt = nullptr;
    QSpinBox* EditPuffer = nullptr;
    QCheckBox* CheckBoxAktiv = nullptr;
    std::array<QLineEdit*, 6> EditHSt{};
    std::array<QPushButton*, 6> BitBtnHSt{};
    std::array<QPushButton*, 6> BitBtnHStLoschen{};
    std::array<QLineEdit*, 6> EditHStASSNr{};
    std::array<QSpinBox*, 6> EditMin{};
    QLabel* LabelImportHinweis1 = nullptr;
    QLabel* LabelImportHinweis2 = nullptr;
    QLineEdit* EditAnfang1 = nullptr;
    QLineEdit* EditEnde1 = nullptr;
    QLineEdit* EditEnde2 = nullptr;
    QLineEdit* EditEnde3 = nullptr;

protected:
    bool FelderUebernehmen() override;
};

class TBPVSchulerDialog : public TBPVDatensatzDialog {
    Q_OBJECT
public:
    explicit TBPVSchulerDialog(QWidget* owner);
    void DatensatzAnzeigen() override;
    void HaltestelleWaehlen();
    void SchuleWaehlen();

    QLineEdit* EditName = nullptr;
    QLineEdit* EditWohnort = nullptr;
    QLineEdit* EditHSt = nullptr;
    QPushButton* BitBtnHSt = nullptr;
    QPushButton* BitBtnHStLoschen = nullptr;
    QLineEdit* EditHStASSNr = nullptr;
    QLineEdit* EditSchule = nullptr;
    QPushButton* BitBtnSchule = nullptr;
    QPushButton* BitBtnSchuleLoschen = nullptr;
    QLineEdit* EditAnfang = nullptr;
    QLineEdit* EditEnde = nullptr;

protected:
    bool FelderUebernehmen() override;
};

class TBPVGruppenMitgliedDialog : public TBPVDatensatzDialog {
    Q_OBJECT
public:
    explicit TBPVGruppenMitgliedDialog(QWidget* owner);
    void DatensatzAnzeigen() override;
    void MitgliedWaehlen();

    QLineEdit* EditGruppe = nullptr;
    QLineEdit* EditMitgliedName = nullptr;
    QPushButton* BitBtnMitgliedName = nullptr;
    QComboBox* ComboBoxMitgliedKat = nullptr;

protected:
    bool FelderUebernehmen() override;
};

// The openers: the record edited in its dialog (with or without the previous and next buttons; the school
// also with or without the import question). True on OK (also through previous / next), the record then
// replaced; verlassen tells how the dialog was left (0 OK, 1 previous, 2 next).
bool SchuleBearbeiten(QWidget* editor, TBPVSchule& schule, bool mitNavigation, bool importfrage, int& verlassen);
bool SchulerBearbeiten(QWidget* editor, TBPVSchulerRec& schuler, bool mitNavigation, int& verlassen);
bool GruppenMitgliedBearbeiten(QWidget* editor, TBPVGruppenMitglied& mitglied, bool mitNavigation, int& verlassen);
