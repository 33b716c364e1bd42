#pragma once
// TSchriftartenFrame: the panel of a print dialog that chooses the three fonts of a printed plan (the
// standard, the narrow and the large font, the last two optionally equal to the standard font), with a
// live sample in the chosen fonts. A stored font that is not installed is replaced by a substitute, with
// a notice. The frame holds no settings of its own: the embedding dialog owns the settings object.
#include <QtWidgets/QWidget>
#include <array>
#include <string>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class TPlanAusdruckSchriftenEinstellungen;

class TSchriftartenFrame : public QWidget {
    Q_OBJECT

public:
    explicit TSchriftartenFrame(QWidget* owner);

    // Selects the three fonts (with their substitutes), sets the two check boxes, refreshes the sample.
    void EinstellungenAnzeigen(const TPlanAusdruckSchriftenEinstellungen& einstellungen);
    // Stores the three chosen fonts and the two check boxes.
    bool EinstellungenUebernehmen(TPlanAusdruckSchriftenEinstellungen& einstellungen) const;
    // Selects the font in the box; a missing font gives way to the substitute, then to "Arial", each step
    // with a notice.
    void SchriftartWaehlen(QComboBox* box, const std::string& name, const std::string& ersatz);
    // The box's text, "Arial" when it is empty.
    static std::string GewaehlteSchriftart(const QComboBox* box);
    // The enabled state of the boxes and the fonts of the sample.
    void BeispielAktualisieren();

    void ComboBoxStandardSchriftartChange();
    void ComboBoxSchmaleSchriftartChange();
    void ComboBoxGrosseSchriftartChange();
    void CheckBoxSchmalWieStandardClick();
    void CheckBoxGrossWieStandardClick();

    QGroupBox* GroupBoxSchriftarten = nullptr;
    QComboBox* ComboBoxStandardSchriftart = nullptr;
    QComboBox* ComboBoxSchmaleSchriftart = nullptr;
    QComboBox* ComboBoxGrosseSchriftart = nullptr;
    QCheckBox* CheckBoxSchmalWieStandard = nullptr;
    QCheckBox* CheckBoxGrossWieStandard = nullptr;
    QWidget* PanelBeispiel = nullptr;
    QLabel* LabelStandard1 = nullptr;
    QLabel* LabelStandard2 = nullptr;
    // LabelSchmal11, LabelSchmal12, LabelSchmal21, ...: [stop][0 name, 1 times].
    std::array<std::array<QLabel*, 2>, 3> LabelSchmal{};
    QLabel* LabelGross = nullptr;
};
