#pragma once
// The street editors: the list editor "Straßen und Einrichtungen bearbeiten" over the records of one
// category file, and the record editor "Eigenschaften von Straße/Einrichtung".
#include <array>
#include <string>

#include "shell/auswahl/StrasseEditFelder.h"
#include "shell/auswahl/StrassenEditData.h"
#include "shell/ui/bausteine/EintragBearbeitenDialog.h"
#include "shell/ui/bausteine/ListenBearbeitenDialog.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

class TStrassenEditDialog : public TListenBearbeitenDialog {
    Q_OBJECT
public:
    explicit TStrassenEditDialog(QWidget* parent = nullptr);

    TStrassenEditDataList Liste;  // the working copy
    QPushButton* ButtonSortieren;

    void ButtonSortierenClick();

protected:
    void KnoepfeSetzen() override;
    int Anzahl() const override;
    std::string EintragText(int index) const override;
    bool NeuenEintragHinzufuegen() override;
    bool EintragBearbeiten(int index, int& schritt) override;
    std::string EntfernenFrage(int index) const override;
    void EintragEntfernen(int index) override;
    void EintraegeTauschen(int a, int b) override;
};

class TStrasseEditDialog : public TEintragBearbeitenDialog {
    Q_OBJECT
public:
    explicit TStrasseEditDialog(bool mitBlaettern, QWidget* parent = nullptr);

    void Anzeigen(const TStrassenEditData& d);
    // The fields as typed.
    TStrasseEditFelder Holen() const;

    TStrassenEditData Daten;

    QLineEdit* EditName;
    QLineEdit* EditAnschrift;
    QLineEdit* EditPLZ;
    QLineEdit* EditPolizei;
    QLineEdit* EditX;
    QLineEdit* EditY;
    std::array<QComboBox*, 4> ComboStadtteil{};
    std::array<QLineEdit*, 6> EditHSt{};
    std::array<QLineEdit*, 6> EditMinuten{};
    QCheckBox* CheckBoxWeitere;
    QGroupBox* GroupBoxWeitere;

protected:
    // Checks the fields (with their messages) and takes them over into Daten.
    bool FelderUebernehmen() override;

private:
    std::array<std::int32_t, 6> FHSt{};
};

// Edits a copy of the list; true and the copy written back on OK.
bool StrassenListeBearbeiten(QWidget* owner, const std::string& kategorieName, TStrassenEditDataList& liste);
// Edits a copy of the record; true and the copy written back on OK; step 1 previous, 2 next, else 0.
bool StrasseBearbeiten(QWidget* owner, TStrassenEditData& d, bool mitBlaettern, int& schritt);
