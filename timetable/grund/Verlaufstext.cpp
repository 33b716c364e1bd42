#include "timetable/grund/Verlaufstext.h"

namespace {

// Finds the next '@' from pos on and reads the name after it up to the next '\' (or the end of the
// text). Returns false when there is no further '@'; pos moves behind the name's closing '\'.
bool NaechsterMarkierterName(const std::string& verlauf, std::string::size_type& pos, std::string& name) {
    const auto at = verlauf.find('@', pos);
    if (at == std::string::npos) {
        pos = verlauf.size();
        return false;
    }
    const auto ende = verlauf.find('\\', at + 1);
    if (ende == std::string::npos) {
        name = verlauf.substr(at + 1);
        pos = verlauf.size();
    } else {
        name = verlauf.substr(at + 1, ende - at - 1);
        pos = ende + 1;
    }
    return true;
}

}  // namespace

std::string KurzverlaufAusVerlauf(const std::string& verlauf) {
    if (verlauf.find('@') == std::string::npos && verlauf.find('\\') == std::string::npos) return verlauf;
    std::string::size_type pos = 0;
    std::string erster;
    std::string zweiter;
    NaechsterMarkierterName(verlauf, pos, erster);
    if (NaechsterMarkierterName(verlauf, pos, zweiter) && !zweiter.empty()) return erster + " - " + zweiter;
    return erster;
}
