#pragma once
// TVerbindungSuchenForm ("Suchen"): the small window that runs one connection search and shows its
// progress: three status marks (search, check, computation) and one mark per finished pass. Its two
// buttons end the running step ("Teilschritt b&eenden") or the whole search ("Suche &abbrechen"). The
// caller sets the links before a run and owns what they point to.
#include <QtGui/QPixmap>
#include <QtWidgets/QDialog>
#include <functional>
#include <map>
#include <vector>

#include "planner/suche/VerbindungSuche.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QWidget;
class TAlteKombinationenListe;
class TFahrten;
class TFahrtwunsch;
class TFertigeKombinationen;
struct TPlanerUmgebung;

// The text a mark shows: its character of "Wingdings" when the program's marks font stands in for that
// font, else a Unicode sign of the same meaning in the window's font. Without symbolschrift the font
// database is asked whether the marks font is there (a look-up through the system's font configuration,
// far slower than setting a mark: the window asks once).
QString SuchMarkeText(TSuchMarke marke);
QString SuchMarkeText(TSuchMarke marke, bool symbolschrift);
// Shows the mark on the label, in the marks font when it is there.
void SuchMarkeZeigen(QLabel* label, TSuchMarke marke);
void SuchMarkeZeigen(QLabel* label, TSuchMarke marke, bool symbolschrift);

class TVerbindungSuchenForm : public QDialog, private TVerbindungSucheAnzeige {
    Q_OBJECT
public:
    TVerbindungSuchenForm(const TPlanerUmgebung& umgebung, QWidget* owner = nullptr);
    ~TVerbindungSuchenForm() override;

    // Clears the links and the stop flag, empties the three status marks and sets the pass marks back to
    // "not yet run" (a kept window shows the last run's until then).
    void Zurucksetzen();
    // Hidden after a run, its place kept in the settings as when it goes.
    void Verbergen();
    const TPlanerUmgebung& Umgebung() const { return FUmgebung; }
    // Runs one search; the diagnosis code of the last method-B build.
    int Suchen(int zeitLimit, bool still);
    void JobsAnzeigen(bool sichtbar);

    // Links of a run.
    TFahrtwunsch* Fahrtwunsch = nullptr;
    TAlteKombinationenListe* AlteKombinationen = nullptr;
    TFertigeKombinationen* FertigeKombinationen = nullptr;
    TFahrten* Fahrten = nullptr;
    // The result window: shows the journeys found so far and answers the number of legs of the best one.
    std::function<int()> Ausgabe;

    // The user ended the running or the last search.
    bool Abbruch() const { return FSuche ? FSuche->Abbruch() : FAbbruch; }
    int KombiGrenze() const { return FKombiGrenze; }
    // The pictures the mark labels paint for their marks, by the mark's text.
    const std::map<QString, QPixmap>& MarkenBilder() const { return FMarkenBilder; }

    QLabel* LabelSuchenStatus;
    QLabel* LabelPrufenStatus;
    QLabel* LabelRechnenStatus;
    QLabel* LabelLinienAnz[10];
    QLabel* LabelLinienAnzX;
    QPushButton* ButtonUberspringen;
    QPushButton* ButtonAbbrechen;
    QWidget* PanelJobs;
    QProgressBar* ProgressBar;

    void ButtonAbbrechenClick();
    void ButtonUberspringenClick();

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void FormCreate();
    void FormDestroy();
    // A new label of a mark.
    QLabel* Marke(const char* name, TSuchMarke marke = smLeer);

    void StatusSetzen(TSuchStatus status, TSuchMarke marke) override;
    void PassMarkeSetzen(int n, TSuchMarke marke) override;
    void PassNummerZeigen(int b) override;
    int ErgebnisZeigen() override;
    bool HinweisZeigen(int hinweis) override;

    const TPlanerUmgebung& FUmgebung;
    // The marks font is there (asked once, when the window is made; the search sets marks at every step).
    const bool FSymbolschrift;
    // The pictures of the marks as a mark label paints them, by the mark's text (every mark label has one
    // size and font): made when the window is made, painted for a mark instead of its character.
    std::map<QString, QPixmap> FMarkenBilder;
    // The labels of fixed texts ("Status der Verbindungssuche:", ...), which paint pictures of their texts.
    std::vector<QLabel*> FTextLabels;
    TVerbindungSuche* FSuche = nullptr;  // the running search
    int FKombiGrenze = 0;
    bool FAbbruch = false;
};
