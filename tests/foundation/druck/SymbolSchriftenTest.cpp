// The program's own fonts as the build makes them: fontconfig reads their face names, a font is in the
// font list after its install and gone after its removal, and a damaged or foreign file is refused with
// one message naming it and leaves nothing registered.
#include <gtest/gtest.h>

#include <QtCore/QProcess>
#include <QtCore/QStringList>
#include <QtGui/QFontDatabase>
#include <filesystem>
#include <string>

#include "foundation/druck/ProgrammSchriften.h"
#include "foundation/druck/SchriftNamen.h"
#include "foundation/druck/TmpFont.h"
#include "foundation/druck/TrueTypeDatei.h"
#include "foundation/system/Dateien.h"
#include "foundation/system/Text1252.h"
#include "tests/common/TempOrdner.h"
#include "tests/common/TestOrdner.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSchriften(SchriftOrdner());

std::string Bytes(const std::string& datei) {
    return GanzeDateiLesen(PfadZuText(kSchriften / datei));
}

bool InDerSchriftliste(const char* familie) {
    return QFontDatabase::families().contains(AnsiZuQString(familie));
}

// A program folder whose "SYSTEM\" holds the three fonts of the build, each replaceable by a test.
struct Programmordner {
    Programmordner() {
        for (const char* d : {"OPNVSY.TTF", "OPNVSY2.TTF", "QDZEICH.TTF"})
            tmp.Schreiben(std::string("SYSTEM/") + d, Bytes(d));
    }
    std::string Installieren() { return ProgrammSchriftenInstallieren(tmp.Text(), s1, s2, s3, false); }
    TempOrdner tmp;
    TTmpFont s1, s2, s3;
};

}  // namespace

TEST(SymbolSchriften, FontconfigLiestDieGesichtsnamen) {
    struct TFall {
        const char* Datei;
        const char* Familie;
    };
    for (const TFall& f : {TFall{"OPNVSY.TTF", SymbolSchriftName}, TFall{"OPNVSY2.TTF", SymbolSchrift2Name},
                           TFall{"QDZEICH.TTF", ZeichenSchriftName}}) {
        QProcess fcScan;
        fcScan.start(QStringLiteral("fc-scan"),
                     {QStringLiteral("--format"), QStringLiteral("%{family}|%{fontformat}"),
                      QString::fromStdString((kSchriften / f.Datei).string())});
        ASSERT_TRUE(fcScan.waitForFinished(30000)) << f.Datei;
        EXPECT_EQ(fcScan.exitCode(), 0) << f.Datei;
        EXPECT_EQ(QString::fromUtf8(fcScan.readAllStandardOutput()),
                  AnsiZuQString(f.Familie) + QStringLiteral("|TrueType"))
            << f.Datei;
    }
}

TEST(SymbolSchriften, DateienSindUnbeschaedigt) {
    for (const char* d : {"OPNVSY.TTF", "OPNVSY2.TTF", "QDZEICH.TTF"})
        EXPECT_EQ(TrueTypeFehler(Bytes(d)), "") << d;
}

TEST(SymbolSchriften, InstalliertUndWiederEntfernt) {
    Programmordner ordner;
    ASSERT_FALSE(InDerSchriftliste(SymbolSchriftName));
    EXPECT_EQ(ordner.Installieren(), "");
    EXPECT_TRUE(ordner.s1.Installed && ordner.s2.Installed && ordner.s3.Installed);
    EXPECT_EQ(ordner.s1.Familien(), std::vector<std::string>{SymbolSchriftName});
    EXPECT_EQ(ordner.s1.FontFile, ordner.tmp.Text() + "SYSTEM\\OPNVSY.TTF");
    EXPECT_EQ(ordner.s2.ResourceFile, ordner.tmp.Text() + "SYSTEM\\OPNVSY2.FOT");
    for (const char* f : {SymbolSchriftName, SymbolSchrift2Name, ZeichenSchriftName})
        EXPECT_TRUE(InDerSchriftliste(f)) << f;
    // "Wingdings" now has its stand-in.
    EXPECT_TRUE(SchriftVorhanden("Wingdings"));
    EXPECT_EQ(QtSchriftName("wingdings"), AnsiZuQString(ZeichenSchriftName));
    ordner.s1.Remove();
    ordner.s2.Remove();
    ordner.s3.Remove();
    for (const char* f : {SymbolSchriftName, SymbolSchrift2Name, ZeichenSchriftName})
        EXPECT_FALSE(InDerSchriftliste(f)) << f;
    EXPECT_FALSE(SchriftVorhanden("Wingdings"));
    EXPECT_TRUE(ordner.s1.Familien().empty());
}

TEST(SymbolSchriften, OhneDateienKeineMeldung) {
    TempOrdner leer;
    TTmpFont s1, s2, s3;
    EXPECT_EQ(ProgrammSchriftenInstallieren(leer.Text(), s1, s2, s3, true), "");
    EXPECT_FALSE(s1.Installed || s2.Installed || s3.Installed);
    EXPECT_EQ(s1.Ladefehler, "");
}

// Each kind of unusable file: the font stays uninstalled, nothing of it is in the font list, the others
// are installed, and one message names the file.
TEST(SymbolSchriften, UnbrauchbareDateiWirdGenanntUndNichtRegistriert) {
    const std::string ganz = Bytes("OPNVSY2.TTF");
    std::string gekippt = ganz;
    gekippt[gekippt.size() / 2] = static_cast<char>(gekippt[gekippt.size() / 2] ^ 0x5A);
    std::string verzeichnis = ganz;  // a table that reaches beyond the end of the file
    verzeichnis[12 + 12] = static_cast<char>(0x7F);
    struct TFall {
        const char* Name;
        std::string Inhalt;
        const char* Grund;
    };
    const TFall faelle[] = {
        {"abgeschnitten", ganz.substr(0, ganz.size() / 3), "ist beschädigt"},
        {"ein Byte verändert", gekippt, "ist beschädigt"},
        {"Verzeichnis zeigt hinaus", verzeichnis, "ist beschädigt"},
        {"nur der Kopf", ganz.substr(0, 12), "ist beschädigt"},
        {"Text", "Dies ist keine Schrift.", "ist keine TrueType-Schrift"},
        {"leer", "", "ist keine TrueType-Schrift"},
        {"andere Schrift", Bytes("QDZEICH.TTF"), "enthält nicht die Schrift \"OPNV Symbole 2\""},
    };
    for (const TFall& f : faelle) {
        Programmordner ordner;
        ordner.tmp.Schreiben("SYSTEM/OPNVSY2.TTF", f.Inhalt);
        const std::string datei = ordner.tmp.Text() + "SYSTEM\\OPNVSY2.TTF";
        EXPECT_EQ(ordner.Installieren(), "Die Schriftdatei " + datei + " " + f.Grund +
                                             ".\rStatt der Symbole werden Ersatztexte angezeigt.")
            << f.Name;
        EXPECT_FALSE(ordner.s2.Installed) << f.Name;
        EXPECT_TRUE(ordner.s2.Familien().empty()) << f.Name;
        EXPECT_FALSE(InDerSchriftliste(SymbolSchrift2Name)) << f.Name;
        EXPECT_TRUE(ordner.s1.Installed) << f.Name;
        EXPECT_TRUE(ordner.s3.Installed) << f.Name;
    }
    // Every font the cases added, the foreign one added for the face check too, is gone again.
    for (const char* f : {SymbolSchriftName, SymbolSchrift2Name, ZeichenSchriftName})
        EXPECT_FALSE(InDerSchriftliste(f)) << f;
}

TEST(SymbolSchriften, ZweiUnbrauchbareDateienInEinerMeldung) {
    Programmordner ordner;
    ordner.tmp.Schreiben("SYSTEM/OPNVSY.TTF", "kaputt");
    ordner.tmp.Schreiben("SYSTEM/QDZEICH.TTF", Bytes("QDZEICH.TTF").substr(0, 100));
    const std::string t = ordner.tmp.Text();
    EXPECT_EQ(ordner.Installieren(), "Die Schriftdatei " + t +
                                         "SYSTEM\\OPNVSY.TTF ist keine TrueType-Schrift.\r" +
                                         "Die Schriftdatei " + t + "SYSTEM\\QDZEICH.TTF ist beschädigt.\r" +
                                         "Statt der Symbole werden Ersatztexte angezeigt.");
    EXPECT_TRUE(ordner.s2.Installed);
    EXPECT_FALSE(ordner.s1.Installed || ordner.s3.Installed);
}

// A font that the font list already holds under its name and then a damaged file: the install before is
// removed, the damaged file adds nothing.
TEST(SymbolSchriften, NeuesInstallierenEntferntDasAlte) {
    Programmordner ordner;
    ASSERT_EQ(ordner.Installieren(), "");
    ASSERT_TRUE(InDerSchriftliste(SymbolSchriftName));
    ordner.tmp.Schreiben("SYSTEM/OPNVSY.TTF", Bytes("OPNVSY.TTF").substr(0, 2000));
    ordner.s1.Install(ordner.tmp.Text() + "SYSTEM\\OPNVSY.TTF", ordner.tmp.Text() + "SYSTEM\\OPNVSY.FOT",
                      false);
    EXPECT_FALSE(ordner.s1.Installed);
    EXPECT_EQ(ordner.s1.Ladefehler, "ist beschädigt");
    EXPECT_FALSE(InDerSchriftliste(SymbolSchriftName));
}

// The one table of font names: each name the printouts and windows use finds an installed font of the
// right kind, whatever its letter case; other names are kept.
TEST(SchriftNamen, JederNameHatSeinenInstalliertenErsatz) {
    struct TFall {
        const char* Name;
        const char* Familie;
    };
    const TFall faelle[] = {
        {"Arial", "Liberation Sans"},       {"times new roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"}, {"Arial Narrow", "DejaVu Sans Condensed"},
        {"Nina", "DejaVu Sans Condensed"},  {"VERDANA", "DejaVu Sans"},
        {"MS Sans Serif", "DejaVu Sans"},   {"Minion Web", "Liberation Serif"},
        {"DejaVu Serif", "DejaVu Serif"},
    };
    const std::vector<std::string> angeboten = AngeboteneSchriften();
    for (const TFall& f : faelle) {
        EXPECT_EQ(QtSchriftName(f.Name), AnsiZuQString(f.Familie)) << f.Name;
        EXPECT_TRUE(SchriftVorhanden(f.Name)) << f.Name;
        EXPECT_GE(SchriftPosition(angeboten, f.Name), 0) << f.Name;
    }
    // The symbol font's stand-in is the program's marks font, there only after its install.
    EXPECT_EQ(QtSchriftName("Wingdings"), AnsiZuQString(ZeichenSchriftName));
    EXPECT_FALSE(SchriftVorhanden("Wingdings"));
    EXPECT_EQ(SchriftPosition(angeboten, "Wingdings"), -1);
}
