#pragma once
// TEditorZeitEingabeDialog: the cell entry of the line-timetable editor, a small tool window beside the
// grid's cell with one edit for a time or value. Its caption names what the cell holds
// (ZeitEingabeTitel, timetable_window/editor/EditorZeitEingabeDaten.h).
#include <QtWidgets/QDialog>
#include <string>

#include "timetable_window/editor/EditorZeitEingabeDaten.h"

class QLineEdit;
class QPushButton;

class TEditorZeitEingabeDialog : public QDialog {
    Q_OBJECT
public:
    explicit TEditorZeitEingabeDialog(QWidget* owner = nullptr);

    // The value as text, all of it selected or the caret behind it.
    void DatenAnzeigen();
    bool DatenUbernehmen();
    bool Ausfuehren();
    void BitBtnOKClick();

    TEditorZeitEingabeDaten Daten;

    QLineEdit* EditZeit = nullptr;
    QPushButton* BitBtnOK = nullptr;
    QPushButton* BitBtnAbbrechen = nullptr;
};

// The cell entry with the caption, its top left corner at the screen point (x, y) (the top right corner
// of the cell), or left of the cell when it would reach beyond the screen's right edge; on OK the data take
// the value (true).
bool ZeitEingeben(QWidget* owner, int x, int y, TEditorZeitEingabeDaten& daten, const std::string& titel,
                  int zellenBreite);
