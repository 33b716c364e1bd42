/*
 * Edits the calendar's day list in a grid dialog and writes it back to the calendar file.
 * KalenderBefehl reads all lines of the global calendar, and KalenderBearbeiten runs the dialog on
 * a copy held by TKalenderBearbeitung and copies it back only on OK. The user then chooses between
 * overwriting the file and saving elsewhere. Inside the dialog the model owns data, cursor and
 * selection: each command first pulls the grid's cursor and selection into the model
 * (AuswahlVomGrid), runs, and then redraws the grid from the model (GitterZeichnen). FZeichnet
 * marks a redraw so that the selection signals it fires are not read back.
 */
#include "timetable_window/ui/kalender/KalenderDialog.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>

#include "foundation/druck/Canvas.h"
#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Pfade.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/Benannt.h"
#include "foundation/ui/FormHelfer.h"
#include "foundation/ui/KurzMeldungForm.h"
#include "settings/ablage/Programmstart.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/kalender/FeiertagDefs.h"
#include "timetable/kalender/Sondertage.h"
#include "timetable_window/ui/fenster/EditorDialogTeile.h"
#include "timetable_window/ui/kalender/FeiertagDefsDialog.h"
#include "timetable_window/ui/kalender/KalenderTageDialoge.h"

namespace {

QColor KalenderQFarbe(TFarbe farbe) {
    return FarbeAlsQColor(farbe);
}

}  // namespace

// Wraps each menu command: a thrown exception is shown as an error message instead of leaving the
// dialog, and the grid is redrawn in either case, so it shows whatever the model holds after the
// command.
template <class F>
void TKalenderDialog::Befehl(F&& befehl) {
    AuswahlVomGrid();
    try {
        befehl();
    } catch (const std::exception& e) {
        MyMessageDlg(e.what(), mdFehler, Knopf(mbOK), 0);
    }
    GitterZeichnen();
}

TKalenderDialog::TKalenderDialog(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("KalenderDialog"));
    setWindowTitle(QStringLiteral("Kalender bearbeiten"));
    auto* layout = new QVBoxLayout(this);
    auto* menues = Benannt(new QMenuBar(this), "MainMenu");
    layout->setMenuBar(menues);
    // Each action is also stored in Aktionen under its object name, which is how Aktion, and
    // through it ZustaendeSetzen, finds it again.
    const auto neu = [&](QMenu* menu, const char* name, const char* text, auto handler) {
        auto* a = new QAction(AnsiZuQString(text), this);
        a->setObjectName(QString::fromLatin1(name));
        menu->addAction(a);
        Aktionen[name] = a;
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    using K = TKalenderBearbeitung;
    QMenu* kalender = menues->addMenu(QStringLiteral("Kalender"));
    neu(kalender, "ActionSondertagHinzufuegen", "Sondertag (Spalte) hinzufügen",
        [this] { Befehl([this] { Kalender.SondertagHinzufuegen(); }); });
    neu(kalender, "ActionTageHinzufugen", "Kalendertage hinzufügen...",
        [this] { ActionTageHinzufugenExecute(); });
    kalender->addSeparator();
    neu(kalender, "ActionOK", "Schließen und speichern", [this] { accept(); });
    neu(kalender, "ActionAbbrechen", "Abbrechen", [this] { reject(); });
    QMenu* bearbeiten = menues->addMenu(QStringLiteral("Bearbeiten"));
    neu(bearbeiten, "ActionSpalteKopieren", "Tage aus Spalte kopieren",
        [this] { Befehl([this] { Kalender.SpalteKopieren(); }); });
    neu(bearbeiten, "ActionSpalteEinfuegen", "Tage aus Spalte einfügen",
        [this] { Befehl([this] { Kalender.SpalteEinfuegen(); }); });
    bearbeiten->addSeparator();
    neu(bearbeiten, "ActionSpalteNachUnten", "Spalte nach unten verschieben",
        [this] { Befehl([this] { Kalender.SpalteNachUnten(); }); });
    neu(bearbeiten, "ActionSpalteNachOben", "Spalte nach oben verschieben",
        [this] { Befehl([this] { Kalender.SpalteNachOben(); }); });
    neu(bearbeiten, "ActionInvertieren", "Invertieren",
        [this] { Befehl([this] { Kalender.Invertieren(); }); });
    QMenu* setzen = menues->addMenu(QStringLiteral("Setzen"));
    // One row per colour command: the model method and the value passed to it (1 green, 2 red, 0
    // yellow, as the texts name them).
    const struct {
        const char* Name;
        const char* Text;
        void (K::*Befehl)(int);
        int Wert;
    } setzBefehle[] = {
        {"ActionAuswahlGruen", "Auswahl auf Grün", &K::AuswahlSetzen, 1},
        {"ActionAuswahlRot", "Auswahl auf Rot", &K::AuswahlSetzen, 2},
        {"ActionAuswahlGelb", "Auswahl auf Gelb", &K::AuswahlSetzen, 0},
        {"ActionBisHierGruen", "Bis hier auf Grün", &K::BisHierSetzen, 1},
        {"ActionBisHierRot", "Bis hier auf Rot", &K::BisHierSetzen, 2},
        {"ActionAbHierGruen", "Ab hier auf Grün", &K::AbHierSetzen, 1},
        {"ActionAbHierRot", "Ab hier auf Rot", &K::AbHierSetzen, 2},
        {"ActionSpalteGruen", "Ganze Spalte auf Grün", &K::GanzeSpalteSetzen, 1},
        {"ActionSpalteRot", "Ganze Spalte auf Rot", &K::GanzeSpalteSetzen, 2},
    };
    for (const auto& b : setzBefehle) {
        // The member pointer and value are copied into the lambda, because the table row they come
        // from exists only while the constructor runs.
        auto befehl = b.Befehl;
        const int wert = b.Wert;
        neu(setzen, b.Name, b.Text,
            [this, befehl, wert] { Befehl([this, befehl, wert] { (Kalender.*befehl)(wert); }); });
    }
    setzen->addSeparator();
    neu(setzen, "ActionTageManuell", "Tage als Text eingeben...", [this] { ActionTageManuellExecute(); });
    QMenu* tools = menues->addMenu(QStringLiteral("Tools"));
    neu(tools, "ActionFeiertagDefs", "Feiertage definieren", [this] { FeiertagsschemaBearbeiten(this); });
    neu(tools, "ActionMusterbitfeld", "Musterbitfeld für ShowBF", [this] { ActionMusterbitfeldExecute(); });

    auto* labels = new QHBoxLayout;
    LabelSondertagName = Benannt(new QLabel(this), "LabelSondertagName");
    LabelSondertag = Benannt(new QLabel(this), "LabelSondertag");
    LabelDatum = Benannt(new QLabel(this), "LabelDatum");
    labels->addWidget(LabelSondertagName);
    labels->addWidget(LabelSondertag, 1);
    labels->addWidget(LabelDatum);
    layout->addLayout(labels);

    DrawGridKalender = Benannt(new QTableWidget(this), "DrawGridKalender");
    DrawGridKalender->verticalHeader()->hide();
    DrawGridKalender->verticalHeader()->setDefaultSectionSize(18);
    DrawGridKalender->horizontalHeader()->setMinimumSectionSize(16);
    DrawGridKalender->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DrawGridKalender->setSelectionMode(QAbstractItemView::ContiguousSelection);
    layout->addWidget(DrawGridKalender, 1);
    connect(DrawGridKalender, &QTableWidget::itemSelectionChanged, this, [this] {
        // GitterZeichnen's own clearSelection, setCurrentCell and setRangeSelected fire this
        // signal; reading the half-restored grid back then would overwrite the model's selection.
        if (FZeichnet) return;
        AuswahlVomGrid();
        LabelsAktualisieren();
        ZustaendeSetzen();
    });
    auto* knoepfe = OkAbbrechenZeile(this, ButtonOK, ButtonAbbrechen);
    layout->addLayout(knoepfe);
    connect(ButtonOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(ButtonAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    resize(760, 560);
}

QAction* TKalenderDialog::Aktion(const char* name) const {
    const auto it = Aktionen.find(name);
    return it == Aktionen.end() ? nullptr : it->second;
}

// Runs the model's GitterFuellen before drawing; the first fill in KalenderBearbeiten and the
// adding of calendar days use this, while the other commands only redraw.
void TKalenderDialog::GitterFuellen() {
    Kalender.GitterFuellen();
    GitterZeichnen();
}

void TKalenderDialog::GitterZeichnen() {
    FZeichnet = true;
    using K = TKalenderBearbeitung;
    // The model's first FesteZeilen rows are not grid rows, so grid row z is model row z +
    // FesteZeilen.
    const int zeilen = Kalender.ZeilenAnzahl() - K::FesteZeilen;
    const int spalten = Kalender.SpaltenAnzahl();
    DrawGridKalender->setRowCount(zeilen);
    DrawGridKalender->setColumnCount(spalten);
    QStringList kopf;
    for (int s = 0; s < spalten; ++s) {
        const std::string oben = Kalender.Zelle(s, 0).Text;
        const std::string unten = Kalender.Zelle(s, 1).Text;
        // Model rows 0 and 1 form a two-line header; when row 0 is empty only row 1 is shown.
        kopf << AnsiZuQString(oben.empty() ? unten : oben + "\n" + unten);
    }
    DrawGridKalender->setHorizontalHeaderLabels(kopf);
    // Day columns get a fixed width of 21 pixels; the fixed columns are sized after their cells
    // are filled.
    for (int s = K::FesteSpalten; s < spalten; ++s) DrawGridKalender->setColumnWidth(s, 21);
    // Every cell item is created anew on each redraw, replacing the item of the previous draw.
    for (int z = 0; z < zeilen; ++z)
        for (int s = 0; s < spalten; ++s) {
            const TKalenderZelle zelle = Kalender.Zelle(s, z + K::FesteZeilen);
            auto* item = new QTableWidgetItem(AnsiZuQString(zelle.Text));
            if (zelle.Grund != clNone) item->setBackground(KalenderQFarbe(zelle.Grund));
            if (zelle.Schrift != clNone) item->setForeground(KalenderQFarbe(zelle.Schrift));
            item->setTextAlignment(zelle.Zentriert ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
            // Fixed columns always take the button colour, replacing any background the model gave
            // them.
            if (s < K::FesteSpalten) item->setBackground(palette().button());
            DrawGridKalender->setItem(z, s, item);
        }
    // The fixed columns as wide as their texts (at least their design widths).
    const int breiten[] = {48, 36, 64, 48, 48};
    for (int s = 0; s < K::FesteSpalten && s < spalten; ++s) {
        DrawGridKalender->resizeColumnToContents(s);
        DrawGridKalender->setColumnWidth(s, std::max(breiten[s], DrawGridKalender->columnWidth(s)));
    }
    DrawGridKalender->clearSelection();
    // The cursor is restored first; a range is selected only when it covers more than one cell, so
    // left 3, right 3, top 5, bottom 5 shows just the cursor cell.
    DrawGridKalender->setCurrentCell(Kalender.Zeile - K::FesteZeilen, Kalender.Spalte);
    if (Kalender.AuswahlRechts > Kalender.AuswahlLinks || Kalender.AuswahlUnten > Kalender.AuswahlOben)
        DrawGridKalender->setRangeSelected(
            QTableWidgetSelectionRange(Kalender.AuswahlOben - K::FesteZeilen, Kalender.AuswahlLinks,
                                       Kalender.AuswahlUnten - K::FesteZeilen, Kalender.AuswahlRechts),
            true);
    // Cleared before the labels and action states are refreshed, so the user's later selection
    // changes are read back again.
    FZeichnet = false;
    LabelsAktualisieren();
    ZustaendeSetzen();
}

void TKalenderDialog::AuswahlVomGrid() {
    using K = TKalenderBearbeitung;
    // Without a current cell the model keeps its cursor and selection unchanged.
    const int zeile = DrawGridKalender->currentRow();
    const int spalte = DrawGridKalender->currentColumn();
    if (zeile < 0 || spalte < 0) return;
    Kalender.Gehe(spalte, zeile + K::FesteZeilen);
    // Only the first range is taken, the only one ContiguousSelection lets the user make; with no
    // range the model's previous selection bounds stay.
    const auto bereiche = DrawGridKalender->selectedRanges();
    if (!bereiche.isEmpty()) {
        const QTableWidgetSelectionRange& b = bereiche.front();
        Kalender.AuswahlLinks = b.leftColumn();
        Kalender.AuswahlRechts = b.rightColumn();
        Kalender.AuswahlOben = b.topRow() + K::FesteZeilen;
        Kalender.AuswahlUnten = b.bottomRow() + K::FesteZeilen;
    }
}

void TKalenderDialog::LabelsAktualisieren() {
    LabelSondertagName->setText(AnsiZuQString(Kalender.SondertagNameText()));
    LabelSondertag->setText(AnsiZuQString(Kalender.SondertagText()));
    LabelDatum->setText(AnsiZuQString(Kalender.DatumText()));
}

void TKalenderDialog::ZustaendeSetzen() {
    for (const char* name : {"ActionAuswahlGruen", "ActionAuswahlRot", "ActionAuswahlGelb"})
        Aktion(name)->setEnabled(Kalender.Aktiviert(TKalenderBefehl::AuswahlGruen));
    Aktion("ActionSpalteEinfuegen")->setEnabled(Kalender.Aktiviert(TKalenderBefehl::SpalteEinfuegen));
}

void TKalenderDialog::ActionTageManuellExecute() {
    AuswahlVomGrid();
    TKalenderTageManuellDaten daten;
    // The prepared data takes the special day at the model's cursor, which is why the cursor is
    // pulled from the grid first.
    KalenderTageManuellVorbereiten(Kalender.Tage, Kalender.Sondertage, Kalender.AktuellerSondertag(), daten);
    if (!KalenderTageManuellAusfuehren(this, daten)) return;
    KalenderTageManuellAnwenden(Kalender.Tage, daten);
    GitterZeichnen();
}

void TKalenderDialog::ActionTageHinzufugenExecute() {
    AuswahlVomGrid();
    TKalendertageHinzufugenDaten daten;
    KalendertageHinzufugenVorbereiten(Kalender.Tage, daten);
    // The scheme file proposed is the last one used; the setting takes the chosen name only when
    // reading it yields a scheme.
    if (::ErweiterteEinstellungen) daten.FTSDateiname = ::ErweiterteEinstellungen->KalFTSFilename;
    if (!KalendertageHinzufugenAusfuehren(this, daten)) return;
    std::unique_ptr<TFeiertagDefs> schema = FeiertagsschemaLesen(daten.FTSDateiname);
    if (schema && ::ErweiterteEinstellungen) ::ErweiterteEinstellungen->KalFTSFilename = daten.FTSDateiname;
    // The days are added even when no scheme could be read, with a null scheme.
    KalendertageHinzufugen(Kalender.Tage, daten, schema.get());
    GitterFuellen();
}

void TKalenderDialog::ActionMusterbitfeldExecute() {
    // Without version data the validity period is empty and passed on that way; an empty pattern
    // means no traffic days were found for it.
    const std::string geltung = ::Versionsdaten ? ::Versionsdaten->Geltungszeit : std::string();
    const std::string muster = Kalender.Musterbitfeld(geltung);
    if (muster.empty()) {
        MyMessageDlg("Keine Verkehrstage für Geltungszeit " + geltung + " gefunden.", mdFehler, Knopf(mbOK),
                     0);
        return;
    }
    QGuiApplication::clipboard()->setText(AnsiZuQString(muster));
    KurzMeldungDreiSekunden(this,
                            "Musterbitfeld für Geltungszeit " + geltung + " in die Zwischenablage kopiert.");
}

bool KalenderBearbeiten(QWidget* fenster, TKalenderTagesListe& zeilen, const TSondertage* sondertage) {
    TKalenderDialog dialog(fenster);
    // The dialog works on a copy; the caller's list is replaced only after OK.
    dialog.Kalender.Tage.Assign(zeilen);
    dialog.Kalender.Sondertage = sondertage;
    EditorDialogPlatzieren(&dialog, fenster);
    // At least 760 × 560 pixels, whatever size the placement gave.
    dialog.resize(std::max(dialog.width(), 760), std::max(dialog.height(), 560));
    // The bounds of the last editing, moved to 64 pixels inside the screen when they lie beyond it.
    TWindowData* platz =
        ::DesktopEinstellungen ? &::DesktopEinstellungen->KalenderBearbeitenFormData : nullptr;
    if (platz && !platz->GetBounds().IstLeer()) {
        const TFormRechteck r = platz->GetBounds();
        QRect grenzen(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
        const QSize schirm = BildschirmGroesse();
        // Only a position beyond the right or bottom edge is moved: on a screen 1920 pixels wide a
        // saved left of 1900 becomes 1856.
        if (grenzen.left() > schirm.width() - 64) grenzen.moveLeft(schirm.width() - 64);
        if (grenzen.top() > schirm.height() - 64) grenzen.moveTop(schirm.height() - 64);
        dialog.setGeometry(grenzen);
    }
    dialog.GitterFuellen();
    const bool ok = EditorDialogAusfuehren(&dialog);
    // The bounds are saved whether the dialog ended with OK or not; a minimized dialog stores its
    // normal geometry, so it reopens at a usable size.
    if (platz) {
        const QRect g = dialog.isMinimized() ? dialog.normalGeometry() : dialog.geometry();
        // Stored as left, top, right, bottom, the inverse of the conversion made when reading.
        platz->SetBounds({g.left(), g.top(), g.left() + g.width(), g.top() + g.height()});
    }
    if (!ok) return false;
    zeilen.Assign(dialog.Kalender.Tage);
    return true;
}

bool KalenderSpeichernUnter(TQuoradaKalender& kalender, const TKalenderTagesListe& zeilen) {
    // Asks again after each failed write; only a cancel or an empty file name ends the loop, and
    // then nothing is saved.
    for (;;) {
        TModalAnfrage anfrage;
        anfrage.Art = TModalArt::DateiSpeichern;
        anfrage.Titel = "Kalender speichern unter";
        anfrage.StandardEndung = "txt";
        anfrage.Filter = "Kalender-Dateien (*.txt)|*.txt|Alle Dateien (*.*)|*.*";
        if (ModalAusfuehren(anfrage) != mrOk || anfrage.DateiName.empty()) return false;
        const std::string alt = kalender.Dateiname();
        try {
            // The calendar object is pointed at the new file just for the write and then back at
            // its old name, also after a failure, so the program keeps using the original file.
            kalender.DateinameSetzen(anfrage.DateiName);
            kalender.AlleZeilenSchreiben(&zeilen);
            kalender.DateinameSetzen(alt);
            return true;
        } catch (const std::exception& e) {
            kalender.DateinameSetzen(alt);
            MyMessageDlg(std::string("Fehler beim Speichern des Kalenders:\r\r") + e.what(), mdFehler,
                         Knopf(mbOK), 0);
        }
    }
}

void KalenderBefehl(QWidget* fenster) {
    // Without a loaded calendar the command does nothing.
    if (!::QuoradaKalender) return;
    std::unique_ptr<TKalenderTagesListe> zeilen;
    try {
        zeilen = ::QuoradaKalender->AlleZeilenLesen();
    } catch (const std::exception& e) {
        MyMessageDlg(e.what(), mdFehler, Knopf(mbOK), 0);
        return;
    }
    // Cancelling the editor saves nothing; the edited list exists only in zeilen.
    if (!KalenderBearbeiten(fenster, *zeilen, ::Sondertage)) return;
    const std::string datei = ::QuoradaKalender->Dateiname();
    const int antwort = MyMessageDlg("Soll die bestehende Kalenderdatei #BBB" + PfadFuerAnzeige(datei) +
                                         "#bbb mit den geänderten Daten überschrieben werden?\r\r" +
                                         "Klicken Sie auf Nein, wenn der Kalender in einer anderen Datei "
                                         "gespeichert werden soll. Eine andere "
                                         "Datei wird jedoch nicht vom Programm genutzt.",
                                     mdWarnung, Knopf(mbJa) | Knopf(mbNein), 0);
    // Only Yes overwrites and only No offers another file; any other answer saves nothing.
    if (antwort == mrYes) {
        // The file is replaced as a whole or not at all; a failure is reported with the file's name.
        try {
            ::QuoradaKalender->AlleZeilenSchreiben(zeilen.get());
        } catch (const std::exception& e) {
            MyMessageDlg("Fehler beim Speichern des Kalenders " + PfadFuerAnzeige(datei) + ":\r\r" + e.what(),
                         mdFehler, Knopf(mbOK), 0);
        }
    } else if (antwort == mrNo) {
        KalenderSpeichernUnter(*::QuoradaKalender, *zeilen);
    }
}
