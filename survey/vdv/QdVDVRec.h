#pragma once
// TQdVDVRec: one record of a VDV 452 table, and TQdVDVFelderRec, the base that gives a record class its
// emptying and copying through its column list (QdVDVFeld.h).
#include <cstdint>
#include <string>

#include "survey/vdv/QdVDVFeld.h"

class TQdVDVSystem;
class TQdVDVTabelle;

class TQdVDVRec {
public:
    // Remembers the system (null allowed) and the owning table; the fields start at their start values.
    TQdVDVRec(TQdVDVSystem* system, TQdVDVTabelle* tabelle) : System(system), Tabelle(tabelle) {}
    virtual ~TQdVDVRec() = default;
    TQdVDVRec(const TQdVDVRec&) = delete;
    TQdVDVRec& operator=(const TQdVDVRec&) = delete;

    // Sets every column to its start value.
    virtual void Leeren();
    // Copies every column from the source; a record class raises EConvertError "<source class> kann nicht
    // zu <class> zugewiesen werden" for a source that is not of its own class.
    virtual void Zuweisen(const TQdVDVRec& quelle);

    // The class name for messages ("TQdVDVFahrtenRec").
    std::string ClassName() const;

    TQdVDVSystem* System;    // not owned
    TQdVDVTabelle* Tabelle;  // not owned
    std::int32_t BASIS_VERSION = 0;

protected:
    [[noreturn]] void ZuweisungsFehler(const TQdVDVRec& quelle) const;
};

// The emptying and copying of a record class R through R::Felder. R's fields carry their start values as
// initialisers; emptying copies them from a record that holds them.
template <class R>
class TQdVDVFelderRec : public TQdVDVRec {
public:
    using TQdVDVRec::TQdVDVRec;

    void Leeren() override {
        static const R frisch(nullptr, nullptr);
        for (const auto& feld : R::Felder) feld.Kopieren(Selbst(), frisch);
    }

    void Zuweisen(const TQdVDVRec& quelle) override {
        const auto* q = dynamic_cast<const R*>(&quelle);
        if (!q) ZuweisungsFehler(quelle);
        for (const auto& feld : R::Felder) feld.Kopieren(Selbst(), *q);
    }

protected:
    R& Selbst() { return static_cast<R&>(*this); }
};
