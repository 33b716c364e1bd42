#pragma once
// TFahrkartenautomatForm "Tickets am Automaten": the key panel of the association's ticket machines, one
// key picture per ticket (drawn by the program in the key colours of the fare table), grouped as on the
// machines (fares/FahrkartenautomatTasten.h). A click shows the ticket's name and price for the chosen
// fare period in the display at the top. At most one exists; it is found again by its name.
#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>
#include <map>
#include <string>

#include "foundation/druck/FormGeometrie.h"

class QAction;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QMenu;
class QPushButton;
class QVBoxLayout;

// A key picture of the panel; a click shows its level.
class TAutomatTastenBild : public QLabel {
    Q_OBJECT
public:
    TAutomatTastenBild(QWidget* eltern, const char* name, std::string stufe);
    const std::string Stufe;
    // Draws the key: its background colour, its key text in its text colour; a blank grey key without row.
    void Zeichnen(const std::string& taste, const QColor& hinten, const QColor& vorne);

signals:
    void Geklickt(const std::string& stufe);

protected:
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
};

class TFahrkartenautomatForm : public QWidget {
    Q_OBJECT
public:
    explicit TFahrkartenautomatForm(QWidget* owner);
    ~TFahrkartenautomatForm() override;

    TFormRechteck NormalGrenzen;

    int GewaehlteTarifperiode() const;
    void TarifperiodeWaehlen(int periode);
    // Shows the level's row in the chosen period; an empty level clears the display, a missing row gives
    // the error box and clears it.
    void PreisAnzeigen(const std::string& stufe);
    // Hints, pictures, visibility and captions for the chosen period.
    void TastenAktualisieren();
    void DisplayLeeren();
    void DruckenClick();
    // "&Tarifringe" follows the information graphics' slot.
    void TarifringeAktualisieren();

    TAutomatTastenBild* Taste(const std::string& name) const;
    // A named label or panel of the panel (for its caption or visibility).
    QWidget* Teil(const std::string& name) const;

    QComboBox* ComboBoxTarifperiode = nullptr;
    QLabel* LabelFahrkarte = nullptr;
    QLabel* LabelPreis = nullptr;
    QPushButton* ButtonC = nullptr;
    QPushButton* ButtonBedienung = nullptr;
    QPushButton* ButtonTarifringe = nullptr;
    QPushButton* ButtonDrucken = nullptr;
    QPushButton* ButtonSchliessen = nullptr;
    QMenu* PopupMenu = nullptr;
    QAction* PopupItemKorrektur = nullptr;
    QAction* PopupItemAnleitung = nullptr;
    QAction* PopupItemDrucken = nullptr;
    QAction* PopupItemSchliessen = nullptr;
    QAction* PopupItemNachstes = nullptr;
    QAction* PopupItemVoriges = nullptr;
    QAction* PopupItemListe = nullptr;
    QAction* PopupItemHauptfenster = nullptr;

protected:
    void resizeEvent(QResizeEvent* ereignis) override;
    void moveEvent(QMoveEvent* ereignis) override;
    void contextMenuEvent(QContextMenuEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;

private:
    void GrenzenMerken();
    QLabel* Beschriftung(QWidget* eltern, const char* name, const char* text);
    // A key of the given name with its price level, a group box and a panel holding one key (hidden as a
    // whole), each registered under its name.
    TAutomatTastenBild* NeueTaste(QWidget* eltern, const char* name);
    QGroupBox* Gruppe(QWidget* inhalt, const char* name, const char* text);
    QWidget* TastenPanel(QWidget* eltern, const char* panelName, const char* tasteName);
    // The parts of the window, built in this order by the constructor.
    void DisplayAnlegen(QWidget* inhalt, QVBoxLayout* haupt);
    void KurzstreckenAnlegen(QWidget* inhalt, QVBoxLayout* haupt);
    void MittelstreckenAnlegen(QWidget* inhalt, QVBoxLayout* haupt);
    void ErgaenzungenAnlegen(QWidget* inhalt, QVBoxLayout* haupt);
    QHBoxLayout* KnoepfeAnlegen();
    void PopupMenueAnlegen();
    void BefehleVerbinden();
    void FensterPlatzieren(const QWidget* inhalt, const QVBoxLayout* aussen, const QHBoxLayout* knoepfe);
    void TarifperiodenFuellen();
    std::map<std::string, TAutomatTastenBild*> FTasten;
    std::map<std::string, QWidget*> FTeile;
};

// Finds the window by its name or creates it owned by owner, restores it when minimised and shows it.
void FahrkartenautomatFormOffnen(QWidget* owner);
