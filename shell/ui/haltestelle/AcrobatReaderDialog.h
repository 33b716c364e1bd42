#pragma once
// "PDF-Information": the one-time notice before a tunnel plan opens in the PDF viewer.
#include <QtWidgets/QDialog>
#include <string>

class QCheckBox;
class QPlainTextEdit;
class QPushButton;

// The address where the free viewer is to be had.
constexpr const char* PDFBetrachterAdresse = "https://get.adobe.com/de/reader/";

// The notice's text, lines joined by carriage return and line feed.
std::string AcrobatReaderHinweisText();

class TAcrobatReaderDialog : public QDialog {
    Q_OBJECT
public:
    explicit TAcrobatReaderDialog(QWidget* parent = nullptr);

    QPlainTextEdit* Memo;
    QCheckBox* CheckBoxAcrReadNichtMehrZeigen;
    QPushButton* ButtonOK;
    QPushButton* ButtonAbbrechen;
};

// Shows the notice (through the modal seam); true on OK, when nichtMehrZeigen takes the check box.
bool PDFHinweisZeigen(bool& nichtMehrZeigen, QWidget* owner = nullptr);
