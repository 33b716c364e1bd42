#pragma once
// TListenEditorDatensatzDialog: the frame every record dialog of the list editors shares. The dialog edits
// its own copy of one record (Datensatz, of the list's record class, without a table): its controls show
// and fill that copy. It can be view-only (OK disabled, caption + " ansehen", the red "Nur zur Ansicht")
// or editable (caption + " bearbeiten"), and can show two navigation buttons that step to the previous or
// next record:
//   - "OK" (also Enter) takes the controls over (DatensatzUebernehmen) and closes the dialog as confirmed
//     with Navigation 0; a refused entry keeps it open;
//   - the navigation buttons act as "OK" with Navigation 1 (previous) or 2 (next) while OK is enabled; in
//     view-only mode they only set Navigation and close without confirming;
//   - "Abbrechen" (also Escape) closes without confirming, Navigation stays 0.
//
// ListenEditorDatensatzBearbeiten runs a dialog for one record of a list editor.
#include <QtWidgets/QDialog>
#include <functional>
#include <memory>
#include <string>

#include "foundation/tabellen/QDSRec.h"

class QBoxLayout;
class QLabel;
class QPushButton;

class TListenEditorDatensatzDialog : public QDialog {
    Q_OBJECT
public:
    // titel: the dialog's design caption; datensatz: its own record (owned).
    TListenEditorDatensatzDialog(const std::string& titel, std::unique_ptr<TQDSRec> datensatz,
                                 QWidget* parent);
    ~TListenEditorDatensatzDialog() override;

    void NurAnsichtSetzen(bool nurAnsicht);
    void NavigationsknoepfeZeigen(bool zeigen);
    // Fills the controls from Datensatz, then the states that depend on them.
    virtual void DatensatzAnzeigen() = 0;
    // In view-only mode nothing and true; otherwise the checks and the transfer into Datensatz
    // (FelderUebernehmen); a refused entry shows its message, writes nothing and gives false.
    bool DatensatzUebernehmen();

    void ButtonOKClick(int navigation = 0);
    void ButtonVorigerClick();
    void ButtonNaechsterClick();

    std::unique_ptr<TQDSRec> Datensatz;
    bool NurAnsicht = false;
    int Navigation = 0;
    std::string Titel;

    QLabel* LabelNurAnsicht = nullptr;
    QPushButton* ButtonVoriger = nullptr;
    QPushButton* ButtonNaechster = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonAbbrechen = nullptr;

protected:
    // Adds the row of "Nur zur Ansicht", the navigation buttons, "OK" and "Abbrechen" to the dialog's
    // layout, below its fields.
    void KnopfzeileAnfuegen(QBoxLayout* layout);
    // Checks the entries and writes them into Datensatz; false after the message of the first refusal.
    virtual bool FelderUebernehmen() = 0;
};

// Runs a record dialog of class D (constructed with its parent) for the record of a list editor: placed
// over the editor (a third down), the navigation buttons shown or hidden, view-only or not, the record
// copied in; vorbereiten may set up what the dialog needs beyond the record before it is filled. On OK the
// dialog's record is copied back and the result is true; the navigation code comes back in every case.
template <class D>
bool ListenEditorDatensatzBearbeiten(QWidget* editor, TQDSRec* datensatz, bool nurAnsicht, int& navigation,
                                     bool mitNavigation, const std::function<void(D&)>& vorbereiten = {});

// The help of the "?" buttons beside the line-list fields of the record dialogs: which line patterns the
// lists accept (an internal line number with or without direction, or a transport mode's pattern such as
// "U*"), shown as information with OK. mitAusgang adds the exit pattern "-*" of the boarding hints.
void LinienmusterHilfeZeigen(bool mitAusgang);

// The part of the runner that is the same for every dialog.
bool ListenEditorDatensatzDialogAusfuehren(TListenEditorDatensatzDialog& dialog, QWidget* editor,
                                           TQDSRec& datensatz, bool nurAnsicht, int& navigation,
                                           bool mitNavigation, const std::function<void()>& vorbereiten);

template <class D>
bool ListenEditorDatensatzBearbeiten(QWidget* editor, TQDSRec* datensatz, bool nurAnsicht, int& navigation,
                                     bool mitNavigation, const std::function<void(D&)>& vorbereiten) {
    navigation = 0;
    if (!datensatz) return false;
    D dialog(editor);
    return ListenEditorDatensatzDialogAusfuehren(dialog, editor, *datensatz, nurAnsicht, navigation,
                                                 mitNavigation, [&] {
                                                     if (vorbereiten) vorbereiten(dialog);
                                                 });
}
