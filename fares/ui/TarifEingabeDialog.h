#pragma once
// TTarifEingabeDialog "Assistent für Einzel-, Tages- und Gruppentickets": the modal dialog in which the
// clerk states the ticket assistant's question - the trips, the 9 o'clock rule, first class and the R-Bahn
// with bicycles, the RUR price range and the party - and which refuses an impossible party or a missing
// range before it closes. Which buttons and groups show follows the fare period in force.
#include <QtWidgets/QDialog>
#include <array>

#include "fares/TarifEingabeDaten.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

class TTarifEingabeDialog : public QDialog {
    Q_OBJECT
public:
    explicit TTarifEingabeDialog(QWidget* owner);

    // Fills the controls from Daten, shows the dialog modally (modal seam) and returns whether it closed
    // with OK.
    bool Ausfuhren();
    // The controls from the record; visibility by the fare period in force (basic setting TarifPeriode).
    void DatenAnzeigen(const TTarifEingabeDaten& daten);
    // Checks the entries (each refusal an error box, the dialog stays open) and on success stores them.
    bool DatenUbernehmen(TTarifEingabeDaten& daten);
    // The bicycle counter and its label are enabled exactly while the R-Bahn box is ticked.
    void FahrradfelderFreigeben();
    // The fare period the dialog works with (read from the basic settings when it is shown).
    int Tarifperiode() const;

    TTarifEingabeDaten Daten;

    QGroupBox* FahrtenAnzahlGruppe = nullptr;
    QButtonGroup* FahrtenAnzahlKnoepfe = nullptr;
    QGroupBox* UhrzeitTagGruppe = nullptr;
    QButtonGroup* UhrzeitTagKnoepfe = nullptr;
    QGroupBox* VerkehrsmittelGruppe = nullptr;
    QCheckBox* CheckBoxSchnellbus = nullptr;
    QCheckBox* CheckBoxRBahn = nullptr;
    QGroupBox* GroupBoxPreisbereich = nullptr;
    // The range buttons by price range code; nullptr for 0 and 13, which have none.
    std::array<QRadioButton*, 16> PreisbereichKnoepfe{};
    QLabel* LabelErwachsene = nullptr;
    QSpinBox* EditErwachsene = nullptr;
    QLabel* LabelKinder = nullptr;
    QSpinBox* EditKinder = nullptr;
    QLabel* LabelFahrraeder = nullptr;
    QSpinBox* EditFahrrader = nullptr;
    QLabel* LabelHinweis = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonAbbrechen = nullptr;

    // The selected range's code; 0 when none is selected.
    int GewaehlterPreisbereich() const;

private:
    void ButtonOKClick();
};

// Runs the dialog on a copy of daten, placed over the owner (centred across, one third down); on OK the
// entries go back into daten and the result is true, on "Abbrechen" daten stays as it was.
bool TarifEingabeDialogAusfuhren(QWidget* owner, TTarifEingabeDaten& daten);
