/*
 * Reads the quotient's coefficient file into the fixed per-cell arrays of TSBQKoeffizienten, and
 * builds the text of a default file. Loading parses the semicolon table through a QDS record type
 * whose field table binds column names to members. It then indexes the usable rows by variant,
 * table, layer and hour, and walks each table's layers and hours in order, so every cell the
 * arrays hold must be found in the file. The default text walks the same cells in the same order
 * and writes one row for each cell that loading looks up.
 */
#include "survey/sbq/SBQKoeffizienten.h"

#include <array>
#include <map>
#include <tuple>
#include <vector>

#include "foundation/system/Fehler.h"
#include "foundation/tabellen/QDSTabelle.h"
#include "foundation/text/Zahltexte.h"

const char* const SBQKoeffizientenDateiName = "SBQKoeffizienten.csv";
// Set as the table's header before loading, and written as the second line of the default text, so
// both use the column names that the record's field table binds.
const char* const SBQKoeffizientenSpalten = "VARIANTE;TABELLE;SCHICHT;STUNDE;G;C";

namespace sbqkoeffizienten {

// One row of the coefficient file. Felder names the column each member is read from, in the order
// of SBQKoeffizientenSpalten.
class TSBQKoeffizientRec : public TQDSFelderRec<TSBQKoeffizientRec> {
public:
    explicit TSBQKoeffizientRec(std::int32_t tag = 0, TQDSTabelle* tabelle = nullptr)
        : TQDSFelderRec(tag, tabelle) {
        TSBQKoeffizientRec::Clear();
    }
    // G and C start at -1, a value that loading rejects. A row that leaves either at this value is
    // never indexed, so its cell is reported missing and not taken as some default.
    void Clear() override {
        Variante.clear();
        Tabelle.clear();
        Schicht = 0;
        Stunde = 0;
        G = C = -1;
    }
    bool Equals(const TQDSRec& anderer) const override { return TQDSRec::Equals(anderer); }

    std::string Variante, Tabelle;
    std::int32_t Schicht, Stunde;
    double G, C;
    static const std::array<TQDSFeld<TSBQKoeffizientRec>, 6> Felder;
};

const std::array<TQDSFeld<TSBQKoeffizientRec>, 6> TSBQKoeffizientRec::Felder = {{
    {"VARIANTE", &TSBQKoeffizientRec::Variante},
    {"TABELLE", &TSBQKoeffizientRec::Tabelle},
    {"SCHICHT", &TSBQKoeffizientRec::Schicht},
    {"STUNDE", &TSBQKoeffizientRec::Stunde},
    {"G", &TSBQKoeffizientRec::G, 2},
    {"C", &TSBQKoeffizientRec::C, 2},
}};

}  // namespace sbqkoeffizienten

TSBQKoeffizienten SBQKoeffizientenLaden(const std::string& dateiName) {
    using sbqkoeffizienten::TSBQKoeffizientRec;
    TQDSTabelle tabelle(0, &QDSRecErzeugen<TSBQKoeffizientRec>);
    tabelle.Header.SetSemicolonText(SBQKoeffizientenSpalten);
    tabelle.LoadFromFile(dateiName);
    // Keyed by the four identifying columns. emplace keeps the first row for a key, so a later
    // duplicate row of the same cell is ignored.
    std::map<std::tuple<std::string, std::string, int, int>, const TSBQKoeffizientRec*> zellen;
    for (int i = 0; i < tabelle.Count(); ++i) {
        const auto* r = static_cast<const TSBQKoeffizientRec*>(tabelle.Items(i));
        // Rows with a negative G or C are skipped here. Their cell then fails the lookup below
        // with the missing-coefficient error.
        if (r && r->G >= 0 && r->C >= 0) zellen.emplace(std::tuple(r->Variante, r->Tabelle, r->Schicht, r->Stunde), r);
    }
    TSBQKoeffizienten k;
    auto fuellen = [&](const char* variante, const char* name, const TSBQZeitschichten& schichten,
                       TSBQKoeffiziententabelle& ziel) {
        // The cell index runs on across layers. If layer 1 has 4 hours, its hours fill cells 0 to
        // 3 and layer 2's first hour is cell 4.
        int zelle = 0;
        // Eight layers. Layer and hour are 0-based for the arrays and 1-based in the file (j + 1,
        // h + 1).
        for (int j = 0; j < 8; ++j)
            for (int h = 0; h < schichten[j].Stunden; ++h, ++zelle) {
                const auto it = zellen.find(std::tuple(std::string(variante), std::string(name), j + 1, h + 1));
                // The first missing cell throws, so a partly filled TSBQKoeffizienten is never
                // returned.
                if (it == zellen.end())
                    throw EQdException("In der Datei \"" + dateiName + "\" fehlt der Koeffizient " + variante +
                                       " " + name + ", Zeitschicht " + std::to_string(j + 1) + ", Stunde " +
                                       std::to_string(h + 1) + ".");
                ziel.G[zelle] = it->second->G;
                ziel.C[zelle] = it->second->C;
            }
    };
    // The four KMZ tables fill KMZ[0] to KMZ[3] in this order. YVT has the single table "ALLE".
    const char* kmz[4] = {"L-FHW", "L-S", "R-FHW", "R-S"};
    for (int t = 0; t < 4; ++t) fuellen("KMZ", kmz[t], SBQZeitschichtenKMZ(), k.KMZ[t]);
    fuellen("YVT", "ALLE", SBQZeitschichtenYVT(), k.YVT);
    return k;
}

std::string SBQKoeffizientenVorgabeText() {
    struct Bekannt {
        const char* Variante;
        const char* Tabelle;
        int Schicht;
        int ErsteStunde;
        std::vector<double> G, C;
    };
    // Each entry covers consecutive hours of one layer, starting at ErsteStunde. The YVT entry for
    // layer 8 starting at 19 sets hours 19 and 20.
    const Bekannt bekannt[] = {
        {"KMZ", "L-FHW", 1, 1, {1.04, 1.13, 1.29, 0.7}, {0.13, 0.19, 0.48, 0.42}},
        {"KMZ", "L-FHW", 2, 1, {1.05, 0.9, 1.06}, {0.41, 0.41, 0.42}},
        {"KMZ", "R-S", 1, 1, {1.41, 1.12, 0.95, 0.8}, {0.05, 0.05, 0.06, 0.05}},
        {"YVT", "ALLE", 1, 1, {0.85, 0.78, 1.75, 0.55}, {0.22, 0.22, 0.35, 0.24}},
        {"YVT", "ALLE", 8, 19, {2.5, 2.5}, {0.06, 0.06}},
    };
    std::string text =
        "% Koeffizienten des SBQ: nur die bekannten Werte, alle anderen sind Platzhalter (1,00)\r\n" +
        std::string(SBQKoeffizientenSpalten) + "\r\n";
    auto zeilen = [&](const std::string& variante, const std::string& name, const TSBQZeitschichten& schichten) {
        for (int j = 1; j <= 8; ++j)
            for (int h = 1; h <= schichten[j - 1].Stunden; ++h) {
                double g = 1, c = 1;
                // The bounds test keeps the index inside the entry's lists. With no break, a later
                // matching entry would win. Example: KMZ L-FHW, layer 2, hour 3 gives index 2, so
                // G 1.06 and C 0.42.
                for (const auto& b : bekannt)
                    if (variante == b.Variante && name == b.Tabelle && j == b.Schicht && h >= b.ErsteStunde &&
                        h - b.ErsteStunde < static_cast<int>(b.G.size())) {
                        g = b.G[h - b.ErsteStunde];
                        c = b.C[h - b.ErsteStunde];
                    }
                text += variante + ";" + name + ";" + std::to_string(j) + ";" + std::to_string(h) + ";" +
                        GleitkommaZuText(g, 2, true) + ";" + GleitkommaZuText(c, 2, true) + "\r\n";
            }
    };
    // Same table order as loading, so the rows appear in the order the cells are filled.
    for (const char* t : {"L-FHW", "L-S", "R-FHW", "R-S"}) zeilen("KMZ", t, SBQZeitschichtenKMZ());
    zeilen("YVT", "ALLE", SBQZeitschichtenYVT());
    return text;
}
