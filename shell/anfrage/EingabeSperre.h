#pragma once
// The input lock of the main window: while a dialog of the request or a search runs, the request's
// controls, commands and menu items are disabled. Locking marks each element that was enabled; releasing
// enables exactly the marked ones and clears the marks, so an element that was disabled before the lock
// stays disabled after it. The elements are reached through two functions each, so the rule runs headless.
#include <functional>
#include <string>
#include <vector>

class TEingabeSperre {
public:
    // An element: its name (for tests and messages), whether it is enabled, and how to enable it.
    void Hinzufuegen(std::string name, std::function<bool()> aktiv, std::function<void(bool)> setzen);

    // Disables every element; marks those that were enabled. A second lock keeps the marks of the first.
    void Sperren();
    // Enables the marked elements and clears every mark; then the release hook runs (the focus).
    void Freigeben();
    bool Gesperrt() const { return FGesperrt; }
    // Marked elements, by name.
    std::vector<std::string> Markierte() const;

    std::function<void()> NachFreigabe;

private:
    struct TElement {
        std::string Name;
        std::function<bool()> Aktiv;
        std::function<void(bool)> Setzen;
        bool Markiert = false;
    };
    std::vector<TElement> FElemente;
    bool FGesperrt = false;
};
