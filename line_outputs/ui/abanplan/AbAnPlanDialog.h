#pragma once
// TAbAnPlanDialog "Ankunft-/Abfahrtpläne": the modal dialog in which the user sets up a departure plan
// (mode 0) or an arrival plan (mode 1) before it is built: the stop and its stop points, stop-point
// letters, via stops and lines; traffic-day types or one calendar day and the time window; layout,
// colours, fonts, line directions, texts, logo and the options for operators. It edits a working copy of
// a TAbAnPlanDaten and checks it before it closes with OK. AbAnPlanDialogAusfuhren runs it.
#include <QtWidgets/QDialog>
#include <cstdint>
#include <memory>
#include <string>

#include "line_outputs/abanplan/AbAnPlanDaten.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;
class QWidget;
class TFahrttag;
class TFarbSchemaFrame;
class TSchriftartenFrame;

class TAbAnPlanDialog : public QDialog {
    Q_OBJECT

public:
    explicit TAbAnPlanDialog(QWidget* owner = nullptr);
    ~TAbAnPlanDialog() override;

    // Data to controls and back; DatenUbernehmen is false when a check failed (the dialog stays open).
    void DatenAnzeigen();
    bool DatenUbernehmen();
    void SteuerelementeAktualisieren();

    void ButtonOKClick();
    void ButtonHilfeClick();
    void BitBtnHStClick();
    void BitBtnWHStClick();
    void BitBtnHStUberClick(int nummer);
    void BitBtnSpezTagClick();
    void ButtonLinienHinzufugenClick();
    void ButtonLinienSpeichernClick();
    void CheckBoxHStBetrieblichClick();
    void CheckBoxZieleBetrieblichClick();
    void ComboBoxLogoChange();

    TAbAnPlanDaten Daten;  // the working copy
    int Modus = 0;         // 0 departure plan, 1 arrival plan

    QTabWidget* PageControl = nullptr;
    QWidget* TabSheetFahrten = nullptr;
    QWidget* TabSheetTageZeiten = nullptr;
    QWidget* TabSheetLayout = nullptr;
    QWidget* TabSheetFarben = nullptr;
    QWidget* TabSheetSchriften = nullptr;
    QWidget* TabSheetErweitert = nullptr;

    QLineEdit* EditHSt = nullptr;
    QToolButton* BitBtnHSt = nullptr;
    QRadioButton* RadioButtonAlleWHSt = nullptr;
    QRadioButton* RadioButtonNurWHSt = nullptr;
    QLineEdit* EditWHSt = nullptr;
    QToolButton* BitBtnWHSt = nullptr;
    QRadioButton* RadioButtonAlleAbBereiche = nullptr;
    QRadioButton* RadioButtonNurAbBereiche = nullptr;
    QLineEdit* EditAbBereiche = nullptr;
    QLabel* LabelAbBereiche = nullptr;
    QRadioButton* RadioButtonAlle = nullptr;
    QRadioButton* RadioButtonNurUber = nullptr;
    QLineEdit* EditUber1 = nullptr;
    QToolButton* BitBtnHStUber1 = nullptr;
    QLineEdit* EditUber2 = nullptr;
    QToolButton* BitBtnHStUber2 = nullptr;
    QRadioButton* RadioButtonUnd = nullptr;
    QRadioButton* RadioButtonOder = nullptr;
    QRadioButton* RadioButtonAlleLinien = nullptr;
    QRadioButton* RadioButtonNurLinien = nullptr;
    QLineEdit* EditLinien = nullptr;
    QToolButton* ButtonLinienHinzufugen = nullptr;
    QToolButton* ButtonLinienSpeichern = nullptr;
    QCheckBox* CheckBoxMitAST = nullptr;

    QRadioButton* RadioButtonSpezTag = nullptr;
    QRadioButton* RadioButtonAllgTag = nullptr;
    QLineEdit* EditSpezTag = nullptr;
    QToolButton* BitBtnSpezTag = nullptr;
    QCheckBox* CheckBoxMF = nullptr;
    QCheckBox* CheckBoxSA = nullptr;
    QCheckBox* CheckBoxSO = nullptr;
    QCheckBox* CheckBoxAlleTageAlsStandard = nullptr;
    QRadioButton* RadioButtonVTagVerteilungZusammen = nullptr;
    QRadioButton* RadioButtonVTagVerteilungGetrennt = nullptr;
    QRadioButton* RadioButtonStundentrennzeilenAusserVTageZusammen = nullptr;
    QRadioButton* RadioButtonStundentrennzeilenImmer = nullptr;
    QRadioButton* RadioButtonStundentrennzeilenNie = nullptr;
    QLineEdit* EditVonZeit = nullptr;
    QLineEdit* EditBisZeit = nullptr;

    QCheckBox* CheckBoxVTagImKopf = nullptr;
    QCheckBox* CheckBoxRahmenGanzseitig = nullptr;
    QCheckBox* CheckBoxGrosseSchrift = nullptr;

    TFarbSchemaFrame* FarbSchemaFrame = nullptr;
    TSchriftartenFrame* SchriftartenFrame = nullptr;

    QCheckBox* CheckBoxRichtungH = nullptr;
    QCheckBox* CheckBoxRichtungR = nullptr;
    QLineEdit* EditErstellerhinweis = nullptr;
    QLineEdit* EditHinweisText = nullptr;
    QComboBox* ComboBoxLogo = nullptr;
    QFrame* PanelLogo = nullptr;
    QLabel* ImageLogo = nullptr;
    QCheckBox* CheckBoxHStBetrieblich = nullptr;
    QCheckBox* CheckBoxZieleBetrieblich = nullptr;
    QCheckBox* CheckBoxZwischenziele = nullptr;

    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonHilfe = nullptr;

private:
    void HStZeigen();
    void UberZeigen();
    void Aufbauen();

    std::int32_t FHSt = 0;
    std::int32_t FWHSt = 0;
    std::int32_t FUber1 = 0;
    std::int32_t FUber2 = 0;
    std::string FGespeicherteLinien;
    std::unique_ptr<TFahrttag> FFahrttag;
    bool FKopplung = false;
};

// Runs the dialog over the owner in the mode (0 departure plan, 1 arrival plan) on a copy of the data;
// true on OK, and only then the data take the dialog's values.
bool AbAnPlanDialogAusfuhren(QWidget* owner, int modus, TAbAnPlanDaten& daten);

// The text of the calendar-day field: "ddd., d. mmmm yyyy (" + the short name of the day's type + ")".
std::string AbAnPlanSpezTagText(const TFahrttag& tag);
