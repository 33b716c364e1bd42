/*
 * Runs the print tray window: a checkable list whose rows run parallel to the TDruckObjekte list,
 * where a tick means "not yet printed". Objects arrive through ObjektHinzufuegen or
 * EinzelobjektDrucken via ObjektEintragen, which appends to both lists at the same index; removing
 * and swapping keep that pairing. Drucken copies the ticks into each object's Ausgewaehlt flag,
 * runs the printer job with a progress window and unticks every row on success, and the preview
 * copies the ticks the same way. SteuerelementeAktualisieren recomputes the menus and buttons
 * after changes, and the window place is saved when the form is destroyed.
 */
#include "foundation/ui/DruckboxForm.h"

#include <QtCore/QEvent>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QKeySequence>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QStyle>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>
#include <typeinfo>
#include <vector>

#include "foundation/druck/EmpfangerEingabeDaten.h"
#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/OrdnerWahren.h"
#include "foundation/system/Runden.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/DBDruckForm.h"
#include "foundation/ui/DruckVorschauForm.h"
#include "foundation/ui/EmpfangerEingabeDialog.h"
#include "foundation/ui/DruckzielWahren.h"
#include "foundation/ui/EnhPrinter.h"
#include "foundation/ui/FensterDienste.h"
#include "foundation/ui/FormHelfer.h"
#include "foundation/ui/QuoradaAnwendung.h"

// Decides what the toolbar print button passes as mitDruckdialog; the menu command always passes
// true.
bool DruckdialogBeiSymbolen = false;

namespace {

// Makes a 24 by 24 tool button with a style icon and a tooltip; the constructor places these
// buttons side by side.
QToolButton* Werkzeugknopf(QWidget* eltern, const char* name, const char* hinweis,
                           QStyle::StandardPixmap bild) {
    auto* k = new QToolButton(eltern);
    k->setObjectName(QString::fromLatin1(name));
    k->setToolTip(AnsiZuQString(hinweis));
    k->setIcon(eltern->style()->standardIcon(bild));
    k->setFixedSize(24, 24);
    return k;
}

// Gives the tray back its enabled state and ends the job's progress window, however the job ends.
struct TDruckJobEnde {
    TDruckboxForm* Form;
    std::unique_ptr<TDBDruckForm>& Fortschritt;
    TDruckObjekte& Objekte;
    bool Laeuft = true;
    // Laeuft stays true until the job has ended normally. If the scope is left earlier, for
    // example by an exception from the object printing, a printer that is still printing is
    // aborted. Every path then clears the progress pointers in the object list and the print data,
    // makes the tray usable again and deletes the progress window.
    ~TDruckJobEnde() {
        if (Laeuft && EnhPrinter().Printing()) EnhPrinter().Abort();
        Objekte.ProgressForm = nullptr;
        Objekte.PrintData->ProgressForm = nullptr;
        Objekte.PrintData->Drucker = nullptr;
        Form->SetBedienbar(true);
        Fortschritt.reset();
    }
};

}  // namespace

// With FensterInTaskLeiste the window is created without a parent, as a top-level window of its
// own; otherwise it is a window owned by owner.
TDruckboxForm::TDruckboxForm(QWidget* owner, const TDruckablageEinstellungen& einstellungen)
    : QMainWindow(einstellungen.FensterInTaskLeiste ? nullptr : owner, Qt::Window),
      einstellungen_(einstellungen) {
    setObjectName(QStringLiteral("DruckboxForm"));
    setWindowIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    resize(420, 260);

    auto* inhalt = new QWidget(this);
    auto* spalte = new QVBoxLayout(inhalt);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(0);
    PanelSymbole = new QWidget(inhalt);
    PanelSymbole->setObjectName(QStringLiteral("PanelSymbole"));
    PanelSymbole->setFixedHeight(28);
    SpeedButtonDrucken = Werkzeugknopf(PanelSymbole, "SpeedButtonDrucken", "", QStyle::SP_DialogSaveButton);
    SpeedButtonVorschau = Werkzeugknopf(PanelSymbole, "SpeedButtonVorschau", "Druckvorschau",
                                        QStyle::SP_FileDialogContentsView);
    SpeedButtonNachUnten =
        Werkzeugknopf(PanelSymbole, "SpeedButtonNachUnten", "Nach unten verschieben", QStyle::SP_ArrowDown);
    SpeedButtonNachOben =
        Werkzeugknopf(PanelSymbole, "SpeedButtonNachOben", "Nach oben verschieben", QStyle::SP_ArrowUp);
    SpeedButtonObjektLoschen =
        Werkzeugknopf(PanelSymbole, "SpeedButtonObjektLoschen", "Löschen", QStyle::SP_TrashIcon);
    // The buttons sit 26 apart from x 2 (2, 28, 54, 80, 106), and the check box follows at 208.
    int x = 2;
    for (QToolButton* k : {SpeedButtonDrucken, SpeedButtonVorschau, SpeedButtonNachUnten, SpeedButtonNachOben,
                           SpeedButtonObjektLoschen}) {
        k->move(x, 2);
        x += 26;
    }
    CheckBoxAutoShow =
        new QCheckBox(AnsiZuQString("Fenster kurz &zeigen, wenn Objekt hinzugefügt"), PanelSymbole);
    CheckBoxAutoShow->setObjectName(QStringLiteral("CheckBoxAutoShow"));
    CheckBoxAutoShow->move(208, 5);
    CheckBoxAutoShow->adjustSize();
    Liste = new QListWidget(inhalt);
    Liste->setObjectName(QStringLiteral("Liste"));
    Liste->setMouseTracking(true);
    spalte->addWidget(PanelSymbole);
    spalte->addWidget(Liste);
    setCentralWidget(inhalt);
    // The minimum width keeps the whole check box plus 8 pixels of margin inside the bar.
    setMinimumWidth(CheckBoxAutoShow->x() + CheckBoxAutoShow->width() + 8);

    TimerAutoShow = new QTimer(this);
    TimerAutoShow->setObjectName(QStringLiteral("TimerAutoShow"));
    // The 100 ms ticks only poll the clock; TimerAutoShowTimer compares the real elapsed time, not
    // the tick count.
    TimerAutoShow->setInterval(100);

    // Each menu command is created with its object name, caption and optional key and is connected
    // to a member handler; the action is returned so it can be stored in a field.
    auto aktion = [this](QMenu* menu, const char* name, const char* text, const QKeySequence& taste,
                         auto handler) {
        QAction* a = menu->addAction(AnsiZuQString(text));
        a->setObjectName(QString::fromLatin1(name));
        if (!taste.isEmpty()) a->setShortcut(taste);
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    QMenu* datei = menuBar()->addMenu(AnsiZuQString("&Datei"));
    MenuItemDrucken = aktion(datei, "MenuItemDrucken", "&Drucken...", QKeySequence(Qt::CTRL | Qt::Key_D),
                             &TDruckboxForm::MenuItemDruckenClick);
    MenuItemVorschau =
        aktion(datei, "MenuItemVorschau", "Druck&vorschau", {}, &TDruckboxForm::MenuItemVorschauClick);
    datei->addSeparator();
    MenuItemReaktivieren = aktion(datei, "MenuItemReaktivieren", "Gedruckte Objekte &reaktivieren", {},
                                  &TDruckboxForm::MenuItemReaktivierenClick);
    MenuItemGedruckteLoschen = aktion(datei, "MenuItemGedruckteLoschen", "&Gedruckte Objekte löschen", {},
                                      &TDruckboxForm::MenuItemGedruckteLoschenClick);
    MenuItemAllesLoschen = aktion(datei, "MenuItemAllesLoschen", "&Alle Objekte löschen", {},
                                  &TDruckboxForm::MenuItemAllesLoschenClick);
    datei->addSeparator();
    QMenu* fenster = datei->addMenu(AnsiZuQString("&Fenster"));
    MenuItemNachstesFenster =
        aktion(fenster, "MenuItemNachstesFenster", "&Nächstes", QKeySequence(Qt::CTRL | Qt::Key_Tab),
               &TDruckboxForm::MenuItemNachstesFensterClick);
    MenuItemVorigesFenster =
        aktion(fenster, "MenuItemVorigesFenster", "&Voriges",
               QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_Tab), &TDruckboxForm::MenuItemVorigesFensterClick);
    MenuItemFenster = aktion(fenster, "MenuItemFenster", "&Liste...", QKeySequence(Qt::CTRL | Qt::Key_F12),
                             &TDruckboxForm::MenuItemFensterClick);
    fenster->addSeparator();
    MenuItemHauptfenster = aktion(fenster, "MenuItemHauptfenster", "&Hauptfenster", QKeySequence(Qt::Key_F12),
                                  &TDruckboxForm::MenuItemHauptfensterClick);
    // Schließen is added to Datei after the Fenster submenu, so it is the last entry of that menu.
    MenuItemSchliessen = aktion(datei, "MenuItemSchliessen", "&Schließen", QKeySequence(Qt::ALT | Qt::Key_X),
                                &TDruckboxForm::MenuItemSchliessenClick);
    QMenu* bearbeiten = menuBar()->addMenu(AnsiZuQString("&Bearbeiten"));
    MenuItemNachOben = aktion(bearbeiten, "MenuItemNachOben", "Nach &oben verschieben",
                              QKeySequence(Qt::CTRL | Qt::Key_O), &TDruckboxForm::MenuItemNachObenClick);
    MenuItemNachUnten = aktion(bearbeiten, "MenuItemNachUnten", "Nach &unten verschieben",
                               QKeySequence(Qt::CTRL | Qt::Key_U), &TDruckboxForm::MenuItemNachUntenClick);
    MenuItemObjektLoschen = aktion(bearbeiten, "MenuItemObjektLoschen", "&Löschen", {},
                                   &TDruckboxForm::MenuItemObjektLoschenClick);
    QMenu* ansicht = menuBar()->addMenu(AnsiZuQString("&Ansicht"));
    MenuItemVordergrund = aktion(ansicht, "MenuItemVordergrund", "Immer im &Vordergrund", {},
                                 &TDruckboxForm::MenuItemVordergrundClick);
    MenuItemVordergrund->setCheckable(true);
    MenuItemSymbolleiste = aktion(ansicht, "MenuItemSymbolleiste", "&Symbolleiste", {},
                                  &TDruckboxForm::MenuItemSymbolleisteClick);
    MenuItemSymbolleiste->setCheckable(true);
    QMenu* hilfe = menuBar()->addMenu(AnsiZuQString("&Hilfe"));
    MenuItemInhalt = aktion(hilfe, "MenuItemInhalt", "&Inhalt", QKeySequence(Qt::CTRL | Qt::Key_F1),
                            &TDruckboxForm::MenuItemInhaltClick);
    MenuItemFunktionen = aktion(hilfe, "MenuItemFunktionen", "&Funktionen", QKeySequence(Qt::Key_F1),
                                &TDruckboxForm::MenuItemFunktionenClick);

    connect(SpeedButtonDrucken, &QToolButton::clicked, this, &TDruckboxForm::SpeedButtonDruckenClick);
    // The preview button shares the menu handler. The print button has its own handler, because it
    // chooses the printer dialog through DruckdialogBeiSymbolen.
    connect(SpeedButtonVorschau, &QToolButton::clicked, this, &TDruckboxForm::MenuItemVorschauClick);
    connect(SpeedButtonNachUnten, &QToolButton::clicked, this, &TDruckboxForm::MenuItemNachUntenClick);
    connect(SpeedButtonNachOben, &QToolButton::clicked, this, &TDruckboxForm::MenuItemNachObenClick);
    connect(SpeedButtonObjektLoschen, &QToolButton::clicked, this,
            &TDruckboxForm::MenuItemObjektLoschenClick);
    connect(CheckBoxAutoShow, &QCheckBox::clicked, this, &TDruckboxForm::CheckBoxAutoShowClick);
    connect(TimerAutoShow, &QTimer::timeout, this, &TDruckboxForm::TimerAutoShowTimer);
    // currentRowChanged refreshes the move and delete buttons for the new selection. itemChanged
    // is also emitted when code changes a tick or text (SetAngehakt, Vertauschen), not only on
    // user clicks.
    connect(Liste, &QListWidget::currentRowChanged, this, &TDruckboxForm::ListeClick);
    connect(Liste, &QListWidget::itemChanged, this, &TDruckboxForm::ListeClickCheck);
    // Mouse moves over the list, its viewport, the button bar and the content reach FormMouseMove
    // through eventFilter; mouse tracking delivers them even without a pressed button.
    for (QObject* o : std::initializer_list<QObject*>{Liste->viewport(), Liste, PanelSymbole, inhalt}) {
        o->installEventFilter(this);
        if (auto* w = qobject_cast<QWidget*>(o)) w->setMouseTracking(true);
    }
    setMouseTracking(true);

    // FormCreate
    SpeedButtonsFlachSetzen(this, einstellungen_.FlacheSpeedButtons);
    // Bounds starts from the built size before the saved place is applied; resizeEvent and
    // moveEvent keep it current afterwards.
    Bounds = FormGrenzenRechteck(this);
    FormGrenzenSetzen(this, einstellungen_.Druckablage.Rechteck(), einstellungen_.Druckablage.Zustand(),
                      false);
    setWindowTitle(AnsiZuQString("Druckablage - Quorada"));
    PanelSymbole->setVisible(einstellungen_.Symbolleiste);
    // The stay-on-top flag is set before the window is first shown, so no re-show is needed here,
    // unlike in MenuItemVordergrundClick.
    if (einstellungen_.StayOnTop) setWindowFlag(Qt::WindowStaysOnTopHint, true);
    CheckBoxAutoShow->setChecked(einstellungen_.AutoShow);
    // The object list gets the header settings and exists before any entry can be added.
    Objekte = std::make_unique<TDruckObjekte>(einstellungen_.Kopf);
    SteuerelementeAktualisieren();
}

TDruckboxForm::~TDruckboxForm() {
    // FormDestroy
    Objekte.reset();
    // As in the preview, a maximized window saves its last normal rectangle with state 2,
    // otherwise state 0; right and bottom are left + width and top + height.
    if (!isMaximized()) Bounds = FormGrenzenRechteck(this);
    einstellungen_.Druckablage.Speichern(
        {Bounds.left(), Bounds.top(), Bounds.left() + Bounds.width(), Bounds.top() + Bounds.height()},
        isMaximized() ? 2 : 0);
}

// Only the content and the menu bar are disabled; the window itself can still be moved.
void TDruckboxForm::SetBedienbar(bool bedienbar) {
    centralWidget()->setEnabled(bedienbar);
    menuBar()->setEnabled(bedienbar);
}

// Positions outside the list count as unticked, and SetAngehakt ignores them, so callers need no
// range check.
bool TDruckboxForm::Angehakt(int position) const {
    const QListWidgetItem* e = Liste->item(position);
    return e && e->checkState() == Qt::Checked;
}

void TDruckboxForm::SetAngehakt(int position, bool haken) {
    if (QListWidgetItem* e = Liste->item(position)) e->setCheckState(haken ? Qt::Checked : Qt::Unchecked);
}

void TDruckboxForm::ObjektHinzufuegen(const std::string& name, int geschlecht,
                                      std::unique_ptr<TDruckObjekt> objekt, const std::string& listenText) {
    if (!objekt) return;
    // IstEnthalten computes the new object's Kennung and compares it, together with the dynamic
    // type, against every stored object.
    if (IstEnthalten(*objekt)) {
        static const char* const kArtikel[] = {"Dieser", "Diese", "Dieses"};
        static const char* const kPronomen[] = {"er", "sie", "es"};
        // Geschlecht picks the article and pronoun: 1 gives "Diese ... Soll sie ...". Any value
        // outside 0 to 2 falls back to 0; "\r" breaks the message line.
        const int g = geschlecht >= 0 && geschlecht <= 2 ? geschlecht : 0;
        const std::string frage = std::string(kArtikel[g]) + " " + name +
                                  " ist bereits in der Druckablage enthalten.\r" + "Soll " + kPronomen[g] +
                                  " nochmals hinein kopiert werden?";
        // Any answer other than Ja ends here without adding the entry.
        if (MyMessageDlg(frage, mdWarnung, Knopf(mbJa) | Knopf(mbNein), 0) != mrYes)
            return;  // frees the object
    }
    ObjektEintragen(listenText, std::move(objekt));
    // Auto-show only happens when the box is ticked and the window is hidden. AutoGezeigt records
    // that this code showed the window, so the timer may hide it again.
    if (CheckBoxAutoShow->isChecked() && !isVisible()) {
        AutoGezeigt = true;
        TimerTicks = 0;
        autoShowBeginn_ = JetztDatumZeit();
        show();
        TimerAutoShow->start();
    }
}

void TDruckboxForm::TimerAutoShowTimer() {
    ++TimerTicks;
    // The factor 86,400,000 turns the date-time difference, counted in days, into milliseconds.
    // Example: 0.00002 days is 1728 ms; with AutoShowDelay 1500 the timer stops and the window
    // hides, while an elapsed time of exactly 1500 would not yet do so.
    const double vergangen = (JetztDatumZeit() - autoShowBeginn_) * 86400000.0;
    if (einstellungen_.AutoShowDelay < RundenInt(vergangen)) {
        TimerAutoShow->stop();
        if (AutoGezeigt) hide();
    }
}

// Returns false only for Abbrechen. Ja deletes the printed (unticked) entries and Nein ticks them
// all again. With nothing printed it asks nothing and returns true.
bool TDruckboxForm::GedruckteObjekteAbfragen() {
    if (!HatGedruckte()) return true;
    const int antwort =
        EinfacheMeldung("Sollen die alten, bereits gedruckten Objekte\raus der Druckablage gelöscht werden?",
                        mdWarnung, Knopf(mbJa) | Knopf(mbNein) | Knopf(mbAbbrechen));
    if (antwort == mrYes)
        GedruckteLoeschen();
    else if (antwort == mrNo)
        AlleReaktivieren();
    return antwort != mrCancel;
}

bool TDruckboxForm::Drucken(bool mitDruckdialog, const std::string& titel) {
    bool ergebnis = true;
    const int n = Liste->count();
    // An empty tray only gets a warning and counts as success.
    if (n == 0) {
        MyMessageDlg("Die Druckablage ist leer.", mdWarnung, Knopf(mbOK), 0);
        return true;
    }
    // When every row is already printed, Ja ticks all rows again so the whole tray prints; Nein
    // ends with true.
    if (!HatUngedruckte()) {
        if (MyMessageDlg(
                "Die Druckablage wurde bereits gedruckt.\rSollen nochmals alle Objekte gedruckt werden?",
                mdWarnung, Knopf(mbJa) | Knopf(mbNein), 0) != mrYes)
            return true;
        for (int i = 0; i < n; ++i) SetAngehakt(i, true);
    }
    TDruckKopfEinstellungen& kopf = einstellungen_.Kopf;
    const int kopfart = kopf.Kopfart;
    // Header types 2 and 3, and type 1 without Zusatz text, ask for the recipient data first.
    // Cancelling that dialog returns false before any printer dialog, and the answers are stored
    // into the header settings.
    if (kopfart == 2 || kopfart == 3 || (kopfart == 1 && kopf.Zusatz.empty())) {
        TEmpfangerEingabeDaten daten(kopf);
        if (!EmpfaengerDatenAbfragen(this, daten, kopfart)) return false;
        daten.Speichern(kopf, kopfart);
    }
    TEnhPrinter& drucker = EnhPrinter();
    const TDruckzielWahren ziel(drucker);
    // An empty title gives the job the standard name, but KopfDrucken below still receives the
    // title as passed, which may be empty.
    const std::string auftrag = titel.empty() ? std::string(DruckKopf::StandardTitel) : titel;
    const bool dialogOk = DruckdialogFuerAuftrag(drucker, auftrag, mitDruckdialog);
    if (!dialogOk) {
        ergebnis = false;
    } else {
        std::unique_ptr<TDBDruckForm> fortschritt = std::make_unique<TDBDruckForm>(this);
        // The progress window is centred horizontally over the tray and placed a third of the way
        // down. A tray at x 100 that is 420 wide and a window 187 wide give x = 100 + 116 = 216.
        fortschritt->move(x() + (width() - fortschritt->width()) / 2,
                          y() + (height() - fortschritt->height()) / 3);
        if (StaysOnTop()) fortschritt->setWindowFlag(Qt::WindowStaysOnTopHint, true);
        fortschritt->show();
        SetBedienbar(false);
        // The guard holds a reference to fortschritt and is declared after it, so it is destroyed
        // first; its destructor resets the progress window itself.
        TDruckJobEnde ende{this, fortschritt, *Objekte};
        // Events are pumped so the progress window and the disabled tray are drawn before printing
        // blocks the thread.
        EreignissePumpen();

        drucker.SetTitle(auftrag);
        drucker.SetOrientation(0);
        try {
            const TOrdnerWahren ordner;
            drucker.BeginDoc();
            drucker.Canvas->SetMapMode(MM_TEXT);
        } catch (...) {
            // No printer, or the file cannot be written: the entries stay ticked for the next try.
            fortschritt.reset();
            SetBedienbar(true);
            // The guard's destructor still runs when this returns, repeating the cleanup; Laeuft
            // is still true then, so a printer left printing is aborted.
            AusnahmeMelden(std::current_exception());
            SteuerelementeAktualisieren();
            return false;
        }

        // The ticks are copied only after BeginDoc has succeeded, and row i pairs with object i.
        for (int i = 0; i < n; ++i) Objekte->Items(i)->Ausgewaehlt = Angehakt(i);
        Objekte->ProgressForm = fortschritt.get();
        TPrintData& d = *Objekte->PrintData;
        d.ProgressForm = fortschritt.get();
        // Init gets the printer page height before its width, in the same order as the preview.
        d.Init(*drucker.Canvas, drucker.PageHeight(), drucker.PageWidth());
        d.Drucker = &drucker;
        Objekte->KopfDrucken(titel);
        // AusgewaehlteDrucken reports a cancel from the progress window. Then the document is
        // aborted and the ticks stay, so the same objects print next time. On success every row is
        // unticked, including rows that were not ticked before.
        const bool abgebrochen = Objekte->AusgewaehlteDrucken();
        if (abgebrochen) {
            drucker.Abort();
            ergebnis = false;
        } else {
            drucker.EndDoc();
            for (int i = 0; i < n; ++i) SetAngehakt(i, false);
        }
        // Clearing Laeuft keeps the guard from aborting the printer after Abort or EndDoc; its
        // cleanup still runs when this block closes.
        ende.Laeuft = false;
    }
    SteuerelementeAktualisieren();
    return ergebnis;
}

// Prints one object on its own. The ticks are saved and cleared, the object is appended as the
// only ticked row and Drucken runs. The guard then removes the last row and restores the ticks,
// however Drucken ends.
bool TDruckboxForm::EinzelobjektDrucken(std::unique_ptr<TDruckObjekt> objekt, bool mitDruckdialog,
                                        const std::string& titel) {
    SetBedienbar(false);
    std::vector<bool> haken;
    for (int i = 0; i < Liste->count(); ++i) {
        haken.push_back(Angehakt(i));
        SetAngehakt(i, false);
    }
    ObjektEintragen(titel.empty() ? std::string("Temporäres Druckobjekt") : titel, std::move(objekt));
    struct TZurueck {
        TDruckboxForm& F;
        const std::vector<bool>& Haken;
        ~TZurueck() {
            // The temporary entry is the last row because ObjektEintragen appends, and Haken holds
            // exactly one value for each row that existed before it.
            F.ObjektEntfernen(F.Liste->count() - 1);
            for (std::size_t i = 0; i < Haken.size(); ++i) F.SetAngehakt(static_cast<int>(i), Haken[i]);
            F.SetBedienbar(true);
            F.SteuerelementeAktualisieren();
        }
    } zurueck{*this, haken};
    return Drucken(mitDruckdialog, titel);
}

void TDruckboxForm::ObjektEintragen(const std::string& listenText, std::unique_ptr<TDruckObjekt> objekt) {
    // The Kennung is computed before the object joins the list, so later IstEnthalten calls
    // compare against stored values.
    objekt->KennungBerechnen();
    auto* eintrag = new QListWidgetItem(AnsiZuQString(listenText));
    // New rows start ticked, meaning not yet printed.
    eintrag->setFlags(eintrag->flags() | Qt::ItemIsUserCheckable);
    eintrag->setCheckState(Qt::Checked);
    // The object is appended before its row, so the index pairing already holds when the row
    // appears in the widget.
    Objekte->Add(std::move(objekt));
    Liste->addItem(eintrag);
    SteuerelementeAktualisieren();
}

void TDruckboxForm::ObjektEntfernen(int position) {
    const int n = Liste->count();
    if (position < 0 || position >= n) return;
    // The object and the row at the same index go together. The selection stays at that position
    // or moves to the new last row: with 3 rows, removing row 2 selects row 1, and an empty list
    // gets -1.
    Objekte->FreeAndDelete(position);
    delete Liste->takeItem(position);
    Liste->setCurrentRow(position < Liste->count() ? position : Liste->count() - 1);
    SteuerelementeAktualisieren();
}

// A matching Kennung alone is not enough; the dynamic types must match as well. The candidate's
// Kennung is computed even when it is not added afterwards.
bool TDruckboxForm::IstEnthalten(TDruckObjekt& objekt) const {
    objekt.KennungBerechnen();
    for (int i = 0; i < Objekte->Count(); ++i) {
        const TDruckObjekt* o = Objekte->Items(i);
        if (o->Kennung == objekt.Kennung && typeid(*o) == typeid(objekt)) return true;
    }
    return false;
}

// Any unticked row counts as printed.
bool TDruckboxForm::HatGedruckte() const {
    for (int i = 0; i < Liste->count(); ++i)
        if (!Angehakt(i)) return true;
    return false;
}

bool TDruckboxForm::HatUngedruckte() const {
    for (int i = 0; i < Liste->count(); ++i)
        if (Angehakt(i)) return true;
    return false;
}

void TDruckboxForm::GedruckteLoeschen() {
    // The index only advances when the row stays, because each removal shifts the later rows up.
    for (int i = 0; i < Liste->count();)
        if (!Angehakt(i))
            ObjektEntfernen(i);
        else
            ++i;
}

void TDruckboxForm::AlleReaktivieren() {
    for (int i = 0; i < Liste->count(); ++i) SetAngehakt(i, true);
    SteuerelementeAktualisieren();
}

void TDruckboxForm::AlleLoeschen() {
    while (Liste->count() > 0) ObjektEntfernen(0);
}

bool TDruckboxForm::StaysOnTop() const {
    return windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

// Up is enabled from row 1, and down for any selected row except the last. With 3 rows, row 1
// allows both directions and row 2 only up; no selection (-1) disables up, down and delete.
void TDruckboxForm::SteuerelementeAktualisieren() {
    const int s = Liste->currentRow();
    const int n = Liste->count();
    MenuItemNachOben->setEnabled(s > 0);
    SpeedButtonNachOben->setEnabled(s > 0);
    MenuItemNachUnten->setEnabled(s >= 0 && s < n - 1);
    SpeedButtonNachUnten->setEnabled(s >= 0 && s < n - 1);
    const bool gedruckte = HatGedruckte();
    MenuItemReaktivieren->setEnabled(gedruckte);
    MenuItemGedruckteLoschen->setEnabled(gedruckte);
    for (QAction* a : {MenuItemDrucken, MenuItemAllesLoschen, MenuItemVorschau}) a->setEnabled(n > 0);
    SpeedButtonDrucken->setEnabled(n > 0);
    SpeedButtonVorschau->setEnabled(n > 0);
    MenuItemObjektLoschen->setEnabled(s >= 0);
    SpeedButtonObjektLoschen->setEnabled(s >= 0);
    MenuItemVordergrund->setChecked(StaysOnTop());
    MenuItemSymbolleiste->setChecked(!PanelSymbole->isHidden());
    // The tooltip appends the current printer description, which is why the window refreshes on
    // activation.
    SpeedButtonDrucken->setToolTip(AnsiZuQString("Druckablage drucken" + EnhPrinter().Description()));
}

void TDruckboxForm::MenuItemDruckenClick() {
    Drucken(true);
}

void TDruckboxForm::SpeedButtonDruckenClick() {
    Drucken(DruckdialogBeiSymbolen);
}

void TDruckboxForm::MenuItemVorschauClick() {
    // The preview lives on this stack frame and runs modally through ModalAusfuehren. No progress
    // window is set, so preview rendering has none to report to.
    TDruckVorschauForm vorschau(this, einstellungen_.Vorschau);
    Objekte->ProgressForm = nullptr;
    // The ticks are copied into Ausgewaehlt the same way Drucken does, so the preview shows what
    // would print.
    for (int i = 0; i < Liste->count(); ++i) Objekte->Items(i)->Ausgewaehlt = Angehakt(i);
    vorschau.Objekte = Objekte.get();
    TModalAnfrage anfrage;
    anfrage.Art = TModalArt::Dialog;
    anfrage.Dialog = &vorschau;
    anfrage.Titel = QStringZuAnsi(vorschau.windowTitle());
    ModalAusfuehren(anfrage);
}

void TDruckboxForm::MenuItemObjektLoschenClick() {
    ObjektEntfernen(Liste->currentRow());
}

void TDruckboxForm::Vertauschen(int a, int b) {
    QListWidgetItem* ea = Liste->item(a);
    QListWidgetItem* eb = Liste->item(b);
    // Text and tick are swapped between the two existing items instead of moving items, then the
    // objects at the same indices are swapped; the selection follows the moved entry to b.
    const QString text = ea->text();
    const Qt::CheckState haken = ea->checkState();
    ea->setText(eb->text());
    ea->setCheckState(eb->checkState());
    eb->setText(text);
    eb->setCheckState(haken);
    Objekte->Exchange(a, b);
    Liste->setCurrentRow(b);
    SteuerelementeAktualisieren();
}

void TDruckboxForm::MenuItemNachObenClick() {
    const int s = Liste->currentRow();
    if (s > 0) Vertauschen(s, s - 1);
}

void TDruckboxForm::MenuItemNachUntenClick() {
    const int s = Liste->currentRow();
    // Nothing happens without a selection or on the last row.
    if (s >= 0 && s < Liste->count() - 1) Vertauschen(s, s + 1);
}

void TDruckboxForm::MenuItemVordergrundClick() {
    // Changing window flags hides a visible window in Qt, so a window that was visible is shown
    // again; the choice is stored in the settings.
    const bool oben = !StaysOnTop();
    const bool sichtbar = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, oben);
    if (sichtbar) show();
    einstellungen_.StayOnTop = oben;
    SteuerelementeAktualisieren();
}

void TDruckboxForm::MenuItemSymbolleisteClick() {
    // isHidden checks the bar's own flag, so the toggle works even while the tray window itself is
    // hidden.
    const bool zeigen = PanelSymbole->isHidden();
    PanelSymbole->setVisible(zeigen);
    einstellungen_.Symbolleiste = zeigen;
    SteuerelementeAktualisieren();
}

void TDruckboxForm::CheckBoxAutoShowClick() {
    einstellungen_.AutoShow = CheckBoxAutoShow->isChecked();
}

void TDruckboxForm::MenuItemNachstesFensterClick() {
    // The window services are optional hooks; when a hook is unset the command does nothing.
    if (FensterDienste().NachstesFensterZeigen) FensterDienste().NachstesFensterZeigen(this);
}
void TDruckboxForm::MenuItemVorigesFensterClick() {
    if (FensterDienste().VorigesFensterZeigen) FensterDienste().VorigesFensterZeigen(this);
}
void TDruckboxForm::MenuItemFensterClick() {
    if (FensterDienste().FensterlisteZeigen) FensterDienste().FensterlisteZeigen(this);
}
void TDruckboxForm::MenuItemHauptfensterClick() {
    if (FensterDienste().HauptfensterZeigen) FensterDienste().HauptfensterZeigen();
}
void TDruckboxForm::MenuItemInhaltClick() {
    if (FensterDienste().HilfeZeigen) FensterDienste().HilfeZeigen(350);
}
void TDruckboxForm::MenuItemFunktionenClick() {
    if (FensterDienste().HilfeZeigen) FensterDienste().HilfeZeigen(352);
}

void TDruckboxForm::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    // Bounds follows both resizing and moving, but only while the window is not maximized.
    if (!isMaximized()) Bounds = FormGrenzenRechteck(this);
}

void TDruckboxForm::moveEvent(QMoveEvent* e) {
    QMainWindow::moveEvent(e);
    if (!isMaximized()) Bounds = FormGrenzenRechteck(this);
}

bool TDruckboxForm::eventFilter(QObject* objekt, QEvent* ereignis) {
    // Every mouse move over the watched widgets calls FormMouseMove; the event is not consumed and
    // goes on to the base filter.
    if (ereignis->type() == QEvent::MouseMove) FormMouseMove();
    return QMainWindow::eventFilter(objekt, ereignis);
}

void TDruckboxForm::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    // The controls are refreshed whenever the tray becomes active, so they match any change made
    // elsewhere, such as the printer shown in the tooltip.
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) SteuerelementeAktualisieren();
}
