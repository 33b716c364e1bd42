#pragma once
// TUpdateDetailsDialog "Update-Details": the changes since the installed revision, read-only, without word
// wrap, with both scroll bars.
#include <QtWidgets/QDialog>

#include "foundation/listen/MyStringList.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

class TUpdateDetailsDialog : public QDialog {
    Q_OBJECT
public:
    explicit TUpdateDetailsDialog(QWidget* owner = nullptr);
    QLabel* Label1 = nullptr;
    QPlainTextEdit* RichEdit1 = nullptr;
    QPushButton* ButtonSchliessen = nullptr;
};

// Opens the dialog over the update window with the lines; true when it closed with OK.
bool UpdateDetailsZeigen(QWidget* updateFenster, const TMyStringList& zeilen);
