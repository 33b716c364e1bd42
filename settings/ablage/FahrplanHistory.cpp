/*
 * Implements the timetable history. Each record stores its four values in the registry under the
 * prefix plus a fixed suffix. Every changing operation of the list runs through ImUpdate, so
 * nested calls (Add calling Remove, Assign and LoadFromRegistry calling Clear) only raise the
 * counter further, and OnChange fires once, when the outermost bracket closes. Loading goes
 * through RecordListeLesen with Gueltig as its filter.
 */
#include "settings/ablage/FahrplanHistory.h"

#include "settings/ablage/EinstellungsWerte.h"

namespace {

constexpr const char* kVTag = "_VTag";
constexpr const char* kFahrtNr = "_FahrtNr";
constexpr const char* kHStPos = "_HStPos";

// The filter used when loading: a stored entry whose line value exists but reads as an empty text
// is dropped, as Add does with an empty line.
bool Gueltig(const TFahrplanHistoryRec& rec) {
    return !rec.Linie.empty();
}

}  // namespace

void TFahrplanHistoryRec::SaveToRegistry(TMyRegistry& reg, const std::string& prefix) const {
    reg.WriteString(prefix + TFahrplanHistory::SchluesselWert, Linie);
    reg.WriteInteger(prefix + kVTag, VTag);
    reg.WriteInteger(prefix + kFahrtNr, FahrtNr);
    reg.WriteInteger(prefix + kHStPos, HStPos);
}

void TFahrplanHistoryRec::LoadFromRegistry(const TMyRegistry& reg, const std::string& prefix) {
    Linie = reg.ReadStringDef(prefix + TFahrplanHistory::SchluesselWert, Linie);
    VTag = reg.ReadIntegerDef(prefix + kVTag, VTag);
    FahrtNr = reg.ReadIntegerDef(prefix + kFahrtNr, FahrtNr);
    HStPos = reg.ReadIntegerDef(prefix + kHStPos, HStPos);
}

// EndUpdate runs in the handler before the rethrow; without it an exception would leave the
// counter raised, and OnChange would never fire again.
template <class F>
void TFahrplanHistory::ImUpdate(F operation) {
    BeginUpdate();
    try {
        operation();
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

void TFahrplanHistory::EndUpdate() {
    // The guard keeps the counter at 0 when EndUpdate comes without a BeginUpdate; such a call
    // still fires OnChange.
    if (FUpdateCount > 0) --FUpdateCount;
    if (FUpdateCount == 0 && OnChange) OnChange(*this);
}

void TFahrplanHistory::Clear() {
    // The base class is named explicitly because Clear is overridden here; an unqualified call
    // would call itself.
    ImUpdate([this] { TMyList<TFahrplanHistoryRec>::Clear(); });
}

int TFahrplanHistory::IndexOf(const std::string& linie, std::int32_t vTag) const {
    for (int i = 0; i < Count(); ++i) {
        const TFahrplanHistoryRec* rec = Items(i);
        if (rec && rec->Linie == linie && rec->VTag == vTag) return i;
    }
    return -1;
}

void TFahrplanHistory::Move(int von, int nach) {
    // The positions are checked before the bracket opens, so a bad position raises without firing
    // OnChange.
    if (von < 0 || von >= Count()) IndexFehler(von);
    if (nach < 0 || nach >= Count()) IndexFehler(nach);
    ImUpdate([&] {
        // Extract then Insert: with A B C D, Move(0, 2) extracts A to leave B C D and inserts it
        // at 2, giving B C A D.
        if (von != nach) Insert(nach, Extract(von));
    });
}

void TFahrplanHistory::Remove(const std::string& linie, std::int32_t vTag) {
    ImUpdate([&] { FreeAndDelete(IndexOf(linie, vTag)); });
}

void TFahrplanHistory::Add(const std::string& linie, std::int32_t vTag, std::int32_t fahrtNr,
                           std::int32_t hStPos) {
    ImUpdate([&] {
        // Removing first means a plan that is viewed again moves to the end (newest) instead of
        // being listed twice; Remove's own bracket nests inside this one, so OnChange fires once.
        Remove(linie, vTag);
        // With an empty line nothing is appended, but the old entry is still removed and the list
        // is still trimmed.
        if (!linie.empty()) {
            auto neu = std::make_unique<TFahrplanHistoryRec>();
            neu->Linie = linie;
            neu->VTag = vTag;
            neu->FahrtNr = fahrtNr;
            neu->HStPos = hStPos;
            // The base Add of owned records is named because this class's own Add takes the four
            // values.
            TMyList<TFahrplanHistoryRec>::Add(std::move(neu));
        }
        while (Count() > MaxAnzahl) FreeAndDelete(0);
    });
}

void TFahrplanHistory::Assign(const TFahrplanHistory& andere) {
    // Without this check a self-assignment would empty the source before copying it.
    if (&andere == this) return;
    ImUpdate([&] {
        Clear();
        for (int i = 0; i < andere.Count(); ++i) {
            auto kopie = std::make_unique<TFahrplanHistoryRec>();
            // A null entry in the source still yields a default record, so both lists end with the
            // same count.
            if (const TFahrplanHistoryRec* quelle = andere.Items(i)) kopie->Assign(*quelle);
            TMyList<TFahrplanHistoryRec>::Add(std::move(kopie));
        }
    });
}

void TFahrplanHistory::SaveToRegistry(TMyRegistry& reg, const std::string& prefix) const {
    RecordListeSchreiben(reg, prefix, *this);
}

void TFahrplanHistory::LoadFromRegistry(const TMyRegistry& reg, const std::string& prefix) {
    ImUpdate([&] {
        // RecordListeLesen calls the overridden Clear, whose bracket nests in this one, and limits
        // the read to MaxAnzahl entries.
        RecordListeLesen<TFahrplanHistoryRec>(reg, prefix, *this, SchluesselWert, MaxAnzahl, Gueltig);
    });
}
