#pragma once
// TEntfernungsstatistikDialog "Entfernungsstatistik": the text lines of a distance statistic that the
// result window has composed, read-only.
#include <QtWidgets/QDialog>
#include <string>
#include <vector>

class QPlainTextEdit;
class QPushButton;

class TEntfernungsstatistikDialog : public QDialog {
    Q_OBJECT
public:
    explicit TEntfernungsstatistikDialog(QWidget* owner);
    // The lines into the memo; none empties it.
    void ZeilenSetzen(const std::vector<std::string>& zeilen);

    QPlainTextEdit* Memo = nullptr;
    QPushButton* ButtonSchliessen = nullptr;
};

// The dialog placed over owner with the lines, shown modally; false (it has only "S&chließen").
bool EntfernungsstatistikZeigen(QWidget* owner, const std::vector<std::string>& zeilen);
