#pragma once
// TSondertagedlgEinstellungenDialog "Einstellungen für Tageseigenschaftendialog": which special day each
// control of the day dialog stands for: seven weekday slots, seven school-day slots and five special-day
// slots, each a list of "<keiner>" and the special days of the table.
#include <QtWidgets/QDialog>
#include <array>
#include <cstdint>
#include <vector>

class QComboBox;
class QPushButton;

class TSondertagedlgEinstellungenDialog : public QDialog {
    Q_OBJECT
public:
    explicit TSondertagedlgEinstellungenDialog(QWidget* owner = nullptr);

    // Select in each list of the group the item of that number (nothing when the table lacks it).
    void WochentageSetzen(const std::vector<std::int32_t>& nummern);
    void SchultageSetzen(const std::vector<std::int32_t>& nummern);
    void BesondereTageSetzen(const std::vector<std::int32_t>& nummern);
    // The selected items' numbers of the group, 0 for a list without selection.
    std::vector<std::int32_t> WochentageHolen() const;
    std::vector<std::int32_t> SchultageHolen() const;
    std::vector<std::int32_t> BesondereTageHolen() const;

    std::array<QComboBox*, 7> ComboBoxWTag{};
    std::array<QComboBox*, 7> ComboBoxSchTag{};
    std::array<QComboBox*, 5> ComboBoxBesTag{};
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonAbbrechen = nullptr;
};
