#include "foundation/druck/LogoRessourcen.h"

#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <algorithm>

#include "foundation/system/Text1252.h"

std::string LogoRessourcenName(const std::string& name, bool farbig) {
    if (name.empty() || name.front() == '<') return {};
    std::string text = AnsiGrossbuchstaben(name + "LOGO");
    if (farbig) text += "FARBIG";
    return text;
}

namespace {

enum class TLogoArt { Verbund, Betreiber, BeispielBetreiber, Verkehrsmittel, Produkt, Info };

// How a logo is drawn: its text, its size and its colours (coloured form; the plain form is black on
// white).
struct TLogoVorlage {
    const char* Name;
    const char* Text;
    int Breite;
    int Hoehe;
    QColor Grund;
    QColor Schrift;
    TLogoArt Art;
};

const std::vector<TLogoVorlage>& LogoVorlagen() {
    static const std::vector<TLogoVorlage> vorlagen = {
        // The fare association.
        {"RUR", "RUR", 150, 50, QColor(0, 90, 160), QColor(255, 210, 0), TLogoArt::Verbund},
        // The operators of the sample timetable system.
        {"KBG", "KBG", 150, 50, QColor(0, 130, 60), QColor(255, 255, 255), TLogoArt::BeispielBetreiber},
        {"LRB", "LRB", 150, 50, QColor(0, 70, 150), QColor(255, 255, 255), TLogoArt::BeispielBetreiber},
        {"RVB", "RVB", 150, 50, QColor(200, 20, 30), QColor(255, 255, 255), TLogoArt::BeispielBetreiber},
        // The operators of the stop-timetable presets.
        {"Telvira", "Telvira", 200, 50, QColor(0, 110, 130), QColor(255, 255, 255), TLogoArt::Betreiber},
        {"Fennmark", "Fennmark", 220, 50, QColor(60, 120, 40), QColor(255, 255, 255), TLogoArt::Betreiber},
        {"Drommlinie", "Drommlinie", 240, 50, QColor(230, 120, 0), QColor(255, 255, 255),
         TLogoArt::Betreiber},
        {"Korvenau", "Korvenau", 220, 50, QColor(120, 30, 110), QColor(255, 255, 255), TLogoArt::Betreiber},
        {"QLZ", "QLZ", 150, 50, QColor(0, 150, 200), QColor(255, 255, 255), TLogoArt::Betreiber},
        {"WKJ", "WKJ", 150, 50, QColor(0, 100, 70), QColor(255, 230, 0), TLogoArt::Betreiber},
        {"JQV", "JQV", 150, 50, QColor(180, 0, 60), QColor(255, 255, 255), TLogoArt::Betreiber},
        {"QPF", "QPF", 150, 50, QColor(40, 40, 120), QColor(255, 255, 255), TLogoArt::Betreiber},
        {"ZMKPartner", "ZMK Partner", 260, 50, QColor(90, 90, 90), QColor(255, 200, 0), TLogoArt::Betreiber},
        // The transport modes.
        {"Bus", "BUS", 150, 50, QColor(200, 0, 80), QColor(255, 255, 255), TLogoArt::Verkehrsmittel},
        {"Bahn", "BAHN", 170, 50, QColor(220, 0, 0), QColor(255, 255, 255), TLogoArt::Verkehrsmittel},
        // The product.
        {"Quorada", "Quorada", 220, 50, QColor(30, 60, 120), QColor(150, 210, 255), TLogoArt::Produkt},
        {InfoLogoName, "INFOLINE", 200, 50, QColor(245, 140, 0), QColor(20, 30, 90), TLogoArt::Info},
    };
    return vorlagen;
}

QFont LogoSchrift(int pixel) {
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    font.setPixelSize(pixel);
    return font;
}

QImage LogoZeichnen(const TLogoVorlage& vorlage, bool farbig) {
    QImage bild(vorlage.Breite, vorlage.Hoehe, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    const QColor grund = farbig ? vorlage.Grund : QColor(Qt::black);
    const QColor schrift = farbig ? vorlage.Schrift : QColor(Qt::white);
    const QRectF rahmen(2, 2, vorlage.Breite - 4, vorlage.Hoehe - 4);
    maler.setPen(Qt::NoPen);
    maler.setBrush(grund);
    maler.drawRoundedRect(rahmen, 8, 8);
    // A band along the bottom in the lettering's colour marks the program's logos.
    maler.setBrush(schrift);
    maler.drawRect(QRectF(rahmen.left() + 10, rahmen.bottom() - 9, rahmen.width() - 20, 3));
    maler.setFont(LogoSchrift(vorlage.Hoehe / 2));
    maler.setPen(schrift);
    maler.drawText(rahmen.adjusted(0, 0, 0, -8), Qt::AlignCenter, AnsiZuQString(vorlage.Text));
    return bild;
}

// The WLAN sign: a dot and three arcs above it on a square, blue on white or black on white.
QImage WlanZeichnen(bool farbig) {
    constexpr int seite = 128;
    QImage bild(seite, seite, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    const QColor farbe = farbig ? QColor(0, 90, 170) : QColor(Qt::black);
    const QPointF mitte(seite / 2.0, seite * 0.78);
    maler.setPen(Qt::NoPen);
    maler.setBrush(farbe);
    maler.drawEllipse(mitte, 9, 9);
    QPen bogen(farbe, 10, Qt::SolidLine, Qt::RoundCap);
    maler.setPen(bogen);
    maler.setBrush(Qt::NoBrush);
    for (int i = 1; i <= 3; ++i) {
        const double r = 22.0 * i;
        maler.drawArc(QRectF(mitte.x() - r, mitte.y() - r, 2 * r, 2 * r), 45 * 16, 90 * 16);
    }
    return bild;
}

// The corner pictures of the operator format: the operator's colours with its name, the upper one a
// block for the right corner of the head, the lower one a band across the foot.
QImage EckbildZeichnen(bool oben) {
    const int breite = oben ? 300 : 800;
    const int hoehe = oben ? 200 : 120;
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    const QColor gruen(0, 100, 70);
    const QColor gelb(255, 230, 0);
    QPainterPath flaeche;
    if (oben) {
        // A green field cut off diagonally at its lower left.
        flaeche.moveTo(breite * 0.25, 0);
        flaeche.lineTo(breite, 0);
        flaeche.lineTo(breite, hoehe);
        flaeche.lineTo(0, hoehe);
        flaeche.closeSubpath();
    } else {
        flaeche.addRect(0, hoehe * 0.35, breite, hoehe * 0.65);
    }
    maler.fillPath(flaeche, gruen);
    // The upper picture's stripe stays inside its field.
    if (oben) maler.setClipPath(flaeche);
    maler.fillRect(QRectF(0, oben ? hoehe * 0.8 : hoehe * 0.25, breite, hoehe * 0.08), gelb);
    maler.setClipping(false);
    maler.setFont(LogoSchrift(oben ? 70 : 50));
    maler.setPen(gelb);
    const QRectF textfeld = oben ? QRectF(breite * 0.3, 0, breite * 0.65, hoehe * 0.8)
                                 : QRectF(breite * 0.05, hoehe * 0.35, breite * 0.9, hoehe * 0.65);
    maler.drawText(textfeld, oben ? Qt::AlignCenter : (Qt::AlignRight | Qt::AlignVCenter),
                   QStringLiteral("WKJ"));
    return bild;
}

std::vector<std::string> LogoNamenDerArten(std::initializer_list<TLogoArt> arten) {
    std::vector<std::string> n;
    for (const TLogoVorlage& v : LogoVorlagen())
        if (std::find(arten.begin(), arten.end(), v.Art) != arten.end()) n.emplace_back(v.Name);
    std::sort(n.begin(), n.end(), [](const std::string& a, const std::string& b) {
        return AnsiGrossbuchstaben(a) < AnsiGrossbuchstaben(b);
    });
    return n;
}

}  // namespace

const std::vector<std::string>& BetreiberLogoNamen() {
    static const std::vector<std::string> namen = LogoNamenDerArten({TLogoArt::BeispielBetreiber});
    return namen;
}

const std::vector<std::string>& LogoNamen() {
    static const std::vector<std::string> namen =
        LogoNamenDerArten({TLogoArt::Verbund, TLogoArt::Betreiber, TLogoArt::BeispielBetreiber,
                           TLogoArt::Verkehrsmittel, TLogoArt::Produkt});
    return namen;
}

QImage LogoRessourceLaden(const std::string& ressourcenName) {
    if (ressourcenName == WlanRessource || ressourcenName == WlanRessourceFarbig)
        return WlanZeichnen(ressourcenName == WlanRessourceFarbig);
    if (ressourcenName == EckbildObenRechtsRessource || ressourcenName == EckbildUntenRessource)
        return EckbildZeichnen(ressourcenName == EckbildObenRechtsRessource);
    for (const TLogoVorlage& vorlage : LogoVorlagen()) {
        for (const bool farbig : {false, true})
            if (ressourcenName == LogoRessourcenName(vorlage.Name, farbig))
                return LogoZeichnen(vorlage, farbig);
    }
    return {};
}
