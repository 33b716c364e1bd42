#pragma once
// TBPVSuchenDialog: the search-text dialog of the school-transport list editors ("&Suchen nach:", OK,
// Abbrechen), and the schools' activation dialog TBPVSchulenAktivierenDialog that the job-list builder
// shows before it builds a job list.
#include <QtWidgets/QDialog>
#include <memory>
#include <string>

class QLineEdit;
class QListWidget;
class QPushButton;
class TBPVSchulen;

class TBPVSuchenDialog : public QDialog {
    Q_OBJECT
public:
    explicit TBPVSuchenDialog(QWidget* owner);
    QLineEdit* EditFahrer = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonAbbrechen = nullptr;
};

// Shows the dialog with the caption and the text, placed over the owner; on OK the text typed, true.
bool SuchtextEingeben(QWidget* owner, std::string& text, const std::string& titel);

class TBPVSchulenAktivierenDialog : public QDialog {
    Q_OBJECT
public:
    explicit TBPVSchulenAktivierenDialog(QWidget* owner);
    ~TBPVSchulenAktivierenDialog() override;
    // Takes a working copy of the list and ticks its active schools.
    void ListeSetzen(const TBPVSchulen& schulen);
    // The ticks into the working copy's Aktiv flags.
    void HakenUebernehmen();
    void AlleSetzen(bool aktiv);

    QListWidget* CheckListBoxSchulen = nullptr;
    QPushButton* ButtonAlleAktivieren = nullptr;
    QPushButton* ButtonAlleDeaktivieren = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonAbbrechen = nullptr;
    std::unique_ptr<TBPVSchulen> Schulen;
};

// Shows the activation dialog for the list; on OK the Aktiv flags of the caller's list are replaced by
// the ticks and the answer is true; on cancel the list stays as it was.
bool SchulenAktivieren(QWidget* owner, TBPVSchulen& schulen);
