/*
 * Builds the legend window from a fixed table, one row per sample. Each row gives the kind of
 * sample, its text or picture name, its foreground and background colour, its font style, its
 * alignment and its explanation. The constructor walks the table in order. Muster turns each row
 * into a widget through MusterText, MusterPfeil or MusterBild. It goes into grid column 0, with
 * its explanation in column 1, and a footnote label spans the last row. A popup menu's actions are
 * also added to the window, so their shortcuts step through the program's windows while the legend
 * has focus. Zeigen places the window against another window's bottom right corner and brings it
 * to the front.
 */
#include "timetable_window/ui/fenster/LegendeForm.h"

#include <QtGui/QAction>
#include <QtGui/QPainter>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QVBoxLayout>

#include "foundation/druck/SchriftNamen.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/FormHelfer.h"
#include "shell/ui/start/FensterListe.h"
#include "timetable_window/fenster/FahrplanBilder.h"

namespace {

// The right arrow of "Wingdings" (drawn with the program's marks font).
constexpr char WingdingsPfeilRechts = '\xE8';

// How a row's sample is drawn.
enum class TMusterArt { Text, Pfeil, Bild, ZweiZeiten, Kreis };

// A colour as RGB; Auswahl stands for the selection colour of the palette.
constexpr QRgb Auswahl = 0x01000000;
// A row with this background gets a transparent label without margins; any other value makes
// MusterText paint an opaque background.
constexpr QRgb KeinGrund = 0;

// Rechts aligns the sample to the right both inside its label and in its grid cell, so the time
// samples line up along the right edge of column 0.
struct TLegendeZeile {
    TMusterArt Art;
    const char* Muster;  // the text, the picture's name, or the two times separated by '|'
    QRgb Farbe;
    QRgb Grund;
    bool Kursiv;
    bool Fett;
    bool Rechts;
    const char* Erklaerung;
};

constexpr QRgb Schwarz = 0xFF000000, Rot = 0xFFFF0000, Blau = 0xFF0000FF, Gruen = 0xFF008000,
               Weiss = 0xFFFFFFFF, Gelb = 0xFFFFFF00, Marine = 0xFF000080, Dunkelgrau = 0xFFA9A9A9,
               Hellgrau = 0xFFD3D3D3, Silber = 0xFFC0C0C0;

// Table order is display order: the row at index r becomes the widgets Muster{r+1} and
// Erklaerung{r+1}. A trailing "*" in an explanation refers to the footnote label added after the
// rows.
constexpr TLegendeZeile Zeilen[] = {
    {TMusterArt::Text, "Marktplatz", Schwarz, KeinGrund, false, false, false, "normale Haltestelle"},
    {TMusterArt::Text, "Hauptbahnhof", Rot, KeinGrund, true, false, false, "Umsteigeknoten*"},
    {TMusterArt::Text, "Rathaus", Blau, KeinGrund, false, false, false, "zugeordnete Haltestelle*"},
    {TMusterArt::Text, "Schule", Dunkelgrau, KeinGrund, false, false, false,
     "Haltestelle gehört zur anderen Richtung*"},
    {TMusterArt::Text, "R7 nach Ostermünde", Blau, Weiss, true, false, false, "Zeile mit Anschlusshinweisen"},
    {TMusterArt::Text, "Ostermünde Hafen", Gruen, Weiss, true, false, false, "besondere Fahrtzielangabe"},
    {TMusterArt::Text, "Umsteigen", Hellgrau, KeinGrund, false, false, false,
     "Eintrag ist keine Haltestelle"},
    {TMusterArt::Pfeil, "", Auswahl, KeinGrund, false, true, false, "Ausgewählte Haltestelle"},
    {TMusterArt::Pfeil, "", 0xFFB2DDFA, KeinGrund, false, true, false,
     "Gleiche Haltestelle, gleicher Haltepunkt"},
    {TMusterArt::Pfeil, "", 0xFFFFCBDC, KeinGrund, false, true, false,
     "Gleiche Haltestelle, anderer Haltepunkt"},
    {TMusterArt::Pfeil, "", 0xFFB2DFA7, KeinGrund, false, true, false,
     "Gleiche Haltestelle (ohne Haltepunktangaben)"},
    {TMusterArt::Pfeil, "", 0xFFE5E5E5, KeinGrund, false, true, false,
     "Gleicher Umsteigeknoten, andere Haltestelle"},
    {TMusterArt::Text, "A", 0xFFFA8072, KeinGrund, false, true, false,
     "Abfahrtsbereich an großen Busanlagen"},
    {TMusterArt::Text, "b", Silber, KeinGrund, false, true, false,
     "Kennzeichnet unterschiedliche Haltepunkte einer Haltestelle*"},
    {TMusterArt::Bild, "BEDHST9", 0, KeinGrund, false, false, false,
     "Bedarfshaltestelle (hält nur auf Verlangen)"},
    {TMusterArt::Bild, "NURAUS", 0, KeinGrund, false, false, false, "Haltestelle nur zum Aussteigen*"},
    {TMusterArt::Bild, "NUREIN", 0, KeinGrund, false, false, false, "Haltestelle nur zum Einsteigen*"},
    {TMusterArt::Bild, "KEINEINAUS", 0, KeinGrund, false, false, false, "kein Ein- und Ausstieg*"},
    {TMusterArt::Bild, "ZWISCHENZIELFAHRT9", 0, KeinGrund, false, false, false,
     "Zwischenziel bei Fahrtzielangaben*"},
    {TMusterArt::Bild, "ZWISCHENZIELLINIE9", 0, KeinGrund, false, false, false,
     "Zwischenziel bei Linienzielangaben*"},
    {TMusterArt::Text, "1", Weiss, Schwarz, false, true, false,
     "Fußnote zur Fahrt, Erklärung per Maus oder in Fußzeile"},
    {TMusterArt::Text, "2", Gelb, Schwarz, false, true, false, "Fußnote mit Verkehrstagsbeschränkung"},
    {TMusterArt::Text, "7.15", Schwarz, KeinGrund, false, false, true, "normale Ankunfts- / Abfahrtszeit"},
    {TMusterArt::Text, "|", Schwarz, KeinGrund, false, false, true,
     "Haltestelle wird auf dieser Fahrt nicht bedient"},
    {TMusterArt::Text, "0.45", Marine, KeinGrund, false, false, true,
     "Zeit nach 24 Uhr (am folgenden Morgen)"},
    {TMusterArt::Text, "7.21", Dunkelgrau, KeinGrund, false, false, true,
     "Haltestelle gehört zur anderen Richtung*"},
    {TMusterArt::Text, "7.26", Hellgrau, KeinGrund, true, false, true, "Fahrt ist deaktiviert*"},
    {TMusterArt::Text, "7.32", Gruen, KeinGrund, true, false, true, "hält nur zum Einsteigen"},
    {TMusterArt::Text, "7.38", Rot, KeinGrund, true, false, true,
     "hält nur bei Bedarf zum Aussteigen (ungefähre Ankunftszeit)"},
    {TMusterArt::Text, "7.41", Hellgrau, KeinGrund, true, false, true,
     "hält weder zum Einsteigen noch zum Aussteigen"},
    {TMusterArt::Text, "7.45", Blau, KeinGrund, true, false, true,
     "Abfahrt oder Ankunft einer Anschlusslinie"},
    {TMusterArt::Text, "7.50", 0xFFFF8C00, KeinGrund, false, false, true,
     "Anruf-Fahrt: fährt nur nach telefonischer Anmeldung"},
    {TMusterArt::Text, "7.55", Rot, Weiss, false, false, true, "Pseudofahrt für ISA-Export*"},
    {TMusterArt::ZweiZeiten, "8.05|8.10", Schwarz, KeinGrund, false, false, true,
     "besondere zeitliche Gültigkeit, z. B. Umleitungen"},
    {TMusterArt::Kreis, "", Schwarz, KeinGrund, false, false, false,
     "besondere Fahrtzielangabe gilt für diese Fahrt"},
};
// Ties the table length to the count declared in the header, so adding or removing a row means
// changing both.
static_assert(std::size(Zeilen) == TLegendeForm::ZeilenAnzahl);

// The background is a separate parameter so the two halves of a ZweiZeiten sample can each get
// their own, while font style and alignment still come from the row.
QLabel* MusterText(QWidget* eltern, const QString& text, const QColor& farbe, QRgb grund,
                   const TLegendeZeile& z) {
    auto* label = new QLabel(text, eltern);
    QFont f = label->font();
    f.setItalic(z.Kursiv);
    f.setBold(z.Fett);
    label->setFont(f);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, farbe);
    // Only a coloured background makes the label fill itself, and then 3 pixels on each side keep
    // the text off the coloured edge.
    if (grund != KeinGrund) {
        p.setColor(QPalette::Window, QColor::fromRgb(grund));
        label->setAutoFillBackground(true);  // drawn opaque
        label->setContentsMargins(3, 0, 3, 0);
    }
    label->setPalette(p);
    // Vertical centring keeps the sample level with its explanation in the same grid row.
    label->setAlignment((z.Rechts ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    return label;
}

QLabel* MusterPfeil(QWidget* eltern, const QColor& farbe) {
    // Checked each time an arrow is built; without that font the arrow is the Unicode character in
    // the label's normal font.
    const bool zeichenSchrift = SchriftVorhanden("Wingdings");
    auto* label = new QLabel(
        zeichenSchrift ? AnsiZuQString(std::string(1, WingdingsPfeilRechts)) : QStringLiteral("\u2794"),
        eltern);
    QFont f = label->font();
    if (zeichenSchrift) f.setFamily(QtSchriftName("Wingdings"));
    f.setBold(true);
    // Bold and 1.3 times the label's size, for example 9 pt becomes 11.7 pt.
    f.setPointSizeF(f.pointSizeF() * 1.3);
    label->setFont(f);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, farbe);
    label->setPalette(p);
    return label;
}

QLabel* MusterBild(QWidget* eltern, const QImage& bild) {
    auto* label = new QLabel(eltern);
    label->setPixmap(QPixmap::fromImage(bild));
    return label;
}

// A ring drawn antialiased on a transparent square of FahrplanBildGroesse, so it sits in the same
// space as the picture samples. Its bounding box is 6 by 6 pixels, starting 4 pixels in from the
// top left.
QImage Kreis() {
    QImage bild(FahrplanBildGroesse, FahrplanBildGroesse, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.2));
    p.drawEllipse(QRectF(4.0, 4.0, 6.0, 6.0));
    return bild;
}

QWidget* Muster(QWidget* eltern, const TLegendeZeile& z) {
    // The colour is resolved once, at build time, for every kind of row.
    const QColor farbe =
        z.Farbe == Auswahl ? eltern->palette().color(QPalette::Highlight) : QColor::fromRgb(z.Farbe);
    switch (z.Art) {
        case TMusterArt::Pfeil:
            return MusterPfeil(eltern, farbe);
        case TMusterArt::Bild:
            return MusterBild(eltern, FahrplanBild(z.Muster));
        case TMusterArt::Kreis:
            return MusterBild(eltern, Kreis());
        case TMusterArt::ZweiZeiten: {
            auto* zwei = new QWidget(eltern);
            auto* zeile = new QHBoxLayout(zwei);
            zeile->setContentsMargins(0, 0, 0, 0);
            zeile->setSpacing(2);
            // The pattern must contain "|": "8.05|8.10" gives "8.05" and "8.10", each shown as its
            // own label on its own fixed background.
            const QStringList zeiten = AnsiZuQString(z.Muster).split(QLatin1Char('|'));
            zeile->addWidget(MusterText(zwei, zeiten[0], farbe, 0xFFFFF2F7, z));
            zeile->addWidget(MusterText(zwei, zeiten[1], farbe, 0xFFECF7E9, z));
            return zwei;
        }
        case TMusterArt::Text:
            break;
    }
    // Text rows break out of the switch to here, with the row's own background.
    return MusterText(eltern, AnsiZuQString(z.Muster), farbe, z.Grund, z);
}

}  // namespace

// Qt::Window makes the legend a top-level window of its own even though it has an owner, and the
// hint keeps it above other windows.
TLegendeForm::TLegendeForm(QWidget* owner) : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("LegendeForm"));
    setWindowTitle(AnsiZuQString("Zeichenerklärung"));

    // A fixed white panel with black text, so the coloured samples look the same whatever the
    // system's window colours are.
    Panel = new QWidget(this);
    Panel->setObjectName(QStringLiteral("Panel"));
    QPalette weiss = Panel->palette();
    weiss.setColor(QPalette::Window, Qt::white);
    weiss.setColor(QPalette::WindowText, Qt::black);
    Panel->setPalette(weiss);
    Panel->setAutoFillBackground(true);
    auto* gitter = new QGridLayout(Panel);
    gitter->setHorizontalSpacing(12);
    gitter->setVerticalSpacing(1);
    // Counts the grid rows; after the loop it equals the number of table rows, which is the row
    // the footnote takes.
    int r = 0;
    for (const TLegendeZeile& z : Zeilen) {
        QWidget* muster = Muster(Panel, z);
        muster->setObjectName(QStringLiteral("Muster%1").arg(r + 1));
        auto* erklaerung = new QLabel(AnsiZuQString(z.Erklaerung), Panel);
        erklaerung->setObjectName(QStringLiteral("Erklaerung%1").arg(r + 1));
        // The cell alignment follows Rechts, so right-aligned samples end at the right edge of
        // column 0.
        gitter->addWidget(muster, r, 0, z.Rechts ? Qt::AlignRight : Qt::AlignLeft);
        gitter->addWidget(erklaerung, r, 1);
        ++r;
    }
    auto* fuss =
        new QLabel(AnsiZuQString("Die mit * gekennzeichneten Angaben und Merkmale werden überwiegend aus\n"
                                 "programmtechnischen Gründen verwendet."),
                   Panel);
    fuss->setObjectName(QStringLiteral("LabelFussnote"));
    // The footnote spans both columns, and the extra 8 pixels of row height leave a gap above it.
    gitter->addWidget(fuss, r, 0, 1, 2);
    gitter->setRowMinimumHeight(r, fuss->sizeHint().height() + 8);
    gitter->setColumnMinimumWidth(0, 120);

    auto* rahmen = new QVBoxLayout(this);
    rahmen->setContentsMargins(0, 0, 0, 0);
    rahmen->addWidget(Panel);

    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName(QStringLiteral("PopupMenu"));
    MenuFenster = PopupMenu->addMenu(AnsiZuQString("&Fenster"));
    MenuFenster->setObjectName(QStringLiteral("MenuFenster"));
    // Each action is added both to its menu and to the form. That way its shortcut works while the
    // legend is active, even with the menu closed, and the window context keeps it from firing in
    // other windows.
    auto aktion = [this](QMenu* menu, const char* name, const char* text, const QKeySequence& taste) {
        QAction* a = menu->addAction(AnsiZuQString(text));
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcut(taste);
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
        return a;
    };
    ActionNaechstes =
        aktion(MenuFenster, "ActionNaechstes", "&Nächstes", QKeySequence(Qt::CTRL | Qt::Key_Tab));
    ActionVoriges =
        aktion(MenuFenster, "ActionVoriges", "&Voriges", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab));
    ActionListe = aktion(MenuFenster, "ActionListe", "&Liste...", QKeySequence(Qt::CTRL | Qt::Key_F12));
    ActionHauptfenster =
        aktion(MenuFenster, "ActionHauptfenster", "&Hauptfenster", QKeySequence(Qt::Key_F12));
    // Closing only hides the legend, so it keeps its place and Zeigen can show the same window
    // again.
    ActionSchliessen = aktion(PopupMenu, "ActionSchliessen", "S&chließen", QKeySequence());
    connect(ActionNaechstes, &QAction::triggered, this, [this] { NachstesFensterZeigen(this); });
    connect(ActionVoriges, &QAction::triggered, this, [this] { VorigesFensterZeigen(this); });
    connect(ActionListe, &QAction::triggered, this, [this] { FensterlisteZeigen(this); });
    connect(ActionHauptfenster, &QAction::triggered, this, [] { HauptfensterZeigen(); });
    connect(ActionSchliessen, &QAction::triggered, this, &QWidget::hide);
    // With a custom policy a right click anywhere emits the signal, and the menu opens at that
    // point in screen coordinates.
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu->popup(mapToGlobal(p)); });

    // Fixed to the layout's size hint after every row is in, so the window cannot be resized.
    setFixedSize(sizeHint());
}

// Without a window the legend keeps its current position and is only shown and raised.
void TLegendeForm::Zeigen(const QWidget* fenster) {
    if (fenster) {
        // The frames meet: the legend's client area ends its own frame's width inside the window's corner.
        const QRect ziel = fenster->frameGeometry();
        const QMargins rahmen = FensterRahmen(this);
        // Example: the window's frame has right() 999, so its right edge is at 1000. With a frame
        // width of 8 and a client width of 400, the legend's client area starts at 592 and its own
        // frame ends at 592 + 400 + 8 = 1000.
        const QPoint innenLinksOben(ziel.right() + 1 - rahmen.right() - width(),
                                    ziel.bottom() + 1 - rahmen.bottom() - height());
        setGeometry(QRect(innenLinksOben, size()));
    }
    show();
    // Raising brings an already open legend in front of other windows.
    raise();
}
