/*
 * Holds the one global place-chooser environment and checks the ten category files, flagging a
 * category whose name is empty or whose file is missing, empty, or whose size cannot be read.
 */
#include "shell/HStWahlUmgebung.h"

#include <filesystem>

#include "foundation/Pfade.h"
#include "shell/StrassenEditData.h"

THStWahlUmgebung HStWahlUmgebung;

void KategorieDateienPruefen(std::array<bool, 10>& fehlt) {
    for (std::size_t i = 0; i < fehlt.size(); ++i) {
        const std::string datei = KategorieDateiName(static_cast<std::int32_t>(i));
        std::error_code ec;
        fehlt[i] = datei.empty() || !DateiExistiert(datei) ||
                   std::filesystem::file_size(DateiPfad(datei), ec) == 0 || ec;
    }
}
