#pragma once
// The dialog "Einstellungen für Schülerstatistik": the pupil, school and group files, each with a " ! "
// mark while it names no existing file, on a copy of the school-transport settings.
#include <QtWidgets/QDialog>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TBPVEinstellungen;

class TBPVEinstellungenDialog : public QDialog {
    Q_OBJECT
public:
    explicit TBPVEinstellungenDialog(QWidget* owner);
    ~TBPVEinstellungenDialog() override;

    void DatenAnzeigen();
    void DateienPruefen();
    bool DatenUebernehmen();
    bool Ausfuehren();
    // The chooser of a box with its title.
    void DateiWaehlen(QLineEdit* edit, const char* titel);

    std::unique_ptr<TBPVEinstellungen> Einstellungen;

    QTabWidget* PageControl1 = nullptr;
    QLineEdit* EditSchulerFilename = nullptr;
    QLabel* LabelNotExistsSchuler = nullptr;
    QPushButton* BitBtnSchulerFilename = nullptr;
    QLineEdit* EditSchulenFilename = nullptr;
    QLabel* LabelNotExistsSchulen = nullptr;
    QPushButton* BitBtnSchulenFilename = nullptr;
    QLineEdit* EditGruppenFilename = nullptr;
    QLabel* LabelNotExistsGruppen = nullptr;
    QPushButton* BitBtnGruppenFilename = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonAbbrechen = nullptr;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
};

// Edits the three file names of the settings; on OK the whole copy is taken back and the answer is true.
bool BPVEinstellungenBearbeiten(QWidget* owner, TBPVEinstellungen& einstellungen);
