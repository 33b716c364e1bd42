/*
 * Sets up the filters of the selective statistics: the result file, a start and a destination
 * filter (each by stops, schools or checked groups) and departure and arrival time windows.
 * SelektiveStatistikBearbeiten places the dialog, assigns the caller's data into Daten and calls
 * DatenAnzeigen. On OK, DatenUebernehmen checks the times, reads every control back into Daten and
 * must pass SelektiveStatistikPruefen before the dialog closes; the caller's data takes the copy
 * only on mrOk. Nearly every change ends in SteuerelementeAktualisieren, which works out tab
 * captions, panel visibility and which buttons are enabled from the current controls, including
 * the bold fonts that ZeitMarkieren sets.
 */
#include "school_statistics/ui/statistik/BPVSelektiveStatistikDialog.h"

#include <QtGui/QFont>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/Benannt.h"
#include "foundation/ui/FormHelfer.h"
#include "foundation/ui/KurzMeldungForm.h"
#include "foundation/ui/PfadFeld.h"
#include "foundation/zeit/Eingabepruefung.h"
#include "foundation/zeit/Uhrzeit.h"
#include "school_statistics/einstellungen/BPVDateiWahl.h"
#include "school_statistics/listen/BPVGruppen.h"
#include "school_statistics/statistik/BPVSelektiveStatistik.h"
#include "school_statistics/ui/statistik/BPVStatistikDialog.h"
#include "settings/ablage/GlobaleEinstellungen.h"
#include "settings/module/BPVEinstellungen.h"
#include "settings/module/BPVSelektiveStatistikDaten.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "shell/ui/auswahl/HaltestellenDialog.h"
#include "shell/ui/bausteine/DialogHelfer.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/haltestellen/Strassen.h"

namespace {

// Ende is the upper end of the time range. An empty "bis" field reads as Ende, and the "Beliebig"
// buttons write it.
constexpr int Ende = TBPVSelektiveStatistikDaten::BetriebstagEnde;

// Each list row keeps its stop or school number in Qt::UserRole. A null item, or one without a
// number, gives 0, and EintragEntfernen refuses to remove such rows.
int Nummer(const QListWidgetItem* item) { return item ? item->data(Qt::UserRole).toInt() : 0; }

void Eintrag(QListWidget* liste, int zeile, const std::string& text, int nummer) {
    auto* item = new QListWidgetItem(AnsiZuQString(text));
    item->setData(Qt::UserRole, nummer);
    liste->insertItem(zeile, item);
}

// The name of a school for the list; the number as text when WISSEN.STR holds no readable record of it.
std::string SchulText(int nummer) {
    TStrInfo info(Haltestellen);
    info.LoadFromSTR(nummer, 7);
    // The name is used only when the record that was read carries the requested positive number.
    // Otherwise the number itself is shown, so 0 or an unknown 4711 appears as "0" or "4711".
    return info.Satznummer == nummer && nummer > 0 ? info.GetName() : std::to_string(nummer);
}

// Rows keep the order of the stored numbers. Stops show an empty text while Haltestellen is null,
// but the number is still stored with the row.
void ListeFuellen(QListWidget* liste, const TIntegerList& nummern, bool schulen) {
    liste->clear();
    for (int i = 0; i < nummern.Count(); ++i) {
        const int nr = nummern.Get(i);
        Eintrag(liste, liste->count(), schulen ? SchulText(nr) : (Haltestellen ? Haltestellen->GetName(nr) : ""), nr);
    }
}

// Numbers are read in display order, so the user's moves and sorting end up in the data.
void ListeLesen(const QListWidget* liste, TIntegerList& nummern) {
    nummern.Clear();
    for (int i = 0; i < liste->count(); ++i) nummern.Add(Nummer(liste->item(i)));
}

// Groups are identified by the name in Qt::UserRole, not by the displayed text. Only checked rows
// count, and a name that appears twice is added once.
void GruppenLesen(const QListWidget* liste, TMyStringList& namen) {
    namen.Clear();
    for (int i = 0; i < liste->count(); ++i) {
        const QListWidgetItem* item = liste->item(i);
        if (item->checkState() != Qt::Checked) continue;
        const std::string name = QStringZuAnsi(item->data(Qt::UserRole).toString());
        if (namen.IndexOf(name) < 0) namen.Add(name);
    }
}

}  // namespace

// GruppenlistenFuellen needs both pages to be built first. The stored tab is restored by object
// name; with an empty or unknown name the time page stays selected. The tab captions start empty
// and get their text from the final SteuerelementeAktualisieren.
TBPVSelektiveStatistikDialog::TBPVSelektiveStatistikDialog(QWidget* owner)
    : QDialog(owner), Daten(std::make_unique<TBPVSelektiveStatistikDaten>()) {
    setObjectName(QStringLiteral("BPVSelektiveStatistikDialog"));
    setWindowTitle(AnsiZuQString("Selektive Statistik"));
    auto* layout = new QVBoxLayout(this);
    auto* dateiLabel = new QLabel(AnsiZuQString("&Datei mit Jobergebnissen:"), this);
    auto* dateiZeile = new QHBoxLayout;
    EditErgebnisDateiname = Benannt(new QLineEdit(this), "EditErgebnisDateiname");
    EditErgebnisDateiname->setMinimumWidth(380);
    dateiLabel->setBuddy(EditErgebnisDateiname);
    ButtonErgebnisDateiname = Schaltflaeche(this, QStringLiteral("ButtonErgebnisDateiname"), "...");
    ButtonErgebnisDateiname->setToolTip(AnsiZuQString("Datei wählen"));
    dateiZeile->addWidget(EditErgebnisDateiname, 1);
    dateiZeile->addWidget(ButtonErgebnisDateiname);
    layout->addWidget(dateiLabel);
    layout->addLayout(dateiZeile);
    layout->addWidget(new QLabel(AnsiZuQString("Filter:"), this));
    PageControlFilter = Benannt(new QTabWidget(this), "PageControlFilter");
    PageControlFilter->addTab(SeiteBauen(Start, true), QString());
    PageControlFilter->addTab(SeiteBauen(Ziel, false), QString());
    PageControlFilter->addTab(UhrzeitenBauen(), QString());
    layout->addWidget(PageControlFilter, 1);
    layout->addLayout(OkAbbrechenZeile(this, ButtonOK, ButtonAbbrechen));

    // The chooser starts from the current path; if it is cancelled or returns an empty name, the
    // box keeps its text.
    connect(ButtonErgebnisDateiname, &QPushButton::clicked, this, [this] {
        TModalAnfrage anfrage;
        anfrage.Art = TModalArt::DateiOeffnen;
        anfrage.Filter = "CSV-Dateien (*.csv)|*.csv|Textdateien (*.txt)|*.txt|Alle Dateien (*.*)|*.*";
        anfrage.DateiName = PfadFeldText(EditErgebnisDateiname);
        if (ModalAusfuehren(anfrage) == mrOk && !anfrage.DateiName.empty())
            PfadFeldSetzen(EditErgebnisDateiname, anfrage.DateiName);
    });
    // When DatenUebernehmen fails, the dialog stays open so the input can be corrected.
    connect(ButtonOK, &QPushButton::clicked, this, [this] {
        if (DatenUebernehmen()) done(mrOk);
    });
    connect(ButtonAbbrechen, &QPushButton::clicked, this, [this] { done(mrCancel); });

    GruppenlistenFuellen();
    const std::string tab = BPVEinstellungen ? BPVEinstellungen->FilterTabSheet : std::string();
    PageControlFilter->setCurrentWidget(TabSheetUhrzeiten);
    for (int i = 0; i < PageControlFilter->count(); ++i)
        if (PageControlFilter->widget(i)->objectName() == AnsiZuQString(tab)) PageControlFilter->setCurrentIndex(i);
    SteuerelementeAktualisieren();
}

// Runs however the dialog ends, cancel included. It stores the current tab's object name, which
// the constructor looks up again, and the dialog's placement.
TBPVSelektiveStatistikDialog::~TBPVSelektiveStatistikDialog() {
    if (BPVEinstellungen && PageControlFilter->currentWidget())
        BPVEinstellungen->FilterTabSheet = QStringZuAnsi(PageControlFilter->currentWidget()->objectName());
    if (DesktopEinstellungen) DialogPlatzMerken(this, &DesktopEinstellungen->BPVSelektiveStatistikFormData);
}

// Builds one list panel and fills l with its widgets. Object names combine the prefix with the
// kind, so "Start" with schools gives "ListBoxStartSchulen" and "ButtonStartSchuleHinzufugen". The
// list spans grid rows 1 to 5 next to the button column, and row 5 stretches. Every handler
// captures this panel's list pointer, so the buttons act only on their own list.
QWidget* TBPVSelektiveStatistikDialog::ListenPanel(TListe& l, const char* vorsilbe, const char* titel, bool schulen) {
    const std::string v = vorsilbe;
    const std::string art = schulen ? "Schule" : "Haltestelle";
    const std::string arten = schulen ? "Schulen" : "Haltestellen";
    auto* panel = Benannt(new QWidget(this), ("Panel" + v + arten).c_str());
    auto* raster = new QGridLayout(panel);
    raster->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(AnsiZuQString(titel), panel);
    l.Liste = Benannt(new QListWidget(panel), ("ListBox" + v + arten).c_str());
    label->setBuddy(l.Liste);
    l.Schulen = schulen;
    l.Hinzufuegen = Schaltflaeche(panel, AnsiZuQString("Button" + v + art + "Hinzufugen"), "&Hinzufügen...");
    l.Entfernen = Schaltflaeche(panel, AnsiZuQString("Button" + v + art + "Entfernen"), "&Entfernen");
    l.Sortieren = Schaltflaeche(panel, AnsiZuQString("Button" + v + arten + "Sortieren"), "&Sortieren");
    l.NachOben = Benannt(new QToolButton(panel), ("BitBtn" + v + art + "NachOben").c_str());
    l.NachOben->setArrowType(Qt::UpArrow);
    l.NachOben->setToolTip(AnsiZuQString("Nach oben verschieben"));
    l.NachUnten = Benannt(new QToolButton(panel), ("BitBtn" + v + art + "NachUnten").c_str());
    l.NachUnten->setArrowType(Qt::DownArrow);
    l.NachUnten->setToolTip(AnsiZuQString("Nach unten verschieben"));
    raster->addWidget(label, 0, 0, 1, 2);
    raster->addWidget(l.Liste, 1, 0, 5, 1);
    raster->addWidget(l.Hinzufuegen, 1, 1);
    raster->addWidget(l.Entfernen, 2, 1);
    raster->addWidget(l.Sortieren, 3, 1);
    auto* pfeile = new QHBoxLayout;
    pfeile->addWidget(l.NachOben);
    pfeile->addWidget(l.NachUnten);
    pfeile->addStretch();
    raster->addLayout(pfeile, 4, 1);
    raster->setRowStretch(5, 1);
    QListWidget* liste = l.Liste;
    connect(liste, &QListWidget::currentRowChanged, this, [this] { SteuerelementeAktualisieren(); });
    connect(l.Hinzufuegen, &QPushButton::clicked, this, [this, liste, schulen] {
        if (schulen)
            SchuleHinzufuegen(liste);
        else
            HaltestelleHinzufuegen(liste);
    });
    connect(l.Entfernen, &QPushButton::clicked, this, [this, liste, schulen] { EintragEntfernen(liste, schulen); });
    connect(l.Sortieren, &QPushButton::clicked, this, [this, liste] {
        // sortItems orders the rows by displayed text; each row's number moves with its item.
        liste->sortItems();
        SteuerelementeAktualisieren();
    });
    connect(l.NachOben, &QToolButton::clicked, this, [this, liste] { NachOben(liste); });
    connect(l.NachUnten, &QToolButton::clicked, this, [this, liste] { NachUnten(liste); });
    return panel;
}

QWidget* TBPVSelektiveStatistikDialog::SeiteBauen(TSeite& s, bool start) {
    const char* v = start ? "Start" : "Ziel";
    s.Tab = Benannt(new QWidget(this), start ? "TabSheetStartort" : "TabSheetZielort");
    auto* layout = new QVBoxLayout(s.Tab);
    auto* zeile = new QHBoxLayout;
    auto* label = new QLabel(AnsiZuQString("&Filtern nach:"), s.Tab);
    s.Kategorie = Benannt(new QComboBox(s.Tab), start ? "ComboBoxStartKategorie" : "ComboBoxZielKategorie");
    // Each item's data is its category number k, which findData, currentData and the panel switch
    // in SteuerelementeAktualisieren rely on.
    for (int k = 0; k < BPVFilterKategorien; ++k) s.Kategorie->addItem(AnsiZuQString(BPVFilterKategorieText(k)), k);
    label->setBuddy(s.Kategorie);
    zeile->addWidget(label);
    zeile->addWidget(s.Kategorie);
    zeile->addStretch();
    layout->addLayout(zeile);
    // The start page uses Listen[0] for stops and Listen[1] for schools, the destination page uses
    // Listen[2] and Listen[3]. SteuerelementeAktualisieren goes through all four.
    TListe& hst = Listen[start ? 0 : 2];
    TListe& sch = Listen[start ? 1 : 3];
    s.PanelHaltestellen = ListenPanel(hst, v,
                                      start ? "&Nur Fahrten von folgenden Haltestellen:"
                                            : "&Nur Fahrten nach folgenden Haltestellen:",
                                      false);
    s.ListBoxHaltestellen = hst.Liste;
    s.PanelSchulen = ListenPanel(sch, v,
                                 start ? "&Nur Fahrten von folgenden Schulen:" : "&Nur Fahrten zu folgenden Schulen:",
                                 true);
    s.ListBoxSchulen = sch.Liste;
    s.PanelGruppen = Benannt(new QWidget(s.Tab), start ? "PanelStartGruppen" : "PanelZielGruppen");
    auto* g = new QGridLayout(s.PanelGruppen);
    g->setContentsMargins(0, 0, 0, 0);
    auto* gLabel = new QLabel(AnsiZuQString(start ? "&Nur Fahrten von folgenden Gruppen:"
                                                  : "&Nur Fahrten nach folgenden Gruppen:"),
                              s.PanelGruppen);
    s.CheckListBoxGruppen = Benannt(new QListWidget(s.PanelGruppen), start ? "CheckListBoxStartGruppen"
                                                                           : "CheckListBoxZielGruppen");
    gLabel->setBuddy(s.CheckListBoxGruppen);
    s.ButtonGruppenLaden = Schaltflaeche(s.PanelGruppen,
                                         start ? QStringLiteral("ButtonStartGruppenLaden")
                                               : QStringLiteral("ButtonZielGruppenLaden"),
                                         "Gruppen &laden...");
    g->addWidget(gLabel, 0, 0, 1, 2);
    g->addWidget(s.CheckListBoxGruppen, 1, 0, 2, 1);
    g->addWidget(s.ButtonGruppenLaden, 1, 1);
    g->setRowStretch(2, 1);
    layout->addWidget(s.PanelHaltestellen, 1);
    layout->addWidget(s.PanelSchulen, 1);
    layout->addWidget(s.PanelGruppen, 1);
    connect(s.Kategorie, &QComboBox::currentIndexChanged, this, [this] { SteuerelementeAktualisieren(); });
    connect(s.CheckListBoxGruppen, &QListWidget::itemChanged, this, [this] { SteuerelementeAktualisieren(); });
    // Both pages' load buttons call the same handler, which refills the group lists on both pages.
    connect(s.ButtonGruppenLaden, &QPushButton::clicked, this, [this] { ButtonStartGruppenLadenClick(); });
    return s.Tab;
}

QWidget* TBPVSelektiveStatistikDialog::UhrzeitenBauen() {
    TabSheetUhrzeiten = Benannt(new QWidget(this), "TabSheetUhrzeiten");
    auto* raster = new QGridLayout(TabSheetUhrzeiten);
    // Builds one time row: label, "von" box with up and down arrows, "und", "bis" box with arrows,
    // "Uhr" and the Beliebig button. They sit in grid columns 0 to 5, and column 6 takes the spare
    // width.
    auto zeile = [&](int r, const char* text, const char* name, QLineEdit*& von, QLineEdit*& bis,
                     QPushButton*& beliebig, const char* beliebigText, const char* hinweis) {
        const std::string n = name;
        auto* label = new QLabel(AnsiZuQString(text), TabSheetUhrzeiten);
        von = Benannt(new QLineEdit(TabSheetUhrzeiten), ("Edit" + n + "Von").c_str());
        bis = Benannt(new QLineEdit(TabSheetUhrzeiten), ("Edit" + n + "Bis").c_str());
        label->setBuddy(von);
        raster->addWidget(label, r, 0);
        int spalte = 1;
        for (QLineEdit* edit : {von, bis}) {
            edit->setMaximumWidth(70);
            const bool istVon = edit == von;
            const std::string upDown = "UpDown" + n + (istVon ? "Von" : "Bis");
            auto* hoch = Benannt(new QToolButton(TabSheetUhrzeiten), (upDown + "Hoch").c_str());
            hoch->setArrowType(Qt::UpArrow);
            auto* runter = Benannt(new QToolButton(TabSheetUhrzeiten), (upDown + "Runter").c_str());
            runter->setArrowType(Qt::DownArrow);
            auto* box = new QHBoxLayout;
            box->setSpacing(0);
            box->addWidget(edit);
            box->addWidget(hoch);
            box->addWidget(runter);
            raster->addLayout(box, r, spalte);
            if (istVon) raster->addWidget(new QLabel(QStringLiteral("und"), TabSheetUhrzeiten), r, spalte + 1);
            spalte += 2;
            // frei is the value passed to ZeitMarkiert as unrestricted for this box: 0 for "von",
            // Ende for "bis".
            const int frei = istVon ? 0 : Ende;
            // The box's bold state is updated before the refresh, because
            // SteuerelementeAktualisieren reads the restriction from the fonts.
            connect(edit, &QLineEdit::textChanged, this, [this, edit, frei] {
                ZeitMarkieren(edit, frei);
                SteuerelementeAktualisieren();
            });
            connect(hoch, &QToolButton::clicked, this, [this, edit] { ZeitSchritt(edit, true); });
            connect(runter, &QToolButton::clicked, this, [this, edit] { ZeitSchritt(edit, false); });
        }
        auto* uhr = new QLabel(AnsiZuQString("Uh&r"), TabSheetUhrzeiten);
        uhr->setBuddy(bis);
        raster->addWidget(uhr, r, 4);
        beliebig = Schaltflaeche(TabSheetUhrzeiten, AnsiZuQString("Button" + n + "Beliebig"), beliebigText);
        beliebig->setToolTip(AnsiZuQString(hinweis));
        raster->addWidget(beliebig, r, 5);
        QLineEdit* v = von;
        QLineEdit* b = bis;
        // Writing the full range fires textChanged on both boxes, which re-marks them and
        // refreshes the controls; the Beliebig button is disabled again when neither box ends up
        // bold.
        connect(beliebig, &QPushButton::clicked, this, [v, b] {
            v->setText(AnsiZuQString(StatistikZeitText(0)));
            b->setText(AnsiZuQString(StatistikZeitText(Ende)));
        });
    };
    zeile(0, "A&bfahrt zwischen", "Abfahrt", EditAbfahrtVon, EditAbfahrtBis, ButtonAbfahrtBeliebig, "&Beliebig",
          "Setzt die Abfahrtszeiten auf 'alle'");
    zeile(1, "A&nkunft zwischen", "Ankunft", EditAnkunftVon, EditAnkunftBis, ButtonAnkunftBeliebig, "B&eliebig",
          "Setzt die Ankunftszeiten auf 'alle'");
    raster->setRowStretch(2, 1);
    raster->setColumnStretch(6, 1);
    return TabSheetUhrzeiten;
}

// Signals are blocked so that filling the list does not trigger a refresh through itemChanged for
// every row. All rows start unchecked, so refilling the lists drops any existing ticks. If
// BPVGruppen is null, both lists stay empty.
void TBPVSelektiveStatistikDialog::GruppenlistenFuellen() {
    for (TSeite* s : {&Start, &Ziel}) {
        QSignalBlocker sperre(s->CheckListBoxGruppen);
        s->CheckListBoxGruppen->clear();
        if (!BPVGruppen) continue;
        for (int i = 0; i < BPVGruppen->Count(); ++i) {
            const TBPVGruppe* g = BPVGruppen->Items(i);
            if (!g) continue;
            auto* item = new QListWidgetItem(AnsiZuQString(GruppenAnzeigeText(*g)), s->CheckListBoxGruppen);
            item->setData(Qt::UserRole, AnsiZuQString(g->Name));
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }
    }
}

// Setting the time texts fires textChanged, so the bold marks follow the loaded values.
void TBPVSelektiveStatistikDialog::DatenAnzeigen() {
    const TBPVSelektiveStatistikDaten& d = *Daten;
    PfadFeldSetzen(EditErgebnisDateiname, d.ErgebnisDateiname);
    EditAbfahrtVon->setText(AnsiZuQString(StatistikZeitText(d.AbfahrtVon)));
    EditAbfahrtBis->setText(AnsiZuQString(StatistikZeitText(d.AbfahrtBis)));
    EditAnkunftVon->setText(AnsiZuQString(StatistikZeitText(d.AnkunftVon)));
    EditAnkunftBis->setText(AnsiZuQString(StatistikZeitText(d.AnkunftBis)));
    // findData returns -1 for a category not in the combo box, and std::max turns that into the
    // first item.
    Start.Kategorie->setCurrentIndex(std::max(0, Start.Kategorie->findData(d.StartKategorie)));
    Ziel.Kategorie->setCurrentIndex(std::max(0, Ziel.Kategorie->findData(d.ZielKategorie)));
    ListeFuellen(Start.ListBoxHaltestellen, d.StartHaltestellen, false);
    ListeFuellen(Ziel.ListBoxHaltestellen, d.ZielHaltestellen, false);
    ListeFuellen(Start.ListBoxSchulen, d.StartSchulen, true);
    ListeFuellen(Ziel.ListBoxSchulen, d.ZielSchulen, true);
    // Groups are ticked by name. A stored name with no row in the list is dropped, and it is gone
    // for good once DatenUebernehmen reads the lists back.
    for (auto [seite, gruppen] : {std::pair{&Start, &d.StartGruppen}, std::pair{&Ziel, &d.ZielGruppen}}) {
        QSignalBlocker sperre(seite->CheckListBoxGruppen);
        for (int i = 0; i < seite->CheckListBoxGruppen->count(); ++i) {
            QListWidgetItem* item = seite->CheckListBoxGruppen->item(i);
            const bool drin = gruppen->IndexOf(QStringZuAnsi(item->data(Qt::UserRole).toString())) >= 0;
            item->setCheckState(drin ? Qt::Checked : Qt::Unchecked);
        }
    }
    SteuerelementeAktualisieren();
}

// The bold font is the only record of whether this box restricts the time;
// SteuerelementeAktualisieren reads nothing else.
void TBPVSelektiveStatistikDialog::ZeitMarkieren(QLineEdit* edit, int unbeschraenkt) {
    QFont f = edit->font();
    f.setBold(::ZeitMarkiert(QStringZuAnsi(edit->text()), unbeschraenkt));
    edit->setFont(f);
}

void TBPVSelektiveStatistikDialog::ZeitSchritt(QLineEdit* edit, bool hoch) {
    // The free function ::ZeitSchritt works out the next value. setText then fires textChanged,
    // which updates the box's bold mark.
    edit->setText(AnsiZuQString(::ZeitSchritt(QStringZuAnsi(edit->text()), hoch)));
    SteuerelementeAktualisieren();
}

// Departure "von" in bold, for example, makes ab true, enables the departure Beliebig button and
// sets the caption to "Uhrzeiten (eingeschränkt)". Category 0 shows "(beliebig)" and hides all
// three panels; 1, 2 and 3 show the stops, schools and groups panel. In a list of 3 rows with row
// 2 current, Entfernen, Sortieren and "up" are enabled and "down" is not. With no current row,
// only Sortieren can be enabled.
void TBPVSelektiveStatistikDialog::SteuerelementeAktualisieren() {
    const bool ab = EditAbfahrtVon->font().bold() || EditAbfahrtBis->font().bold();
    const bool an = EditAnkunftVon->font().bold() || EditAnkunftBis->font().bold();
    ButtonAbfahrtBeliebig->setEnabled(ab);
    ButtonAnkunftBeliebig->setEnabled(an);
    auto tab = [this](QWidget* seite, const char* name, bool eingeschraenkt) {
        PageControlFilter->setTabText(PageControlFilter->indexOf(seite),
                                      AnsiZuQString(std::string(name) + (eingeschraenkt ? " (eingeschränkt)"
                                                                                        : " (beliebig)")));
    };
    tab(TabSheetUhrzeiten, "Uhrzeiten", ab || an);
    for (auto [s, name] : {std::pair{&Start, "Startort"}, std::pair{&Ziel, "Zielort"}}) {
        const int k = s->Kategorie->currentData().toInt();
        tab(s->Tab, name, k != 0);
        s->PanelHaltestellen->setVisible(k == 1);
        s->PanelSchulen->setVisible(k == 2);
        s->PanelGruppen->setVisible(k == 3);
    }
    for (TListe& l : Listen) {
        const int zeile = l.Liste->currentRow();
        const int n = l.Liste->count();
        l.Entfernen->setEnabled(zeile >= 0);
        l.Sortieren->setEnabled(n > 1);
        l.NachOben->setEnabled(zeile > 0);
        l.NachUnten->setEnabled(zeile >= 0 && zeile < n - 1);
    }
}

// A number of 0 or less means no stop was chosen. The new row is inserted below the current row,
// or appended when there is none, and then becomes current. Duplicates are not rejected.
void TBPVSelektiveStatistikDialog::HaltestelleHinzufuegen(QListWidget* liste) {
    const int nr = HaltestelleWahlen(this, 0, true);
    if (nr <= 0) return;
    const int zeile = liste->currentRow() >= 0 ? liste->currentRow() + 1 : liste->count();
    Eintrag(liste, zeile, Haltestellen ? Haltestellen->GetName(nr) : std::to_string(nr), nr);
    liste->setCurrentRow(zeile);
    SteuerelementeAktualisieren();
}

void TBPVSelektiveStatistikDialog::SchuleHinzufuegen(QListWidget* liste) {
    TStrInfo ort(Haltestellen);
    std::array<bool, 10> kategorien{};
    kategorien[7] = true;
    // Only kind 7 is allowed in the chooser, the same kind that SchulText reads back. Without a
    // choice or with a non-positive record number, the list stays unchanged.
    if (!OrtWahlen(this, &ort, "Schule hinzufügen", false, false, kategorien) || ort.Satznummer <= 0) return;
    const int zeile = liste->currentRow() >= 0 ? liste->currentRow() + 1 : liste->count();
    Eintrag(liste, zeile, ort.GetName(), ort.Satznummer);
    liste->setCurrentRow(zeile);
    SteuerelementeAktualisieren();
}

// Nothing is removed without a "Ja" to the question. Afterwards the same index is selected, or the
// new last row: removing row 2 of 3 selects row 1. An emptied list gets current row -1, which
// disables the row buttons.
void TBPVSelektiveStatistikDialog::EintragEntfernen(QListWidget* liste, bool schule) {
    QListWidgetItem* item = liste->currentItem();
    if (!item || Nummer(item) == 0) return;
    const std::string text = QStringZuAnsi(item->text());
    const std::string frage = schule ? "Soll die Schule/Einrichtung #BBB" + text + "#bbb aus der Liste entfernt werden?"
                                     : "Soll die Haltestelle #BBB" + text + "#bbb aus der Liste entfernt werden?";
    if (MyMessageDlg(frage, mdWarnung, Knopf(mbJa) | Knopf(mbNein), 0) != mrYes) return;
    const int zeile = liste->row(item);
    delete liste->takeItem(zeile);
    liste->setCurrentRow(std::min(zeile, liste->count() - 1));
    SteuerelementeAktualisieren();
}

void TBPVSelektiveStatistikDialog::NachOben(QListWidget* liste) {
    const int zeile = liste->currentRow();
    if (zeile <= 0) return;
    // takeItem and insertItem move the same item object, so its number moves with it and the
    // selection follows it.
    liste->insertItem(zeile - 1, liste->takeItem(zeile));
    liste->setCurrentRow(zeile - 1);
    SteuerelementeAktualisieren();
}

void TBPVSelektiveStatistikDialog::NachUnten(QListWidget* liste) {
    const int zeile = liste->currentRow();
    if (zeile < 0 || zeile >= liste->count() - 1) return;
    liste->insertItem(zeile + 1, liste->takeItem(zeile));
    liste->setCurrentRow(zeile + 1);
    SteuerelementeAktualisieren();
}

// After confirmation and a chosen file, the name is stored in the settings before the groups are
// loaded from it. Both checklists are then rebuilt, and all ticks are lost.
void TBPVSelektiveStatistikDialog::ButtonStartGruppenLadenClick() {
    if (MyMessageDlg("Wenn Sie neue Gruppen aus einer Datei laden, werden die Gruppenlisten für Start- und "
                     "Zielortfilter gelöscht und mit den neuen Gruppen gefüllt. Vorhandene Markierungen (Häkchen) "
                     "gehen dabei verloren.",
                     mdWarnung, Knopf(mbOK) | Knopf(mbAbbrechen), 0) != mrOk)
        return;
    TModalAnfrage anfrage;
    anfrage.Art = TModalArt::DateiOeffnen;
    anfrage.Filter = "CSV-Dateien (*.csv)|*.csv|Alle Dateien (*.*)|*.*";
    anfrage.DateiName = BPVEinstellungen ? BPVEinstellungen->GruppenFilename : std::string();
    if (ModalAusfuehren(anfrage) != mrOk || anfrage.DateiName.empty()) return;
    if (BPVEinstellungen) BPVEinstellungen->GruppenFilename = anfrage.DateiName;
    StatistikGruppenLaden(BPVDateiPfad(anfrage.DateiName));
    GruppenlistenFuellen();
    SteuerelementeAktualisieren();
}

bool TBPVSelektiveStatistikDialog::DatenUebernehmen() {
    const std::array<std::pair<QLineEdit*, const char*>, 4> zeiten = {{{EditAbfahrtVon, "Abfahrt von"},
                                                                        {EditAbfahrtBis, "Abfahrt bis"},
                                                                        {EditAnkunftVon, "Ankunft von"},
                                                                        {EditAnkunftBis, "Ankunft bis"}}};
    // All four times are checked first; the first invalid one aborts before anything is written to
    // Daten.
    for (const auto& [edit, feld] : zeiten)
        if (!UhrzeitPruefen(QStringZuAnsi(edit->text()), feld)) return false;
    TBPVSelektiveStatistikDaten& d = *Daten;
    d.ErgebnisDateiname = PfadFeldText(EditErgebnisDateiname);
    // An empty "von" box reads as 0 and an empty "bis" box as Ende, matching the values that
    // "Beliebig" writes.
    d.AbfahrtVon = UhrzeitLesenDef(QStringZuAnsi(EditAbfahrtVon->text()), 0);
    d.AbfahrtBis = UhrzeitLesenDef(QStringZuAnsi(EditAbfahrtBis->text()), Ende);
    d.AnkunftVon = UhrzeitLesenDef(QStringZuAnsi(EditAnkunftVon->text()), 0);
    d.AnkunftBis = UhrzeitLesenDef(QStringZuAnsi(EditAnkunftBis->text()), Ende);
    d.StartKategorie = Start.Kategorie->currentData().toInt();
    d.ZielKategorie = Ziel.Kategorie->currentData().toInt();
    ListeLesen(Start.ListBoxHaltestellen, d.StartHaltestellen);
    ListeLesen(Ziel.ListBoxHaltestellen, d.ZielHaltestellen);
    ListeLesen(Start.ListBoxSchulen, d.StartSchulen);
    ListeLesen(Ziel.ListBoxSchulen, d.ZielSchulen);
    GruppenLesen(Start.CheckListBoxGruppen, d.StartGruppen);
    GruppenLesen(Ziel.CheckListBoxGruppen, d.ZielGruppen);
    // Daten has already been overwritten when the check fails, but the caller's data takes the
    // copy only after an mrOk close.
    return SelektiveStatistikPruefen(d);
}

// The stored placement is used only when Left or Top is positive; otherwise the dialog is placed
// relative to the owner. DatenAnzeigen runs after Assign because it reads the copy.
bool SelektiveStatistikBearbeiten(QWidget* owner, TBPVSelektiveStatistikDaten& daten) {
    TBPVSelektiveStatistikDialog dialog(owner);
    dialog.adjustSize();
    const TWindowData* platz = DesktopEinstellungen ? &DesktopEinstellungen->BPVSelektiveStatistikFormData : nullptr;
    if (platz && (platz->Left > 0 || platz->Top > 0))
        DialogPlatzieren(&dialog, platz, true);
    else
        FormPositionieren(&dialog, owner, 1);
    dialog.Daten->Assign(daten);
    dialog.DatenAnzeigen();
    if (DialogModalZeigen(&dialog) != mrOk) return false;
    daten.Assign(*dialog.Daten);
    return true;
}

void SelektiveStatistikAusfuehren(QWidget* owner) {
    if (!BPVEinstellungen) return;
    // The groups are loaded before the dialog is created, because its constructor fills the group
    // checklists from them.
    StatistikGruppenLaden(BPVDateiPfad(BPVEinstellungen->GruppenFilename));
    if (!SelektiveStatistikBearbeiten(owner, BPVEinstellungen->SelektiveStatistikDaten)) return;
    std::optional<std::string> text;
    // The short message shown by the progress callback is closed on both the normal and the
    // exception path, and the exception is then rethrown.
    try {
        text = StatistikTextErmitteln(BPVEinstellungen->SelektiveStatistikDaten,
                                      [owner](const std::string& notiz) { KurzMeldungZeigen(owner, notiz); });
    } catch (...) {
        KurzMeldungSchliessen();
        throw;
    }
    KurzMeldungSchliessen();
    // Without a result text, no statistics window is opened.
    if (text) StatistikZeigen(owner, *text);
}
