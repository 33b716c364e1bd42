// Sending the calendar file by mail: the argument list of xdg-email, its exit codes turned into the
// messages the user reads, and a real run of a stand-in program found on the search path.
#include <gtest/gtest.h>

#include <QtCore/QByteArray>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/zeit/DatumZeit.h"
#include "shell/fahrt/ICalExportDaten.h"
#include "shell/fahrt/ICalTermin.h"
#include "shell/fahrt/MailSenden.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/TempOrdner.h"

namespace {

const std::string Vorspann =
    "Beim Versenden der E-Mail über die MAPI-Schnittstelle (die Verbindung zu Outlook, Thunderbird o. Ä.) "
    "ist "
    "folgender Fehler aufgetreten:\r\r";

// Answers every program run with a fixed exit code and records the runs.
class ProgrammAntworter {
public:
    explicit ProgrammAntworter(int exitCode) {
        alt_ = ProgrammHandlerSetzen([this, exitCode](const TProgrammAufruf& a) {
            Aufrufe.push_back(a);
            return exitCode;
        });
    }
    ~ProgrammAntworter() { ProgrammHandlerSetzen(std::move(alt_)); }
    std::vector<TProgrammAufruf> Aufrufe;

private:
    TProgrammHandler alt_;
};

}  // namespace

TEST(MailSendenTest, ArgumenteInUtf8MitZeilenumbruechen) {
    const auto a =
        XdgEmailArgumente("Termin: Münzgasse -> Markt", "Hallo,\r\rZeile\r\nEnde", "/tmp/x.ics", "a@b.de");
    const std::vector<std::string> erwartet = {"--utf8",
                                               "--subject",
                                               AnsiZuUtf8("Termin: Münzgasse -> Markt"),
                                               "--body",
                                               "Hallo,\n\nZeile\nEnde",
                                               "--attach",
                                               "/tmp/x.ics",
                                               "a@b.de"};
    EXPECT_EQ(a, erwartet);
    // Without attachment and recipient neither appears.
    EXPECT_EQ(XdgEmailArgumente("S", "T", "", ""),
              (std::vector<std::string>{"--utf8", "--subject", "S", "--body", "T"}));
}

// Each exit code of xdg-email gives the text the user reads; success says nothing.
TEST(MailSendenTest, ExitCodesUndIhreMeldungen) {
    struct TFall {
        int Exit;
        int Ergebnis;
        const char* Text;
    };
    const TFall faelle[] = {
        {0, 0, nullptr},
        {1, 2, "Fehler bei der Ausführung."},
        {2, 11, "Die Datei für den Anhang wurde nicht gefunden."},
        {3, 1, "Sie haben das Senden abgebrochen oder auf Ihrem System ist MAPI nicht installiert."},
        {4, 2, "Fehler bei der Ausführung."},
        {5, 12, "Die Datei für den Anhang konnte nicht geöffnet werden."},
        {ProgrammNichtGestartet, 1,
         "Sie haben das Senden abgebrochen oder auf Ihrem System ist MAPI nicht installiert."},
        {ProgrammAbgestuerzt, 2, "Fehler bei der Ausführung."},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.Exit);
        ProgrammAntworter programm(f.Exit);
        ModalAntworter antworter(mrOk);
        EXPECT_EQ(MailMitAnhangSenden("S", "T", "", true, "/tmp/a.ics", "/tmp/a.ics", "a@b.de", "", ""),
                  f.Ergebnis);
        ASSERT_EQ(programm.Aufrufe.size(), 1u);
        EXPECT_EQ(programm.Aufrufe[0].Programm, "xdg-email");
        if (!f.Text) {
            EXPECT_TRUE(antworter.Anfragen.empty());
            continue;
        }
        ASSERT_EQ(antworter.Anfragen.size(), 1u);
        EXPECT_EQ(antworter.Anfragen[0].Art, TModalArt::EinfacheMeldung);
        EXPECT_EQ(antworter.Anfragen[0].MeldungsArt, mdFehler);
        EXPECT_EQ(antworter.Anfragen[0].Text, Vorspann + f.Text);
    }
}

// The calendar mail through a stand-in xdg-email on the search path: it records its arguments and ends
// with the exit code it is told; the saved file stays whatever the mail does.
TEST(MailSendenTest, DerKalenderanhangUeberEinenStellvertreter) {
    TempOrdner ordner;
    const std::filesystem::path protokoll = ordner.Pfad() / "aufruf.txt";
    ordner.Schreiben("bin/xdg-email", "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n--\\n' \"$a\"; done > \"" +
                                          protokoll.string() + "\"\nexit ${QD_TEST_EXIT:-0}\n");
    std::filesystem::permissions(ordner.Pfad() / "bin/xdg-email", std::filesystem::perms::owner_all);
    const QByteArray altPfad = qgetenv("PATH");
    qputenv("PATH", QByteArray::fromStdString((ordner.Pfad() / "bin").string()) + ":" + altPfad);
    ordner.Schreiben("20260314_A_B.ics", "BEGIN:VCALENDAR\r\n");
    const std::string ics = ordner.Text() + "20260314_A_B.ics";

    TICalExportDaten x;
    x.EMailAdresse = "fahrgast@example.org";
    x.ICalEMailAnrede = "Lieber Fahrgast";
    {
        ModalAntworter antworter(mrOk);
        EXPECT_EQ(ICalMailSenden(x, ics, "A", "B", DatumKodieren(2026, 3, 14)), 0);
        EXPECT_TRUE(antworter.Anfragen.empty());
    }
    std::ifstream in(protokoll);
    std::string inhalt((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(inhalt.rfind(
                  "--utf8\n--\n--subject\n--\nTermin: A -> B\n--\n--body\n--\nLieber Fahrgast,\n\nanbei ein "
                  "Termin aus Quorada",
                  0),
              0u)
        << inhalt;
    EXPECT_NE(inhalt.find("\n--\n--attach\n--\n" + (ordner.Pfad() / "20260314_A_B.ics").string() +
                          "\n--\nfahrgast@example.org\n--\n"),
              std::string::npos)
        << inhalt;
    EXPECT_NE(inhalt.find("\n---\nwww.quorada.example\n--\n"), std::string::npos);

    // The stand-in fails with "no mail program": the message, and the file stays.
    qputenv("QD_TEST_EXIT", "3");
    {
        ModalAntworter antworter(mrOk);
        EXPECT_EQ(ICalMailSenden(x, ics, "A", "B", DatumKodieren(2026, 3, 14)), 1);
        ASSERT_EQ(antworter.Anfragen.size(), 1u);
        EXPECT_EQ(
            antworter.Anfragen[0].Text,
            Vorspann + "Sie haben das Senden abgebrochen oder auf Ihrem System ist MAPI nicht installiert.");
    }
    EXPECT_TRUE(std::filesystem::exists(ordner.Pfad() / "20260314_A_B.ics"));
    qunsetenv("QD_TEST_EXIT");
    qputenv("PATH", altPfad);
}
