/*
 * Builds a window that copies a ticket machine's key panel: clicking a key looks up the fare row
 * for that key's price level in the chosen fare period, and the display shows its name and price.
 * The constructor builds the sections in order. Labels, groups and panels are stored in FTeile and
 * keys in FTasten, each under its object name. TastenAktualisieren later uses these names to
 * repaint every key from the fare table and to hide or retitle parts for the period. The window's
 * normal bounds are kept in NormalGrenzen and written to the desktop settings when the window is
 * destroyed.
 */
#include "fares/ui/FahrkartenautomatForm.h"

#include <QtGui/QContextMenuEvent>
#include <QtGui/QPainter>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QStyle>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>

#include "fares/FahrkartenautomatTasten.h"
#include "fares/Fahrkartenuebersicht.h"
#include "foundation/druck/Canvas.h"
#include "foundation/druck/EnhCanvas.h"
#include "foundation/druck/MyMessageDlg.h"
#include "foundation/listen/IntegerList.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/text/Zahltexte.h"
#include "foundation/ui/Benannt.h"
#include "foundation/ui/DruckzielWahren.h"
#include "foundation/ui/EnhPrinter.h"
#include "foundation/ui/FensterDienste.h"
#include "foundation/ui/FormHelfer.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "settings/programm/GrundEinstellungen.h"
#include "shell/ui/dienste/LinienausgabeDienste.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/darstellung/FarbTabellen.h"
#include "timetable/grund/QDSRecordTypen.h"
#include "timetable/tarif/Fahrpreise.h"

namespace {

// The fixed pixel size of every key picture; the constructor applies it with setFixedSize.
constexpr int kTasteBreite = 58;
constexpr int kTasteHoehe = 30;

}  // namespace

// ---- key pictures ----

TAutomatTastenBild::TAutomatTastenBild(QWidget* eltern, const char* name, std::string stufe)
    : QLabel(eltern), Stufe(std::move(stufe)) {
    setObjectName(QString::fromLatin1(name));
    setFixedSize(kTasteBreite, kTasteHoehe);
    setCursor(Qt::PointingHandCursor);
    // A new key starts grey and blank, the same look TastenAktualisieren gives a key that has no
    // fare row.
    Zeichnen({}, QColor(0xC0, 0xC0, 0xC0), Qt::black);
}

void TAutomatTastenBild::Zeichnen(const std::string& taste, const QColor& hinten, const QColor& vorne) {
    // The pixmap has the widget's device pixel ratio, so it stays sharp on high-DPI screens while
    // the painter works in logical coordinates.
    QPixmap bild(size() * devicePixelRatioF());
    bild.setDevicePixelRatio(devicePixelRatioF());
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    // The 1.5 inset on each side places the 1-pixel outline on pixel centres inside the label. The
    // width and height minus 3 keep the same inset on the far sides.
    const QRectF r(1.5, 1.5, width() - 3, height() - 3);
    maler.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
    maler.setBrush(hinten);
    maler.drawRoundedRect(r, 5, 5);
    // A highlight line in a lighter shade (140 %) of the background, 2 pixels below the top and 4
    // pixels in from each side.
    maler.setPen(QPen(hinten.lighter(140), 1));
    maler.drawLine(QPointF(r.left() + 4, r.top() + 2), QPointF(r.right() - 4, r.top() + 2));
    // An empty key text leaves the key blank, with only the coloured body.
    if (!taste.empty()) {
        QFont schrift = font();
        schrift.setBold(true);
        maler.setFont(schrift);
        maler.setPen(vorne);
        maler.drawText(r, Qt::AlignCenter, AnsiZuQString(taste));
    }
    // The painter must finish before the pixmap is handed to the label.
    maler.end();
    setPixmap(bild);
}

void TAutomatTastenBild::mouseReleaseEvent(QMouseEvent* ereignis) {
    QLabel::mouseReleaseEvent(ereignis);
    // A click counts on release and sends the key's price level. An empty level reaches
    // PreisAnzeigen, which then only clears the display.
    emit Geklickt(Stufe);
}

// ---- the window ----

QLabel* TFahrkartenautomatForm::Beschriftung(QWidget* eltern, const char* name, const char* text) {
    auto* l = Benannt(new QLabel(AnsiZuQString(text), eltern), name);
    // The part is stored in FTeile under its object name, so TastenAktualisieren can find it to
    // hide it or change its text. A name given twice replaces the earlier entry.
    FTeile[name] = l;
    return l;
}

TAutomatTastenBild* TFahrkartenautomatForm::NeueTaste(QWidget* eltern, const char* name) {
    // Every name passed here must have an entry in AutomatTasten. The Stufe of the matching entry
    // becomes the key's price level.
    const auto it = std::find_if(AutomatTasten.begin(), AutomatTasten.end(),
                                 [&](const TAutomatTaste& t) { return std::string(t.Name) == name; });
    auto* bild = new TAutomatTastenBild(eltern, name, it->Stufe);
    FTasten[name] = bild;
    // Each key sends its level to PreisAnzeigen, which reads the fare period at the time of the
    // click.
    connect(bild, &TAutomatTastenBild::Geklickt, this, [this](const std::string& s) { PreisAnzeigen(s); });
    return bild;
}

QGroupBox* TFahrkartenautomatForm::Gruppe(QWidget* inhalt, const char* name, const char* text) {
    auto* g = Benannt(new QGroupBox(AnsiZuQString(text), inhalt), name);
    FTeile[name] = g;
    return g;
}

QWidget* TFahrkartenautomatForm::TastenPanel(QWidget* eltern, const char* panelName, const char* tasteName) {
    // Wraps one key in a panel without margins and stores the panel in FTeile, so the whole panel
    // can be hidden by name (PanelKSB, PanelE2Ri and the others).
    auto* p = Benannt(new QWidget(eltern), panelName);
    auto* l = new QHBoxLayout(p);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(NeueTaste(p, tasteName));
    FTeile[panelName] = p;
    return p;
}

// The display and the fare period.
void TFahrkartenautomatForm::DisplayAnlegen(QWidget* inhalt, QVBoxLayout* haupt) {
    auto* anzeige = Benannt(new QFrame(inhalt), "PanelDisplay");
    anzeige->setFrameShape(QFrame::Panel);
    anzeige->setFrameShadow(QFrame::Sunken);
    anzeige->setAutoFillBackground(true);
    // The display looks like a machine's display: dark green background with light green text.
    QPalette dp = anzeige->palette();
    dp.setColor(QPalette::Window, QColor(0x10, 0x30, 0x10));
    dp.setColor(QPalette::WindowText, QColor(0x90, 0xFF, 0x90));
    anzeige->setPalette(dp);
    auto* al = new QHBoxLayout(anzeige);
    LabelFahrkarte = Benannt(new QLabel(anzeige), "LabelFahrkarte");
    LabelPreis = Benannt(new QLabel(anzeige), "LabelPreis");
    QFont gross = LabelPreis->font();
    gross.setPointSizeF(gross.pointSizeF() * 1.6);
    gross.setBold(true);
    LabelPreis->setFont(gross);
    LabelFahrkarte->setFont(gross);
    // The minimum height keeps the display from collapsing when DisplayLeeren empties both labels.
    LabelFahrkarte->setMinimumHeight(QFontMetrics(gross).height() + 6);
    LabelPreis->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    al->addWidget(LabelFahrkarte, 1);
    al->addWidget(LabelPreis);
    haupt->addWidget(anzeige);

    auto* periodeZeile = new QHBoxLayout;
    auto* periodeLabel = new QLabel(AnsiZuQString("Tarif&periode:"), inhalt);
    ComboBoxTarifperiode = Benannt(new QComboBox(inhalt), "ComboBoxTarifperiode");
    ComboBoxTarifperiode->setMinimumContentsLength(24);
    // The buddy lets the "&p" mnemonic of the label move focus to the combo box.
    periodeLabel->setBuddy(ComboBoxTarifperiode);
    periodeZeile->addWidget(periodeLabel);
    periodeZeile->addWidget(ComboBoxTarifperiode);
    periodeZeile->addStretch();
    haupt->addLayout(periodeZeile);
    auto* hinweis = Benannt(
        new QLabel(
            AnsiZuQString("Die heutigen Fahrkartenautomaten arbeiten interaktiv: Die hier gezeigten "
                          "Kurzcodes und Tastenfarben finden Sie auf ihnen nicht mehr. Für eine schnelle "
                          "Preisabfrage eignet sich diese Übersicht aber weiterhin."),
            inhalt),
        "LabelHinweis");
    hinweis->setWordWrap(true);
    haupt->addWidget(hinweis);
}

// Short distances.
void TFahrkartenautomatForm::KurzstreckenAnlegen(QWidget* inhalt, QVBoxLayout* haupt) {
    auto* kurz = new QHBoxLayout;
    {
        auto* g = Gruppe(inhalt, "GroupBoxVarnholmAB", "Kurze Strecken innerhalb Varnholm AB");
        auto* l = new QGridLayout(g);
        l->addWidget(Beschriftung(g, "LabelKurz", "Kurzstrecke"), 0, 0);
        l->addWidget(NeueTaste(g, "ImageKurz"), 0, 1);
        // The KSB key has no label of its own. It sits in a panel so TastenAktualisieren can hide
        // it with s.KSB.
        l->addWidget(TastenPanel(g, "PanelKSB", "ImageKSB"), 1, 1);
        l->addWidget(Beschriftung(g, "LabelNah", "Nahbereich"), 2, 0);
        l->addWidget(NeueTaste(g, "ImageNah"), 2, 1);
        // Stretching the empty row 3 pushes the rows of this group to the top when the
        // neighbouring group is taller.
        l->setRowStretch(3, 1);
        kurz->addWidget(g);
    }
    {
        auto* g = Gruppe(inhalt, "GroupBoxRingeCDEF", "Kurze Strecken in den Ringen CDEF");
        auto* l = new QGridLayout(g);
        l->addWidget(Beschriftung(g, "LabelSV", "Stadtverkehr"), 0, 0);
        l->addWidget(NeueTaste(g, "ImageSV"), 0, 1);
        l->addWidget(Beschriftung(g, "Label1Zo", "1 Tarifzone"), 1, 0);
        l->addWidget(NeueTaste(g, "Image1Zo"), 1, 1);
        l->addWidget(Beschriftung(g, "Label2Zo", "2 Tarifzonen"), 2, 0);
        l->addWidget(NeueTaste(g, "Image2Zo"), 2, 1);
        l->addWidget(Beschriftung(g, "LabelCity", "City-Bereich"), 3, 0);
        l->addWidget(NeueTaste(g, "ImageCity"), 3, 1);
        kurz->addWidget(g);
    }
    kurz->addStretch();
    haupt->addLayout(kurz);
}

// Middle and long distances: a row of keys per ticket kind, a column per ring count.
void TFahrkartenautomatForm::MittelstreckenAnlegen(QWidget* inhalt, QVBoxLayout* haupt) {
    {
        auto* g = Gruppe(inhalt, "GroupBoxMittel", "Mittel- und Langstrecken");
        auto* l = new QGridLayout(g);
        l->addWidget(Beschriftung(g, "LabelVarnholmAB", "Varnholm AB"), 0, 1, Qt::AlignHCenter);
        // Grid column 1 holds the 2-ring keys and column 5 the 6-ring keys. Row 0 puts "Varnholm
        // AB" over column 1 only.
        const char* spalten[] = {"o. 1-2 Ringe", "3 Ringe", "4 Ringe", "5 Ringe", "Ringe A-F"};
        const char* spaltenNamen[] = {"LabelSpalte2Ri", "LabelSpalte3Ri", "LabelSpalte4Ri", "LabelSpalte5Ri",
                                      "LabelSpalte6Ri"};
        for (int s = 0; s < 5; ++s)
            l->addWidget(Beschriftung(g, spaltenNamen[s], spalten[s]), 1, s + 1, Qt::AlignHCenter);
        // One ticket row: the object name and text of its label, the prefix of its key names, an
        // optional explanation label, and NurDrei for rows that have only three keys.
        struct TZeile {
            const char* Label;
            const char* Text;
            const char* Vorsatz;
            const char* Erklaerung;
            const char* ErklaerungText;
            bool NurDrei;
        };
        // Key names are the prefix plus a ring suffix, for example "ImageT" + "4Ri" gives
        // "ImageT4Ri". The single tickets use the bare prefix "Image", which gives names such as
        // "Image2Ri".
        const TZeile zeilen[] = {
            {"LabelEinzel", "Einzelkarten:", "Image", nullptr, nullptr, false},
            {"LabelEinzelKind", "Kinder-Einzelkarten:", "ImageK", nullptr, nullptr, true},
            {"LabelT", "9-Uhr-Tageskarten:", "ImageT", "LabelTErklaerung",
             "1 Pers. + 3 K., Mo–Fr nicht zw. 6 u. 9 Uhr", false},
            {"LabelG", "Ganztageskarten:", "ImageG", "LabelGErklaerung", "1 Person + 3 Kinder", false},
            {"LabelF", "9-Uhr-Gruppenkarten:", "ImageF", "LabelFErklaerung",
             "5 Personen, Mo–Fr nicht zw. 6 u. 9 Uhr", false},
            {"LabelTK", "Kinder-9-Uhr-Tageskarten:", "ImageTK", "LabelTKErklaerung", "1 Kind", true},
        };
        const char* ringe[] = {"2Ri", "3Ri", "4Ri", "5Ri", "6Ri"};
        int zeile = 2;
        for (const TZeile& z : zeilen) {
            auto* kopf = new QVBoxLayout;
            kopf->setSpacing(0);
            kopf->addWidget(Beschriftung(g, z.Label, z.Text));
            if (z.Erklaerung) {
                QLabel* e = Beschriftung(g, z.Erklaerung, z.ErklaerungText);
                QFont klein = e->font();
                klein.setPointSizeF(klein.pointSizeF() * 0.85);
                e->setFont(klein);
                kopf->addWidget(e);
            }
            l->addLayout(kopf, zeile, 0);
            for (int s = 0; s < 5; ++s) {
                // NurDrei rows skip s = 1 and 2, the 3- and 4-ring columns. The children's rows
                // therefore have keys only under 2Ri, 5Ri and 6Ri.
                if (z.NurDrei && (s == 1 || s == 2)) continue;
                const std::string name = std::string(z.Vorsatz) + ringe[s];
                l->addWidget(NeueTaste(g, name.c_str()), zeile, s + 1, Qt::AlignHCenter);
            }
            ++zeile;
        }
        auto* fuss = new QHBoxLayout;
        fuss->addWidget(Beschriftung(g, "LabelKind", "Kind: 6 bis 14 Jahre"));
        fuss->addStretch();
        fuss->addWidget(Beschriftung(g, "LabelTageskartenGueltig", "Tageskarten gültig bis"));
        fuss->addWidget(Beschriftung(g, "LabelFolgetag", "6 Uhr des Folgetages"));
        // The footer takes the row after the last ticket row (row 8) and spans all six grid
        // columns.
        l->addLayout(fuss, zeile, 0, 1, 6);
        haupt->addWidget(g);
    }
}

// The supplements and the other tickets.
void TFahrkartenautomatForm::ErgaenzungenAnlegen(QWidget* inhalt, QVBoxLayout* haupt) {
    auto* unten = new QHBoxLayout;
    {
        auto* g = Gruppe(inhalt, "GroupBoxZuschlag", "Zuschlag- und Ergänzungskarten");
        auto* l = new QGridLayout(g);
        l->addWidget(Beschriftung(g, "LabelZ", "Zuschlag 1. Klasse, 1 Fahrt:"), 0, 0);
        l->addWidget(NeueTaste(g, "ImageZ"), 0, 1);
        auto* gz = Benannt(new QWidget(g), "PanelGZ");
        FTeile["PanelGZ"] = gz;
        auto* gzl = new QHBoxLayout(gz);
        gzl->setContentsMargins(0, 0, 0, 0);
        gzl->addWidget(Beschriftung(gz, "LabelGZ", "Zuschlag 1. Klasse, 1 Tag:"));
        gzl->addStretch();
        gzl->addWidget(NeueTaste(gz, "ImageGZ"));
        l->addWidget(gz, 1, 0, 1, 2);
        l->addWidget(Beschriftung(g, "LabelE", "Ergänzungskarten für Zeitkarten:"), 2, 0, 1, 5);
        // Supplement tickets exist for 2, 3, 5 and 6 rings only. Their four panels fill grid
        // columns 1 to 4 of row 3.
        const char* e[] = {"ImageE2Ri", "ImageE3Ri", "ImageE5Ri", "ImageE6Ri"};
        const char* ep[] = {"PanelE2Ri", "PanelE3Ri", "PanelE5Ri", "PanelE6Ri"};
        for (int i = 0; i < 4; ++i) l->addWidget(TastenPanel(g, ep[i], e[i]), 3, i + 1);
        l->addWidget(Beschriftung(g, "LabelEK", "Kinder-Ergänzungskarten für Zeitkarten:"), 4, 0, 1, 5);
        // The children's supplement panels sit in columns 3 and 4, under the 5Ri and 6Ri panels of
        // the row above.
        l->addWidget(TastenPanel(g, "PanelEK5Ri", "ImageEK5Ri"), 5, 3);
        l->addWidget(TastenPanel(g, "PanelEK6Ri", "ImageEK6Ri"), 5, 4);
        l->setRowStretch(6, 1);
        unten->addWidget(g);
    }
    {
        auto* g = Gruppe(inhalt, "GroupBoxSonstige", "Sonstige Karten");
        auto* l = new QGridLayout(g);
        l->addWidget(Beschriftung(g, "LabelVarnholmCard", "Varnholm-CARD"), 0, 0);
        l->addWidget(Beschriftung(g, "LabelEC", "1 Pers. + 3 K."), 0, 1, Qt::AlignHCenter);
        l->addWidget(Beschriftung(g, "LabelGC", "5 Pers."), 0, 2, Qt::AlignHCenter);
        const char* tage[] = {"1 Tag", "2 Tage", "3 Tage", "4 Tage", "5 Tage"};
        // Names are built from the day count. For t = 2 this gives LabelCard2, ImageEC2 and
        // ImageGC2, the names TastenAktualisieren hides together with the day-4 names.
        for (int t = 1; t <= 5; ++t) {
            const std::string n = std::to_string(t);
            const std::string labelName = "LabelCard" + n;
            l->addWidget(Beschriftung(g, labelName.c_str(), tage[t - 1]), t, 0);
            l->addWidget(NeueTaste(g, ("ImageEC" + n).c_str()), t, 1, Qt::AlignHCenter);
            l->addWidget(NeueTaste(g, ("ImageGC" + n).c_str()), t, 2, Qt::AlignHCenter);
        }
        l->addWidget(Beschriftung(g, "LabelB", "Bahnsteigkarte"), 6, 0);
        l->addWidget(NeueTaste(g, "ImageB"), 6, 1, Qt::AlignHCenter);
        auto* fahrrad = new QVBoxLayout;
        fahrrad->setSpacing(0);
        fahrrad->addWidget(Beschriftung(g, "LabelFahrrad", "Fahrradkarte"));
        fahrrad->addWidget(Beschriftung(g, "LabelRBahn", "R-Bahn"));
        l->addLayout(fahrrad, 7, 0);
        l->addWidget(NeueTaste(g, "ImageFahrrad"), 7, 1, Qt::AlignHCenter);
        unten->addWidget(g);
    }
    unten->addStretch();
    haupt->addLayout(unten);
    haupt->addStretch();
}

QHBoxLayout* TFahrkartenautomatForm::KnoepfeAnlegen() {
    auto* knoepfe = new QHBoxLayout;
    ButtonC = Benannt(new QPushButton(QStringLiteral("&C"), this), "ButtonC");
    ButtonBedienung = Benannt(new QPushButton(QStringLiteral("&Bedienung"), this), "ButtonBedienung");
    ButtonTarifringe = Benannt(new QPushButton(QStringLiteral("&Tarifringe"), this), "ButtonTarifringe");
    ButtonDrucken = Benannt(new QPushButton(AnsiZuQString("&Drucken..."), this), "ButtonDrucken");
    ButtonSchliessen = Benannt(new QPushButton(AnsiZuQString("&Schließen"), this), "ButtonSchliessen");
    // Close stands alone on the right, after the stretch.
    for (QPushButton* k : {ButtonC, ButtonBedienung, ButtonTarifringe, ButtonDrucken}) knoepfe->addWidget(k);
    knoepfe->addStretch();
    knoepfe->addWidget(ButtonSchliessen);
    return knoepfe;
}

void TFahrkartenautomatForm::PopupMenueAnlegen() {
    PopupMenu = Benannt(new QMenu(this), "PopupMenu");
    PopupItemKorrektur = MenueAktion(this, PopupMenu, "PopupItemKorrektur", "&Korrektur");
    PopupItemAnleitung = MenueAktion(this, PopupMenu, "PopupItemAnleitung", "&Anleitung");
    PopupItemDrucken = MenueAktion(this, PopupMenu, "PopupItemDrucken", "&Drucken...");
    QMenu* fenster = PopupMenu->addMenu(AnsiZuQString("&Fenster"));
    fenster->setObjectName(QStringLiteral("PopupItemFenster"));
    PopupItemNachstes =
        MenueAktion(this, fenster, "PopupItemNachstes", "&Nächstes", QKeySequence(Qt::CTRL | Qt::Key_Tab));
    PopupItemVoriges = MenueAktion(this, fenster, "PopupItemVoriges", "&Voriges",
                                   QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab));
    PopupItemListe =
        MenueAktion(this, fenster, "PopupItemListe", "&Liste...", QKeySequence(Qt::CTRL | Qt::Key_F12));
    PopupItemHauptfenster =
        MenueAktion(this, fenster, "PopupItemHauptfenster", "&Hauptfenster", QKeySequence(Qt::Key_F12));
    PopupItemSchliessen = MenueAktion(this, PopupMenu, "PopupItemSchliessen", "S&chließen");
    // The window's short cuts work without the popup.
    for (QAction* a : {PopupItemNachstes, PopupItemVoriges, PopupItemListe, PopupItemHauptfenster})
        addAction(a);
}

void TFahrkartenautomatForm::BefehleVerbinden() {
    connect(ButtonC, &QPushButton::clicked, this, &TFahrkartenautomatForm::DisplayLeeren);
    connect(PopupItemKorrektur, &QAction::triggered, this, &TFahrkartenautomatForm::DisplayLeeren);
    auto hilfe = [] {
        // Help topic 503 opens only when the help service is set; otherwise the button and menu
        // item do nothing.
        if (FensterDienste().HilfeZeigen) FensterDienste().HilfeZeigen(503);
    };
    connect(ButtonBedienung, &QPushButton::clicked, this, hilfe);
    connect(PopupItemAnleitung, &QAction::triggered, this, hilfe);
    connect(ButtonTarifringe, &QPushButton::clicked, this, [] {
        // Info graphic 2 opens only when the service is set. TarifringeAktualisieren disables the
        // button when it is not.
        if (LinienausgabeDienste().InfoGrafikZeigen) LinienausgabeDienste().InfoGrafikZeigen(2);
    });
    connect(ButtonDrucken, &QPushButton::clicked, this, &TFahrkartenautomatForm::DruckenClick);
    connect(PopupItemDrucken, &QAction::triggered, this, &TFahrkartenautomatForm::DruckenClick);
    connect(ButtonSchliessen, &QPushButton::clicked, this, &QWidget::close);
    connect(PopupItemSchliessen, &QAction::triggered, this, &QWidget::close);
    FensterlistenBefehleVerbinden(this, PopupItemNachstes, PopupItemVoriges, PopupItemListe, PopupItemHauptfenster);
    // A new fare period repaints every key, and TastenAktualisieren also clears the display.
    connect(ComboBoxTarifperiode, &QComboBox::currentIndexChanged, this, [this] { TastenAktualisieren(); });
}

// Placement: the stored record, else at the top of the screen, centred across, not higher than the screen
// less 48 pixels.
void TFahrkartenautomatForm::FensterPlatzieren(const QWidget* inhalt, const QVBoxLayout* aussen,
                                               const QHBoxLayout* knoepfe) {
    // The size comes from the natural size of the scroll content, not of the scroll area, plus the
    // button row, the spacing, the margins and 4 pixels.
    adjustSize();
    const QSize inhaltGroesse = inhalt->sizeHint();
    const QMargins rand = aussen->contentsMargins();
    resize(inhaltGroesse.width() + rand.left() + rand.right() + 4,
           inhaltGroesse.height() + knoepfe->sizeHint().height() + aussen->spacing() + rand.top() +
               rand.bottom() + 4);
    // Read here so NormalGrenzen holds the computed size even if neither branch below places the
    // window.
    NormalGrenzen = FormGrenzenLesen(this);
    const bool gespeichert =
        ::DesktopEinstellungen && !::DesktopEinstellungen->AutomatForm.GetBounds().IstLeer();
    const QSize schirm = BildschirmGroesse();
    // The height of the window with its frame (title bar and borders) is what must fit on the screen;
    // before any window of the run has been framed, the style's title bar and frame stand for it.
    const QMargins rahmen = FensterRahmen(this);
    // The real frame is used when one is known. Otherwise the height is the style's title bar plus
    // two frame widths.
    const int rahmenHoehe =
        !rahmen.isNull() ? rahmen.top() + rahmen.bottom()
                         : style()->pixelMetric(QStyle::PM_TitleBarHeight) +
                               2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    if (gespeichert) {
        const TFormRechteck platz = ::DesktopEinstellungen->AutomatForm.GetBounds();
        FormGrenzenSetzen(this, platz, ::DesktopEinstellungen->AutomatForm.GetState(), false);
        // A record higher than the screen (another screen, or stored so) comes back as high as the screen.
        if (!schirm.isEmpty() && height() + rahmenHoehe > schirm.height()) {
            resize(width(), schirm.height() - rahmenHoehe);
            FormGrenzenSetzen(this, {platz.Left, platz.Top, platz.Left + width(), platz.Top + height()},
                              TWindowData::StateNormal, true);
        }
    } else if (!schirm.isEmpty()) {
        // With a 1080-pixel screen, a 30-pixel frame and a height of 1100, 1100 + 30 > 1080, so
        // the height becomes 1080 − 48 − 30 = 1002. A window wider than the screen is clamped to
        // the left edge.
        if (height() + rahmenHoehe > schirm.height()) resize(width(), schirm.height() - 48 - rahmenHoehe);
        const int links = std::max(0, (schirm.width() - width()) / 2);
        FormGrenzenSetzen(this, {links, 0, links + width(), height()}, TWindowData::StateNormal, true);
    }
    // Read again so the stored normal bounds match where the window ended up.
    NormalGrenzen = FormGrenzenLesen(this);
}

// The fare periods of the loaded fares, the basic setting's one chosen.
void TFahrkartenautomatForm::TarifperiodenFuellen() {
    const TFahrpreise& preise = GeladeneFahrpreise();
    // Without fares the combo box stays empty, so GewaehlteTarifperiode returns −1 and no key
    // finds a row.
    if (preise.Count() == 0) {
        MyMessageDlg("Keine Tarifdaten geladen.", mdWarnung, Knopf(mbOK), 0);
    } else {
        // The blocker stays active until the end of this block, including TarifperiodeWaehlen.
        // Filling the list therefore fires no repaint per item; the constructor repaints once
        // afterwards.
        const QSignalBlocker sperre(ComboBoxTarifperiode);
        TIntegerList perioden;
        preise.Perioden(&perioden);
        for (int i = 0; i < perioden.Count(); ++i)
            ComboBoxTarifperiode->addItem(AnsiZuQString(preise.StandText(perioden.Get(i))), perioden.Get(i));
        // −1 is used without basic settings. A period that is not in the list leaves the combo box
        // with no selection.
        TarifperiodeWaehlen(::GrundEinstellungen ? ::GrundEinstellungen->TarifPeriode : -1);
    }
}

TFahrkartenautomatForm::TFahrkartenautomatForm(QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName(QStringLiteral("FahrkartenautomatForm"));
    // Closing destroys the window, and the destructor then stores its bounds.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(AnsiZuQString("Tickets am Automaten - Quorada"));

    auto* aussen = new QVBoxLayout(this);
    auto* scroll = Benannt(new QScrollArea(this), "ScrollBox");
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    aussen->addWidget(scroll, 1);
    // The content widget has no parent; setWidget gives it to the scroll area.
    auto* inhalt = Benannt(new QWidget, "PanelInhalt");
    scroll->setWidget(inhalt);
    auto* haupt = new QVBoxLayout(inhalt);
    DisplayAnlegen(inhalt, haupt);
    KurzstreckenAnlegen(inhalt, haupt);
    MittelstreckenAnlegen(inhalt, haupt);
    ErgaenzungenAnlegen(inhalt, haupt);
    QHBoxLayout* knoepfe = KnoepfeAnlegen();
    aussen->addLayout(knoepfe);
    PopupMenueAnlegen();
    BefehleVerbinden();
    // Placement comes after building, because it needs the content's natural size. Keys are
    // painted only after the periods are filled, since painting reads the selected period.
    FensterPlatzieren(inhalt, aussen, knoepfe);
    TarifperiodenFuellen();
    TastenAktualisieren();
    TarifringeAktualisieren();
    DisplayLeeren();
}

TFahrkartenautomatForm::~TFahrkartenautomatForm() {
    if (!::DesktopEinstellungen) return;
    ::DesktopEinstellungen->AutomatForm.SetBounds(NormalGrenzen);
    ::DesktopEinstellungen->AutomatForm.SetState(isMaximized() ? 2 : (isMinimized() ? 1 : 0));
}

TAutomatTastenBild* TFahrkartenautomatForm::Taste(const std::string& name) const {
    const auto it = FTasten.find(name);
    return it == FTasten.end() ? nullptr : it->second;
}

QWidget* TFahrkartenautomatForm::Teil(const std::string& name) const {
    const auto it = FTeile.find(name);
    return it == FTeile.end() ? nullptr : it->second;
}

int TFahrkartenautomatForm::GewaehlteTarifperiode() const {
    const int i = ComboBoxTarifperiode->currentIndex();
    // With no selection, −1. Otherwise the period number kept as the item's data.
    return i < 0 ? -1 : ComboBoxTarifperiode->itemData(i).toInt();
}

void TFahrkartenautomatForm::TarifperiodeWaehlen(int periode) {
    // findData gives −1 for an unknown period, and that index clears the selection.
    ComboBoxTarifperiode->setCurrentIndex(ComboBoxTarifperiode->findData(periode));
}

void TFahrkartenautomatForm::DisplayLeeren() {
    LabelFahrkarte->clear();
    LabelPreis->clear();
}

void TFahrkartenautomatForm::PreisAnzeigen(const std::string& stufe) {
    // A key without a price level only clears the display.
    if (stufe.empty()) {
        DisplayLeeren();
        return;
    }
    const TQDSFahrpreis* z = AutomatFahrpreis(GeladeneFahrpreise(), stufe, GewaehlteTarifperiode());
    // A level with no row in the chosen period shows an error naming that level and leaves the
    // display empty.
    if (!z) {
        MyMessageDlg(PreisstufeFehlt(stufe), mdFehler, Knopf(mbOK), 0);
        DisplayLeeren();
        return;
    }
    LabelPreis->setText(AnsiZuQString(GleitkommaZuText2(z->PREIS)));
    LabelFahrkarte->setText(AnsiZuQString(z->NAME));
}

void TFahrkartenautomatForm::TastenAktualisieren() {
    // The display is cleared first, so a price from the previous period does not stay on screen.
    DisplayLeeren();
    const int p = GewaehlteTarifperiode();
    const TFahrpreise& preise = GeladeneFahrpreise();
    // The colour system comes from the basic settings, or 0 without them.
    const int system = ::GrundEinstellungen ? ::GrundEinstellungen->GerateFarbSystem : 0;
    for (const auto& [name, bild] : FTasten) {
        const TQDSFahrpreis* z = AutomatFahrpreis(preise, bild->Stufe, p);
        bild->setToolTip(z ? AnsiZuQString(z->NAME) : QString());
        // A key without a fare row turns grey and blank and gets an empty tooltip. A key with a
        // row takes its colours from the colour tables, falling back to white background and black
        // text.
        if (!z) {
            bild->Zeichnen({}, QColor(0xC0, 0xC0, 0xC0), Qt::black);
            continue;
        }
        const TFarbe hinten =
            ::FarbTabellen ? ::FarbTabellen->FarbeOderStandard(z->FARBEBG, system, clWhite) : clWhite;
        const TFarbe vorne =
            ::FarbTabellen ? ::FarbTabellen->FarbeOderStandard(z->FARBEFG, system, clBlack) : clBlack;
        bild->Zeichnen(z->TASTE, FarbeAlsQColor(hinten), FarbeAlsQColor(vorne));
    }

    const TAutomatSichtbarkeit s = AutomatSichtbarkeit(p);
    // Each name is looked up in FTeile first, then in FTasten. A name found in neither is skipped.
    auto zeigen = [this](std::initializer_list<const char*> namen, bool an) {
        for (const char* n : namen) {
            if (QWidget* w = Teil(n))
                w->setVisible(an);
            else if (QWidget* t = Taste(n))
                t->setVisible(an);
        }
    };
    zeigen({"PanelKSB"}, s.KSB);
    zeigen({"PanelE2Ri", "PanelE3Ri", "PanelE5Ri", "PanelEK5Ri"}, s.Ergaenzung);
    // The five 9-o'clock day-ticket keys and both of their labels appear or disappear together.
    zeigen({"ImageT2Ri", "ImageT3Ri", "ImageT4Ri", "ImageT5Ri", "ImageT6Ri", "LabelT", "LabelTErklaerung"},
           s.NeunUhrTageskarten);
    zeigen({"Image2Zo", "Label2Zo"}, s.ZweiTarifzonen);
    zeigen({"PanelGZ"}, s.TagesZuschlag);
    zeigen({"ImageB", "LabelB"}, s.Bahnsteigkarte);
    zeigen({"ImageEC2", "ImageGC2", "LabelCard2", "ImageEC4", "ImageGC4", "LabelCard4"}, s.CityCard2und4);

    const TAutomatBeschriftungen b = AutomatBeschriftungen(p);
    // The text goes to a label, or to a group box's title when the name is a group. Names found as
    // neither change nothing.
    auto text = [this](const char* name, const std::string& t) {
        if (auto* l = qobject_cast<QLabel*>(Teil(name))) l->setText(AnsiZuQString(t));
        if (auto* g = qobject_cast<QGroupBox*>(Teil(name))) g->setTitle(AnsiZuQString(t));
    };
    text("LabelZ", b.ZuschlagFahrt);
    text("LabelGZ", b.ZuschlagTag);
    text("LabelE", b.Ergaenzung);
    text("LabelEK", b.ErgaenzungKind);
    text("LabelEinzel", b.Einzel);
    text("LabelEinzelKind", b.EinzelKind);
    text("GroupBoxZuschlag", b.GruppeZuschlag);
    text("GroupBoxSonstige", b.GruppeSonstige);
    text("LabelFahrrad", b.Fahrrad);
    text("LabelTageskartenGueltig", b.TageskartenGueltig);
    text("LabelG", b.Ganztages);
    text("LabelF", b.Gruppen);
    text("LabelFErklaerung", b.GruppenErklaerung);
    text("LabelTK", b.KinderTages);
    // The children's explanation is fixed text, not taken from the period's label set.
    text("LabelTKErklaerung", "1 Kind");
}

void TFahrkartenautomatForm::TarifringeAktualisieren() {
    // Enabled only while the info-graphic service is set. showEvent checks this again each time
    // the window is shown.
    ButtonTarifringe->setEnabled(static_cast<bool>(LinienausgabeDienste().InfoGrafikZeigen));
}

void TFahrkartenautomatForm::DruckenClick() {
    TEnhPrinter& drucker = EnhPrinter();
    const TDruckzielWahren ziel(drucker);
    // If the print dialog is cancelled, nothing is printed.
    if (!DruckdialogFuerAuftrag(drucker, QStringZuAnsi(windowTitle()))) return;
    // The window as it stands, scaled to the page with its proportions kept.
    const QImage bild = grab().toImage();
    try {
        drucker.BeginDoc();
        // For a 4000 × 6000 page and a 1000 × 1200 image the factors are 4 and 5. The smaller one,
        // 4, gives 4000 × 4800. max(1, …) keeps an empty image from dividing by zero.
        const double faktor =
            std::min(drucker.PageWidth() / static_cast<double>(std::max(1, bild.width())),
                     drucker.PageHeight() / static_cast<double>(std::max(1, bild.height())));
        const int b = static_cast<int>(bild.width() * faktor);
        const int h = static_cast<int>(bild.height() * faktor);
        drucker.DruckCanvas().StretchDraw(TRect{0, 0, b, h}, bild);
        drucker.EndDoc();
    } catch (const std::exception& fehler) {
        // Any std::exception during printing aborts the job and shows its text.
        drucker.Abort();
        MyMessageDlg(fehler.what(), mdFehler, Knopf(mbOK), 0);
    }
}

void TFahrkartenautomatForm::GrenzenMerken() {
    // Only bounds taken while the window is visible and neither maximized nor minimized are kept.
    // This way the destructor stores the size the window returns to.
    if (!isMaximized() && !isMinimized() && isVisible()) NormalGrenzen = FormGrenzenLesen(this);
}

void TFahrkartenautomatForm::resizeEvent(QResizeEvent* ereignis) {
    QWidget::resizeEvent(ereignis);
    GrenzenMerken();
}

void TFahrkartenautomatForm::moveEvent(QMoveEvent* ereignis) {
    QWidget::moveEvent(ereignis);
    GrenzenMerken();
}

void TFahrkartenautomatForm::showEvent(QShowEvent* ereignis) {
    QWidget::showEvent(ereignis);
    TarifringeAktualisieren();
}

void TFahrkartenautomatForm::contextMenuEvent(QContextMenuEvent* ereignis) {
    // The popup opens at the cursor's screen position.
    PopupMenu->popup(ereignis->globalPos());
}

void FahrkartenautomatFormOffnen(QWidget* owner) {
    // Only one window is used: an existing one is found by its object name, restored if minimized,
    // shown and raised. A new one is made only when none exists.
    auto* form = qobject_cast<TFahrkartenautomatForm*>(KomponenteSuchen("FahrkartenautomatForm"));
    if (!form) form = new TFahrkartenautomatForm(owner);
    if (form->isMinimized()) form->showNormal();
    form->show();
    form->raise();
}
