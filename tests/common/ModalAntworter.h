#pragma once
// Answers modal interactions in a test and records them. While it lives, every message box or dialog
// goes to its answer function (by default: the given fixed result).
#include <functional>
#include <vector>

#include "foundation/system/ModalSeam.h"

class ModalAntworter {
public:
    explicit ModalAntworter(int ergebnis = mrOk)
        : ModalAntworter([ergebnis](TModalAnfrage&) { return ergebnis; }) {}
    explicit ModalAntworter(std::function<int(TModalAnfrage&)> antwort) : antwort_(std::move(antwort)) {
        alt_ = ModalHandlerSetzen([this](TModalAnfrage& a) {
            int r = antwort_(a);
            Anfragen.push_back(a);
            return r;
        });
    }
    ~ModalAntworter() { ModalHandlerSetzen(std::move(alt_)); }
    ModalAntworter(const ModalAntworter&) = delete;
    ModalAntworter& operator=(const ModalAntworter&) = delete;

    std::vector<TModalAnfrage> Anfragen;

private:
    std::function<int(TModalAnfrage&)> antwort_;
    TModalHandler alt_;
};
