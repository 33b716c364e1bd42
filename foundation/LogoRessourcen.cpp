/*
 * Draws the program's operator logos and its info logo as images from a fixed template table, and
 * maps logo names to resource names. LogoRessourcenName builds the upper-case key.
 * LogoRessourceLaden finds the template whose plain or coloured key matches and paints it.
 * BetreiberLogoNamen lists the operator templates only.
 */
#include "foundation/LogoRessourcen.h"

#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QPainter>

namespace {

// The Windows-1252 capital of a letter (ÿ becomes Ÿ, š Š, œ Œ, ž Ž; ß and the signs stay).
char Grossbuchstabe(char zeichen) {
    const auto c = static_cast<unsigned char>(zeichen);
    // ASCII letters move down by 0x20: 'b' (0x62) becomes 'B' (0x42).
    if (c >= 'a' && c <= 'z') return static_cast<char>(c - 0x20);
    // Bytes from 0xE0 to 0xFE also move down by 0x20, except 0xF7.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<char>(c - 0x20);
    switch (c) {
        case 0x9A:
            return static_cast<char>(0x8A);
        case 0x9C:
            return static_cast<char>(0x8C);
        case 0x9E:
            return static_cast<char>(0x8E);
        case 0xFF:
            return static_cast<char>(0x9F);
        default:
            return zeichen;
    }
}

}  // namespace

std::string LogoRessourcenName(const std::string& name, bool farbig) {
    // Names starting with '<' mean "no logo" and give an empty name.
    if (name.empty() || name.front() == '<') return {};
    std::string text = name + "LOGO";
    // Upper-casing also runs over the appended suffix, which is already in capitals: "Kbg" gives
    // "KBGLOGO", or "KBGLOGOFARBIG" when coloured.
    for (char& c : text) c = Grossbuchstabe(c);
    if (farbig) text += "FARBIG";
    return text;
}

namespace {

// How a logo is drawn: its text, its size and its colours (coloured form; the plain form is black on
// white).
struct TLogoVorlage {
    const char* Name;
    const char* Text;
    int Breite;
    int Hoehe;
    QColor Grund;
    QColor Schrift;
};

const std::vector<TLogoVorlage>& LogoVorlagen() {
    // The table is built once on first use; its order is the order BetreiberLogoNamen returns.
    static const std::vector<TLogoVorlage> vorlagen = {
        {"KBG", "KBG", 150, 50, QColor(0, 130, 60), QColor(255, 255, 255)},
        {"LRB", "LRB", 150, 50, QColor(0, 70, 150), QColor(255, 255, 255)},
        {"RVB", "RVB", 150, 50, QColor(200, 20, 30), QColor(255, 255, 255)},
        {InfoLogoName, "INFOLINE", 200, 50, QColor(245, 140, 0), QColor(20, 30, 90)},
    };
    return vorlagen;
}

QImage LogoZeichnen(const TLogoVorlage& vorlage, bool farbig) {
    QImage bild(vorlage.Breite, vorlage.Hoehe, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    const QColor grund = farbig ? vorlage.Grund : QColor(Qt::black);
    const QColor schrift = farbig ? vorlage.Schrift : QColor(Qt::white);
    // A 2-px white margin stays around the rounded shape.
    const QRectF rahmen(2, 2, vorlage.Breite - 4, vorlage.Hoehe - 4);
    maler.setPen(Qt::NoPen);
    maler.setBrush(grund);
    maler.drawRoundedRect(rahmen, 8, 8);
    // A band along the bottom in the lettering's colour marks the program's logos.
    maler.setBrush(schrift);
    // For a 150×50 logo the frame spans 2 to 148 by 2 to 48, so the band runs from x 12 to 138 and
    // from y 39 to 42.
    maler.drawRect(QRectF(rahmen.left() + 10, rahmen.bottom() - 9, rahmen.width() - 20, 3));
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    // The text height is half the logo height, 25 px for a height of 50.
    font.setPixelSize(vorlage.Hoehe / 2);
    maler.setFont(font);
    maler.setPen(schrift);
    // The text area is shortened by 8 px at the bottom, so the lettering is centred above the
    // band.
    maler.drawText(rahmen.adjusted(0, 0, 0, -8), Qt::AlignCenter, QString::fromLatin1(vorlage.Text));
    return bild;
}

}  // namespace

const std::vector<std::string>& BetreiberLogoNamen() {
    static const std::vector<std::string> namen = [] {
        std::vector<std::string> n;
        for (const TLogoVorlage& v : LogoVorlagen())
            if (std::string(v.Name) != InfoLogoName) n.emplace_back(v.Name);
        return n;
    }();
    return namen;
}

QImage LogoRessourceLaden(const std::string& ressourcenName) {
    for (const TLogoVorlage& vorlage : LogoVorlagen()) {
        // Each template is tried in both the plain and the coloured form, so "RVBLOGOFARBIG" gives
        // the coloured RVB logo; a name that matches none gives a null QImage.
        for (const bool farbig : {false, true})
            if (ressourcenName == LogoRessourcenName(vorlage.Name, farbig))
                return LogoZeichnen(vorlage, farbig);
    }
    return {};
}
