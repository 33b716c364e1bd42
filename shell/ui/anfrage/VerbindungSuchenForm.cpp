/*
 * Builds and runs the window that shows a connection search in progress. It has three status marks
 * with their texts, a row of ten pass marks and a pass number, a job panel and a progress bar that
 * start hidden, and two buttons that pass on to the running search. Suchen wires the four linked
 * objects into a TPlanerSuchschritte and a TVerbindungSuche, which reports back through the
 * overridden display methods; FSuche points at that search only while Suchen runs. Fixed texts and
 * marks are TBildLabel objects that paint cached pixmaps instead of laying out text, and the mark
 * labels share FMarkenBilder. The window's bounds are read from and written to the desktop
 * settings when they exist.
 */
#include "shell/ui/anfrage/VerbindungSuchenForm.h"

#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "foundation/druck/SchriftNamen.h"
#include "foundation/system/BeimVerlassen.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/FormHelfer.h"
#include "planner/anfrage/Fahrtwunsch.h"
#include "planner/fahrt/Fahrt.h"
#include "planner/fahrt/Fahrten.h"
#include "planner/grund/PlanerUmgebung.h"
#include "planner/suche/PlanerSuchschritte.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "settings/programm/GrundEinstellungen.h"
#include "shell/anfrage/UhrzeitDatumHinweis.h"
#include "shell/ui/anfrage/UhrzeitDatumHinweisDialog.h"
#include "timetable/haltestellen/Haltestellen.h"

namespace {

// The marks are characters of this symbol font.
const std::string MarkenSchrift = "Wingdings";

// A label of the window paints the picture of its text where it has one for its size and screen: laying
// out and drawing the texts anew at every paint was most of the window's paint after it is shown (at every
// search). The pictures are painted by the label itself, so they look the same; a change of palette,
// font, style or enabled state drops them, and the label draws its text again. The mark labels share the
// window's pictures of the marks; a label of a fixed text has a picture of its own.
class TBildLabel : public QLabel {
public:
    // A null bilder gives the label its own map FEigene; otherwise the reference binds to the
    // caller's map, which must outlive the label.
    TBildLabel(QWidget* parent, std::map<QString, QPixmap>* bilder)
        : QLabel(parent), FBilder(bilder ? *bilder : FEigene) {}
    // Set when the label has its font and size: changes before that are the label's making.
    bool Fertig = false;
    // Paints the picture of the text shown now, unless it has one of its size.
    void BildMachen() {
        // An empty text gets no picture, and a picture that already matches is kept. grab()
        // renders through this label's paintEvent; HatBild is false at that moment, so QLabel
        // draws the text that ends up in the picture.
        if (text().isEmpty() || HatBild()) return;
        FBilder[text()] = grab();
    }

protected:
    void paintEvent(QPaintEvent* ereignis) override {
        // Without a picture that matches the text, the size and the pixel ratio (for example after
        // a resize or a move to a screen with another ratio), QLabel draws the text as usual.
        if (!HatBild()) {
            QLabel::paintEvent(ereignis);
            return;
        }
        QPainter painter(this);
        // The find cannot miss here, because HatBild has just found the entry.
        painter.drawPixmap(0, 0, FBilder.find(text())->second);
    }
    void changeEvent(QEvent* ereignis) override {
        const QEvent::Type art = ereignis->type();
        // Only once Fertig is set: the font and text changes made while the label is set up would
        // otherwise empty the map while it is being filled. Clearing empties the whole map, so a
        // mark label also drops the pictures of every other mark label that shares it.
        if (Fertig && (art == QEvent::PaletteChange || art == QEvent::FontChange ||
                       art == QEvent::StyleChange || art == QEvent::EnabledChange))
            FBilder.clear();
        QLabel::changeEvent(ereignis);
    }

private:
    // The size is compared in device-independent pixels, and the ratio separately. For example, an
    // 18x24 label on a screen of ratio 2.0 needs a pixmap of 36x48 device pixels with ratio 2.
    bool HatBild() const {
        const auto it = FBilder.find(text());
        return it != FBilder.end() && it->second.deviceIndependentSize() == QSizeF(size()) &&
               it->second.devicePixelRatio() == devicePixelRatioF();
    }

    std::map<QString, QPixmap> FEigene;
    std::map<QString, QPixmap>& FBilder;
};

}  // namespace

// This overload asks the font database on every call. A caller that sets many marks passes the
// flag instead, as the form does with FSymbolschrift.
QString SuchMarkeText(TSuchMarke marke) {
    return SuchMarkeText(marke, SchriftVorhanden(MarkenSchrift));
}

QString SuchMarkeText(TSuchMarke marke, bool symbolschrift) {
    if (marke == smLeer) return {};
    // In the symbol font the enum value itself is the character code, as one byte converted by
    // AnsiZuQString.
    if (symbolschrift) return AnsiZuQString(std::string(1, static_cast<char>(marke)));
    switch (marke) {
        case smOffen:
            return QStringLiteral("\u25FB");  // empty box
        case smAStern:
            return QStringLiteral("\u2731");  // heavy asterisk
        case smLaeuft:
            return QStringLiteral("\u279C");  // arrow
        case smFertig:
            return QStringLiteral("\u2713");  // check mark
        case smNichtsNeues:
            return QStringLiteral("\u2612");  // box with a cross
        case smNeueFahrten:
            return QStringLiteral("\u2611");  // box with a check mark
        // Any other value shows nothing.
        default:
            return {};
    }
}

void SuchMarkeZeigen(QLabel* label, TSuchMarke marke) {
    SuchMarkeZeigen(label, marke, SchriftVorhanden(MarkenSchrift));
}

void SuchMarkeZeigen(QLabel* label, TSuchMarke marke, bool symbolschrift) {
    // The family is set only when it differs. Each setFont sends a FontChange, which on a finished
    // TBildLabel empties its pictures.
    const QString familie = symbolschrift ? QtSchriftName(MarkenSchrift) : QApplication::font().family();
    if (label->font().family() != familie) {
        QFont f = label->font();
        f.setFamily(familie);
        label->setFont(f);
    }
    label->setText(SuchMarkeText(marke, symbolschrift));
}

QLabel* TVerbindungSuchenForm::Marke(const char* name, TSuchMarke marke) {
    auto* label = new TBildLabel(this, &FMarkenBilder);
    label->setObjectName(QString::fromLatin1(name));
    QFont f = label->font();
    // Mark labels use 1.3 times the default point size.
    f.setPointSizeF(f.pointSizeF() * 1.3);
    label->setFont(f);
    // The label has one size for every mark it can show: setting a mark then repaints this label alone,
    // where a label sized by its text would have the window laid out and painted anew at every mark.
    QSize groesse(18, 0);
    // Every mark is shown once so that the largest size hint is kept, starting from 18x0. For
    // example, hints of 14x20 and then 20x18 give 18x20 and then 20x20.
    for (TSuchMarke m : {smLeer, smOffen, smAStern, smLaeuft, smFertig, smNichtsNeues, smNeueFahrten}) {
        SuchMarkeZeigen(label, m, FSymbolschrift);
        groesse = groesse.expandedTo(label->sizeHint());
    }
    label->setFixedSize(groesse);
    // The first mark label fills the shared pictures. A later label refills them only if its fixed
    // size differs from theirs; otherwise it reuses them. smLeer gets no picture because its text
    // is empty.
    if (FMarkenBilder.empty() || FMarkenBilder.begin()->second.deviceIndependentSize() != QSizeF(groesse)) {
        FMarkenBilder.clear();
        for (TSuchMarke m : {smOffen, smAStern, smLaeuft, smFertig, smNichtsNeues, smNeueFahrten}) {
            SuchMarkeZeigen(label, m, FSymbolschrift);
            // Fertig is still false here, so the FontChange sent by SuchMarkeZeigen does not clear
            // the map during this loop.
            FMarkenBilder[label->text()] = label->grab();
        }
    }
    // The requested mark is set last, because the loops left the label showing another one.
    SuchMarkeZeigen(label, marke, FSymbolschrift);
    label->Fertig = true;
    return label;
}

TVerbindungSuchenForm::TVerbindungSuchenForm(const TPlanerUmgebung& umgebung, QWidget* owner)
    : QDialog(owner), FUmgebung(umgebung), FSymbolschrift(SchriftVorhanden(MarkenSchrift)) {
    setObjectName(QStringLiteral("VerbindungSuchenForm"));
    setWindowTitle(QStringLiteral("Suchen"));
    auto* haupt = new QVBoxLayout(this);
    auto* status = new QGridLayout();
    auto* label1 = new TBildLabel(this, nullptr);
    label1->setText(QStringLiteral("Status der Verbindungssuche:"));
    // Kept in FTextLabels so that showEvent can make its picture once the layout has given it a
    // size.
    FTextLabels.push_back(label1);
    label1->setObjectName(QStringLiteral("Label1"));
    status->addWidget(label1, 0, 0, 1, 2);
    LabelSuchenStatus = Marke("LabelSuchenStatus");
    LabelPrufenStatus = Marke("LabelPrufenStatus");
    LabelRechnenStatus = Marke("LabelRechnenStatus");
    const char* texte[] = {"Linienkombinationen werden gesucht", "Linienkombinationen werden geprüft",
                           "Fahrten werden berechnet"};
    QLabel* marken[] = {LabelSuchenStatus, LabelPrufenStatus, LabelRechnenStatus};
    // Rows 1 to 3 hold the mark in column 0 and its text in column 1, named Label2 to Label4.
    for (int i = 0; i < 3; ++i) {
        auto* l = new TBildLabel(this, nullptr);
        l->setText(AnsiZuQString(texte[i]));
        FTextLabels.push_back(l);
        l->setObjectName(QStringLiteral("Label%1").arg(i + 2));
        status->addWidget(marken[i], i + 1, 0);
        status->addWidget(l, i + 1, 1);
    }
    status->setColumnStretch(1, 1);
    haupt->addLayout(status);
    auto* passe = new QHBoxLayout();
    for (int i = 0; i < 10; ++i) {
        // Pass labels start as "open" marks. Marke gets an empty name here, and the real name is
        // set just after.
        LabelLinienAnz[i] = Marke("", smOffen);
        LabelLinienAnz[i]->setObjectName(QStringLiteral("LabelLinienAnz%1").arg(i + 1));
        passe->addWidget(LabelLinienAnz[i]);
    }
    // A plain QLabel: the pass number changes, so it is drawn at every paint.
    LabelLinienAnzX = new QLabel(this);
    LabelLinienAnzX->setObjectName(QStringLiteral("LabelLinienAnzX"));
    LabelLinienAnzX->setMinimumWidth(24);
    passe->addWidget(LabelLinienAnzX);
    passe->addStretch();
    haupt->addLayout(passe);

    PanelJobs = new QWidget(this);
    PanelJobs->setObjectName(QStringLiteral("PanelJobs"));
    auto* jobs = new QGridLayout(PanelJobs);
    const char* jobTexte[] = {"Abarbeitung der Verbindungsanfragen:",
                              "Gesamt:",
                              "Fertig:",
                              "Rest:",
                              "Restzeit:",
                              "Verstrichene Zeit:",
                              "Geschätztes Ende um"};
    // The heading row has no name, so it gets no value label.
    const char* jobNamen[] = {nullptr,         "LabelJobsGesamt",      "LabelJobsFertig", "LabelJobsRest",
                              "LabelZeitRest", "LabelZeitVerstrichen", "LabelZeitEnde"};
    for (int i = 0; i < 7; ++i) {
        jobs->addWidget(new QLabel(AnsiZuQString(jobTexte[i]), PanelJobs), i, 0);
        if (jobNamen[i]) {
            auto* wert = new QLabel(PanelJobs);
            wert->setObjectName(QString::fromLatin1(jobNamen[i]));
            jobs->addWidget(wert, i, 1);
        }
    }
    haupt->addWidget(PanelJobs);
    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    haupt->addWidget(ProgressBar);

    auto* knoepfe = new QHBoxLayout();
    ButtonUberspringen = new QPushButton(QStringLiteral("Teilschritt b&eenden"), this);
    ButtonUberspringen->setObjectName(QStringLiteral("ButtonUberspringen"));
    ButtonAbbrechen = new QPushButton(QStringLiteral("Suche &abbrechen"), this);
    ButtonAbbrechen->setObjectName(QStringLiteral("ButtonAbbrechen"));
    knoepfe->addStretch();
    knoepfe->addWidget(ButtonUberspringen);
    knoepfe->addWidget(ButtonAbbrechen);
    haupt->addLayout(knoepfe);
    connect(ButtonAbbrechen, &QPushButton::clicked, this, &TVerbindungSuchenForm::ButtonAbbrechenClick);
    connect(ButtonUberspringen, &QPushButton::clicked, this, &TVerbindungSuchenForm::ButtonUberspringenClick);
    // This runs last because FormCreate hides PanelJobs and the progress bar, resizes the window
    // and resets the labels made above.
    FormCreate();
}

TVerbindungSuchenForm::~TVerbindungSuchenForm() {
    // Saves the window's bounds and state in the desktop settings.
    FormDestroy();
}

void TVerbindungSuchenForm::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    // The labels of fixed texts have their sizes now: their pictures for the paints of this and later runs.
    for (QLabel* l : FTextLabels) {
        auto* label = static_cast<TBildLabel*>(l);
        // The labels only now have their laid-out sizes. Setting Fertig first means later palette,
        // font, style or enabled changes drop the pictures.
        label->Fertig = true;
        label->BildMachen();
    }
}

void TVerbindungSuchenForm::FormCreate() {
    if (FUmgebung.Desktop) {
        const TWindowData& platz = FUmgebung.Desktop->VerbindungSuchenForm;
        // Empty stored bounds, or no desktop settings at all, leave the default geometry.
        if (!platz.GetBounds().IstLeer()) {
            // Right and bottom edge within the screen: moved left and up as far as needed.
            FormGrenzenSetzen(this, platz.GetBounds(), platz.GetState(), false);
        }
    }
    JobsAnzeigen(false);
    ProgressBar->hide();
    Zurucksetzen();
}

void TVerbindungSuchenForm::FormDestroy() {
    if (!FUmgebung.Desktop) return;
    FUmgebung.Desktop->VerbindungSuchenForm.SetBounds(FormGrenzenLesen(this));
    FUmgebung.Desktop->VerbindungSuchenForm.SetState(isMaximized() ? TWindowData::StateMaximiert
                                                                   : TWindowData::StateNormal);
}

void TVerbindungSuchenForm::JobsAnzeigen(bool sichtbar) {
    PanelJobs->setVisible(sichtbar);
    // Activating the layout takes the shown or hidden panel into account before the new height is
    // set. The width stays unchanged.
    layout()->activate();
    resize(width(), sichtbar ? 305 : 177);
}

void TVerbindungSuchenForm::Zurucksetzen() {
    // With the links null, Suchen returns 0 without searching until the caller sets all four
    // again.
    Fahrtwunsch = nullptr;
    AlteKombinationen = nullptr;
    FertigeKombinationen = nullptr;
    Fahrten = nullptr;
    Ausgabe = nullptr;
    FAbbruch = false;
    for (QLabel* l : {LabelSuchenStatus, LabelPrufenStatus, LabelRechnenStatus}) l->clear();
    for (QLabel* l : LabelLinienAnz) SuchMarkeZeigen(l, smOffen, FSymbolschrift);
    LabelLinienAnzX->clear();
}

void TVerbindungSuchenForm::Verbergen() {
    FormDestroy();
    hide();
}

int TVerbindungSuchenForm::Suchen(int zeitLimit, bool still) {
    // All four links are required; Ausgabe is optional.
    if (!Fahrtwunsch || !AlteKombinationen || !FertigeKombinationen || !Fahrten) return 0;
    TPlanerSuchschritte schritte(FUmgebung, *Fahrtwunsch, *AlteKombinationen, *FertigeKombinationen,
                                 *Fahrten);
    TVerbindungSuche suche(schritte, *this);
    FSuche = &suche;
    // FSuche is reset when Suchen leaves, whether it returns or throws. Button clicks after the
    // run then do nothing, and Abbruch() falls back to FAbbruch.
    const TBeimVerlassen ende([this] { FSuche = nullptr; });
    const int ergebnis = suche.Suchen(zeitLimit, still);
    // Both values are copied while the local search object still exists.
    FKombiGrenze = suche.KombiGrenze();
    FAbbruch = suche.Abbruch();
    return ergebnis;
}

void TVerbindungSuchenForm::ButtonAbbrechenClick() {
    // Does nothing when no search is running.
    if (FSuche) FSuche->Abbrechen();
}

void TVerbindungSuchenForm::ButtonUberspringenClick() {
    if (FSuche) FSuche->Uberspringen();
}

void TVerbindungSuchenForm::StatusSetzen(TSuchStatus status, TSuchMarke marke) {
    QLabel* ziel[] = {LabelSuchenStatus, LabelPrufenStatus, LabelRechnenStatus};
    // The status value indexes the array directly, so it must lie between 0 and 2.
    SuchMarkeZeigen(ziel[status], marke, FSymbolschrift);
}

void TVerbindungSuchenForm::PassMarkeSetzen(int n, TSuchMarke marke) {
    // n counts from 1; a value outside 1 to 10 (for example 11) changes no mark.
    if (n >= 1 && n <= 10) SuchMarkeZeigen(LabelLinienAnz[n - 1], marke, FSymbolschrift);
}

void TVerbindungSuchenForm::PassNummerZeigen(int b) {
    LabelLinienAnzX->setText(QString::number(b));
}

int TVerbindungSuchenForm::ErgebnisZeigen() {
    // The result window's answer comes first. Without it, the count is the legs of the first
    // journey; with neither, it is 0.
    int beine = 0;
    if (Ausgabe)
        beine = Ausgabe();
    else if (Fahrten && Fahrten->Count() > 0)
        beine = Fahrten->GetItem(0)->TeilFahrten.Count();
    activateWindow();
    return beine;
}

bool TVerbindungSuchenForm::HinweisZeigen(int hinweis) {
    if (!Fahrtwunsch) return false;
    std::int32_t hst = Fahrtwunsch->UberHSt;
    // The tens digit picks the stop: 2x gives the start (for example 23), 3x gives the target (for
    // example 35), and anything else (for example 41) keeps UberHSt. A missing start or target
    // also keeps UberHSt.
    if (hinweis / 10 == 2 && Fahrtwunsch->Start) hst = Fahrtwunsch->Start->Nummer;
    if (hinweis / 10 == 3 && Fahrtwunsch->Ziel) hst = Fahrtwunsch->Ziel->Nummer;
    THinweisUmfeld umfeld;
    const THaltestellen* haltestellen = FUmgebung.Haltestellen;
    // The lambdas capture the pointers by value, so umfeld does not depend on this form. A missing
    // stop table gives empty names.
    umfeld.HaltestellenName = [haltestellen](int n) {
        return haltestellen ? haltestellen->GetName(n) : std::string();
    };
    const TErweiterteEinstellungen* erweitert = FUmgebung.Erweitert;
    umfeld.VTagLangname = [erweitert](int vtag) {
        // A day outside 0 to VTageAnzahl-1, or no extended settings at all, gives its number as
        // digits, for example "-1".
        if (erweitert && vtag >= 0 && vtag < TErweiterteEinstellungen::VTageAnzahl)
            return erweitert->VTageNamen[static_cast<std::size_t>(vtag)];
        return std::to_string(vtag);
    };
    // This is false when there are no basic settings.
    umfeld.NachDIN5008 = FUmgebung.Grundeinstellungen && FUmgebung.Grundeinstellungen->UhrzeitNachDIN5008;
    return UhrzeitDatumHinweisZeigen(this, hinweis, hst, umfeld);
}
