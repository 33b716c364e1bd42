#pragma once
// While it lives, the seam's waits return at once and count as time passed (Gewartet, milliseconds), and
// the notices that logic shows while it waits are recorded (an empty text: the notice went). An action can
// be set to run once when the time waited reaches a moment: another holder releasing its lock then.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/system/ModalSeam.h"

class GesperrtWarten {
public:
    GesperrtWarten()
        : altesWarten_(WartenSetzen([this](int ms) {
              Gewartet += ms;
              if (aktion_ && Gewartet >= moment_) std::exchange(aktion_, {})();
          })),
          alterHinweis_(HinweisSetzen([this](const std::string& text) { Hinweise.push_back(text); })) {}
    ~GesperrtWarten() {
        WartenSetzen(std::move(altesWarten_));
        HinweisSetzen(std::move(alterHinweis_));
    }
    GesperrtWarten(const GesperrtWarten&) = delete;
    GesperrtWarten& operator=(const GesperrtWarten&) = delete;

    void Bei(int millisekunden, std::function<void()> aktion) {
        moment_ = millisekunden;
        aktion_ = std::move(aktion);
    }

    int Gewartet = 0;
    std::vector<std::string> Hinweise;

private:
    int moment_ = 0;
    std::function<void()> aktion_;
    TWarteFunktion altesWarten_;
    THinweisFunktion alterHinweis_;
};
