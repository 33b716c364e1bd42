#pragma once
// The window "Statistik": shows a statistics text that can be selected and copied into other documents.
#include <QtWidgets/QDialog>
#include <string>

class QPlainTextEdit;
class QPushButton;

class TBPVStatistikDialog : public QDialog {
    Q_OBJECT
public:
    explicit TBPVStatistikDialog(QWidget* owner);
    ~TBPVStatistikDialog() override;

    // The text shown ("\r" ends a line).
    void TextSetzen(const std::string& text);
    std::string Text;

    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonSchliessen = nullptr;
};

// Shows the text in the window "Statistik", placed by its window record.
void StatistikZeigen(QWidget* owner, const std::string& text);
