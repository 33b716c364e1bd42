/*
 * Reads the M lines of the tariff information file into one entry per line name. The bit of each M
 * line that lists a name is ORed into that entry, so a line listed under several digits collects
 * all their bits. Lookups are a linear, exact scan by name. Malformed M lines are skipped
 * silently, with no error report.
 */
#include "timetable/tarif/TarifInfoLinienMerkmale.h"

#include <memory>

#include "timetable/tarif/TarifInfo.h"

std::uint8_t TLinienMerkmale::MerkmalBit(int ziffer) {
    switch (ziffer) {
        case 0:
            return MerkmalNiederflur;
        case 1:
            return MerkmalFahrrad;
        case 2:
            return MerkmalZiffer2;
        case 3:
            return MerkmalZiffer3;
        case 4:
            return MerkmalWLAN;
        default:
            return 0;
    }
}

void TLinienMerkmale::LoadFromFile(const std::string& dateiName) {
    Clear();
    const TTarifInfoDatei datei(dateiName);
    for (int i = 0; i < datei.Count(); ++i) {
        const std::string& zeile = datei.Zeile(i);
        // A length of at least 6 makes indices 0 to 3 safe, for example "M0?,1,". Position 2 may
        // hold any character.
        if (zeile.size() < 6 || zeile[0] != 'M' || zeile[1] < '0' || zeile[1] > '7' || zeile[3] != ',' ||
            zeile.back() != ',')
            continue;
        // Digits 5 to 7 pass the check but give bit 0, so their names still get entries without
        // any bit.
        const std::uint8_t bit = MerkmalBit(zeile[1] - '0');
        std::size_t start = 4;
        // Because the line must end with ",", every name ends at a comma: "M1?,7,N2," yields "7"
        // and then "N2". An empty part between ",," is stored as an entry named "".
        for (std::size_t komma = zeile.find(',', start); komma != std::string::npos;
             komma = zeile.find(',', start)) {
            const std::string linie = zeile.substr(start, komma - start);
            start = komma + 1;
            TLinienMerkmal* eintrag = Suchen(linie);
            if (!eintrag) {
                auto neu = std::make_unique<TLinienMerkmal>();
                neu->Linie = linie;
                eintrag = neu.get();
                Add(std::move(neu));
            }
            eintrag->Merkmale |= bit;
        }
    }
}

TLinienMerkmal* TLinienMerkmale::Suchen(const std::string& linie) const {
    for (int i = 0; i < Count(); ++i)
        if (Items(i) && Items(i)->Linie == linie) return Items(i);
    return nullptr;
}

std::uint8_t TLinienMerkmale::Merkmale(const std::string& linie) const {
    const TLinienMerkmal* eintrag = Suchen(linie);
    return eintrag ? eintrag->Merkmale : 0;
}

bool TLinienMerkmale::HatMerkmal(const std::string& linie, std::uint8_t bits) const {
    // An entry with bits 5 asked for 4 gives true; asked for 6 it gives false.
    return (Merkmale(linie) & bits) == bits;
}
