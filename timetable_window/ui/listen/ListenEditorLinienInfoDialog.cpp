/*
 * Edits one line-information record. The constructor builds three areas: activity, position and
 * the four sticker measures on the left, the checkable list of timetable kinds on the right, and
 * lines, stops, posts and text below. DatensatzAnzeigen copies a TLinienInfoEingabe into the
 * widgets, and Eingabe reads them back into one, which FelderUebernehmen hands to
 * LinienInfoEingabeUebernehmen. A signal and explicit calls to AufkleberFelderSchalten keep the
 * sticker widgets' enabled state in step with the position index.
 */
#include "timetable_window/ui/listen/ListenEditorLinienInfoDialog.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QVBoxLayout>

#include "foundation/system/Text1252.h"
#include "foundation/ui/Benannt.h"
#include "timetable/linien/LinienInfos.h"
#include "timetable_window/ui/fenster/EditorDialogTeile.h"

TListenEditorLinienInfoDialog::TListenEditorLinienInfoDialog(QWidget* parent)
    : TListenEditorDatensatzDialog("Linieninfo", std::make_unique<TLinienInfo>(), parent) {
    setObjectName(QStringLiteral("ListenEditorLinienInfoDialog"));
    auto* layout = new QVBoxLayout(this);
    auto* oben = new QHBoxLayout;
    auto* links = new QGridLayout;

    CheckBoxAktiv = Benannt(new QCheckBox(AnsiZuQString("&Aktiv"), this), "CheckBoxAktiv");
    links->addWidget(CheckBoxAktiv, 0, 0, 1, 3);
    ComboBoxPosition = Benannt(new QComboBox(this), "ComboBoxPosition");
    // The combo's indices follow the order of LinienInfoPositionen, so a position stored and read
    // as an index maps to that list's entries.
    for (const TBuchstabenEintrag& p : LinienInfoPositionen())
        ComboBoxPosition->addItem(AnsiZuQString(p.Text));
    links->addWidget(Beschriftung(this, "&Position:", ComboBoxPosition), 1, 0);
    links->addWidget(ComboBoxPosition, 1, 1, 1, 2);

    const std::array<const char*, 4> texte = {"L&inks:", "&Oben:", "&Breite:", "H&öhe:"};
    const std::array<const char*, 4> namen = {"EditLinks", "EditOben", "EditBreite", "EditHoehe"};
    const std::array<const char*, 4> labelNamen = {"LabelLinks", "LabelOben", "LabelBreite", "LabelHoehe"};
    // Each sticker measure fills one grid row from row 2 on (label, edit, "cm"), so left lands in
    // row 2 and height in row 5. The three arrays share index i, which lets
    // AufkleberFelderSchalten switch a measure's three widgets together.
    for (std::size_t i = 0; i < 4; ++i) {
        EditAufkleber[i] = Eingabefeld(this, namen[i]);
        EditAufkleber[i]->setMaximumWidth(80);
        LabelAufkleber[i] = Beschriftung(this, texte[i], EditAufkleber[i]);
        LabelAufkleber[i]->setObjectName(QString::fromLatin1(labelNamen[i]));
        LabelAufkleberCm[i] = new QLabel(QStringLiteral("cm"), this);
        LabelAufkleberCm[i]->setObjectName(QString::fromLatin1(labelNamen[i]) + QStringLiteral("Cm"));
        const int zeile = static_cast<int>(i) + 2;
        links->addWidget(LabelAufkleber[i], zeile, 0);
        links->addWidget(EditAufkleber[i], zeile, 1);
        links->addWidget(LabelAufkleberCm[i], zeile, 2);
    }
    // Row 6 takes the spare height, keeping the sticker rows packed at the top when the list on
    // the right is taller.
    links->setRowStretch(6, 1);
    oben->addLayout(links);

    auto* rechts = new QVBoxLayout;
    CheckListBoxVerwendung = Benannt(new QListWidget(this), "CheckListBoxVerwendung");
    for (const TBuchstabenEintrag& art : LinienInfoFahrplanarten()) {
        auto* eintrag = new QListWidgetItem(AnsiZuQString(art.Text), CheckListBoxVerwendung);
        // The items are checkable but not editable, and each starts unchecked until
        // DatensatzAnzeigen sets it from the record.
        eintrag->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        eintrag->setCheckState(Qt::Unchecked);
    }
    // The width is the widest item text plus a 40-pixel margin.
    CheckListBoxVerwendung->setMinimumWidth(CheckListBoxVerwendung->sizeHintForColumn(0) + 40);
    // All fourteen kinds in view.
    CheckListBoxVerwendung->setMinimumHeight(CheckListBoxVerwendung->count() *
                                                 CheckListBoxVerwendung->sizeHintForRow(0) +
                                             2 * CheckListBoxVerwendung->frameWidth() + 2);
    rechts->addWidget(Beschriftung(this, "&Verwendung einschränken auf:", CheckListBoxVerwendung));
    rechts->addWidget(CheckListBoxVerwendung);
    // Stretch 1 gives the list all extra width of the upper row.
    oben->addLayout(rechts, 1);
    layout->addLayout(oben);

    auto* unten = new QGridLayout;
    MemoLinien = Benannt(new QPlainTextEdit(this), "MemoLinien");
    MemoLinien->setFixedHeight(52);
    EditHaltestellen = Eingabefeld(this, "EditHaltestellen");
    EditMasten = Eingabefeld(this, "EditMasten");
    MemoText = Benannt(new QPlainTextEdit(this), "MemoText");
    MemoText->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    MemoText->setFixedHeight(68);
    unten->addWidget(Beschriftung(this, "&Linien:", MemoLinien), 0, 0, Qt::AlignTop);
    unten->addWidget(MemoLinien, 0, 1);
    unten->addWidget(Beschriftung(this, "&Haltestellen:", EditHaltestellen), 1, 0);
    unten->addWidget(EditHaltestellen, 1, 1);
    // The long label spans both columns of row 2, so the posts field sits alone in row 3, aligned
    // under the other edits.
    unten->addWidget(Beschriftung(this, "&Masten (abc...)/Abfahrtsbereiche (ABC...):", EditMasten), 2, 0, 1,
                     2);
    unten->addWidget(EditMasten, 3, 1);
    unten->addWidget(Beschriftung(this, "&Text:", MemoText), 4, 0, Qt::AlignTop);
    unten->addWidget(MemoText, 4, 1);
    unten->setColumnStretch(1, 1);
    layout->addLayout(unten);

    KnopfzeileAnfuegen(layout);
    // This is connected only after the combo is filled and the sticker widgets exist. Adding the
    // first item changes the index, and a slot running then would reach the still-null sticker
    // pointers.
    connect(ComboBoxPosition, &QComboBox::currentIndexChanged, this, [this] { AufkleberFelderSchalten(); });
    // The first call matches the sticker widgets to the combo's starting index, since no change
    // signal has fired for it.
    AufkleberFelderSchalten();
}

void TListenEditorLinienInfoDialog::AufkleberFelderSchalten() {
    // The index alone decides, through LinienInfoAufkleberAktiv, and that one flag enables or
    // disables all twelve sticker widgets.
    const bool aktiv = LinienInfoAufkleberAktiv(ComboBoxPosition->currentIndex());
    for (std::size_t i = 0; i < 4; ++i) {
        EditAufkleber[i]->setEnabled(aktiv);
        LabelAufkleber[i]->setEnabled(aktiv);
        LabelAufkleberCm[i]->setEnabled(aktiv);
    }
}

void TListenEditorLinienInfoDialog::DatensatzAnzeigen() {
    const auto* info = dynamic_cast<const TLinienInfo*>(Datensatz.get());
    if (!info) return;
    const TLinienInfoEingabe e = LinienInfoEingabeAnzeigen(*info);
    CheckBoxAktiv->setChecked(e.Aktiv);
    ComboBoxPosition->setCurrentIndex(e.Position);
    // Items past the end of e.Verwendung are unchecked. With three stored flags and a longer list,
    // items 0 to 2 follow the flags and the rest are cleared.
    for (int i = 0; i < CheckListBoxVerwendung->count(); ++i)
        CheckListBoxVerwendung->item(i)->setCheckState(static_cast<std::size_t>(i) < e.Verwendung.size() &&
                                                               e.Verwendung[static_cast<std::size_t>(i)]
                                                           ? Qt::Checked
                                                           : Qt::Unchecked);
    for (std::size_t i = 0; i < 4; ++i) EditAufkleber[i]->setText(AnsiZuQString(e.Aufkleber[i]));
    MemoLinien->setPlainText(AnsiZuQString(e.Linien));
    EditHaltestellen->setText(AnsiZuQString(e.Haltestellen));
    EditMasten->setText(AnsiZuQString(e.Masten));
    MemoText->setPlainText(AnsiZuQString(e.Text));
    // This is called again because setCurrentIndex emits no change signal when the record's
    // position equals the current index.
    AufkleberFelderSchalten();
}

TLinienInfoEingabe TListenEditorLinienInfoDialog::Eingabe() const {
    TLinienInfoEingabe e;
    e.Aktiv = CheckBoxAktiv->isChecked();
    e.Position = ComboBoxPosition->currentIndex();
    // One flag is pushed per list item in list order, so Verwendung always has as many entries as
    // the list, whatever the record held.
    for (int i = 0; i < CheckListBoxVerwendung->count(); ++i)
        e.Verwendung.push_back(CheckListBoxVerwendung->item(i)->checkState() == Qt::Checked);
    for (std::size_t i = 0; i < 4; ++i) e.Aufkleber[i] = QStringZuAnsi(EditAufkleber[i]->text());
    e.Linien = QStringZuAnsi(MemoLinien->toPlainText());
    e.Haltestellen = QStringZuAnsi(EditHaltestellen->text());
    e.Masten = QStringZuAnsi(EditMasten->text());
    e.Text = QStringZuAnsi(MemoText->toPlainText());
    return e;
}

bool TListenEditorLinienInfoDialog::FelderUebernehmen() {
    auto* info = dynamic_cast<TLinienInfo*>(Datensatz.get());
    // A wrong record type returns false without reading any field. Otherwise the takeover's result
    // is returned.
    return info && LinienInfoEingabeUebernehmen(Eingabe(), *info);
}

bool LinienInfoDatensatzBearbeiten(QWidget* editor, TQDSRec* datensatz, bool nurAnsicht, int& navigation,
                                   bool mitNavigation) {
    // Entry point for the list editor, running this dialog type through the shared template.
    return ListenEditorDatensatzBearbeiten<TListenEditorLinienInfoDialog>(editor, datensatz, nurAnsicht,
                                                                          navigation, mitNavigation);
}
