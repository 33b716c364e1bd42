#pragma once
// "Öffnen" / "Linien hinzufügen": the line chooser. The user types a line name (external name or alias,
// in single-select use followed by a blank and a traffic-day type) or picks lines from the list, which
// can be narrowed to the lines serving a stop or to the lines whose timetables use given footnotes.
#include <QtWidgets/QDialog>
#include <string>
#include <vector>

#include "shell/auswahl/LinienAuswahl.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;
class QTreeWidget;
class TIntegerList;
class TMyStringList;
class TLinienlisteRec;

class TLinieOffnenDialog : public QDialog {
    Q_OBJECT
public:
    explicit TLinieOffnenDialog(QWidget* parent = nullptr);
    ~TLinieOffnenDialog() override;

    // Several lines may be selected; the edit's label reads "&Linien:".
    void SetMehrfachauswahl(bool mehrfach);
    bool Mehrfachauswahl() const { return FMehrfach; }
    // Prepares the controls from Daten and shows the dialog modally (through the modal seam); true on OK,
    // after storing the column widths and the view style.
    bool Ausfuhren();

    // Fills the list with every line of the own list, or with the lines that answer to the name, or with
    // the lines whose internal name is in the set; the reset button shows while a filter is given.
    void ListeFullen();
    void ListeFullenNachName(const std::string& name);
    void ListeFullenNachLinien(const std::vector<std::string>& interneNamen);
    // The internal names of the lines listed, in list order.
    std::vector<std::string> AngezeigteLinien() const;

    // Handlers.
    void ButtonOKClick();
    void ButtonResetClick();
    void ActionHaltestellenExecute();
    void ActionFussnotenExecute();
    void AnsichtSetzen(int stil);
    void SortierungSetzen(int sortierung);
    void SpalteLinieClick();

    TLinieOffnenDaten Daten;

    QLabel* LabelLinie;
    QLineEdit* EditLinie;
    QTreeWidget* ListViewLinien;
    QLabel* LabelHaltestelle;
    QPushButton* ButtonOK;
    QPushButton* ButtonAbbrechen;
    QPushButton* ButtonReset;
    QPushButton* ButtonHaltestellen;
    QPushButton* ButtonFussnoten;
    QToolButton* SpeedButtonListe;
    QToolButton* SpeedButtonDetails;
    QMenu* PopupMenu;
    QAction* ActionHaltestellen;
    QAction* ActionFussnoten;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void Fuellen(const std::vector<TLinienlisteRec*>& linien, bool gefiltert);
    void Sortieren();
    void AuswahlGeaendert();
    void Vorbereiten();
    void GrenzenMerken();

    std::vector<TLinienlisteRec*> FEigene;  // the active lines, by internal name (records not owned)
    std::vector<TLinienlisteRec*> FAngezeigt;
    std::vector<QAction*> FAnsichtItems;
    std::vector<QAction*> FSortierItems;
    int FVorzeichen = 1;
    int FStil = 3;
    bool FMehrfach = false;
    bool FFuellt = false;
    // The edit holds the first character of a line typed into the window that opened the dialog: its
    // first focus must not select it, or the next key typed would replace it.
    bool FEingabeFortsetzen = false;
};

// "Fußnoten für Linienauswahl": the footnote numbers of the footnote filter, separated by commas or blanks.
class TLinienFussnotenDialog : public QDialog {
    Q_OBJECT
public:
    explicit TLinienFussnotenDialog(QWidget* parent = nullptr);
    void ButtonOKClick();

    QLineEdit* EditFussnoten;
    QPushButton* ButtonOK;
    QPushButton* ButtonAbbrechen;
    // The numbers read on OK.
    std::vector<int> Fussnoten;
};

// Runs the footnote dialog on the list (shown separated by blanks); on OK the list becomes the numbers
// typed (true); Cancel leaves it (false).
bool LinienFussnotenWahlen(QWidget* owner, TIntegerList& fussnoten);

// "Linien hinzufügen": several lines; on OK the internal names separated by blanks, else an empty text.
std::string LinienWahlen(QWidget* owner);

// Registers LinienWahlen as the line chooser of the special-wishes dialog (the program calls it once).
void LinienWaehlenAnmelden();
