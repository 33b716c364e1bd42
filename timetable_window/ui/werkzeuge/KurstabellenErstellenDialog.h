#pragma once
// TKurstabellenErstellenDialog "Kurstabellen erstellen": for which of the traffic-day types 4, 5 and 6 the
// course tables are built. The timetable window creates it, presets the box of its plan's type, shows it
// modally and builds the ticked tables after OK.
#include <QtWidgets/QDialog>
#include <array>

class QCheckBox;
class QPushButton;

class TKurstabellenErstellenDialog : public QDialog {
    Q_OBJECT
public:
    explicit TKurstabellenErstellenDialog(QWidget* owner = nullptr);

    // Ticks the three boxes (types 4, 5, 6).
    void KurstabellenSetzen(const std::array<bool, 3>& haken);
    // The three flags taken on OK.
    std::array<bool, 3> KurstabellenHolen() const { return FHaken; }

    void ButtonOKClick();

    QCheckBox* CheckBoxMoFr = nullptr;
    QCheckBox* CheckBoxSa = nullptr;
    QCheckBox* CheckBoxSo = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonAbbrechen = nullptr;

private:
    std::array<bool, 3> FHaken{};
};
