/*
 * Writes and compares the planner's golden file. GoldenBlock renders one query's journeys per
 * method as text. GoldenZerlegen splits a whole golden text back into a head and numbered blocks.
 * GoldenUnterschiede compares two split texts block by block, so only the queries whose text
 * changed are reported.
 */
#include "bench/vergleich/GoldenDatei.h"

#include <algorithm>

#include "foundation/zeit/Uhrzeit.h"
#include "tools/qdtool/PlanerAbfrage.h"

namespace {

// Minutes to "HH:MM" through the HHMM integer: 715 gives "07:15".
std::string Uhr(int minuten) {
    const int hhmm = MinutenZuHHMM(minuten);
    char puffer[32];
    std::snprintf(puffer, sizeof puffer, "%02d:%02d", hhmm / 100, hhmm % 100);
    return puffer;
}

constexpr const char* BlockAnfang = "Anfrage ";

}  // namespace

std::string GoldenBlock(
    int nummer, const TRouterAbfrage& abfrage,
    const std::vector<std::pair<std::string, const std::vector<TPlanerReise>*>>& methoden) {
    std::string text = BlockAnfang + std::to_string(nummer) + ": " + RouterAbfragenText({abfrage});
    for (const auto& [name, reisen] : methoden) {
        text += name + ": " + std::to_string(reisen->size()) + " Verbindungen\n";
        for (std::size_t i = 0; i < reisen->size(); ++i) {
            text += "  " + std::to_string(i + 1) + ":";
            const auto& beine = (*reisen)[i].Beine;
            for (std::size_t b = 0; b < beine.size(); ++b) {
                const TPlanerBein& bein = beine[b];
                // The first leg is preceded by a space, each later one by " | ", all on the
                // journey's one line.
                text += (b ? " | " : " ") + Uhr(bein.Ab) + " " + std::to_string(bein.Von) + " " + bein.Linie +
                        "/" + std::to_string(bein.Fahrt) + " (" + std::to_string(bein.AnfPos) + "-" +
                        std::to_string(bein.EndPos) + ") " + Uhr(bein.An) + " " + std::to_string(bein.Nach);
            }
            text += "\n";
        }
    }
    return text;
}

TGoldenText GoldenZerlegen(const std::string& text) {
    TGoldenText g;
    std::size_t anfang = 0;
    // Lines before the first "Anfrage n" header collect in the head.
    std::string* block = &g.Kopf;
    while (anfang < text.size()) {
        std::size_t ende = text.find('\n', anfang);
        // Each line keeps its '\n', so joining the blocks and the head gives back the text
        // exactly; a last line without a newline stays as it is.
        ende = ende == std::string::npos ? text.size() : ende + 1;
        const std::string zeile = text.substr(anfang, ende - anfang);
        anfang = ende;
        if (zeile.rfind(BlockAnfang, 0) == 0) {
            const int nummer = std::atoi(zeile.c_str() + std::string(BlockAnfang).size());
            // A header whose number reads as below 1 starts no block and is appended to the
            // current one.
            if (nummer >= 1) {
                // Blocks are indexed by number, not by order, so numbers may come in any order;
                // numbers that never appear leave empty strings.
                if (g.Bloecke.size() < static_cast<std::size_t>(nummer))
                    g.Bloecke.resize(static_cast<std::size_t>(nummer));
                // Re-pointed after the resize, which may move the strings; a repeated number
                // appends to the same block.
                block = &g.Bloecke[static_cast<std::size_t>(nummer - 1)];
            }
        }
        *block += zeile;
    }
    return g;
}

std::vector<int> GoldenUnterschiede(const TGoldenText& alt, const TGoldenText& neu) {
    std::vector<int> nummern;
    const std::size_t n = std::max(alt.Bloecke.size(), neu.Bloecke.size());
    for (std::size_t i = 0; i < n; ++i) {
        // A block past the end of either text compares as empty text.
        const std::string a = i < alt.Bloecke.size() ? alt.Bloecke[i] : std::string();
        const std::string b = i < neu.Bloecke.size() ? neu.Bloecke[i] : std::string();
        if (a != b) nummern.push_back(static_cast<int>(i) + 1);
    }
    return nummern;
}
