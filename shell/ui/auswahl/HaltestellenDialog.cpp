/*
 * A chooser for a stop or another place (street, facility, own destination, town) that is searched
 * by typing. The painted input field shows the typed text against the selected entry, the drawn
 * grid lists the entries of the THStWahlList, and the boxes on the right add or remove categories
 * 1 to 9. The buttons on the right pick stops by other routes: the network plan, a line, the
 * favourites or "here". Callers construct the dialog, call Vorbereiten, then Ausfuhren. Each user
 * action first changes FListe and then calls ListeAnzeigen, which brings every widget back in step
 * with the list; the chosen place leaves through Ort and the done() code.
 */
#include "shell/ui/auswahl/HaltestellenDialog.h"

#include <QtCore/QTimer>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include "foundation/druck/Canvas.h"
#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/text/Namenstabellen.h"
#include "foundation/text/TextHelfer.h"
#include "foundation/ui/FormHelfer.h"
#include "foundation/ui/KurzMeldungForm.h"
#include "settings/module/StadtplanEinstellungen.h"
#include "settings/programm/MeineHaltestellen.h"
#include "shell/auswahl/Favoriten.h"
#include "shell/auswahl/HStWahlUmgebung.h"
#include "shell/auswahl/StrassenEditData.h"
#include "shell/auswahl/UmsteigeknotenErsetzen.h"
#include "shell/haltestelle/HStLinks.h"
#include "shell/start/Hilfe.h"
#include "shell/ui/auswahl/HStAusLinieDialog.h"
#include "shell/ui/auswahl/HaltestellenFavoritenDialog.h"
#include "shell/ui/auswahl/QdHStDrawGrid.h"
#include "shell/ui/auswahl/StrHStDialog.h"
#include "shell/ui/auswahl/StrassenEditDialog.h"
#include "shell/ui/bausteine/DialogHelfer.h"
#include "shell/ui/dienste/LinienausgabeDienste.h"
#include "shell/ui/haltestelle/HaltestellenInfo.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/darstellung/InfoGrafiken.h"
#include "timetable/darstellung/LinienFarben.h"
#include "timetable/grund/HaltestellenName.h"
#include "timetable/haltestellen/Haltestelle.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/haltestellen/Strassen.h"

// The colour of a place category in the lists.
QColor OrtsartQFarbe(int kategorie) {
    // Used for the squares, the list text, the input text and the box captions, so a category has
    // one colour everywhere.
    return FarbeAlsQColor(OrtsartFarbe(kategorie));
}

// The painted input field: the selected name with the matched part in red.
class TEingabeFeld : public QWidget {
public:
    // Keeps no text of its own: everything it paints is read from the dialog's list at paint time.
    // The fixed height of 24 fits the cursor line, which runs from y 4 to 19.
    explicit TEingabeFeld(THaltestellenDialog* dialog) : QWidget(dialog), FDialog(dialog) {
        setObjectName(QStringLiteral("ImageEingabe"));
        setMinimumSize(360, 24);
        setMaximumHeight(24);
    }

protected:
    // Paints the selected entry's name in three parts, with the part the search matched in red.
    // TrefferPosition counts from 1, and 0 means no match. Example: name "Hauptbahnhof", typed
    // "bahn", position 6: "Haupt" in the category colour, "bahn" in red, then "hof", with the
    // cursor after "bahn".
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Base));
        p.setPen(palette().color(QPalette::Mid));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        const THStWahlEintrag* e = FDialog->Liste().AktEintrag();
        const QString getippt = AnsiZuQString(FDialog->Liste().Suchtext());
        // Reset on every paint, so with no typed text the cursor sits at the start of the text,
        // just right of the colour square.
        KursorX = 20;
        // The baseline sits 4 pixels below the top edge plus the font's ascent.
        const int y = 4 + fontMetrics().ascent();
        int x = 20;
        // Each part is drawn where the previous one ended, so the parts read as one continuous
        // name.
        auto teil = [&](const QString& t, const QColor& farbe) {
            p.setPen(farbe);
            p.drawText(x, y, t);
            x += fontMetrics().horizontalAdvance(t);
        };
        const QColor rot(255, 0, 0);
        if (!e || e->Name.empty()) {
            // Typed text that matches nothing stays visible as typed.
            teil(getippt, rot);
            KursorX = x;
        } else {
            // The category square occupies x 5 to 15, which is why the text starts at x 20.
            p.fillRect(QRect(5, 6, 10, 10), OrtsartQFarbe(e->Kategorie));
            const QString name = AnsiZuQString(e->Name);
            const int pos = FDialog->Liste().TrefferPosition(e->Name);
            const QColor farbe = OrtsartQFarbe(e->Kategorie);
            if (pos > 0) {
                // The red part is as long as the typed text, starting at the match position
                // converted to count from 0.
                const int laenge = static_cast<int>(FDialog->Liste().Suchtext().size());
                teil(name.left(pos - 1), farbe);
                teil(name.mid(pos - 1, laenge), rot);
                KursorX = x;
                teil(name.mid(pos - 1 + laenge), farbe);
            } else if (!getippt.isEmpty()) {
                // Found by another of its names (a stop's short name): the typed text, then the entry.
                teil(getippt, rot);
                KursorX = x;
                // Whatever does not fit in the remaining width, minus a 4-pixel margin, is cut off
                // with an ellipsis.
                teil(fontMetrics().elidedText(AnsiZuQString("  –  ") + name, Qt::ElideRight, width() - x - 4),
                     farbe);
            } else {
                teil(name, farbe);
            }
        }
        // XOR drawing keeps the cursor visible over both the background and the text.
        // TimerKursorTimer toggles KursorSichtbar, so this produces the blink.
        if (KursorSichtbar) {
            p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
            p.setPen(Qt::white);
            p.drawLine(KursorX, 4, KursorX, 19);
        }
    }

public:
    // Only valid after a paint, because paintEvent computes it; the dialog's KursorX() accessor
    // reads it from here.
    int KursorX = 20;
    bool KursorSichtbar = false;

private:
    THaltestellenDialog* FDialog;
};

namespace {

// Object names of the category boxes, indexed by category number 1 to 9. Index 0 has no box.
const char* const KategorieBoxNamen[10] = {"",
                                           "CheckBoxHaltestellen",
                                           "CheckBoxStrHH",
                                           "CheckBoxStrUmland",
                                           "CheckBoxKranken",
                                           "CheckBoxBader",
                                           "CheckBoxTheater",
                                           "CheckBoxWissen",
                                           "CheckBoxEigeneZiele",
                                           "CheckBoxOrte"};

// The caption of category k's box: the home town in the streets' caption, the district code in brackets in
// the places' caption.
std::string KategorieText(int k) {
    // Example: k 2 with home town "T" gives "&Straßen in T". k 9 with district code "AB" gives
    // "&Orte (AB)"; with no code it gives "&Orte ", which is trimmed below.
    static const char* const texte[10] = {
        "",       "H&altestellen", "&Straßen in %s", "Straßen im &Umland", "&Krankenhäuser",
        "&Bäder", "&Freizeit",     "&Wissenschaft",  "Eigene &Ziele",      "&Orte %s"};
    std::string text = texte[k];
    const std::size_t p = text.find("%s");
    if (p != std::string::npos)
        text.replace(
            p, 2,
            k == 2 ? HStWahlUmgebung.Heimatort
                   : (HStWahlUmgebung.Bezirkskuerzel.empty() ? std::string()
                                                             : "(" + HStWahlUmgebung.Bezirkskuerzel + ")"));
    // Trimming removes the space left behind when the placeholder is replaced by nothing.
    return Getrimmt(text);
}

}  // namespace

// The builders run in a fixed order. EingabeMenueAnlegen uses buttons created by the two builders
// before it, BefehleVerbinden connects widgets all of them created, and KnoepfeVorbelegen fills
// the favourites menu made in KnoepfeRechtsAnlegen. The default list only serves until Vorbereiten
// replaces it.
THaltestellenDialog::THaltestellenDialog(QWidget* parent)
    : QDialog(parent), Ort(HStWahlUmgebung.Haltestellen), FListe(std::make_unique<THStWahlListe>()) {
    setObjectName(QStringLiteral("HaltestellenDialog"));
    setWindowTitle(AnsiZuQString("Haltestelle wählen"));
    auto* haupt = new QHBoxLayout(this);
    auto* links = new QVBoxLayout;
    auto* rechts = new QVBoxLayout;
    haupt->addLayout(links, 1);
    haupt->addLayout(rechts);
    EingabeAnlegen(links);
    KategorienAnlegen(rechts);
    KnoepfeRechtsAnlegen(rechts);
    EingabeMenueAnlegen();
    BefehleVerbinden();
    KnoepfeVorbelegen();
}

// The input field, the list and the buttons below it.
void THaltestellenDialog::EingabeAnlegen(QVBoxLayout* links) {
    LabelEingabe = new QLabel(this);
    LabelEingabe->setObjectName(QStringLiteral("LabelEingabe"));
    auto* eingabeZeile = new QHBoxLayout;
    ImageEingabe = new TEingabeFeld(this);
    BitBtnReset = Schaltflaeche(this, QStringLiteral("BitBtnReset"), "Eingabe löschen");
    // Alt+Backspace clears the input, the same as clicking the button.
    BitBtnReset->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Backspace));
    eingabeZeile->addWidget(ImageEingabe, 1);
    eingabeZeile->addWidget(BitBtnReset);
    LabelHinweis = new QLabel(this);
    LabelHinweis->setObjectName(QStringLiteral("LabelHinweis"));
    LabelHinweis->setWordWrap(true);
    QPalette rot = LabelHinweis->palette();
    rot.setColor(QPalette::WindowText, QColor(192, 0, 0));
    LabelHinweis->setPalette(rot);
    LabelHinweis->hide();
    QdHStDrawGridEingabe = new TQdHStDrawGrid(this);
    QdHStDrawGridEingabe->setObjectName(QStringLiteral("QdHStDrawGridEingabe"));
    // Room for 16 rows of 16 pixels.
    QdHStDrawGridEingabe->setMinimumSize(380, 16 * 16);
    // Typing goes to the grid, not the painted field, so the label's mnemonic sends focus to the
    // grid.
    LabelEingabe->setBuddy(QdHStDrawGridEingabe);
    links->addWidget(LabelEingabe);
    links->addLayout(eingabeZeile);
    links->addWidget(LabelHinweis);
    links->addWidget(QdHStDrawGridEingabe, 1);

    auto* unten = new QHBoxLayout;
    ButtonZuruck = Schaltflaeche(this, QStringLiteral("ButtonZuruck"), "<  &Zurück");
    ButtonOK = Schaltflaeche(this, QStringLiteral("ButtonOK"), "OK");
    ButtonOK->setDefault(true);
    ButtonAbbrechen = Schaltflaeche(this, QStringLiteral("ButtonAbbrechen"), "Abbrechen");
    ButtonHilfe = Schaltflaeche(this, QStringLiteral("ButtonHilfe"), "&Hilfe");
    unten->addStretch(1);
    for (QPushButton* b : {ButtonZuruck, ButtonOK, ButtonAbbrechen, ButtonHilfe}) unten->addWidget(b);
    links->addLayout(unten);
}

// A box per category, with the editor of the own destinations after its box.
void THaltestellenDialog::KategorienAnlegen(QVBoxLayout* rechts) {
    // Boxes exist for categories 1 to 9; CheckBoxen slot 0 stays unused. Category 8's editor
    // button is placed directly under its box.
    for (int k = 1; k < 10; ++k) {
        auto* box = new QCheckBox(AnsiZuQString(KategorieText(k)), this);
        box->setObjectName(AnsiZuQString(KategorieBoxNamen[k]));
        QPalette pal = box->palette();
        pal.setColor(QPalette::WindowText, OrtsartQFarbe(k));
        box->setPalette(pal);
        CheckBoxen[static_cast<std::size_t>(k)] = box;
        rechts->addWidget(box);
        if (k == 8) {
            BitBtnEigeneZieleBearbeiten = Schaltflaeche(this, QStringLiteral("BitBtnEigeneZieleBearbeiten"),
                                                        "Eigene Ziele bearbeiten...");
            rechts->addWidget(BitBtnEigeneZieleBearbeiten);
        }
        // Connected to clicked, which Qt emits only on user clicks, not on setChecked. Boxes
        // ticked by code therefore never reload the list through this slot.
        connect(box, &QCheckBox::clicked, this, [this, k] { KategorieClick(k); });
    }
}

void THaltestellenDialog::KnoepfeRechtsAnlegen(QVBoxLayout* rechts) {
    rechts->addSpacing(12);
    ButtonHier = Schaltflaeche(this, QStringLiteral("ButtonHier"), "H&ier");
    ButtonLinien = Schaltflaeche(this, QStringLiteral("ButtonLinien"), "&Linien...");
    ButtonUSAPlan = Schaltflaeche(this, QStringLiteral("ButtonUSAPlan"), "N&etzplan...");
    BitBtnHStFavoriten = new QToolButton(this);
    BitBtnHStFavoriten->setObjectName(QStringLiteral("BitBtnHStFavoriten"));
    BitBtnHStFavoriten->setText(AnsiZuQString("Favoriten"));
    BitBtnHStFavoriten->setToolTip(AnsiZuQString("Haltestellen-Favoriten (Alt+Unten)"));
    // The button only opens its menu; the commands live in the menu items.
    BitBtnHStFavoriten->setPopupMode(QToolButton::InstantPopup);
    BitBtnHStFavoriten->setToolButtonStyle(Qt::ToolButtonTextOnly);
    PopupMenuFavoriten = new QMenu(this);
    PopupMenuFavoriten->setObjectName(QStringLiteral("PopupMenuFavoriten"));
    BitBtnHStFavoriten->setMenu(PopupMenuFavoriten);
    BitBtnHStInfo = Schaltflaeche(this, QStringLiteral("BitBtnHStInfo"), "Informationen");
    BitBtnUmgebungsplan = Schaltflaeche(this, QStringLiteral("BitBtnUmgebungsplan"), "Umgebungsplan");
    for (QWidget* w : std::initializer_list<QWidget*>{ButtonHier, ButtonLinien, ButtonUSAPlan,
                                                      BitBtnHStFavoriten, BitBtnHStInfo, BitBtnUmgebungsplan})
        rechts->addWidget(w);
    rechts->addStretch(1);
}

// The popup menu of the list, its short cuts and commands.
void THaltestellenDialog::EingabeMenueAnlegen() {
    PopupMenuEingabe = new QMenu(this);
    PopupMenuEingabe->setObjectName(QStringLiteral("PopupMenuEingabe"));
    // An item with a shortcut is also added to the dialog with window context, so the key works
    // while the menu is closed. Items without a key are reachable only through the menu.
    auto eintrag = [this](const char* name, const std::string& text, const QKeySequence& taste) {
        QAction* a = PopupMenuEingabe->addAction(AnsiZuQString(text));
        a->setObjectName(QLatin1String(name));
        if (!taste.isEmpty()) {
            a->setShortcut(taste);
            a->setShortcutContext(Qt::WindowShortcut);
            addAction(a);
        }
        return a;
    };
    MenuItemInfo = eintrag("MenuItemInfo", "&Informationsfenster zur Haltestelle/Straße",
                           QKeySequence(Qt::CTRL | Qt::Key_O));
    MenuItemFocusInfo = eintrag("MenuItemFocusInfo", "Inf&ormationsfenster in den Vordergrund",
                                QKeySequence(Qt::CTRL | Qt::Key_Tab));
    PopupMenuEingabe->addSeparator();
    // The map captions name the provider of the template ("Link zu" + host), or that none is chosen.
    const TStadtplanEinstellungen* stadtplan = HStWahlUmgebung.Stadtplan;
    // Without map settings or a template address, the captions say no provider is chosen.
    const std::string anbieter = stadtplan && !stadtplan->Adresse.empty()
                                     ? "Link zu " + stadtplan->HostName()
                                     : std::string("kein Anbieter gewählt");
    MenuItemUmgebungsplan =
        eintrag("MenuItemUmgebungsplan", "&Umgebungsplan (" + anbieter + ")", QKeySequence());
    MenuItemLinkKopieren = eintrag("MenuItemLinkKopieren", "Link kopie&ren", QKeySequence());
    PopupMenuEingabe->addSeparator();
    MenuItemKurzKopieren = eintrag("MenuItemKurzKopieren", "Kurzen Haltestellennamen &kopieren",
                                   QKeySequence(Qt::CTRL | Qt::Key_C));
    MenuItemLangKopieren = eintrag("MenuItemLangKopieren", "&Langen Haltestellennamen kopieren",
                                   QKeySequence(Qt::CTRL | Qt::Key_L));
    BitBtnUmgebungsplan->setToolTip(AnsiZuQString("Umgebungsplan (" + anbieter + ")"));
    BitBtnHStInfo->setToolTip(AnsiZuQString("Informationsfenster zur Haltestelle/Straße (Strg+O)"));
    // The menu opens at the clicked point, mapped from grid coordinates to the screen.
    QdHStDrawGridEingabe->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(QdHStDrawGridEingabe, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenuEingabe->popup(QdHStDrawGridEingabe->mapToGlobal(p)); });
    // The two menu items and the info button all lead to InfoZeigen.
    connect(MenuItemInfo, &QAction::triggered, this, &THaltestellenDialog::InfoZeigen);
    connect(MenuItemFocusInfo, &QAction::triggered, this, &THaltestellenDialog::InfoZeigen);
    connect(BitBtnHStInfo, &QPushButton::clicked, this, &THaltestellenDialog::InfoZeigen);
    connect(MenuItemUmgebungsplan, &QAction::triggered, this, &THaltestellenDialog::BitBtnUmgebungsplanClick);
    connect(BitBtnUmgebungsplan, &QPushButton::clicked, this, &THaltestellenDialog::BitBtnUmgebungsplanClick);
    connect(MenuItemLinkKopieren, &QAction::triggered, this, &THaltestellenDialog::LinkKopierenClick);
    connect(MenuItemKurzKopieren, &QAction::triggered, this, [this] { NameKopieren(false); });
    connect(MenuItemLangKopieren, &QAction::triggered, this, [this] { NameKopieren(true); });
    connect(ButtonHilfe, &QPushButton::clicked, this, &THaltestellenDialog::ButtonHilfeClick);
}

// The cursor timer, the info window, the list's drawing and the buttons' commands.
void THaltestellenDialog::BefehleVerbinden() {
    // Blinks every 450 ms, but only while the grid has focus; eventFilter starts and stops the
    // timer.
    TimerKursor = new QTimer(this);
    TimerKursor->setObjectName(QStringLiteral("TimerKursor"));
    TimerKursor->setInterval(450);
    connect(TimerKursor, &QTimer::timeout, this, &THaltestellenDialog::TimerKursorTimer);
    // Watches the grid's focus changes, which drive the cursor blink in the painted field.
    QdHStDrawGridEingabe->installEventFilter(this);
    Info = new THaltestellenInfo(this);

    // The grid always has at least one row, so rows beyond the list's count stay blank. Text on
    // the selected row uses the highlight text colour; the square keeps the category colour.
    QdHStDrawGridEingabe->OnDrawCell = [this](QPainter& p, int, int row, const QRect& r, int zustand) {
        const bool markiert = zustand & gdSelected;
        if (row >= FListe->ZeilenAnzahl()) return;
        const THStWahlEintrag& e = FListe->Zeile(row);
        p.fillRect(QRect(r.left() + 3, r.top() + 3, 10, 10), OrtsartQFarbe(e.Kategorie));
        p.setPen(markiert ? palette().color(QPalette::HighlightedText) : OrtsartQFarbe(e.Kategorie));
        p.drawText(QRect(r.left() + 18, r.top() + 1, r.width() - 20, r.height() - 1), Qt::AlignVCenter,
                   AnsiZuQString(e.Name));
    };
    connect(QdHStDrawGridEingabe, &TQdHStDrawGrid::KeyPress, this,
            &THaltestellenDialog::QdHStDrawGridEingabeKeyPress);
    connect(QdHStDrawGridEingabe, &TQdHStDrawGrid::Click, this,
            &THaltestellenDialog::QdHStDrawGridEingabeClick);
    // A double-click acts as OK, so in street mode (3) it closes nothing either.
    connect(QdHStDrawGridEingabe, &TQdHStDrawGrid::DblClick, this, &THaltestellenDialog::ButtonOKClick);
    connect(ButtonOK, &QPushButton::clicked, this, &THaltestellenDialog::ButtonOKClick);
    connect(ButtonZuruck, &QPushButton::clicked, this, &THaltestellenDialog::ButtonZuruckClick);
    // Cancel ends the dialog with the same code as reject().
    connect(ButtonAbbrechen, &QPushButton::clicked, this, [this] { done(mrCancel); });
    connect(ButtonHier, &QPushButton::clicked, this, &THaltestellenDialog::ButtonHierClick);
    connect(BitBtnReset, &QPushButton::clicked, this, &THaltestellenDialog::BitBtnResetClick);
    connect(BitBtnEigeneZieleBearbeiten, &QPushButton::clicked, this,
            &THaltestellenDialog::EigeneZieleBearbeitenClick);
    // The network plan: a stop picked by clicking it on the plan, preset with the selected stop.
    connect(ButtonUSAPlan, &QPushButton::clicked, this, [this] {
        // The plan viewer may not have registered this service, and then the button does nothing.
        const auto& waehlen = LinienausgabeDienste().InfoGrafikHaltestelleWahlen;
        if (!waehlen) return;
        const THStWahlEintrag* e = FListe->AktEintrag();
        // Only a selected stop (category 1) is handed in as the preset; anything else gives 0. On
        // success the service writes the picked stop into nr.
        std::int32_t nr = e && e->Kategorie == 1 ? e->Nummer : 0;
        if (!waehlen(1, nr) || nr <= 0) return;
        // Puts the stops back into the list in case the user had removed category 1.
        FListe->HaltestellenZeigen();
        HaltestelleAuswaehlen(nr);
    });
    // "&Linien...": a stop picked from the stops of a line, preset with the selected stop.
    connect(ButtonLinien, &QPushButton::clicked, this, [this] {
        const THStWahlEintrag* e = FListe->AktEintrag();
        // The line chooser works on a copy and writes the stop back only on OK. A missing or zero
        // stop leaves the list untouched.
        THStAusLinieDaten daten;
        daten.HaltestelleNr = e && e->Kategorie == 1 ? e->Nummer : 0;
        if (!HaltestelleAusLinieWahlen(this, daten) || daten.HaltestelleNr <= 0) return;
        FListe->HaltestellenZeigen();
        HaltestelleAuswaehlen(daten.HaltestelleNr);
    });
}

// What the buttons and boxes show before the first preparation.
void THaltestellenDialog::KnoepfeVorbelegen() {
    // The network-plan button carries the caption of the info graphic with function number 1; it picks a
    // stop on that plan once the plan viewer has registered itself.
    const int grafik = InfoGrafiken ? InfoGrafiken->IndexOfFkt(1) : -1;
    // Falls back to the built-in caption when there is no such graphic or its caption is empty.
    const std::string text = grafik >= 0 ? InfoGrafiken->Items(grafik)->HSTWAHLBTNTEXT : std::string();
    ButtonUSAPlan->setEnabled(grafik >= 0 && static_cast<bool>(LinienausgabeDienste().InfoGrafikHaltestelleWahlen));
    ButtonUSAPlan->setText(AnsiZuQString(text.empty() ? std::string("N&etzplan...") : text));
    // The categories whose files are missing cannot be chosen.
    for (int k = 2; k < 10; ++k)
        CheckBoxen[static_cast<std::size_t>(k)]->setEnabled(
            !HStWahlUmgebung.KategorieDateiFehlt[static_cast<std::size_t>(k)]);
    // The tooltip names the "here" stop, but only when one is defined and the stop table is
    // present.
    if (HStWahlUmgebung.HaltestelleHier() && HStWahlUmgebung.Haltestellen)
        ButtonHier->setToolTip(AnsiZuQString(HaltestellenNameBereinigen(
            HStWahlUmgebung.Haltestellen->GetName(*HStWahlUmgebung.HaltestelleHier()), 1)));
    // Built once here, and built again after each change to the favourites.
    FavoritenMenuAufbauen();
}

THaltestellenDialog::~THaltestellenDialog() = default;

// Must come before Ausfuhren. It replaces FListe with a fresh list for the mode, discarding the
// earlier search and loaded categories. Mode 3 drops the stops and selects the first town street.
// Mode 4 never offers the other categories, whatever the caller asks.
void THaltestellenDialog::Vorbereiten(int modus, const std::string& caption, bool kategorienAnbieten) {
    FModus = modus;
    FListe = std::make_unique<THStWahlListe>(modus);
    setWindowTitle(AnsiZuQString(caption));
    KnoepfeFuerModus(modus);
    if (HStWahlUmgebung.Haltestellen) FListe->HaltestellenLaden(*HStWahlUmgebung.Haltestellen);
    CheckBoxen[1]->setChecked(modus != 3);
    if (modus == 3) FListe->KategorieEntfernen(1, true);
    const bool angeboten = kategorienAnbieten && modus != 4;
    for (int k = 2; k < 10; ++k) KategorieVorbereiten(k, modus, angeboten);
    // The editor of own destinations is usable only when the categories are offered and that
    // category's file exists, which is what the box's enabled state shows.
    BitBtnEigeneZieleBearbeiten->setEnabled(angeboten && CheckBoxen[8]->isEnabled());
    if (modus == 3) {
        // Selects the first row of category 2 (streets of the town). If there is none, the
        // selection stays as the list made it.
        for (int r = 0; r < FListe->ZeilenAnzahl(); ++r)
            if (FListe->Zeile(r).Kategorie == 2) {
                FListe->ZeileWaehlen(r);
                break;
            }
    }
    ListeAnzeigen();
}

// The captions of the modes: "Weiter" (2) and "Vorige"/"Nächste" (4) with the back button, none but
// "Schließen" in the street mode (3).
void THaltestellenDialog::KnoepfeFuerModus(int modus) {
    // Enabled again here because the same buttons serve every mode.
    ButtonOK->setEnabled(true);
    ButtonZuruck->setVisible(modus == 2 || modus == 4);
    if (modus == 2) ButtonOK->setText(AnsiZuQString("Weiter  >"));
    if (modus == 4) {
        ButtonZuruck->setText(AnsiZuQString("<  Vorige"));
        ButtonOK->setText(AnsiZuQString("Nächste  >"));
    }
    if (modus == 3) {
        ButtonOK->hide();
        ButtonAbbrechen->setText(AnsiZuQString("S&chließen"));
    }
}

// Category k: ticked in the street mode, and where offered as the settings say (streets of the town, of
// the surroundings, facilities); not offered, it is disabled. A ticked category is loaded.
void THaltestellenDialog::KategorieVorbereiten(int k, int modus, bool angeboten) {
    // Example: mode 0 with categories offered. Category 2 follows HStWahlMitVXStrassen, category 3
    // follows HStWahlMitUmlStrassen, and categories 4 to 9 follow HStWahlMitEinrichtungen.
    QCheckBox* box = CheckBoxen[static_cast<std::size_t>(k)];
    bool an = false;
    if (modus == 3)
        an = true;
    else if (angeboten)
        an = k <= 3
                 ? (k == 2 ? HStWahlUmgebung.HStWahlMitVXStrassen() : HStWahlUmgebung.HStWahlMitUmlStrassen())
                 : HStWahlUmgebung.HStWahlMitEinrichtungen();
    // When not offered outside street mode, the box is disabled and therefore ends unticked.
    if (!angeboten && modus != 3) box->setEnabled(false);
    // A box disabled by KnoepfeVorbelegen (category file missing) is never ticked or loaded, not
    // even in street mode.
    an = an && box->isEnabled();
    box->setChecked(an);
    if (an) FListe->KategorieLaden(k);
}

// The caller's set decides both what is shown and what can be chosen at all: each box ends either
// ticked and enabled, or unticked and disabled. This applies to the stops' box as well. Category 1
// is shown again rather than loaded.
void THaltestellenDialog::KategorienSetzen(const std::array<bool, 10>& menge) {
    for (int k = 1; k < 10; ++k) {
        QCheckBox* box = CheckBoxen[static_cast<std::size_t>(k)];
        const bool an = menge[static_cast<std::size_t>(k)];
        box->setChecked(an);
        box->setEnabled(an);
        if (an) {
            if (k == 1)
                FListe->HaltestellenZeigen();
            else
                FListe->KategorieLaden(k);
        } else {
            FListe->KategorieEntfernen(k, true);
        }
    }
    ListeAnzeigen();
}

// The one place that syncs every widget with FListe, so each handler calls it after changing the
// list. AktZeile counts from 1, while the grid counts rows from 0. The grid keeps at least one row
// even for an empty list.
void THaltestellenDialog::ListeAnzeigen() {
    QdHStDrawGridEingabe->SetRowCount(std::max(1, FListe->ZeilenAnzahl()));
    QdHStDrawGridEingabe->SetTopRow(FListe->TopZeile());
    QdHStDrawGridEingabe->SetRow(FListe->AktZeile() - 1);
    // Clearing makes sense only when something has been typed.
    BitBtnReset->setEnabled(!FListe->Suchtext().empty());
    BeschriftungSetzen();
    const std::string hinweis = FListe->Hinweis();
    LabelHinweis->setText(AnsiZuQString(hinweis));
    LabelHinweis->setVisible(!hinweis.empty());
    const THStWahlEintrag* e = FListe->AktEintrag();
    if (FHinzufuegen) {
        const bool stop = e && e->Kategorie == 1;
        // The add item names the selected stop, e.g. "S &hinzufügen"; for non-stops it shows a
        // generic caption and is disabled.
        FHinzufuegen->setText(AnsiZuQString((stop ? e->Name : std::string("Haltestelle")) + " &hinzufügen"));
        FHinzufuegen->setEnabled(stop);
    }
    // The map items follow the selection; the information window shows it.
    const bool karte = !UmgebungsplanLink().empty();
    MenuItemUmgebungsplan->setEnabled(karte);
    BitBtnUmgebungsplan->setEnabled(karte);
    MenuItemLinkKopieren->setEnabled(karte);
    // Refreshes the information window's content whether or not the window is visible.
    if (e && Info) Info->Anzeigen(e->Nummer, e->Kategorie);
    ImageEingabe->update();
    QdHStDrawGridEingabe->viewport()->update();
}

// Returns empty when nothing is selected, the entry has no name, or there is no map template. A
// stop without stored coordinates is passed on with x and y at 0. Other categories take their
// coordinates from the loaded street record.
std::string THaltestellenDialog::UmgebungsplanLink() const {
    const THStWahlEintrag* e = FListe->AktEintrag();
    const TStadtplanEinstellungen* stadtplan = HStWahlUmgebung.Stadtplan;
    if (!e || e->Name.empty() || !stadtplan || stadtplan->Adresse.empty()) return {};
    std::int32_t x = 0, y = 0;
    if (e->Kategorie == 1) {
        if (HStWahlUmgebung.Haltestellen && HStWahlUmgebung.Haltestellen->HatKoordinaten(e->Nummer, 1))
            HStWahlUmgebung.Haltestellen->GetKoordinaten(e->Nummer, 1, x, y);
    } else {
        TStrInfo info(HStWahlUmgebung.Haltestellen);
        info.LoadFromSTR(e->Nummer, e->Kategorie);
        x = info.GetX();
        y = info.GetY();
    }
    return UmgebungsplanURLAusKoordinaten(stadtplan->Adresse, x, y);
}

// The link may be empty; UmgebungsplanOeffnen is given the settings themselves, not a copy.
void THaltestellenDialog::BitBtnUmgebungsplanClick() {
    const std::string url = UmgebungsplanLink();
    // The notice may switch itself off: that goes into the settings the environment points at.
    if (HStWahlUmgebung.Stadtplan) UmgebungsplanOeffnen(url, *HStWahlUmgebung.Stadtplan);
}

// With no link, nothing is copied and no message appears.
void THaltestellenDialog::LinkKopierenClick() {
    const std::string url = UmgebungsplanLink();
    if (url.empty()) return;
    QGuiApplication::clipboard()->setText(AnsiZuQString(url));
    KurzMeldungDreiSekunden(this, "Der Link zum Umgebungsplan wurde in die Zwischenablage kopiert.");
}

// The long name is the list entry's name. The short name is the stop's own name from the stop
// table, and only stops have one. For every other category, and for a stop missing from the table,
// both items copy the entry name.
void THaltestellenDialog::NameKopieren(bool lang) {
    const THStWahlEintrag* e = FListe->AktEintrag();
    if (!e) return;  // nothing selected: nothing to copy
    std::string text = e->Name;
    if (!lang && e->Kategorie == 1 && HStWahlUmgebung.Haltestellen) {
        if (const THaltestelle* h = HStWahlUmgebung.Haltestellen->GetHaltestelle(e->Nummer)) text = h->Name;
    }
    QGuiApplication::clipboard()->setText(AnsiZuQString(text));
    KurzMeldungDreiSekunden(this, "'" + text + "' wurde in die Zwischenablage kopiert.");
}

// With nothing selected, the window still opens and shows its previous content.
void THaltestellenDialog::InfoZeigen() {
    const THStWahlEintrag* e = FListe->AktEintrag();
    if (e) Info->Anzeigen(e->Nummer, e->Kategorie);
    // The information window opens beside the chooser; moved by the user, it stays where it was put.
    if (!FInfoPlatziert) {
        FormDanebenPositionieren(Info, this);
        FInfoPlatziert = true;
    }
    Info->show();
    Info->raise();
}

void THaltestellenDialog::ButtonHilfeClick() {
    HilfeZeigen(1002);
}

int THaltestellenDialog::KursorX() const {
    return ImageEingabe->KursorX;
}

bool THaltestellenDialog::KursorSichtbar() const {
    return ImageEingabe->KursorSichtbar;
}

// Each tick flips the cursor, and the repaint draws or omits it.
void THaltestellenDialog::TimerKursorTimer() {
    ImageEingabe->KursorSichtbar = !ImageEingabe->KursorSichtbar;
    ImageEingabe->update();
}

void THaltestellenDialog::QdHStDrawGridEingabeEnter() {
    TimerKursor->start();
}

void THaltestellenDialog::QdHStDrawGridEingabeExit() {
    TimerKursor->stop();
    ImageEingabe->KursorSichtbar = false;
    ImageEingabe->update();
}

// Returns the base class's answer, so the grid still receives its focus events after this filter
// runs.
bool THaltestellenDialog::eventFilter(QObject* objekt, QEvent* event) {
    if (objekt == QdHStDrawGridEingabe) {
        if (event->type() == QEvent::FocusIn) QdHStDrawGridEingabeEnter();
        if (event->type() == QEvent::FocusOut) QdHStDrawGridEingabeExit();
    }
    return QDialog::eventFilter(objekt, event);
}

void THaltestellenDialog::BeschriftungSetzen() {
    // EingabeText is handed to the list, which builds the label text. The editor sets it before
    // Vorbereiten, so the first ListeAnzeigen already shows it.
    LabelEingabe->setText(AnsiZuQString(FListe->EingabeBeschriftung(EingabeText)));
}

// The click has already toggled the box, so its new state decides the action. Category 1 is shown
// again rather than loaded.
void THaltestellenDialog::KategorieClick(int kategorie) {
    QCheckBox* box = CheckBoxen[static_cast<std::size_t>(kategorie)];
    if (box->isChecked()) {
        if (kategorie == 1)
            FListe->HaltestellenZeigen();
        else
            FListe->KategorieLaden(kategorie);
    } else {
        FListe->KategorieEntfernen(kategorie, true);
    }
    ListeAnzeigen();
}

void THaltestellenDialog::QdHStDrawGridEingabeKeyPress(char zeichen) {
    // Each typed character goes to the list, which updates the search text and the selection;
    // ListeAnzeigen then repaints the field and the grid.
    FListe->Taste(zeichen);
    ListeAnzeigen();
}

void THaltestellenDialog::QdHStDrawGridEingabeClick() {
    // Passes the grid's row, counted from 0, to the list.
    FListe->ZeileWaehlen(QdHStDrawGridEingabe->Row());
    ListeAnzeigen();
}

// Returns 0 when the selection is taken, 1 when the nearby-stop confirmation is cancelled or
// yields no stop, and 2 when nothing is selected. On 1 the dialog stays open, although Ort already
// holds the place.
int THaltestellenDialog::AuswahlUbernehmen() {
    const THStWahlEintrag* e = FListe->AktEintrag();
    if (!e) return 2;
    if (e->Kategorie == 1) {
        // A stop's number goes into both Nummer and Satznummer.
        Ort.Clear();
        Ort.Kategorie = 1;
        Ort.Nummer = e->Nummer;
        Ort.Satznummer = e->Nummer;
        return 0;
    }
    TStrInfo info(HStWahlUmgebung.Haltestellen);
    info.LoadFromSTR(e->Nummer, e->Kategorie);
    Ort.Clear();
    Ort.Assign(&info);
    Ort.Kategorie = e->Kategorie;
    Ort.Satznummer = e->Nummer;
    Ort.SetName(e->Name);
    // Nummer 0 marks the place as not being a stop; Satznummer keeps the entry's record number.
    Ort.Nummer = 0;
    if (NahHaltestellenNichtBestaetigen) return 0;
    // Unless switched off, the user confirms the stops near the place. Only those stops are copied
    // into Ort.
    TStrHStDialog bestaetigung(this);
    bestaetigung.Ort.Assign(&info);
    bestaetigung.Ort.Polizei = info.Polizei;
    bestaetigung.Ort.PLZOrt = info.PLZOrt;
    if (!bestaetigung.Ausfuhren() || bestaetigung.Ort.Haltestellen.Count() == 0) return 1;
    Ort.Haltestellen.Assign(&bestaetigung.Ort.Haltestellen);
    return 0;
}

int THaltestellenDialog::AuswahlUebernehmenMitHinweis() {
    const int ergebnis = AuswahlUbernehmen();
    // Shown only when the list has no hint of its own, so the list's hint is never overwritten.
    if (ergebnis == 2 && FListe->Hinweis().empty()) {
        LabelHinweis->setText(AnsiZuQString(THStWahlListe::KeineAuswahlHinweis()));
        LabelHinweis->setVisible(true);
    }
    return ergebnis;
}

void THaltestellenDialog::ButtonOKClick() {
    // In street mode (3) there is no OK button. The same handler also serves double-click, "here"
    // and the favourites, so none of them closes the dialog in that mode.
    if (FModus == 3) return;
    if (AuswahlUebernehmenMitHinweis() == 0) done(mrOk);
}

// Escape and the close box end the dialog with mrCancel, the same as Abbrechen.
void THaltestellenDialog::reject() {
    done(mrCancel);
}

void THaltestellenDialog::ButtonZuruckClick() {
    // Going back also takes the selection; callers read mrRetry as "previous", which
    // HaltestelleImEditorWahlen turns into step -1.
    if (AuswahlUebernehmenMitHinweis() == 0) done(mrRetry);
}

void THaltestellenDialog::HaltestelleAuswaehlen(std::int32_t nr) {
    // setChecked does not emit clicked, so the box is ticked here without going through
    // KategorieClick.
    CheckBoxen[1]->setChecked(true);
    FListe->ListeAufbauen(0);
    FListe->OrtMarkieren(1, nr);
    ListeAnzeigen();
}

void THaltestellenDialog::ButtonHierClick() {
    // Does nothing when no "here" stop is defined. Otherwise it selects that stop and finishes as
    // OK would.
    if (!HStWahlUmgebung.HaltestelleHier()) return;
    HaltestelleAuswaehlen(*HStWahlUmgebung.HaltestelleHier());
    ButtonOKClick();
}

void THaltestellenDialog::BitBtnResetClick() {
    FListe->ListeAufbauen(0);
    // Also disables the reset button, since ListeAnzeigen finds no search text afterwards.
    FListe->AuswahlAufheben();  // an emptied input chooses nothing
    ListeAnzeigen();
    QdHStDrawGridEingabe->setFocus();
}

void THaltestellenDialog::AlsHierDefinierenClick() {
    const THStWahlEintrag* e = FListe->AktEintrag();
    if (!e) return;
    // Only real stops (category 1, positive number) can become "here". Any other entry gets an
    // error message.
    if (e->Kategorie == 1 && e->Nummer > 0) {
        if (HStWahlUmgebung.HaltestelleHier()) *HStWahlUmgebung.HaltestelleHier() = e->Nummer;
        MyMessageDlg("Sie haben die Haltestelle " + HaltestellenNameBereinigen(e->Name, 1) +
                         " als \"hier\" definiert.",
                     mdInformation, Knopf(mbOK), 0);
    } else {
        MyMessageDlg("\"" + e->Name + "\" ist keine Haltestelle.", mdFehler, Knopf(mbOK), 0);
    }
}

void THaltestellenDialog::EigeneZieleBearbeitenClick() {
    // After the file of own destinations (category 8) has been edited, the category is removed and
    // loaded again so the list shows the changes. Its box ends ticked whatever its state was
    // before.
    OrtsartDateiBearbeiten(8, [this](TStrassenEditDataList& liste, const std::string& name) {
        return StrassenListeBearbeiten(this, name, liste);
    });
    CheckBoxen[8]->setChecked(false);
    FListe->KategorieEntfernen(8, false);
    CheckBoxen[8]->setChecked(true);
    FListe->KategorieLaden(8);
    ListeAnzeigen();
}

void THaltestellenDialog::FavoritenMenuAufbauen() {
    // Removes only the favourite items, found by their object names. The fixed items and the
    // separator stay.
    for (QAction* a : PopupMenuFavoriten->actions())
        if (a->objectName().contains(QStringLiteral("PopupItemMeineHStNr"))) {
            PopupMenuFavoriten->removeAction(a);
            delete a;
        }
    // The menu is empty only on the first call, because the separator survives later removals. The
    // fixed items are therefore created once.
    if (PopupMenuFavoriten->actions().isEmpty()) {
        FHinzufuegen = PopupMenuFavoriten->addAction(AnsiZuQString("Haltestelle &hinzufügen"));
        FHinzufuegen->setObjectName(QStringLiteral("PopupItemHinzufuegen"));
        connect(FHinzufuegen, &QAction::triggered, this, [this] {
            const THStWahlEintrag* e = FListe->AktEintrag();
            if (e && e->Kategorie == 1 && HStWahlUmgebung.Favoriten()) {
                HStWahlUmgebung.Favoriten()->AddHaltestelle(e->Nummer);
                FavoritenMenuAufbauen();
            }
        });
        QAction* bearbeiten = PopupMenuFavoriten->addAction(AnsiZuQString("Favoriten bearbeiten..."));
        bearbeiten->setObjectName(QStringLiteral("PopupItemFavoritenBearbeiten"));
        connect(bearbeiten, &QAction::triggered, this, [this] {
            if (HStWahlUmgebung.Favoriten()) FavoritenBearbeiten(this, *HStWahlUmgebung.Favoriten());
            FavoritenMenuAufbauen();
        });
        FAlsHier =
            PopupMenuFavoriten->addAction(AnsiZuQString("Ausgewählte &Haltestelle als \"hier\" definieren"));
        FAlsHier->setObjectName(QStringLiteral("PopupItemAlsHier"));
        connect(FAlsHier, &QAction::triggered, this, &THaltestellenDialog::AlsHierDefinierenClick);
        PopupMenuFavoriten->addSeparator();
    }
    if (!HStWahlUmgebung.Favoriten() || !HStWahlUmgebung.Haltestellen) return;
    const TMeineHaltestellen& favoriten = *HStWahlUmgebung.Favoriten();
    for (int i = 0; i < favoriten.Count(); ++i) {
        const int n = i + 1;
        const TMeineHaltestelle& f = *favoriten.GetItem(i);
        // Favourites whose stop is no longer in the table get no item. The numbering still counts
        // them, so item n stays favourite n-1. Example: with favourite 2 missing, the items are
        // numbered 1 and 3.
        if (!HStWahlUmgebung.Haltestellen->GetHaltestelle(f.Nummer)) continue;
        const std::string text = FavoritMenuPraefix(n) + FavoritMenuText(f, *HStWahlUmgebung.Haltestellen);
        QAction* a = PopupMenuFavoriten->addAction(AnsiZuQString(text));
        const std::string name = FavoritMenuName(n);
        a->setObjectName(AnsiZuQString(name));
        connect(a, &QAction::triggered, this, [this, name] { FavoritClick(name); });
    }
}

void THaltestellenDialog::FavoritClick(const std::string& itemName) {
    // Turns the item name back into a favourite number and checks it against the current count,
    // since the favourites may have changed since the menu was built.
    const int n = FavoritNummerAusName(itemName);
    if (!HStWahlUmgebung.Favoriten() || n < 1 || n > HStWahlUmgebung.Favoriten()->Count()) return;
    const TMeineHaltestelle& f = *HStWahlUmgebung.Favoriten()->GetItem(n - 1);
    HaltestelleAuswaehlen(f.Nummer);
    // Set after the selection and before OK, so the caller finds it once the dialog closes.
    UeberHaltestelle = f.UberNummer;
    ButtonOKClick();
}

// Call after Vorbereiten. It marks the place handed in through Ort, ticking its category's box,
// and shows the dialog modally. In street mode (3) the information window opens at once. It
// returns mrOk, mrRetry or mrCancel.
int THaltestellenDialog::Ausfuhren() {
    // Without a place handed in, the input starts empty: nothing is chosen until the user types or picks.
    if (Ort.Kategorie < 1) FListe->AuswahlAufheben();
    if (Ort.Kategorie >= 1) {
        if (Ort.Kategorie == 1) {
            CheckBoxen[1]->setChecked(true);
            FListe->OrtMarkieren(1, Ort.Nummer);
        } else {
            CheckBoxen[static_cast<std::size_t>(Ort.Kategorie)]->setChecked(true);
            FListe->OrtMarkieren(Ort.Kategorie, Ort.Satznummer);
        }
    }
    ListeAnzeigen();
    QdHStDrawGridEingabe->setFocus();
    if (FModus == 3) InfoZeigen();
    return DialogModalZeigen(this);
}

// Returns 0 on cancel. Otherwise it returns the chosen stop, replaced through
// UmsteigeknotenErsetzen when asked. Mode 0 hides the back button, so there are only the two
// outcomes. The given stop is preselected.
std::int32_t HaltestelleWahlen(QWidget* owner, std::int32_t nr, bool ersetzen) {
    THaltestellenDialog dialog(owner);
    if (owner) dialog.move(owner->mapToGlobal(QPoint(32, 32)));
    dialog.Vorbereiten(0, "Haltestelle wählen", false);
    dialog.Ort.Clear();
    dialog.Ort.Kategorie = 1;
    dialog.Ort.Nummer = nr;
    dialog.Ort.Satznummer = nr;
    if (dialog.Ausfuhren() == mrCancel) return 0;
    std::int32_t ergebnis = dialog.Ort.Nummer;
    if (ersetzen && HStWahlUmgebung.Haltestellen)
        ergebnis =
            UmsteigeknotenErsetzen(ergebnis, *HStWahlUmgebung.Haltestellen, HStWahlUmgebung.Umsteigeknoten);
    return ergebnis;
}

std::int32_t HaltestelleImEditorWahlen(QWidget* owner, const std::string& caption,
                                       const std::string& beschriftung, int& schritt, std::int32_t nr) {
    // Step 1 means next, -1 means previous and 0 means cancelled; on cancel the function returns
    // 0.
    schritt = 0;
    THaltestellenDialog dialog(owner);
    FormPositionieren(&dialog, owner, 1);
    // Set before Vorbereiten, because the label is built from it during that call.
    if (!beschriftung.empty()) dialog.EingabeText = beschriftung;
    dialog.Vorbereiten(4, caption, false);
    dialog.Ort.Clear();
    dialog.Ort.Kategorie = 1;
    dialog.Ort.Nummer = nr;
    dialog.Ort.Satznummer = nr;
    const int ergebnis = dialog.Ausfuhren();
    if (ergebnis != mrOk && ergebnis != mrRetry) return 0;
    schritt = ergebnis == mrOk ? 1 : -1;
    return dialog.Ort.Nummer;
}

// Returns false for a null place, on cancel, or when no place was taken (category 0). The caller's
// set of categories overrides what Vorbereiten loaded. The place is copied in as the preset and
// copied back on success.
bool OrtWahlen(QWidget* owner, TOrt* ort, const std::string& caption, bool ersetzen, bool nahBestaetigen,
               const std::array<bool, 10>& kategorien) {
    if (!ort) return false;
    THaltestellenDialog dialog(owner);
    FormPositionieren(&dialog, owner, 1);
    dialog.Vorbereiten(0, caption, true);
    dialog.KategorienSetzen(kategorien);
    dialog.NahHaltestellenNichtBestaetigen = !nahBestaetigen;
    dialog.Ort.Assign(ort);
    if (dialog.Ausfuhren() == mrCancel || dialog.Ort.Kategorie == 0) return false;
    ort->Assign(&dialog.Ort);
    // The replacement applies to the caller's place after the copy back, not to the dialog's.
    if (ersetzen && HStWahlUmgebung.Haltestellen)
        UmsteigeknotenErsetzen(*ort, *HStWahlUmgebung.Haltestellen, HStWahlUmgebung.Umsteigeknoten);
    return true;
}
