#pragma once
// TMainForm "Quorada-Updater": shows the archive and the target folder it was given, checks the target,
// unpacks the archive over it through TSevenZip with progress and messages, then says what became of the
// run (the archive applied, or why it failed and whether the installed program is unchanged), and when the
// user ends it after a successful run starts the main program again. While a run goes on, the commands
// that would start a second one or end the program are off and the close box waits for the run's end.
#include <QtWidgets/QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "updater/archiv/SevenZip.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QToolButton;
class TCommandLineParameters;

class TMainForm : public QWidget {
    Q_OBJECT
public:
    // parameter: the command line (the global CommandLineParameters when null).
    explicit TMainForm(const TCommandLineParameters* parameter = nullptr, QWidget* parent = nullptr);
    ~TMainForm() override;

    void ActionAktualisierenExecute();
    void ActionBeendenExecute();
    void ActionDetailsExecute();
    void ActionInfoExecute();
    void ActionQuoradaHomepageExecute();
    void LabelWWWClick();
    void DetailsAnzeigen(bool anzeigen);
    bool ZielordnerGueltig(const std::string& ordner) const;

    // The handlers of the archive component's events.
    void SevenZipPreProgress(std::int64_t gesamt);
    void SevenZipProgress(const std::string& datei, std::int64_t position, std::int64_t dateiPosition);
    void SevenZipExtractfile(const std::string& datei, std::int64_t groesse);
    void SevenZipExtractOverwrite(const std::string& datei, bool& ueberschreiben);
    void SevenZipMessage(int fehler, const std::string& meldung, const std::string& datei);

    bool UpdateErfolgreich = false;
    int HoeheMitDetails = 0;
    int HoeheOhneDetails = 0;
    bool UpdateLaeuft() const { return FLaeuft; }
    // The exit status of the program: 0 unless the last update run failed (its target refused or its
    // archive not unpacked), then 1.
    int Beendigungsstatus() const { return FBeendigungsstatus; }
    // What ends the program (the application's quit by default).
    std::function<void()> ProgrammBeenden;

    QLabel* LabelAutoHinweis = nullptr;
    QLabel* LabelQuelle = nullptr;
    QLineEdit* EditQuelle = nullptr;
    QLabel* LabelZiel = nullptr;
    QLineEdit* EditZiel = nullptr;
    QLabel* Label3 = nullptr;
    QProgressBar* ProgressBarGesamt = nullptr;
    QLabel* LabelProzent = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label5 = nullptr;
    QLabel* LabelWWW = nullptr;
    QPushButton* ButtonAktualisieren = nullptr;
    QPushButton* ButtonBeenden = nullptr;
    QPushButton* ButtonInfo = nullptr;
    QToolButton* BitBtnDetails = nullptr;
    QLabel* LabelMeldungen = nullptr;
    QPlainTextEdit* MemoMeldungen = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* ActionAktualisieren = nullptr;
    QAction* ActionQuoradaHomepage = nullptr;
    QAction* ActionBeenden = nullptr;
    QAction* ActionInfo = nullptr;
    QAction* ActionDetails = nullptr;
    std::unique_ptr<TSevenZip> SevenZip1;

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void FormAnlegen();
    void FormCreate(const TCommandLineParameters& parameter);
    void Zeile(const std::string& text);

    // The archive and the target folder as given (system text paths); the edits show them for display.
    std::string FQuelle;
    std::string FZiel;
    // The total announced by the archive (the initial maximum of the bar when none was), and the divisor
    // that brings it into the bar's range.
    std::int64_t FGesamt = 100;
    std::int64_t FBalkenTeiler = 1;
    bool FLaeuft = false;
    int FBeendigungsstatus = 0;
    bool FSchliessenWartet = false;
};
