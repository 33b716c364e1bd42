#pragma once
// "Sonderwünsche": edits the special wishes of the current request (transport modes, on-call services,
// transfer speed, blocked lines, special lines, transfer stops where changing is switched off) and can
// store the dialog's state as the defaults of the desktop settings.
#include <QtWidgets/QDialog>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "planner/anfrage/Sonderwunsche.h"
#include "planner/anfrage/SperrLinienText.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSlider;
class QToolButton;
class TMyStringList;
struct TPlanerUmgebung;

class TSonderwunscheDialog : public QDialog {
    Q_OBJECT

public:
    // The line chooser for several lines, registered by the program (nothing happens without one): fills
    // the list with the chosen lines and returns true on OK.
    using TLinienWahl = std::function<bool(QWidget* owner, TMyStringList& linien)>;
    static TLinienWahl LinienWahlen;

    TSonderwunscheDialog(const TPlanerUmgebung& umgebung, QWidget* parent = nullptr);
    ~TSonderwunscheDialog() override;

    // Remembers the object to edit and fills the controls from it.
    void SetSonderwunsche(TSonderwunsche* wunsche);

    // Handlers.
    void ButtonOKClick();
    void ButtonStandardClick();
    void ButtonSpeichernClick();
    void ButtonWeitereClick();
    void ButtonLinienHinzufugenClick();
    void TrackBarUmstZeitChange();
    void ActionUmstZeitErhohungenLoschenExecute();

    QCheckBox* CheckBoxU;
    QCheckBox* CheckBoxS;
    QCheckBox* CheckBoxA;
    QCheckBox* CheckBoxR;
    QCheckBox* CheckBoxStrab;
    QCheckBox* CheckBoxMBus;
    QCheckBox* CheckBoxSBus;
    QCheckBox* CheckBoxFahre;
    QCheckBox* CheckBoxXBus;
    QCheckBox* CheckBoxBus;
    QCheckBox* CheckBoxNBus;
    QCheckBox* CheckBoxQKBBus;
    QCheckBox* CheckBoxAnrufAngebote;
    QSlider* TrackBarUmstZeit;
    QLabel* LabelUmstZeitProzent;
    QLineEdit* EditGesperrteLinien;
    std::array<QCheckBox*, SonderlinienBoxen> CheckBoxSonderLinien{};
    QToolButton* ButtonLinienHinzufugen;
    QListWidget* CheckListBoxDeakHSt;
    QPushButton* ButtonStandard;
    QPushButton* ButtonSpeichern;
    QPushButton* ButtonWeitere;
    QPushButton* ButtonOK;
    QPushButton* ButtonAbbrechen;
    QAction* ActionUmstZeitErhohungenLoschen;
    QPushButton* ButtonExtraMinuten;

private:
    // The mode boxes by mode number (nullptr for 0, 8 and 14).
    QCheckBox* ModusBox(int vm) const { return FModusBoxen[static_cast<std::size_t>(vm)]; }
    void SteuerelementeFuellen(const TSonderwunsche& wunsche);
    TSonderlinienHaken Haken() const;
    void SperrLinienLesen(TLinienList& ziel) const;
    void UnerlaubteHaltestellen(TIntegerList& ziel) const;

    const TPlanerUmgebung& FUmgebung;
    TSonderwunsche* FWuensche = nullptr;
    std::array<QCheckBox*, TSonderwunsche::VerkehrsmittelAnzahl> FModusBoxen{};
};

// Opens the dialog modally (through the modal seam) for the wishes; they change only on OK. True on OK.
bool SonderwunscheBearbeiten(QWidget* owner, TSonderwunsche& wunsche, const TPlanerUmgebung& umgebung);
