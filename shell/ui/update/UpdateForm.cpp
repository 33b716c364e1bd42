/*
 * Runs the update dialog. Its quick update downloads the setup file and starts it straight away.
 * Behind "Weitere Optionen" are a query of the update history and two tabs that download the setup
 * or the archive and then install or update. Herunterladen drives every download through callbacks
 * that ask for the target file, show progress and keep events flowing. It records the local path
 * and size that the install steps and the close query read later. FSchnellUpdate redirects the
 * display to the quick-update widgets for one run. A running download, or a download not yet
 * installed, holds back closing.
 */
#include "shell/ui/update/UpdateForm.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>
#include <cstdio>
#include <filesystem>

#include "foundation/SystemHelfer.h"
#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Pfade.h"
#include "foundation/system/ShellAusfuehren.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/Benannt.h"
#include "settings/ablage/GlobaleEinstellungen.h"
#include "settings/ablage/Programmstart.h"
#include "settings/ablage/Versionsdaten.h"
#include "settings/ablage/Webadressen.h"
#include "settings/programm/GrundEinstellungen.h"
#include "shell/start/Hilfe.h"
#include "foundation/druck/OeffnenMitMeldung.h"
#include "shell/ui/bausteine/DialogHelfer.h"
#include "shell/ui/update/UpdateBilder.h"
#include "shell/ui/update/UpdateDetailsDialog.h"

namespace {

QLabel* Zeile(QWidget* eltern, const char* name, const std::string& text) {
    return Benannt(new QLabel(AnsiZuQString(text), eltern), name);
}

// rgb is packed as 0xRRGGBB, so 0xFF8000 gives (255, 128, 0). The value 0xFFFFFFFF instead takes
// the palette's button colour.
void Farbe(QLabel* label, std::uint32_t rgb) {
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, rgb == 0xFFFFFFFF
                                           ? pal.color(QPalette::Button)
                                           : QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF));
    label->setPalette(pal);
}

// Cuts at the last slash or backslash: C:\dl\x.exe gives C:\dl, and a bare file name gives an
// empty string.
std::string Ordner(const std::string& pfad) {
    const std::size_t ende = pfad.find_last_of("\\/");
    return ende == std::string::npos ? std::string() : pfad.substr(0, ende);
}

// "Verbinden mit <the maker's address> ..."
std::string VerbindenText() {
    std::string text = "Verbinden mit ";
    text += UpdateWebAdresse;
    return text + " ...";
}

}  // namespace

// The widgets of one download: source, target, progress text and bar.
struct TUpdateForm::TDownloadAnzeige {
    QLabel* Quelle;
    QLabel* Lokal;
    QLabel* Fortschritt;
    QProgressBar* Balken;
};

TUpdateForm::TUpdateForm(THttpKlient* klient, QWidget* owner) : QDialog(owner), FKlient(klient) {
    // Without a given client the form creates its own and owns it through FEigenerKlient. A given
    // client stays the caller's and must outlive the form, which keeps only the raw pointer.
    if (!FKlient) {
        FEigenerKlient = QtHttpKlientErzeugen();
        FKlient = FEigenerKlient.get();
    }
    // A replaceable hook that the install steps call after starting the setup or the updater; by
    // default it quits the application.
    ProgrammBeenden = [] { QCoreApplication::quit(); };
    setObjectName(QStringLiteral("UpdateForm"));
    FormAnlegen();
    FormCreate();
}

TUpdateForm::~TUpdateForm() = default;

void TUpdateForm::FormAnlegen() {
    auto* haupt = new QVBoxLayout(this);
    LabelManuell1 = Zeile(this, "LabelManuell1",
                          "Wenn Sie über eine Verbindung zum Internet verfügen, können Sie hier nach");
    LabelManuell2 = Zeile(this, "LabelManuell2",
                          "einem Zwischenupdate für die laufende Quorada-Ausgabe suchen und dieses");
    // FormCreate replaces the %s with the update server's address.
    LabelManuell3 =
        Zeile(this, "LabelManuell3", "herunterladen. Dazu wird eine Verbindung zum Server %s hergestellt.");
    for (QLabel* l : {LabelManuell1, LabelManuell2, LabelManuell3}) haupt->addWidget(l);

    GroupBoxSchnell = Benannt(new QGroupBox(AnsiZuQString("Schnell-Update"), this), "GroupBoxSchnell");
    auto* schnell = new QGridLayout(GroupBoxSchnell);
    Label8 = Zeile(GroupBoxSchnell, "Label8", "Lädt die Setup-Datei herunter, führt das Setup aus");
    Label9 = Zeile(GroupBoxSchnell, "Label9", "und startet Quorada anschließend neu.");
    ButtonSchnellUpdate =
        Schaltflaeche(GroupBoxSchnell, QStringLiteral("ButtonSchnellUpdate"), "Update durchführen");
    ButtonSchnellUpdate->setIcon(UpdateBild("UPDATE"));
    LabelSchnellQuelle = Zeile(GroupBoxSchnell, "LabelSchnellQuelle", "");
    LabelSchnellLokal = Zeile(GroupBoxSchnell, "LabelSchnellLokal", "");
    LabelSchnellFortschritt = Zeile(GroupBoxSchnell, "LabelSchnellFortschritt", "");
    ProgressBarSchnell = Benannt(new QProgressBar(GroupBoxSchnell), "ProgressBarSchnell");
    schnell->addWidget(Label8, 0, 0, 1, 2);
    schnell->addWidget(Label9, 1, 0, 1, 2);
    schnell->addWidget(ButtonSchnellUpdate, 0, 2, 2, 1);
    schnell->addWidget(Zeile(GroupBoxSchnell, "LabelSchnellQ", "Quelle:"), 2, 0);
    schnell->addWidget(LabelSchnellQuelle, 2, 1, 1, 2);
    schnell->addWidget(Zeile(GroupBoxSchnell, "LabelSchnellL", "Lokal:"), 3, 0);
    schnell->addWidget(LabelSchnellLokal, 3, 1, 1, 2);
    schnell->addWidget(LabelSchnellFortschritt, 4, 0, 1, 3);
    schnell->addWidget(ProgressBarSchnell, 5, 0, 1, 3);
    haupt->addWidget(GroupBoxSchnell);

    GroupBoxManuell = Benannt(new QGroupBox(AnsiZuQString("Manuelles Update"), this), "GroupBoxManuell");
    auto* manuell = new QVBoxLayout(GroupBoxManuell);
    auto* abfrage = new QHBoxLayout;
    ButtonAbfragen = Schaltflaeche(GroupBoxManuell, QStringLiteral("ButtonAbfragen"), "Update &suchen");
    ButtonDetails = Schaltflaeche(GroupBoxManuell, QStringLiteral("ButtonDetails"), "&Details");
    LabelAbfrage = Zeile(GroupBoxManuell, "LabelAbfrage", "");
    abfrage->addWidget(ButtonAbfragen);
    abfrage->addWidget(LabelAbfrage, 1);
    abfrage->addWidget(ButtonDetails);
    manuell->addLayout(abfrage);
    PageControl1 = Benannt(new QTabWidget(GroupBoxManuell), "PageControl1");
    // One tab of a download: source, target, progress, the download and install buttons and their lines.
    struct TSeite {
        const char* Name;
        const char* LadenName;
        const char* InstallName;
        const char* InstallText;
        std::string Text1, Text2, RechteText;
    };
    // Holds references to the form's member pointers, so the lambda's assignments fill those
    // members directly.
    struct TSeitenFelder {
        QLabel*& Quelle;
        QLabel*& Lokal;
        QLabel*& Fortschritt;
        QProgressBar*& Balken;
        QPushButton*& Laden;
        QPushButton*& Installieren;
        QLabel*& Zeile1;
        QLabel*& Zeile2;
        QLabel*& Rechte;
    };
    auto seite = [this](const TSeite& t, const TSeitenFelder& f) {
        auto* s = Benannt(new QWidget(PageControl1), t.Name);
        auto* g = new QGridLayout(s);
        f.Quelle = Zeile(s, "LabelQuelle", "");
        f.Lokal = Zeile(s, "LabelLokal", "");
        f.Fortschritt = Zeile(s, "LabelFortschritt", "");
        f.Balken = Benannt(new QProgressBar(s), "ProgressBar");
        f.Laden = Schaltflaeche(s, QString::fromLatin1(t.LadenName), "Herunter&laden");
        f.Installieren = Schaltflaeche(s, QString::fromLatin1(t.InstallName), t.InstallText);
        f.Zeile1 = Zeile(s, "LabelInstall1", t.Text1);
        f.Zeile2 = Zeile(s, "LabelInstall2", t.Text2);
        f.Rechte = Zeile(s, "LabelRechte", t.RechteText);
        g->addWidget(Zeile(s, "LabelQ", "Quelle:"), 0, 0);
        g->addWidget(f.Quelle, 0, 1);
        g->addWidget(f.Laden, 0, 2);
        g->addWidget(Zeile(s, "LabelL", "Lokal:"), 1, 0);
        g->addWidget(f.Lokal, 1, 1, 1, 2);
        g->addWidget(f.Fortschritt, 2, 0, 1, 3);
        g->addWidget(f.Balken, 3, 0, 1, 3);
        g->addWidget(f.Installieren, 4, 0);
        g->addWidget(f.Zeile1, 4, 1, 1, 2);
        g->addWidget(f.Zeile2, 5, 1, 1, 2);
        g->addWidget(f.Rechte, 6, 0, 1, 3);
        g->setColumnStretch(1, 1);
        return s;
    };
    // These calls fill the button pointers that the connects below read, so they must run first.
    TabSheetSetup = seite({"TabSheetSetup", "ButtonSetupHerunterladen", "ButtonInstallieren", "Installieren",
                           "Beendet Quorada und startet die soeben heruntergeladene", "Installationsdatei.",
                           "Für die Installation des Updates benötigen Sie evtl. Administrator-Rechte."},
                          {LabelSetupQuelle, LabelSetupLokal, LabelSetupFortschritt, ProgressBarSetup,
                           ButtonSetupHerunterladen, ButtonInstallieren, LabelInstallieren1, LabelInstallieren2,
                           LabelSetupRechte});
    // FormCreate overwrites this tab's "%s." line with the shortened program folder.
    TabSheetArchiv =
        seite({"TabSheetArchiv", "ButtonArchivHerunterladen", "ButtonAktualisieren", "Aktualisieren",
               "Beendet Quorada und aktualisiert die Dateien im Ordner", "%s.",
               "Für die Aktualisierung benötigen Sie Schreibrechte im Quorada-Ordner. Verwenden\n"
               "Sie diese Funktion nur auf besondere Anweisung. Einzelheiten unter \"Hilfe\"."},
              {LabelArchivQuelle, LabelArchivLokal, LabelArchivFortschritt, ProgressBarArchiv,
               ButtonArchivHerunterladen, ButtonAktualisieren, LabelAktualisieren1, LabelAktualisieren2,
               LabelArchivRechte});
    TabSheetSharePoint = Benannt(new QWidget(PageControl1), "TabSheetSharePoint");
    PageControl1->addTab(TabSheetSetup, AnsiZuQString("Mit Setup (empfohlen)"));
    PageControl1->addTab(TabSheetArchiv, AnsiZuQString("Ohne Setup"));
    // This tab is created empty, and FormCreate hides it.
    PageControl1->addTab(TabSheetSharePoint, AnsiZuQString("Aus SharePoint"));
    manuell->addWidget(PageControl1);
    haupt->addWidget(GroupBoxManuell);

    BevelNichtErweitert = Benannt(new QFrame(this), "BevelNichtErweitert");
    BevelNichtErweitert->setFrameShape(QFrame::HLine);
    BevelNichtErweitert->setFrameShadow(QFrame::Sunken);
    haupt->addWidget(BevelNichtErweitert);

    auto* knoepfe = new QHBoxLayout;
    ButtonWeitereOptionen = Schaltflaeche(this, QStringLiteral("ButtonWeitereOptionen"), "Weitere Optionen");
    ButtonWeitereOptionen->setCheckable(true);
    ButtonWeitereOptionen->setToolTip(AnsiZuQString("Zeigt weitere Update-Optionen"));
    ButtonDownloadOrdner = Benannt(new QToolButton(this), "ButtonDownloadOrdner");
    ButtonDownloadOrdner->setIcon(UpdateBild("ORDNER"));
    ButtonDownloadOrdner->setToolTip(AnsiZuQString("Öffnet den zuletzt verwendeten Download-Ordner"));
    ButtonDownloadSeite = Benannt(new QToolButton(this), "ButtonDownloadSeite");
    ButtonDownloadSeite->setIcon(UpdateBild("WEBSEITE"));
    ButtonDownloadSeite->setToolTip(AnsiZuQString("Öffnet die Download-Seite von Quorada im Browser"));
    ButtonOK = Schaltflaeche(this, QStringLiteral("ButtonOK"), "OK");
    ButtonSchliessen = Schaltflaeche(this, QStringLiteral("ButtonSchliessen"), "S&chließen");
    ButtonHilfe = Schaltflaeche(this, QStringLiteral("ButtonHilfe"), "&Hilfe");
    knoepfe->addWidget(ButtonWeitereOptionen);
    knoepfe->addWidget(ButtonDownloadOrdner);
    knoepfe->addWidget(ButtonDownloadSeite);
    knoepfe->addStretch(1);
    knoepfe->addWidget(ButtonOK);
    knoepfe->addWidget(ButtonSchliessen);
    knoepfe->addWidget(ButtonHilfe);
    haupt->addLayout(knoepfe);
    // The window follows its layout's size, so hiding or showing the manual group resizes it.
    haupt->setSizeConstraint(QLayout::SetFixedSize);

    connect(ButtonAbfragen, &QPushButton::clicked, this, &TUpdateForm::ActionAbfragenExecute);
    connect(ButtonDetails, &QPushButton::clicked, this, &TUpdateForm::ActionDetailsExecute);
    connect(ButtonSetupHerunterladen, &QPushButton::clicked, this,
            &TUpdateForm::ActionSetupHerunterladenExecute);
    connect(ButtonArchivHerunterladen, &QPushButton::clicked, this,
            &TUpdateForm::ActionArchivHerunterladenExecute);
    connect(ButtonInstallieren, &QPushButton::clicked, this, &TUpdateForm::ActionInstallierenExecute);
    connect(ButtonAktualisieren, &QPushButton::clicked, this, &TUpdateForm::ActionAktualisierenExecute);
    connect(ButtonSchnellUpdate, &QPushButton::clicked, this, &TUpdateForm::ActionSchnellUpdateExecute);
    connect(ButtonWeitereOptionen, &QPushButton::clicked, this, &TUpdateForm::ActionWeitereOptionenExecute);
    connect(ButtonDownloadOrdner, &QToolButton::clicked, this, &TUpdateForm::ActionDownloadOrdnerExecute);
    connect(ButtonDownloadSeite, &QToolButton::clicked, this, &TUpdateForm::ActionDownloadSeiteExecute);
    connect(ButtonSchliessen, &QPushButton::clicked, this, &QDialog::close);
    connect(ButtonHilfe, &QPushButton::clicked, this, [] { HilfeZeigen(1011); });
    // OK stores the chosen tab as the preferred update kind before accepting. FormCreate hides
    // this button.
    connect(ButtonOK, &QPushButton::clicked, this, [this] {
        EinstellungSetupArt();
        accept();
    });
}

void TUpdateForm::FormCreate() {
    setWindowTitle(AnsiZuQString("Quorada-Update (für " +
                                 (Versionsdaten ? Versionsdaten->AusgabeZeitlich : std::string()) + ")"));
    LabelManuell3->setText(
        LabelManuell3->text().replace(QStringLiteral("%s"), AnsiZuQString(UpdateWebAdresse)));
    const QString ordner = AnsiZuQString(PfadFuerAnzeige(ProgrammVerzeichnis));
    // Shortened in the middle to 360 pixels, so a long folder path does not widen the fixed-size
    // window.
    LabelAktualisieren2->setText(LabelAktualisieren2->fontMetrics().elidedText(ordner, Qt::ElideMiddle, 360) +
                                 QStringLiteral("."));
    // The target lines, bars and install lines stay hidden until a download gives them something
    // to show.
    for (QLabel* l : {LabelSetupLokal, LabelArchivLokal, LabelSchnellLokal}) l->hide();
    for (QProgressBar* b : {ProgressBarSetup, ProgressBarArchiv, ProgressBarSchnell}) b->hide();
    for (QWidget* w :
         std::initializer_list<QWidget*>{LabelInstallieren1, LabelInstallieren2, LabelSetupRechte,
                                         LabelAktualisieren1, LabelAktualisieren2, LabelArchivRechte})
        w->hide();
    // Installing or updating needs a finished download first; DownloadFertig enables these
    // buttons.
    ButtonInstallieren->setEnabled(false);
    ButtonAktualisieren->setEnabled(false);
    // UpdateSetupArt 1 selects the archive tab. Any other value, or no settings at all, selects
    // the setup tab.
    PageControl1->setCurrentWidget(
        GrundEinstellungen && GrundEinstellungen->UpdateSetupArt == 1 ? TabSheetArchiv : TabSheetSetup);
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheetSharePoint), false);
    ButtonOK->hide();
    LabelAbfrage->hide();
    ButtonDetails->hide();
    // Starts with the short form.
    FormSetzen(false);
}

void TUpdateForm::FormSetzen(bool lang) {
    ButtonWeitereOptionen->setChecked(lang);
    GroupBoxManuell->setVisible(lang);
    BevelNichtErweitert->setVisible(!lang);
    adjustSize();
}

bool TUpdateForm::LangeForm() const {
    // Unlike isVisible, isVisibleTo also answers correctly before the form itself is shown.
    return GroupBoxManuell->isVisibleTo(this);
}

void TUpdateForm::ActionWeitereOptionenExecute() {
    FormSetzen(!LangeForm());
}

void TUpdateForm::ActionAbfragenExecute() {
    LabelAbfrage->setVisible(true);
    LabelAbfrage->setText(AnsiZuQString("Suche wird gestartet..."));
    ButtonAbfragen->setEnabled(false);
    // Pumping events lets the label repaint before the blocking request.
    LabelAbfrage->setText(AnsiZuQString(VerbindenText()));
    EreignissePumpen();
    std::string fehler;
    try {
        // Abrufen may throw. Otherwise the relevance measured against the installed revision picks
        // the result text and its colour, and a positive relevance offers the details.
        FHistory.Abrufen(*FKlient, UpdateHistoryAdresse());
        LabelAbfrage->setText(AnsiZuQString("Abfrage beendet."));
        const int relevanz =
            FHistory.RelevanzErmitteln(Versionsdaten ? Versionsdaten->Revision : std::string());
        const TUpdateAbfrageText ergebnis = UpdateAbfrageErgebnis(relevanz);
        LabelAbfrage->setText(AnsiZuQString(ergebnis.Text));
        Farbe(LabelAbfrage, ergebnis.Farbe);
        if (relevanz > 0) ButtonDetails->setVisible(true);
    } catch (const EHttpFehler& e) {
        // An HTTP error with a positive code is an answer from the server and stays in the status
        // line. A code of 0 or below, like any other exception, goes to the message box after the
        // buttons are restored.
        if (e.Code > 0) {
            std::string text = "Fehler: ";
            text += e.what();
            LabelAbfrage->setText(AnsiZuQString(text));
        } else
            fehler = e.what();
    } catch (const std::exception& e) {
        fehler = e.what();
    }
    ButtonAbfragen->setEnabled(true);
    // Focus goes to the download button of the tab in front, if that button is enabled.
    QPushButton* laden = PageControl1->currentWidget() == TabSheetArchiv ? ButtonArchivHerunterladen
                                                                         : ButtonSetupHerunterladen;
    if (laden->isEnabled()) laden->setFocus();
    // Without any answer the error reaches the general error display.
    if (!fehler.empty()) MyMessageDlg(fehler, mdFehler, Knopf(mbOK), 0);
}

void TUpdateForm::ActionDetailsExecute() {
    // Passes the installed revision, so the details cover the changes since that revision.
    UpdateDetailsZeigen(this, FHistory.DetailsText(Versionsdaten ? Versionsdaten->Revision : std::string()));
}

TUpdateForm::TDownloadAnzeige TUpdateForm::DownloadAnzeige(bool setup) const {
    // During a quick update every download shows in the quick-update group, whatever its kind.
    if (FSchnellUpdate)
        return {LabelSchnellQuelle, LabelSchnellLokal, LabelSchnellFortschritt, ProgressBarSchnell};
    if (setup) return {LabelSetupQuelle, LabelSetupLokal, LabelSetupFortschritt, ProgressBarSetup};
    return {LabelArchivQuelle, LabelArchivLokal, LabelArchivFortschritt, ProgressBarArchiv};
}

// The save dialog for the announced download: the file name in the remembered folder (else the downloads
// folder); the chosen folder is remembered. Empty when the user cancels.
std::string TUpdateForm::DownloadZielFragen(TUpdateDateiArt art, std::int64_t laenge,
                                            const std::string& verzeichnis, const TDownloadAnzeige& anzeige) {
    TModalAnfrage dialog;
    dialog.Art = TModalArt::DateiSpeichern;
    dialog.Titel = UpdateSpeichernTitel(art, laenge);
    dialog.Filter = "Setup-Dateien (*.exe)|*.exe|Update-Dateien (*.7z)|*.7z|Alle Dateien (*.*)|*.*";
    // The filter index counts from 1: 1 is the setup filter and 2 the archive filter.
    dialog.FilterIndex = art == TUpdateDateiArt::Setup ? 1 : 2;
    dialog.StandardEndung = "EXE";
    dialog.DateiName = (verzeichnis.empty() ? verzeichnis : verzeichnis + "\\") + UpdateDateiName(art);
    if (verzeichnis.empty()) dialog.Verzeichnis = DownloadsOrdner();
    if (ModalAusfuehren(dialog) != mrOk || dialog.DateiName.empty()) {
        anzeige.Fortschritt->setText(AnsiZuQString("Abgebrochen!"));
        anzeige.Lokal->hide();
        return {};
    }
    // Remembers the folder of the chosen file, which the next download and the folder button use.
    if (GrundEinstellungen) GrundEinstellungen->UpdateLokalesVerzeichnis = Ordner(dialog.DateiName);
    // Shortened in the middle to 380 pixels.
    anzeige.Lokal->setText(
        anzeige.Lokal->fontMetrics().elidedText(AnsiZuQString(dialog.DateiName), Qt::ElideMiddle, 380));
    anzeige.Lokal->show();
    return dialog.DateiName;
}

// A finished download offers its next step: the setup its installation, the archive the update through the
// updater program (without it the command stays off).
void TUpdateForm::DownloadFertig(bool setup) {
    // In a quick update the install follows straight away in ActionSchnellUpdateExecute, so the
    // setup tab's button stays off.
    if (setup && !FSchnellUpdate) {
        ButtonInstallieren->setEnabled(true);
        ButtonInstallieren->setFocus();
        LabelInstallieren1->show();
        LabelInstallieren2->show();
    } else if (!setup) {
        // The update button is enabled only when the updater program exists in the program folder.
        const bool updater = DateiExistiert(UpdaterPfad(ProgrammVerzeichnis));
        ButtonAktualisieren->setEnabled(updater);
        ButtonAktualisieren->setToolTip(AnsiZuQString("Zielordner: " + PfadFuerAnzeige(ProgrammVerzeichnis)));
        if (updater) ButtonAktualisieren->setFocus();
        LabelAktualisieren1->show();
        LabelAktualisieren2->show();
    }
}

void TUpdateForm::Herunterladen(TUpdateDateiArt art) {
    const bool setup = art == TUpdateDateiArt::Setup;
    const TDownloadAnzeige anzeige = DownloadAnzeige(setup);
    QPushButton* befehl = FSchnellUpdate ? ButtonSchnellUpdate
                          : setup        ? ButtonSetupHerunterladen
                                         : ButtonArchivHerunterladen;
    // References to the member path and size for this kind, so the callbacks and the install steps
    // see what this run stored.
    std::string& lokal = setup ? SetupLokal : ArchivLokal;
    std::int64_t& groesse = setup ? FSetupGroesse : FArchivGroesse;
    befehl->setEnabled(false);
    // A quick update leaves the setup tab's install controls as they are. Otherwise the next step
    // is switched off and its lines hidden until this download finishes.
    if (!FSchnellUpdate || !setup) {
        QPushButton* installieren = setup ? ButtonInstallieren : ButtonAktualisieren;
        installieren->setEnabled(false);
        (setup ? LabelInstallieren1 : LabelAktualisieren1)->hide();
        (setup ? LabelInstallieren2 : LabelAktualisieren2)->hide();
    }
    // Makes FormCloseQuery refuse to close while the loop below runs with events pumped.
    FDownloadLaeuft = true;
    const auto format = [this](std::int64_t a, std::int64_t b) {
        char text[128];
        // Both numbers are passed as int to the format text in FFortschrittFormat.
        std::snprintf(text, sizeof text, FFortschrittFormat.c_str(), int(a), int(b));
        return AnsiZuQString(text);
    };
    bool wiederholen = true;
    // Runs once, and again each time the user picks Wiederholen after an error.
    while (wiederholen) {
        wiederholen = false;
        // Cleared at each try, so a failed or cancelled download leaves no path for the install
        // steps or the close query.
        lokal.clear();
        const std::string verzeichnis =
            GrundEinstellungen ? GrundEinstellungen->UpdateLokalesVerzeichnis : std::string();
        anzeige.Quelle->setText(AnsiZuQString(UpdateDownloadAdresse(art)));
        anzeige.Fortschritt->setText(AnsiZuQString(VerbindenText()));
        anzeige.Balken->setValue(0);
        anzeige.Balken->setVisible(true);
        EreignissePumpen();
        try {
            const std::string ziel = UpdateHerunterladen(
                *FKlient, art,
                [&](std::int64_t laenge) {
                    // Called with the announced length. Sets the bar's range, clamped to int, so a
                    // 3 GB file gets the maximum 2147483647. Also stores the size for the
                    // completeness check and asks for the target file.
                    anzeige.Balken->setMaximum(static_cast<int>(std::min<std::int64_t>(laenge, INT32_MAX)));
                    groesse = laenge;
                    return DownloadZielFragen(art, laenge, verzeichnis, anzeige);
                },
                [&](std::int64_t) {
                    // Resets the bar and the text to zero.
                    anzeige.Balken->setValue(0);
                    anzeige.Fortschritt->setText(format(0, 0));
                },
                [&](std::int64_t bytes) {
                    // For each progress report, moves the bar, writes the received and expected
                    // byte counts and keeps the window responsive. It always returns true.
                    anzeige.Balken->setValue(static_cast<int>(std::min<std::int64_t>(bytes, INT32_MAX)));
                    anzeige.Fortschritt->setText(format(bytes, anzeige.Balken->maximum()));
                    EreignissePumpen();
                    return true;
                });
            // An empty result stores no local path and offers no next step.
            if (!ziel.empty()) {
                lokal = ziel;
                anzeige.Balken->setValue(anzeige.Balken->maximum());
                anzeige.Fortschritt->setText(format(anzeige.Balken->maximum(), anzeige.Balken->maximum()));
                DownloadFertig(setup);
            }
        } catch (const std::exception& e) {
            lokal.clear();
            anzeige.Lokal->hide();
            anzeige.Fortschritt->setText(AnsiZuQString("Fehler!"));
            // Only Wiederholen repeats the loop; Abbrechen ends it with no local file.
            wiederholen = MyMessageDlg(UpdateDownloadFehlerText(e), mdFehler,
                                       Knopf(mbAbbrechen) | Knopf(mbWiederholen), 0) == mrRetry;
        }
    }
    // Reached after success, after cancelling, or after giving up on errors.
    FDownloadLaeuft = false;
    befehl->setEnabled(true);
}

void TUpdateForm::ActionSetupHerunterladenExecute() {
    Herunterladen(TUpdateDateiArt::Setup);
}

void TUpdateForm::ActionArchivHerunterladenExecute() {
    Herunterladen(TUpdateDateiArt::Archiv);
}

void TUpdateForm::EinstellungSetupArt() {
    // With the archive tab in front this stores 1, otherwise 0; FormCreate reads it back.
    if (GrundEinstellungen)
        GrundEinstellungen->UpdateSetupArt = PageControl1->currentWidget() == TabSheetArchiv ? 1 : 0;
}

void TUpdateForm::SetupInstallieren() {
    if (SetupLokal.empty()) {
        MyMessageDlg("Es wurde keine Installationsdatei heruntergeladen.", mdFehler, Knopf(mbOK), 0);
        return;
    }
    EinstellungSetupArt();
    std::string meldung;
    // The file is first checked against the size announced at download, then the setup is started.
    // Either failure shows its message and keeps the program running.
    if (!DownloadVollstaendig(SetupLokal, FSetupGroesse, meldung) || !SetupStarten(SetupLokal, meldung)) {
        MyMessageDlg(meldung, mdFehler, Knopf(mbOK), 0);
        return;
    }
    // Quits only after the setup has started.
    ProgrammBeenden();
}

void TUpdateForm::ActionInstallierenExecute() {
    SetupInstallieren();
}

void TUpdateForm::ActionAktualisierenExecute() {
    if (ArchivLokal.empty()) {
        MyMessageDlg("Es wurde keine Update-Datei heruntergeladen.", mdFehler, Knopf(mbOK), 0);
        return;
    }
    EinstellungSetupArt();
    std::string meldung;
    // Same order for the archive: completeness against FArchivGroesse, then the updater on the
    // program folder.
    if (!DownloadVollstaendig(ArchivLokal, FArchivGroesse, meldung) ||
        !UpdaterStarten(ArchivLokal, ProgrammVerzeichnis, meldung)) {
        MyMessageDlg(meldung, mdFehler, Knopf(mbOK), 0);
        return;
    }
    ProgrammBeenden();
}

void TUpdateForm::ActionSchnellUpdateExecute() {
    // Putting the setup tab in front makes EinstellungSetupArt store the setup kind.
    PageControl1->setCurrentWidget(TabSheetSetup);
    FSchnellUpdate = true;
    struct TFlagZurueck {
        bool& Flag;
        // Resets the flag when this function leaves, even by an exception, so later downloads use
        // their own tabs again.
        ~TFlagZurueck() { Flag = false; }
    } zurueck{FSchnellUpdate};
    Herunterladen(TUpdateDateiArt::Setup);
    // Runs even when the download failed or was cancelled; SetupInstallieren then finds no local
    // file and says so.
    SetupInstallieren();
}

void TUpdateForm::ActionDownloadOrdnerExecute() {
    const std::string ordner =
        GrundEinstellungen ? GrundEinstellungen->UpdateLokalesVerzeichnis : std::string();
    // Nothing opens until a download folder has been chosen once.
    if (!ordner.empty()) OeffnenMitMeldung(ordner, "Der Download-Ordner");
}

void TUpdateForm::ActionDownloadSeiteExecute() {
    OeffnenMitMeldung(UpdateDownloadSeite, "Die Download-Seite");
}

bool TUpdateForm::FormCloseQuery() {
    // A download in progress keeps the window open: its file is not complete yet.
    if (FDownloadLaeuft) return false;
    // The warning is shown at most once per form. After that, every close passes, whatever was
    // answered.
    if (FGefragt) return true;
    std::string frage;
    // A downloaded setup is named before a downloaded archive when both exist.
    if (!SetupLokal.empty())
        frage =
            "Sie haben zwar die Installationsdatei heruntergeladen, die Installation aber noch nicht "
            "durchgeführt.\r\rKlicken Sie auf #BBBAbbrechen#bbb und dann auf #BBBInstallieren#bbb (mit "
            "Setup), "
            "um das Update zu installieren. \r\rKlicken Sie auf #BBBOK#bbb, um dieses Fenster zu schließen, "
            "ohne das Update zu installieren. Sie können die Installation auch zu einem späteren Zeitpunkt "
            "außerhalb von Quorada durchführen, indem Sie die heruntergeladene Datei starten.";
    else if (!ArchivLokal.empty())
        frage =
            "Sie haben zwar die Update-Datei heruntergeladen, die Aktualisierung aber noch nicht "
            "durchgeführt.\r\rKlicken Sie auf #BBBAbbrechen#bbb und dann auf #BBBAktualisieren#bbb (ohne "
            "Setup), um Quorada zu aktualisieren. \r\rKlicken Sie auf #BBBOK#bbb, um dieses Fenster zu "
            "schließen, ohne Quorada zu aktualisieren.";
    if (frage.empty()) return true;
    FGefragt = true;
    // OK closes without installing, and Abbrechen keeps the window open.
    return MyMessageDlg(frage, mdWarnung, Knopf(mbOK) | Knopf(mbAbbrechen), 0) == mrOk;
}

// Closing the window (its close button, Escape, "S&chließen") ends in reject.
void TUpdateForm::reject() {
    if (FormCloseQuery()) QDialog::reject();
}
