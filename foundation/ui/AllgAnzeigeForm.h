#pragma once
// TAllgAnzeigeForm: the small "Bitte warten..." window that long operations show while they work.
#include <QtWidgets/QDialog>

class QFrame;
class QLabel;

class TAllgAnzeigeForm : public QDialog {
    Q_OBJECT

public:
    explicit TAllgAnzeigeForm(QWidget* owner);
    QFrame* Bevel1 = nullptr;
    QLabel* LabelMitte = nullptr;
};
