/*
 * Builds the updater's about box: a header grid with icon, names, version, rights line and home
 * page link, followed by credits for libarchive with its own link and an OK button. Data goes in
 * through FDaten and is shown by DatenAnzeigen. The link labels are clickable through an event
 * filter that triggers the same actions as the menu actions. InfoDialogZeigen copies the caller's
 * data in and copies it back only when the dialog ends with OK.
 */
#include "updater/ui/InfoDialog.h"

#include <QtGui/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QVBoxLayout>

#include "foundation/druck/OeffnenMitMeldung.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/Benannt.h"
#include "foundation/ui/FormHelfer.h"

namespace {

// The home page of the archive library the updater reads its archives with (host name, no scheme).
constexpr const char* LibarchiveHomepage = "www.libarchive.org";

// Every label gets an object name and its text converted from system text.
QLabel* InfoLabel(QWidget* eltern, const char* name, const std::string& text = {}) {
    return Benannt(new QLabel(AnsiZuQString(text), eltern), name);
}

// A label that looks and acts as a link: blue, underlined, a hand cursor and a hint.
QLabel* LinkLabel(QWidget* eltern, const char* name, const std::string& hinweis) {
    // Starts without text; the caller sets it later.
    QLabel* l = InfoLabel(eltern, name);
    QFont f = l->font();
    f.setUnderline(true);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor(0, 0, 255));
    l->setPalette(p);
    l->setCursor(Qt::PointingHandCursor);
    l->setToolTip(AnsiZuQString(hinweis));
    return l;
}

// Opens a host name through the shell as a plain web address, with a message naming the page when that
// fails; nothing when it is empty.
void InfoLinkOeffnen(const std::string& host, const std::string& was) {
    // The host is turned into an http address; the second argument names the page in the failure
    // message.
    if (!host.empty()) OeffnenMitMeldung("http://" + host, was);
}

}  // namespace

TInfoDialog::TInfoDialog(QWidget* owner) : QDialog(owner), FDaten(std::make_unique<TInfoData>()) {
    setObjectName(QStringLiteral("InfoDialog"));
    setWindowTitle(AnsiZuQString("Info"));
    // The actions carry the dialog's commands, so button, link labels and shortcuts all lead to
    // the same handlers.
    ActionOK = MenueAktion(this, nullptr, "ActionOK", "OK");
    ActionHomepage = MenueAktion(this, nullptr, "ActionHomepage", "&Homepage");
    ActionLibarchiveHomepage =
        MenueAktion(this, nullptr, "ActionLibarchiveHomepage", "Homepage von libarchive");
    connect(ActionOK, &QAction::triggered, this, [this] { ActionOKExecute(); });
    connect(ActionHomepage, &QAction::triggered, this, [this] { ActionHomepageExecute(); });
    connect(ActionLibarchiveHomepage, &QAction::triggered, this,
            [this] { ActionLibarchiveHomepageExecute(); });

    auto* haupt = new QVBoxLayout(this);
    // The dialog takes its layout's size and cannot be resized.
    haupt->setSizeConstraint(QLayout::SetFixedSize);
    auto* kopf = new QGridLayout;
    ImageSymbol = InfoLabel(this, "ImageSymbol");
    // If the application has no window icon, the style's information icon is used instead.
    const QIcon symbol = QApplication::windowIcon().isNull()
                             ? style()->standardIcon(QStyle::SP_MessageBoxInformation)
                             : QApplication::windowIcon();
    ImageSymbol->setPixmap(symbol.pixmap(32, 32));
    ImageSymbol->setFixedSize(32, 32);
    LabelNameKurz = InfoLabel(this, "LabelNameKurz");
    QFont gross = LabelNameKurz->font();
    // The title is 1.6 times the normal font size and bold.
    gross.setPointSizeF(gross.pointSizeF() * 1.6);
    gross.setBold(true);
    LabelNameKurz->setFont(gross);
    LabelNameLang = InfoLabel(this, "LabelNameLang");
    LabelVersion = InfoLabel(this, "LabelVersion");
    LabelCopyright = InfoLabel(this, "LabelCopyright");
    LabelCopyright->setMinimumWidth(300);
    LabelHomepage = LinkLabel(this, "LabelHomepage", "Öffnet die Quorada-Homepage in Ihrem Internetbrowser");
    // The icon spans the two name rows in column 0.
    kopf->addWidget(ImageSymbol, 0, 0, 2, 1, Qt::AlignTop);
    kopf->addWidget(LabelNameKurz, 0, 1);
    kopf->addWidget(LabelNameLang, 1, 1);
    kopf->addWidget(LabelVersion, 2, 1);
    kopf->addWidget(LabelCopyright, 3, 1);
    kopf->addWidget(LabelHomepage, 4, 1);
    kopf->setColumnMinimumWidth(0, 40);
    haupt->addLayout(kopf);
    haupt->addSpacing(12);

    // The credits: the archive library the updater unpacks with.
    LabelLibarchive1 =
        InfoLabel(this, "LabelLibarchive1", "Verwendet die Bibliothek libarchive, veröffentlicht unter");
    LabelLibarchive2 = InfoLabel(this, "LabelLibarchive2", "der BSD-Lizenz. Quellcode und Dokumentation:");
    LabelLibarchiveURL =
        LinkLabel(this, "LabelLibarchiveURL", "Öffnet die Homepage von libarchive in Ihrem Internetbrowser");
    // This label text is also the address, because ActionLibarchiveHomepageExecute reads it back.
    LabelLibarchiveURL->setText(AnsiZuQString(LibarchiveHomepage));
    haupt->addWidget(LabelLibarchive1);
    haupt->addWidget(LabelLibarchive2);
    haupt->addWidget(LabelLibarchiveURL);
    // The dialog filters these two labels' events so that a click on either opens its page.
    for (QLabel* l : {LabelHomepage, LabelLibarchiveURL}) l->installEventFilter(this);

    Bevel1 = Benannt(new QFrame(this), "Bevel1");
    Bevel1->setFrameShape(QFrame::HLine);
    Bevel1->setFrameShadow(QFrame::Sunken);
    haupt->addWidget(Bevel1);
    auto* unten = new QHBoxLayout;
    unten->addStretch();
    ButtonOK = Benannt(new QPushButton(ActionOK->text(), this), "ButtonOK");
    ButtonOK->setDefault(true);
    // The button only triggers the action, so ActionOKExecute decides about closing.
    connect(ButtonOK, &QPushButton::clicked, ActionOK, &QAction::trigger);
    unten->addWidget(ButtonOK);
    haupt->addLayout(unten);
}

TInfoDialog::~TInfoDialog() = default;

void TInfoDialog::DatenAnzeigen(const TInfoData& daten) {
    LabelNameKurz->setText(AnsiZuQString(daten.KurzName));
    LabelNameLang->setText(AnsiZuQString(daten.LangName));
    // An empty version leaves the label's earlier text in place.
    if (!daten.Version.empty()) LabelVersion->setText(AnsiZuQString("Version " + daten.Version));
    LabelCopyright->setText(AnsiZuQString(InfoRechteZeile(daten)));
    LabelHomepage->setText(AnsiZuQString(daten.Homepage));
}

bool TInfoDialog::Ausfuehren() {
    // Shows FDaten again, so changes made through Daten() since the last call appear.
    DatenAnzeigen(*FDaten);
    TModalAnfrage anfrage;
    anfrage.Art = TModalArt::Dialog;
    anfrage.Dialog = this;
    return ModalAusfuehren(anfrage) == mrOk;
}

void TInfoDialog::ActionOKExecute() {
    // The dialog closes with OK only when Pruefen agrees.
    if (Pruefen()) done(mrOk);
}

void TInfoDialog::ActionHomepageExecute() {
    InfoLinkOeffnen(FDaten->Homepage, "Die Homepage");
}

void TInfoDialog::ActionLibarchiveHomepageExecute() {
    // The address is taken from the label's text rather than from the constant.
    InfoLinkOeffnen(QStringZuAnsi(LabelLibarchiveURL->text()), "Die Seite von libarchive");
}

bool TInfoDialog::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (ereignis->type() == QEvent::MouseButtonRelease) {
        if (objekt == LabelHomepage) {
            ActionHomepage->trigger();
            // Returning true consumes the release, so the label gets no further handling.
            return true;
        }
        if (objekt == LabelLibarchiveURL) {
            ActionLibarchiveHomepage->trigger();
            return true;
        }
    }
    // All other events go to the normal handling.
    return QDialog::eventFilter(objekt, ereignis);
}

bool InfoDialogZeigen(QWidget* hauptfenster, TInfoData& daten) {
    TInfoDialog dialog(hauptfenster);
    dialog.Daten().Assign(daten);
    // The data is shown before adjustSize, so the fixed size fits the real texts before the dialog
    // is positioned.
    dialog.DatenAnzeigen(dialog.Daten());
    dialog.adjustSize();
    FormPositionieren(&dialog, hauptfenster, 1);
    if (!dialog.Ausfuehren()) return false;
    // The caller's data changes only on OK.
    daten.Assign(dialog.Daten());
    return true;
}
