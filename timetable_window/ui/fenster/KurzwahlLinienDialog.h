#pragma once
// TKurzwahlLinienDialog "Kurzwahllinien": the lines the timetable window offers as buttons in its tool
// bar, typed with commas or blanks between them or added with the line chooser ("+").
#include <QtWidgets/QDialog>

#include "foundation/listen/MyStringList.h"

class QLineEdit;
class QPushButton;
class QToolButton;

class TKurzwahlLinienDialog : public QDialog {
    Q_OBJECT
public:
    explicit TKurzwahlLinienDialog(QWidget* owner = nullptr);

    // The lines joined by blanks.
    void DatenAnzeigen();
    // Reads the lines back (KurzwahlLinienLesen); always true.
    bool DatenUbernehmen();
    bool Ausfuehren();

    void ButtonOKClick();
    void ButtonLinieHinzufugenClick();

    TMyStringList Linien;

    QLineEdit* EditLinien = nullptr;
    QToolButton* ButtonLinieHinzufugen = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonAbbrechen = nullptr;
};

// The quick-dial dialog over the owner with the lines of the comma text; on OK the text becomes the comma
// text of the lines entered (true).
bool KurzwahlLinienBearbeiten(QWidget* owner, std::string& linien);
