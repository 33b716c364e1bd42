/*
 * Builds the main window and runs the start sequence from its constructor. That sequence covers
 * menus, the hint label, placement, speed calibration, the calendar file and a splash-backed load
 * of the timetable system. The load fills the global availability flags, and then the stop choice
 * is bound, the drag cursor and symbol fonts are set up, the print tray is created and the fare
 * period is asked. The load result can also mark the run to end at once, which keeps the stored
 * settings from being written. Closing first asks the open windows and then the print tray.
 * Destruction stores the window placement and closes the timetable stream.
 */
#include "shell/ui/MainForm.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QCloseEvent>
#include <QtGui/QCursor>
#include <QtGui/QFontDatabase>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <cmath>
#include <map>

#include "foundation/DatumZeit.h"
#include "foundation/ModalSeam.h"
#include "foundation/MyMessageDlg.h"
#include "foundation/Text1252.h"
#include "foundation/TmpFont.h"
#include "foundation/SystemHelfer.h"
#include "foundation/ui/DruckboxForm.h"
#include "foundation/ui/FormHelfer.h"
#include "settings/DruckEinstellungenBinden.h"
#include "settings/DesktopEinstellungen.h"
#include "settings/ErweiterteEinstellungen.h"
#include "settings/GrundEinstellungen.h"
#include "settings/Programmstart.h"
#include "settings/QuoradaEinstellungen.h"
#include "shell/HStWahlUmgebung.h"
#include "shell/Hilfe.h"
#include "shell/Programmwerte.h"
#include "shell/StartUpTexte.h"
#include "shell/Tarifperioden.h"
#include "shell/ui/FensterListe.h"
#include "shell/ui/HierHaltestelleWahlAnbinden.h"
#include "shell/ui/MyProgressBar.h"
#include "shell/ui/StartUpForm.h"
#include "shell/QdMain.h"
#include "timetable/Gesamtfahrplan.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/QuoradaKalender.h"

namespace {

// A function-local static, so the table is built on first use. FormCreate registers cursor 1000
// here.
std::map<int, QCursor>& Cursors() {
    static std::map<int, QCursor> cursors;
    return cursors;
}

// "FESTHALTEN": a closed hand that holds the picture.
QCursor FesthaltenCursor() {
    // The cursor is drawn at run time into a transparent 32×32 pixmap, with its hotspot at the
    // centre (16, 16).
    QPixmap bild(32, 32);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(Qt::white);
    p.drawRoundedRect(8, 10, 16, 14, 5, 5);
    for (int i = 0; i < 4; ++i) p.drawRoundedRect(8 + i * 4, 7, 4, 7, 2, 2);
    p.drawRoundedRect(4, 14, 6, 5, 2, 2);
    p.end();
    return QCursor(bild, 16, 16);
}

}  // namespace

// An unregistered number, for example any number asked for before FormCreate has run, gives the
// arrow cursor.
QCursor AnwendungsCursor(int nummer) {
    const auto it = Cursors().find(nummer);
    return it == Cursors().end() ? QCursor(Qt::ArrowCursor) : it->second;
}

// FUmfeld is set before FormCreate because FormCreate reads its Kalibrierung and
// StartfensterGezeigt callbacks.
TMainForm::TMainForm(const TMainFormUmfeld& umfeld, QWidget* parent) : QMainWindow(parent), FUmfeld(umfeld) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(AnsiZuQString("Hauptfenster"));
    FormCreate();
}

// Runs FormDestroy, which stores the placement into the desktop settings and closes the timetable
// stream.
TMainForm::~TMainForm() {
    FormDestroy();
}

// The :: prefix reaches the global flags, which these same-named members would otherwise hide.
// FormCreate sets them after loading.
bool TMainForm::FahrplaeneVerfuegbar() const { return ::FahrplaeneVerfuegbar; }
bool TMainForm::AuskunftVerfuegbar() const { return ::AuskunftVerfuegbar; }

void TMainForm::MenuesAnlegen() {
    MenuDatei = menuBar()->addMenu(AnsiZuQString("&Datei"));
    MenuDatei->setObjectName(QStringLiteral("MenuDatei"));
    ActionBeenden = MenuDatei->addAction(AnsiZuQString("&Beenden"));
    ActionBeenden->setObjectName(QStringLiteral("ActionBeenden"));
    // Beenden goes through close(), so the closeEvent checks on windows and the print tray still
    // apply.
    connect(ActionBeenden, &QAction::triggered, this, &QWidget::close);

    MenuAuskunft = menuBar()->addMenu(AnsiZuQString("&Auskunft"));
    MenuAuskunft->setObjectName(QStringLiteral("MenuAuskunft"));
    ActionVerbindungSuchen = MenuAuskunft->addAction(AnsiZuQString("&Verbindung suchen"));
    ActionVerbindungSuchen->setObjectName(QStringLiteral("ActionVerbindungSuchen"));
    ActionFahrplaene = MenuAuskunft->addAction(AnsiZuQString("Fahrpläne"));
    ActionFahrplaene->setObjectName(QStringLiteral("ActionFahrplaene"));

    MenuFenster = menuBar()->addMenu(AnsiZuQString("&Fenster"));
    MenuFenster->setObjectName(QStringLiteral("MenuFenster"));
    ActionFensterAnzeigen = MenuFenster->addAction(AnsiZuQString("Fenster &anzeigen..."));
    ActionFensterAnzeigen->setObjectName(QStringLiteral("ActionFensterAnzeigen"));
    ActionNaechstesFenster = MenuFenster->addAction(AnsiZuQString("&Nächstes Fenster"));
    ActionNaechstesFenster->setObjectName(QStringLiteral("ActionNaechstesFenster"));
    ActionVorigesFenster = MenuFenster->addAction(AnsiZuQString("&Voriges Fenster"));
    ActionVorigesFenster->setObjectName(QStringLiteral("ActionVorigesFenster"));
    connect(ActionFensterAnzeigen, &QAction::triggered, this, [this] { FensterlisteZeigen(this); });
    connect(ActionNaechstesFenster, &QAction::triggered, this, [this] { NachstesFensterZeigen(this); });
    connect(ActionVorigesFenster, &QAction::triggered, this, [this] { VorigesFensterZeigen(this); });

    MenuHilfe = menuBar()->addMenu(AnsiZuQString("&Hilfe"));
    MenuHilfe->setObjectName(QStringLiteral("MenuHilfe"));
    ActionHilfe = MenuHilfe->addAction(AnsiZuQString("&Inhalt"));
    ActionHilfe->setObjectName(QStringLiteral("ActionHilfe"));
    ActionInfo = MenuHilfe->addAction(AnsiZuQString("Info"));
    ActionInfo->setObjectName(QStringLiteral("ActionInfo"));
    connect(ActionHilfe, &QAction::triggered, this, [] { HilfeZeigen(1000); });
    // The info texts are built again on each click from the current version data and settings.
    connect(ActionInfo, &QAction::triggered, this, [this] {
        const TStartUpTexte texte = StartUpTexteErmitteln(Versionsdaten ? *Versionsdaten : TVersionsdaten(),
                                                          QuoradaKalender,
                                                          TLadeOrdner::Aus(*ErweiterteEinstellungen).LFPPath);
        InfoFensterZeigen(texte, this);
    });
}

int TMainForm::Laden() {
    const TLadeOrdner ordner = TLadeOrdner::Aus(*ErweiterteEinstellungen);
    const TStartUpTexte texte = StartUpTexteErmitteln(Versionsdaten ? *Versionsdaten : TVersionsdaten(),
                                                      QuoradaKalender, ordner.LFPPath);
    // The splash owns the progress bar that the loader reports to.
    auto splash = std::make_unique<TStartUpForm>(texte);
    splash->AlsStartfensterZeigen("Dateisystem wird geladen ...");
    // The optional callback gets the splash after it is shown.
    if (FUmfeld.StartfensterGezeigt) FUmfeld.StartfensterGezeigt(*splash);
    // With the date-time counted in days, 2.0/86400 is two seconds, so the splash stays up at
    // least that long.
    const TDateTime frist = JetztDatumZeit() + 2.0 / 86400.0;
    // The guard hides and destroys the splash on every exit from Laden, including an exception
    // from the loader. It then processes events so the hiding is painted. It is destroyed after
    // fortschritt and lader, so the callbacks holding balken are gone before the bar goes.
    struct TSplashWeg {
        std::unique_ptr<TStartUpForm>& Form;
        ~TSplashWeg() {
            Form->hide();
            Form.reset();
            QCoreApplication::processEvents();
        }
    } weg{splash};
    TFahrplansystemLader lader(ProgrammVerzeichnis, ordner);
    TMyProgressBar* balken = splash->ProgressBar;
    TStartLadeFortschritt fortschritt;
    fortschritt.MaxSetzen = [balken](int m) { balken->SetMax(m); };
    fortschritt.PositionSetzen = [balken](int p) { balken->SetPosition(p); };
    // The whole result is kept in FLadeErgebnis because FormCreate copies its availability flags
    // after Laden returns.
    FLadeErgebnis = lader.Laden(fortschritt);
    // Waits only until the deadline, with at most ten calls of Warten(200).
    for (int i = 0; i < 10 && JetztDatumZeit() < frist; ++i) Warten(200);
    return FLadeErgebnis.Antwort;
}

void TMainForm::SymbolschriftenInstallieren() {
    TDesktopEinstellungen* desktop = DesktopEinstellungen;
    // The font files are created anew only while FOTErstellt is false.
    const bool neuErstellen = !desktop->FOTErstellt;
    // Without the font files nothing is asked: the symbol texts fall back to their plain forms.
    TmpFont1->Install(ProgrammVerzeichnis + "SYSTEM\\OPNVSY.TTF", ProgrammVerzeichnis + "SYSTEM\\OPNVSY.FOT",
                             neuErstellen);
    TmpFont2->Install(ProgrammVerzeichnis + "SYSTEM\\OPNVSY2.TTF",
                             ProgrammVerzeichnis + "SYSTEM\\OPNVSY2.FOT", neuErstellen);
    // The flag is set only when both fonts are installed, so a failure of either one recreates
    // both at the next start.
    desktop->FOTErstellt = TmpFont1->Installed && TmpFont2->Installed;
    const QStringList familien = QFontDatabase::families();
    // True only when "OPNV Symbole" is missing and "?PNV Symbole" is present.
    SymbolschriftErsatzname = !familien.contains(QStringLiteral("OPNV Symbole")) &&
                              familien.contains(QStringLiteral("?PNV Symbole"));
}

void TMainForm::FormCreate() {
    TGrundEinstellungen* grund = GrundEinstellungen;
    TDesktopEinstellungen* desktop = DesktopEinstellungen;
    // 1. Application icon.
    if (grund && !grund->SymbolName.empty()) {
        // A null icon leaves the application icon unchanged.
        const QIcon symbol = LoadIconByName(grund->SymbolName);
        if (!symbol.isNull()) QApplication::setWindowIcon(symbol);
    }
    MenuesAnlegen();
    auto* mitte = new QWidget(this);
    mitte->setObjectName(QStringLiteral("PanelHauptfenster"));
    auto* layout = new QVBoxLayout(mitte);
    LabelHinweis = new QLabel(mitte);
    LabelHinweis->setObjectName(QStringLiteral("LabelHinweis"));
    // The background fill lets the Window colour set below be painted behind the hint.
    LabelHinweis->setAutoFillBackground(true);
    LabelHinweis->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    layout->addWidget(LabelHinweis);
    // The request panel: not available in this version of the main window.
    PanelAnfrage = new QGroupBox(AnsiZuQString("Verbindung suchen"), mitte);
    PanelAnfrage->setObjectName(QStringLiteral("PanelAnfrage"));
    auto* anfrage = new QVBoxLayout(PanelAnfrage);
    for (const char* text : {"Start:", "Ziel:", "Tag:", "Uhrzeit:"}) {
        auto* l = new QLabel(AnsiZuQString(text), PanelAnfrage);
        anfrage->addWidget(l);
    }
    auto* suchen = new QPushButton(AnsiZuQString("&Suchen"), PanelAnfrage);
    suchen->setObjectName(QStringLiteral("ButtonSuchen"));
    anfrage->addWidget(suchen);
    PanelAnfrage->setEnabled(false);
    layout->addWidget(PanelAnfrage);
    layout->addStretch(1);
    setCentralWidget(mitte);
    resize(520, 360);
    // Registers this window with the window list; FormDestroy removes it again.
    FensterListeHauptfensterSetzen(this);

    // 2. Placement.
    if (desktop) FormGrenzenSetzen(this, desktop->MainForm.GetBounds(), desktop->MainForm.GetState(), false);
    // 3. Colour depth.
    if (const QScreen* s = QGuiApplication::primaryScreen()) Farbtiefe = s->depth();
    // 4. Speed calibration.
    Geschwindigkeitsfaktor = FUmfeld.Kalibrierung ? FUmfeld.Kalibrierung() : GeschwindigkeitKalibrieren();
    // 6. Main-window hint of the edition.
    const std::string hinweis = Versionsdaten ? Versionsdaten->HauptfensterHinweis : std::string();
    // A non-empty hint is padded with spaces and shown in yellow on red; without one, the label is
    // hidden.
    if (!hinweis.empty()) {
        LabelHinweis->setText(AnsiZuQString(" " + hinweis + " "));
        QPalette pal = LabelHinweis->palette();
        pal.setColor(QPalette::Window, Qt::red);
        pal.setColor(QPalette::WindowText, Qt::yellow);
        LabelHinweis->setPalette(pal);
        LabelHinweis->setVisible(true);
    } else {
        LabelHinweis->setVisible(false);
    }
    // 7. Calendar file.
    const TLadeOrdner ordner = TLadeOrdner::Aus(*ErweiterteEinstellungen);
    // The calendar file is looked up in the DAT folder of the current load folders.
    QuoradaKalender->DateinameSetzen(ProgrammVerzeichnis + ordner.DATPath + "KALENDER.TXT");
    // 8. Splash window and loading.
    ::AuskunftVerfuegbar = ::FahrplaeneVerfuegbar = ::TarifVerfuegbar = false;
    // The flags were cleared just before, so anything that runs during loading sees nothing
    // available. They take the loader's values afterwards.
    FLadeAntwort = Laden();
    ::AuskunftVerfuegbar = FLadeErgebnis.AuskunftVerfuegbar;
    ::FahrplaeneVerfuegbar = FLadeErgebnis.FahrplaeneVerfuegbar;
    ::TarifVerfuegbar = FLadeErgebnis.TarifVerfuegbar;
    ::KategorieDateiFehlt = FLadeErgebnis.KategorieDateiFehlt;
    // The stop choice is bound only after loading, with the missing-category flag from the result.
    HStWahlUmgebungAnbinden(FLadeErgebnis.KategorieDateiFehlt);
    HierHaltestelleWahlAnbinden();
    // An mrAbort answer from loading marks the run to end at once, which also keeps settings from
    // being saved and skips the fare-period question.
    if (FLadeAntwort == mrAbort) FProgrammBeenden = true;
    // 12. The drag cursor.
    Cursors()[1000] = FesthaltenCursor();
    // 15. Flat buttons.
    FlacheButtonsSetzen(grund ? grund->FlacheSpeedButtons : true);
    // 16. Symbol fonts.
    SymbolschriftenInstallieren();
    // 17. From here on the settings are written back at the end, unless the user cancelled the loading:
    // such a start ends at once and leaves the stored settings as they were.
    if (!FProgrammBeenden) EinstellungenNichtSichern = false;
    // 18.
    AktionenAktualisieren();
    // 19. The print tray of the run, hidden until something is put into it.
    FDruckbox = std::make_unique<TDruckboxForm>(
        this, DruckablageEinstellungenBinden(*GrundEinstellungen, *ErweiterteEinstellungen, *DesktopEinstellungen));
    // 20. Fare periods (not asked when the program ends at once: the answer could not be kept).
    if (grund && !FProgrammBeenden) {
        // std::floor drops the time of day, so the question gets today's date alone.
        grund->TarifPeriode = TarifPeriodenFragen(grund->TarifPeriode, std::floor(JetztDatumZeit()));
    }
    // 21.
    FNaechsteUpdateAbfrage = JetztDatumZeit() + 5.0 / 86400.0;
}

void TMainForm::AktionenAktualisieren() {
    // Both the panel and the search action stay disabled whatever the load result is.
    PanelAnfrage->setEnabled(false);  // the request panel comes with the search
    ActionVerbindungSuchen->setEnabled(false);
    ActionFahrplaene->setEnabled(false);  // the timetable windows are not part of this program yet
    // Without version data, both edition parts of the title are empty strings.
    const std::string titel = "Quorada 5.4s - " + (Versionsdaten ? Versionsdaten->AusgabeInhaltlich : std::string()) +
                              " - " + (Versionsdaten ? Versionsdaten->AusgabeZeitlich : std::string());
    setWindowTitle(AnsiZuQString(titel));
    // An empty ProgrammTitel falls back to a fixed application name.
    QCoreApplication::setApplicationName(AnsiZuQString(ProgrammTitel.empty() ? std::string("Quorada") : ProgrammTitel));
}

void TMainForm::FlacheButtonsSetzen(bool flach) {
    // The flag is stored and applied to every form that FuerAlleForms reaches.
    FFlacheButtons = flach;
    FuerAlleForms([flach](QWidget* form) { SpeedButtonsFlachSetzen(form, flach); });
}

void TMainForm::showEvent(QShowEvent* ereignis) {
    QMainWindow::showEvent(ereignis);
    // FormShow runs only on the first show, not on later shows after hiding or restoring.
    if (FErstesZeigen) {
        FErstesZeigen = false;
        FormShow();
    }
}

void TMainForm::FormShow() {
    // Checks the integrity of the settings once the window is visible.
    EinstellungenIntegritaetPruefen(*QuoradaEinstellungen);
}

bool TMainForm::FormCloseQuery() {
    TFensterListe liste;
    liste.Fill();
    // The print tray is asked only when every open window agrees to close, so its question never
    // comes before a window refuses.
    if (!liste.AlleSchliessbar(this)) return false;
    return DruckablageSchliessbar();
}

// Ticked objects in the print tray: print them now (Yes; closes only when the printing went through),
// leave them (No) or stay open (Cancel).
bool TMainForm::DruckablageSchliessbar() {
    // With no print tray or nothing unprinted, closing goes ahead without a question.
    if (!FDruckbox || !FDruckbox->HatUngedruckte()) return true;
    const int antwort = MyMessageDlg(
        "Die Objekte in der #BBBDruckablage#bbb sind noch nicht gedruckt worden. Soll der Inhalt der "
        "Druckablage jetzt ausgedruckt werden?",
        mdWarnung, Knopf(mbJa) | Knopf(mbNein) | Knopf(mbAbbrechen), 0);
    // With Yes, the window closes only if Drucken reports success.
    if (antwort == mrYes) return FDruckbox->Drucken(true);
    return antwort == mrNo;
}

void TMainForm::closeEvent(QCloseEvent* ereignis) {
    // Ignoring the event keeps the main window open when a window or the print tray refuses.
    if (!FormCloseQuery()) {
        ereignis->ignore();
        return;
    }
    QMainWindow::closeEvent(ereignis);
}

void TMainForm::FormDestroy() {
    if (TDesktopEinstellungen* desktop = DesktopEinstellungen) {
        // The frame's position and the client size, as the placement applies them at the next start.
        const QPoint p = pos();
        // Stored as left, top, right, bottom. For example, pos (100, 50) at 520×360 gives {100,
        // 50, 620, 410}.
        desktop->MainForm.SetBounds({p.x(), p.y(), p.x() + width(), p.y() + height()});
        desktop->MainForm.SetState(isMaximized() ? TWindowData::StateMaximiert : TWindowData::StateNormal);
    }
    // The stream is closed only when a timetable object exists.
    if (Gesamtfahrplan) Gesamtfahrplan->CloseStream();
    // The print tray is released here, while the window list still names this window as the main
    // window.
    FDruckbox.reset();
    FensterListeHauptfensterSetzen(nullptr);
}
