#pragma once
// TBeimVerlassen: a guard that runs an action when its scope is left, normally or by an exception - the
// restoring half of a try/finally (a canvas's pen and brush, the font style of a measuring run, an update
// count). The action must not throw.
#include <utility>

template <class F>
class TBeimVerlassen {
public:
    explicit TBeimVerlassen(F aktion) : FAktion(std::move(aktion)) {}
    ~TBeimVerlassen() { FAktion(); }
    TBeimVerlassen(const TBeimVerlassen&) = delete;
    TBeimVerlassen& operator=(const TBeimVerlassen&) = delete;

private:
    F FAktion;
};
