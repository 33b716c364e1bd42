/*
 * Loads a fare table, keeps only the rows of one tariff system, and answers lookups by level name
 * and fare period. Every lookup goes through IndexOf, a linear scan that returns the first row in
 * file order matching both the period and the exact level name, so Find, StandText, Taste and
 * Preis all share that first-match rule. Level expressions are split at "+" by StufenTeile. Preis,
 * TastenFolge and TastenText give up with -1 or an empty text as soon as one level has no row or
 * key.
 */
#include "timetable/tarif/Fahrpreise.h"

#include <vector>

#include "foundation/listen/IntegerList.h"
#include "foundation/text/TextHelfer.h"

namespace {

// The level names of an expression: the parts before each "+" of the expression with a "+" appended,
// so "A+B" gives A and B, and an empty expression one empty name.
std::vector<std::string> StufenTeile(const std::string& stufen) {
    std::vector<std::string> teile;
    // The appended "+" lets the loop end every part at a "+" with no tail case: "A+B" becomes
    // "A+B+", the "+" at 1 gives "A" and the one at 3 gives "B". "A++B" yields an empty middle
    // name, which Find looks up as the level "".
    const std::string text = stufen + "+";
    std::size_t start = 0;
    for (std::size_t plus = text.find('+'); plus != std::string::npos; plus = text.find('+', start)) {
        teile.push_back(text.substr(start, plus - start));
        start = plus + 1;
    }
    return teile;
}

}  // namespace

TFahrpreise::TFahrpreise() : TQDSFahrpreise(0, QDSRecErzeugen<TQDSFahrpreis>) {
    DOSKonvertierung = true;
}

void TFahrpreise::LoadFromFile(const std::string& dateiName, const std::string& tarifsystem) {
    TQDSFahrpreise::LoadFromFile(dateiName);
    if (tarifsystem.empty()) return;
    // Walks backwards so that FreeAndDelete(i) only shifts rows that have already been checked.
    for (int i = Count() - 1; i >= 0; --i) {
        const TQDSFahrpreis* zeile = Items(i);
        // Null rows are dropped together with the rows of other tariff systems.
        if (!zeile || zeile->TARIFSYS != tarifsystem) FreeAndDelete(i);
    }
}

void TFahrpreise::AusListenordnerLaden(const std::string& listenOrdner) {
    LoadFromFile(BackslashAnhaengen(listenOrdner) + DateiName, Tarifsystem);
}

int TFahrpreise::IndexOf(const std::string& stufe, std::int32_t periode) const {
    for (int i = 0; i < Count(); ++i) {
        const TQDSFahrpreis* zeile = Items(i);
        if (zeile && zeile->TARIFPER == periode && zeile->QDSTUFE == stufe) return i;
    }
    return -1;
}

TQDSFahrpreis* TFahrpreise::Find(const std::string& stufe, std::int32_t periode) const {
    const int i = IndexOf(stufe, periode);
    return i >= 0 ? Items(i) : nullptr;
}

std::string TFahrpreise::StandText(std::int32_t periode) const {
    const TQDSFahrpreis* stand = Find(StandStufe, periode);
    return stand ? stand->NAME : std::string("???");
}

double TFahrpreise::Preis(const std::string& stufen, std::int32_t periode) const {
    double summe = 0;
    for (const std::string& teil : StufenTeile(stufen)) {
        const TQDSFahrpreis* zeile = Find(teil, periode);
        // One level without a row makes the whole price -1 rather than a partial sum.
        if (!zeile) return -1;
        summe += zeile->PREIS;
    }
    // A zero sum is also reported as -1, so a level priced 0 cannot be told apart from a missing
    // row.
    return summe == 0 ? -1 : summe;
}

std::string TFahrpreise::Taste(const std::string& stufe, std::int32_t periode) const {
    const TQDSFahrpreis* zeile = Find(stufe, periode);
    return zeile ? zeile->TASTE : std::string();
}

std::string TFahrpreise::TastenFolge(const std::string& stufen, std::int32_t periode) const {
    std::string folge;
    for (const std::string& teil : StufenTeile(stufen)) {
        const std::string taste = Taste(teil, periode);
        // A level without a key empties the whole sequence, not just its own part.
        if (taste.empty()) return {};
        if (!folge.empty()) folge += '+';
        folge += taste;
    }
    return folge;
}

std::string TFahrpreise::TastenText(const std::string& stufen, std::int32_t periode) const {
    std::string text;
    for (const std::string& teil : StufenTeile(stufen)) {
        const std::string taste = Taste(teil, periode);
        if (taste.empty()) return {};
        if (!text.empty()) text += '+';
        text += "[ " + taste + " ]";
    }
    return text;
}

void TFahrpreise::Perioden(TIntegerList* perioden) const {
    if (!perioden) return;
    perioden->Clear();
    for (int i = 0; i < Count(); ++i)
        if (const TQDSFahrpreis* zeile = Items(i)) perioden->AddUnique(zeile->TARIFPER);
    // AddUnique keeps each period once, and Sort then orders them ascending.
    perioden->Sort();
}
