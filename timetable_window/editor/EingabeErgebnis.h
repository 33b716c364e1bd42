#pragma once
// The outcome of a dialog's OK checks: taken over, or refused (after its message) with the focus code of
// the field that should get the focus (0: none in particular).
struct TEingabeErgebnis {
    bool Ok = false;
    int Fokus = 0;
};
