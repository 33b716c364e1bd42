#pragma once
// TRuckfahrtZeitDialog ("Uhrzeit eingeben (Rückfahrt)"): the time of a return or onward journey: a
// departure or arrival time, or a stay in minutes after the outbound journey's arrival. What OK reads
// lives in shell/fahrt/RuckfahrtZeit.h.
#include <QtWidgets/QDialog>
#include <cstdint>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TRuckfahrtZeitDialog : public QDialog {
    Q_OBJECT
public:
    explicit TRuckfahrtZeitDialog(QWidget* parent = nullptr);

    // The arrival time, the caption and "Ankunft an <stop> am <day> um <time> Uhr".
    void Vorbereiten(const std::string& haltestelle, std::int32_t ankunftZeit, const std::string& titel,
                     const std::string& tag);
    // Minutes "0", the time, "A&nkunft bis" for kind 1 else "A&bfahrt ab"; both stored as the result.
    void WerteSetzen(std::uint8_t zeitart, std::int32_t zeit);
    void ButtonOKClick();

    std::int32_t AnkunftZeit = 0;
    std::uint8_t ErgebnisZeitart = 0;
    std::int32_t ErgebnisZeit = 0;

    QLabel* LabelAnkunft = nullptr;
    QRadioButton* RadioButtonAb = nullptr;
    QRadioButton* RadioButtonAn = nullptr;
    QRadioButton* RadioButtonAbIn = nullptr;
    QLineEdit* EditZeit = nullptr;
    QLabel* LabelZeit = nullptr;
    QLineEdit* EditMin = nullptr;
    QLabel* LabelMin = nullptr;
    QCheckBox* CheckBoxTag = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonAbbrechen = nullptr;

protected:
    // The dialog opens with the focus in the time field (the minutes for a stay), its text selected, so
    // that the time typed first goes there.
    void showEvent(QShowEvent* ereignis) override;

private:
    void ModusSetzen();
};
