#pragma once
// "Linienvorgabe": the editor of a line preset. For the start-destination pair (and via stop) of the
// request the user types, for up to 10 legs, the lines the search may use on that leg, and keeps presets
// under names in the preset file of that pair.
#include <QtWidgets/QDialog>
#include <array>
#include <cstdint>
#include <memory>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TLinienvorgabe;

class TLinienvorgabeForm : public QDialog {
    Q_OBJECT
public:
    explicit TLinienvorgabeForm(QWidget* parent = nullptr);
    ~TLinienvorgabeForm() override;

    // Prepares the editor for the route and the request's preset (see LinienvorgabeOeffnen).
    void Oeffnen(std::int32_t start, std::int32_t ziel, const TLinienvorgabe& vorgabe, std::int32_t uber);
    // The form's preset: its result after the modal run (OK "OK", No "&Aus", Cancel "Abbrechen").
    TLinienvorgabe& Vorgabe() { return *FVorgabe; }

    // Handlers.
    void ButtonOKClick();
    void ComboBoxVorgabenClick();
    void ButtonHinzufugenClick();
    void ButtonEntfernenClick();
    void ButtonLoeschenClick();
    void ButtonLinienHinzufugenClick(int abschnitt);

    QLabel* LabelStartHSt;
    QLabel* LabelUberHSt;
    QLabel* LabelUberHStStrich;
    QLabel* LabelZielHSt;
    QLabel* LabelZielHStStrich;
    std::array<QLineEdit*, 10> LinEdit{};
    std::array<QToolButton*, 10> ButtonLinienHinzufugen{};
    QComboBox* ComboBoxVorgaben;
    QPushButton* ButtonHinzufugen;
    QPushButton* ButtonEntfernen;
    QPushButton* ButtonLoeschen;
    QPushButton* ButtonOK;
    QPushButton* ButtonAbbrechen;
    QPushButton* ButtonAus;
    std::array<QLabel*, 3> LabelHinweis{};

private:
    void AbschnitteZeigen();
    void AbschnitteLesen();
    void ListeFuellen(const std::string& auswahl);
    std::string AusgewaehlterName() const;
    // Runs a preset-file operation; a damaged file is reported by name and nothing else happens.
    template <class F>
    bool Datei(F&& aktion);

    std::unique_ptr<TLinienvorgabe> FVorgabe;
    QGridLayout* FRoute = nullptr;
};
