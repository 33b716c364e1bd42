// The desktop wrappers: scaling, style colours, clipboard, known folders, digest and diagnostic texts.
#include <gtest/gtest.h>

#include <QtCore/QDateTime>
#include <QtCore/QStandardPaths>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QPalette>

#include "foundation/SystemHelfer.h"
#include "foundation/system/Text1252.h"
#include "tests/common/TempOrdner.h"

namespace {

// Sets the screen factor for one test and puts the old one back.
class DpiFaktorSetzen {
public:
    // Stores the current global DpiFactor before overwriting it; the destructor puts it back when
    // the scope ends, so a failing check cannot carry the test's factor into later tests.
    explicit DpiFaktorSetzen(double faktor) : alt_(DpiFactor) { DpiFactor = faktor; }
    ~DpiFaktorSetzen() { DpiFactor = alt_; }

private:
    double alt_;
};

// Sets environment variables for one test and puts the old values back.
class UmgebungSetzen {
public:
    // Records the name, the old value and whether the variable existed before overwriting it.
    // Setting the same name twice records two entries.
    void Setzen(const char* name, const QByteArray& wert) {
        alt_.push_back({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
        qputenv(name, wert);
    }
    ~UmgebungSetzen() {
        // Walks the records in reverse, so a name set twice ends up with the value it had before
        // the first Setzen. A variable that did not exist before is removed rather than left set
        // to an empty value.
        for (auto it = alt_.rbegin(); it != alt_.rend(); ++it) {
            if (it->gesetzt)
                qputenv(it->name, it->wert);
            else
                qunsetenv(it->name);
        }
    }

private:
    struct Alt {
        // Only the pointer is kept, so the name must live until the destructor runs; the tests
        // pass string literals.
        const char* name;
        QByteArray wert;
        bool gesetzt;
    };
    std::vector<Alt> alt_;
};

// Reads the active-group colour of the role from the application palette and packs it with
// PaletteRGB, so it compares directly with the TFarbe values the wrappers return.
TFarbe AusPalette(QPalette::ColorRole rolle) {
    const QColor c = QGuiApplication::palette().color(QPalette::Active, rolle);
    return PaletteRGB(c.red(), c.green(), c.blue());
}

}  // namespace

TEST(SystemHelfer, DpiSkalierungRundetHalbeZurGeradenZahl) {
    {
        // The factor is 1.25. 100 → 125; 10 → 12.5 → 12 and 14 → 17.5 → 18, because halves go to
        // the even neighbour; -10 → -12.5 → -12. The inner object restores the old factor before
        // the outer one sets 1.0.
        DpiFaktorSetzen faktor(120.0 / 96.0);
        EXPECT_EQ(DpiScaleX(100), 125);
        EXPECT_EQ(DpiScaleX(10), 12);  // 12.5
        EXPECT_EQ(DpiScaleY(14), 18);  // 17.5
        EXPECT_EQ(DpiScaleY(-10), -12);
    }
    DpiFaktorSetzen faktor(1.0);
    for (int groesse : {0, 1, 22, 200, 1000}) {
        EXPECT_EQ(DpiScaleX(groesse), groesse);
        EXPECT_EQ(DpiScaleY(groesse), groesse);
    }
}

TEST(SystemHelfer, InitialisierungNimmtDieFarbenDesStils) {
    // Initialisation sets DpiFactor from the screen, so the old value is saved here and written
    // back by hand at the end.
    const double altFaktor = DpiFactor;
    SystemHelferInitialisieren();
    EXPECT_GT(DpiFactor, 0.0);
    EXPECT_TRUE(ThemesAktiv());
    EXPECT_EQ(ThemedBtnFace, AusPalette(QPalette::Button));
    EXPECT_EQ(ThemedEditBackground, AusPalette(QPalette::Base));
    EXPECT_EQ(ThemedEditBorder, AusPalette(QPalette::Mid));
    EXPECT_EQ(ButtonFaceColor(), ThemedBtnFace);
    EXPECT_EQ(SystemWindowText(), AusPalette(QPalette::Text));
    DpiFactor = altFaktor;
}

TEST(SystemHelfer, UnbekannteStilfarbeGibtDenStandard) {
    // Only the first combination maps to the palette's button colour. A different part, class or
    // state returns the given default unchanged, clNone included.
    EXPECT_EQ(ThemeColor("Button", 1, 1, 3821, 0x123), AusPalette(QPalette::Button));
    EXPECT_EQ(ThemeColor("Button", 2, 1, 3821, 0x123), 0x123);
    EXPECT_EQ(ThemeColor("Edit", 3, 2, 3802, 0x456), 0x456);
    EXPECT_EQ(ThemeColor("Scrollbar", 1, 1, 3821, clNone), clNone);
}

TEST(SystemHelfer, TextMitHexZeigtSteuerzeichenAlsLeerzeichen) {
    EXPECT_EQ(TextMitHex("A\tB"), "A B (Hex.: 41 09 42)");
    // Empty text keeps the space before the parenthesis and lists no hex pairs.
    EXPECT_EQ(TextMitHex(""), " (Hex.:)");
    // The length 4 keeps the embedded NUL. NUL and 0x1F print as spaces, the byte E4 stays a
    // letter, and the hex list shows uppercase pairs.
    EXPECT_EQ(TextMitHex(std::string("S\0\x1F\xE4", 4)), "S  ä (Hex.: 53 00 1F E4)");
}

TEST(SystemHelfer, MD5AlsGrosseHexZiffern) {
    EXPECT_EQ(MD5Hex(""), "D41D8CD98F00B204E9800998ECF8427E");
    EXPECT_EQ(MD5Hex("abc"), "900150983CD24FB0D6963F7D28E17F72");
    // the digest covers the Windows-1252 byte, not a UTF-8 form
    EXPECT_EQ(MD5Hex("ä"), "C15BCC5577F9FADE4B4A3256190A59B0");
}

TEST(SystemHelfer, ZwischenablageNimmtTextUndLeererTextAendertNichts) {
    QClipboard* ablage = QGuiApplication::clipboard();
    ASSERT_NE(ablage, nullptr);
    CopyTextToClipboard("Linienfahrplan 5 über Markt\r\n€ 2,50");
    EXPECT_EQ(ablage->text(), AnsiZuQString("Linienfahrplan 5 über Markt\r\n€ 2,50"));
    // Copying empty text leaves the clipboard untouched, so the earlier text, with its CRLF and
    // euro sign, is still there.
    CopyTextToClipboard("");
    EXPECT_EQ(ablage->text(), AnsiZuQString("Linienfahrplan 5 über Markt\r\n€ 2,50"));
}

TEST(SystemHelfer, BekannteOrdnerAlsTextpfade) {
    TempOrdner tmp;
    tmp.Schreiben("config/user-dirs.dirs",
                  "XDG_DOWNLOAD_DIR=\"$HOME/Herunterladen\"\n"
                  "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente f\xC3\xBCr Pl\xC3\xA4ne\"\n");
    // other tests may have put Qt's paths into test mode, which ignores the user's folder names
    const bool testModus = QStandardPaths::isTestModeEnabled();
    QStandardPaths::setTestModeEnabled(false);
    UmgebungSetzen umgebung;
    umgebung.Setzen("HOME", QByteArray::fromStdString(tmp.Pfad().string()));
    umgebung.Setzen("XDG_CONFIG_HOME", QByteArray::fromStdString((tmp.Pfad() / "config").string()));
    // `$HOME` in the file is replaced by the HOME value set above.
    EXPECT_EQ(DownloadsOrdner(), tmp.Text() + "Herunterladen");
    EXPECT_EQ(DokumenteOrdner(), tmp.Text() + "Dokumente für Pläne");
    QStandardPaths::setTestModeEnabled(testModus);
}

TEST(SystemHelfer, TastenOhneDruckUndUnbekannteTasten) {
    for (int taste : {VK_SHIFT, VK_CONTROL, VK_MENU, VK_LBUTTON, VK_RBUTTON})
        EXPECT_FALSE(IsKeyDown(taste)) << taste;
    EXPECT_FALSE(IsKeyDown('A'));
    EXPECT_FALSE(IsKeyDown(0));
}

// NowUTC counts days since 1899-12-30 as a double. Multiplying by 86 400 000 ms per day and
// rounding turns it back into a time, so 0.5 gives 43 200 000 ms, noon. One millisecond of slack
// on each side allows for the rounding.
TEST(SystemHelfer, NowUTCMitMillisekunden) {
    const QDateTime vorher = QDateTime::currentDateTimeUtc();
    const TDateTime jetzt = NowUTC();
    const QDateTime nachher = QDateTime::currentDateTimeUtc();
    const QDateTime basis(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC);
    const qint64 ms = static_cast<qint64>(std::llround(jetzt * 86400000.0));
    const QDateTime gelesen = basis.addMSecs(ms);
    EXPECT_GE(gelesen.toMSecsSinceEpoch(), vorher.toMSecsSinceEpoch() - 1);
    EXPECT_LE(gelesen.toMSecsSinceEpoch(), nachher.toMSecsSinceEpoch() + 1);
}

TEST(SystemHelfer, UnbekanntesSymbolGibtKeinIcon) {
    EXPECT_TRUE(LoadIconByName("GIBTESNICHTICON").isNull());
    EXPECT_TRUE(LoadIconByName("").isNull());
}
