/*
 * Checks the target folder of an update: whether it matches the folder refused by the user's
 * registry setting, and whether it holds the main program. It also builds the two messages shown
 * when a check fails. Reading the refused folder and comparing it are separate steps, so
 * ZielordnerGesperrt works on any two texts.
 */
#include "updater/aufruf/Zielordner.h"

#include "foundation/system/Pfade.h"
#include "foundation/system/Text1252.h"
#include "foundation/text/TextHelfer.h"
#include "settings/ablage/MyRegistry.h"
#include "settings/ablage/UpdaterAufruf.h"

const char* const UpdaterRegistrySchluessel = "\\Software\\Quorada\\Updater";
const char* const GesperrterZielordnerWert = "GesperrterZielordner";

std::string GesperrterZielordnerLesen() {
    TMyRegistry reg;
    // If the key is missing, the empty result refuses nothing.
    if (!reg.OpenKey(UpdaterRegistrySchluessel, false)) return {};
    return reg.ReadStringDef(GesperrterZielordnerWert, "");
}

namespace {

// A folder as compared: "\" for "/", a final "\" (not after a drive), upper case.
std::string VergleichsOrdner(std::string ordner) {
    for (char& c : ordner)
        if (c == '/') c = '\\';
    // Example: "c:/prog" and "C:\Prog\" both become "C:\PROG\", so they count as the same folder.
    return AnsiGrossbuchstaben(BackslashAnhaengen(ordner));
}

}  // namespace

bool ZielordnerGesperrt(const std::string& ziel, const std::string& gesperrt) {
    // Without this, an empty setting would be normalised and could match some target.
    if (gesperrt.empty()) return false;
    return VergleichsOrdner(ziel) == VergleichsOrdner(gesperrt);
}

std::string ZielordnerGesperrtText(const std::string& ziel) {
    return "Den Zielordner \"" + ziel +
           "\" haben wir programmseitig gesperrt. Die Dateien in diesem Ordner können nicht aktualisiert "
           "werden, da bei uns dieser Ordner für die Quorada-Entwicklung verwendet wird.";
}

std::string ZielordnerUngueltigText() {
    // "\r" separates the paragraphs of the message.
    return "Der Zielordner enthält keine gültige Quorada-Version.\r\rDieser Updater kann nur für die "
           "Aktualisierung einer bereits vorhandenen Quorada-Version verwendet werden. Für eine "
           "Neuinstallation laden Sie das Programm bitte von der Quorada-Homepage herunter und installieren "
           "es.";
}

// Both checks are needed: the folder must exist and the program file inside it must exist.
bool QuoradaOrdnerGueltig(const std::string& ordner) {
    return VerzeichnisExistiert(ordner) && DateiExistiert(QuoradaProgrammPfad(ordner));
}
