// The written SBQ.tex reports compile with the real pdflatex, and the PDF holds the key figures.
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QString>
#include <cmath>
#include <cstdio>
#include <string>

#include "foundation/system/Text1252.h"
#include "survey/sbq/QLMAuswertungsfahrten.h"
#include "tests/common/PdfWerkzeuge.h"
#include "tests/common/TempOrdner.h"
#include "tests/survey/sbq/SBQTestHilfe.h"

namespace {

struct TLaTeXLauf {
    int Rueckgabe = -1;
    std::string Text;  // pdftotext's output, Windows-1252
    std::string Protokoll;
};

// Writes the report as SBQ.tex into a temporary folder and runs pdflatex on it laeufe times (the second run
// reads back the table of contents and bookmarks the first wrote); then pdftotext on the PDF.
TLaTeXLauf Uebersetzen(const TMyStringList& bericht, int laeufe) {
    TLaTeXLauf lauf;
    TempOrdner tmp;
    SBQBerichtSpeichern(bericht, tmp.Text() + "SBQ.tex");
    const QString ordner = QString::fromStdString(tmp.Pfad().string());
    for (int i = 0; i < laeufe; ++i) {
        QProcess p;
        p.setWorkingDirectory(ordner);
        p.start(QStringLiteral("pdflatex"), {QStringLiteral("-interaction=nonstopmode"),
                                             QStringLiteral("-halt-on-error"), QStringLiteral("SBQ.tex")});
        if (!p.waitForStarted(10000)) {
            lauf.Protokoll = "pdflatex startet nicht";
            return lauf;
        }
        p.closeWriteChannel();
        if (!p.waitForFinished(120000)) {
            lauf.Protokoll = "pdflatex endet nicht";
            return lauf;
        }
        lauf.Rueckgabe = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        lauf.Protokoll = p.readAllStandardOutput().toStdString();
        if (lauf.Rueckgabe != 0) return lauf;
    }
    lauf.Text = AusfuehrenAnsi(QStringLiteral("pdftotext"),
                               {QDir(ordner).filePath(QStringLiteral("SBQ.pdf")), QStringLiteral("-")});
    return lauf;
}

// The value as the report writes it: five decimals after a decimal comma.
std::string FuenfStellen(double x) {
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, "%.5f", x);
    std::string s = puffer;
    for (char& c : s)
        if (c == '.') c = ',';
    return s;
}

// Fails (does not skip) without the TeX engine: the install script installs it.
void PdflatexVorhanden() {
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdflatex")).isEmpty())
        << "pdflatex fehlt (tools/install-deps.sh installiert es)";
}

struct Variante {
    const char* Name;
    bool KMZ;
};

class SBQLaTeXLauf : public testing::TestWithParam<Variante> {};

TEST_P(SBQLaTeXLauf, FixturUebersetztMitSBQWert) {
    PdflatexVorhanden();
    TQLMAuswertungsfahrten_OX_VT liste;
    FixturFuellen(liste);
    const TSBQBerichtKopf kopf{"Unternehmen~XY", "Autor\\thanks{Anmerkung}"};
    const TSBQErgebnis e = GetParam().KMZ ? liste.SBQBerichtKMZ(FixturKoeffizienten(), kopf)
                                          : liste.SBQBerichtYVT(FixturKoeffizienten(), kopf);
    ASSERT_TRUE(std::isfinite(e.SBQ));
    const TLaTeXLauf lauf = Uebersetzen(liste.Bericht, 1);
    ASSERT_EQ(lauf.Rueckgabe, 0) << lauf.Protokoll;
    EXPECT_NE(lauf.Text.find("Schwerbehindertenquotienten"), std::string::npos);
    EXPECT_NE(lauf.Text.find("Unternehmen XY"), std::string::npos);
    EXPECT_NE(lauf.Text.find(FuenfStellen(e.SBQ)), std::string::npos) << FuenfStellen(e.SBQ);
}

INSTANTIATE_TEST_SUITE_P(Varianten, SBQLaTeXLauf,
                         testing::Values(Variante{"KMZ", true}, Variante{"YVT", false}),
                         [](const testing::TestParamInfo<Variante>& i) { return std::string(i.param.Name); });

// Every printable Windows-1252 character in line names (section titles, the table of contents, bookmarks)
// and vehicle types (a table) compiles, also in the second run that reads the table of contents back.
TEST(SBQLaTeXLaufZeichen, AlleDruckbarenZeichen) {
    PdflatexVorhanden();
    std::string alle;
    for (int c = 0x20; c <= 0xff; ++c) {
        if (c == 0x7f || c == 0x81 || c == 0x8d || c == 0x8f || c == 0x90 || c == 0x9d) continue;
        alle += static_cast<char>(c);
    }
    const std::string erste = "Anfang" + alle.substr(0, alle.size() / 2);
    const std::string zweite = "Mitte" + alle.substr(alle.size() / 2) + "Ende";
    TQLMAuswertungsfahrten_OX_VT liste;
    SBQFahrtAnhaengen(liste, {1, 'W', 'L', erste, "MF0509", 5, 2, 1, 4, zweite, 1000});
    SBQFahrtAnhaengen(liste, {1, 'W', 'L', zweite, "MF0509", 6, 2, 0, 5, erste, 1000});
    const TSBQErgebnis e = liste.SBQBerichtYVT(FixturKoeffizienten(), {"Unternehmen~XY", "Autor"});
    const TLaTeXLauf lauf = Uebersetzen(liste.Bericht, 2);
    ASSERT_EQ(lauf.Rueckgabe, 0) << lauf.Protokoll;
    EXPECT_NE(lauf.Text.find("Schwerbehindertenquotienten"), std::string::npos);
    EXPECT_NE(lauf.Text.find(FuenfStellen(e.SBQ)), std::string::npos) << FuenfStellen(e.SBQ);
    EXPECT_NE(lauf.Text.find("Linie Anfang"), std::string::npos);
}

}  // namespace
