#pragma once
// The frame the editors of one entry of a list editor share: a row of "<" and ">" (shown only when the
// entries are stepped through), OK and Abbrechen. OK, "<" and ">" take the fields over and close the
// dialog with OK and the step for the list (0 OK, 1 previous, 2 next); fields that cannot be taken over
// keep the dialog open.
#include <QtWidgets/QDialog>
#include <string>

class QBoxLayout;
class QPushButton;

class TEintragBearbeitenDialog : public QDialog {
    Q_OBJECT
public:
    void Uebernehmen(int schritt);

    int Schritt = 0;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonAbbrechen = nullptr;
    QPushButton* ButtonVorige = nullptr;
    QPushButton* ButtonNaechste = nullptr;

protected:
    using QDialog::QDialog;

    // Adds the row of buttons at the end of the layout, after the fields (so last in the tab order); the
    // tool tips of "<" and ">" are the editor's.
    void KnopfzeileAnfuegen(QBoxLayout* layout, bool mitBlaettern, const std::string& tippVorige,
                            const std::string& tippNaechste);
    // Takes the fields over into the entry; false (after its message) when they cannot be.
    virtual bool FelderUebernehmen() = 0;
};
