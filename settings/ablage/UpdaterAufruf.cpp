/*
 * Builds the updater's command-line text and the paths of the updater and main program from the
 * program folder, which both programs rely on.
 */
#include "settings/ablage/UpdaterAufruf.h"

#include "foundation/text/TextHelfer.h"
#include "settings/ablage/Webadressen.h"

namespace {

std::string MitBackslashes(std::string pfad) {
    for (char& c : pfad)
        if (c == '/') c = '\\';
    return pfad;
}

}  // namespace

std::string UpdaterArgumente(const std::string& archiv, const std::string& programmOrdner) {
    // The quotes keep a path that contains blanks together as one argument.
    return "\"" + MitBackslashes(archiv) + "\" \"" + MitBackslashes(programmOrdner) + "\"";
}

std::string UpdaterPfad(const std::string& programmOrdner) {
    return programmOrdner + UpdaterProgramm;
}

std::string QuoradaProgrammPfad(const std::string& programmOrdner) {
    return BackslashAnhaengen(programmOrdner) + QuoradaProgramm;
}
