/*
 * Builds the order for a journey's line sketch. Each leg of the journey becomes one part, carrying
 * its line, plan day, position flags, walk flag, boarding and alighting positions and trip number.
 * The title and the subtitle each come in two variants: index 0, and index 1, which passes true to
 * the symbol functions. The titles join the start and destination names with special character 30.
 * The subtitles join departure, arrival, the day text and the legs' line symbols.
 */
#include "shell/LinienskizzenAuftrag.h"

#include "foundation/Zeittexte.h"
#include "planner/Fahrt.h"
#include "settings/ErweiterteEinstellungen.h"
#include "settings/GrundEinstellungen.h"
#include "shell/FahrtImFahrplan.h"
#include "timetable/HaltestellenName.h"
#include "timetable/Haltestellen.h"
#include "timetable/SymbolTexte.h"
#include "timetable/VerkehrsmittelCodes.h"

namespace {

// The special character between start and destination in the titles.
constexpr int TitelPfeil = 30;

std::string Abk(const TErweiterteEinstellungen* erweitert, std::int32_t vtag) {
    // Without settings, or with a day outside the table, the result is empty, so a night text
    // shrinks to "Nacht  auf ".
    if (!erweitert || vtag < 0 || vtag >= TErweiterteEinstellungen::VTageAnzahl) return {};
    return erweitert->VTageAbk[static_cast<std::size_t>(vtag)];
}

std::string OrtsName(const TFahrt& fahrt, bool start, const THaltestellen* haltestellen) {
    const TOrt* ort = start ? fahrt.Start.get() : fahrt.Ziel.get();
    const TTeilFahrt* teil = start ? fahrt.TeilFahrten.First() : fahrt.TeilFahrten.Last();
    // A place of category 1 takes its name from the stop table: the start from the first leg's
    // TFStartWHSt, the destination from the last leg's TFZielWHSt. Any other place keeps its own
    // name, and a missing place gives an empty name.
    if (ort && ort->Kategorie == 1 && teil && haltestellen)
        return HaltestellenNameBereinigen(haltestellen->GetName(start ? teil->TFStartWHSt : teil->TFZielWHSt), 1);
    return ort ? ort->GetName() : std::string();
}

}  // namespace

std::string LinienskizzenTagText(const TFahrt& fahrt, const TErweiterteEinstellungen* erweitert) {
    const TFahrtDaten& d = fahrt.FahrtDaten;
    // The check for ending after midnight comes first. A journey that both begins at night and
    // ends after midnight therefore reads from VTag to FTag. With abbreviations X and Y, it reads
    // "Nacht X auf Y".
    if (fahrt.EndetNachMitternacht()) return "Nacht " + Abk(erweitert, d.VTag) + " auf " + Abk(erweitert, d.FTag);
    if (fahrt.BeginntInDerNacht()) return "Nacht " + Abk(erweitert, d.VTagV) + " auf " + Abk(erweitert, d.VTag);
    return Abk(erweitert, d.VTag);
}

TLinienskizzenAuftrag LinienskizzenAuftragBilden(const TFahrt& fahrt, const THaltestellen* haltestellen,
                                                 const TErweiterteEinstellungen* erweitert,
                                                 const TGrundEinstellungen* grund) {
    TLinienskizzenAuftrag a;
    const TFahrtDaten& d = fahrt.FahrtDaten;
    const int n = fahrt.TeilFahrten.Count();
    // Without basic settings, colour system 0 is passed to the symbol texts.
    const int farbSystem = grund ? grund->GerateFarbSystem : 0;
    std::array<std::string, 2> linien;
    for (int i = 0; i < n; ++i) {
        const TTeilFahrt* t = fahrt.TeilFahrten.GetItem(i);
        // A null item adds no part and no symbol. The position flags below still count it in n and
        // i.
        if (!t) continue;
        TLinienskizzenTeil teil;
        teil.Linie = t->LinieMitRichtung();
        const int vm = t->VMittel();
        teil.Verkehrstag = PlanVerkehrstag(vm, t->TFStartzeit, d.VTagV, d.VTag, d.FTag);
        // With one leg, the part is Erster|Letzter. With three legs, the middle one (i = 1) gets 0
        // here and becomes Mitte on the next line.
        teil.Teile = (i == 0 ? TLinienskizzenTeil::Erster : 0) | (i == n - 1 ? TLinienskizzenTeil::Letzter : 0);
        if (teil.Teile == 0) teil.Teile = TLinienskizzenTeil::Mitte;
        teil.Fussweg = vm == vmFussweg;
        teil.Einstieg = t->TFAnfPos;
        teil.Ausstieg = t->TFEndPos;
        teil.Fahrt = t->TFFahrtNr;
        a.Teile.push_back(teil);
        for (int v = 0; v < 2; ++v) {
            // Every symbol after the first is preceded by " – ". A walk between two rides gives
            // symbol, " – Fußweg – ", symbol.
            if (!linien[static_cast<std::size_t>(v)].empty()) linien[static_cast<std::size_t>(v)] += " – ";
            linien[static_cast<std::size_t>(v)] +=
                teil.Fussweg ? std::string("Fußweg") : LinienSymbolText(teil.Linie, false, v == 1, farbSystem, 0);
        }
    }
    const TTeilFahrt* erste = fahrt.TeilFahrten.First();
    const TTeilFahrt* letzte = fahrt.TeilFahrten.Last();
    const bool din = grund && grund->UhrzeitNachDIN5008;
    // Without legs, the departure and arrival texts stay empty, but the subtitle still carries
    // their labels.
    const std::string abfahrt = erste ? UhrzeitZuText(erste->TFStartzeit, true, din) : std::string();
    const std::string ankunft = letzte ? UhrzeitZuText(letzte->TFZielzeit, true, din) : std::string();
    const std::string tag = LinienskizzenTagText(fahrt, erweitert);
    const std::string start = OrtsName(fahrt, true, haltestellen);
    const std::string ziel = OrtsName(fahrt, false, haltestellen);
    for (int v = 0; v < 2; ++v) {
        const std::size_t i = static_cast<std::size_t>(v);
        // The two title variants differ only in the third argument to BahnSymboleEinfuegenStandard
        // (v == 1).
        a.Titel[i] = BahnSymboleEinfuegenStandard(start, false, v == 1) + " " + SonderzeichenText(TitelPfeil) + " " +
                     BahnSymboleEinfuegenStandard(ziel, false, v == 1);
        a.Untertitel[i] = "Abfahrt " + abfahrt + ", Ankunft " + ankunft + ", " + tag + ", " + linien[i];
    }
    return a;
}
