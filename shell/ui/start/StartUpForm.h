#pragma once
// TStartUpForm: the splash window shown while the timetable system loads, and the About box ("Info").
#include <QtWidgets/QDialog>

#include "shell/start/StartUpTexte.h"

class QFrame;
class QLabel;
class QPushButton;
class TMyProgressBar;

class TStartUpForm : public QDialog {
    Q_OBJECT
public:
    explicit TStartUpForm(const TStartUpTexte& texte, QWidget* parent = nullptr);

    QFrame* PanelHintergrund = nullptr;
    QFrame* PanelBlau = nullptr;
    QFrame* PanelRandOben = nullptr;
    QFrame* PanelRandUnten = nullptr;
    QFrame* Panel2 = nullptr;
    QLabel* VersionLabel = nullptr;
    QLabel* LabelHinweis = nullptr;
    QLabel* LabelAusgabe = nullptr;
    QLabel* LabelAction = nullptr;
    QLabel* LabelWWW = nullptr;
    QLabel* ImageName = nullptr;
    QLabel* ImageSymbol = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* PeriodeLabel = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* StandLabel = nullptr;
    QPushButton* ButtonOK = nullptr;
    TMyProgressBar* ProgressBar = nullptr;

    // Splash use: the action line and the bar at 0, shown without being modal.
    void AlsStartfensterZeigen(const std::string& aktion);
    void LabelWWWClick();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
};

// The About box: modal through the seam; true when closed with OK.
bool InfoFensterZeigen(const TStartUpTexte& texte, QWidget* owner);
