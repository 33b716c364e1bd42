/*
 * Binds the timetable editor's commands to the widgets of the line-timetable window. The
 * constructor creates a TFahrplanEditor over the form's model and passes the form and this object,
 * which supplies the editor's dialogs. It then builds the "B&earbeiten" and "&Zeiten" menus
 * through Befehl, whose actions run only while the form is in edit mode, and a tool bar whose
 * buttons trigger those same actions, found by object name. An event filter on the data panels,
 * the grid and an inline QLineEdit handles double clicks and F2/Enter/Escape for in-place cell
 * editing. ModusAnwenden shows and enables all of this only in edit mode.
 */
#include "timetable_window/ui/FahrplanEditorBindung.h"

#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QToolButton>
#include <algorithm>

#include "foundation/system/Text1252.h"
#include "foundation/ui/Benannt.h"
#include "foundation/ui/KurzMeldungForm.h"
#include "foundation/ui/MyDrawGrid.h"
#include "shell/ui/auswahl/HaltestellenDialog.h"
#include "timetable/plaene/LinienPlan.h"
#include "timetable_window/fenster/FahrplanGitterZeichnung.h"
#include "timetable_window/ui/FahrplanForm.h"
#include "timetable_window/ui/editor/AnschlusszeilenEinfugenDialog.h"
#include "timetable_window/ui/editor/EditorFahrtenZusammenfassenDialog.h"
#include "timetable_window/ui/editor/EditorParameterDialog.h"
#include "timetable_window/ui/editor/EditorZeitEingabeDialog.h"
#include "timetable_window/ui/editor/FahrtAttributeEingebenDialog.h"
#include "timetable_window/ui/editor/FussnoteEingebenDialog.h"
#include "timetable_window/ui/editor/FussnoteErsetzenDialog.h"
#include "timetable_window/ui/editor/GrunddatenEingebenDialog.h"
#include "timetable_window/ui/editor/HStAttributeEingebenDialog.h"
#include "timetable_window/ui/fenster/UeberlaufLayout.h"

// The form is the QObject parent, so the form owns and destroys this binding; the editor receives
// the form's model, the form itself and this object as its dialog interface.
TFahrplanEditorBindung::TFahrplanEditorBindung(TFahrplanForm& form)
    : QObject(&form), FForm(form), FEditor(std::make_unique<TFahrplanEditor>(form.Modell(), form, *this)) {
    setObjectName(QStringLiteral("FahrplanEditorBindung"));
    // Menus come before the tool bar because LeisteAnlegen finds its actions by object name among
    // the form's children, and those actions exist only after MenuesAnlegen.
    MenuesAnlegen();
    LeisteAnlegen();
    // Ctrl+Shift+Space switches the mode also while the menu that holds the command is hidden.
    if (QAction* modus = FForm.Aktion("MenuItemEditModus")) FForm.addAction(modus);
    // Double clicks on these four panels open the basic-data dialog in edit mode; eventFilter
    // picks the focus code from the panel that was clicked.
    for (QLabel* panel :
         {FForm.PanelVerlauf, FForm.PanelGeltungszeit, FForm.PanelLinFussnote, FForm.PanelLinFussnoteNr})
        panel->installEventFilter(this);
    // The grid is filtered so that F2 can start in-place editing.
    FForm.StringGrid1->installEventFilter(this);
    // The line edit is a child of the grid's viewport, so the CellRect coordinates used in
    // ZelleBearbeitenAnfangen place it directly over the cell.
    FZellenEditor = Benannt(new QLineEdit(FForm.StringGrid1->viewport()), "InplaceEditor");
    FZellenEditor->hide();
    FZellenEditor->installEventFilter(this);
    // The window starts in view mode. This call needs MenuBearbeiten, MenuZeiten,
    // PanelEditorLeiste and FZellenEditor to exist, so it must stay last; the hidden line edit
    // makes its ZelleBearbeitenBeenden call return at once.
    ModusAnwenden(false);
}

TFahrplanEditorBindung::~TFahrplanEditorBindung() = default;

QAction* TFahrplanEditorBindung::Befehl(QMenu* menu, const char* name, const char* text,
                                        void (TFahrplanEditor::*befehl)()) {
    // Wraps the member-function pointer in a lambda that calls it on the editor held by FEditor
    // when the action fires.
    return Befehl(menu, name, text, [this, befehl] { (FEditor.get()->*befehl)(); });
}

QAction* TFahrplanEditorBindung::Befehl(QMenu* menu, const char* name, const char* text,
                                        std::function<void()> funktion) {
    // The action is parented to the form rather than to the menu, so findChild on the form finds
    // it by the name set below; with a null menu the action still exists but appears in no menu.
    auto* a = new QAction(AnsiZuQString(text), &FForm);
    a->setObjectName(QString::fromLatin1(name));
    if (menu) menu->addAction(a);
    // Every command checks edit mode again when it fires, so a shortcut or tool button reached in
    // view mode does nothing even if the action were enabled.
    connect(a, &QAction::triggered, this, [this, funktion] {
        if (FForm.IstEditModus()) funktion();
    });
    return a;
}

void TFahrplanEditorBindung::MenuesAnlegen() {
    QMenuBar* leiste = FForm.menuBar();
    // New menus are inserted before the "MenuSystem" menu when the form has one, otherwise
    // appended at the end of the menu bar.
    QMenu* system = FForm.findChild<QMenu*>(QStringLiteral("MenuSystem"));
    auto neuesMenu = [&](const char* name, const char* text) {
        auto* m = new QMenu(AnsiZuQString(text), &FForm);
        m->setObjectName(QString::fromLatin1(name));
        if (system)
            leiste->insertMenu(system->menuAction(), m);
        else
            leiste->addMenu(m);
        return m;
    };
    // The lambdas below capture this reference to the editor object owned by FEditor, which lives
    // as long as the binding and its actions.
    TFahrplanEditor& e = *FEditor;
    MenuBearbeiten = neuesMenu("MenuBearbeiten", "B&earbeiten");
    QMenu* b = MenuBearbeiten;
    // The field is read from the model each time the command runs, not when the menu is built.
    Befehl(b, "MenuItemGrunddatenEingeben", "Grun&ddaten eingeben...",
           [this] { FEditor->GrunddatenBearbeiten(FForm.Modell().GrunddatenFeld); });
    Befehl(b, "MenuItemUhrzeitEingeben", "U&hrzeit eingeben...", &TFahrplanEditor::ZeitEingeben);
    Befehl(b, "MenuItemHaltestelleEingeben", "&Haltestellen eingeben...",
           [&e] { e.HaltestellenEingeben(0); });
    Befehl(b, "MenuItemZugeordneteHaltestelleEingeben", "Zugeo&rdnete Haltestelle eingeben...",
           [&e] { e.ZugeordneteHaltestelleEingeben(0); });
    Befehl(b, "ActionEditFussnoteEingeben", "Fußnote eingeben...", [&e] { e.FussnoteBearbeiten(0); });
    // The argument selects the footnote kind to replace: 1 for this item and 2 for the FA footnote
    // item below, as the captions name them.
    Befehl(b, "ActionEditFussnoteErsetzen", "Fußnote ersetzen...", [&e] { e.FussnoteErsetzen(1); });
    Befehl(b, "ActionEditFussnoteFAErsetzen", "FA-Fußnote ersetzen...", [&e] { e.FussnoteErsetzen(2); });
    Befehl(b, "ActionEditFahrtattributeEingeben", "Fahrtattribute eingeben...",
           [this] { FEditor->FahrtattributeBearbeiten(0, FForm.Modell().FahrtattributFeld); });
    Befehl(b, "ActionEditHStAttributeEingeben", "Haltestellenattribute eingeben...",
           [this] { FEditor->HStAttributeBearbeiten(0, FForm.Modell().HStAttributFeld); });
    Befehl(b, "ActionEditFussnotenEinsZweiTauschen", "1. und 2. Fußnote tauschen",
           &TFahrplanEditor::FussnotenTauschen);
    b->addSeparator();
    QMenu* haltestelle = b->addMenu(AnsiZuQString("Halte&stelle"));
    haltestelle->setObjectName(QStringLiteral("MenuItemHaltestelle"));
    // Each table entry yields one toggle command under "Halte&stelle" that passes its 16-bit stop
    // mask to HStFlagUmschalten.
    struct TFlag {
        const char* Name;
        const char* Text;
        std::uint16_t Maske;
    };
    for (const TFlag& f :
         {TFlag{"MenuItemHaltestelleFett", "&Fett", TLinienPlan::HStFett},
          TFlag{"MenuItemHaltestelleBarrierefrei", "&Barrierefrei", TLinienPlan::HStBarrierefrei},
          TFlag{"MenuItemHaltestelleNurZumEinsteigen", "Nur zum &Einsteigen", TLinienPlan::HStNurEinsteigen},
          TFlag{"MenuItemHaltestelleNurZumAussteigen", "Nur zum &Aussteigen", TLinienPlan::HStNurAussteigen},
          TFlag{"MenuItemHaltestelleBedarfshaltestelle", "Bedarfs&haltestelle",
                TLinienPlan::HStBedarfshaltestelle},
          TFlag{"MenuItemHaltestelleAlsZwischenziel", "Als &Zwischenziel", TLinienPlan::HStZwischenzielFahrt},
          TFlag{"MenuItemHaltestelleFurHStPlanDeaktiviert", "Für Haltestellenfahrplan dea&ktiviert",
                TLinienPlan::HStFurAushangDeaktiviert},
          TFlag{"MenuItemHaltetselleDoppRingAbschn", "&Doppelter Ringabschnitt",
                TLinienPlan::HStDoppelterRingabschnitt}}) {
        // The mask is copied so the lambda holds its own value; f refers into the braced
        // initializer list, which is destroyed when the loop ends, long before the action fires.
        const std::uint16_t maske = f.Maske;
        Befehl(haltestelle, f.Name, f.Text, [&e, maske] { e.HStFlagUmschalten(maske); });
    }
    Befehl(haltestelle, "MenuItemHaltestelleMastAufwarts", "&Mast/Abfahrtsbereich (aufwärts)",
           [&e] { e.HStBuchstabeWechseln(true); });
    Befehl(haltestelle, "MenuItemHaltestelleMastAbwarts", "Ma&st/Abfahrtsbereich (abwärts)",
           [&e] { e.HStBuchstabeWechseln(false); });
    QMenu* fahrt = b->addMenu(AnsiZuQString("&Fahrt"));
    fahrt->setObjectName(QStringLiteral("MenuItemFahrt"));
    // Trip flags are 8-bit values passed to FahrtBitUmschalten, unlike the 16-bit stop masks
    // above; the copy into bit has the same lifetime reason.
    struct TBit {
        const char* Name;
        const char* Text;
        std::uint8_t Bit;
    };
    for (const TBit& f :
         {TBit{"MenuItemFahrtDeaktiviert", "&Deaktiviert", TLinienPlan::FahrtDeaktiviert},
          TBit{"MenuItemFahrtFurHStPlanDeaktiviert", "Für &Haltestellenfahrplan deaktiviert",
               TLinienPlan::FahrtFurAushangGesperrt},
          TBit{"MenuItemFahrtBarrierefrei", "&Barrierefreies Fahrzeug", TLinienPlan::FahrtNiederflur},
          TBit{"MenuItemFahrtAlsAST", "&Anruf-Sammel-Taxi", TLinienPlan::FahrtAST}}) {
        const std::uint8_t bit = f.Bit;
        Befehl(fahrt, f.Name, f.Text, [&e, bit] { e.FahrtBitUmschalten(bit); });
    }
    b->addSeparator();
    Befehl(b, "MenuItemFahrtenKopieren", "Fahrten &kopieren", &TFahrplanEditor::FahrtenKopieren);
    // The four flags of FahrtenEinfugen differ between the paste commands here and in "Mehr"; each
    // combination is the one that its caption names.
    Befehl(b, "MenuItemFahrtenEinfugen", "Fahrten &einfügen",
           [&e] { e.FahrtenEinfugen(false, false, false, false); });
    Befehl(b, "MenuItemFahrtenAls56erSpatEinfugen", "Fahrten als 56er spät einfügen",
           [&e] { e.FahrtenEinfugen(false, true, true, false); });
    QMenu* mehr = b->addMenu(AnsiZuQString("Mehr"));
    mehr->setObjectName(QStringLiteral("MenuItemMehr"));
    Befehl(mehr, "MenuItem56erKopieren", "56er Fahrten &kopieren", [&e] { e.SpatfahrtenKopieren(true); });
    Befehl(mehr, "MenuItem56erAlsFruhfahrtenEinfugen", "56er als &Frühfahrten einfügen",
           [&e] { e.FahrtenEinfugen(true, false, false, true); });
    Befehl(mehr, "MenuItemAlleSpatfahrtenKopieren", "Alle Spätfahrten kop&ieren (Silvester)",
           [&e] { e.SpatfahrtenKopieren(false); });
    Befehl(mehr, "MenuItemFahrtenAlsFruhEinfugen", "Als F&rühfahrten einfügen (Neujahr)",
           [&e] { e.FahrtenEinfugen(true, false, false, false); });
    Befehl(b, "MenuItemZeilenKopieren", "&Zeilen kopieren", &TFahrplanEditor::ZeilenKopieren);
    Befehl(b, "MenuItemZeilenEinfugen", "Zeilen einfü&gen", &TFahrplanEditor::ZeilenEinfugen);
    Befehl(b, "MenuItemAlsAbfahrtAnschlusszeileEinfugen", "&Als Abfahrt-Anschlusszeile einfügen",
           [&e] { e.AnschlusszeilenEinfugen(true); });
    Befehl(b, "MenuItemAlsAnkunftAnschlusszeileEinfugen", "Als Ankunft-Ans&chlusszeile einfügen",
           [&e] { e.AnschlusszeilenEinfugen(false); });
    b->addSeparator();
    QMenu* sortieren = b->addMenu(AnsiZuQString("Fahrten sortieren"));
    sortieren->setObjectName(QStringLiteral("MenuItemFahrtenSortieren"));
    // Each sort command passes its Art code, 0 to 4 in the order of the captions, to
    // FahrtenSortieren.
    struct TSortierung {
        const char* Name;
        const char* Text;
        int Art;
    };
    for (const TSortierung& s : {TSortierung{"ActionFahrtenSortierenZeit", "Nach Zeit", 0},
                                 TSortierung{"ActionFahrtenSortierenErsteFussnote", "Nach 1. Fußnote", 1},
                                 TSortierung{"ActionFahrtenSortierenWeg", "Nach Weg", 2},
                                 TSortierung{"ActionFahrtenSortierenLinie", "Nach Linie", 3},
                                 TSortierung{"ActionFahrtenSortierenZweiteFussnote", "Nach 2. Fußnote", 4}}) {
        const int art = s.Art;
        Befehl(sortieren, s.Name, s.Text, [&e, art] { e.FahrtenSortieren(art); });
    }
    QMenu* fussnoten = b->addMenu(AnsiZuQString("Fußnoten/Attribute"));
    fussnoten->setObjectName(QStringLiteral("MenuItemFussnotenAttribute"));
    Befehl(fussnoten, "ActionFahrtenZusammenfassen", "Fahrten zusammenfassen...",
           &TFahrplanEditor::FahrtenZusammenfassenMitDialog);
    Befehl(fussnoten, "ActionFahrten10_bis50Zusammenfassen", "10, 20, 30, 40, 50 zusammenfassen",
           &TFahrplanEditor::Fahrten10bis50Zusammenfassen);
    Befehl(b, "ActionDoppelteFahrtenLoschen", "Doppelte Fahrten löschen",
           &TFahrplanEditor::DoppelteFahrtenLoschen);
    Befehl(b, "MenuItemNachtBusFahrtenHinzufugen", "&NachtBus-Fahrten hinzufügen",
           &TFahrplanEditor::NachtBusFahrtenHinzufugen);
    // The editor's tool commands are added to this menu here, after the list of trip commands and
    // before the column commands.
    WerkzeugeAnlegen(b);
    b->addSeparator();
    Befehl(b, "MenuItemSpalteEinfugen", "&Spalte einfügen", &TFahrplanEditor::SpalteEinfugen);
    Befehl(b, "MenuItemSpalteLoschen", "Sp&alte löschen", &TFahrplanEditor::SpalteLoschen);
    Befehl(b, "MenuItemSpalteNachLinksTauschen", "Spalte nach &links tauschen",
           [&e] { e.SpalteTauschen(true); });
    Befehl(b, "SpalteNachRechtsTauschen", "Spalte nach &rechts tauschen", [&e] { e.SpalteTauschen(false); });
    b->addSeparator();
    Befehl(b, "MenuItemZeileEinfugen", "&Zeile einfügen", &TFahrplanEditor::ZeileEinfugen);
    Befehl(b, "ActionEditHStDuplizieren", "Zeile duplizieren", &TFahrplanEditor::ZeileDuplizieren);
    Befehl(b, "MenuItemZeileLoschen", "Z&eile löschen", &TFahrplanEditor::ZeileLoschen);
    Befehl(b, "ActionEditDoppHStLoschen", "Doppelte Zeile löschen", &TFahrplanEditor::DoppelteZeileLoschen);
    Befehl(b, "ActionEditZeilenNachObenVerschieben", "Zeile(n) nach oben verschieben",
           [&e] { e.ZeilenVerschieben(true); });
    Befehl(b, "ActionEditZeilenNachUntenVerschieben", "Zeile(n) nach unten verschieben",
           [&e] { e.ZeilenVerschieben(false); });
    b->addSeparator();
    Befehl(b, "MenuItemZellenVertikalEinfugen", "Zelle(n) vertikal einfügen",
           &TFahrplanEditor::ZellenVertikalEinfugen);
    Befehl(b, "MenuItemZellenVertikalLoschen", "Zelle(n) vertikal löschen",
           &TFahrplanEditor::ZellenVertikalLoschen);
    Befehl(b, "MenuItemZellenHorizontalEinfugen", "Zelle(n) &horizontal einfügen",
           &TFahrplanEditor::ZellenHorizontalEinfugen);
    Befehl(b, "MenuItemZellenHorizontalLoschen", "Zelle(n) horizo&ntal löschen",
           &TFahrplanEditor::ZellenHorizontalLoschen);
    b->addSeparator();
    Befehl(b, "MenuItemMarkierteZeilenZuNurEinstiegHalte", "Nur E&instieg an markierten Haltestellen",
           [&e] { e.BedarfHalteSetzen(-1); });
    Befehl(b, "MenuItemMarkierteZeilenZuBedarfhalte",
           "Nur Ausstieg an markierten Haltestellen (Bedarfshalte)", [&e] { e.BedarfHalteSetzen(1); });
    b->addSeparator();
    // After the direction changes, the tool button is resynchronised with the model's
    // Eingaberichtung.
    Befehl(b, "MenuItemEingaberichtungWechseln", "Eingaberichtung &wechseln", [this] {
        FEditor->EingaberichtungWechseln();
        EingaberichtungZeigen();
    });
    Befehl(b, "MenuItemEditorParameter", "&Parameter eingeben...", &TFahrplanEditor::ParameterBearbeiten);

    MenuZeiten = neuesMenu("MenuZeiten", "&Zeiten");
    QMenu* z = MenuZeiten;
    // The four shift commands pass +1, +10, -1 and -10 minutes to FahrtVerschieben; the tool bar
    // reuses them by name.
    Befehl(z, "MenuItemFahrt1MinSpater", "Fahrt 1 Minute &später", [&e] { e.FahrtVerschieben(1); });
    Befehl(z, "MenuItemFahrt10MinSpater", "F&ahrt 10 Minuten später", [&e] { e.FahrtVerschieben(10); });
    Befehl(z, "MenuItemFahrt1MinFruher", "Fahrt 1 Minute &früher", [&e] { e.FahrtVerschieben(-1); });
    Befehl(z, "MenuItemFahrt10MinFruher", "Fahrt 10 Min&uten früher", [&e] { e.FahrtVerschieben(-10); });
    z->addSeparator();
    Befehl(z, "MennuItemZeitenAnheben", "Zei&ten anheben", &TFahrplanEditor::ZeitenAnheben);
    Befehl(z, "MenuItemZeitenAbsenken", "Ze&iten absenken", &TFahrplanEditor::ZeitenAbsenken);
    Befehl(z, "MenuItemZielanzeigeUndNachRechts", "&Zielanzeige und nach rechts",
           &TFahrplanEditor::ZielanzeigeUndNachRechts);
    Befehl(z, "MenuItemZeitLoschenUndNachRechts", "Zei&t löschen und nach rechts",
           &TFahrplanEditor::ZeitLoschenUndNachRechts);
    z->addSeparator();
    Befehl(z, "MenuItemFahrtAlsReferenzfahrt", "Fahrt als &Referenzfahrt",
           &TFahrplanEditor::ReferenzfahrtUmschalten);
    Befehl(z, "MenuItemZeitAutomatischEintragen", "Zeit aut&omatisch eintragen",
           [&e] { e.ZeitAutomatisch(false); });
    Befehl(z, "MenuItemZeitAutomatischAndern", "Zeit automatisch &ändern", [&e] { e.ZeitAutomatisch(true); });
    Befehl(z, "MenuItemZeitenAutomatischEintragen", "Zeiten automatisch &eintragen",
           [&e] { e.ZeitenAutomatisch(false); });
    Befehl(z, "MenuItemZeitenAutomatischAndern", "Zeiten automatisch ä&ndern",
           [&e] { e.ZeitenAutomatisch(true); });
    z->addSeparator();
    Befehl(z, "ActionEditAufenthaltKorrigieren", "Zeiten bei Aufenthalt korrigieren",
           &TFahrplanEditor::AufenthaltKorrigieren);
    Befehl(z, "ActionZeitenEinAusZeitenZuBedarfHalte", "10000er/20000er zu Bedarfshalten",
           &TFahrplanEditor::ZeitmarkenZuBedarfHalten);
}

// The button only triggers the action, so it runs the same edit-mode check and follows the
// action's enabled state in Qt's normal way.
void TFahrplanEditorBindung::LeistenKnopf(const char* name, const char* text, const char* hinweis,
                                          QAction* aktion) {
    auto* knopf = Benannt(new QToolButton(PanelEditorLeiste), name);
    knopf->setText(AnsiZuQString(text));
    knopf->setToolTip(AnsiZuQString(hinweis));
    knopf->setAutoRaise(true);
    connect(knopf, &QToolButton::clicked, aktion, &QAction::trigger);
    PanelEditorLeiste->layout()->addWidget(knopf);
}

void TFahrplanEditorBindung::LeisteAnlegen() {
    // The bar shares a parent with PanelToolBar so it can sit directly beside it in the same
    // layout.
    PanelEditorLeiste = Benannt(new QWidget(FForm.PanelToolBar->parentWidget()), "PanelEditorLeiste");
    auto* layout = new TUeberlaufLayout(PanelEditorLeiste);
    layout->setContentsMargins(2, 0, 2, 0);
    layout->setSpacing(1);
    // Looks up an action that Befehl created with the form as parent; the names must match those
    // used in MenuesAnlegen.
    auto aktion = [this](const char* name) { return FForm.findChild<QAction*>(QString::fromLatin1(name)); };
    LeistenKnopf("SpeedButtonGrunddatenEingeben", "Daten", "Fahrplan-Grunddaten eingeben",
                 aktion("MenuItemGrunddatenEingeben"));
    LeistenKnopf("SpeedButtonHaltestelleEingeben", "HSt", "Haltestellen eingeben",
                 aktion("MenuItemHaltestelleEingeben"));
    LeistenKnopf("SpeedButtonZugeordneteHaltestelleEingeben", "Zug. HSt", "Zugeordnete Haltestelle eingeben",
                 aktion("MenuItemZugeordneteHaltestelleEingeben"));
    LeistenKnopf("SpeedButtonFussnoteEingeben", "Fn", "Fußnote eingeben",
                 aktion("ActionEditFussnoteEingeben"));
    LeistenKnopf("SpeedButtonFahrtAttributeEingeben", "Fahrt", "Fahrtattribute eingeben",
                 aktion("ActionEditFahrtattributeEingeben"));
    LeistenKnopf("SpeedButtonHStAttributeEingeben", "Zeile", "Haltestellenattribute eingeben",
                 aktion("ActionEditHStAttributeEingeben"));
    LeistenKnopf("SpeedButtonFahrt1MinSpater", "+1", "Ab Haltestelle 1 Minute später",
                 aktion("MenuItemFahrt1MinSpater"));
    LeistenKnopf("SpeedButtonFahrt10MinSpater", "+10", "Ab Haltestelle 10 Minuten später",
                 aktion("MenuItemFahrt10MinSpater"));
    LeistenKnopf("SpeedButtonFahrt1MinFruher", "-1", "Ab Haltestelle 1 Minute früher",
                 aktion("MenuItemFahrt1MinFruher"));
    LeistenKnopf("SpeedButtonFahrt10MinFruher", "-10", "Ab Haltestelle 10 Minuten früher",
                 aktion("MenuItemFahrt10MinFruher"));
    LeistenKnopf("SpeedButtonFahrtAlsReferenzFahrt", "Ref", "Fahrt als Referenzfahrt",
                 aktion("MenuItemFahrtAlsReferenzfahrt"));
    LeistenKnopf("SpeedButtonZeitenAutomatischEintragen", "Auto", "Zeiten automatisch eintragen",
                 aktion("MenuItemZeitenAutomatischEintragen"));
    LeistenKnopf("SpeedButtonZeitenAutomatischAndern", "Auto ä", "Zeiten automatisch ändern",
                 aktion("MenuItemZeitenAutomatischAndern"));
    LeistenKnopf("SpeedButtonMarkierteZeilenZuNurEinstiegHalten", "Nur Ein",
                 "Nur-Einstieg-Halt an markierten Haltestellen",
                 aktion("MenuItemMarkierteZeilenZuNurEinstiegHalte"));
    LeistenKnopf("SpeedButtonMarkierteZeilenZuBedarfhalte", "Bedarf",
                 "Bedarfshalt an markierten Haltestellen", aktion("MenuItemMarkierteZeilenZuBedarfhalte"));
    LeistenKnopf("SpeedButtonNachtBusFahrtenHinzufugen", "Nacht", "NachtBus-Spätfahrten hinzufügen",
                 aktion("MenuItemNachtBusFahrtenHinzufugen"));
    LeistenKnopf("SpeedButtonEditorParameter", "Param.", "Parameter eingeben",
                 aktion("MenuItemEditorParameter"));
    // The stretch after the last button keeps the buttons packed at the start of the bar.
    layout->addStretch(1);
    // The bar is inserted just after PanelToolBar only when the parent's layout is a QBoxLayout;
    // with any other layout it is not placed in it.
    if (auto* spalte = qobject_cast<QBoxLayout*>(PanelEditorLeiste->parentWidget()->layout()))
        spalte->insertWidget(spalte->indexOf(FForm.PanelToolBar) + 1, PanelEditorLeiste);
    // The direction changes only in edit mode, but the button's checked state is always reset from
    // the model, so a click in view mode undoes the toggle it just made.
    connect(FForm.SpeedButtonEingaberichtung, &QToolButton::clicked, this, [this] {
        if (FForm.IstEditModus()) FEditor->EingaberichtungWechseln();
        EingaberichtungZeigen();
    });
}

void TFahrplanEditorBindung::EingaberichtungZeigen() {
    // Checked means the model's Eingaberichtung is 1; any other value leaves the button unchecked.
    FForm.SpeedButtonEingaberichtung->setChecked(FForm.Modell().Eingaberichtung == 1);
}

// Hiding the menus alone would not stop their shortcuts, so every action, including the submenu
// entries, is also enabled or disabled here.
void TFahrplanEditorBindung::ModusAnwenden(bool edit) {
    MenuBearbeiten->menuAction()->setVisible(edit);
    MenuZeiten->menuAction()->setVisible(edit);
    for (QAction* a : MenuBearbeiten->actions()) a->setEnabled(edit);
    for (QAction* a : MenuZeiten->actions()) a->setEnabled(edit);
    PanelEditorLeiste->setVisible(edit);
    // The list editors are offered in edit mode only, like the editing menus.
    if (auto* listen = FForm.findChild<QMenu*>(QStringLiteral("MenuListen")))
        listen->menuAction()->setVisible(edit);
    // Leaving edit mode drops an open cell edit without storing it.
    if (!edit) ZelleBearbeitenBeenden(false);
}

// The form's mouse-down has set the Klick flags; they are tested in a fixed order, so a Ctrl-click
// on a stop name opens the assigned-stop dialog, not the stop dialog, and a click that matches no
// flag does nothing.
void TFahrplanEditorBindung::GitterDoppelklick() {
    if (!FForm.IstEditModus()) return;
    if (FForm.KlickHStNameStrg)
        FEditor->ZugeordneteHaltestelleEingeben(0);
    else if (FForm.KlickHStName)
        FEditor->HaltestellenEingeben(0);
    else if (FForm.KlickFussnotenzeile)
        FEditor->FussnoteBearbeiten(0);
    else if (FForm.KlickFahrtlinienzeile || FForm.KlickZugnummernzeile || FForm.KlickKurszeile)
        FEditor->FahrtattributeBearbeiten(0, FForm.Modell().FahrtattributFeld);
    else if (FForm.KlickImFahrtenbereich)
        FEditor->ZeitEingeben();
}

// ---- in-place editing -----------------------------------------------------------------------------------

void TFahrplanEditorBindung::ZelleBearbeitenAnfangen() {
    // Trip and stop are 1-based. A current cell outside 1..GetFahrtenAnzahl or 1..GetHStAnz, for
    // example a header cell with index 0, opens no editor.
    if (!FForm.IstEditModus()) return;
    const int fahrt = FForm.AktuelleFahrt();
    const int hst = FForm.AktuelleHSt();
    const TLinienPlan& plan = FForm.Modell().Plan();
    if (fahrt < 1 || fahrt > plan.GetFahrtenAnzahl() || hst < 1 || hst > plan.GetHStAnz()) return;
    // Trip and stop are saved here so that storing goes to the cell that was opened even if the
    // grid's current cell moves before Enter.
    FEditFahrt = fahrt;
    FEditHSt = hst;
    FZellenEditor->setGeometry(
        FForm.StringGrid1->CellRect(FForm.StringGrid1->Col(), FForm.StringGrid1->Row()));
    FZellenEditor->setText(AnsiZuQString(FEditor->ZellenText(fahrt, hst)));
    // Selecting all text means the first key typed replaces the old cell text.
    FZellenEditor->selectAll();
    FZellenEditor->show();
    FZellenEditor->setFocus();
}

void TFahrplanEditorBindung::ZelleBearbeitenBeenden(bool speichern) {
    if (!FZellenEditor || !FZellenEditor->isVisible()) return;
    // When the editor rejects the text, the line edit stays open and keeps focus so the entry can
    // be corrected or dropped with Escape.
    if (speichern && !FEditor->ZellenTextSetzen(FEditFahrt, FEditHSt, QStringZuAnsi(FZellenEditor->text()))) {
        FZellenEditor->setFocus();
        return;
    }
    FZellenEditor->hide();
    FForm.StringGrid1->setFocus();
    // The cell is redrawn whether the text was stored or dropped.
    ZelleZeichnen(FEditFahrt, FEditHSt);
}

bool TFahrplanEditorBindung::eventFilter(QObject* objekt, QEvent* ereignis) {
    // Only the four panels remain after excluding the grid and the line edit. In view mode the
    // double click is not consumed and goes on to the normal handling.
    if (ereignis->type() == QEvent::MouseButtonDblClick && objekt != FForm.StringGrid1 &&
        objekt != FZellenEditor) {
        if (FForm.IstEditModus()) {
            // Focus code 12 for PanelVerlauf, 3 for PanelGeltungszeit and 4 for either footnote
            // panel.
            const int code = objekt == FForm.PanelVerlauf ? 12 : objekt == FForm.PanelGeltungszeit ? 3 : 4;
            FEditor->GrunddatenBearbeiten(code);
            return true;
        }
    } else if (ereignis->type() == QEvent::KeyPress) {
        auto* taste = static_cast<QKeyEvent*>(ereignis);
        // F2 is consumed only on the grid; ZelleBearbeitenAnfangen does nothing itself outside
        // edit mode.
        if (objekt == FForm.StringGrid1 && taste->key() == Qt::Key_F2) {
            ZelleBearbeitenAnfangen();
            return true;
        }
        if (objekt == FZellenEditor) {
            // Both the main Return key and the keypad Enter store the text.
            if (taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter) {
                ZelleBearbeitenBeenden(true);
                return true;
            }
            if (taste->key() == Qt::Key_Escape) {
                ZelleBearbeitenBeenden(false);
                return true;
            }
        }
    }
    // All other events, including keys not handled above, take Qt's normal path.
    return QObject::eventFilter(objekt, ereignis);
}

// ---- the dialogs ----------------------------------------------------------------------------------------

bool TFahrplanEditorBindung::Grunddaten(int fokus, TGrunddatenEingebenDaten& daten) {
    // Each dialog override forwards its data to a dialog function with the form as parent and
    // returns that function's result unchanged.
    return GrunddatenEingeben(&FForm, fokus, daten);
}

bool TFahrplanEditorBindung::Zeit(int fahrt, int hst, TEditorZeitEingabeDaten& daten,
                                  const std::string& titel) {
    (void)fahrt;
    (void)hst;
    // The time dialog is placed at the global top-right corner of the grid's current cell and
    // receives the cell's width; the trip and stop arguments are not used for this.
    TMyDrawGrid* gitter = FForm.StringGrid1;
    const QRect zelle = gitter->CellRect(gitter->Col(), gitter->Row());
    const QPoint ecke = gitter->viewport()->mapToGlobal(zelle.topRight());
    return ::ZeitEingeben(&FForm, ecke.x(), ecke.y(), daten, titel, zelle.width());
}

std::int32_t TFahrplanEditorBindung::Haltestelle(const std::string& titel, const std::string& beschriftung,
                                                 int& schritt, std::int32_t vorgabe) {
    return HaltestelleImEditorWahlen(&FForm, titel, beschriftung, schritt, vorgabe);
}

bool TFahrplanEditorBindung::Fussnote(TFussnoteEingebenDaten& daten) {
    return FussnoteEingeben(&FForm, daten);
}

bool TFahrplanEditorBindung::FussnoteErsetzen(TFussnoteErsetzenDaten& daten) {
    return FussnoteErsetzenAbfragen(&FForm, daten);
}

bool TFahrplanEditorBindung::FahrtAttribute(int fokus, TFahrtAttributeEingebenDaten& daten) {
    return FahrtAttributeEingeben(&FForm, fokus, daten);
}

bool TFahrplanEditorBindung::HStAttribute(int fokus, THStAttributeEingebenDaten& daten) {
    return HStAttributeEingeben(&FForm, fokus, daten);
}

bool TFahrplanEditorBindung::Parameter(TEditorParameter& parameter) {
    return EditorParameterEingeben(&FForm, parameter);
}

bool TFahrplanEditorBindung::Zusammenfassen(TEditorFahrtenZusammenfassenDaten& daten) {
    return FahrtenZusammenfassenAbfragen(&FForm, daten);
}

bool TFahrplanEditorBindung::Anschlusszeilen(bool abfahrt, TAnschlusszeilenEinfugenDaten& daten) {
    return AnschlusszeilenEinfugenAbfragen(&FForm, abfahrt, daten);
}

void TFahrplanEditorBindung::KurzMeldung(const std::string& text) {
    // The text is kept on the form as LetzteKurzMeldung before it is shown through
    // KurzMeldungDreiSekunden.
    FForm.LetzteKurzMeldung = text;
    KurzMeldungDreiSekunden(&FForm, text);
}

void TFahrplanEditorBindung::ZelleZeichnen(int fahrt, int hst) {
    (void)fahrt;
    (void)hst;
    // The whole grid viewport is repainted instead of the given cell, so the trip and stop
    // arguments are ignored.
    FForm.StringGrid1->viewport()->update();
}
