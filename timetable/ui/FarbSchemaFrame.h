#pragma once
// TFarbSchemaFrame: the panel of a print dialog that edits the colours of a printed plan (coloured or
// not, row highlights, rounded corners, transport-mode and line symbols, the colour scheme of the traffic
// days and the colour system), with a live sample of the day headings, two time rows per day and a line
// symbol. The frame holds no settings of its own: the embedding dialog owns the settings object.
#include <QtWidgets/QWidget>
#include <array>
#include <cstdint>

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class TPlanAusdruckFarbenEinstellungen;

class TFarbSchemaFrame : public QWidget {
    Q_OBJECT

public:
    explicit TFarbSchemaFrame(QWidget* owner);

    // Sets the check boxes, the scheme and the colour system from the settings and refreshes the sample.
    void EinstellungenAnzeigen(const TPlanAusdruckFarbenEinstellungen& einstellungen);
    // Stores the check boxes, the scheme and the colour system.
    bool EinstellungenUebernehmen(TPlanAusdruckFarbenEinstellungen& einstellungen) const;
    // Refreshes the sample's colours and the enabled state of the controls.
    void BeispielAktualisieren();
    // The scheme of the checked scheme button; the setter checks the button of a value (the "Quorada"
    // scheme for a value without one) and refreshes the sample.
    std::int32_t FarbschemaLesen() const;
    void FarbschemaSetzen(std::int32_t wert);
    // 1 RGB, 2 CMYK, anything else automatic.
    std::int32_t FarbsystemLesen() const;
    void FarbsystemSetzen(std::int32_t wert);

    void RadioButtonFarbschemaQdClick();
    // Paints the symbol sample onto the paint box.
    void PaintBoxLiniePaint();
    // The mark-up text the symbol sample shows.
    std::string LinienBeispielText() const;

    QGroupBox* GroupBoxFarben = nullptr;
    QLabel* LabelKontextHilfeHinweis = nullptr;
    QLabel* LabelFarbschema = nullptr;
    QCheckBox* CheckBoxFarbig = nullptr;
    QCheckBox* CheckBoxHervorhebungen = nullptr;
    QCheckBox* CheckBoxRundeEcken = nullptr;
    QCheckBox* CheckBoxVMSymbole = nullptr;
    QCheckBox* CheckBoxLinienSymbole = nullptr;
    QCheckBox* CheckBoxSymboleInvers = nullptr;
    QWidget* PanelFarbschema = nullptr;
    QRadioButton* RadioButtonFarbschemaGraustufen = nullptr;
    QRadioButton* RadioButtonFarbschemaQd = nullptr;
    QRadioButton* RadioButtonFarbschemaZMK = nullptr;
    QRadioButton* RadioButtonFarbschemaQLZ = nullptr;
    QRadioButton* RadioButtonFarbschemaWKJ = nullptr;
    QRadioButton* RadioButtonFarbschemaZHQhist = nullptr;
    QRadioButton* RadioButtonFarbschemaZMK2010 = nullptr;
    QWidget* PanelFarbsystem = nullptr;
    QRadioButton* RadioButtonGFSAutomatisch = nullptr;
    QRadioButton* RadioButtonGFSImmerRGB = nullptr;
    QRadioButton* RadioButtonGFSImmerCMYK = nullptr;
    QWidget* PanelBeispiel = nullptr;
    std::array<QLabel*, 3> LabelVTag{};
    // [day][row]: LabelZeiten11 .. LabelZeiten32.
    std::array<std::array<QLabel*, 2>, 3> LabelZeiten{};
    QWidget* PaintBoxLinie = nullptr;

    // The scheme buttons by value 0..6.
    std::array<QRadioButton*, 7> FarbschemaKnoepfe() const;
};
