#pragma once
// TFussnoteAusListeDialog "Fußnotenliste": picks a footnote of the footnote table, or "<keine Fußnote>".
#include <QtWidgets/QDialog>

class QListWidget;
class QPushButton;

class TFussnoteAusListeDialog : public QDialog {
    Q_OBJECT
public:
    explicit TFussnoteAusListeDialog(QWidget* owner = nullptr);

    // Selects the item of the number (see FussnoteAusListeVorauswahl).
    void DatenAnzeigen();
    // The selected item's number into Nummer; false (the dialog stays open) with no item selected.
    bool DatenUbernehmen();
    bool Ausfuehren();

    void ButtonOKClick();
    void ListBoxFussnotenDblClick();

    int Nummer = 0;

    QListWidget* ListBoxFussnoten = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonAbbrechen = nullptr;

private:
    void KnoepfeAktualisieren();
};

// The chooser over the owner with the number preselected; on OK the chosen number is written back (true).
bool FussnoteAusListe(QWidget* owner, int& nummer);
