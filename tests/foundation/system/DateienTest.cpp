// Saving a whole file: a synced temporary file that replaces the old one; every failing step leaves the
// old file byte for byte, no temporary file behind, and a German reason; saves of several programs into
// one file follow each other whole, and a save waits for another one in its folder.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

#include "foundation/system/DateiSperre.h"
#include "foundation/system/Dateien.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/Pfade.h"
#include "tests/common/DateiGroesseBegrenzt.h"
#include "tests/common/DateiSchrittStoerung.h"
#include "tests/common/GesperrtWarten.h"
#include "tests/common/KindProzess.h"
#include "tests/common/TempOrdner.h"

namespace fs = std::filesystem;

namespace {

std::size_t DateienIm(const TempOrdner& tmp) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(tmp.Pfad()), {}));
}

}  // namespace

TEST(GanzeDateiSchreiben, SchreibtSynctUndBenenntUm) {
    TempOrdner tmp;
    tmp.Schreiben("a.txt", "alt");
    std::vector<TDateiSchritt> schritte;
    {
        DateiSchrittStoerung zaehlen([&](TDateiSchritt s, const fs::path& p) {
            schritte.push_back(s);
            EXPECT_EQ(p.parent_path(), tmp.Pfad());
            return 0;
        });
        GanzeDateiSchreiben(tmp.Text() + "a.txt", "neuer Inhalt");
    }
    const std::vector<TDateiSchritt> erwartet = {TDateiSchritt::Anlegen, TDateiSchritt::Schreiben,
                                                 TDateiSchritt::Schreiben, TDateiSchritt::Sync,
                                                 TDateiSchritt::Umbenennen};
    EXPECT_EQ(schritte, erwartet);
    EXPECT_EQ(tmp.Lesen("a.txt"), "neuer Inhalt");
    EXPECT_EQ(DateienIm(tmp), 1u);
}

TEST(GanzeDateiSchreiben, BehaeltDieRechteDerAltenDatei) {
    TempOrdner tmp;
    const fs::path p = tmp.Schreiben("a.txt", "alt");
    fs::permissions(p, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    GanzeDateiSchreiben(tmp.Text() + "a.txt", "neu");
    EXPECT_EQ(fs::status(p).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// Each step fails in turn with each error: the old file stays, the temporary file goes, and the reason
// is German.
TEST(GanzeDateiSchreiben, JederScheiterndeSchrittLaesstDieAlteDatei) {
    struct Fehler {
        int Nummer;
        const char* Grund;
    };
    const Fehler fehler[] = {
        {ENOSPC, "Nicht genügend Speicherplatz auf dem Datenträger"},
        {EFBIG, "Die Datei wird zu groß (Größenbeschränkung der Datei überschritten)"},
        {EACCES, "Zugriff verweigert"},
        {EDQUOT, "Der zugeteilte Speicherplatz auf dem Datenträger ist erschöpft"},
    };
    for (const Fehler& f : fehler) {
        for (int schritt = 0; schritt < 5; ++schritt) {
            SCOPED_TRACE(std::string(f.Grund) + ", Schritt " + std::to_string(schritt + 1));
            TempOrdner tmp;
            tmp.Schreiben("a.txt", "der alte Inhalt");
            int zaehler = 0;
            DateiSchrittStoerung stoerung(
                [&](TDateiSchritt, const fs::path&) { return zaehler++ == schritt ? f.Nummer : 0; });
            try {
                GanzeDateiSchreiben(tmp.Text() + "a.txt", "ein ganz anderer und längerer Inhalt");
                ADD_FAILURE() << "kein Fehler";
            } catch (const EDateiSpeichernFehler& e) {
                EXPECT_EQ(e.DateiName, tmp.Text() + "a.txt");
                EXPECT_EQ(e.Grund, f.Grund);
                EXPECT_EQ(e.FehlerNummer, f.Nummer);
                EXPECT_EQ(e.Schritt == TDateiSchritt::Anlegen, schritt == 0);
            }
            EXPECT_EQ(tmp.Lesen("a.txt"), "der alte Inhalt");
            EXPECT_EQ(DateienIm(tmp), 1u);
        }
    }
}

// A real file-size limit of the process: the reason names it instead of a bare error number.
TEST(GanzeDateiSchreiben, DateigroessenGrenzeHatEinenDeutschenGrund) {
    TempOrdner tmp;
    tmp.Schreiben("a.txt", "alt");
    {
        DateiGroesseBegrenzt grenze(16);
        try {
            GanzeDateiSchreiben(tmp.Text() + "a.txt", std::string(100, 'x'));
            ADD_FAILURE() << "kein Fehler";
        } catch (const EInOutError& e) {
            EXPECT_EQ(e.Grund, "Die Datei wird zu groß (Größenbeschränkung der Datei überschritten)");
            EXPECT_EQ(std::string(e.what()).find("E/A-Fehler"), std::string::npos);
        }
    }
    EXPECT_EQ(tmp.Lesen("a.txt"), "alt");
    EXPECT_EQ(DateienIm(tmp), 1u);
}

// A kill between creating the temporary file and its rename leaves "<name>.~neu": the next save removes
// it and creates its own, even when the leftover is a file without write access or a link to another
// file (whose bytes stay untouched).
TEST(GanzeDateiSchreiben, EntferntEineVerwaisteTemporaereDatei) {
    TempOrdner tmp;
    tmp.Schreiben("fremd.txt", "fremde Bytes");
    const auto verwaist = [&](const std::string& art) {
        const fs::path rest = tmp.Pfad() / "a.txt.~neu";
        fs::remove(rest);
        if (art == "Datei") {
            tmp.Schreiben("a.txt.~neu", "halb geschrieben");
        } else if (art == "schreibgeschützt") {
            tmp.Schreiben("a.txt.~neu", "halb");
            fs::permissions(rest, fs::perms::owner_read);
        } else {
            fs::create_symlink(tmp.Pfad() / "fremd.txt", rest);
        }
    };
    for (const std::string art : {"Datei", "schreibgeschützt", "Verweis"}) {
        SCOPED_TRACE(art);
        verwaist(art);
        GanzeDateiSchreiben(tmp.Text() + "a.txt", "neu " + art);
        EXPECT_EQ(tmp.Lesen("a.txt"), "neu " + art);
        EXPECT_FALSE(fs::is_symlink(tmp.Pfad() / "a.txt"));
        EXPECT_FALSE(fs::exists(fs::symlink_status(tmp.Pfad() / "a.txt.~neu")));
        EXPECT_EQ(tmp.Lesen("fremd.txt"), "fremde Bytes");
        EXPECT_EQ(DateienIm(tmp), 2u);
    }
    // A failing save removes the leftover too and leaves the old file.
    verwaist("Datei");
    {
        DateiSchrittStoerung voll(
            [](TDateiSchritt s, const fs::path&) { return s == TDateiSchritt::Sync ? ENOSPC : 0; });
        EXPECT_THROW(GanzeDateiSchreiben(tmp.Text() + "a.txt", "nie"), EDateiSpeichernFehler);
    }
    EXPECT_EQ(tmp.Lesen("a.txt"), "neu Verweis");
    EXPECT_EQ(DateienIm(tmp), 2u);
}

TEST(DateiStuecke, SchreibenKuerzenUmbenennenEntfernen) {
    TempOrdner tmp;
    tmp.Schreiben("d", "abcdef");
    DateiStueckSchreiben(tmp.Text() + "d", 6, "XYZ");
    EXPECT_EQ(tmp.Lesen("d"), "abcdefXYZ");
    DateiStueckSchreiben(tmp.Text() + "d", 2, "--");
    EXPECT_EQ(tmp.Lesen("d"), "ab--efXYZ");
    DateiGroesseSetzen(tmp.Text() + "d", 4);
    EXPECT_EQ(tmp.Lesen("d"), "ab--");
    DateiUmbenennen(tmp.Text() + "d", tmp.Text() + "e");
    EXPECT_EQ(tmp.Lesen("e"), "ab--");
    EXPECT_FALSE(fs::exists(tmp.Pfad() / "d"));
    EXPECT_TRUE(DateiEntfernen(tmp.Text() + "e"));
    EXPECT_TRUE(DateiEntfernen(tmp.Text() + "e"));  // not there: nothing to do
    EXPECT_THROW(DateiStueckSchreiben(tmp.Text() + "fehlt", 0, "x"), EInOutError);
    EXPECT_THROW(DateiUmbenennen(tmp.Text() + "fehlt", tmp.Text() + "f"), EInOutError);
}

// A failing write of a piece keeps what was written before the failure (half of it here).
TEST(DateiStuecke, ScheiterndesStueckHinterlaesstDieErsteHaelfte) {
    TempOrdner tmp;
    tmp.Schreiben("d", "ab");
    int zaehler = 0;
    DateiSchrittStoerung stoerung([&](TDateiSchritt s, const fs::path&) {
        return s == TDateiSchritt::Schreiben && zaehler++ == 1 ? ENOSPC : 0;
    });
    try {
        DateiStueckSchreiben(tmp.Text() + "d", 2, "1234");
        ADD_FAILURE() << "kein Fehler";
    } catch (const EDateiSpeichernFehler& e) {
        EXPECT_EQ(e.Schritt, TDateiSchritt::Schreiben);
        EXPECT_EQ(e.Grund, "Nicht genügend Speicherplatz auf dem Datenträger");
    }
    EXPECT_EQ(tmp.Lesen("d"), "ab12");
}

// A file's size and time of last change, as the planner's caches compare them: another time with the same
// size is another state; a missing file and a folder are no state, with the reason's errno.
TEST(DateiStandLesen, GroesseZeitUndFehler) {
    TempOrdner ordner;
    const fs::path datei = ordner.Pfad() / "plan.dat";
    TDateiStand stand;
    std::error_code fehler;
    EXPECT_FALSE(DateiStandLesen(datei, stand, fehler));
    EXPECT_EQ(fehler.value(), ENOENT);
    EXPECT_FALSE(DateiStandLesen(ordner.Pfad(), stand, fehler));
    EXPECT_EQ(fehler.value(), EISDIR);

    ordner.Schreiben("plan.dat", "abc");
    ASSERT_TRUE(DateiStandLesen(datei, stand, fehler)) << fehler.message();
    EXPECT_FALSE(fehler);
    EXPECT_EQ(stand.Groesse, 3u);
    TDateiStand gleich;
    ASSERT_TRUE(DateiStandLesen(datei, gleich, fehler));
    EXPECT_EQ(gleich, stand);
    fs::last_write_time(datei, fs::last_write_time(datei) + std::chrono::seconds(2));
    TDateiStand spaeter;
    ASSERT_TRUE(DateiStandLesen(datei, spaeter, fehler));
    EXPECT_EQ(spaeter.Groesse, 3u);
    EXPECT_NE(spaeter, stand);
    EXPECT_EQ(spaeter.Zeit - stand.Zeit, 2'000'000'000);
}

namespace {

// The content of save number n by the program with the letter: a head naming both, then many bytes.
std::string GleichzeitigInhalt(char programm, int n) {
    return std::string(1, programm) + std::to_string(n) + "\n" + std::string(128 * 1024, programm) +
           "\nENDE\n";
}

// True when the bytes are one whole save of GleichzeitigInhalt.
bool GleichzeitigGanz(const std::string& inhalt) {
    const std::size_t kopf = inhalt.find('\n');
    return kopf != std::string::npos && kopf > 1 &&
           inhalt == GleichzeitigInhalt(inhalt[0], std::stoi(inhalt.substr(1, kopf - 1)));
}

}  // namespace

// Two programs saving one file again and again while a third reads it: every save succeeds, the reader
// only ever finds a whole save, and the file ends as the last save of one of the two.
TEST(GanzeDateiSchreiben, ZweiProgrammeSpeichernDieselbeDateiNacheinander) {
    TempOrdner tmp{TempOrdner::ImSpeicher{}};
    const std::string datei = tmp.Text() + "LISTE.TXT";
    GanzeDateiSchreiben(datei, GleichzeitigInhalt('A', 0));
    constexpr int kSpeicherungen = 150;
    const auto schreiber = [&](char programm) {
        return [&datei, programm] {
            for (int n = 1; n <= kSpeicherungen; ++n)
                GanzeDateiSchreiben(datei, GleichzeitigInhalt(programm, n));
            return 0;
        };
    };
    const auto leser = [&](const std::function<bool()>& fertig) {
        while (!fertig())
            if (!GleichzeitigGanz(GanzeDateiLesen(datei))) return 1;
        return 0;
    };
    EXPECT_EQ(SchreiberNebenLeser({schreiber('A'), schreiber('B')}, leser), (std::vector<int>{0, 0, 0}));
    const std::string zuletzt = tmp.Lesen("LISTE.TXT");
    EXPECT_TRUE(zuletzt == GleichzeitigInhalt('A', kSpeicherungen) ||
                zuletzt == GleichzeitigInhalt('B', kSpeicherungen))
        << zuletzt.substr(0, zuletzt.find('\n'));
    EXPECT_EQ(DateienIm(tmp), 1u);
}

// Another program saving into the folder: the save waits with the notice and then writes, or after 30
// seconds gives up naming the folder and the file, and the old file stays.
TEST(GanzeDateiSchreiben, WartetAufEinenAnderenSpeicherndenImOrdner) {
    TempOrdner tmp{TempOrdner::ImSpeicher{}};
    tmp.Schreiben("LISTE.TXT", "alt");
    TDateiSperre anderer;
    anderer.DateiSetzen(tmp.Pfad(), false);
    anderer.Sperren({});
    GesperrtWarten warten;
    const std::string ordner = PfadFuerAnzeige(PfadZuText(tmp.Pfad()));
    try {
        GanzeDateiSchreiben(tmp.Text() + "LISTE.TXT", "neu");
        ADD_FAILURE() << "nicht aufgegeben";
    } catch (const EInOutError& fehler) {
        EXPECT_EQ(fehler.Message, "Ein anderes Programm speichert seit mehr als 30 Sekunden in den Ordner " +
                                      ordner + ". Die Datei " + ordner +
                                      "/LISTE.TXT wurde nicht gespeichert.");
    }
    EXPECT_EQ(warten.Gewartet, 30000);
    EXPECT_EQ(tmp.Lesen("LISTE.TXT"), "alt");
    EXPECT_EQ(DateienIm(tmp), 1u);

    warten.Gewartet = 0;
    warten.Hinweise.clear();
    warten.Bei(2000, [&] { anderer.Freigeben(); });
    GanzeDateiSchreiben(tmp.Text() + "LISTE.TXT", "neu");
    EXPECT_EQ(warten.Gewartet, 2000);
    EXPECT_EQ(warten.Hinweise,
              (std::vector<std::string>{
                  "Ein anderes Programm speichert gerade in denselben Ordner. Bitte warten …", ""}));
    EXPECT_EQ(tmp.Lesen("LISTE.TXT"), "neu");
}
