#pragma once
// TUhrzeitDatumHinweisDialog ("Hinweis"): explains an implausible entry of a journey request with a
// picture and a painted text chosen by the hint code (texts in shell/anfrage/UhrzeitDatumHinweis.h).
#include <QtWidgets/QDialog>

#include "shell/anfrage/UhrzeitDatumHinweis.h"

class QLabel;
class QPushButton;

class TUhrzeitDatumHinweisDialog : public QDialog {
    Q_OBJECT
public:
    TUhrzeitDatumHinweisDialog(const THinweisUmfeld& umfeld, QWidget* parent = nullptr);

    void HinweisSetzen(int code, int wert);
    int Code() const { return FCode; }
    const std::vector<std::string>& Zeilen() const { return FZeilen; }

    QLabel* ImageSymbol = nullptr;
    QPushButton* ButtonOK = nullptr;

    // Escape closes it with OK as well.
    void reject() override { done(1); }

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    THinweisUmfeld FUmfeld;
    int FCode = 0;
    int FWert = 0;
    std::vector<std::string> FZeilen;
};

// Shows the hint modally (through the seam) and returns true when it closed with OK.
bool UhrzeitDatumHinweisZeigen(QWidget* owner, int code, int wert, const THinweisUmfeld& umfeld);
