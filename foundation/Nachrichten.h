#pragma once
// Part of the platform seam (foundation/ModalSeam.h): long work on the user-interface thread processes
// the pending user-interface messages once where the user may press a cancel button. A test replaces the
// processing, e.g. to press that button.
#include <functional>

using TNachrichtenFunktion = std::function<void()>;

// Installs a replacement (empty: the real processing) and returns the one it replaces.
TNachrichtenFunktion NachrichtenVerarbeitenSetzen(TNachrichtenFunktion funktion);
void NachrichtenVerarbeiten();
