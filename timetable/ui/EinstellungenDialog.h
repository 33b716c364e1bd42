#pragma once
// TEinstellungenDialog "Einstellungen von Quorada": the general settings in six tabs. It copies the
// values of the global settings into its controls when it opens and copies them back on OK, after the
// input checks; nothing is written to the registry here (the settings aggregate stores them at the end
// of the run).
#include <QtWidgets/QDialog>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QToolButton;
class TQuoradaEinstellungen;

class TEinstellungenDialog : public QDialog {
    Q_OBJECT

public:
    explicit TEinstellungenDialog(QWidget* owner);
    ~TEinstellungenDialog() override;

    // Fills the controls and shows the dialog modally (through the modal seam); true when it closed with OK.
    bool Ausfuehren();
    // Copies every setting into its control.
    void EinstellungenAnzeigen();
    // Checks the input, asks about a restart and copies every control back; true when taken over.
    bool EinstellungenUebernehmen();
    // Remembers the stop and shows its name, or "<keine>" for 0 or a stop the stop list lacks.
    void HierHaltestelleSetzen(std::int32_t nummer);
    // Remembers the name and draws that icon of the program on the symbol picture.
    void SymbolZeigen(const std::string& name);
    // The period of the selected tariff-period entry, -1 when none is selected.
    int TarifPeriodeLesen() const;
    // Selects the entry of that period; none when there is no such entry.
    void TarifPeriodeSetzen(int periode);
    // The enabled state of the dependent controls.
    void SteuerelementeAktualisieren();

    std::int32_t HierHaltestelle() const { return FHierHaltestelle; }
    const std::string& SymbolName() const { return FSymbolName; }
    bool NeustartGewuenscht() const { return FNeustart; }

    // Handlers.
    void ButtonOKClick();
    void BitBtnHStHierClick();
    void ButtonEwigeListeSuchenClick();
    void ButtonSymbolAndernClick();
    void RadioButtonKopfartNormalMitFixZusatzClick();
    void CheckBoxHStPlanMit0UhrBeginnenHinweisZeigenClick();
    void ButtonAlleMeldungenAktivierenClick();
    void LabelOSMOrgClick();
    void LabelOSMDeClick();
    void ButtonOSMURLClick();

    QTabWidget* PageControl = nullptr;

    // "Allgemein"
    QLabel* LabelHStHierName = nullptr;
    // The frame around the stop: a line in the themed edit-border colour under a visual style, else sunken.
    QFrame* PanelHStHier = nullptr;
    QToolButton* BitBtnHStHier = nullptr;
    QComboBox* ComboBoxTarifPeriode = nullptr;
    QLabel* ImageSymbol = nullptr;
    QPushButton* ButtonSymbolAndern = nullptr;
    QCheckBox* CheckBoxLinienfarben = nullptr;
    QCheckBox* CheckBoxFlacheSpeedButtons = nullptr;
    QCheckBox* CheckBoxHStWahlMitVXStrassen = nullptr;
    QCheckBox* CheckBoxHStWahlMitUmlStrassen = nullptr;
    QCheckBox* CheckBoxHStWahlMitEinrichtungen = nullptr;
    QCheckBox* CheckBoxAktZeitBeimLaden = nullptr;
    QCheckBox* CheckBoxSystemanimationen = nullptr;
    QCheckBox* CheckBoxKatFarben = nullptr;
    QCheckBox* CheckBoxUhrzeitDIN5008 = nullptr;
    QCheckBox* CheckBoxFensterInTaskLeiste = nullptr;
    QCheckBox* CheckBoxZuletztBenutzteOrteMerken = nullptr;
    QCheckBox* CheckBoxUpdateQueryAtStartup = nullptr;

    // "Fahrpläne"
    QLineEdit* EditObererRand = nullptr;
    QComboBox* ComboBoxSFSchriftart = nullptr;
    QComboBox* ComboBoxEditorSchriftart = nullptr;
    QCheckBox* CheckBoxSchriftGross = nullptr;
    QRadioButton* RadioButtonKopfartNormal = nullptr;
    QRadioButton* RadioButtonKopfartNormalMitFixZusatz = nullptr;
    QRadioButton* RadioButtonKopfartBrief = nullptr;
    QRadioButton* RadioButtonKopfartNormalMitVarZusatz = nullptr;
    QLabel* LabelZusatz = nullptr;
    QLineEdit* EditZusatz = nullptr;
    QCheckBox* CheckBoxPersFahrplanVMSymbole = nullptr;
    QLineEdit* EditGrauwert = nullptr;

    // "Meldungen"
    QCheckBox* CheckBoxHStPlanMit0UhrBeginnenHinweisZeigen = nullptr;
    QCheckBox* CheckBoxHStPlanHStAlsFussnoteHinweisZeigen = nullptr;
    QCheckBox* CheckBoxFAusgabeLangeKopierenMeldung = nullptr;
    QCheckBox* CheckBoxFAusgabeLangeKopierenTelviraMeldung = nullptr;
    QCheckBox* CheckBoxStadtplanOnlineHinweis = nullptr;
    QCheckBox* CheckBoxQRCodeHinweis = nullptr;
    QCheckBox* CheckBoxMehrUmstZeitHinweis = nullptr;
    QCheckBox* CheckBoxTraveltainerMeldung = nullptr;
    QPushButton* ButtonAlleMeldungenAktivieren = nullptr;

    // "Erweitert"
    QSpinBox* SpinEditUmsteigezeit = nullptr;
    QLineEdit* EditEwigeListe = nullptr;
    QPushButton* ButtonEwigeListeSuchen = nullptr;
    std::array<QLineEdit*, 3> EditVTag{};
    std::array<QLineEdit*, 3> EditVTagAbk{};
    QLabel* LabelTraveltainerKey = nullptr;
    QLineEdit* EditTraveltainerKey = nullptr;  // masked: the key is never shown in clear

    // "System": the folders in tab order LFP, LST, TAB, DAT, STR, LIN.
    std::array<QLineEdit*, 6> EditPfad{};
    QLabel* LabelSystemWarnung = nullptr;
    QCheckBox* CheckBoxSystemFunktionen = nullptr;

    // "Stadtplan"
    QLineEdit* EditStadtplanURL = nullptr;
    QLabel* LabelOSMOrg = nullptr;
    QLabel* LabelOSMDe = nullptr;
    QPushButton* ButtonOSMURL = nullptr;

    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonAbbrechen = nullptr;

    // The eight notice check boxes in their order.
    std::array<QCheckBox*, 8> MeldungsBoxen() const;

private:
    void FormCreate();
    void TabAllgemeinAnlegen();
    void TabFahrplaeneAnlegen();
    void TabMeldungenAnlegen();
    void TabErweitertAnlegen();
    void TabSystemAnlegen();
    void TabStadtplanAnlegen();

    TQuoradaEinstellungen& FEinstellungen;
    std::int32_t FHierHaltestelle = 0;
    bool FNeustart = false;
    std::string FSymbolName;
    std::vector<std::string> FSymbolListe;
    // Texts as shown when the dialog filled them: an edit the user left alone keeps its stored value
    // exactly (a margin of more decimals, a name longer than its edit takes).
    std::string FObererRandText;
    int FUmsteigezeitAngezeigt = 0;
};

// Opens the settings dialog over the owner; true when the user confirmed with OK. neustart tells whether
// the program shall end now so that changed folders or the task-bar option take effect (false when not
// confirmed).
bool EinstellungenBearbeiten(QWidget* owner, bool& neustart);
