#pragma once
// The frame the list editors share: the list of entries on the left, on the right "Hinzufügen...",
// "Bearbeiten...", "Entfernen", "Nach oben verschieben", "Nach unten verschieben" (and what an editor
// adds below them), OK and Abbrechen. A double click edits the entry; editing steps on to the
// neighbouring entries while their editor is left with "<" or ">". The editor decides what an entry
// shows and how one is added, edited, removed and swapped.
#include <QtWidgets/QDialog>
#include <string>

class QListWidget;
class QPushButton;
class QVBoxLayout;

class TListenBearbeitenDialog : public QDialog {
    Q_OBJECT
public:
    // Fills the list with the entries' texts and selects the row (-1: none).
    void ListeAnzeigen(int auswahl);
    void ButtonHinzufugenClick();
    void ButtonBearbeitenClick();
    void ButtonEntfernenClick();
    void Verschieben(int richtung);

    QListWidget* ListBox;
    QPushButton* ButtonHinzufugen;
    QPushButton* ButtonBearbeiten;
    QPushButton* ButtonEntfernen;
    QPushButton* BitBtnNachOben;
    QPushButton* BitBtnNachUnten;
    QPushButton* ButtonOK;
    QPushButton* ButtonAbbrechen;

protected:
    // objektName and titel: the window's; breite and hoehe: the least size of the list.
    TListenBearbeitenDialog(const QString& objektName, const std::string& titel, int breite, int hoehe,
                            QWidget* parent);

    // A further button of the editor, below the move buttons (and before OK in the tab order).
    void KnopfAnfuegen(QPushButton* knopf);
    // Enables the buttons for the current row; an editor with buttons of its own enables them after it.
    virtual void KnoepfeSetzen();

    virtual int Anzahl() const = 0;
    virtual std::string EintragText(int index) const = 0;
    // Edits a new entry and adds it at the end; false when nothing was added.
    virtual bool NeuenEintragHinzufuegen() = 0;
    // Edits the entry, with "<" and ">"; false when it was cancelled, else schritt as its editor was left.
    virtual bool EintragBearbeiten(int index, int& schritt) = 0;
    // The question asked before the entry is removed.
    virtual std::string EntfernenFrage(int index) const = 0;
    virtual void EintragEntfernen(int index) = 0;
    virtual void EintraegeTauschen(int a, int b) = 0;

private:
    QVBoxLayout* FKnoepfe;
    QPushButton* FLetzterKnopf;  // the last button above the stretch
};
