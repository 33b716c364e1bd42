// The calendar entry of a journey: the whole .ics text of a night journey against its golden lines with a
// fixed clock, the lead time, the reminders, the helpers (times, escaping, file names, coordinates), the
// settings going to and from the export data, and saving through a temporary file.
#include <gtest/gtest.h>

#include <QtCore/QStandardPaths>
#include <charconv>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <regex>

#include "foundation/system/ModalSeam.h"
#include "foundation/system/Pfade.h"
#include "foundation/system/Text1252.h"
#include "foundation/text/Codepage.h"
#include "foundation/zeit/DatumZeit.h"
#include "planner/grund/PlanerUmgebung.h"
#include "settings/ablage/Programmstart.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "shell/fahrt/FahrtDetailzeilen.h"
#include "shell/fahrt/ICalExportDaten.h"
#include "shell/fahrt/ICalTermin.h"
#include "shell/fahrt/ICalText.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/TempOrdner.h"
#include "tests/shell/FahrtenFixture.h"
#include "timetable/haltestellen/Haltestellen.h"

namespace {

// A number with a decimal point, whatever the locale.
double Zahl(const std::string& text) {
    double wert = 0;
    std::from_chars(text.data(), text.data() + text.size(), wert);
    return wert;
}

// The machine's zone for the clock's local time, fixed for the test.
class ZeitzoneFest {
public:
    explicit ZeitzoneFest(const char* zone) {
        if (const char* tz = std::getenv("TZ")) alt_ = tz, hatte_ = true;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ZeitzoneFest() {
        if (hatte_)
            setenv("TZ", alt_.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::string alt_;
    bool hatte_ = false;
};

class ICalTextTest : public ::testing::Test {
protected:
    ICalTextTest() {
        // Stops 1 "Münzgasse", 2 "Große Straße", 3 "Rathaus, Nord" (the stop file is in the DOS code page).
        ordner.Schreiben("LISTEN/HALT_1",
                         AnsiZuOem("1;;Münzgasse\r\n2;;Große Straße\r\n3;;Rathaus, Nord\r\n"));
        haltestellen.LoadFromFile(ordner.Text() + "LISTEN\\HALT_?");
        umgebung.Haltestellen = &haltestellen;
        // 14.3.2026 10:00 in Berlin (winter time): 9:00 UTC.
        altUhr = UhrSetzen([] { return DatumKodieren(2026, 3, 14) + 10.0 / 24.0; });
    }
    ~ICalTextTest() override { UhrSetzen(std::move(altUhr)); }

    // From Münzgasse at 23:40 over Rathaus, Nord to Große Straße at 25:10 on 14.3.2026.
    std::unique_ptr<TFahrt> Nachtfahrt() const {
        auto f = FixtureFahrt({{"N1", 1, 3, 2340, 2355}, {"N2H", 3, 2, 2400, 2510}});
        f->FahrtDaten.VDatum = DatumKodieren(2026, 3, 14);
        f->FahrtDaten.TagArt = 0;
        return f;
    }

    std::vector<std::string> Text(const TFahrt& f, const TICalExportDaten* x) const {
        const TDetailDaten d = DetailDatenAusFahrt(f);
        const auto z = ICalText(d, f, DetailzeilenCodes(d, {}), false, x, umgebung);
        return z ? *z : std::vector<std::string>{"<none>"};
    }

    static std::vector<std::string> Utf8(std::vector<std::string> zeilen) {
        for (std::string& z : zeilen) z = AnsiZuUtf8(z);
        return zeilen;
    }

    ZeitzoneFest zone{"Europe/Berlin"};
    TempOrdner ordner;
    THaltestellen haltestellen;
    TPlanerUmgebung umgebung;
    TUhrFunktion altUhr;
};

const std::vector<std::string> Kalenderkopf = {"BEGIN:VCALENDAR",
                                               "VERSION:2.0",
                                               "PRODID:-//Quorada//www.quorada.example//DE",
                                               "CALSCALE:GREGORIAN",
                                               "BEGIN:VTIMEZONE",
                                               "TZID:Europe/Berlin",
                                               "X-LIC-LOCATION:Europe/Berlin",
                                               "BEGIN:DAYLIGHT",
                                               "TZOFFSETFROM:+0100",
                                               "TZOFFSETTO:+0200",
                                               "TZNAME:CEST",
                                               "DTSTART:19700329T020000",
                                               "RRULE:FREQ=YEARLY;INTERVAL=1;BYDAY=-1SU;BYMONTH=3",
                                               "END:DAYLIGHT",
                                               "BEGIN:STANDARD",
                                               "TZOFFSETFROM:+0200",
                                               "TZOFFSETTO:+0100",
                                               "TZNAME:CET",
                                               "DTSTART:19701025T030000",
                                               "RRULE:FREQ=YEARLY;INTERVAL=1;BYDAY=-1SU;BYMONTH=10",
                                               "END:STANDARD",
                                               "END:VTIMEZONE",
                                               "BEGIN:VEVENT"};

const std::string Beschreibung =
    "DESCRIPTION:Von Münzgasse nach Große Straße in der Nacht 14.3.2026/15.3.2026\\n"
    " ab Münzgasse um 23.40 Uhr mit N1 Rathaus\\, Nord\\n"
    " an Rathaus\\, Nord um 23.55 Uhr\\n"
    "Übergangszeit: 5 min\\n"
    " ab Rathaus\\, Nord um 24.00 Uhr mit N2 Große Straße\\n"
    " an Große Straße um 25.10 Uhr\\n"
    "Fahrzeit: 1 h 30 min\\n"
    "Angaben ohne Gewähr. Fahrplanänderungen vorbehalten.";

std::vector<std::string> Verbinden(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

// The golden calendar: without export data no lead time and no reminders; the arrival at 25:10 ends on
// the next day; the stamp is the fixed clock in UTC.
TEST_F(ICalTextTest, DerGanzeKalenderOhneExportdaten) {
    const auto f = Nachtfahrt();
    const std::vector<std::string> golden = Utf8(Verbinden(
        Kalenderkopf,
        {"DTSTART;TZID=Europe/Berlin:20260314T234000", "DTEND;TZID=Europe/Berlin:20260315T011000",
         "LOCATION:Münzgasse", "DTSTAMP:20260314T090000Z", "SUMMARY:Fahrt nach Große Straße", Beschreibung,
         "UID:20260314T090000Z-20260314T234000-20260315T011000", "END:VEVENT", "END:VCALENDAR"}));
    EXPECT_EQ(Text(*f, nullptr), golden);
    // The lines are UTF-8: "ß" is two bytes.
    EXPECT_NE(golden[27].find("\xC3\x9F"), std::string::npos);
}

// A ride through the via stop on one trip is one ride in the description: the via stop is passed like an
// intermediate stop, with a wait there too; no transfer, no second departure.
TEST_F(ICalTextTest, DieFahrtDurchDieUeberHaltestelleIstEineFahrt) {
    for (int weiterAb : {2355, 2357}) {
        auto f = FixtureFahrt({{"N2H", 1, 3, 2340, 2355}, {"N2H", 3, 2, weiterAb, 2510}});
        f->FahrtDaten.VDatum = DatumKodieren(2026, 3, 14);
        f->UberHSt = 3;
        for (int i = 0; i < 2; ++i) f->TeilFahrten.GetItem(i)->TFEndstation = 2;
        const TDetailDaten d = DetailDatenAusFahrt(*f);
        EXPECT_EQ(ICalBeschreibung(d, *f, DetailzeilenCodes(d, {}), false, umgebung),
                  "Von Münzgasse nach Große Straße in der Nacht 14.3.2026/15.3.2026\n"
                  " ab Münzgasse um 23.40 Uhr mit N2 Große Straße ü. Rathaus, Nord\n"
                  " an Große Straße um 25.10 Uhr\n"
                  "Fahrzeit: 1 h 30 min\n"
                  "Angaben ohne Gewähr. Fahrplanänderungen vorbehalten.")
            << weiterAb;
    }
}

TEST_F(ICalTextTest, VorlaufUndErinnerungen) {
    const auto f = Nachtfahrt();
    TICalExportDaten x;
    x.ICalVorlaufMin = 10;
    x.ICalAlarmMinuten = 25;
    x.ICalAlarmText = "Um $ZEIT Uhr von $START nach $ZIEL";
    const std::vector<std::string> mitAlarm = Utf8(
        Verbinden(Kalenderkopf,
                  {"DTSTART;TZID=Europe/Berlin:20260314T233000", "DTEND;TZID=Europe/Berlin:20260315T011000",
                   "BEGIN:VALARM", "TRIGGER:-PT25M", "ACTION:DISPLAY",
                   "DESCRIPTION:Um 23.40 Uhr von Münzgasse nach Große Straße", "END:VALARM", "BEGIN:VALARM",
                   "TRIGGER:-PT25M", "ACTION:AUDIO", "END:VALARM", "LOCATION:Münzgasse",
                   "DTSTAMP:20260314T090000Z", "SUMMARY:Fahrt nach Große Straße (ab 23.40 Uhr)", Beschreibung,
                   "UID:20260314T090000Z-20260314T234000-20260315T011000", "END:VEVENT", "END:VCALENDAR"}));
    EXPECT_EQ(Text(*f, &x), mitAlarm);

    // An empty reminder text: only the sound; without the sound too: no reminder at all.
    x.ICalAlarmText.clear();
    std::vector<std::string> z = Text(*f, &x);
    EXPECT_EQ(std::count(z.begin(), z.end(), "BEGIN:VALARM"), 1);
    EXPECT_EQ(std::count(z.begin(), z.end(), "ACTION:AUDIO"), 1);
    EXPECT_EQ(std::count(z.begin(), z.end(), "ACTION:DISPLAY"), 0);
    x.ICalAlarmAkustisch = false;
    z = Text(*f, &x);
    EXPECT_EQ(std::count(z.begin(), z.end(), "BEGIN:VALARM"), 0);
    // No lead time: the summary names the destination only.
    x.ICalVorlaufMin = 0;
    z = Text(*f, &x);
    EXPECT_NE(std::find(z.begin(), z.end(), AnsiZuUtf8("SUMMARY:Fahrt nach Große Straße")), z.end());
    EXPECT_NE(std::find(z.begin(), z.end(), "DTSTART;TZID=Europe/Berlin:20260314T234000"), z.end());
}

// A kept journey of a general day type has no date: its own day type decides, whatever was asked in the
// main window; no calendar, and the message says why.
TEST_F(ICalTextTest, AllgemeinerVerkehrstagOhneTermin) {
    auto f = Nachtfahrt();
    f->FahrtDaten.TagArt = 1;
    ModalAntworter antworter(mrOk);
    EXPECT_EQ(Text(*f, nullptr), std::vector<std::string>{"<none>"});
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_EQ(antworter.Anfragen[0].Text,
              "Für eine Verbindung an einem allgemeinen Verkehrstag (ohne konkretes Datum) kann kein Termin "
              "erstellt "
              "werden.");
    EXPECT_EQ(antworter.Anfragen[0].MeldungsArt, mdFehler);
}

TEST_F(ICalTextTest, GeoAusDenKoordinatenDerHaltestelle) {
    EXPECT_EQ(ICalGeo(&haltestellen, 1, vmStadtBus), "");  // no coordinates
    THaltestelle* h = haltestellen.GetHaltestelle(1);
    h->X = 3566000;
    h->Y = 5935000;
    const std::string geo = ICalGeo(&haltestellen, 1, vmStadtBus);
    std::smatch m;
    ASSERT_TRUE(std::regex_match(geo, m, std::regex(R"((\d+\.\d{6});(\d+\.\d{6}))"))) << geo;
    // Gauss-Krüger zone 3 near 9°E, 53.5°N.
    EXPECT_NEAR(Zahl(m[1].str()), 53.55, 0.1);
    EXPECT_NEAR(Zahl(m[2].str()), 10.0, 0.1);
    h->Y = 0;
    EXPECT_EQ(ICalGeo(&haltestellen, 1, vmStadtBus), "");
    EXPECT_EQ(ICalGeo(nullptr, 1, vmStadtBus), "");
}

TEST(ICalHelferTest, ZeitpunktUndDatumZeit) {
    const TDateTime tag = DatumKodieren(2026, 3, 14);
    EXPECT_EQ(ICalDatumZeit(ICalZeitpunkt(tag, 735)), "20260314T073500");
    EXPECT_EQ(ICalDatumZeit(ICalZeitpunkt(tag, 2400)), "20260315T000000");
    EXPECT_EQ(ICalDatumZeit(ICalZeitpunkt(tag, 2510)), "20260315T011000");
    EXPECT_EQ(ICalDatumZeit(ICalZeitpunkt(DatumKodieren(2026, 12, 31), 2359)), "20261231T235900");
}

TEST(ICalHelferTest, MaskierenNurWasRfc5545Verlangt) {
    EXPECT_EQ(ICalMaskieren("Rathaus, Nord; Gleis [2] \\ A\nB"), "Rathaus\\, Nord\\; Gleis [2] \\\\ A\\nB");
    EXPECT_EQ(ICalMaskieren(""), "");
}

TEST(ICalHelferTest, Dateiname) {
    EXPECT_EQ(ICalDateiname("Münzgasse_Große Straße"), "Munzgasse_GrosseStrasse");
    EXPECT_EQ(ICalDateiname("ÄÖÜäöüßáéø"), "AOUaoussaeo");
    EXPECT_EQ(ICalDateiname("Bf. Altona (Gl. 3)/Nord-1"), "BfAltonaGl3Nord-1");
}

TEST(ICalTerminTest, ExportdatenAusDenEinstellungen) {
    TDesktopEinstellungen desktop;
    desktop.ICalVorlaufMin = 5;
    desktop.ICalAktion = 2;
    desktop.ICalEMailAnrede = "Hallo ";
    desktop.ICalEMailHistory.Add("neu@example.org");
    desktop.ICalEMailHistory.Add("alt@example.org");
    desktop.ICalAlarmText = "Um $ZEIT Uhr Abfahrt ab $START";
    TICalExportDaten x;
    const std::string dokumente = x.ICalOrdner;
    ICalExportDatenFuellen(x, desktop, "Münzgasse", "Große Straße", DatumKodieren(2026, 3, 14));
    EXPECT_EQ(x.Dateiname, "20260314_Munzgasse_GrosseStrasse");
    EXPECT_EQ(x.ICalOrdner, dokumente);  // no folder stored: the default stays
    EXPECT_EQ(x.EMailAdresse, "neu@example.org");
    EXPECT_EQ(x.ICalVorlaufMin, 5);
    EXPECT_EQ(x.ICalAktion, 2);
    EXPECT_EQ(x.ICalEMailAnrede, "Hallo ");
    EXPECT_EQ(x.ICalAlarmText, "Um $ZEIT Uhr Abfahrt ab $START");
    EXPECT_EQ(x.ICalEMailHistory.Count(), 2);
    TempOrdner termine;
    desktop.ICalOrdner = termine.Text() + "Termine";
    std::filesystem::create_directory(termine.Pfad() / "Termine");
    ICalExportDatenFuellen(x, desktop, "A", "B", DatumKodieren(2026, 3, 14));
    EXPECT_EQ(x.ICalOrdner, termine.Text() + "Termine");
    EXPECT_EQ(ICalDateipfad(x), termine.Text() + "Termine\\20260314_A_B.ics");
    // A stored folder that is gone is not proposed.
    desktop.ICalOrdner = "C:\\Termine";
    ICalExportDatenFuellen(x, desktop, "A", "B", DatumKodieren(2026, 3, 14));
    EXPECT_EQ(x.ICalOrdner, dokumente);
    x.ICalOrdner = "C:";
    EXPECT_EQ(ICalDateipfad(x), "C:20260314_A_B.ics");
}

// Fresh settings on a desktop without a documents folder: the proposed folder exists (the program folder
// with the timetable system), and the documents folder once it is there.
TEST(ICalTerminTest, VorgeschlagenerOrdnerExistiert) {
    TempOrdner heim;
    std::filesystem::create_directory(heim.Pfad() / "programm");
    const bool testModus = QStandardPaths::isTestModeEnabled();
    QStandardPaths::setTestModeEnabled(false);
    const QByteArray altHome = qgetenv("HOME");
    const QByteArray altConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QByteArray::fromStdString(heim.Pfad().string()));
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString((heim.Pfad() / "config").string()));
    const std::string altProgramm = ProgrammVerzeichnis;
    ProgrammVerzeichnis = heim.Text() + "programm\\";

    const TICalExportDaten ohneDokumente;
    EXPECT_EQ(ohneDokumente.ICalOrdner, ProgrammVerzeichnis);
    EXPECT_TRUE(VerzeichnisExistiert(ohneDokumente.ICalOrdner));
    std::filesystem::create_directory(heim.Pfad() / "Documents");
    const TICalExportDaten mitDokumente;
    EXPECT_EQ(mitDokumente.ICalOrdner, heim.Text() + "Documents");
    EXPECT_EQ(ICalVorschlagsOrdner(heim.Text() + "fehlt"), heim.Text() + "Documents");

    ProgrammVerzeichnis = altProgramm;
    qputenv("HOME", altHome);
    if (altConfig.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", altConfig);
    QStandardPaths::setTestModeEnabled(testModus);
}

// Five different recipients in a row: the history keeps the four newest, newest first; a known one moves
// to the front.
TEST(ICalTerminTest, EmpfaengerlisteBehaeltDieVierNeuesten) {
    TDesktopEinstellungen desktop;
    TICalExportDaten x;
    for (const char* a : {"a@x.de", "b@x.de", "c@x.de", "d@x.de", "e@x.de"}) {
        x.EMailAdresse = a;
        ICalEinstellungenUebernehmen(x, desktop);
    }
    ASSERT_EQ(desktop.ICalEMailHistory.Count(), 4);
    EXPECT_EQ(desktop.ICalEMailHistory.Get(0), "e@x.de");
    EXPECT_EQ(desktop.ICalEMailHistory.Get(3), "b@x.de");
    x.EMailAdresse = "c@x.de";
    ICalEinstellungenUebernehmen(x, desktop);
    ASSERT_EQ(desktop.ICalEMailHistory.Count(), 4);
    EXPECT_EQ(desktop.ICalEMailHistory.Get(0), "c@x.de");
    EXPECT_EQ(desktop.ICalEMailHistory.Get(1), "e@x.de");
    EXPECT_EQ(desktop.ICalEMailHistory.Get(3), "b@x.de");
}

// The file: each line followed by CR LF; the settings take the dialog's values only after the save.
TEST_F(ICalTextTest, SpeichernUndEinstellungen) {
    const auto f = Nachtfahrt();
    const TDetailDaten d = DetailDatenAusFahrt(*f);
    const auto codes = DetailzeilenCodes(d, {});
    TDesktopEinstellungen desktop;
    TICalExportDaten x;
    x.ICalOrdner = ordner.Text();
    x.Dateiname = "20260314_Munzgasse_GrosseStrasse";
    x.EMailAdresse = "fahrgast@example.org";
    x.ICalAlarmMinuten = 30;
    const std::string pfad = ICalTerminSpeichern(x, d, *f, codes, false, &desktop, umgebung);
    EXPECT_EQ(pfad, ordner.Text() + "20260314_Munzgasse_GrosseStrasse.ics");
    const std::string inhalt = ordner.Lesen("20260314_Munzgasse_GrosseStrasse.ics");
    EXPECT_EQ(inhalt.rfind("BEGIN:VCALENDAR\r\nVERSION:2.0\r\n", 0), 0u);
    EXPECT_EQ(inhalt.substr(inhalt.size() - 27), "END:VEVENT\r\nEND:VCALENDAR\r\n");
    EXPECT_EQ(desktop.ICalAlarmMinuten, 30);
    EXPECT_EQ(desktop.ICalEMailHistory.Count(), 1);

    // A folder that does not exist: the error names the file, no part file is left, settings unchanged.
    ModalAntworter antworter(mrOk);
    x.ICalOrdner = ordner.Text() + "fehlt\\";
    x.ICalAlarmMinuten = 45;
    EXPECT_EQ(ICalTerminSpeichern(x, d, *f, codes, false, &desktop, umgebung), "");
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_EQ(antworter.Anfragen[0].Text.rfind(
                  "Fehler beim Speichern der Datei 20260314_Munzgasse_GrosseStrasse:\r\r", 0),
              0u)
        << antworter.Anfragen[0].Text;
    EXPECT_EQ(desktop.ICalAlarmMinuten, 30);
    EXPECT_FALSE(std::filesystem::exists(ordner.Pfad() / "fehlt"));
    std::size_t dateien = 0;
    for (const auto& e : std::filesystem::directory_iterator(ordner.Pfad())) dateien += e.is_regular_file();
    EXPECT_EQ(dateien, 1u);  // the one saved before, no ".~neu" left
}

TEST(ICalMailTest, BetreffUndText) {
    EXPECT_EQ(ICalMailBetreff("A", "B"), "Termin: A -> B");
    const std::string text = ICalMailText(" Hallo Frau ", "A", "B", DatumKodieren(2026, 3, 14));
    EXPECT_EQ(text.rfind(
                  "Hallo Frau,\r\ranbei ein Termin aus Quorada für eine Verbindung von A nach B am 14.3.2026."
                  "\r\rDer Anhang dieser Mail",
                  0),
              0u)
        << text;
    EXPECT_EQ(text.substr(text.size() - 24), "\r---\rwww.quorada.example");
    EXPECT_EQ(ICalMailText("", "A", "B", DatumKodieren(2026, 3, 14)).rfind("Anbei ein Termin", 0), 0u);
}
