#pragma once
// "Haltestellenausstattung": the equipment of one stop as a two-column table, with buttons for the stop's
// access plan, tunnel plan and departure-areas plan. Modeless; frees itself when closed.
#include <QtWidgets/QDialog>
#include <cstdint>
#include <string>

class QLabel;
class QMenu;
class QPushButton;
class QTableWidget;
class THaltestellenAusstattung;

class THStAusstattungsForm : public QDialog {
    Q_OBJECT
public:
    // The entry (not owned; must outlive the window) of the stop; datenOrdner ends with "\".
    THStAusstattungsForm(const THaltestellenAusstattung& eintrag, const std::string& datenOrdner,
                         QWidget* parent = nullptr);

    QLabel* LabelHSt;
    QLabel* LabelLinien;
    QTableWidget* StringGrid1;
    QPushButton* BitBtnZugangsplan;
    QPushButton* BitBtnTunnelplan;
    QPushButton* BitBtnAbBereichePlan;
    QPushButton* BitBtnHinweise;
    QPushButton* BitBtnSchliessen;
    QMenu* PopupMenu;

    void BitBtnZugangsplanClick();
    void BitBtnTunnelplanClick();
    void BitBtnAbBereichePlanClick();

private:
    void Fuellen();
    const THaltestellenAusstattung& FEintrag;
    std::string FDatenOrdner;
};

// The stop's data folder: program folder + the data folder of the extended settings.
std::string HStDatenOrdner();

// Opens the equipment window of the stop for the line (an entry without lines, or one that lists the line
// or the line without direction letter), placed over the owner; nothing when the stop has none.
THStAusstattungsForm* HStAusstattungZeigen(std::int32_t nr, const std::string& linie, QWidget* owner);
