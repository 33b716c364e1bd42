/*
 * Builds a modeless, self-deleting window that shows one stop's equipment entry and opens that
 * stop's plans. HStAusstattungZeigen finds the entry for a stop number and line in the global
 * HaltestellenAusstattungen, creates the form with the data folder from HStDatenOrdner, then
 * places and shows it. The constructor builds the widgets, the context menu and the shortcuts, and
 * only then calls Fuellen, which fills the labels and the table from the entry and the stop list
 * of HStWahlUmgebung. Fuellen also enables each plan button according to the plan names the stop
 * has and whether the plan window service exists.
 */
#include "shell/ui/haltestelle/HStAusstattungsForm.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QVBoxLayout>

#include "foundation/system/Text1252.h"
#include "foundation/ui/FormHelfer.h"
#include "settings/ablage/Programmstart.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "shell/auswahl/HStWahlUmgebung.h"
#include "shell/haltestelle/HStLinks.h"
#include "shell/start/Hilfe.h"
#include "shell/ui/haltestelle/AcrobatReaderDialog.h"
#include "shell/ui/haltestelle/StationsplanFenster.h"
#include "shell/ui/start/FensterListe.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/grund/HaltestellenName.h"
#include "timetable/haltestellen/Haltestelle.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/haltestellen/HaltestellenAusstattungen.h"

// Without extended settings the folder falls back to "DATA\\" below the program folder.
std::string HStDatenOrdner() {
    return ProgrammVerzeichnis +
           (ErweiterteEinstellungen ? ErweiterteEinstellungen->DATPath : std::string("DATA\\"));
}

THStAusstattungsForm::THStAusstattungsForm(const THaltestellenAusstattung& eintrag,
                                           const std::string& datenOrdner, QWidget* parent)
    : QDialog(parent), FEintrag(eintrag), FDatenOrdner(datenOrdner) {
    setObjectName(QStringLiteral("HStAusstattungsForm"));
    // Closing deletes the form, so the pointer returned by HStAusstattungZeigen is invalid after
    // close; FEintrag is only a reference, so the entry must outlive the window.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    LabelHSt = new QLabel(this);
    LabelHSt->setObjectName(QStringLiteral("LabelHSt"));
    QFont fett = LabelHSt->font();
    fett.setBold(true);
    fett.setPointSizeF(fett.pointSizeF() * 1.2);
    LabelHSt->setFont(fett);
    LabelLinien = new QLabel(this);
    LabelLinien->setObjectName(QStringLiteral("LabelLinien"));
    StringGrid1 = new QTableWidget(this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setColumnCount(2);
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setMinimumSize(440, 170);
    layout->addWidget(LabelHSt);
    layout->addWidget(LabelLinien);
    layout->addWidget(StringGrid1, 1);

    auto* plaene = new QGridLayout;
    // The button pointer is taken by reference, so the member is assigned; the button goes in
    // column 0 of row zeile and its wrapping note in column 1.
    auto knopf = [this, plaene](QPushButton*& b, const char* name, const std::string& text,
                                const std::string& notiz, int zeile) {
        b = new QPushButton(AnsiZuQString(text), this);
        b->setObjectName(QLatin1String(name));
        auto* l = new QLabel(AnsiZuQString(notiz), this);
        l->setWordWrap(true);
        plaene->addWidget(b, zeile, 0);
        plaene->addWidget(l, zeile, 1);
    };
    knopf(BitBtnZugangsplan, "BitBtnZugangsplan", "&Zugangsplan",
          "(zeigt Treppen, Fahrtreppen, Aufzüge im Bahnhofsgebäude)", 0);
    knopf(BitBtnTunnelplan, "BitBtnTunnelplan", "&Tunnelplan", "(Tunnelpläne gibt es nur für zwei Bahnhöfe)",
          1);
    knopf(BitBtnAbBereichePlan, "BitBtnAbBereichePlan", "&Abfahrtsbereiche",
          "(zeigt die Lage der Abfahrtsbereiche an Bushaltestellen)", 2);
    // Only the note column stretches, so the buttons keep their natural width.
    plaene->setColumnStretch(1, 1);
    layout->addLayout(plaene);
    auto* fussnote = new QLabel(
        AnsiZuQString(
            "* Zugang, Abgang: Angegeben ist das größte Hindernis auf dem einfachsten Weg (siehe auch "
            "Hinweise)."),
        this);
    fussnote->setObjectName(QStringLiteral("LabelFussnote"));
    fussnote->setWordWrap(true);
    layout->addWidget(fussnote);
    auto* unten = new QHBoxLayout;
    BitBtnHinweise = new QPushButton(QStringLiteral("&Hinweise"), this);
    BitBtnHinweise->setObjectName(QStringLiteral("BitBtnHinweise"));
    BitBtnSchliessen = new QPushButton(AnsiZuQString("S&chließen"), this);
    BitBtnSchliessen->setObjectName(QStringLiteral("BitBtnSchliessen"));
    BitBtnSchliessen->setDefault(true);
    unten->addWidget(BitBtnHinweise);
    unten->addStretch(1);
    unten->addWidget(BitBtnSchliessen);
    layout->addLayout(unten);

    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName(QStringLiteral("PopupMenu"));
    QMenu* fenster = PopupMenu->addMenu(QStringLiteral("&Fenster"));
    // Each action is also added to the form itself, so its shortcut works while the menu is
    // closed.
    auto eintragen = [this](QMenu* menu, const char* text, const QKeySequence& taste, auto funktion) {
        QAction* a = menu->addAction(AnsiZuQString(text));
        a->setShortcut(taste);
        addAction(a);
        connect(a, &QAction::triggered, this, funktion);
    };
    eintragen(fenster, "&Nächstes Fenster", QKeySequence(Qt::CTRL | Qt::Key_Tab),
              [this] { NachstesFensterZeigen(this); });
    eintragen(fenster, "&Voriges Fenster", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
              [this] { VorigesFensterZeigen(this); });
    eintragen(fenster, "&Liste...", QKeySequence(Qt::CTRL | Qt::Key_F12),
              [this] { FensterlisteZeigen(this); });
    eintragen(fenster, "&Hauptfenster", QKeySequence(Qt::Key_F12), [] { HauptfensterZeigen(); });
    eintragen(PopupMenu, "S&chließen", QKeySequence(), [this] { close(); });
    // The signal delivers a position local to the widget, which is mapped to screen coordinates
    // before the menu pops up.
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu->popup(mapToGlobal(p)); });

    connect(BitBtnZugangsplan, &QPushButton::clicked, this, &THStAusstattungsForm::BitBtnZugangsplanClick);
    connect(BitBtnTunnelplan, &QPushButton::clicked, this, &THStAusstattungsForm::BitBtnTunnelplanClick);
    connect(BitBtnAbBereichePlan, &QPushButton::clicked, this,
            &THStAusstattungsForm::BitBtnAbBereichePlanClick);
    connect(BitBtnHinweise, &QPushButton::clicked, this, [] { HilfeZeigen(451); });
    connect(BitBtnSchliessen, &QPushButton::clicked, this, &QWidget::close);
    // Fuellen runs last because it sets the enabled state of the buttons created above.
    Fuellen();
}

void THStAusstattungsForm::Fuellen() {
    const THaltestellen* liste = HStWahlUmgebung.Haltestellen;
    // h is null when there is no stop list or the stop is unknown, and then all three plan buttons
    // stay disabled.
    const THaltestelle* h = liste ? liste->GetHaltestelle(FEintrag.HSt) : nullptr;
    const std::string name =
        HaltestellenNameBereinigen(liste ? liste->GetName(FEintrag.HSt) : std::string(), 1);
    LabelHSt->setText(AnsiZuQString(name));
    const int linien = FEintrag.Linien.Count();
    // No lines gives an empty label; one line gives "nur für Linie 5"; several give "nur für
    // Linien " followed by the comma text.
    LabelLinien->setText(AnsiZuQString(linien == 0   ? std::string()
                                       : linien == 1 ? "nur für Linie " + FEintrag.Linien.Get(0)
                                                     : "nur für Linien " + FEintrag.Linien.GetCommaText()));
    setWindowTitle(AnsiZuQString("Haltestellenausstattung " + name));
    const int n = FEintrag.Count();
    // One row more than there are properties, so an empty row is left at the end for the cursor.
    StringGrid1->setRowCount(n + 1);
    for (int i = 0; i < n; ++i) {
        const THaltestellenAusstattungsEigenschaft& e = *FEintrag.Items(i);
        StringGrid1->setItem(i, 0, new QTableWidgetItem(AnsiZuQString(e.Schluessel + ":")));
        // A remark is appended in parentheses: value "ja" with remark "Gleis 1" shows as "ja
        // (Gleis 1)".
        StringGrid1->setItem(i, 1,
                             new QTableWidgetItem(AnsiZuQString(
                                 e.Wert + (e.Bemerkung.empty() ? std::string() : " (" + e.Bemerkung + ")"))));
    }
    // The cursor rests on the empty last row without marking it.
    StringGrid1->setCurrentCell(n, 0, QItemSelectionModel::NoUpdate);
    StringGrid1->scrollToTop();
    // Column 0 a little wider than its widest text, column 1 as well but at least the rest of the width.
    const QFontMetrics fm(StringGrid1->font());
    int breite0 = 0, breite1 = 0;
    for (int i = 0; i < n; ++i) {
        // Every item of rows 0 to n-1 was set in the loop above, so item() is never null here.
        breite0 = std::max(breite0, fm.horizontalAdvance(StringGrid1->item(i, 0)->text()));
        breite1 = std::max(breite1, fm.horizontalAdvance(StringGrid1->item(i, 1)->text()));
    }
    StringGrid1->setColumnWidth(0, breite0 + 8 + 8);
    // Example: viewport 400, breite0 100, breite1 150 gives column 0 a width of 116 and column 1
    // max(166, 400 - 100 - 16) = 284.
    StringGrid1->setColumnWidth(1,
                                std::max(breite1 + 8 + 8, StringGrid1->viewport()->width() - breite0 - 16));
    // Stretching the last section is switched on only after the explicit widths are set, and lets
    // column 1 follow later resizing.
    StringGrid1->horizontalHeader()->setStretchLastSection(true);
    // The access and departure-area plans also need the plan window service; the tunnel plan
    // button depends only on the stop having a tunnel plan.
    BitBtnZugangsplan->setEnabled(h && !h->Zugangsplan.empty() && StationsplanFensterVorhanden());
    BitBtnTunnelplan->setEnabled(h && !h->Tunnelplan.empty());
    BitBtnAbBereichePlan->setEnabled(h && !h->AbfahrtsbereichePlan.empty() && StationsplanFensterVorhanden());
}

void THStAusstattungsForm::BitBtnZugangsplanClick() {
    ZugangsplanZeigen(FEintrag.HSt, FDatenOrdner);
}

void THStAusstattungsForm::BitBtnTunnelplanClick() {
    // Nothing happens without a stop list, because TunnelplanZeigen needs it by reference.
    if (!HStWahlUmgebung.Haltestellen) return;
    bool ungenutzt = false;
    // With desktop settings the flag is bound to the stored setting, so the user's choice
    // persists; without them it is bound to a local and dropped on return.
    bool& nichtMehrZeigen =
        DesktopEinstellungen ? DesktopEinstellungen->TunnelAcrReadNichtMehrZeigen : ungenutzt;
    // The callback shows the PDF notice over this form and lets it update the flag it is given.
    TunnelplanZeigen(FEintrag.HSt, *HStWahlUmgebung.Haltestellen, FDatenOrdner, nichtMehrZeigen,
                     [this](bool& flag) { return PDFHinweisZeigen(flag, this); });
}

void THStAusstattungsForm::BitBtnAbBereichePlanClick() {
    AbfahrtsbereichePlanZeigen(FEintrag.HSt, FDatenOrdner);
}

THStAusstattungsForm* HStAusstattungZeigen(std::int32_t nr, const std::string& linie, QWidget* owner) {
    // Returns null when no equipment data is loaded or no entry matches the stop and line.
    if (!HaltestellenAusstattungen) return nullptr;
    const int index = HaltestellenAusstattungen->IndexOfHStLinie(nr, linie);
    if (index < 0) return nullptr;
    // No parent is given; the form lives until it is closed and then frees itself.
    auto* form = new THStAusstattungsForm(*HaltestellenAusstattungen->Items(index), HStDatenOrdner());
    FormPositionieren(form, owner, 1);
    form->show();
    return form;
}
