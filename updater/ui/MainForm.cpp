/*
 * Builds the updater's main window and runs one update at a time. The constructor lays out the
 * widgets and actions in FormAnlegen. FormCreate then takes the archive and the target from the
 * plain command-line arguments, switches updating off when either is missing, and measures both
 * window heights. ActionAktualisierenExecute checks the target, routes the archive component's
 * callbacks to this form and runs Extract synchronously, while the progress callback keeps the
 * event queue moving. FLaeuft and FSchliessenWartet block a second run or an exit during a run,
 * and carry out a close that was asked for once the run ends.
 */
#include "updater/ui/MainForm.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QAction>
#include <QtGui/QCloseEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>
#include <climits>
#include <cmath>

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/druck/OeffnenMitMeldung.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Pfade.h"
#include "foundation/system/ShellAusfuehren.h"
#include "foundation/system/Text1252.h"
#include "foundation/text/TextHelfer.h"
#include "foundation/ui/Benannt.h"
#include "settings/ablage/Hersteller.h"
#include "settings/ablage/UpdaterAufruf.h"
#include "settings/ablage/Webadressen.h"
#include "updater/aufruf/CommandLineParameters.h"
#include "updater/aufruf/Zielordner.h"
#include "updater/info/InfoData.h"
#include "updater/ui/InfoDialog.h"

namespace {

QLabel* UpdaterLabel(QWidget* eltern, const char* name, const std::string& text) {
    return Benannt(new QLabel(AnsiZuQString(text), eltern), name);
}

// A button that carries out its action and follows the action's caption and enabled state.
QPushButton* AktionsKnopf(QWidget* eltern, const char* name, QAction* aktion) {
    auto* knopf = Benannt(new QPushButton(aktion->text(), eltern), name);
    // A click triggers the action, so the button runs exactly what the menu entry runs.
    QObject::connect(knopf, &QPushButton::clicked, aktion, &QAction::trigger);
    // Only the enabled state is copied on each change; the caption is read once, when the button
    // is made.
    QObject::connect(aktion, &QAction::changed, knopf,
                     [knopf, aktion] { knopf->setEnabled(aktion->isEnabled()); });
    return knopf;
}

// The host name of a web address ("https://www.x.example/..." gives "www.x.example").
std::string HostName(const std::string& adresse) {
    std::string host = adresse;
    if (const std::size_t schema = host.find("://"); schema != std::string::npos) host.erase(0, schema + 3);
    // Next it is cut at the first '/', leaving "a.example"; a string without a scheme or a path
    // stays whole, and an empty one stays empty.
    if (const std::size_t pfad = host.find('/'); pfad != std::string::npos) host.erase(pfad);
    return host;
}

}  // namespace

TMainForm::TMainForm(const TCommandLineParameters* parameter, QWidget* parent) : QWidget(parent) {
    // The default ending; callers may replace it before ActionBeendenExecute runs.
    ProgrammBeenden = [] { QCoreApplication::quit(); };
    SevenZip1 = std::make_unique<TSevenZip>();
    setObjectName(QStringLiteral("MainForm"));
    // The widgets must exist first, because FormCreate writes into them.
    FormAnlegen();
    // The parameters used are the pointer passed in, or else the global CommandLineParameters, or
    // else this empty set; FormCreate only copies values out, so the local is enough.
    const TCommandLineParameters leer;
    FormCreate(parameter ? *parameter : CommandLineParameters ? *CommandLineParameters : leer);
}

TMainForm::~TMainForm() = default;

void TMainForm::FormAnlegen() {
    setWindowTitle(AnsiZuQString("Quorada-Updater"));
    // The fixed-size hint works together with SetFixedSize below, so the user cannot resize the
    // window and only the layout sets its size.
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    ActionAktualisieren = MenueAktion(this, nullptr, "ActionAktualisieren", "Aktualisieren");
    ActionQuoradaHomepage = MenueAktion(this, nullptr, "ActionQuoradaHomepage", "Quorada-Homepage");
    ActionBeenden = MenueAktion(this, nullptr, "ActionBeenden", "Beenden");
    ActionInfo = MenueAktion(this, nullptr, "ActionInfo", "Info");
    ActionDetails = MenueAktion(this, nullptr, "ActionDetails", "Details");
    // Checkable so the menu entry shows whether the messages area is open.
    ActionDetails->setCheckable(true);
    ActionDetails->setToolTip(AnsiZuQString("Details anzeigen/verstecken"));
    connect(ActionAktualisieren, &QAction::triggered, this, [this] { ActionAktualisierenExecute(); });
    connect(ActionQuoradaHomepage, &QAction::triggered, this, [this] { ActionQuoradaHomepageExecute(); });
    connect(ActionBeenden, &QAction::triggered, this, [this] { ActionBeendenExecute(); });
    connect(ActionInfo, &QAction::triggered, this, [this] { ActionInfoExecute(); });
    // The check mark is the state DetailsAnzeigen sets, not the toggle of the click.
    connect(ActionDetails, &QAction::triggered, this, [this](bool geprueft) {
        // Qt has already flipped the check before emitting triggered; this puts back the old
        // state, which ActionDetailsExecute reads. Traced: hidden, unchecked; a click flips it to
        // checked, this resets it to unchecked, and DetailsAnzeigen(!false) opens the area and
        // sets the check.
        ActionDetails->setChecked(!geprueft);
        ActionDetailsExecute();
    });

    auto* haupt = new QVBoxLayout(this);
    // The window follows the layout's size hint, so hiding the messages area shrinks it.
    haupt->setSizeConstraint(QLayout::SetFixedSize);
    LabelAutoHinweis =
        UpdaterLabel(this, "LabelAutoHinweis",
                     "Dieses Programm wird automatisch von der Quorada-Update-Funktion aufgerufen.");
    QPalette rot = LabelAutoHinweis->palette();
    rot.setColor(QPalette::WindowText, QColor(128, 0, 0));
    LabelAutoHinweis->setPalette(rot);
    haupt->addWidget(LabelAutoHinweis);

    LabelQuelle = UpdaterLabel(this, "LabelQuelle", "&Quelle (heruntergeladene Datei):");
    EditQuelle = Benannt(new QLineEdit(this), "EditQuelle");
    EditQuelle->setReadOnly(true);
    // The buddy lets the '&' mnemonic of the label put focus into the edit.
    LabelQuelle->setBuddy(EditQuelle);
    LabelZiel = UpdaterLabel(this, "LabelZiel", "&Ziel (Quorada-Programmordner):");
    EditZiel = Benannt(new QLineEdit(this), "EditZiel");
    EditZiel->setReadOnly(true);
    LabelZiel->setBuddy(EditZiel);
    for (QWidget* w : {static_cast<QWidget*>(LabelQuelle), static_cast<QWidget*>(EditQuelle),
                       static_cast<QWidget*>(LabelZiel), static_cast<QWidget*>(EditZiel)})
        haupt->addWidget(w);

    Label3 = UpdaterLabel(this, "Label3", "Aktualisiert:");
    haupt->addWidget(Label3);
    auto* fortschritt = new QHBoxLayout;
    ProgressBarGesamt = Benannt(new QProgressBar(this), "ProgressBarGesamt");
    ProgressBarGesamt->setTextVisible(false);
    ProgressBarGesamt->setRange(0, 100);
    ProgressBarGesamt->setValue(0);
    LabelProzent = UpdaterLabel(this, "LabelProzent", "0 %");
    LabelProzent->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Reserving the width of "100 %" plus padding keeps the bar's width steady while the
    // percentage grows from one digit to three.
    LabelProzent->setMinimumWidth(LabelProzent->fontMetrics().horizontalAdvance(QStringLiteral("100 %__")));
    fortschritt->addWidget(ProgressBarGesamt, 1);
    fortschritt->addWidget(LabelProzent);
    haupt->addLayout(fortschritt);

    Label1 =
        UpdaterLabel(this, "Label1",
                     "Sollte das Update fehlschlagen oder Quorada anschließend nicht mehr richtig laufen,");
    Label2 =
        UpdaterLabel(this, "Label2",
                     "führen Sie bitte ein vollständiges Update (mit Setup) durch oder laden Sie sich das");
    Label5 = UpdaterLabel(this, "Label5",
                          "aktuelle Programm von der Quorada-Homepage herunter und installieren es.");
    haupt->addSpacing(6);
    for (QLabel* l : {Label1, Label2, Label5}) haupt->addWidget(l);
    // Left empty here; FormCreate fills in the host name of the homepage.
    LabelWWW = UpdaterLabel(this, "LabelWWW", "");
    LabelWWW->setToolTip(AnsiZuQString("Öffnet die Quorada-Homepage im Standardbrowser"));
    QFont unterstrichen = LabelWWW->font();
    unterstrichen.setUnderline(true);
    LabelWWW->setFont(unterstrichen);
    QPalette blau = LabelWWW->palette();
    blau.setColor(QPalette::WindowText, QColor(0, 0, 255));
    LabelWWW->setPalette(blau);
    LabelWWW->setCursor(Qt::PointingHandCursor);
    // This form's eventFilter turns a mouse release on the label into LabelWWWClick.
    LabelWWW->installEventFilter(this);
    haupt->addWidget(LabelWWW);

    auto* knoepfe = new QHBoxLayout;
    ButtonAktualisieren = AktionsKnopf(this, "ButtonAktualisieren", ActionAktualisieren);
    ButtonBeenden = AktionsKnopf(this, "ButtonBeenden", ActionBeenden);
    ButtonInfo = AktionsKnopf(this, "ButtonInfo", ActionInfo);
    // Not made through AktionsKnopf: FormCreate clears its text so that only the arrow icon shows,
    // and it does not follow the action's enabled state.
    BitBtnDetails = Benannt(new QToolButton(this), "BitBtnDetails");
    BitBtnDetails->setText(ActionDetails->text());
    BitBtnDetails->setToolTip(ActionDetails->toolTip());
    connect(BitBtnDetails, &QToolButton::clicked, ActionDetails, &QAction::trigger);
    knoepfe->addWidget(ButtonAktualisieren);
    knoepfe->addWidget(ButtonBeenden);
    knoepfe->addWidget(ButtonInfo);
    knoepfe->addStretch();
    knoepfe->addWidget(BitBtnDetails);
    haupt->addLayout(knoepfe);

    LabelMeldungen = UpdaterLabel(this, "LabelMeldungen", "Meldungen:");
    MemoMeldungen = Benannt(new QPlainTextEdit(this), "MemoMeldungen");
    MemoMeldungen->setReadOnly(true);
    MemoMeldungen->setLineWrapMode(QPlainTextEdit::NoWrap);
    MemoMeldungen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemoMeldungen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemoMeldungen->setFixedHeight(140);
    LabelMeldungen->setBuddy(MemoMeldungen);
    haupt->addWidget(LabelMeldungen);
    haupt->addWidget(MemoMeldungen);

    PopupMenu1 = Benannt(new QMenu(this), "PopupMenu1");
    PopupMenu1->addAction(ActionAktualisieren);
    PopupMenu1->addAction(ActionDetails);
    PopupMenu1->addSeparator();
    PopupMenu1->addAction(ActionInfo);
    PopupMenu1->addSeparator();
    PopupMenu1->addAction(ActionBeenden);
    setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu opens where the click happened; the point arrives in widget coordinates.
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& punkt) { PopupMenu1->popup(mapToGlobal(punkt)); });
}

void TMainForm::FormCreate(const TCommandLineParameters& parameter) {
    QGuiApplication::setApplicationDisplayName(AnsiZuQString("Quorada-Updater"));
    LabelWWW->setText(AnsiZuQString(HostName(ProduktHomepage)));
    // DetailsAnzeigen supplies the arrow icon instead of the text.
    BitBtnDetails->setText(QString());

    const int plain = parameter.PlainCount();
    // With two or more plain arguments, the first is the archive and the second the target, and
    // any further ones are ignored. The auto hint is hidden only in this case.
    if (plain >= 2) {
        FQuelle = parameter.Plain(0)->Value;
        FZiel = parameter.Plain(1)->Value;
        EditQuelle->setText(AnsiZuQString(PfadFuerAnzeige(FQuelle)));
        EditZiel->setText(AnsiZuQString(PfadFuerAnzeige(FZiel)));
        LabelAutoHinweis->hide();
    } else {
        // With one argument the archive is shown. With none, both fields show placeholders. Either
        // way there is no target, so Aktualisieren is switched off and the button follows.
        if (plain == 1) {
            FQuelle = parameter.Plain(0)->Value;
            EditQuelle->setText(AnsiZuQString(PfadFuerAnzeige(FQuelle)));
        } else {
            EditQuelle->setText(AnsiZuQString("Dem Programm wurde keine Quelldatei übergeben"));
            EditQuelle->setEnabled(false);
        }
        EditZiel->setText(AnsiZuQString("Dem Programm wurde kein Zielordner übergeben"));
        EditZiel->setEnabled(false);
        ActionAktualisieren->setEnabled(false);
    }
    // The heights with and without the messages area, as the layout makes them.
    DetailsAnzeigen(true);
    HoeheMitDetails = height();
    DetailsAnzeigen(false);
    HoeheOhneDetails = height();
    // Centred on the screen.
    if (const QScreen* schirm = QGuiApplication::primaryScreen()) {
        // Sizing comes before the move, so rect().center() is taken from the final size. Without a
        // primary screen the window keeps its position.
        adjustSize();
        move(schirm->availableGeometry().center() - rect().center());
    }
}

void TMainForm::DetailsAnzeigen(bool anzeigen) {
    LabelMeldungen->setVisible(anzeigen);
    MemoMeldungen->setVisible(anzeigen);
    // Keeps tab focus off the memo while it is hidden.
    MemoMeldungen->setFocusPolicy(anzeigen ? Qt::StrongFocus : Qt::NoFocus);
    // Keeps the check mark in step with the area, since the triggered handler leaves it unchanged.
    ActionDetails->setChecked(anzeigen);
    // Two glyphs: the arrow points the way the area goes on the next click.
    BitBtnDetails->setIcon(style()->standardIcon(anzeigen ? QStyle::SP_ArrowUp : QStyle::SP_ArrowDown));
    // Activating the layout first makes adjustSize use the new visibility straight away instead of
    // on a later event.
    layout()->activate();
    adjustSize();
}

bool TMainForm::ZielordnerGueltig(const std::string& ordner) const {
    return QuoradaOrdnerGueltig(ordner);
}

void TMainForm::Zeile(const std::string& text) {
    MemoMeldungen->appendPlainText(AnsiZuQString(text));
}

void TMainForm::ActionAktualisierenExecute() {
    // Does nothing during a run or when the arguments were incomplete. This also covers Esc, the
    // menu and any direct call.
    if (FLaeuft || !ActionAktualisieren->isEnabled()) return;
    UpdateErfolgreich = false;
    // Until this run has succeeded the program ends as after a failed update.
    FBeendigungsstatus = 1;
    // A refused target shows an error and returns before anything is unpacked; the status stays 1.
    // The message uses the path as it appears in the field.
    if (ZielordnerGesperrt(FZiel, GesperrterZielordnerLesen())) {
        MyMessageDlg(ZielordnerGesperrtText(QStringZuAnsi(EditZiel->text())), mdFehler, Knopf(mbOK), 0);
        return;
    }
    if (!ZielordnerGueltig(FZiel)) {
        MyMessageDlg(ZielordnerUngueltigText(), mdFehler, Knopf(mbOK), 0);
        return;
    }
    // The handlers are set again on every run and all of them route into this form's methods.
    SevenZip1->OnPreProgress = [this](std::int64_t gesamt) { SevenZipPreProgress(gesamt); };
    SevenZip1->OnProgress = [this](const std::string& d, std::int64_t p, std::int64_t dp) {
        SevenZipProgress(d, p, dp);
    };
    SevenZip1->OnExtractfile = [this](const std::string& d, std::int64_t g) { SevenZipExtractfile(d, g); };
    SevenZip1->OnExtractOverwrite = [this](const std::string& d, bool& u) { SevenZipExtractOverwrite(d, u); };
    SevenZip1->OnMessage = [this](int f, const std::string& m, const std::string& d) {
        SevenZipMessage(f, m, d);
    };
    // Adds overwriting to whatever options are already set. Together with
    // SevenZipExtractOverwrite, which always answers yes, existing files are replaced.
    SevenZip1->ExtractOptions |= ExtractOverwrite;
    SevenZip1->SZFileName = FQuelle;
    SevenZip1->ExtrBaseDir = FZiel;

    // No second run, no end of the program while this one goes on: the queue is pumped after every piece.
    FLaeuft = true;
    for (QAction* a : {ActionAktualisieren, ActionBeenden, ActionInfo}) a->setEnabled(false);
    // Returns once unpacking is over; 0 means success, and any other value is explained by
    // ExtractFehlerText.
    const int n = SevenZip1->Extract();
    for (QAction* a : {ActionAktualisieren, ActionBeenden, ActionInfo}) a->setEnabled(true);
    FLaeuft = false;

    Zeile("Result = " + std::to_string(n));
    if (n != 0) {
        // What failed and why, and what became of the installed program.
        Zeile("Das Update ist fehlgeschlagen: " + ExtractFehlerText(n) + ".");
        // The bar is reset only when the folder is unchanged; otherwise it stays where the run
        // stopped.
        if (SevenZip1->OrdnerUnveraendert) {
            Zeile("Das installierte Programm ist unverändert.");
            ProgressBarGesamt->setValue(0);
        } else {
            Zeile("Das installierte Programm ist nicht mehr vollständig.");
        }
        LabelProzent->setText(AnsiZuQString("fehlgeschlagen"));
        // The area is opened on failure so the messages can be seen.
        DetailsAnzeigen(true);
    } else {
        Zeile("Das Update wurde eingespielt: " + PfadFuerAnzeige(FQuelle));
        LabelProzent->setText(AnsiZuQString("fertig"));
        UpdateErfolgreich = true;
        FBeendigungsstatus = 0;
        // With focus on Beenden, pressing Enter ends the updater and starts the program.
        ButtonBeenden->setFocus();
    }
    // Carries out a close that closeEvent refused during the run.
    if (FSchliessenWartet) {
        FSchliessenWartet = false;
        close();
    }
}

void TMainForm::SevenZipPreProgress(std::int64_t gesamt) {
    // Each run starts with an empty message list.
    MemoMeldungen->clear();
    // Without a positive total, the previous total and divisor stay in place (initially 100 and
    // 1).
    if (gesamt <= 0) return;
    FGesamt = gesamt;
    // Fits the total into the bar's int range. Example: 5,000,000,000 / 2,147,483,647 = 2, plus 1
    // gives 3, so the maximum is 1,666,666,666. Totals up to INT_MAX keep a divisor of 1.
    FBalkenTeiler = gesamt > INT_MAX ? gesamt / INT_MAX + 1 : 1;
    ProgressBarGesamt->setMaximum(static_cast<int>(gesamt / FBalkenTeiler));
}

void TMainForm::SevenZipProgress(const std::string& /*datei*/, std::int64_t position,
                                 std::int64_t /*dateiPosition*/) {
    // Clamped to the bar's range, so positions outside the total cannot push the bar out of range.
    const std::int64_t balken =
        std::clamp<std::int64_t>(position / FBalkenTeiler, 0, ProgressBarGesamt->maximum());
    ProgressBarGesamt->setValue(static_cast<int>(balken));
    if (FGesamt > 0) {
        // Based on the undivided total: 1,234,567 of 5,000,000 is 24.69, which rounds to 25.
        const long long prozent =
            std::llround(static_cast<double>(position) / static_cast<double>(FGesamt) * 100.0);
        LabelProzent->setText(AnsiZuQString(std::to_string(prozent) + " %"));
    }
    // Lets the window repaint and handle clicks and close requests while Extract holds the thread.
    EreignissePumpen();
}

void TMainForm::SevenZipExtractfile(const std::string& /*datei*/, std::int64_t /*groesse*/) {}

void TMainForm::SevenZipExtractOverwrite(const std::string& /*datei*/, bool& ueberschreiben) {
    // Every existing file is overwritten without asking.
    ueberschreiben = true;
}

void TMainForm::SevenZipMessage(int /*fehler*/, const std::string& meldung, const std::string& datei) {
    // The archive and the target folder in the system's form, as their fields show them; an entry of the
    // archive by its name in the archive.
    const bool pfadDesLaufs = datei == FQuelle || datei == FZiel;
    Zeile(meldung + " - " + (pfadDesLaufs ? PfadFuerAnzeige(datei) : datei));
}

void TMainForm::ActionBeendenExecute() {
    // A run in progress blocks ending from every path that reaches here.
    if (FLaeuft) return;
    if (UpdateErfolgreich) {
        const std::string programm = QuoradaProgrammPfad(FZiel);
        if (DateiExistiert(programm)) {
            // A result of 32 or less from the shell counts as failure to start.
            if (ShellExecuteStr(this, "open", programm, {}, {}, 1) <= 32)
                MyMessageDlg("Die Quorada-Programmdatei " + PfadFuerAnzeige(programm) +
                                 " konnte nicht gestartet werden. Quorada kann nicht automatisch gestartet werden.",
                             mdFehler, Knopf(mbOK), 0);
        } else
            MyMessageDlg("Die Quorada-Programmdatei " + PfadFuerAnzeige(programm) +
                             " wurde nicht gefunden. Quorada kann nicht automatisch gestartet werden.",
                         mdFehler, Knopf(mbOK), 0);
    }
    // Ends even when the program could not be started or no update succeeded.
    if (ProgrammBeenden) ProgrammBeenden();
}

void TMainForm::ActionDetailsExecute() {
    // Works because the triggered handler left the check mark in its state from before the click.
    DetailsAnzeigen(!ActionDetails->isChecked());
}

void TMainForm::ActionInfoExecute() {
    TInfoData daten;
    daten.KurzName = "Quorada-Updater";
    daten.LangName = "Quorada-Dateien aktualisieren";
    daten.Version = DateiversionLesen();
    daten.RechteJahr = HerstellerJahr;
    daten.RechteInhaber = HerstellerName;
    daten.Homepage = HostName(ProduktHomepage);
    // The result is ignored; the data is local and is dropped afterwards.
    InfoDialogZeigen(this, daten);
}

void TMainForm::ActionQuoradaHomepageExecute() {
    OeffnenMitMeldung(ProduktHomepage, "Die Homepage");
}

void TMainForm::LabelWWWClick() {
    // Going through the action means a disabled action also disables the link.
    if (ActionQuoradaHomepage->isEnabled()) ActionQuoradaHomepage->trigger();
}

void TMainForm::closeEvent(QCloseEvent* ereignis) {
    if (FLaeuft) {
        // The request is remembered and carried out after Extract returns.
        FSchliessenWartet = true;
        ereignis->ignore();
        return;
    }
    ereignis->accept();
}

void TMainForm::keyPressEvent(QKeyEvent* ereignis) {
    if (ereignis->key() == Qt::Key_Escape) {
        // Esc means Beenden, and does nothing while Beenden is off. It is not passed on to the
        // base class.
        if (ActionBeenden->isEnabled()) ActionBeenden->trigger();
        return;
    }
    QWidget::keyPressEvent(ereignis);
}

bool TMainForm::eventFilter(QObject* objekt, QEvent* ereignis) {
    // A release of any mouse button on the link counts as a click and is consumed.
    if (objekt == LabelWWW && ereignis->type() == QEvent::MouseButtonRelease) {
        LabelWWWClick();
        return true;
    }
    return QWidget::eventFilter(objekt, ereignis);
}
