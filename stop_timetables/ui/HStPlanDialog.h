#pragma once
// THStPlanDialog "Haltestellenfahrpläne": the modal dialog in which the user sets up a stop-timetable run
// before it is shown or printed from the line-timetable window. It edits its own copy of the settings on
// eight pages, offers presets per operator and format, resets the reference list of differential
// printing and checks the input before it lets the user go on. HStPlanDialogAusfuhren runs it.
#include <QtWidgets/QDialog>
#include <array>
#include <cstdint>
#include <string>

#include "stop_timetables/modell/HStPlanDaten.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;
class TFarbSchemaFrame;
class TSchriftartenFrame;

class THStPlanDialog : public QDialog {
    Q_OBJECT

public:
    explicit THStPlanDialog(QWidget* owner = nullptr);
    ~THStPlanDialog() override;

    // The captions of the single and batch choices for the stop, the line key and whether rows are marked;
    // the batch choices are enabled only when batches are allowed.
    void FuerAufrufVorbereiten(bool massendruck, std::int32_t hst, const std::string& linie, bool markiert);

    // Settings to controls, and back (false when a check failed; the dialog then stays open).
    void DatenAnzeigen();
    bool DatenUebernehmen(THStPlanEinstellungen& daten, bool nurUebernehmen);
    // The enabled state of the controls by layout and by the boxes beside them.
    void SteuerelementeAktualisieren();
    // The quantity code the page shows: 0 with "Einzeldruck", else the chosen batch button.
    std::int32_t MengeLesen() const;
    // The layout of the chosen format button.
    std::int32_t LayoutLesen() const;

    void ButtonOKClick();
    void ButtonUbernehmenClick();
    void EinzelMassendruckClick();
    void ButtonHStListeClick();
    void ButtonDiffDruckListeClick();
    void ButtonAlleLinienClick();
    void ButtonAlleHStLinienHinzufugenClick();
    void ButtonDiffDruckListeLoschenClick();
    void CheckBoxWeitereHStAlsFussnoteClick();
    void PlatzhalterClick(const std::string& name);
    void DatumsfeldSchritt(QLineEdit* feld, int tage);

    THStPlanDaten Daten;

    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheetAllgemein = nullptr;
    QWidget* TabSheetMassendruck = nullptr;
    QWidget* TabSheetOptionen = nullptr;
    QWidget* TabSheetFahrten = nullptr;
    QWidget* TabSheetFarben = nullptr;
    QWidget* TabSheetSchriftarten = nullptr;
    QWidget* TabSheetPapier = nullptr;
    QWidget* TabSheetErweitert = nullptr;

    // Allgemein
    QGroupBox* GroupBoxMenge = nullptr;
    QRadioButton* RadioButtonEinzeldruck = nullptr;
    QRadioButton* RadioButtonMassendruck = nullptr;
    QGroupBox* GroupBoxFormat = nullptr;
    QRadioButton* RadioButtonFormatStadt = nullptr;
    QRadioButton* RadioButtonFormatRegional = nullptr;
    QRadioButton* RadioButtonFormatWKJ = nullptr;
    QCheckBox* CheckBoxAufVordruck = nullptr;
    QCheckBox* CheckBoxFehldruck2022 = nullptr;
    QRadioButton* RadioButtonFormatRUR = nullptr;
    QRadioButton* RadioButtonFormatQKB = nullptr;
    QRadioButton* RadioButtonFormatQuorada = nullptr;
    QRadioButton* RadioButtonFormatTKRW = nullptr;
    QCheckBox* CheckBoxPreisstufen = nullptr;
    QRadioButton* RadioButtonTasten = nullptr;
    QRadioButton* RadioButtonFahrpreise = nullptr;
    QRadioButton* RadioButtonTarifgebiet = nullptr;
    QCheckBox* CheckBoxTarifzonen = nullptr;
    QGroupBox* GroupBoxOptionen = nullptr;
    QCheckBox* CheckBoxAlleMasten = nullptr;
    QCheckBox* CheckBoxAlleGleichenMasten = nullptr;

    // Massendruck
    QRadioButton* RadioButtonEineHSt = nullptr;
    QRadioButton* RadioButtonAlleHStLFP = nullptr;
    QRadioButton* RadioButtonHStListe = nullptr;
    QLineEdit* EditHStListe = nullptr;
    QToolButton* ButtonHStListe = nullptr;
    QRadioButton* RadioButtonEineHStAlleLinien = nullptr;
    QRadioButton* RadioButtonAlleHStLinien = nullptr;
    QLineEdit* EditAlleHStLinien = nullptr;
    QToolButton* ButtonAlleLinien = nullptr;
    QToolButton* ButtonAlleHStLinienHinzufugen = nullptr;
    QRadioButton* RadioButtonAlleHSt = nullptr;
    QRadioButton* RadioButtonLinienHSt = nullptr;
    QCheckBox* CheckBoxHStListeFurPHPSpeichern = nullptr;
    QLineEdit* EditDiffDruckListe = nullptr;
    QToolButton* ButtonDiffDruckListe = nullptr;
    QCheckBox* CheckBoxDifferenzdruck = nullptr;
    QCheckBox* CheckBoxDiffDruckReferenzSchreiben = nullptr;
    QPushButton* ButtonDiffDruckListeLoschen = nullptr;
    QCheckBox* CheckBoxStatistik = nullptr;

    // Optionen
    QCheckBox* CheckBoxQRCodeDrucken = nullptr;
    QLabel* LabelQRCodeText = nullptr;
    QLineEdit* EditQRCodeText = nullptr;
    QPushButton* BitBtnPlatzhalterHinzufugen = nullptr;
    QLineEdit* EditQRCodeUberschrift = nullptr;
    QLineEdit* EditQRCodeUnterschrift = nullptr;
    QCheckBox* CheckBoxStandortImKopf = nullptr;
    QCheckBox* CheckBoxStandortGross = nullptr;
    QCheckBox* CheckBoxLangeNamen = nullptr;
    QCheckBox* CheckBoxGekurztGestrichelt = nullptr;
    QCheckBox* CheckBoxMit0UhrBeginnen = nullptr;
    QToolButton* ButtonMit0UhrBeginnenHinweis = nullptr;
    QRadioButton* RadioButtonStandardwoche = nullptr;
    QRadioButton* RadioButtonWochenfeiertage = nullptr;
    QLabel* LabelFzDarstellung = nullptr;
    QRadioButton* RadioButtonFzLinienwege = nullptr;
    QRadioButton* RadioButtonFzMinMax = nullptr;
    QCheckBox* CheckBoxKurzanleitung = nullptr;
    QCheckBox* CheckBoxNurOrteImKopf = nullptr;
    QCheckBox* CheckBoxWeitereHStAlsFussnote = nullptr;
    QCheckBox* CheckBoxLinieMitFALinien = nullptr;

    // Fahrten
    QLineEdit* EditZeitraumVon = nullptr;
    QLineEdit* EditZeitraumBis = nullptr;
    QLineEdit* EditNurFussnoten = nullptr;
    QLineEdit* EditNichtFussnoten = nullptr;
    QLineEdit* EditOhneFussnoten = nullptr;
    QLineEdit* EditNurLinie = nullptr;
    QCheckBox* CheckBoxDeaktiviertIgnorieren = nullptr;
    QCheckBox* CheckBoxFurAushangDeaktiviertIgnorieren = nullptr;
    QListWidget* CheckListBoxPerioden = nullptr;

    // Farben, Schriftarten
    TFarbSchemaFrame* FarbSchemaFrame = nullptr;
    TSchriftartenFrame* SchriftartenFrame = nullptr;

    // Papier
    QLineEdit* EditObererRand = nullptr;
    QLineEdit* EditLinkerRand = nullptr;
    QLineEdit* EditHohenskalierung = nullptr;
    std::array<QRadioButton*, 4> RadioButtonPapier{};  // A4Hoch, A5Quer, A5Hoch, A6Hoch
    QLabel* PanelA4Hoch = nullptr;
    QLabel* PanelA5Quer = nullptr;
    QLabel* PanelA5Hoch = nullptr;
    QLabel* PanelA6Hoch = nullptr;

    // Erweitert
    QCheckBox* CheckBoxInfoText = nullptr;
    QLabel* LabelText = nullptr;
    QLineEdit* EditInfoText = nullptr;
    std::array<QToolButton*, 3> ButtonInfoText{};
    QCheckBox* CheckBoxLinienInfoTexte = nullptr;
    QRadioButton* RadioButtonGZeitAutoVonBis = nullptr;
    QRadioButton* RadioButtonGZeitAutoAb = nullptr;
    QRadioButton* RadioButtonGZeitVonBis = nullptr;
    QLineEdit* EditGZeitVonBisVon = nullptr;
    QLineEdit* EditGZeitVonBisBis = nullptr;
    QRadioButton* RadioButtonGZeitAb = nullptr;
    QLineEdit* EditGZeitAb = nullptr;
    QRadioButton* RadioButtonGZeitFrei = nullptr;
    QComboBox* ComboBoxGZeitFrei = nullptr;
    QLabel* LabelRiAngabeFrei = nullptr;
    QComboBox* ComboBoxRiAngabeFrei = nullptr;
    std::array<QLineEdit*, 4> EditZeile{};
    QLabel* LabelZeile3 = nullptr;
    QLabel* LabelZeile4 = nullptr;
    QComboBox* ComboBoxLogoLinks = nullptr;
    QComboBox* ComboBoxLogoRechts = nullptr;
    QCheckBox* CheckBoxLogoInfo = nullptr;
    QCheckBox* CheckBoxNachtBusNetzplan = nullptr;
    QCheckBox* CheckBoxVULinVerwenden = nullptr;

    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonUbernehmen = nullptr;
    QPushButton* BitBtnVoreinstellungen = nullptr;
    QMenu* PopupMenuVoreinstellungen = nullptr;
    QMenu* PopupMenuPlatzhalter = nullptr;

private:
    QWidget* SeiteAllgemein();
    QWidget* SeiteMassendruck();
    QWidget* SeiteOptionen();
    QWidget* SeiteFahrten();
    QWidget* SeitePapier();
    QWidget* SeiteErweitert();
    void MenuesAnlegen();
    void SeiteOeffnen();
    void PapierBeispielAktualisieren();

    QButtonGroup* FEinzelMassen = nullptr;
    QButtonGroup* FFormat = nullptr;
    QButtonGroup* FPreisangabe = nullptr;
    QButtonGroup* FMenge = nullptr;
    QButtonGroup* FSpatFahrt = nullptr;
    QButtonGroup* FFahrzeit = nullptr;
    QButtonGroup* FGZeit = nullptr;
    QButtonGroup* FPapier = nullptr;
};

// Runs the dialog over the window on the settings: batch choices only when massendruck; the stop (shown
// number) and the line key fill the captions. The dialog's settings go back into daten in every case;
// true when the user left with OK.
bool HStPlanDialogAusfuhren(QWidget* fenster, THStPlanEinstellungen& daten, bool massendruck,
                            std::int32_t hst, const std::string& linie, bool markiert);
