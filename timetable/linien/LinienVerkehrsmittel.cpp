/*
 * Answers questions about a line by first reducing its name with TLinienliste::OhneRichtung. The
 * mode and the external number come from the global Linienliste when one is loaded, and the fare
 * classes come from the two fixed tables below.
 */
#include "timetable/linien/LinienVerkehrsmittel.h"

#include <algorithm>

#include "timetable/grund/VerkehrsmittelCodes.h"
#include "timetable/linien/Linien.h"

const std::array<std::string_view, 1> A15ZuschlagLinien = {"XXXX"};
const std::array<std::string_view, 8> KostenloseLinien = {"6001", "6002", "6004", "4690",
                                                          "4677", "4679", "4689", "5779"};

namespace {

std::string_view OhneRichtung(const std::string& linie) {
    return TLinienliste::OhneRichtung(linie);
}

template <std::size_t N>
bool InTabelle(const std::array<std::string_view, N>& tabelle, const std::string& linie) {
    // Linear search over the table by the name without its direction letter.
    return std::find(tabelle.begin(), tabelle.end(), OhneRichtung(linie)) != tabelle.end();
}

}  // namespace

int LinienVerkehrsmittel(const std::string& linie) {
    // Without a loaded list every line has the standard mode.
    if (!Linienliste) return TLinienlisteRec::StandardVerkehrsmittel;
    return Linienliste->Verkehrsmittel(OhneRichtung(linie));
}

bool IstNachtbusLinie(const std::string& linie) {
    return LinienVerkehrsmittel(linie) == vmNachtBus;
}

bool IstFusswegLinie(const std::string& linie) {
    return LinienVerkehrsmittel(linie) == vmFussweg;
}

bool IstSchnellbusLinie(const std::string& linie) {
    return LinienVerkehrsmittel(linie) == vmSchnellBus;
}

bool IstRBahnLinie(const std::string& linie) {
    return LinienVerkehrsmittel(linie) == vmRBahn;
}

bool IstA15ZuschlagLinie(const std::string& linie) {
    return InTabelle(A15ZuschlagLinien, linie);
}

bool IstKostenloseLinie(const std::string& linie) {
    return InTabelle(KostenloseLinien, linie);
}

std::string VerkehrsmittelBuchstabe(int verkehrsmittel) {
    // Only the low seven bits decide: 0x81 gives the same letter as 1, "U".
    switch (verkehrsmittel & 0x7F) {
        case vmUBahn:
            return "U";
        case vmSBahn:
            return "S";
        case vmABahn:
            return "A";
        case vmRBahn:
            return "R";
        case vmStrassenbahn:
            return "T";
        case vmSchiff:
        case vmHafenfaehre:
            return "H";
        case vmFussweg:
            return "M";
        default:
            return "B";
    }
}

std::string VerkehrsmittelMuster(int verkehrsmittel) {
    // Compared before any masking, so only exactly mode 0 gives "**".
    if (verkehrsmittel == vmKeins) return "**";
    return VerkehrsmittelBuchstabe(verkehrsmittel) + "*";
}

std::string LinienMuster(const std::string& linie) {
    // Example: "U*" is returned as it is; "12H" gives the pattern of its mode, "B*" for a city
    // bus.
    if (linie.size() >= 2 && linie[1] == '*') return linie.substr(0, 2);
    return VerkehrsmittelMuster(LinienVerkehrsmittel(linie));
}

std::string ExterneLiniennummer(const std::string& linie) {
    const std::string_view name = OhneRichtung(linie);
    // A known line gives its EXTLIN as stored, even when that is empty.
    if (Linienliste)
        if (const TLinienlisteRec* rec = Linienliste->FindLinie(name)) return rec->EXTLIN;
    return std::string(name);
}
