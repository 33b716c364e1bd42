#pragma once
// What the settings dialog needs of the application shell to pick the 'Hier' stop: the stop chooser and
// the replacement of a stop by its transfer node. The shell registers both at start
// (HierHaltestelleDiensteSetzen). Without a registration the chooser request goes to the modal seam as a
// dialog request without a window (Daten points to the place, Titel is the caption), so a test answers
// it; the replacement then keeps the stop.
#include <cstdint>
#include <functional>
#include <string>

class QWidget;
class TOrt;
class TWindowData;

struct THierHaltestelleDienste {
    // Shows the plain stop chooser with the caption, placed by the window record and preset with the
    // place; stores the chooser's bounds back into the record (also after "Abbrechen"). False when the
    // user closed it with "Abbrechen"; else the place holds the choice.
    std::function<bool(QWidget* owner, const std::string& caption, TWindowData& fenster, TOrt& ort)>
        OrtWaehlen;
    // The stop of the transfer node to which the stop belongs, with the notice to the user.
    std::function<std::int32_t(std::int32_t)> UmsteigeknotenErsetzen;
};

// Installs the services and returns the ones they replace.
THierHaltestelleDienste HierHaltestelleDiensteSetzen(THierHaltestelleDienste dienste);

// The chooser through the registered service, or through the modal seam without one.
bool HierOrtWaehlen(QWidget* owner, const std::string& caption, TWindowData& fenster, TOrt& ort);
// The transfer-node replacement through the registered service; the stop itself without one.
std::int32_t HierUmsteigeknotenErsetzen(std::int32_t hst);
