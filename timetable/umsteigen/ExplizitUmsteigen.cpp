/*
 * Loads the explicit-transfer table through the shared line-checked loader and decides whether a
 * transfer between two lines at a stop is allowed. A lazy index from each line name to the
 * ascending positions of its rows turns a pair lookup into the intersection of two short lists
 * instead of a scan over every row. The index is rebuilt when it is marked stale or when the row
 * count changed, and loading and clearing drop it first.
 */
#include "timetable/umsteigen/ExplizitUmsteigen.h"

#include "timetable/grund/QDSZeilenPruefung.h"

const std::array<TQDSFeld<TExplizitUmsteigenRec>, 2> TExplizitUmsteigenRec::Felder = {{
    {"LINIEN", &TExplizitUmsteigenRec::LINIEN},
    {"HST", &TExplizitUmsteigenRec::HST, &GanzzahllisteSpalteErsterGrund<&TExplizitUmsteigenRec::HST>},
}};

TExplizitUmsteigenRec::TExplizitUmsteigenRec(std::int32_t tag, TQDSTabelle* tabelle)
    : TQDSFelderRec(tag, tabelle) {
    Clear();
}

std::string TExplizitUmsteigenRec::DisplayText() const {
    std::string text;
    for (const std::string& linie : LINIEN) {
        if (!text.empty()) text += ' ';
        text += linie;
    }
    return text;
}

void TExplizitUmsteigenRec::Clear() {
    LINIEN.Clear();
    HST.Clear();
    Lesefehler.clear();
}

TExplizitUmsteigen::TExplizitUmsteigen(std::int32_t tag)
    : TQDSTabelle(tag, &QDSRecErzeugen<TExplizitUmsteigenRec>) {
    Header.SetSemicolonText("LINIEN;HST");
    // The file is read and written in the DOS code page.
    DOSKonvertierung = true;
}

void TExplizitUmsteigen::Clear() {
    IndexVerwerfen();
    TQDSTabelle::Clear();
}

std::int32_t TExplizitUmsteigen::LoadFromFile(const std::string& dateiName) {
    IndexVerwerfen();
    return QDSTabelleZeilengeprueftLaden<TExplizitUmsteigenRec>(*this, dateiName);
}

void TExplizitUmsteigen::Load(const std::string& dateiName) {
    LoadFromFile(dateiName);
}

void TExplizitUmsteigen::Save(const std::string& dateiName) {
    SaveToFile(dateiName);
}

TExplizitUmsteigenRec* TExplizitUmsteigen::Items(int index) const {
    // An index past the end gives the first row, and First gives nullptr for an empty table.
    if (index >= Count()) return dynamic_cast<TExplizitUmsteigenRec*>(First());
    return dynamic_cast<TExplizitUmsteigenRec*>(TQDSTabelle::Items(index));
}

void TExplizitUmsteigen::IndexVerwerfen() const {
    FIndex.clear();
    FIndexGueltig = false;
}

void TExplizitUmsteigen::IndexSicherstellen() const {
    // A changed row count triggers a rebuild, but LINIEN edited in place needs IndexVerwerfen.
    if (FIndexGueltig && FIndexAnzahl == Count()) return;
    FIndex.clear();
    for (int i = 0; i < Count(); ++i) {
        const auto* rec = dynamic_cast<const TExplizitUmsteigenRec*>(TQDSTabelle::Items(i));
        if (!rec) continue;
        for (const std::string& linie : rec->LINIEN) {
            std::vector<int>& positionen = FIndex[linie];
            // Rows are visited in order, so each list ascends, and a row naming the same line
            // twice is listed once. The merge in IndexOfLinienpaar depends on both properties.
            if (positionen.empty() || positionen.back() != i) positionen.push_back(i);
        }
    }
    FIndexAnzahl = Count();
    FIndexGueltig = true;
}

int TExplizitUmsteigen::IndexOfLinienpaar(const std::string& linie1, const std::string& linie2) const {
    IndexSicherstellen();
    const auto a = FIndex.find(linie1);
    const auto b = FIndex.find(linie2);
    // If either name appears in no row, no row can hold the pair.
    if (a == FIndex.end() || b == FIndex.end()) return -1;
    // The first position in both ascending lists.
    auto i = a->second.begin();
    auto j = b->second.begin();
    // Example: positions [2,5,9] and [3,5] give 2<3, so i moves on; then 5>3, so j moves on; then
    // 5==5, so the result is row 5.
    while (i != a->second.end() && j != b->second.end()) {
        if (*i == *j) return *i;
        if (*i < *j)
            ++i;
        else
            ++j;
    }
    return -1;
}

TExplizitUmsteigenRec* TExplizitUmsteigen::FindLinienpaar(const std::string& linie1,
                                                          const std::string& linie2) const {
    const int i = IndexOfLinienpaar(linie1, linie2);
    // The position comes from the index, so it lies below Count whenever Items is called here.
    return i >= 0 ? Items(i) : nullptr;
}

bool TExplizitUmsteigen::UmsteigenErlaubt(std::int32_t hst, const std::string& linie1,
                                          const std::string& linie2) const {
    const TExplizitUmsteigenRec* rec = FindLinienpaar(linie1, linie2);
    // If no row names the pair, the transfer is allowed anywhere. If a row does, the transfer is
    // allowed only at the stops in its HST, so an empty HST allows it nowhere.
    return !rec || rec->HST.Contains(hst);
}
