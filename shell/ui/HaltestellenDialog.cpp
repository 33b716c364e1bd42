/*
 * A modal chooser for a stop or another kind of place. A THStWahlListe holds the rows of the
 * ticked categories: 1 for stops, 2 to 9 for the other place kinds. The owner-drawn grid shows
 * these rows, typed keys go to the list, and every change ends in ListeAnzeigen, which copies the
 * list's state to the grid, input field, label and menu. OK takes the current row into Ort; a
 * place that is not a stop is first confirmed with its nearby stops. Callers call Vorbereiten,
 * which replaces the list, before KategorienSetzen and Ausfuhren, and read Ort afterwards.
 */
#include "shell/ui/HaltestellenDialog.h"

#include <QtGui/QPainter>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include "foundation/Canvas.h"
#include "foundation/ModalSeam.h"
#include "foundation/MyMessageDlg.h"
#include "foundation/Namenstabellen.h"
#include "foundation/Text1252.h"
#include "foundation/TextHelfer.h"
#include "foundation/ui/FormHelfer.h"
#include "settings/MeineHaltestellen.h"
#include "shell/Favoriten.h"
#include "shell/HStWahlUmgebung.h"
#include "shell/StrassenEditData.h"
#include "shell/UmsteigeknotenErsetzen.h"
#include "shell/ui/HaltestellenFavoritenDialog.h"
#include "shell/ui/QdHStDrawGrid.h"
#include "shell/ui/StrHStDialog.h"
#include "shell/ui/StrassenEditDialog.h"
#include "timetable/Haltestellen.h"
#include "timetable/HaltestellenName.h"
#include "timetable/LinienFarben.h"
#include "timetable/Strassen.h"

// The colour of a place category in the lists.
QColor OrtsartQFarbe(int kategorie) { return FarbeAlsQColor(OrtsartFarbe(kategorie)); }

// The painted input field: the selected name with the matched part in red.
class TEingabeFeld : public QWidget {
public:
    explicit TEingabeFeld(THaltestellenDialog* dialog) : QWidget(dialog), FDialog(dialog) {
        setObjectName(QStringLiteral("ImageEingabe"));
        setMinimumSize(360, 24);
        setMaximumHeight(24);
    }

protected:
    // Draws a frame, a square in the category colour and the current name. TrefferPosition is used
    // as a 1-based start, so with pos 6 and search text "bahn" the name "Hauptbahnhof" is drawn as
    // "Haupt", a red "bahn", then "hof". A position of 0 draws the whole name in one colour.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Base));
        p.setPen(palette().color(QPalette::Mid));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        const THStWahlEintrag* e = FDialog->Liste().AktEintrag();
        if (!e || e->Name.empty()) return;
        p.fillRect(QRect(5, 6, 10, 10), OrtsartQFarbe(e->Kategorie));
        const QString name = AnsiZuQString(e->Name);
        const int pos = FDialog->Liste().TrefferPosition(e->Name);
        const int y = 4 + fontMetrics().ascent();
        int x = 20;
        // teil draws one piece at x and moves x on by its width, so the next piece follows
        // directly.
        auto teil = [&](const QString& t, const QColor& farbe) {
            p.setPen(farbe);
            p.drawText(x, y, t);
            x += fontMetrics().horizontalAdvance(t);
        };
        const QColor farbe = OrtsartQFarbe(e->Kategorie);
        if (pos > 0) {
            const int laenge = static_cast<int>(FDialog->Liste().Suchtext().size());
            teil(name.left(pos - 1), farbe);
            teil(name.mid(pos - 1, laenge), QColor(255, 0, 0));
            teil(name.mid(pos - 1 + laenge), farbe);
        } else {
            teil(name, farbe);
        }
    }

private:
    THaltestellenDialog* FDialog;
};

namespace {

QPushButton* Schaltflaeche(QWidget* eltern, const QString& name, const std::string& text) {
    auto* b = new QPushButton(AnsiZuQString(text), eltern);
    b->setObjectName(name);
    return b;
}

// Runs the dialog through the modal seam and returns the result code it reports.
int ModalZeigen(QDialog* dialog) {
    TModalAnfrage anfrage;
    anfrage.Art = TModalArt::Dialog;
    anfrage.Dialog = dialog;
    return ModalAusfuehren(anfrage);
}

// Object names of the category boxes, indexed by category number; entry 0 has no box.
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

}  // namespace

// The left column holds the label, the painted input field, the reset button and the grid, with
// the buttons below. The right column holds the category boxes and the place buttons. The list
// made here is replaced by Vorbereiten.
THaltestellenDialog::THaltestellenDialog(QWidget* parent)
    : QDialog(parent), Ort(HStWahlUmgebung.Haltestellen), FListe(std::make_unique<THStWahlListe>()) {
    setObjectName(QStringLiteral("HaltestellenDialog"));
    setWindowTitle(AnsiZuQString("Haltestelle wählen"));
    auto* haupt = new QHBoxLayout(this);
    auto* links = new QVBoxLayout;
    auto* rechts = new QVBoxLayout;
    haupt->addLayout(links, 1);
    haupt->addLayout(rechts);

    LabelEingabe = new QLabel(this);
    LabelEingabe->setObjectName(QStringLiteral("LabelEingabe"));
    auto* eingabeZeile = new QHBoxLayout;
    ImageEingabe = new TEingabeFeld(this);
    BitBtnReset = Schaltflaeche(this, QStringLiteral("BitBtnReset"), "Eingabe löschen");
    BitBtnReset->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Backspace));
    eingabeZeile->addWidget(ImageEingabe, 1);
    eingabeZeile->addWidget(BitBtnReset);
    QdHStDrawGridEingabe = new TQdHStDrawGrid(this);
    QdHStDrawGridEingabe->setObjectName(QStringLiteral("QdHStDrawGridEingabe"));
    QdHStDrawGridEingabe->setMinimumSize(380, 16 * 16);
    // The label's mnemonic moves focus to the grid, which receives the typed keys.
    LabelEingabe->setBuddy(QdHStDrawGridEingabe);
    links->addWidget(LabelEingabe);
    links->addLayout(eingabeZeile);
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

    // %s becomes the home town for category 2, and the district code in brackets for category 9.
    // With an empty code, "&Orte %s" becomes "&Orte " before Getrimmt.
    static const char* const texte[10] = {
        "",       "H&altestellen", "&Straßen in %s", "Straßen im &Umland", "&Krankenhäuser",
        "&Bäder", "&Freizeit",     "&Wissenschaft",  "Eigene &Ziele",      "&Orte %s"};
    for (int k = 1; k < 10; ++k) {
        std::string text = texte[k];
        const std::size_t p = text.find("%s");
        if (p != std::string::npos)
            text.replace(p, 2,
                         k == 2 ? HStWahlUmgebung.Heimatort
                                : (HStWahlUmgebung.Bezirkskuerzel.empty()
                                       ? std::string()
                                       : "(" + HStWahlUmgebung.Bezirkskuerzel + ")"));
        auto* box = new QCheckBox(AnsiZuQString(Getrimmt(text)), this);
        box->setObjectName(AnsiZuQString(KategorieBoxNamen[k]));
        QPalette pal = box->palette();
        pal.setColor(QPalette::WindowText, OrtsartQFarbe(k));
        box->setPalette(pal);
        // Each box is painted in its category's colour and stored at its category number; index 0
        // is not filled here.
        CheckBoxen[static_cast<std::size_t>(k)] = box;
        rechts->addWidget(box);
        // The edit button for own destinations sits directly below box 8.
        if (k == 8) {
            BitBtnEigeneZieleBearbeiten = Schaltflaeche(this, QStringLiteral("BitBtnEigeneZieleBearbeiten"),
                                                        "Eigene Ziele bearbeiten...");
            rechts->addWidget(BitBtnEigeneZieleBearbeiten);
        }
        // k is captured by value, so each box reports its own category.
        connect(box, &QCheckBox::clicked, this, [this, k] { KategorieClick(k); });
    }
    rechts->addSpacing(12);
    ButtonHier = Schaltflaeche(this, QStringLiteral("ButtonHier"), "H&ier");
    ButtonLinien = Schaltflaeche(this, QStringLiteral("ButtonLinien"), "&Linien...");
    ButtonUSAPlan = Schaltflaeche(this, QStringLiteral("ButtonUSAPlan"), "N&etzplan...");
    ButtonUSAPlan->setEnabled(false);
    BitBtnHStFavoriten = new QToolButton(this);
    BitBtnHStFavoriten->setObjectName(QStringLiteral("BitBtnHStFavoriten"));
    BitBtnHStFavoriten->setText(AnsiZuQString("Favoriten"));
    BitBtnHStFavoriten->setToolTip(AnsiZuQString("Haltestellen-Favoriten (Alt+Unten)"));
    BitBtnHStFavoriten->setPopupMode(QToolButton::InstantPopup);
    BitBtnHStFavoriten->setToolButtonStyle(Qt::ToolButtonTextOnly);
    PopupMenuFavoriten = new QMenu(this);
    PopupMenuFavoriten->setObjectName(QStringLiteral("PopupMenuFavoriten"));
    BitBtnHStFavoriten->setMenu(PopupMenuFavoriten);
    for (QWidget* w :
         std::initializer_list<QWidget*>{ButtonHier, ButtonLinien, ButtonUSAPlan, BitBtnHStFavoriten})
        rechts->addWidget(w);
    rechts->addStretch(1);

    // The grid keeps at least one row, so rows past the list's end are left blank. A marked row
    // uses the highlight text colour instead of the category colour.
    QdHStDrawGridEingabe->OnDrawCell = [this](QPainter& p, int row, const QRect& r, bool markiert) {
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
    // A double click in the grid acts like OK.
    connect(QdHStDrawGridEingabe, &TQdHStDrawGrid::DblClick, this, &THaltestellenDialog::ButtonOKClick);
    connect(ButtonOK, &QPushButton::clicked, this, &THaltestellenDialog::ButtonOKClick);
    connect(ButtonZuruck, &QPushButton::clicked, this, &THaltestellenDialog::ButtonZuruckClick);
    connect(ButtonAbbrechen, &QPushButton::clicked, this, [this] { done(mrCancel); });
    connect(ButtonHier, &QPushButton::clicked, this, &THaltestellenDialog::ButtonHierClick);
    connect(BitBtnReset, &QPushButton::clicked, this, &THaltestellenDialog::BitBtnResetClick);
    connect(BitBtnEigeneZieleBearbeiten, &QPushButton::clicked, this,
            &THaltestellenDialog::EigeneZieleBearbeitenClick);
    ButtonLinien->setEnabled(false);  // the stops-of-a-line chooser is not part of this window's library yet

    // Categories 2 to 9 whose file is missing stay disabled, and Vorbereiten only ticks enabled
    // boxes, so their lists are never loaded. Stops are not affected here.
    for (int k = 2; k < 10; ++k)
        CheckBoxen[static_cast<std::size_t>(k)]->setEnabled(
            !HStWahlUmgebung.KategorieDateiFehlt[static_cast<std::size_t>(k)]);
    // The tooltip names the "hier" stop, and only when one is set.
    if (HStWahlUmgebung.HaltestelleHier() && HStWahlUmgebung.Haltestellen)
        ButtonHier->setToolTip(AnsiZuQString(HaltestellenNameBereinigen(
            HStWahlUmgebung.Haltestellen->GetName(*HStWahlUmgebung.HaltestelleHier()), 1)));
    FavoritenMenuAufbauen();
}

THaltestellenDialog::~THaltestellenDialog() = default;

// Modes as the code treats them: 2 shows Back and "Weiter"; 4 shows "Vorige" and "Nächste" and
// offers no categories beyond stops; 3 hides OK and shows every available category except stops.
// The list is created anew for the mode.
void THaltestellenDialog::Vorbereiten(int modus, const std::string& caption, bool kategorienAnbieten) {
    FModus = modus;
    FListe = std::make_unique<THStWahlListe>(modus);
    setWindowTitle(AnsiZuQString(caption));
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
    if (HStWahlUmgebung.Haltestellen) FListe->HaltestellenLaden(*HStWahlUmgebung.Haltestellen);
    // Stops are ticked in every mode except 3, where they are unticked and removed from the list.
    CheckBoxen[1]->setChecked(modus != 3);
    if (modus == 3) FListe->KategorieEntfernen(1, true);
    // angeboten decides whether categories 2 to 9 are offered. Category 2 follows
    // HStWahlMitVXStrassen, 3 follows HStWahlMitUmlStrassen, and 4 to 9 follow
    // HStWahlMitEinrichtungen. Outside mode 3, boxes not offered are disabled and unticked.
    const bool angeboten = kategorienAnbieten && modus != 4;
    for (int k = 2; k < 10; ++k) {
        QCheckBox* box = CheckBoxen[static_cast<std::size_t>(k)];
        bool an = false;
        if (modus == 3)
            an = true;
        else if (angeboten)
            an = k <= 3
                     ? (k == 2 ? HStWahlUmgebung.HStWahlMitVXStrassen() : HStWahlUmgebung.HStWahlMitUmlStrassen())
                     : HStWahlUmgebung.HStWahlMitEinrichtungen();
        if (!angeboten && modus != 3) box->setEnabled(false);
        // A box disabled for a missing file stays unticked even in mode 3, and only ticked
        // categories are loaded.
        an = an && box->isEnabled();
        box->setChecked(an);
        if (an) FListe->KategorieLaden(k);
    }
    // Editing own destinations needs categories offered and box 8 enabled.
    BitBtnEigeneZieleBearbeiten->setEnabled(angeboten && CheckBoxen[8]->isEnabled());
    if (modus == 3) {
        // Mode 3 starts on the first row of category 2, if there is one.
        for (int r = 0; r < FListe->ZeilenAnzahl(); ++r)
            if (FListe->Zeile(r).Kategorie == 2) {
                FListe->ZeileWaehlen(r);
                break;
            }
    }
    ListeAnzeigen();
}

// Ticks and enables exactly the categories in menge, so a category left out cannot be ticked by
// the user afterwards. Stops are shown with HaltestellenZeigen instead of being loaded.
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

// Runs after every change to the list. An empty list still shows one blank row. The reset button
// is enabled only while there is search text. The add-favourite action is named after the current
// row and enabled only when that row is a stop.
void THaltestellenDialog::ListeAnzeigen() {
    QdHStDrawGridEingabe->SetRowCount(std::max(1, FListe->ZeilenAnzahl()));
    QdHStDrawGridEingabe->SetTopRow(FListe->TopZeile());
    QdHStDrawGridEingabe->SetRow(FListe->AktZeile() - 1);
    BitBtnReset->setEnabled(!FListe->Suchtext().empty());
    BeschriftungSetzen();
    const THStWahlEintrag* e = FListe->AktEintrag();
    if (FHinzufuegen) {
        const bool stop = e && e->Kategorie == 1;
        FHinzufuegen->setText(AnsiZuQString((stop ? e->Name : std::string("Haltestelle")) + " &hinzufügen"));
        FHinzufuegen->setEnabled(stop);
    }
    ImageEingabe->update();
    QdHStDrawGridEingabe->viewport()->update();
}

void THaltestellenDialog::BeschriftungSetzen() {
    LabelEingabe->setText(AnsiZuQString(FListe->EingabeBeschriftung(EingabeText)));
}

// Runs for a user click on a box: ticking loads the category (stops through HaltestellenZeigen),
// and unticking removes it.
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
    FListe->Taste(zeichen);
    ListeAnzeigen();
}

void THaltestellenDialog::QdHStDrawGridEingabeClick() {
    FListe->ZeileWaehlen(QdHStDrawGridEingabe->Row());
    ListeAnzeigen();
}

// Returns 0 when Ort holds the current row, 1 when the stop confirmation was cancelled or kept no
// stop, and 2 when there is no current row. Only 0 lets the callers close the dialog. A stop sets
// Nummer and Satznummer to its number. Another place takes its record from TStrInfo, with
// Satznummer set to the row's number and Nummer to 0.
int THaltestellenDialog::AuswahlUbernehmen() {
    const THStWahlEintrag* e = FListe->AktEintrag();
    if (!e) return 2;
    if (e->Kategorie == 1) {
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
    Ort.Nummer = 0;
    // Without confirmation, Ort stays as Assign and the lines above left it.
    if (NahHaltestellenNichtBestaetigen) return 0;
    TStrHStDialog bestaetigung(this);
    bestaetigung.Ort.Assign(&info);
    bestaetigung.Ort.Polizei = info.Polizei;
    bestaetigung.Ort.PLZOrt = info.PLZOrt;
    // By this point Ort already holds the new place, so a return of 1 leaves it set without
    // confirmed stops.
    if (!bestaetigung.Ausfuhren() || bestaetigung.Ort.Haltestellen.Count() == 0) return 1;
    Ort.Haltestellen.Assign(&bestaetigung.Ort.Haltestellen);
    return 0;
}

// Mode 3 has no OK, and this check also keeps grid double clicks from closing it.
void THaltestellenDialog::ButtonOKClick() {
    if (FModus == 3) return;
    if (AuswahlUbernehmen() == 0) done(mrOk);
}

void THaltestellenDialog::ButtonZuruckClick() {
    // Back also takes the current row first and closes with mrRetry, so the caller can tell it
    // apart from OK.
    if (AuswahlUbernehmen() == 0) done(mrRetry);
}

void THaltestellenDialog::HaltestelleAuswaehlen(std::int32_t nr) {
    CheckBoxen[1]->setChecked(true);
    FListe->ListeAufbauen(0);
    FListe->OrtMarkieren(1, nr);
    ListeAnzeigen();
}

void THaltestellenDialog::ButtonHierClick() {
    // Without a "hier" stop the button does nothing. Otherwise the stop is selected and confirmed
    // as with OK.
    if (!HStWahlUmgebung.HaltestelleHier()) return;
    HaltestelleAuswaehlen(*HStWahlUmgebung.HaltestelleHier());
    ButtonOKClick();
}

void THaltestellenDialog::BitBtnResetClick() {
    // Rebuilds the list and returns focus to the grid so typing can start again.
    FListe->ListeAufbauen(0);
    ListeAnzeigen();
    QdHStDrawGridEingabe->setFocus();
}

void THaltestellenDialog::AlsHierDefinierenClick() {
    const THStWahlEintrag* e = FListe->AktEintrag();
    if (!e) return;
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
    // After the own-destination file is edited, category 8 is removed and loaded again so the list
    // shows the edited entries. Its box ends up ticked.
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
    // Removes the favourite entries of the previous build. The fixed entries are added only while
    // the menu is empty, which is on the first build.
    for (QAction* a : PopupMenuFavoriten->actions())
        if (a->objectName().contains(QStringLiteral("PopupItemMeineHStNr"))) {
            PopupMenuFavoriten->removeAction(a);
            delete a;
        }
    if (PopupMenuFavoriten->actions().isEmpty()) {
        FHinzufuegen = PopupMenuFavoriten->addAction(AnsiZuQString("Haltestelle &hinzufügen"));
        FHinzufuegen->setObjectName(QStringLiteral("PopupItemHinzufugen"));
        // Add acts only on a stop, then rebuilds the menu so the new favourite appears.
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
    // Without favourites or a stop table, only the fixed entries remain.
    if (!HStWahlUmgebung.Favoriten() || !HStWahlUmgebung.Haltestellen) return;
    const TMeineHaltestellen& favoriten = *HStWahlUmgebung.Favoriten();
    // Favourites whose stop is missing from the table are skipped but still use up their number n.
    // This keeps FavoritClick's mapping back to position n - 1 correct.
    for (int i = 0; i < favoriten.Count(); ++i) {
        const int n = i + 1;
        const TMeineHaltestelle& f = *favoriten.GetItem(i);
        if (!HStWahlUmgebung.Haltestellen->GetHaltestelle(f.Nummer)) continue;
        const std::string text = FavoritMenuPraefix(n) + FavoritMenuText(f, *HStWahlUmgebung.Haltestellen);
        QAction* a = PopupMenuFavoriten->addAction(AnsiZuQString(text));
        const std::string name = FavoritMenuName(n);
        a->setObjectName(AnsiZuQString(name));
        connect(a, &QAction::triggered, this, [this, name] { FavoritClick(name); });
    }
}

// Ignores numbers outside 1..Count. Otherwise it selects the favourite's stop, keeps its via stop
// in UeberHaltestelle and confirms as with OK.
void THaltestellenDialog::FavoritClick(const std::string& itemName) {
    const int n = FavoritNummerAusName(itemName);
    if (!HStWahlUmgebung.Favoriten() || n < 1 || n > HStWahlUmgebung.Favoriten()->Count()) return;
    const TMeineHaltestelle& f = *HStWahlUmgebung.Favoriten()->GetItem(n - 1);
    HaltestelleAuswaehlen(f.Nummer);
    UeberHaltestelle = f.UberNummer;
    ButtonOKClick();
}

// Marks the place already in Ort, stops by Nummer and other kinds by Satznummer, then shows the
// dialog modally and returns its result code. setChecked does not emit clicked, so ticking a box
// here does not run KategorieClick.
int THaltestellenDialog::Ausfuhren() {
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
    return ModalZeigen(this);
}

// Returns 0 on cancel. Otherwise it returns the chosen stop number, replaced by its transfer node
// when ersetzen is set and a stop table exists. Mode 0 with no categories offered keeps boxes 2 to
// 9 off, and the dialog opens 32 pixels right of and below the owner's corner.
std::int32_t HaltestelleWahlen(QWidget* owner, std::int32_t nr, bool ersetzen) {
    THaltestellenDialog dialog(owner);
    if (owner) dialog.move(owner->mapToGlobal(QPoint(32, 32)));
    dialog.Vorbereiten(0, "Haltestelle wählen", false);
    dialog.Ort.Clear();
    dialog.Ort.Kategorie = 1;
    dialog.Ort.Nummer = nr;
    dialog.Ort.Satznummer = nr;
    if (dialog.Ausfuhren() == mrCancel) return 0;
    // Any result other than cancel counts, since mode 0 has no Back button.
    std::int32_t ergebnis = dialog.Ort.Nummer;
    if (ersetzen && HStWahlUmgebung.Haltestellen)
        ergebnis =
            UmsteigeknotenErsetzen(ergebnis, *HStWahlUmgebung.Haltestellen, HStWahlUmgebung.Umsteigeknoten);
    return ergebnis;
}

bool OrtWahlen(QWidget* owner, TOrt* ort, const std::string& caption, bool ersetzen, bool nahBestaetigen,
               const std::array<bool, 10>& kategorien) {
    // Returns false and leaves ort untouched for a null ort, a cancel, or a result without a
    // category.
    if (!ort) return false;
    THaltestellenDialog dialog(owner);
    FormPositionieren(&dialog, owner, 1);
    dialog.Vorbereiten(0, caption, true);
    dialog.KategorienSetzen(kategorien);
    dialog.NahHaltestellenNichtBestaetigen = !nahBestaetigen;
    dialog.Ort.Assign(ort);
    if (dialog.Ausfuhren() == mrCancel || dialog.Ort.Kategorie == 0) return false;
    ort->Assign(&dialog.Ort);
    // With ersetzen, a stop's number and record number become its transfer node. For another
    // place, each of its nearby stops is replaced instead.
    if (ersetzen && HStWahlUmgebung.Haltestellen) {
        if (ort->Kategorie == 1) {
            ort->Nummer = UmsteigeknotenErsetzen(ort->Nummer, *HStWahlUmgebung.Haltestellen,
                                                 HStWahlUmgebung.Umsteigeknoten);
            ort->Satznummer = ort->Nummer;
        } else {
            for (int i = 0; i < ort->Haltestellen.Count(); ++i)
                ort->Haltestellen.GetItem(i)->Nummer =
                    UmsteigeknotenErsetzen(ort->Haltestellen.GetItem(i)->Nummer,
                                           *HStWahlUmgebung.Haltestellen, HStWahlUmgebung.Umsteigeknoten);
        }
    }
    return true;
}
