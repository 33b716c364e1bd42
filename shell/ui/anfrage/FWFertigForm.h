#pragma once
// "Weitere Eingaben": the last page of the request wizard. It collects the search methods A and B, the
// special wishes, the line preset and a via stop, and explains the three search methods.
#include <QtWidgets/QDialog>
#include <functional>

class QCheckBox;
class QPushButton;
class TFahrtwunsch;
struct TPlanerUmgebung;

class TFWFertigForm : public QDialog {
    Q_OBJECT
public:
    // The request the page works on and the environment of the special-wishes dialog (both not owned).
    TFWFertigForm(TFahrtwunsch& wunsch, const TPlanerUmgebung& umgebung, QWidget* parent = nullptr);

    // Enables or disables "&Linienvorgabe...".
    void LinienvorgabeFreigeben(bool an);
    bool GetSuchverfahrenA() const;
    void SetSuchverfahrenA(bool an);
    bool GetSuchverfahrenB() const;
    void SetSuchverfahrenB(bool an);
    // Called by "\"&Über\"-Haltestelle..." (none: the button does nothing but repaint the owner).
    std::function<void()> UberHaltestelleWahl;
    TFahrtwunsch& Fahrtwunsch() { return FWunsch; }

    // Handlers.
    void ButtonSonderwuenscheClick();
    void ButtonLinienvorgabeClick();
    void ButtonUberHaltestelleClick();
    void ButtonInfoClick();

    QPushButton* ButtonSonderwuensche;
    QPushButton* ButtonLinienvorgabe;
    QPushButton* ButtonUberHaltestelle;
    QCheckBox* CheckBoxSuchverfahrenAVerwenden;
    QCheckBox* CheckBoxSuchverfahrenBVerwenden;
    QPushButton* ButtonInfo;
    QPushButton* ButtonSuchen;
    QPushButton* ButtonZuruck;
    QPushButton* ButtonAbbrechen;
    QPushButton* ButtonHilfe;

private:
    void OwnerNeuZeichnen();

    TFahrtwunsch& FWunsch;
    const TPlanerUmgebung& FUmgebung;
};
