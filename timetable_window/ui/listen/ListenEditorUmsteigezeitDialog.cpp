/*
 * Builds the record dialog of one transfer time, plus a spin field whose typed text is read
 * through MinutenLesen instead of QSpinBox's own parsing. DatensatzAnzeigen fills the controls
 * from the record via UmsteigezeitEingabeAnzeigen. Eingabe gathers them into a
 * TUmsteigezeitEingabe, and FelderUebernehmen hands that to UmsteigezeitEingabeUebernehmen, which
 * alone writes into the record. UmsteigezeitDatensatzBearbeiten runs the dialog through the list
 * editors' shared template.
 */
#include "timetable_window/ui/listen/ListenEditorUmsteigezeitDialog.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include "foundation/system/Text1252.h"
#include "foundation/ui/Benannt.h"
#include "timetable/umsteigen/Umsteigezeiten.h"
#include "timetable_window/ui/fenster/EditorDialogTeile.h"

// ---- minutes ----

TMinutenDrehfeld::TMinutenDrehfeld(QWidget* parent) : QSpinBox(parent) {
    // The range is symmetric around zero so negative minutes can be shown, and the start value 0
    // lies inside it.
    setRange(-MindestzeitGrenze, MindestzeitGrenze);
    setValue(0);
}

// Typing is blocked only for Invalid. A blank text or a lone sign stays Intermediate so typing can
// go on. A parsed text is Acceptable only in the number's canonical form: "+15" reads as 15, and
// "15" equals the text after the sign, so it is Acceptable; "007" reads as 7, "7" differs, so it
// stays Intermediate until fixup.
QValidator::State TMinutenDrehfeld::validate(QString& text, int&) const {
    const QString t = text.trimmed();
    if (t.isEmpty() || t == QStringLiteral("-") || t == QStringLiteral("+")) return QValidator::Intermediate;
    for (int i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        // QChar::isDigit also accepts non-ASCII digits, which this check shuts out.
        if (c.isDigit() && c.unicode() < 128) continue;
        if (i == 0 && (c == u'-' || c == u'+')) continue;
        return QValidator::Invalid;
    }
    // The field's current value is passed along to MinutenLesen together with the text.
    const int wert = MinutenLesen(QStringZuAnsi(t), value());
    return QString::number(wert) == t || (t.startsWith(u'+') && QString::number(wert) == t.mid(1))
               ? QValidator::Acceptable
               : QValidator::Intermediate;
}

// Qt calls fixup when editing ends on a text that is not Acceptable; the text becomes the
// canonical number, so "007" turns into "7".
void TMinutenDrehfeld::fixup(QString& text) const {
    text = QString::number(MinutenLesen(QStringZuAnsi(text), value()));
}

// Reads the same way as validate and fixup, so the value taken and the text accepted always agree.
int TMinutenDrehfeld::valueFromText(const QString& text) const {
    return MinutenLesen(QStringZuAnsi(text), value());
}

// ---- dialog ----

TListenEditorUmsteigezeitDialog::TListenEditorUmsteigezeitDialog(QWidget* parent)
    : TListenEditorDatensatzDialog("Umsteigezeiten", std::make_unique<TUmsteigezeit>(), parent) {
    setObjectName(QStringLiteral("ListenEditorUmsteigezeitDialog"));
    auto* layout = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    CheckBoxAktiv = Benannt(new QCheckBox(AnsiZuQString("&Aktiv"), this), "CheckBoxAktiv");
    CheckBoxNacht = Benannt(new QCheckBox(AnsiZuQString("Nur für nachts"), this), "CheckBoxNacht");
    auto* haken = new QHBoxLayout;
    haken->addWidget(CheckBoxAktiv);
    haken->addSpacing(24);
    haken->addWidget(CheckBoxNacht);
    haken->addStretch();
    // The two check boxes share the first row across all three grid columns.
    g->addLayout(haken, 0, 0, 1, 3);

    EditHaltestelle = Eingabefeld(this, "EditHaltestelle");
    EditHaltestelle->setMaximumWidth(90);
    g->addWidget(Beschriftung(this, "&Haltestelle:", EditHaltestelle), 1, 0);
    g->addWidget(EditHaltestelle, 1, 1, Qt::AlignLeft);
    EditLinien1 = Eingabefeld(this, "EditLinien1");
    ButtonHilfeLinien1 = KleinerKnopf(this, "ButtonHilfeLinien1", QStringLiteral("?"));
    g->addWidget(Beschriftung(this, "&Linien 1:", EditLinien1), 2, 0);
    g->addWidget(EditLinien1, 2, 1);
    g->addWidget(ButtonHilfeLinien1, 2, 2);
    EditLinien2 = Eingabefeld(this, "EditLinien2");
    ButtonHilfeLinien2 = KleinerKnopf(this, "ButtonHilfeLinien2", QStringLiteral("?"));
    g->addWidget(Beschriftung(this, "L&inien 2:", EditLinien2), 3, 0);
    g->addWidget(EditLinien2, 3, 1);
    g->addWidget(ButtonHilfeLinien2, 3, 2);

    SpinEditMindestzeit = Benannt(new TMinutenDrehfeld(this), "SpinEditMindestzeit");
    SpinEditMindestzeit->setMinimumWidth(90);
    auto* minuten = new QHBoxLayout;
    minuten->addWidget(SpinEditMindestzeit);
    minuten->addWidget(Benannt(new QLabel(QStringLiteral("Minuten"), this), "LabelMinuten"));
    minuten->addStretch();
    g->addWidget(Beschriftung(this, "&Mindestzeit:", SpinEditMindestzeit), 4, 0);
    g->addLayout(minuten, 4, 1, 1, 2);
    EditBemerkung = Eingabefeld(this, "EditBemerkung");
    g->addWidget(Beschriftung(this, "&Bemerkung:", EditBemerkung), 5, 0);
    g->addWidget(EditBemerkung, 5, 1, 1, 2);
    // Column 1 takes all extra width and is at least 300 wide, so the line and remark fields grow
    // with the dialog while the stop field stays capped at 90.
    g->setColumnStretch(1, 1);
    g->setColumnMinimumWidth(1, 300);
    layout->addLayout(g);
    KnopfzeileAnfuegen(layout);

    // Both "?" buttons show the same help, each with the argument false.
    connect(ButtonHilfeLinien1, &QToolButton::clicked, this, [] { LinienmusterHilfeZeigen(false); });
    connect(ButtonHilfeLinien2, &QToolButton::clicked, this, [] { LinienmusterHilfeZeigen(false); });
}

// A record that is not a TUmsteigezeit leaves every control as it was.
void TListenEditorUmsteigezeitDialog::DatensatzAnzeigen() {
    const auto* zeit = dynamic_cast<const TUmsteigezeit*>(Datensatz.get());
    if (!zeit) return;
    const TUmsteigezeitEingabe e = UmsteigezeitEingabeAnzeigen(*zeit);
    CheckBoxAktiv->setChecked(e.Aktiv);
    CheckBoxNacht->setChecked(e.Nacht);
    EditHaltestelle->setText(AnsiZuQString(e.Haltestelle));
    EditLinien1->setText(AnsiZuQString(e.Linien1));
    EditLinien2->setText(AnsiZuQString(e.Linien2));
    SpinEditMindestzeit->setValue(e.Minuten);
    EditBemerkung->setText(AnsiZuQString(e.Bemerkung));
}

TUmsteigezeitEingabe TListenEditorUmsteigezeitDialog::Eingabe() {
    // A text still being typed counts as the field was left.
    SpinEditMindestzeit->interpretText();
    TUmsteigezeitEingabe e;
    e.Aktiv = CheckBoxAktiv->isChecked();
    e.Nacht = CheckBoxNacht->isChecked();
    e.Haltestelle = QStringZuAnsi(EditHaltestelle->text());
    e.Linien1 = QStringZuAnsi(EditLinien1->text());
    e.Linien2 = QStringZuAnsi(EditLinien2->text());
    // Read only after interpretText above, so a number typed but not yet confirmed is the one
    // taken.
    e.Minuten = SpinEditMindestzeit->value();
    e.Bemerkung = QStringZuAnsi(EditBemerkung->text());
    return e;
}

// False when the record has the wrong type or when UmsteigezeitEingabeUebernehmen refuses the
// input.
bool TListenEditorUmsteigezeitDialog::FelderUebernehmen() {
    auto* zeit = dynamic_cast<TUmsteigezeit*>(Datensatz.get());
    return zeit && UmsteigezeitEingabeUebernehmen(Eingabe(), *zeit);
}

// Only instantiates the shared template with this dialog type; navigation is passed through by
// reference for the template to read and set.
bool UmsteigezeitDatensatzBearbeiten(QWidget* editor, TQDSRec* datensatz, bool nurAnsicht, int& navigation,
                                     bool mitNavigation) {
    return ListenEditorDatensatzBearbeiten<TListenEditorUmsteigezeitDialog>(editor, datensatz, nurAnsicht,
                                                                            navigation, mitNavigation);
}
