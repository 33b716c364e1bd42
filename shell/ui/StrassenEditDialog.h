#pragma once
// The street editors: the list editor "Straßen und Einrichtungen bearbeiten" over the records of one
// category file, and the record editor "Eigenschaften von Straße/Einrichtung".
#include <QtWidgets/QDialog>
#include <array>
#include <string>

#include "shell/StrasseEditFelder.h"
#include "shell/StrassenEditData.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class TStrassenEditDialog : public QDialog {
    Q_OBJECT
public:
    explicit TStrassenEditDialog(QWidget* parent = nullptr);

    TStrassenEditDataList Liste;  // the working copy

    QListWidget* ListBox;
    QPushButton* ButtonHinzufugen;
    QPushButton* ButtonBearbeiten;
    QPushButton* ButtonEntfernen;
    QPushButton* BitBtnNachOben;
    QPushButton* BitBtnNachUnten;
    QPushButton* ButtonSortieren;
    QPushButton* ButtonOK;
    QPushButton* ButtonAbbrechen;

    void ListeAnzeigen(int auswahl);
    void ButtonHinzufugenClick();
    void ButtonBearbeitenClick();
    void ButtonEntfernenClick();
    void Verschieben(int richtung);
    void ButtonSortierenClick();

private:
    void KnoepfeSetzen();
};

class TStrasseEditDialog : public QDialog {
    Q_OBJECT
public:
    explicit TStrasseEditDialog(bool mitBlaettern, QWidget* parent = nullptr);

    void Anzeigen(const TStrassenEditData& d);
    // The fields as typed.
    TStrasseEditFelder Holen() const;

    TStrassenEditData Daten;
    int Schritt = 0;  // 0 OK, 1 previous, 2 next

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
    QPushButton* ButtonOK;
    QPushButton* ButtonAbbrechen;
    QPushButton* ButtonVorige;
    QPushButton* ButtonNaechste;

    void Uebernehmen(int schritt);

private:
    std::array<std::int32_t, 6> FHSt{};
};

// Edits a copy of the list; true and the copy written back on OK.
bool StrassenListeBearbeiten(QWidget* owner, const std::string& kategorieName, TStrassenEditDataList& liste);
// Edits a copy of the record; true and the copy written back on OK; step 1 previous, 2 next, else 0.
bool StrasseBearbeiten(QWidget* owner, TStrassenEditData& d, bool mitBlaettern, int& schritt);
