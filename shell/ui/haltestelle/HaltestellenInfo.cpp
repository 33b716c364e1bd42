/*
 * Paints the stop and street information window mostly by hand. Only the two bevels and the close
 * button are child widgets; everything else is drawn by paintEvent through TSchreiber, which
 * advances x as it writes and records each text piece in FTexte. Anzeigen picks HaltestelleSetzen,
 * which fills FBedInfos, or OrtSetzen, which clears them and loads FStrInfo, then schedules a
 * repaint. SteuerelementeSetzen places the widgets below FBandOben. When place text would run into
 * the band, Vergroessern moves the band down and grows the window, and another paint follows.
 * Window bounds come from the desktop settings in the constructor and are saved back there in the
 * destructor.
 */
#include "shell/ui/haltestelle/HaltestellenInfo.h"

#include <QtGui/QContextMenuEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QFrame>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <cmath>

#include "foundation/druck/Canvas.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/FormHelfer.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "shell/auswahl/HStWahlUmgebung.h"
#include "shell/auswahl/StrHStAuswahl.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/darstellung/LinienFarben.h"
#include "timetable/grund/HaltestellenName.h"
#include "timetable/grund/Typografie.h"
#include "timetable/haltestellen/Haltestelle.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/haltestellen/Strassen.h"
#include "timetable/linien/LinienVerkehrsmittel.h"
#include "timetable/umsteigen/Umsteigeknoten.h"

namespace {

constexpr int ClientBreite = 473;
constexpr int ClientHoehe = 449;
// Initial top of the information band, the same value FBandOben starts with.
constexpr int BandStart = 344;

// Writes text pieces one after another: each at the current x and y, x advancing by its width.
class TSchreiber {
public:
    // Each painting starts a fresh text record; the bold font is the given font with bold set.
    TSchreiber(QPainter& painter, const QFont& font, std::vector<std::string>& texte)
        : FPainter(painter), FNormal(font), FFett(font), FTexte(texte) {
        FTexte.clear();
        FFett.setBold(true);
    }
    int x = 12;
    int y = 20;
    bool Grundlinie = false;  // y is the baseline (else the top)

    void Text(const std::string& text, bool fett = false) {
        FTexte.push_back((fett ? "*" : "") + text);
        const QFont& f = fett ? FFett : FNormal;
        FPainter.setFont(f);
        const QFontMetrics m(f);
        const QString q = AnsiZuQString(text);
        FPainter.setPen(FarbeAlsQColor(clWindowText));
        // In top mode the ascent is added, so y names the top edge of the text rather than its
        // baseline.
        FPainter.drawText(x, Grundlinie ? y : y + m.ascent(), q);
        x += m.horizontalAdvance(q);
    }
    // The external number of the line, centred by blanks, bold in the line's colours.
    void Linie(const std::string& linie) {
        // Starts as black on white; LinienFarben receives both by reference and can replace them.
        TFarbe text = clBlack, grund = clWhite;
        LinienFarben(linie, text, grund);
        const QFontMetrics m(FFett);
        const std::string t = LinienNameZentrieren(ExterneLiniennummer(linie));
        FTexte.push_back("*" + t);
        const QString q = AnsiZuQString(t);
        // The background box is exactly as wide as the centred text and one font height tall, with
        // y always taken as the top, whatever Grundlinie says.
        const QRect r(x, y, m.horizontalAdvance(q), m.height());
        FPainter.fillRect(r, FarbeAlsQColor(grund));
        FPainter.setFont(FFett);
        FPainter.setPen(FarbeAlsQColor(text));
        FPainter.drawText(x, y + m.ascent(), q);
        x += r.width();
    }
    int Breite(const std::string& text, bool fett = false) const {
        return QFontMetrics(fett ? FFett : FNormal).horizontalAdvance(AnsiZuQString(text));
    }
    int Hoehe() const { return QFontMetrics(FNormal).height(); }

private:
    QPainter& FPainter;
    QFont FNormal;
    QFont FFett;
    std::vector<std::string>& FTexte;
};

std::string NameMitLeerzeichen(const std::string& name) {
    return KommaLeerzeichenEinfuegen(HaltestellenNameBereinigen(name, 1));
}

}  // namespace

THaltestellenInfo::THaltestellenInfo(QWidget* owner)
    : QDialog(owner), FStrInfo(std::make_unique<TStrInfo>(HStWahlUmgebung.Haltestellen)) {
    setObjectName(QStringLiteral("HaltestellenInfo"));
    setWindowTitle(AnsiZuQString("Haltestellen-/Straßeninformationen"));
    setModal(false);
    BevelOben = new QFrame(this);
    BevelOben->setObjectName(QStringLiteral("BevelOben"));
    BevelOben->setFrameShape(QFrame::HLine);
    BevelOben->setFrameShadow(QFrame::Sunken);
    BevelUnten = new QFrame(this);
    BevelUnten->setObjectName(QStringLiteral("BevelUnten"));
    BevelUnten->setFrameShape(QFrame::HLine);
    BevelUnten->setFrameShadow(QFrame::Sunken);
    ButtonSchliessen = new QPushButton(AnsiZuQString("&Schließen"), this);
    ButtonSchliessen->setObjectName(QStringLiteral("ButtonSchliessen"));
    ButtonSchliessen->setDefault(true);
    connect(ButtonSchliessen, &QPushButton::clicked, this, &THaltestellenInfo::ButtonSchliessenClick);
    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName(QStringLiteral("PopupMenu"));
    QAction* vordergrund = PopupMenu->addAction(AnsiZuQString("&Eingabefenster in den Vordergrund"));
    vordergrund->setObjectName(QStringLiteral("MenuItemEingabefenster"));
    vordergrund->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab));
    addAction(vordergrund);
    connect(vordergrund, &QAction::triggered, this, &THaltestellenInfo::EingabefensterVordergrundClick);
    FBandOben = BandStart;
    resize(ClientBreite, ClientHoehe);
    // SteuerelementeSetzen may make the window taller than the initial client height, if the band
    // does not fit.
    SteuerelementeSetzen();
    // The window starts at the top left; stored bounds from the desktop settings replace this when
    // they exist.
    move(0, 0);
    if (DesktopEinstellungen)
        FormGrenzenSetzen(this, DesktopEinstellungen->HStInfoForm.GetBounds(),
                          DesktopEinstellungen->HStInfoForm.GetState(), false);
}

THaltestellenInfo::~THaltestellenInfo() {
    if (DesktopEinstellungen) {
        DesktopEinstellungen->HStInfoForm.SetBounds(FormGrenzenLesen(this));
        // The state is always saved as normal, whatever state the window was in.
        DesktopEinstellungen->HStInfoForm.SetState(TWindowData::StateNormal);
    }
}

void THaltestellenInfo::SteuerelementeSetzen() {
    // Below the upper bevel the three band lines, then the lower bevel and the button.
    BevelOben->setGeometry(8, FBandOben, width() - 16, 2);
    // Three band lines of font height plus 4, plus 8. Example: font height 16 gives 68, so the
    // lower bevel lies at 344 + 68 = 412 and the button at 420 to 445.
    const int band = 3 * (fontMetrics().height() + 4) + 8;
    BevelUnten->setGeometry(8, FBandOben + band, width() - 16, 2);
    ButtonSchliessen->setGeometry(width() - 100, FBandOben + band + 8, 88, 26);
    const int unten = ButtonSchliessen->geometry().bottom() + 8;
    // The window only grows here, never shrinks: with the example above, 449 becomes 453.
    if (height() < unten) resize(width(), unten);
}

void THaltestellenInfo::Vergroessern(int mehr) {
    // Zero or negative amounts are ignored, so the band never moves up.
    if (mehr <= 0) return;
    FBandOben += mehr;
    resize(width(), height() + mehr);
    SteuerelementeSetzen();
}

void THaltestellenInfo::Anzeigen(std::int32_t nr, int kategorie) {
    if (kategorie == 1)
        HaltestelleSetzen(nr);
    else
        OrtSetzen(nr, kategorie);
    update();
}

void THaltestellenInfo::HaltestelleSetzen(std::int32_t nr) {
    FNummer = nr;
    FKategorie = 1;
    BedInfosFuellen(FBedInfos, nr, StrassenUmgebung.HaltestellenTabelle, StrassenUmgebung.VTageAbk);
}

void THaltestellenInfo::OrtSetzen(std::int32_t satznummer, int kategorie) {
    FNummer = satznummer;
    FKategorie = kategorie;
    // Line and traffic-day data belong to stops only, so they are cleared for a place.
    FBedInfos.Clear();
    FStrInfo->LoadFromSTR(satznummer, kategorie);
}

void THaltestellenInfo::ButtonSchliessenClick() {
    hide();
    // A modeless window is only hidden and keeps mrOk as its result; done() is called only when it
    // runs modally.
    setResult(mrOk);
    if (isModal()) done(mrOk);
}

void THaltestellenInfo::EingabefensterVordergrundClick() {
    // Without an owner the action does nothing.
    if (QWidget* owner = parentWidget()) {
        owner->show();
        owner->raise();
        owner->activateWindow();
    }
}

void THaltestellenInfo::contextMenuEvent(QContextMenuEvent* event) {
    PopupMenu->popup(event->globalPos());
}

namespace {

// The lines of the stop with their days, each line at its place in the columns.
void BedienungSchreiben(TSchreiber& s, const TBedInfos& infos, const std::string& name, int h) {
    s.Text("Linien von und nach ");
    s.Text(name, true);
    s.Text(" mit Verkehrstagen:");
    const int anzahl = infos.Count();
    for (int i = 0; i < anzahl; ++i) {
        const TBedInfo& info = *infos.Items(i);
        int x = s.x, y = s.y;
        // When BedInfoPosition gives a place for entry i of anzahl, the writer jumps there;
        // otherwise the entry follows where the writer stands.
        if (BedInfoPosition(i, anzahl, h, x, y)) {
            s.x = x;
            s.y = y;
        }
        const int start = s.x;
        s.Linie(info.Linie);
        // The day text starts the width of a bold "0000 " after the line's start, so day texts
        // line up however wide the line number is.
        s.x = start + s.Breite("0000 ", true);
        s.Text(info.VTageText);
    }
}

// A stop no line serves, or the transfer node it belongs to.
void OhneBedienungSchreiben(TSchreiber& s, const THaltestellen& liste, std::int32_t nummer,
                            const std::string& name, int h) {
    s.Text("Die Haltestelle ");
    s.Text(name, true);
    const std::int32_t knoten =
        HStWahlUmgebung.Umsteigeknoten ? HStWahlUmgebung.Umsteigeknoten->KnotenHSt(nummer) : nummer;
    // A stop that is its own node is reported as unserved; a node that the stop list does not know
    // adds nothing after the name.
    if (knoten == nummer) {
        s.Text(" wird von keiner Linie bedient.");
    } else if (liste.GetHaltestelle(knoten)) {
        s.Text(" gehört");
        s.x = 12;
        s.y += h + 5;
        s.Text("zum Umsteigeknoten ");
        s.Text(NameMitLeerzeichen(liste.GetName(knoten)), true);
        s.Text(".");
    }
}

// A stop near a street or facility: its name, walk and mark, then its lines, wrapped at the right edge.
void OrtsHaltestelleSchreiben(TSchreiber& s, const TOrtsHaltestelle& oh, const THaltestellen* liste,
                              int rechterRand, int h) {
    s.x = 12;
    // Each nearby stop starts two lines plus 10 pixels below the previous text.
    s.y += 2 * h + 10;
    s.Text(liste ? NameMitLeerzeichen(liste->GetName(oh.Nummer)) : std::string());
    if (oh.Fussweg > 0) {
        s.x += 10;
        s.Text("(" + std::to_string(oh.Fussweg) + " min Fußweg)");
    }
    s.x += 10;
    s.Text(oh.Kennzeichen);
    s.x = 12;
    s.y += h + 5;
    for (int l = 0; l < oh.Linien.Count(); ++l) {
        // A new row starts when less than the width of a bold " 00000" remains before the right
        // edge.
        if (rechterRand - s.x < s.Breite(" 00000", true)) {
            s.x = 12;
            s.y += h + 5;
        }
        s.Linie(oh.Linien.Get(l));
        s.Text(" ");
    }
}

// A street or facility: name, address, postcode and town, and the stops near it.
void OrtSchreiben(TSchreiber& s, const TStrInfo& ort, const THaltestellen* liste, int rechterRand, int h) {
    s.x = 12;
    s.y = 20;
    s.Text(KommaLeerzeichenEinfuegen(ort.GetName()), true);
    s.x = 12;
    // The name line is spaced 1.2 times a normal line, rounded: h = 16 gives lround(25.2) = 25.
    s.y += static_cast<int>(std::lround(1.2 * (h + 5)));
    if (!ort.Anschrift.empty()) {
        s.Text(ort.Anschrift);
        s.x = 12;
        s.y += h + 5;
    }
    s.Text(ort.PLZOrt);
    for (int i = 0; i < ort.Haltestellen.Count(); ++i) {
        const TOrtsHaltestelle& oh = *ort.Haltestellen.GetItem(i);
        // Entries with stop number 0 are skipped.
        if (oh.Nummer != 0) OrtsHaltestelleSchreiben(s, oh, liste, rechterRand, h);
    }
}

}  // namespace

void THaltestellenInfo::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The whole client area is cleared on every paint, because all text is drawn here.
    painter.fillRect(rect(), FarbeAlsQColor(clBtnFace));
    TSchreiber s(painter, font(), FTexte);
    const int h = s.Hoehe();
    // The pitch of the band lines, the same one SteuerelementeSetzen uses to size the band.
    const int r = QFontMetrics(font()).height() + 4;
    // Band lines are drawn on their baseline, k pitches below the upper bevel; an empty text
    // leaves its line blank.
    auto bandZeile = [&](int k, const std::string& text) {
        if (text.empty()) return;
        s.Grundlinie = true;
        s.x = 12;
        s.y = BevelOben->geometry().bottom() + k * r;
        s.Text(text);
        s.Grundlinie = false;
    };
    const THaltestellen* liste = HStWahlUmgebung.Haltestellen;
    if (FKategorie == 1) {
        const THaltestelle* hst = liste ? liste->GetHaltestelle(FNummer) : nullptr;
        // For an unknown stop only the background and the child widgets appear.
        if (!hst) return;
        bandZeile(1, HStInfoNummernZeile(*hst));
        bandZeile(2, HStInfoKoordinatenZeile(hst->X, hst->Y));
        bandZeile(3, HStInfoTarifZeile(hst->Tarifpunkt.get()));
        const std::string name = NameMitLeerzeichen(hst->Name);
        s.x = 12;
        s.y = 20;
        if (FBedInfos.Count() > 0)
            BedienungSchreiben(s, FBedInfos, name, h);
        else
            OhneBedienungSchreiben(s, *liste, FNummer, name, h);
        return;
    }
    // With no selection (category 0) nothing is drawn.
    if (FKategorie < 2) return;
    const TStrInfo& ort = *FStrInfo;
    // The right edge for wrapping lines is the full window width.
    OrtSchreiben(s, ort, liste, width(), h);
    // The text never runs into the information band: the band, the bevels and the button move down.
    const int mehr = s.y + h + 10 - BevelOben->y();
    if (mehr > 0) {
        Vergroessern(mehr);
        // This paint stops before the band lines; the requested repaint draws them at the new
        // position.
        update();
        return;
    }
    // Places have no first band line, only coordinates and the "Pol." line.
    bandZeile(2, HStInfoKoordinatenZeile(ort.GetX(), ort.GetY()));
    bandZeile(3, ort.Polizei.empty() ? std::string() : "Pol.: " + ort.Polizei);
}
