#pragma once
// TTarifForm "Ticketassistent": the window that shows one ticket-assistant question and its cheapest
// answer (painted from fares/TarifAntwortBild.h), starts new questions, prints the answer or puts it into
// the print tray as a TTarifInfo. At most one exists; it is found again by its name "TarifForm".
#include <QtWidgets/QMainWindow>
#include <functional>
#include <vector>

#include "fares/TarifAntwortBild.h"
#include "fares/TarifEingabeDaten.h"
#include "fares/Ticketsuche.h"

class QAction;
class QMenu;
class QToolButton;
class TDruckboxForm;

// The painted answer area.
class TTarifAntwortFlaeche : public QWidget {
    Q_OBJECT
public:
    explicit TTarifAntwortFlaeche(QWidget* parent);
    std::function<void(QPainter&)> Malen;

protected:
    void paintEvent(QPaintEvent* ereignis) override;
};

class TTarifForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TTarifForm(QWidget* owner);
    ~TTarifForm() override;

    TTarifEingabeDaten Daten;
    TTarifErgebnis Ergebnis;
    std::int32_t Tarifperiode = 0;

    // Runs the input dialog on Daten and, on OK, Berechnen; returns whether OK was chosen.
    bool NeueAuskunft();
    // Copies daten, runs the search (the window disabled meanwhile) and shows the answer. A missing fare
    // row ends it with its error; the answer is then empty.
    void Berechnen(const TTarifEingabeDaten& daten);
    // Prints the answer at once through the print tray (with the print dialog when zeigeDialog).
    void Drucken(bool zeigeDialog);
    // A copy of the answer into the print tray ("Tarifauskunft  -->  Druck&ablage").
    void InDruckablage();
    void DruckablageDrucken(bool zeigeDialog);
    void DruckablageZeigen();
    void FarbenVerwendenClick();
    void MenuStatusAktualisieren();

    // The description the answer area paints (for the current question and answer).
    std::vector<TTarifAntwortText> Antwort();

    TTarifAntwortFlaeche* PanelAntwort = nullptr;
    QWidget* PanelSymbole = nullptr;
    QAction* MenuItemNeu = nullptr;
    QAction* PopupItemNeu = nullptr;
    QAction* MenuItemDrucken = nullptr;
    QAction* MenuItemInDruckablage = nullptr;
    QAction* MenuItemDruckablageDrucken = nullptr;
    QAction* MenuItemDruckablage = nullptr;
    QAction* MenuItemDruckablageAnzeigen = nullptr;
    QAction* MenuItemFarbenVerwenden = nullptr;
    QAction* MenuItemNachstes = nullptr;
    QAction* MenuItemVoriges = nullptr;
    QAction* MenuItemListe = nullptr;
    QAction* MenuItemHauptfenster = nullptr;
    QAction* MenuItemInhalt = nullptr;
    QAction* MenuItemHilfeTarifauskunft = nullptr;
    QAction* MenuItemSchliessen = nullptr;
    QMenu* PopupMenu = nullptr;
    QToolButton* SpeedButtonNeu = nullptr;
    QToolButton* SpeedButtonDrucken = nullptr;
    QToolButton* SpeedButtonInDruckablage = nullptr;
    QToolButton* SpeedButtonDruckablageDrucken = nullptr;
    QToolButton* SpeedButtonHilfe = nullptr;

protected:
    void changeEvent(QEvent* ereignis) override;
    void contextMenuEvent(QContextMenuEvent* ereignis) override;

private:
    TDruckboxForm* Druckablage() const;
    void AntwortMalen(QPainter& maler);
    // The layout settings of the answer: fare period, colours and the second column.
    TTarifAntwortVorgaben AntwortVorgaben() const;
};

// Opens the ticket window (found again by its name, or created owned by owner; restored and shown). With
// starten and a question: the input dialog on it, on OK the search; with starten and no question: a new
// question on the window's own input. A window created here is released again when its first dialog ends
// with "Abbrechen". An empty fare table refuses with its error instead.
void TarifFormOffnen(QWidget* owner, bool starten, const TTarifEingabeDaten* daten);
