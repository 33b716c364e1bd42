#pragma once
// TUpdateForm "Quorada-Update": the manual update check, the version history's details, the download of the
// setup program or of the update archive and their installation. The quick update downloads the setup and
// installs it at once. The window has a short form and a long form ("Weitere Optionen" shows the group
// "Manuelles Update"). What it computes lives in shell/update/UpdateHistory.h and
// shell/update/UpdateDownload.h; the HTTP client is handed in (the program's by default).
#include <QtWidgets/QDialog>
#include <functional>
#include <memory>
#include <string>

#include "shell/update/UpdateDownload.h"
#include "shell/update/UpdateHistory.h"

class QFrame;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QToolButton;

class TUpdateForm : public QDialog {
    Q_OBJECT
public:
    // klient: the HTTP client (not owned); null: the window makes the program's own.
    explicit TUpdateForm(THttpKlient* klient = nullptr, QWidget* owner = nullptr);
    ~TUpdateForm() override;

    void ActionAbfragenExecute();
    void ActionDetailsExecute();
    void ActionSetupHerunterladenExecute();
    void ActionArchivHerunterladenExecute();
    void ActionInstallierenExecute();
    void ActionAktualisierenExecute();
    void ActionSchnellUpdateExecute();
    void ActionWeitereOptionenExecute();
    void ActionDownloadOrdnerExecute();
    void ActionDownloadSeiteExecute();
    bool FormCloseQuery();
    bool LangeForm() const;
    bool DownloadLaeuft() const { return FDownloadLaeuft; }

    // What ends the program after the setup or the updater started (the application's quit by default).
    std::function<void()> ProgrammBeenden;

    QLabel *LabelManuell1 = nullptr, *LabelManuell2 = nullptr, *LabelManuell3 = nullptr;
    QGroupBox* GroupBoxSchnell = nullptr;
    QLabel *Label8 = nullptr, *Label9 = nullptr, *LabelSchnellQuelle = nullptr, *LabelSchnellLokal = nullptr,
           *LabelSchnellFortschritt = nullptr;
    QProgressBar* ProgressBarSchnell = nullptr;
    QPushButton* ButtonSchnellUpdate = nullptr;
    QGroupBox* GroupBoxManuell = nullptr;
    QLabel* LabelAbfrage = nullptr;
    QPushButton *ButtonAbfragen = nullptr, *ButtonDetails = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget *TabSheetSetup = nullptr, *TabSheetArchiv = nullptr, *TabSheetSharePoint = nullptr;
    QLabel *LabelSetupQuelle = nullptr, *LabelSetupLokal = nullptr, *LabelSetupFortschritt = nullptr,
           *LabelInstallieren1 = nullptr, *LabelInstallieren2 = nullptr, *LabelSetupRechte = nullptr;
    QProgressBar* ProgressBarSetup = nullptr;
    QPushButton *ButtonSetupHerunterladen = nullptr, *ButtonInstallieren = nullptr;
    QLabel *LabelArchivQuelle = nullptr, *LabelArchivLokal = nullptr, *LabelArchivFortschritt = nullptr,
           *LabelAktualisieren1 = nullptr, *LabelAktualisieren2 = nullptr, *LabelArchivRechte = nullptr;
    QProgressBar* ProgressBarArchiv = nullptr;
    QPushButton *ButtonArchivHerunterladen = nullptr, *ButtonAktualisieren = nullptr;
    QFrame* BevelNichtErweitert = nullptr;
    QPushButton *ButtonOK = nullptr, *ButtonSchliessen = nullptr, *ButtonHilfe = nullptr,
                *ButtonWeitereOptionen = nullptr;
    QToolButton *ButtonDownloadOrdner = nullptr, *ButtonDownloadSeite = nullptr;

    // The local paths of the downloaded setup program and archive (empty: none).
    std::string SetupLokal;
    std::string ArchivLokal;

protected:
    void reject() override;

private:
    void FormCreate();
    void FormAnlegen();
    void FormSetzen(bool lang);
    // The download of one kind into the target the user picks; repeated on "&Wiederholen".
    void Herunterladen(TUpdateDateiArt art);
    struct TDownloadAnzeige;
    // The steps of Herunterladen: the widgets of the download, the question for its target, the
    // commands a finished download enables.
    TDownloadAnzeige DownloadAnzeige(bool setup) const;
    std::string DownloadZielFragen(TUpdateDateiArt art, std::int64_t laenge, const std::string& verzeichnis,
                                   const TDownloadAnzeige& anzeige);
    void DownloadFertig(bool setup);
    void SetupInstallieren();
    void EinstellungSetupArt();

    std::unique_ptr<THttpKlient> FEigenerKlient;
    THttpKlient* FKlient;
    TUpdateHistory FHistory;
    std::string FFortschrittFormat = "%d von %d Byte heruntergeladen";
    bool FGefragt = false;
    bool FSchnellUpdate = false;
    bool FDownloadLaeuft = false;
    // The sizes the server announced for the downloaded setup and archive.
    std::int64_t FSetupGroesse = -1;
    std::int64_t FArchivGroesse = -1;
};
