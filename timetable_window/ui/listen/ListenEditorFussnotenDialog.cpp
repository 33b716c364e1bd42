/*
 * Edits one footnote record with three group boxes: general fields, restricted sections, and the
 * replacements used when a late trip is carried to the next day. The combo boxes are filled from
 * the TFussnotenAuswahl lists in Auswahl, and the same Auswahl converts both ways.
 * FussnotenEingabeAnzeigen produces the shown text, and FussnotenEingabeUebernehmen writes the
 * typed text back. FussnoteDatensatzBearbeiten sets FussnotenTabelle through its hook.
 * DatensatzAnzeigen reads that table to rebuild the replacement lists, so the table must be set
 * before a record is shown. The number and letter previews are redrawn by VorschauAktualisieren
 * whenever number, letter, colour or period change.
 */
#include "timetable_window/ui/listen/ListenEditorFussnotenDialog.h"

#include <QtGui/QPainter>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

#include "foundation/druck/Canvas.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/Benannt.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/fussnoten/Fussnoten.h"

namespace {

// The names (or abbreviations) of traffic-day types 1 to 3 from the extended settings, their defaults
// without them.
std::array<std::string, 3> Verkehrstage(bool abkuerzungen) {
    // A local default set stands in when no global extended settings exist, so the labels always
    // have names.
    TErweiterteEinstellungen vorgabe;
    const TErweiterteEinstellungen* e = ::ErweiterteEinstellungen;
    if (!e) {
        vorgabe.SetDefaults();
        e = &vorgabe;
    }
    const auto& liste = abkuerzungen ? e->VTageAbk : e->VTageNamen;
    // Entries 1 to 3 are used and entry 0 is skipped, so each list needs at least four entries.
    return {liste[1], liste[2], liste[3]};
}

QLabel* Beschriftung(QWidget* eltern, const char* name, const std::string& text, QWidget* feld) {
    auto* label = Benannt(new QLabel(AnsiZuQString(text), eltern), name);
    // The buddy makes the label's mnemonic move focus to the field.
    label->setBuddy(feld);
    return label;
}

QComboBox* Auswahlfeld(QWidget* eltern, const char* name) {
    auto* box = Benannt(new QComboBox(eltern), name);
    // Editable with NoInsert: the user may type a value not in the list, and pressing Enter does
    // not add it as an item.
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    return box;
}

std::string Text(const QLineEdit* edit) {
    return QStringZuAnsi(edit->text());
}

std::string Text(const QComboBox* box) {
    return QStringZuAnsi(box->currentText());
}

}  // namespace

// ---- preview ----

TFussnotenVorschau::TFussnotenVorschau(bool rund, QWidget* parent) : QWidget(parent), FRund(rund) {
    // A round preview is 22 by 22 (the letter); a box is 40 by 22 (the number).
    setFixedSize(rund ? 22 : 40, 22);
}

void TFussnotenVorschau::Setzen(const QString& text, const QColor& farbe) {
    FText = text;
    FFarbe = farbe;
    update();
}

void TFussnotenVorschau::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    // The shape is inset by one pixel so its antialiased edge is not cut off at the widget border.
    const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    if (FRund)
        painter.drawEllipse(r);
    else
        painter.drawRect(r);
    QFont f = font();
    f.setBold(true);
    painter.setFont(f);
    painter.setPen(FFarbe);
    // The text is centred over the whole widget, on top of the black shape, in the colour from
    // Setzen.
    painter.drawText(rect(), Qt::AlignCenter, FText);
}

// ---- dialog ----

TListenEditorFussnotenDialog::TListenEditorFussnotenDialog(QWidget* parent)
    : TListenEditorDatensatzDialog("Fußnote", std::make_unique<TFussnote>(), parent) {
    setObjectName(QStringLiteral("ListenEditorFussnotenDialog"));
    // Function names are built from the full traffic-day names, not the abbreviations.
    Auswahl.Funktionen = FussnotenFunktionsListe(Verkehrstage(false));
    // With a null table, a first replacement list exists before any record is known;
    // DatensatzAnzeigen rebuilds it.
    Auswahl.Ersatz = FussnotenErsatzListe(nullptr);

    auto* layout = new QVBoxLayout(this);

    // General fields.
    auto* allgemein = Benannt(new QGroupBox(AnsiZuQString("Allgemein"), this), "GroupBoxAllgemein");
    auto* a = new QGridLayout(allgemein);
    EditNummer = Benannt(new QLineEdit(allgemein), "EditNummer");
    EditNummer->setMaximumWidth(80);
    ComboBoxBuchstabe = Auswahlfeld(allgemein, "ComboBoxBuchstabe");
    // Letters are added as plain items without item data, unlike the lists filled through
    // ListeFuellen.
    for (const std::string& b : FussnotenBuchstabenListe()) ComboBoxBuchstabe->addItem(AnsiZuQString(b));
    ComboBoxFarbe = Auswahlfeld(allgemein, "ComboBoxFarbe");
    ListeFuellen(ComboBoxFarbe, Auswahl.Farben);
    EditText = Benannt(new QLineEdit(allgemein), "EditText");
    EditSondertext = Benannt(new QLineEdit(allgemein), "EditSondertext");
    ComboBoxFunktion = Auswahlfeld(allgemein, "ComboBoxFunktion");
    ListeFuellen(ComboBoxFunktion, Auswahl.Funktionen);
    // The object names keep "Shape", so lookups by name use these names and not the member names.
    VorschauNummer = Benannt(new TFussnotenVorschau(false, allgemein), "ShapeNummer");
    VorschauBuchstabe = Benannt(new TFussnotenVorschau(true, allgemein), "ShapeBuchstabe");
    a->addWidget(Beschriftung(allgemein, "LabelNummer", "&Nummer:", EditNummer), 0, 0);
    a->addWidget(EditNummer, 0, 1);
    a->addWidget(VorschauNummer, 0, 2);
    a->addWidget(Beschriftung(allgemein, "LabelBuchstabe", "Buc&hstabe:", ComboBoxBuchstabe), 0, 3);
    a->addWidget(ComboBoxBuchstabe, 0, 4);
    a->addWidget(VorschauBuchstabe, 0, 5);
    a->addWidget(Beschriftung(allgemein, "LabelFarbe", "Fa&rbe:", ComboBoxFarbe), 1, 0);
    a->addWidget(ComboBoxFarbe, 1, 1, 1, 2);
    a->addWidget(Beschriftung(allgemein, "LabelText", "&Text:", EditText), 2, 0);
    a->addWidget(EditText, 2, 1, 1, 5);
    a->addWidget(Beschriftung(allgemein, "LabelSondertext", "Sonderte&xt:", EditSondertext), 3, 0);
    a->addWidget(EditSondertext, 3, 1, 1, 5);
    a->addWidget(Beschriftung(allgemein, "LabelFunktion", "Interne Fußnotenfun&ktion:", ComboBoxFunktion), 4,
                 0);
    a->addWidget(ComboBoxFunktion, 4, 1, 1, 5);
    a->setColumnStretch(4, 1);
    layout->addWidget(allgemein);

    // Restricted sections and period.
    auto* einschraenkung = Benannt(new QGroupBox(AnsiZuQString("Betriebseinschränkungen"), this),
                                   "GroupBoxBetriebseinschraenkungen");
    auto* e = new QVBoxLayout(einschraenkung);
    // Builds one restricted section and writes the created fields back through the three pointer
    // references.
    const auto abschnitt = [&](int n, const char* titel, const char* tageText, const char* vonText,
                               const char* bisText, QLineEdit*& tage, QLineEdit*& von, QLineEdit*& bis) {
        const std::string nr = std::to_string(n);
        auto* gruppe = new QGroupBox(AnsiZuQString(titel), einschraenkung);
        gruppe->setObjectName(QStringLiteral("GroupBoxAbschnitt") + QString::number(n));
        auto* g = new QGridLayout(gruppe);
        tage = new QLineEdit(gruppe);
        tage->setObjectName(QStringLiteral("EditBetriebstage") + QString::number(n));
        von = new QLineEdit(gruppe);
        von->setObjectName(QStringLiteral("EditVonHSt") + QString::number(n));
        bis = new QLineEdit(gruppe);
        bis->setObjectName(QStringLiteral("EditBisHSt") + QString::number(n));
        // The stop fields are kept narrow, and column 4 stretches so the operating-day field takes
        // the spare width.
        von->setMaximumWidth(80);
        bis->setMaximumWidth(80);
        auto* labelTage = new QLabel(AnsiZuQString(tageText), gruppe);
        labelTage->setObjectName(AnsiZuQString("LabelBetriebstage" + nr));
        labelTage->setBuddy(tage);
        auto* labelVon = new QLabel(AnsiZuQString(vonText), gruppe);
        labelVon->setObjectName(AnsiZuQString("LabelVonHSt" + nr));
        labelVon->setBuddy(von);
        auto* labelBis = new QLabel(AnsiZuQString(bisText), gruppe);
        labelBis->setObjectName(AnsiZuQString("LabelBisHSt" + nr));
        labelBis->setBuddy(bis);
        g->addWidget(labelTage, 0, 0);
        g->addWidget(tage, 0, 1, 1, 4);
        g->addWidget(labelVon, 1, 0);
        g->addWidget(von, 1, 1);
        g->addWidget(labelBis, 1, 2);
        g->addWidget(bis, 1, 3);
        g->setColumnStretch(4, 1);
        e->addWidget(gruppe);
    };
    // The two sections use different mnemonic letters so every field has its own shortcut.
    abschnitt(1, "1. Abschnitt:", "&Betriebstage:", "Haltestellen &von", "b&is", EditBetriebstage1,
              EditVonHSt1, EditBisHSt1);
    abschnitt(2, "2. Abschnitt:", "B&etriebstage:", "Haltestellen v&on", "bi&s", EditBetriebstage2,
              EditVonHSt2, EditBisHSt2);
    auto* periodeZeile = new QHBoxLayout;
    ComboBoxPeriode = Auswahlfeld(einschraenkung, "ComboBoxPeriode");
    ListeFuellen(ComboBoxPeriode, Auswahl.Perioden);
    periodeZeile->addWidget(Beschriftung(einschraenkung, "LabelPeriode", "Periode:", ComboBoxPeriode));
    periodeZeile->addWidget(ComboBoxPeriode);
    periodeZeile->addWidget(Benannt(new QLabel(AnsiZuQString("(nur für Aushangfahrpläne)"), einschraenkung),
                                    "LabelPeriodeHinweis"));
    periodeZeile->addStretch();
    e->addLayout(periodeZeile);
    layout->addWidget(einschraenkung);

    // Carry-over of late trips.
    auto* uebertrag = Benannt(new QGroupBox(AnsiZuQString("Übertrag von Spätfahrten auf Folgetag"), this),
                              "GroupBoxUebertrag");
    auto* u = new QGridLayout(uebertrag);
    u->addWidget(Benannt(new QLabel(AnsiZuQString("Diese Fußnote bei Übertrag ersetzen durch:"), uebertrag),
                         "LabelErsetzen"),
                 0, 0, 1, 2);
    // Abbreviations of traffic-day types 1 to 3 fill the three replacement labels, in the same
    // order as the combo boxes.
    const std::array<std::string, 3> abk = Verkehrstage(true);
    const std::array<const char*, 3> formate = {"&Auf %s:", "A&uf %s:", "Au&f %s:"};
    const std::array<const char*, 3> namen = {"ComboBoxErsatzMF", "ComboBoxErsatzSA", "ComboBoxErsatzSO"};
    const std::array<const char*, 3> labelNamen = {"LabelErsatzMF", "LabelErsatzSA", "LabelErsatzSO"};
    for (std::size_t i = 0; i < 3; ++i) {
        ComboBoxErsatz[i] = Auswahlfeld(uebertrag, namen[i]);
        ComboBoxErsatz[i]->setMinimumWidth(260);
        std::string text = formate[i];
        // Each format contains "%s" once, so find succeeds; with an abbreviation "AB", "&Auf %s:"
        // becomes "&Auf AB:".
        text.replace(text.find("%s"), 2, abk[i]);
        u->addWidget(Beschriftung(uebertrag, labelNamen[i], text, ComboBoxErsatz[i]), static_cast<int>(i) + 1,
                     0);
        u->addWidget(ComboBoxErsatz[i], static_cast<int>(i) + 1, 1);
    }
    u->setColumnStretch(1, 1);
    layout->addWidget(uebertrag);

    KnopfzeileAnfuegen(layout);

    // Number edits and the three combo boxes redraw the previews; the call after connecting draws
    // the empty state once.
    connect(EditNummer, &QLineEdit::textChanged, this, [this] { VorschauAktualisieren(); });
    for (QComboBox* box : {ComboBoxBuchstabe, ComboBoxFarbe, ComboBoxPeriode})
        connect(box, &QComboBox::currentTextChanged, this, [this] { VorschauAktualisieren(); });
    VorschauAktualisieren();
}

// Refills the box and keeps what the user had typed: the text is saved, the items replaced (with
// Wert as item data), the selection cleared, and the text restored.
void TListenEditorFussnotenDialog::ListeFuellen(QComboBox* box, const TAuswahlListe& liste) {
    const QString text = box->currentText();
    box->clear();
    for (const TAuswahlEintrag& eintrag : liste) box->addItem(AnsiZuQString(eintrag.Text), eintrag.Wert);
    box->setCurrentIndex(-1);
    box->setEditText(text);
}

void TListenEditorFussnotenDialog::DatensatzAnzeigen() {
    // Rebuilt per record because the record's table, and so its footnotes, can differ from call to
    // call.
    Auswahl.Ersatz = FussnotenErsatzListe(FussnotenTabelle);
    for (QComboBox* box : ComboBoxErsatz) ListeFuellen(box, Auswahl.Ersatz);
    const auto* fussnote = dynamic_cast<const TFussnote*>(Datensatz.get());
    // A record of another type leaves the fields as they were, although the replacement lists have
    // already been refilled.
    if (!fussnote) return;
    const TFussnotenEingabe e = FussnotenEingabeAnzeigen(*fussnote, Auswahl);
    // Empty text clears the selection; text not in the list also gives index -1, but it still
    // appears in the edit field so unlisted values stay visible.
    const auto setzen = [](QComboBox* box, const std::string& text) {
        const int pos = box->findText(AnsiZuQString(text), Qt::MatchExactly);
        box->setCurrentIndex(text.empty() ? -1 : pos);
        box->setEditText(AnsiZuQString(text));
    };
    EditNummer->setText(AnsiZuQString(e.Nummer));
    setzen(ComboBoxBuchstabe, e.Buchstabe);
    setzen(ComboBoxFarbe, e.Farbe);
    EditText->setText(AnsiZuQString(e.Text));
    EditSondertext->setText(AnsiZuQString(e.Sondertext));
    setzen(ComboBoxFunktion, e.Funktion);
    EditBetriebstage1->setText(AnsiZuQString(e.Betriebstage1));
    EditVonHSt1->setText(AnsiZuQString(e.Von1));
    EditBisHSt1->setText(AnsiZuQString(e.Bis1));
    EditBetriebstage2->setText(AnsiZuQString(e.Betriebstage2));
    EditVonHSt2->setText(AnsiZuQString(e.Von2));
    EditBisHSt2->setText(AnsiZuQString(e.Bis2));
    setzen(ComboBoxPeriode, e.Periode);
    for (std::size_t i = 0; i < 3; ++i) setzen(ComboBoxErsatz[i], e.Ersatz[i]);
    // Long texts show their beginning.
    for (QLineEdit* edit : findChildren<QLineEdit*>()) edit->setCursorPosition(0);
    // Called explicitly, because with unchanged texts no change signal fires.
    VorschauAktualisieren();
}

TFussnotenEingabe TListenEditorFussnotenDialog::Eingabe() const {
    TFussnotenEingabe e;
    e.Nummer = Text(EditNummer);
    e.Buchstabe = Text(ComboBoxBuchstabe);
    e.Farbe = Text(ComboBoxFarbe);
    e.Text = Text(EditText);
    e.Sondertext = Text(EditSondertext);
    e.Funktion = Text(ComboBoxFunktion);
    e.Betriebstage1 = Text(EditBetriebstage1);
    e.Von1 = Text(EditVonHSt1);
    e.Bis1 = Text(EditBisHSt1);
    e.Betriebstage2 = Text(EditBetriebstage2);
    e.Von2 = Text(EditVonHSt2);
    e.Bis2 = Text(EditBisHSt2);
    e.Periode = Text(ComboBoxPeriode);
    for (std::size_t i = 0; i < 3; ++i) e.Ersatz[i] = Text(ComboBoxErsatz[i]);
    return e;
}

void TListenEditorFussnotenDialog::VorschauAktualisieren() {
    // A result of 0 hides the letter preview and empties its text.
    const char buchstabe = FussnotenVorschauBuchstabe(Text(ComboBoxBuchstabe));
    VorschauBuchstabe->setVisible(buchstabe != 0);
    VorschauBuchstabe->Setzen(buchstabe ? AnsiZuQString(std::string(1, buchstabe)) : QString(), Qt::white);
    // The colour comes from the typed text, resolved through the colour choices and the global
    // colour tables.
    const TFarbe farbe = FussnotenVorschauFarbe(Text(ComboBoxFarbe), Auswahl.Farben, ::FarbTabellen);
    VorschauNummer->Setzen(EditNummer->text(), FarbeAlsQColor(farbe));
}

bool TListenEditorFussnotenDialog::FelderUebernehmen() {
    auto* fussnote = dynamic_cast<TFussnote*>(Datensatz.get());
    // False when the record has the wrong type or the conversion rejects the input.
    return fussnote && FussnotenEingabeUebernehmen(Eingabe(), Auswahl, *fussnote);
}

bool FussnoteDatensatzBearbeiten(QWidget* editor, TQDSRec* datensatz, bool nurAnsicht, int& navigation,
                                 bool mitNavigation) {
    return ListenEditorDatensatzBearbeiten<TListenEditorFussnotenDialog>(
        editor, datensatz, nurAnsicht, navigation, mitNavigation,
        [datensatz](TListenEditorFussnotenDialog& d) {
            // Runs on the dialog before use; when the record's table is not a footnote table, the
            // cast gives null and the replacement choices come from FussnotenErsatzListe(nullptr).
            d.FussnotenTabelle = dynamic_cast<const TFussnoten*>(datensatz->Tabelle);
        });
}
