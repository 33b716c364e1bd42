#pragma once
// The small timetable system of the graphical-timetable tests (stops 1 "Altstadt" .. 6 "Ende" of
// tests/timetable_window/FahrplanTestSystem.h) with helpers for footnotes with operating-day expressions,
// break-point texts and a built TBildfahrplan (a large object, always on the heap).
#include <memory>
#include <string>
#include <vector>

#include "foundation/listen/IntegerList.h"
#include "line_outputs/bildfahrplan/Bildfahrplan.h"
#include "tests/timetable_window/FahrplanTestSystem.h"
#include "timetable/fussnoten/Fussnoten.h"
#include "timetable/haltestellen/Haltestelle.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/linien/LinienVerkehrsmittel.h"

class BildfahrplanTestSystem : public FahrplanTestSystem {
public:
    // A footnote whose first section holds the tokens (n: special day n applies, -n: it does not, 0 AND).
    static void Fussnote(int nr, std::vector<std::int32_t> tokens) {
        auto f = std::make_unique<TFussnote>();
        f->FN = nr;
        for (std::int32_t t : tokens) f->ST1.Add(t);
        Fussnoten->Add(std::move(f));
        Fussnoten->IndexNeuAufbauen();
    }
    // The break-point text of a stop for buses (transport mode 11).
    static void Brechpunkt(int hst, const std::string& text) {
        Haltestellen->GetHaltestelle(hst)->SetBrechpunkt(VerkehrsmittelBuchstabe(11)[0], text);
    }
    // Special-day values: pairs (number, value).
    static TSondertagesatz Werte(std::vector<std::pair<int, int>> paare) {
        TSondertagesatz w;
        for (auto [n, wert] : paare) w.SetWert(n, wert);
        return w;
    }
    // A built graphical timetable of the line (result in code).
    static std::unique_ptr<TBildfahrplan> Bild(const std::string& linie, int vtag, int& code,
                                               const std::string& kurs = TBildfahrplan::KeinKurs,
                                               int bis = 2930, int von = 0,
                                               const TSondertagesatz& werte = {}) {
        auto bild = std::make_unique<TBildfahrplan>(nullptr);
        bild->Schriftfaktor = 1.0;
        code = bild->Erstellen(linie, vtag, kurs, bis, von, werte);
        return bild;
    }
};
