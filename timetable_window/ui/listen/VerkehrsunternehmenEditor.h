#pragma once
// TVerkehrsunternehmenEditor ("Verkehrsunternehmen - " + file): the operator editor over the list folder's
// VUNTERN.LST. Its grid view works as the list editors' (TListenEditor) command for command, with these
// differences: it is shown modally, each opening reads the file anew; there is no text view, no "&Fenster"
// menu and no "&Verweise auflösen"; the status bar has two panels (the first shows "Geändert"); the window
// record is its own, column widths are not kept; "&Weiter suchen" begins where the stored start option says
// (from the first record or the current cell), as "&Suchen..." does; and the e-mail address, homepage and
// telephone number of the current operator can be copied to the clipboard ("E&xtras" and the grid's
// context menu, which holds only "&Datensatz bearbeiten..." and the three copy commands).
#include "timetable_window/ui/listen/ListenEditor.h"

class TVerkehrsunternehmenEditor : public TListenEditor {
    Q_OBJECT
public:
    explicit TVerkehrsunternehmenEditor(QWidget* owner);

    void WeiterSuchenClick() override;
    void EMailKopierenClick();
    void HomepageKopierenClick();
    void TelefonKopierenClick();

private:
    void AngabeKopieren(int angabe);
};

// Creates the editor owned by the window, places it by its stored window record, reads VUNTERN.LST from the
// list folder and shows the editor modally; afterwards the window record keeps its place and state and the
// editor is released. A file that cannot be read is reported with its name, and the answer is false.
bool VerkehrsunternehmenEditorZeigen(QWidget* owner);
