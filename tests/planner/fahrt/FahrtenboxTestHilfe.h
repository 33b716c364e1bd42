/*
 * Builds one test journey with every field set to its own value, and compares two journeys field
 * by field. VolleFahrt fills journey data, two legs, the first leg's intermediate stops (made by
 * Halt), both places and fares, so any field lost or shifted in a round trip shows.
 * WasDieBoxBehaelt clones a journey and clears what the journey box does not store, giving the
 * expected result of a load. FahrtGleich descends through TeilGleich and HaltGleich and returns a
 * gtest result naming the first differing field with a path such as "Fahrt 1 Teilfahrt 0
 * Zwischenhalt 1".
 */
#pragma once
// A journey with every field set, for the journey box and the journey text record: two legs (the first
// with two intermediate stops and an intermediate destination), a stop place as start, a street as
// destination, fare data and distances; and a comparison of two journeys field by field.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "planner/fahrt/Fahrt.h"
#include "timetable/grund/VerkehrsmittelCodes.h"

namespace fahrtenbox_test {

// An intermediate stop whose fields all differ from each other; the vehicle change and its text
// are set only when pos is 3.
inline std::unique_ptr<TZwischenhalt> Halt(std::int32_t hst, std::int32_t zeit, std::int32_t pos) {
    auto z = std::make_unique<TZwischenhalt>();
    z->ZHHSt = hst;
    // Offset by 100 so that mixing up the stop and the other stop number shows in a comparison.
    z->ZHWHSt = hst + 100;
    z->ZHZeit = zeit;
    z->ZHPos = pos;
    z->ZHHStByte = 0x20;
    z->ZHHStAttr = 0x70005;
    z->ZHBedarfHaltAus = true;
    z->ZHFahrzeugWechsel = pos == 3;
    z->ZHFahrzeugWechselText = pos == 3 ? "Weiter mit Bus 12" : "";
    return z;
}

// The test journey; stops 1 to 6 are meant to exist, 99 does not.
inline std::unique_ptr<TFahrt> VolleFahrt(const THaltestellen* haltestellen = nullptr) {
    // Without a stop list by default, for tests where the stops do not matter.
    auto f = std::make_unique<TFahrt>(haltestellen);
    f->Distanz = 12345;
    f->DistanzExakt = true;
    f->LuftLinieStartZiel = 1250;
    // The via stop, stored right after the journey data (read back as 3 in the layout test).
    f->UberHSt = 3;
    TFahrtDaten& d = f->FahrtDaten;
    d.GesUmstZeit = 7;
    d.UmstAnVerschZugeordHStAnz = 1;
    d.FussnotenAnz = 2;
    d.NichtMobAnz = 3;
    d.NichtFahrradAnz = 1;
    // Negative, to check that the sign is kept.
    d.CheckSum = -123456789;
    d.Fahrzeit = 125;
    d.GZeit = "2026/27";
    d.VTagV = 1;
    d.VTag = 2;
    d.FTag = 3;
    d.VDatum = 46092.0;  // 11.3.2026
    d.FDatum = 46093.0;
    d.TagArt = 0;
    // The two flags combined are stored as 9.
    d.Flags = FahrtFlagGesperrt | FahrtFlagMarkiert;

    auto a = std::make_unique<TTeilFahrt>();
    a->TFStartHSt = 1;
    a->TFZielHSt = 2;
    a->TFStartWHSt = 1;
    a->TFZielWHSt = 2;
    a->TFAnfPos = 1;
    a->TFEndPos = 5;
    a->TFFahrtNr = 17;
    a->TFLinie = "R7";
    a->TFLinienrichtung = "H";
    a->TFLinie_Wahr = "R 7";
    a->TFLinie_VMittel = vmRBahn;
    a->TFStartzeit = 2350;
    a->TFZielzeit = 2415;
    a->TFEndstation = 6;
    a->TFWEndstation = 6;
    a->TFFussnote = 5;
    a->TFLinFussnote = 7;
    a->TFEinstieg = 'V';
    // 0x20 | (2 << 9) = 0x20 | 0x400 = 0x420, so a low bit and a high bit are both set.
    a->TFAbHB = 0x20 | (2 << 9);
    a->TFAnHB = 4;
    a->TFEndHB = 0x20;
    a->TFLB = 3;
    a->TFFahrtByte = 0x80;
    a->TFAnBedHaltAus = true;
    a->TFZwischenhalte.Add(Halt(4, 2400, 2));
    // The second stop, at pos 3, carries the vehicle change and its text.
    a->TFZwischenhalte.Add(Halt(5, 2405, 3));
    a->TFStartGleis = "3";
    a->TFZielGleis = "1a";
    // An intermediate destination, which the box drops.
    a->TFZwischenZiele.Add(5);
    a->TFFahrtAttribute.VMittel = vmSBahn;
    a->TFFahrtAttribute.Linie = "S7";
    a->TFFahrtAttribute.Zug = "4711";
    a->TFFahrtAttribute.Kurs = "K2";
    a->TFFahrtAttribute.Kapazitat = 120;
    a->TFFahrtAttribute.FussnoteFA = -3;
    a->TFAbHStAttribute = 0x1FFFF;  // footnote bits: -1 as a signed 16-bit number
    a->TFAnHStAttribute = 0x20009;
    // Set to -1 here and cleared to 0 by the box.
    a->TFMinUmstZeit = -1;
    a->TFMinUmstZeitOhneErh = -1;
    a->TFKnappHinweis = 0;
    f->TeilFahrten.Add(std::move(a));

    auto b = std::make_unique<TTeilFahrt>();
    b->TFStartHSt = 2;
    // Stop 99 does not exist; the number is compared after loading like any other field.
    b->TFZielHSt = 99;
    b->TFStartWHSt = 3;
    b->TFZielWHSt = 99;
    // 300 characters; the box keeps the first 255.
    b->TFLinie = std::string(300, 'L');  // longer than a short string holds
    // Non-ASCII text, so the bytes of umlauts and ß are checked too.
    b->TFLinie_Wahr = "Fußweg";
    b->TFLinie_VMittel = vmFussweg;
    b->TFStartzeit = 2420;
    b->TFZielzeit = 2455;
    b->TFMinUmstZeit = 4;
    b->TFMinUmstZeitOhneErh = 3;
    b->TFKnappHinweis = 1;
    f->TeilFahrten.Add(std::move(b));

    // The start is stop 1 and has no name of its own.
    f->Start->Kategorie = 1;
    f->Start->Nummer = 1;
    f->Ziel->Kategorie = 2;
    // The destination is a street with a record number, a name and an address.
    f->Ziel->Satznummer = 42;
    f->Ziel->SetName("Lindenallee 4");
    f->Ziel->Anschrift = "Varnholm";
    f->Ziel->SetX(-1);
    f->Ziel->SetY(-1);
    // The destination's one nearby stop; its bytes are part of ZielOrtBytes in the box test.
    auto nah = std::make_unique<TOrtsHaltestelle>();
    nah->Nummer = 2;
    nah->Fussweg = 6;
    nah->Kennzeichen = "Mo-Fr";
    f->Ziel->Haltestellen.Add(std::move(nah));

    // Fare data that the box does not keep, so the round trip shows it as cleared.
    f->Tarifdaten.EinzelTarifDaten.PreisEUR = 2.5;
    f->Tarifdaten.EinzelTarifDaten.Meldung = "ok";
    return f;
}

// What a journey box keeps of a journey: distances, fares, intermediate destinations, transfer minima
// and hints cleared; of a place that is no stop its address and coordinates, of its nearby stops the lines.
inline std::unique_ptr<TFahrt> WasDieBoxBehaelt(const TFahrt& f) {
    // Cloned, so the caller's journey keeps all its fields.
    auto e = f.Clone();
    e->Distanz = -1;
    e->DistanzExakt = false;
    e->LuftLinieStartZiel = -1;
    e->Tarifdaten.Clear();
    for (TTeilFahrt* t : e->TeilFahrten) {
        t->TFZwischenZiele.Clear();
        t->TFMinUmstZeit = 0;
        t->TFMinUmstZeitOhneErh = 0;
        t->TFKnappHinweis = 0;
        // Cut to 255 characters, the longest the box stores.
        if (t->TFLinie.size() > 255) t->TFLinie.resize(255);
    }
    // Both places lose their address and coordinates, and their nearby stops lose their lines.
    for (TOrt* ort : {e->Start.get(), e->Ziel.get()}) {
        ort->Anschrift.clear();
        ort->SetX(-1);
        ort->SetY(-1);
        for (TOrtsHaltestelle* h : ort->Haltestellen) h->Linien.Clear();
    }
    return e;
}

// Returns a failure naming the caller's path, the field text and both values; it needs a, b and
// was in scope and a field type with == and gtest printing.
#define QD_GLEICH(feld)                                                                      \
    if (!(a.feld == b.feld)) {                                                               \
        std::ostringstream s;                                                                \
        s << was << ": " #feld " " << ::testing::PrintToString(a.feld) << " != "             \
          << ::testing::PrintToString(b.feld);                                               \
        return ::testing::AssertionFailure() << s.str();                                    \
    }

// Every field of an intermediate stop.
inline ::testing::AssertionResult HaltGleich(const TZwischenhalt& a, const TZwischenhalt& b, const std::string& was) {
    QD_GLEICH(ZHHSt) QD_GLEICH(ZHWHSt) QD_GLEICH(ZHZeit) QD_GLEICH(ZHPos) QD_GLEICH(ZHHStByte)
    QD_GLEICH(ZHHStAttr) QD_GLEICH(ZHBedarfHaltAus) QD_GLEICH(ZHFahrzeugWechsel) QD_GLEICH(ZHFahrzeugWechselText)
    return ::testing::AssertionSuccess();
}

// Counts are compared before the loops, so both lists have the same number of entries when
// indexed.
inline ::testing::AssertionResult TeilGleich(const TTeilFahrt& a, const TTeilFahrt& b, const std::string& was) {
    QD_GLEICH(TFStartHSt) QD_GLEICH(TFZielHSt) QD_GLEICH(TFStartWHSt) QD_GLEICH(TFZielWHSt) QD_GLEICH(TFAnfPos)
    QD_GLEICH(TFEndPos) QD_GLEICH(TFFahrtNr) QD_GLEICH(TFLinie) QD_GLEICH(TFLinienrichtung) QD_GLEICH(TFLinie_Wahr)
    QD_GLEICH(TFLinie_VMittel) QD_GLEICH(TFStartzeit) QD_GLEICH(TFZielzeit) QD_GLEICH(TFEndstation)
    QD_GLEICH(TFWEndstation) QD_GLEICH(TFFussnote) QD_GLEICH(TFLinFussnote) QD_GLEICH(TFEinstieg) QD_GLEICH(TFAbHB)
    QD_GLEICH(TFAnHB) QD_GLEICH(TFEndHB) QD_GLEICH(TFLB) QD_GLEICH(TFFahrtByte) QD_GLEICH(TFAnBedHaltAus)
    QD_GLEICH(TFStartGleis) QD_GLEICH(TFZielGleis) QD_GLEICH(TFFahrtAttribute) QD_GLEICH(TFAbHStAttribute)
    QD_GLEICH(TFAnHStAttribute) QD_GLEICH(TFMinUmstZeit) QD_GLEICH(TFMinUmstZeitOhneErh) QD_GLEICH(TFKnappHinweis)
    QD_GLEICH(TFZwischenZiele.Count()) QD_GLEICH(TFZwischenhalte.Count())
    for (int i = 0; i < a.TFZwischenZiele.Count(); ++i)
        if (a.TFZwischenZiele[i] != b.TFZwischenZiele[i])
            return ::testing::AssertionFailure() << was << ": Zwischenziel " << i;
    for (int i = 0; i < a.TFZwischenhalte.Count(); ++i)
        if (auto r = HaltGleich(*a.TFZwischenhalte.GetItem(i), *b.TFZwischenhalte.GetItem(i),
                                was + " Zwischenhalt " + std::to_string(i));
            !r)
            return r;
    return ::testing::AssertionSuccess();
}

// Every field of the two journeys, the print options aside.
inline ::testing::AssertionResult FahrtGleich(const TFahrt& a, const TFahrt& b, const std::string& was = "Fahrt") {
    // Journey-level fields first, then the places, then each leg.
    QD_GLEICH(Distanz) QD_GLEICH(DistanzExakt) QD_GLEICH(LuftLinieStartZiel) QD_GLEICH(UberHSt)
    QD_GLEICH(FahrtDaten) QD_GLEICH(TeilFahrten.Count())
    QD_GLEICH(Tarifdaten.EinzelTarifDaten.PreisEUR) QD_GLEICH(Tarifdaten.EinzelTarifDaten.Meldung)
    QD_GLEICH(Tarifdaten.Vorhanden())
    if (!a.Start->IstGleich(b.Start.get(), true)) return ::testing::AssertionFailure() << was << ": Start";
    if (!a.Ziel->IstGleich(b.Ziel.get(), true)) return ::testing::AssertionFailure() << was << ": Ziel";
    // Leg counts were already found equal, so b has a leg for each index.
    for (int i = 0; i < a.TeilFahrten.Count(); ++i)
        if (auto r = TeilGleich(*a.TeilFahrten.GetItem(i), *b.TeilFahrten.GetItem(i),
                                was + " Teilfahrt " + std::to_string(i));
            !r)
            return r;
    return ::testing::AssertionSuccess();
}

#undef QD_GLEICH

}  // namespace fahrtenbox_test
