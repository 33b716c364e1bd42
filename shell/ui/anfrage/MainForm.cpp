/*
 * The main window builds its menus, a button strip, a red edition-hint label and the request
 * panel. During construction it loads the timetable system behind a splash window, copies what
 * loaded into global flags and then creates the request (TFahrtwunsch) with its search command.
 * The panel's buttons trigger actions. Entering places, day, time and further wishes goes through
 * dialogs or the hook functions in Haken, and each path ends in PanelAktualisieren, which redraws
 * the labels, the hints and the special-wish summary. FSperre holds the enabled-state getters and
 * setters of the panel widgets and actions, so the wizard and the search command can lock input
 * and release it again. On closing, the window list and the print tray are asked first.
 * Destruction stores the window placement before the request and its environment are released.
 */
#include "shell/ui/anfrage/MainForm.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtGui/QCloseEvent>
#include <QtGui/QCursor>
#include <QtGui/QFontDatabase>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <cmath>
#include <map>

#include "foundation/ui/AnwendungsCursor.h"
#include "foundation/SystemHelfer.h"
#include "foundation/druck/MyMessageDlg.h"
#include "foundation/druck/ProgrammSchriften.h"
#include "foundation/druck/SchriftNamen.h"
#include "foundation/druck/Sonderzeichentabelle.h"
#include "foundation/druck/TmpFont.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/Benannt.h"
#include "foundation/ui/DruckboxForm.h"
#include "foundation/ui/FormHelfer.h"
#include "foundation/zeit/Datum.h"
#include "foundation/zeit/DatumZeit.h"
#include "planner/anfrage/Fahrtwunsch.h"
#include "settings/QuoradaEinstellungen.h"
#include "settings/ablage/Hersteller.h"
#include "settings/ablage/Programmstart.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "settings/programm/DruckEinstellungenBinden.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "settings/programm/GrundEinstellungen.h"
#include "shell/anfrage/FahrtwunschAnzeige.h"
#include "shell/anfrage/SonderwunschAnzeige.h"
#include "shell/anfrage/TagWeiterschalten.h"
#include "shell/anfrage/ZuletztBenutztMenue.h"
#include <QtWidgets/QMenu>
#include "foundation/druck/Canvas.h"
#include "foundation/ui/MyProgressBar.h"
#include "planner/ui/SonderwunscheDialog.h"
#include "shell/anfrage/LinienvorgabeBearbeitung.h"
#include "shell/anfrage/SuchBefehl.h"
#include "shell/auswahl/HStWahlUmgebung.h"
#include "shell/auswahl/UmsteigeknotenErsetzen.h"
#include "shell/start/Hilfe.h"
#include "shell/start/PlanerUmgebungBinden.h"
#include "shell/start/Programmwerte.h"
#include "shell/start/QdMain.h"
#include "shell/start/StartUpTexte.h"
#include "shell/start/Tarifperioden.h"
#include "shell/ui/anfrage/FahrtwunschHakenAnbinden.h"
#include "shell/ui/anfrage/FensterSuchTreiber.h"
#include "shell/ui/anfrage/UhrzeitDatumHinweisDialog.h"
#include "shell/ui/anfrage/UhrzeitEingabeDialog.h"
#include "shell/ui/auswahl/HaltestellenDialog.h"
#include "shell/ui/auswahl/HierHaltestelleWahlAnbinden.h"
#include "shell/ui/auswahl/LinieOffnenDialog.h"
#include "shell/ui/bausteine/DialogHelfer.h"
#include "shell/ui/dienste/FahrplanFensterDienste.h"
#include "shell/ui/start/FensterListe.h"
#include "shell/ui/start/StartUpForm.h"
#include "shell/update/UpdateHttp.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/grund/HaltestellenName.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/kalender/QuoradaKalender.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "timetable/umsteigen/Umsteigeknoten.h"

namespace {

// "FESTHALTEN": a closed hand that holds the picture.
QCursor FesthaltenCursor() {
    // Draws a 32×32 transparent picture: a rounded palm, four finger tops above it and a thumb at
    // the left. The hot spot 16,16 is the picture's centre.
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

// FormCreate runs inside the constructor, after FUmfeld is set, because it reads the
// StartfensterGezeigt and Kalibrierung hooks from it.
TMainForm::TMainForm(const TMainFormUmfeld& umfeld, QWidget* parent) : QMainWindow(parent), FUmfeld(umfeld) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(AnsiZuQString("Hauptfenster"));
    FormCreate();
}

TMainForm::~TMainForm() {
    // FormDestroy still needs the window and the global settings, so it runs before anything is
    // released.
    FormDestroy();
    // The request before the environment it is bound to.
    FSuchBefehl.reset();
    Fahrtwunsch.reset();
}

// The :: qualifier reads the global flags that FormCreate sets from the load result, not these
// members of the same name.
bool TMainForm::FahrplaeneVerfuegbar() const { return ::FahrplaeneVerfuegbar; }
bool TMainForm::AuskunftVerfuegbar() const { return ::AuskunftVerfuegbar; }

// Shows the splash window with the start-up texts and runs the timetable loader, whose progress
// drives the splash's progress bar. It returns the loader's answer; FormCreate treats mrAbort as a
// cancelled start.
int TMainForm::Laden() {
    const TLadeOrdner ordner = TLadeOrdner::Aus(*ErweiterteEinstellungen);
    const TStartUpTexte texte = StartUpTexteErmitteln(Versionsdaten ? *Versionsdaten : TVersionsdaten(),
                                                      QuoradaKalender, ordner.LFPPath);
    auto splash = std::make_unique<TStartUpForm>(texte);
    splash->AlsStartfensterZeigen("Dateisystem wird geladen ...");
    if (FUmfeld.StartfensterGezeigt) FUmfeld.StartfensterGezeigt(*splash);
    // TDateTime counts in days, so 2/86400 puts the deadline two seconds after now.
    const TDateTime frist = JetztDatumZeit() + 2.0 / 86400.0;
    // Hides and frees the splash whenever Laden is left, also when the loader throws, and pumps
    // events so the window really disappears.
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
    FLadeErgebnis = lader.Laden(fortschritt);
    // Keeps the splash visible until the two-second deadline, with at most ten calls of
    // Warten(200); a load that took longer than two seconds does not wait at all.
    for (int i = 0; i < 10 && JetztDatumZeit() < frist; ++i) Warten(200);
    return FLadeErgebnis.Antwort;
}

void TMainForm::SymbolschriftenInstallieren() {
    TDesktopEinstellungen* desktop = DesktopEinstellungen;
    // The font files are created anew only while the desktop settings record no earlier successful
    // creation.
    const bool neuErstellen = !desktop->FOTErstellt;
    // Without the font files nothing is asked: the symbol texts fall back to their plain forms. A file
    // that is there but cannot be used is named once; its font stays uninstalled.
    const std::string meldung =
        ProgrammSchriftenInstallieren(ProgrammVerzeichnis, *TmpFont1, *TmpFont2, *TmpFont3, neuErstellen);
    // Only the first two fonts decide whether the creation counts as done; the third font's state
    // is not recorded.
    desktop->FOTErstellt = TmpFont1->Installed && TmpFont2->Installed;
    const QStringList familien = QFontDatabase::families();
    // The substitute name is used when the symbol font is missing under its own name but is
    // installed under a name whose first character is "?"; SymbolSchriftName + 1 skips that first
    // character. For a name "ABC" the second lookup is "?BC".
    SymbolschriftErsatzname = !familien.contains(AnsiZuQString(SymbolSchriftName)) &&
                              familien.contains(AnsiZuQString("?" + std::string(SymbolSchriftName + 1)));
    // The special-character table then asks for the symbol fonts under that name.
    FontNamesWithQuestionMark = SymbolschriftErsatzname;
    // The warning comes only after both flags are set, so the fonts are already looked up under
    // the right name.
    if (!meldung.empty()) MyMessageDlg(meldung, mdWarnung, Knopf(mbOK), 0);
}

// Builds the widgets, then works through numbered steps. Loading (step 8) must come before
// FahrtwunschAnlegen, and the request before AktionenAktualisieren, which enables the panel only
// when a request exists.
void TMainForm::FormCreate() {
    TGrundEinstellungen* grund = GrundEinstellungen;
    TDesktopEinstellungen* desktop = DesktopEinstellungen;
    // 1. Application icon.
    if (grund && !grund->SymbolName.empty()) {
        const QIcon symbol = LoadIconByName(grund->SymbolName);
        // A name that loads no icon leaves the application icon unchanged.
        if (!symbol.isNull()) QApplication::setWindowIcon(symbol);
    }
    MenuesAnlegen();
    auto* mitte = new QWidget(this);
    mitte->setObjectName(QStringLiteral("PanelHauptfenster"));
    auto* layout = new QVBoxLayout(mitte);
    PanelButtonsAnlegen(mitte, layout);
    // The hint label fills its own background so that step 6 can colour it; its fixed vertical
    // policy keeps it one line high.
    LabelHinweis = new QLabel(mitte);
    LabelHinweis->setObjectName(QStringLiteral("LabelHinweis"));
    LabelHinweis->setAutoFillBackground(true);
    LabelHinweis->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    layout->addWidget(LabelHinweis);
    PanelAnlegen(mitte);
    layout->addWidget(PanelFahrtwunsch);
    // The stretch keeps the request panel at the top when the window is taller than its content.
    layout->addStretch(1);
    setCentralWidget(mitte);
    resize(640, 400);
    // FormDestroy clears this registration again.
    FensterListeHauptfensterSetzen(this);

    // 2. Placement.
    if (desktop) FormGrenzenSetzen(this, desktop->MainForm.GetBounds(), desktop->MainForm.GetState(), false);
    // 3. Colour depth.
    if (const QScreen* s = QGuiApplication::primaryScreen()) Farbtiefe = s->depth();
    // 4. Speed calibration.
    Geschwindigkeitsfaktor = FUmfeld.Kalibrierung ? FUmfeld.Kalibrierung() : GeschwindigkeitKalibrieren();
    // 6. Main-window hint of the edition.
    const std::string hinweis = Versionsdaten ? Versionsdaten->HauptfensterHinweis : std::string();
    if (!hinweis.empty()) {
        // The spaces pad the coloured background on both sides of the text.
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
    // The file name is the program folder, then the DAT folder from the extended settings, then
    // "KALENDER.TXT".
    QuoradaKalender->DateinameSetzen(ProgrammVerzeichnis + ordner.DATPath + "KALENDER.TXT");
    // 8. Splash window and loading.
    ::AuskunftVerfuegbar = ::FahrplaeneVerfuegbar = ::TarifVerfuegbar = false;
    // FLadeAntwort is the loader's answer; the detailed results come from FLadeErgebnis, which
    // Laden fills.
    FLadeAntwort = Laden();
    ::AuskunftVerfuegbar = FLadeErgebnis.AuskunftVerfuegbar;
    ::FahrplaeneVerfuegbar = FLadeErgebnis.FahrplaeneVerfuegbar;
    ::TarifVerfuegbar = FLadeErgebnis.TarifVerfuegbar;
    ::KategorieDateiFehlt = FLadeErgebnis.KategorieDateiFehlt;
    // The choice environments are bound after loading; the stop choice also gets the
    // missing-category-file result.
    HStWahlUmgebungAnbinden(FLadeErgebnis.KategorieDateiFehlt);
    HierHaltestelleWahlAnbinden();
    LinienWaehlenAnmelden();
    FahrtwunschHakenAnbinden(Haken, FPlanerUmgebung, this);
    // A cancelled load only marks the program to end; construction continues so the window is
    // complete.
    if (FLadeAntwort == mrAbort) FProgrammBeenden = true;
    // When no information is available or no stops loaded, nothing is created, Fahrtwunsch stays
    // null and the panel stays disabled.
    FahrtwunschAnlegen();
    // 12. The drag cursor.
    AnwendungsCursorSetzen(1000, FesthaltenCursor());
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
        // The periods are asked with today's date: std::floor drops the time of day from the
        // TDateTime. The answer replaces the stored period.
        grund->TarifPeriode = TarifPeriodenFragen(grund->TarifPeriode, std::floor(JetztDatumZeit()));
    }
    // 21.
    FNaechsteUpdateAbfrage = JetztDatumZeit() + 5.0 / 86400.0;
    FTimerUpdate->start();
}

// Enables the panel and the connection actions only when information is available and a request
// exists. While FSperre holds, the actions and the hint buttons keep their locked state until the
// release.
void TMainForm::AktionenAktualisieren() {
    const bool auskunft = ::AuskunftVerfuegbar && Fahrtwunsch != nullptr;
    PanelFahrtwunsch->setEnabled(auskunft);
    if (!FSperre.Gesperrt()) {
        for (QAction* a : VerbindungAktionen()) a->setEnabled(auskunft);
    }
    if (auskunft) {
        if (!FSperre.Gesperrt()) HinweiseAnzeigen();
        // The search-method boxes and the special-wish summary only show state, so they are
        // refreshed even while locked.
        SuchverfahrenAnzeigen();
        SonderwunscheAnzeigen();
    }
    DiensteAktionenAktualisieren();
    // The title reads "Quorada <version> - <content edition> - <time edition>"; both edition parts
    // are empty when there are no version data.
    const std::string titel = std::string("Quorada ") + ProgrammVersionText + " - " +
                              (Versionsdaten ? Versionsdaten->AusgabeInhaltlich : std::string()) +
                              " - " + (Versionsdaten ? Versionsdaten->AusgabeZeitlich : std::string());
    setWindowTitle(AnsiZuQString(titel));
    // The application name falls back to "Quorada" when ProgrammTitel is empty.
    QCoreApplication::setApplicationName(AnsiZuQString(ProgrammTitel.empty() ? std::string("Quorada") : ProgrammTitel));
}

// With no timetable window open, a new one opens at once. Otherwise a popup lists each window as
// "Fenster &n (line)" and offers a new one while there are fewer than nine; for example, three
// windows give entries 1 to 3 plus "Neues Fenster".
void TMainForm::ActionFahrplaneExecute() {
    const TFahrplanFensterDienste& dienste = FahrplanFensterDienste();
    // Both services must be provided, otherwise the command does nothing.
    if (!dienste.FahrplanfensterNeu || !dienste.FahrplanFensterListe) return;
    const auto fenster = dienste.FahrplanFensterListe();
    if (fenster.empty()) {
        dienste.FahrplanfensterNeu(this);
        return;
    }
    // The menu is rebuilt on every call, so its entries match the windows open right now.
    FahrplanFensterMenu->clear();
    int n = 0;
    for (const auto& [form, linie] : fenster) {
        QAction* a = FahrplanFensterMenu->addAction(
            AnsiZuQString("Fenster &" + std::to_string(++n) + " (" + linie + ")"));
        // The lambda keeps its own copy of the window pointer, not a reference to the loop
        // variable.
        QWidget* ziel = form;
        connect(a, &QAction::triggered, this, [ziel] {
            // A minimised window is restored before it is brought forward.
            if (ziel->isMinimized()) ziel->showNormal();
            FensterZeigen(ziel);
        });
    }
    if (fenster.size() < 9) {
        QAction* neu = FahrplanFensterMenu->addAction(AnsiZuQString("&Neues Fenster"));
        connect(neu, &QAction::triggered, this, [this] { FahrplanFensterDienste().FahrplanfensterNeu(this); });
    }
    // The popup opens at the centre of the timetable button.
    FahrplanFensterMenu->popup(SpeedButtonFahrplane->mapToGlobal(SpeedButtonFahrplane->rect().center()));
}

void TMainForm::FlacheButtonsSetzen(bool flach) {
    // The flag is kept, and it is applied to the speed buttons of every form.
    FFlacheButtons = flach;
    FuerAlleForms([flach](QWidget* form) { SpeedButtonsFlachSetzen(form, flach); });
}

void TMainForm::showEvent(QShowEvent* ereignis) {
    QMainWindow::showEvent(ereignis);
    // FormShow runs only on the first show; later shows skip the settings check.
    if (FErstesZeigen) {
        FErstesZeigen = false;
        FormShow();
    }
}

void TMainForm::FormShow() {
    EinstellungenIntegritaetPruefen(*QuoradaEinstellungen);
}

// The window list is asked first; the print tray is asked only when every window can close.
bool TMainForm::FormCloseQuery() {
    TFensterListe liste;
    liste.Fill();
    if (!liste.AlleSchliessbar(this)) return false;
    return DruckablageSchliessbar();
}

// Ticked objects in the print tray: print them now (Yes; closes only when the printing went through),
// leave them (No) or stay open (Cancel).
bool TMainForm::DruckablageSchliessbar() {
    // Without a tray, or with nothing unprinted in it, closing goes on without a question.
    if (!FDruckbox || !FDruckbox->HatUngedruckte()) return true;
    const int antwort = MyMessageDlg(
        "Die Objekte in der #BBBDruckablage#bbb sind noch nicht gedruckt worden. Soll der Inhalt der "
        "Druckablage jetzt ausgedruckt werden?",
        mdWarnung, Knopf(mbJa) | Knopf(mbNein) | Knopf(mbAbbrechen), 0);
    if (antwort == mrYes) return FDruckbox->Drucken(true);
    return antwort == mrNo;
}

void TMainForm::closeEvent(QCloseEvent* ereignis) {
    // A refusal ignores the event, so the window stays open.
    if (!FormCloseQuery()) {
        ereignis->ignore();
        return;
    }
    // Every other window has agreed to close: they go with the main window, so that the program ends
    // rather than living on in a window of its own.
    TFensterListe liste;
    liste.Fill();
    for (int i = 0; i < liste.Count(); ++i) {
        QWidget* f = liste.Items(i);
        // Null entries, this window, widgets that are not windows and windows inside this one are
        // skipped.
        if (!f || f == this || !f->isWindow() || isAncestorOf(f)) continue;
        f->hide();
        // Only windows marked delete-on-close are freed; the others are only hidden.
        if (f->testAttribute(Qt::WA_DeleteOnClose)) f->deleteLater();
    }
    QMainWindow::closeEvent(ereignis);
}

void TMainForm::FormDestroy() {
    if (TDesktopEinstellungen* desktop = DesktopEinstellungen) {
        // The frame's position and the client size, as the placement applies them at the next start.
        desktop->MainForm.SetBounds(FormGrenzenLesen(this));
        // Only maximised or normal is stored, so a minimised window comes back as normal.
        desktop->MainForm.SetState(isMaximized() ? TWindowData::StateMaximiert : TWindowData::StateNormal);
    }
    // The stream of the overall timetable is closed only when that timetable exists.
    if (Gesamtfahrplan) Gesamtfahrplan->CloseStream();
    // The print tray goes before the window list loses its main window.
    FDruckbox.reset();
    FensterListeHauptfensterSetzen(nullptr);
}

// ---- the request panel ----

namespace {

// An auto-raised tool button with its object name, text and tooltip; the texts pass through
// AnsiZuQString.
QToolButton* PanelKnopf(QWidget* eltern, const char* name, const char* text, const char* hinweis) {
    auto* b = Benannt(new QToolButton(eltern), name);
    b->setText(AnsiZuQString(text));
    b->setToolTip(AnsiZuQString(hinweis));
    b->setAutoRaise(true);
    return b;
}

QLabel* Beschriftung(QWidget* eltern, const char* name, const char* text) {
    return Benannt(new QLabel(AnsiZuQString(text), eltern), name);
}

void LabelFarbe(QLabel* label, const QColor& farbe) {
    // Only the text colour changes; the rest of the palette stays as it is.
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, farbe);
    label->setPalette(pal);
}

// The colour of a place kind in the labels.
QColor OrtsartFarbe(int kategorie) {
    switch (kategorie) {
        case 1: return QColor(0, 0, 128);
        case 2: return QColor(0, 100, 0);
        case 0: return QColor(128, 128, 128);
        default: return QColor(128, 0, 128);
    }
}

}  // namespace

// In the grid, column 0 holds the captions and column 1 the value panels with their buttons.
// Column 2 holds the hint and swap buttons, and columns 3 and 4 hold special wishes, search
// methods, line preset and search.
void TMainForm::PanelAnlegen(QWidget* eltern) {
    PanelFahrtwunsch = Benannt(new QGroupBox(eltern), "PanelFahrtwunsch");
    auto* raster = new QGridLayout(PanelFahrtwunsch);
    raster->setHorizontalSpacing(6);
    raster->setVerticalSpacing(2);
    LabelF = Beschriftung(PanelFahrtwunsch, "LabelF", "Fahrtwunsch:");
    QFont fett = LabelF->font();
    fett.setBold(true);
    LabelF->setFont(fett);
    raster->addWidget(LabelF, 0, 0, 1, 3);

    // One row of the request: caption, a panel with the value label and its buttons.
    auto zeile = [&](int r, QLabel*& beschriftung, const char* bName, const char* bText, QWidget*& panel,
                     const char* pName, QLabel*& wert, const char* wName) {
        // The lambda returns the row's box so the caller can add buttons after the value label.
        // With stretch 1 and a minimum width of 140 the label takes the spare width, and the
        // buttons stay at the right.
        beschriftung = Beschriftung(PanelFahrtwunsch, bName, bText);
        raster->addWidget(beschriftung, r, 0, Qt::AlignRight);
        panel = Benannt(new QWidget(PanelFahrtwunsch), pName);
        auto* h = new QHBoxLayout(panel);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(2);
        wert = Beschriftung(panel, wName, "");
        wert->setMinimumWidth(140);
        h->addWidget(wert, 1);
        raster->addWidget(panel, r, 1);
        return h;
    };
    // Rows 1 to 5 are start, destination, day, time and via stop.
    QHBoxLayout* h = zeile(1, LabelV, "LabelV", "von", PanelStartOrt, "PanelStartOrt", LabelStartOrt, "LabelStartOrt");
    BitBtnStart = PanelKnopf(PanelStartOrt, "BitBtnStart", "...", "Start ändern...");
    BitBtnZuletztBenutztStart =
        PanelKnopf(PanelStartOrt, "BitBtnZuletztBenutztStart", "v", "Zuletzt benutzte Starthaltestellen");
    h->addWidget(BitBtnStart);
    h->addWidget(BitBtnZuletztBenutztStart);
    h = zeile(2, LabelN, "LabelN", "nach", PanelZielOrt, "PanelZielOrt", LabelZielOrt, "LabelZielOrt");
    BitBtnZiel = PanelKnopf(PanelZielOrt, "BitBtnZiel", "...", "Ziel ändern...");
    BitBtnZuletztBenutztZiel =
        PanelKnopf(PanelZielOrt, "BitBtnZuletztBenutztZiel", "v", "Zuletzt benutzte Zielhaltestellen");
    h->addWidget(BitBtnZiel);
    h->addWidget(BitBtnZuletztBenutztZiel);
    h = zeile(3, LabelT, "LabelT", "Tag:", PanelTag, "PanelTag", LabelTag, "LabelTag");
    BitBtnVorigerTag = PanelKnopf(PanelTag, "BitBtnVorigerTag", "<", "Voriger Tag");
    BitBtnNachsterTag = PanelKnopf(PanelTag, "BitBtnNachsterTag", ">", "Nächster Tag");
    BitBtnTag = PanelKnopf(PanelTag, "BitBtnTag", "...", "Tag ändern...");
    h->addWidget(BitBtnVorigerTag);
    h->addWidget(BitBtnNachsterTag);
    h->addWidget(BitBtnTag);
    // The day hint sits in column 2 of the day row, outside PanelTag, and stays hidden until
    // HinweiseAnzeigen shows it.
    SpeedButtonTagHinweis = PanelKnopf(PanelFahrtwunsch, "SpeedButtonTagHinweis", "!", "Hinweis zum Tag");
    raster->addWidget(SpeedButtonTagHinweis, 3, 2);
    h = zeile(4, LabelU, "LabelU", "Zeit:", PanelUhrzeit, "PanelUhrzeit", LabelUhrzeit, "LabelUhrzeit");
    BitBtnZeit = PanelKnopf(PanelUhrzeit, "BitBtnZeit", "...", "Uhrzeit ändern...");
    h->addWidget(BitBtnZeit);
    SpeedButtonZeitHinweis = PanelKnopf(PanelFahrtwunsch, "SpeedButtonZeitHinweis", "!", "Hinweis zur Uhrzeit");
    raster->addWidget(SpeedButtonZeitHinweis, 4, 2);
    h = zeile(5, Label3, "Label3", "über", PanelUberHSt, "PanelUberHSt", LabelUberHSt, "LabelUberHSt");
    BitBtnUberHStLoschen = PanelKnopf(PanelUberHSt, "BitBtnUberHStLoschen", "x", "Über-Haltestelle löschen");
    BitBtnUberHStEingeben = PanelKnopf(PanelUberHSt, "BitBtnUberHStEingeben", "...", "Über-Haltestelle eingeben...");
    h->addWidget(BitBtnUberHStLoschen);
    h->addWidget(BitBtnUberHStEingeben);
    SpeedButtonStartZielTauschen =
        PanelKnopf(PanelFahrtwunsch, "SpeedButtonStartZielTauschen", "<>", "Start und Ziel vertauschen");
    // The swap button spans rows 1 and 2, between start and destination.
    raster->addWidget(SpeedButtonStartZielTauschen, 1, 2, 2, 1);

    // Right column: special wishes, search methods, line preset, search.
    LabelW = Beschriftung(PanelFahrtwunsch, "LabelW", "Sonderwünsche:");
    raster->addWidget(LabelW, 0, 3, 1, 2);
    PanelSonderwunsche = Benannt(new QWidget(PanelFahrtwunsch), "PanelSonderwunsche");
    auto* sw = new QHBoxLayout(PanelSonderwunsche);
    sw->setContentsMargins(0, 0, 0, 0);
    PanelSonderwunschZeilen = Benannt(new QWidget(PanelSonderwunsche), "PanelSonderwunschZeilen");
    // There is room for three summary lines, each one text height plus 4 (the same Zeilenhoehe as
    // in SonderwunscheAnzeigen), plus 3. With a text height of 16 that is 3 × 20 + 3 = 63 pixels.
    PanelSonderwunschZeilen->setMinimumSize(220, 3 * (QFontMetrics(font()).height() + 4) + 3);
    // eventFilter receives this area's double clicks and resizes.
    PanelSonderwunschZeilen->installEventFilter(this);
    BitBtnSonderwunsche = PanelKnopf(PanelSonderwunsche, "BitBtnSonderwunsche", "...", "Sonderwünsche...");
    sw->addWidget(PanelSonderwunschZeilen, 1);
    // Aligned to the top, the button stays beside the first summary line.
    sw->addWidget(BitBtnSonderwunsche, 0, Qt::AlignTop);
    raster->addWidget(PanelSonderwunsche, 1, 3, 2, 2);
    Label2 = Beschriftung(PanelFahrtwunsch, "Label2", "Suchverfahren:");
    raster->addWidget(Label2, 3, 3);
    auto* verfahren = new QHBoxLayout();
    CheckBoxSuchverfahrenA = Benannt(new QCheckBox(QStringLiteral("&A"), PanelFahrtwunsch), "CheckBoxSuchverfahrenA");
    CheckBoxSuchverfahrenA->setToolTip(AnsiZuQString("Suchverfahren A für lange und komplizierte Verbindungen"));
    CheckBoxSuchverfahrenB = Benannt(new QCheckBox(QStringLiteral("&B"), PanelFahrtwunsch), "CheckBoxSuchverfahrenB");
    CheckBoxSuchverfahrenB->setToolTip(AnsiZuQString("Suchverfahren B für viele Alternativen"));
    ButtonSuchverfahrenInfo = Benannt(new QPushButton(QStringLiteral("Inf&o"), PanelFahrtwunsch), "ButtonSuchverfahrenInfo");
    ButtonSuchverfahrenInfo->setToolTip(AnsiZuQString("Informationen zu den drei Suchverfahren"));
    verfahren->addWidget(CheckBoxSuchverfahrenA);
    verfahren->addWidget(CheckBoxSuchverfahrenB);
    verfahren->addWidget(ButtonSuchverfahrenInfo);
    raster->addLayout(verfahren, 3, 4);
    ButtonLinienvorgabe = Benannt(new QPushButton(QStringLiteral("&LV..."), PanelFahrtwunsch), "ButtonLinienvorgabe");
    ButtonLinienvorgabe->setToolTip(AnsiZuQString("Linienvorgabe"));
    raster->addWidget(ButtonLinienvorgabe, 4, 3);
    BitBtnSuchen = Benannt(new QPushButton(AnsiZuQString("S&uche starten"), PanelFahrtwunsch), "BitBtnSuchen");
    QFont suchen = BitBtnSuchen->font();
    suchen.setBold(true);
    BitBtnSuchen->setFont(suchen);
    // The search button spans rows 4 and 5.
    raster->addWidget(BitBtnSuchen, 4, 4, 2, 1);
    // Only column 1 stretches, so the place, day and time labels take any extra width.
    raster->setColumnStretch(1, 1);
    // Arrow pictures for the buttons of the recently used places and the swap.
    BitBtnZuletztBenutztStart->setText(QString(QChar(0x25BE)));
    BitBtnZuletztBenutztZiel->setText(QString(QChar(0x25BE)));
    SpeedButtonStartZielTauschen->setText(QString(QChar(0x21C5)));
    // Both hint buttons start hidden; HinweiseAnzeigen shows them when there is a hint code.
    SpeedButtonZeitHinweis->hide();
    SpeedButtonTagHinweis->hide();
    PopupMenuZuletztBenutzt = Benannt(new QMenu(this), "PopupMenuZuletztBenutzt");
    // Each button forwards to its action, so the button and the menu share one handler.
    connect(BitBtnZuletztBenutztStart, &QToolButton::clicked, this, [this] { ActionZuletztBenutztStart->trigger(); });
    connect(BitBtnZuletztBenutztZiel, &QToolButton::clicked, this, [this] { ActionZuletztBenutztZiel->trigger(); });
    connect(ButtonSuchverfahrenInfo, &QPushButton::clicked, this, [this] { MenuItemSuchverfahrenInfoClick(); });

    connect(BitBtnStart, &QToolButton::clicked, this, [this] { ActionVerbindungStart->trigger(); });
    connect(BitBtnZiel, &QToolButton::clicked, this, [this] { ActionVerbindungZiel->trigger(); });
    connect(BitBtnTag, &QToolButton::clicked, this, [this] { ActionVerbindungTag->trigger(); });
    connect(BitBtnNachsterTag, &QToolButton::clicked, this, [this] { ActionVerbindungNachsterTag->trigger(); });
    connect(BitBtnVorigerTag, &QToolButton::clicked, this, [this] { ActionVerbindungVorigerTag->trigger(); });
    connect(BitBtnZeit, &QToolButton::clicked, this, [this] { ActionVerbindungUhrzeit->trigger(); });
    connect(BitBtnUberHStEingeben, &QToolButton::clicked, this, [this] { ActionVerbindungUberHStEingeben->trigger(); });
    connect(BitBtnUberHStLoschen, &QToolButton::clicked, this, [this] { ActionVerbindungUberHStLoschen->trigger(); });
    connect(BitBtnSonderwunsche, &QToolButton::clicked, this, [this] { ActionSonderwunsche->trigger(); });
    connect(SpeedButtonStartZielTauschen, &QToolButton::clicked, this, [this] { ActionVerbindungStartZielTauschen->trigger(); });
    // Being checkable, the buttons can show that a hint was opened; PanelAktualisieren unchecks
    // them when the code changes.
    SpeedButtonZeitHinweis->setCheckable(true);
    SpeedButtonTagHinweis->setCheckable(true);
    connect(SpeedButtonZeitHinweis, &QToolButton::clicked, this, [this] { ZeitHinweisZeigen(); });
    connect(SpeedButtonTagHinweis, &QToolButton::clicked, this, [this] { TagHinweisZeigen(); });
    connect(ButtonLinienvorgabe, &QPushButton::clicked, this, [this] { LinienvorgabeBearbeiten(); });
    connect(BitBtnSuchen, &QPushButton::clicked, this, [this] { MenuItemSucheStartenClick(); });
    // A click stores the choice in the desktop settings, and SuchverfahrenAnzeigen then redraws
    // the check boxes and menu items from there.
    connect(CheckBoxSuchverfahrenA, &QCheckBox::clicked, this, [this](bool an) {
        if (DesktopEinstellungen) DesktopEinstellungen->ASternVerwenden = an;
        SuchverfahrenAnzeigen();
    });
    connect(CheckBoxSuchverfahrenB, &QCheckBox::clicked, this, [this](bool an) {
        if (DesktopEinstellungen) DesktopEinstellungen->QdAlgorithmusVerwenden = an;
        SuchverfahrenAnzeigen();
    });
    // SperreAnlegen registers panel widgets, so it runs after all of them exist.
    SperreAnlegen();
}

void TMainForm::SperreAnlegen() {
    // Each widget is registered under its object name, with a getter and a setter of its enabled
    // state.
    auto widget = [this](QWidget* w) {
        FSperre.Hinzufuegen(w->objectName().toStdString(), [w] { return w->isEnabled(); },
                            [w](bool a) { w->setEnabled(a); });
    };
    for (QWidget* w : std::initializer_list<QWidget*>{ButtonLinienvorgabe, BitBtnSuchen, SpeedButtonZeitHinweis,
                                                      SpeedButtonTagHinweis, CheckBoxSuchverfahrenA,
                                                      CheckBoxSuchverfahrenB})
        widget(w);
    // The buttons of the panel follow their actions; the actions are locked themselves.
    for (QWidget* w : std::initializer_list<QWidget*>{BitBtnStart, BitBtnZiel, BitBtnZuletztBenutztStart,
                                                      BitBtnZuletztBenutztZiel, BitBtnTag, BitBtnNachsterTag,
                                                      BitBtnVorigerTag, BitBtnZeit, BitBtnUberHStEingeben,
                                                      BitBtnUberHStLoschen, BitBtnSonderwunsche,
                                                      SpeedButtonStartZielTauschen})
        widget(w);
    // The connection actions are registered the same way, under their object names.
    for (QAction* a : VerbindungAktionen())
        FSperre.Hinzufuegen(a->objectName().toStdString(), [a] { return a->isEnabled(); },
                            [a](bool an) { a->setEnabled(an); });
    // The release enables the hint buttons as they were before the lock; what the request now needs
    // decides whether they show (a day corrected while the lock held has no hint any more).
    FSperre.NachFreigabe = [this] {
        HinweiseAnzeigen();
        // After the release the focus goes back to the search button.
        BitBtnSuchen->setFocus();
    };
}

void TMainForm::FahrtwunschAnlegen() {
    // Without information or stops no request exists; the rest of the window checks Fahrtwunsch
    // for null.
    if (!::AuskunftVerfuegbar || !Haltestellen) return;
    // The planner environment is bound before the request is built on it.
    PlanerUmgebungBinden(FPlanerUmgebung);
    Fahrtwunsch = std::make_unique<TFahrtwunsch>(&FPlanerUmgebung);
    Fahrtwunsch->Initialisieren();
    // The last shown start and destination; PanelAktualisieren compares against them to notice a
    // route change.
    LetzterStart = std::make_unique<TOrt>(Haltestellen);
    LetztesZiel = std::make_unique<TOrt>(Haltestellen);
    // The search command reaches the window only through these callbacks.
    TSuchBefehlFenster fenster;
    fenster.PanelAktualisieren = [this] { PanelAktualisieren(); };
    fenster.AktionenAktualisieren = [this] { AktionenAktualisieren(); };
    fenster.EingabenSperren = [this] { EingabenSperren(); };
    fenster.EingabenFreigeben = [this] { EingabenFreigeben(); };
    // Results go to the hook's result window when it is set, otherwise to Suchergebnis.
    fenster.Ergebnis = [this]() -> TErgebnisAusgabe& {
        return Haken.Ergebnisfenster ? Haken.Ergebnisfenster() : Suchergebnis;
    };
    fenster.TreiberAnlegen = [this]() -> std::unique_ptr<TSuchTreiber> {
        return std::make_unique<TFensterSuchTreiber>(FPlanerUmgebung, this);
    };
    // Copying the current places here means the next PanelAktualisieren sees no route change and
    // keeps the line preset.
    fenster.OrteMerken = [this] {
        LetzterStart->Assign(Fahrtwunsch->Start.get());
        LetztesZiel->Assign(Fahrtwunsch->Ziel.get());
    };
    FSuchBefehl = std::make_unique<TSuchBefehl>(*Fahrtwunsch, FPlanerUmgebung, std::move(fenster));
    // The further searches are bound to the hooks; the one that asks for a new connection runs
    // NeueVerbindung.
    WeitereSuchenAnbinden(Haken, *FSuchBefehl, [this] { NeueVerbindung(); });
    PanelAktualisieren();
}

void TMainForm::SuchverfahrenAnzeigen() {
    // Without desktop settings both methods show as unchecked.
    const bool a = DesktopEinstellungen && DesktopEinstellungen->ASternVerwenden;
    const bool b = DesktopEinstellungen && DesktopEinstellungen->QdAlgorithmusVerwenden;
    CheckBoxSuchverfahrenA->setChecked(a);
    CheckBoxSuchverfahrenB->setChecked(b);
    MenuItemSuchverfahrenA->setChecked(a);
    MenuItemSuchverfahrenB->setChecked(b);
}

void TMainForm::OrtLabelSetzen(QLabel* label, const std::string& name, int kategorie) {
    // OrtLabelText decides the text and whether it is bold; the colour follows the place kind.
    const TOrtLabel l = OrtLabelText(name);
    label->setText(AnsiZuQString(l.Text));
    QFont f = label->font();
    f.setBold(l.Fett);
    label->setFont(f);
    LabelFarbe(label, OrtsartFarbe(kategorie));
}

void TMainForm::PanelAktualisieren() {
    if (!Fahrtwunsch) return;
    TFahrtwunsch& w = *Fahrtwunsch;
    // 1. A changed route switches the line preset off.
    if (!w.Start->IstGleich(LetzterStart.get(), false) || !w.Ziel->IstGleich(LetztesZiel.get(), false)) {
        w.Linienvorgabe.SetName("");
        // The actions are refreshed only when the flag actually changes.
        if (!w.OhneLinienvorgabe) {
            w.OhneLinienvorgabe = true;
            AktionenAktualisieren();
        }
    }
    // 2.
    OrtLabelSetzen(LabelStartOrt, w.Start->GetName(), w.Start->Kategorie);
    OrtLabelSetzen(LabelZielOrt, w.Ziel->GetName(), w.Ziel->Kategorie);
    // The via-stop label is empty when UberHSt is 0 or no stops are loaded; kind 1 colours it as a
    // stop.
    OrtLabelSetzen(LabelUberHSt, w.UberHSt > 0 && Haltestellen ? Haltestellen->GetName(w.UberHSt) : std::string(), 1);
    // 3.
    LetzterStart->Assign(w.Start.get());
    LetztesZiel->Assign(w.Ziel.get());
    // 4.-5.
    LabelTag->setText(AnsiZuQString(TagLabelText(w.Fahrttag, ErweiterteEinstellungen)));
    LabelUhrzeit->setText(AnsiZuQString(ZeitLabelText(w)));
    // This undoes the red that TagEingeben and UhrzeitEingeben set while their dialogs are open.
    for (QLabel* l : {LabelTag, LabelUhrzeit}) LabelFarbe(l, palette().color(QPalette::WindowText));
    // 6.
    const int code = ZeitHinweisCodeErmitteln(w.Zeit1, w.ZeitArt);
    // A changed code unchecks the hint button, so the new hint shows as not yet opened.
    if (code != ZeitHinweisCode) {
        ZeitHinweisCode = code;
        SpeedButtonZeitHinweis->setChecked(false);
    }
    // 7. A day type without date keeps its code but shows no hint.
    if (!w.Fahrttag.NurTagesart) {
        const int tagCode = TagHinweisCodeErmitteln(w.Fahrttag, FPlanerUmgebung.Geltungszeit());
        if (tagCode != TagHinweisCode) {
            TagHinweisCode = tagCode;
            SpeedButtonTagHinweis->setChecked(false);
        }
    }
    // While locked, the hint visibility waits for the release, whose NachFreigabe calls
    // HinweiseAnzeigen.
    if (!FSperre.Gesperrt()) HinweiseAnzeigen();
    SonderwunscheAnzeigen();
    // 8.
    EreignissePumpen();
}

void TMainForm::HinweiseAnzeigen() {
    if (!Fahrtwunsch) return;
    // A hint shows only for a positive code; the day hint also needs a real date rather than a day
    // type.
    const bool zeit = ZeitHinweisCode > 0;
    const bool tag = !Fahrtwunsch->Fahrttag.NurTagesart && TagHinweisCode > 0;
    SpeedButtonZeitHinweis->setVisible(zeit);
    SpeedButtonZeitHinweis->setEnabled(zeit);
    MenuItemZeitHinweis->setEnabled(zeit);
    SpeedButtonTagHinweis->setVisible(tag);
    SpeedButtonTagHinweis->setEnabled(tag);
    MenuItemTagHinweis->setEnabled(tag);
}

void TMainForm::HinweisZeigen(int code, int wert) {
    THinweisUmfeld umfeld;
    // Stop numbers become names. A day-type index in 0..VTageAnzahl-1 becomes its long name, and
    // any other index is shown as its number.
    umfeld.HaltestellenName = [](int n) { return Haltestellen ? Haltestellen->GetName(n) : std::string(); };
    umfeld.VTagLangname = [](int vtag) {
        if (ErweiterteEinstellungen && vtag >= 0 && vtag < TErweiterteEinstellungen::VTageAnzahl)
            return ErweiterteEinstellungen->VTageNamen[static_cast<std::size_t>(vtag)];
        return std::to_string(vtag);
    };
    umfeld.NachDIN5008 = GrundEinstellungen && GrundEinstellungen->UhrzeitNachDIN5008;
    UhrzeitDatumHinweisZeigen(this, code, wert, umfeld);
}

void TMainForm::TagHinweisZeigen() {
    if (!Fahrtwunsch || TagHinweisCode <= 0) return;
    HinweisZeigen(TagHinweisCode, Fahrtwunsch->Fahrttag.VTag);
    // The button is checked after the hint has been shown, marking it as opened.
    SpeedButtonTagHinweis->setChecked(true);
}

void TMainForm::ZeitHinweisZeigen() {
    if (!Fahrtwunsch || ZeitHinweisCode <= 0) return;
    HinweisZeigen(ZeitHinweisCode, Fahrtwunsch->Zeit1);
    SpeedButtonZeitHinweis->setChecked(true);
}

// welche 0 is for the start and any other value for the destination. The menu is rebuilt on every
// call: one entry per recent place with an icon in its kind's colour, a separator, "Andere..." and
// "Liste löschen".
void TMainForm::ZuletztBenutztZeigen(int welche) {
    if (!Fahrtwunsch || !GrundEinstellungen || !Haltestellen) return;
    QMenu* menu = PopupMenuZuletztBenutzt;
    menu->clear();
    for (const TZuletztBenutztEintrag& e : ZuletztBenutztEintraege(GrundEinstellungen->ZuletztBenutzteOrte, *Haltestellen)) {
        QAction* a = menu->addAction(AnsiZuQString(e.Beschriftung));
        // The object name carries the entry's list index.
        a->setObjectName(QStringLiteral("PopupItemZuletztBenutzt_%1").arg(e.Index));
        QPixmap bild(12, 12);
        bild.fill(OrtsartFarbe(e.Kategorie));
        a->setIcon(QIcon(bild));
        // The index is copied, so each lambda keeps its own entry.
        const int index = e.Index;
        connect(a, &QAction::triggered, this, [this, index] { ZuletztBenutztWaehlen(index); });
    }
    menu->addSeparator()->setObjectName(QStringLiteral("PopupItemZuletztBenutztTrennung1"));
    QAction* andere = menu->addAction(AnsiZuQString("&Andere..."));
    andere->setObjectName(QStringLiteral("PopupItemZuletztBenutztAndere"));
    QAction* ziel = welche == 0 ? ActionVerbindungStart : ActionVerbindungZiel;
    // "Andere..." is enabled exactly like the start or destination action it triggers.
    andere->setEnabled(ziel->isEnabled());
    connect(andere, &QAction::triggered, ziel, &QAction::trigger);
    QAction* loeschen = menu->addAction(AnsiZuQString("&Liste löschen"));
    loeschen->setObjectName(QStringLiteral("PopupItemZuletztBenutztLoschen"));
    connect(loeschen, &QAction::triggered, ActionZuletztBenutztLoschen, &QAction::trigger);
    // Remembered because ZuletztBenutztWaehlen runs later from the menu and must know which place
    // to fill.
    FZuletztBenutztFuer = welche;
    QToolButton* knopf = welche == 0 ? BitBtnZuletztBenutztStart : BitBtnZuletztBenutztZiel;
    menu->popup(knopf->mapToGlobal(knopf->rect().center()));
}

void TMainForm::ZuletztBenutztWaehlen(int eintrag) {
    if (!Fahrtwunsch || !GrundEinstellungen || !Haltestellen) return;
    const TZuletztBenutzteOrte& orte = GrundEinstellungen->ZuletztBenutzteOrte;
    // The index is checked against the list as it is now, since the list may have changed after
    // the menu was built.
    if (eintrag < 0 || eintrag >= orte.Count()) return;
    TOrt& ort = FZuletztBenutztFuer == 0 ? *Fahrtwunsch->Start : *Fahrtwunsch->Ziel;
    ZuletztBenutztUebernehmen(ort, *orte.GetItem(eintrag), *Haltestellen);
    PanelAktualisieren();
}

void TMainForm::ZuletztBenutztLoeschen() {
    if (!GrundEinstellungen) return;
    // Only OK clears the list; Cancel leaves it unchanged.
    if (MyMessageDlg("Die Liste der zuletzt als Start oder Ziel benutzten Haltestellen, Straßen und "
                     "Einrichtungen wird gelöscht.",
                     mdWarnung, Knopf(mbOK) | Knopf(mbAbbrechen), 0) != mrOk)
        return;
    GrundEinstellungen->ZuletztBenutzteOrte.Clear();
    AktionenAktualisieren();
}

void TMainForm::EingabenSperren() { FSperre.Sperren(); }

void TMainForm::EingabenFreigeben() { FSperre.Freigeben(); }

void TMainForm::Gesperrt(const std::function<void()>& befehl) {
    // Runs the command with input locked. The lock is released both after a normal end and after a
    // std::exception, which is shown as an error.
    EingabenSperren();
    try {
        befehl();
    } catch (const std::exception& e) {
        EingabenFreigeben();
        MyMessageDlg(e.what(), mdFehler, Knopf(mbOK), 0);
        return;
    }
    EingabenFreigeben();
}

int TMainForm::OrtEingeben(bool assistent, int welche) {
    TFahrtwunsch& w = *Fahrtwunsch;
    QLabel* label = welche == 0 ? LabelStartOrt : welche == 1 ? LabelZielOrt : LabelUberHSt;
    label->setText(QStringLiteral("???"));
    LabelFarbe(label, Qt::red);
    // The via stop is edited through a temporary stop place (kind 1) built from UberHSt.
    TOrt uber(Haltestellen);
    uber.Kategorie = 1;
    uber.Nummer = w.UberHSt;
    uber.Satznummer = w.UberHSt;
    TOrt* ort = welche == 0 ? w.Start.get() : welche == 1 ? w.Ziel.get() : &uber;
    THaltestellenDialog dialog(this);
    TWindowData* platz = DesktopEinstellungen ? &DesktopEinstellungen->FWunschEingabeDlgForm : nullptr;
    DialogPlatzieren(&dialog, platz, false);
    // The titles are indexed by welche, so only 0 to 2 are valid.
    const char* titel[] = {"Start", "Ziel", "\"Über\"-Haltestelle"};
    // Wizard mode is passed as 2. The last argument is true only for start and destination.
    dialog.Vorbereiten(assistent ? 2 : 0, std::string(titel[welche]) + " eingeben", welche < 2);
    // The first wizard page has no page before it, so the back button is disabled.
    if (assistent && welche == 0) dialog.ButtonZuruck->setEnabled(false);
    dialog.Ort.Assign(ort);
    const int ergebnis = dialog.Ausfuhren();
    // The result is taken only when the dialog was not cancelled and returned a place of a kind
    // other than 0.
    if (ergebnis != mrCancel && dialog.Ort.Kategorie != 0) {
        ort->Assign(&dialog.Ort);
        if (Haltestellen) UmsteigeknotenErsetzen(*ort, *Haltestellen, HStWahlUmgebung.Umsteigeknoten);
        // For a stop, Satznummer is set to Nummer. A via stop chosen inside the start or
        // destination dialog also sets UberHSt.
        if (ort->Kategorie == 1) {
            ort->Satznummer = ort->Nummer;
            if (welche == 2)
                w.UberHSt = ort->Nummer;
            else if (dialog.UeberHaltestelle > 0)
                w.UberHSt = dialog.UeberHaltestelle;
        }
    }
    // The dialog's position is stored even after Cancel.
    DialogPlatzMerken(&dialog, platz);
    PanelAktualisieren();
    return ergebnis;
}

int TMainForm::TagEingeben(bool assistent) {
    LabelTag->setText(QStringLiteral("???"));
    LabelFarbe(LabelTag, Qt::red);
    // Without a hook the day counts as confirmed and unchanged.
    const int ergebnis = Haken.TagEingeben ? Haken.TagEingeben(this, *Fahrtwunsch, assistent) : int(mrOk);
    PanelAktualisieren();
    return ergebnis;
}

int TMainForm::UhrzeitEingeben(bool assistent) {
    LabelUhrzeit->setText(QStringLiteral("???"));
    LabelFarbe(LabelUhrzeit, Qt::red);
    TFahrtwunsch& w = *Fahrtwunsch;
    TUhrzeitEingabeDialog dialog(*GrundEinstellungen, this);
    TWindowData* platz = DesktopEinstellungen ? &DesktopEinstellungen->FWunschEingabeDlgForm : nullptr;
    DialogPlatzieren(&dialog, platz, false);
    dialog.AssistentModusSetzen(assistent);
    dialog.ZeitSetzen(w.ZeitArt, w.Zeit1, w.Zeit2);
    const int ergebnis = DialogModalZeigen(&dialog);
    // After Cancel these are the values handed in.
    w.ZeitArt = static_cast<std::uint8_t>(dialog.Werte().Art);
    w.Zeit1 = dialog.Werte().Zeit1;
    w.Zeit2 = dialog.Werte().Zeit2;
    DialogPlatzMerken(&dialog, platz);
    PanelAktualisieren();
    return ergebnis;
}

int TMainForm::WeitereEingaben() {
    LabelFarbe(LabelW, Qt::red);
    int ergebnis = mrOk;
    if (Haken.WeitereEingaben && DesktopEinstellungen) {
        // The hook edits local copies of both search flags; they are written back only on OK.
        bool a = DesktopEinstellungen->ASternVerwenden;
        bool b = DesktopEinstellungen->QdAlgorithmusVerwenden;
        // The callback lets the hook open the via-stop entry (welche 2).
        ergebnis = Haken.WeitereEingaben(this, *Fahrtwunsch, a, b, [this] { OrtEingeben(false, 2); });
        if (ergebnis == mrOk) {
            DesktopEinstellungen->ASternVerwenden = a;
            DesktopEinstellungen->QdAlgorithmusVerwenden = b;
        }
    }
    LabelFarbe(LabelW, palette().color(QPalette::WindowText));
    SuchverfahrenAnzeigen();
    PanelAktualisieren();
    return ergebnis;
}

// A wizard over five pages: start, destination, day, time, further wishes. OK moves forward, Retry
// moves back, Cancel sets the page to 0, and any other result repeats the page. OK on all five
// pages ends at page 6 and starts the search.
void TMainForm::NeueVerbindung() {
    if (!Fahrtwunsch) return;
    int seite = 1;
    EingabenSperren();
    try {
        // The copy is made before AufJetztSetzen, so a cancelled wizard restores the earlier
        // request.
        TFahrtwunsch kopie(&FPlanerUmgebung);
        kopie.Assign(*Fahrtwunsch);
        Fahrtwunsch->AufJetztSetzen();
        AktionenAktualisieren();
        PanelAktualisieren();
        while (seite >= 1 && seite <= 5) {
            int r = mrOk;
            switch (seite) {
                case 1: r = OrtEingeben(true, 0); break;
                case 2: r = OrtEingeben(true, 1); break;
                case 3: r = TagEingeben(true); break;
                case 4: r = UhrzeitEingeben(true); break;
                default: r = WeitereEingaben(); break;
            }
            if (r == mrOk) ++seite;
            else if (r == mrCancel) seite = 0;
            else if (r == mrRetry) --seite;
        }
        // Page 0 means cancelled; the earlier request is restored.
        if (seite == 0) Fahrtwunsch->Assign(kopie);
        PanelAktualisieren();
        AktionenAktualisieren();
    } catch (const std::exception& e) {
        EingabenFreigeben();
        MyMessageDlg(e.what(), mdFehler, Knopf(mbOK), 0);
        return;
    }
    EingabenFreigeben();
    // The search starts only after the lock has been released.
    if (seite == 6) SucheStarten();
}

void TMainForm::TagWeiterschalten(int tage) {
    if (!Fahrtwunsch) return;
    TFahrttag& t = Fahrtwunsch->Fahrttag;
    // The day moves either way; a false result only means the calendar had no entry for the new
    // date.
    if (!::TagWeiterschalten(t, tage, FPlanerUmgebung)) {
        MyMessageDlg("Für den #BBB" + KurzDatumText(t.Datum) +
                         "#bbb wurde kein Eintrag im Kalender mit weiteren Angaben zu diesem Tag gefunden.\r"
                         "Für die Eigenschaften dieses Tages werden daher allgemeine Standardwerte angenommen.",
                     mdWarnung, Knopf(mbOK), 0);
    }
    PanelAktualisieren();
}

void TMainForm::StartZielTauschen() {
    if (!Fahrtwunsch) return;
    // A temporary place holds the start during the swap.
    TOrt zwischen(Haltestellen);
    zwischen.Assign(Fahrtwunsch->Start.get());
    Fahrtwunsch->Start->Assign(Fahrtwunsch->Ziel.get());
    Fahrtwunsch->Ziel->Assign(&zwischen);
    PanelAktualisieren();
}

void TMainForm::UberHStLoeschen() {
    if (!Fahrtwunsch) return;
    // 0 means no via stop; the label then shows empty.
    Fahrtwunsch->UberHSt = 0;
    PanelAktualisieren();
}

void TMainForm::SonderwunscheBearbeiten() {
    if (!Fahrtwunsch || !Fahrtwunsch->Sonderwunsche) return;
    // TDanach refreshes the actions when the method is left, also when the editing throws.
    struct TDanach {
        TMainForm* Form;
        ~TDanach() { Form->AktionenAktualisieren(); }
    } danach{this};
    ::SonderwunscheBearbeiten(this, *Fahrtwunsch->Sonderwunsche, FPlanerUmgebung);
}

void TMainForm::SonderwunscheAnzeigen() {
    if (!Fahrtwunsch || !Fahrtwunsch->Sonderwunsche || !PanelSonderwunschZeilen) return;
    // Labels are deleted only one call later, and the current ones are just hidden. A double click
    // on a label can lead through ActionSonderwunsche and AktionenAktualisieren back here while
    // that label's event is still being handled.
    for (QLabel* l : FAlteSonderwunschLabels) delete l;
    FAlteSonderwunschLabels = std::move(SonderwunschLabels);
    SonderwunschLabels.clear();
    for (QLabel* l : FAlteSonderwunschLabels) l->hide();
    TSonderwunschUmfeld umfeld;
    QFont normal = PanelSonderwunschZeilen->font();
    QFont fett = normal;
    fett.setBold(true);
    const QFontMetrics mNormal(normal), mFett(fett);
    // The width of a text in the normal or bold font, plus 2 pixels.
    umfeld.Breite = [&mNormal, &mFett](const std::string& text, bool f) {
        return (f ? mFett : mNormal).horizontalAdvance(AnsiZuQString(text)) + 2;
    };
    umfeld.PanelBreite = PanelSonderwunschZeilen->width();
    umfeld.PanelHoehe = PanelSonderwunschZeilen->height();
    // The same line height as the minimum size set in PanelAnlegen.
    umfeld.Zeilenhoehe = mNormal.height() + 4;
    umfeld.HaltestellenName = [](int hst) {
        return Haltestellen ? HaltestellenNameBereinigen(Haltestellen->GetName(hst), 1) : std::to_string(hst);
    };
    umfeld.UmstZeitErhohungen = FPlanerUmgebung.UmstZeitErhohungen;
    for (const TSonderwunschLabel& z :
         SonderwunschZeilen(*Fahrtwunsch->Sonderwunsche, Fahrtwunsch->OhneLinienvorgabe, umfeld)) {
        auto* l = new QLabel(AnsiZuQString(z.Text), PanelSonderwunschZeilen);
        l->setObjectName(QStringLiteral("LabelSonderwunsch"));
        l->setFont(z.Fett ? fett : normal);
        if (z.Farbig) {
            QPalette pal = l->palette();
            pal.setColor(QPalette::WindowText, FarbeAlsQColor(z.Textfarbe));
            // The background is filled only when a colour other than clNone is given.
            if (z.Hintergrund != clNone) {
                pal.setColor(QPalette::Window, FarbeAlsQColor(z.Hintergrund));
                l->setAutoFillBackground(true);
            }
            l->setPalette(pal);
        }
        l->adjustSize();
        // SonderwunschZeilen computes the positions; each label gets the filter so a double click
        // on it also works.
        l->move(z.X, z.Y);
        l->installEventFilter(this);
        l->show();
        SonderwunschLabels.push_back(l);
    }
}

bool TMainForm::eventFilter(QObject* objekt, QEvent* ereignis) {
    // A double click on the summary (or one of its labels) runs "Sonderwünsche..." when it is enabled.
    if (ereignis->type() == QEvent::MouseButtonDblClick &&
        (objekt == PanelSonderwunschZeilen || objekt->parent() == PanelSonderwunschZeilen)) {
        if (ActionSonderwunsche && ActionSonderwunsche->isEnabled()) ActionSonderwunsche->trigger();
        // The double click is consumed even when the action is disabled.
        return true;
    }
    // The summary is laid out for the area's size.
    if (ereignis->type() == QEvent::Resize && objekt == PanelSonderwunschZeilen) SonderwunscheAnzeigen();
    return QMainWindow::eventFilter(objekt, ereignis);
}

void TMainForm::LinienvorgabeBearbeiten() {
    if (!Fahrtwunsch) return;
    // Both start and destination must be stops (kind 1) with non-zero numbers.
    if (Fahrtwunsch->Start->Nummer == 0 || Fahrtwunsch->Ziel->Nummer == 0 || Fahrtwunsch->Start->Kategorie != 1 ||
        Fahrtwunsch->Ziel->Kategorie != 1) {
        MyMessageDlg("Linienvorgabe nicht möglich: Start oder Ziel ist keine Haltestelle", mdInformation,
                     Knopf(mbOK), 0);
        return;
    }
    if (!Haken.LinienvorgabeBearbeiten) return;
    const int r = Haken.LinienvorgabeBearbeiten(this, *Fahrtwunsch);
    // No ("&Aus") switches the preset off and OK switches it on; Cancel leaves the flag as it was.
    if (r == mrNo) Fahrtwunsch->OhneLinienvorgabe = true;
    else if (r == mrOk) Fahrtwunsch->OhneLinienvorgabe = false;
    AktionenAktualisieren();
    PanelAktualisieren();
}

void TMainForm::MenuItemEwigeListeClick() {
    if (FSuchBefehl) FSuchBefehl->EwigeListeZeigen();
}

void TMainForm::MenuItemSuchverfahrenInfoClick() {
    MyMessageDlg(SuchverfahrenText(), mdInformation, Knopf(mbOK), 0);
}

void TMainForm::SucheStarten() {
    // Without a request there is no search command, and nothing happens.
    if (!FSuchBefehl) return;
    try {
        FSuchBefehl->SucheStarten();
    } catch (const std::exception& e) {
        // The command has released the input lock already.
        MyMessageDlg(e.what(), mdFehler, Knopf(mbOK), 0);
    }
}
