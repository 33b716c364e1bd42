/*
 * Desktop helpers built on Qt. SystemHelferInitialisieren fills the module globals DpiFactor and
 * the three themed colours once, and the scaling and colour functions read them afterwards. Every
 * colour query falls back to fixed grey, white or black when no QGuiApplication exists, so these
 * queries also answer without a GUI. The other functions wrap the clipboard, resource icons, MD5,
 * the known folders, the state of modifier keys and mouse buttons, and a local-to-UTC conversion
 * of the seam's clock.
 */
#include "foundation/SystemHelfer.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QDateTime>
#include <QtCore/QFile>
#include <QtCore/QStandardPaths>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QPalette>
#include <QtGui/QScreen>
#include <cmath>
#include <cstdio>

#include "foundation/system/ModalSeam.h"
#include "foundation/system/Pfade.h"
#include "foundation/system/Runden.h"
#include "foundation/system/Text1252.h"

double DpiFactor = 1.0;
TFarbe ThemedBtnFace = 0;
TFarbe ThemedEditBackground = 0;
TFarbe ThemedEditBorder = 0;

namespace {

// Reads the colour of the active group from the application palette; callers check qGuiApp before
// calling.
TFarbe PalettenFarbe(QPalette::ColorRole rolle) {
    const QColor c = QGuiApplication::palette().color(QPalette::Active, rolle);
    return PaletteRGB(c.red(), c.green(), c.blue());
}

// Button face of the classic scheme, used when there is no application object to ask.
constexpr int kKlassischesGrau = 192;

// Converts the Qt path through UTF-8 into a filesystem path and then into the program's text form;
// when Qt knows no location, the result is empty text.
std::string OrdnerText(QStandardPaths::StandardLocation ort) {
    const QString pfad = QStandardPaths::writableLocation(ort);
    if (pfad.isEmpty()) return {};
    return PfadZuText(std::filesystem::path(pfad.toUtf8().toStdString()));
}

}  // namespace

void SystemHelferInitialisieren() {
    // A screen of 120 logical dpi gives DpiFactor 1.25. Without an application object or a primary
    // screen, the factor keeps its earlier value.
    if (qGuiApp) {
        if (const QScreen* schirm = QGuiApplication::primaryScreen())
            DpiFactor = schirm->logicalDotsPerInch() / 96.0;
    }
    // The themed colours go through ThemeColor with the same keys it recognises, and each one uses
    // the matching system colour as its default.
    if (ThemesAktiv()) {
        ThemedBtnFace = ThemeColor("Button", 1, 1, 3821, SystemButtonFace());
        ThemedEditBackground = ThemeColor("Edit", 3, 1, 3802, SystemWindow());
        ThemedEditBorder = ThemeColor("Edit", 6, 1, 3801, SystemWindowText());
    } else {
        ThemedBtnFace = SystemButtonFace();
        ThemedEditBackground = SystemWindow();
        ThemedEditBorder = SystemWindowText();
    }
}

int DpiScaleX(int groesse) {
    // For example, 10 at factor 1.25 gives 12.5, which Runden turns into 12; X and Y scale by the
    // same factor.
    return static_cast<int>(Runden(groesse * DpiFactor));
}

int DpiScaleY(int groesse) {
    return static_cast<int>(Runden(groesse * DpiFactor));
}

bool ThemesAktiv() {
    return qGuiApp != nullptr;
}

// Only the three combinations of class, part, state and property that SystemHelferInitialisieren
// asks for map to palette roles. Any other combination returns the given default unchanged.
TFarbe ThemeColor(const std::string& klasse, int teil, int zustand, int eigenschaft, TFarbe standard) {
    if (!ThemesAktiv()) return standard;
    if (klasse == "Button" && teil == 1 && zustand == 1 && eigenschaft == 3821)
        return PalettenFarbe(QPalette::Button);
    if (klasse == "Edit" && teil == 3 && zustand == 1 && eigenschaft == 3802)
        return PalettenFarbe(QPalette::Base);
    if (klasse == "Edit" && teil == 6 && zustand == 1 && eigenschaft == 3801)
        return PalettenFarbe(QPalette::Mid);
    return standard;
}

TFarbe ButtonFaceColor() {
    if (ThemesAktiv()) return ThemedBtnFace;
    // Without an application object this is the classic grey 192 passed to FarbeSkalieren with the
    // factor 1.2.
    return FarbeSkalieren(SystemButtonFace(), 1.2);
}

TFarbe SystemButtonFace() {
    if (!qGuiApp) return PaletteRGB(kKlassischesGrau, kKlassischesGrau, kKlassischesGrau);
    return PalettenFarbe(QPalette::Button);
}

TFarbe SystemWindow() {
    return qGuiApp ? PalettenFarbe(QPalette::Base) : PaletteRGB(255, 255, 255);
}

TFarbe SystemWindowText() {
    return qGuiApp ? PalettenFarbe(QPalette::Text) : PaletteRGB(0, 0, 0);
}

QIcon LoadIconByName(const std::string& name) {
    // The .png resource is tried before .ico, so a PNG wins when both exist.
    if (name.empty()) return {};
    const QString basis = QStringLiteral(":/icons/") + AnsiZuQString(name);
    for (const QString& endung : {QStringLiteral(".png"), QStringLiteral(".ico")}) {
        if (QFile::exists(basis + endung)) return QIcon(basis + endung);
    }
    return {};
}

void CopyTextToClipboard(const std::string& text) {
    // The text is converted from the program's ANSI form into a QString before it reaches the
    // clipboard; without a GUI application nothing happens.
    if (text.empty() || !qGuiApp) return;
    if (QClipboard* ablage = QGuiApplication::clipboard()) ablage->setText(AnsiZuQString(text));
}

std::string TextMitHex(const std::string& text) {
    std::string result;
    // For example, "A\tB" becomes "A B (Hex.: 41 09 42)": the tab is blanked in the text part but
    // keeps its code in the hexadecimal part.
    for (char c : text) result.push_back(static_cast<unsigned char>(c) < 32 ? ' ' : c);
    result += " (Hex.:";
    for (char c : text) {
        char hex[4];
        // Each byte writes a blank, two digits and the terminator, which is exactly the four bytes
        // of hex.
        std::snprintf(hex, sizeof hex, " %02X", static_cast<unsigned char>(c));
        result += hex;
    }
    result += ")";
    return result;
}

std::string MD5Hex(const std::string& text) {
    const QByteArray digest = QCryptographicHash::hash(
        QByteArrayView(text.data(), static_cast<qsizetype>(text.size())), QCryptographicHash::Md5);
    // The 16-byte digest becomes 32 hexadecimal characters, turned to upper case.
    return digest.toHex().toUpper().toStdString();
}

std::string DownloadsOrdner() {
    return OrdnerText(QStandardPaths::DownloadLocation);
}

std::string DokumenteOrdner() {
    return OrdnerText(QStandardPaths::DocumentsLocation);
}

bool IsKeyDown(int virtuellerKey) {
    // The left and right variants of a modifier share one Qt flag, so VK_LSHIFT also answers true
    // while only the right Shift key is held.
    if (!qGuiApp) return false;
    const Qt::KeyboardModifiers tasten = QGuiApplication::queryKeyboardModifiers();
    switch (virtuellerKey) {
        case VK_LBUTTON:
            return QGuiApplication::mouseButtons().testFlag(Qt::LeftButton);
        case VK_RBUTTON:
            return QGuiApplication::mouseButtons().testFlag(Qt::RightButton);
        case VK_MBUTTON:
            return QGuiApplication::mouseButtons().testFlag(Qt::MiddleButton);
        case VK_SHIFT:
        case VK_LSHIFT:
        case VK_RSHIFT:
            return tasten.testFlag(Qt::ShiftModifier);
        case VK_CONTROL:
        case VK_LCONTROL:
        case VK_RCONTROL:
            return tasten.testFlag(Qt::ControlModifier);
        case VK_MENU:
        case VK_LMENU:
        case VK_RMENU:
            return tasten.testFlag(Qt::AltModifier);
        case VK_LWIN:
        case VK_RWIN:
            return tasten.testFlag(Qt::MetaModifier);
        default:
            return false;  // the desktop tells no asynchronous state of other keys
    }
}

TDateTime NowUTC() {
    // basis is day 0 of the TDateTime count. The local clock value is split into whole days and
    // milliseconds of the day, converted to UTC by Qt, and put together again as days plus a
    // fraction of a day.
    const QDate basis(1899, 12, 30);
    const long long ms = std::llround(JetztDatumZeit() * 86400000.0);
    long long tage = ms / 86400000;
    long long rest = ms % 86400000;
    // Turns truncating division into floor division for times before day 0: ms of -1 gives tage -1
    // and rest 86399999, not tage 0 and rest -1.
    if (rest < 0) {
        rest += 86400000;
        --tage;
    }
    const QDateTime lokal(basis.addDays(tage), QTime::fromMSecsSinceStartOfDay(static_cast<int>(rest)), Qt::LocalTime);
    const QDateTime jetzt = lokal.toUTC();
    // For example, local 12:00 in a zone one hour ahead of UTC becomes 11:00, so the fraction 0.5
    // turns into about 0.4583.
    return static_cast<double>(basis.daysTo(jetzt.date())) + jetzt.time().msecsSinceStartOfDay() / 86400000.0;
}
