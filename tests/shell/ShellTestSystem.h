#pragma once
// A small timetable system for the shell's tests: a stop list, the street folder with STTEILE.TXT, and
// helpers that write street files with the system's own writer.
#include <string>
#include <vector>

#include "foundation/text/Codepage.h"
#include "tests/common/TempOrdner.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/haltestellen/Strassen.h"

class ShellTestSystem {
public:
    // Stops 1 "Bf. Altona", 2 "Markt", 3 "!Gesperrt" (no real stop), 4 "Marktplatz", 5 "Altmarkt",
    // 6 "Bahnhof Nord" with the access-plan key "zg1" and the departure-area key "abb1".
    ShellTestSystem() {
        ordner.Schreiben("LISTEN/HALT_1",
                         "1;;Bf. Altona\r\n2;;Markt\r\n3;;!Gesperrt\r\n4;;Marktplatz\r\n5;;Altmarkt\r\n"
                         "6;;Bahnhof Nord;;;;ZG1;;ABB1\r\n");
        haltestellen.LoadFromFile(ordner.Text() + "LISTEN\\HALT_?");
        ordner.Schreiben("STRASSEN/STTEILE.TXT", "Altstadt\r\nNeustadt\r\n");
        altesOrdner = StrassenUmgebung.Ordner;
        StrassenUmgebung.Ordner = ordner.Text() + "STRASSEN\\";
    }
    ~ShellTestSystem() { StrassenUmgebung.Ordner = altesOrdner; }

    // An entry with the name (Windows code page) and nearby stops (number, minutes).
    static TStrDatensatz Satz(const std::string& name, std::vector<std::pair<int, int>> hst = {{2, 3}}) {
        TStrDatensatz s;
        s.Name = AnsiZuOem(name);
        s.X = 3560000;
        s.Y = 5930000;
        for (std::size_t i = 0; i < hst.size() && i < 6; ++i)
            s.Haltestellen[i] = {hst[i].first, static_cast<std::int16_t>(hst[i].second)};
        return s;
    }

    // Writes "<stem>.STR" of the category into the street folder.
    void StrDatei(int kategorie, const std::vector<TStrDatensatz>& saetze,
                  const std::string& kennung = StrFormatKennung) const {
        StrDateiSchreiben(StrassenUmgebung.Ordner + StrDateiStamm(kategorie) + ".STR", kennung, saetze);
    }

    TempOrdner ordner;
    THaltestellen haltestellen;

private:
    std::string altesOrdner;
};
