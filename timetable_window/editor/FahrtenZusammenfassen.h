#pragma once
// Merging trips that run alike and differ only in a pair of footnotes: the earlier trip of a pair takes
// the new footnote, the later one stays in its column, deactivated and marked with footnote 999.
class TLinienPlan;
class TEditorFahrtenZusammenfassenDaten;

// The footnote of trips that became redundant by a merge.
constexpr int UeberfluessigeFahrtFussnote = 999;

// Two trips run alike: equal cells in every row, equal trip bytes and equal attribute records but for
// the FA footnote.
bool FahrtenZusammenfassbar(const TLinienPlan& plan, int a, int b);

// Merges on the plan every pair of trips that run alike whose footnotes 1 (with equal FA footnotes) or FA
// footnotes (with equal footnotes 1) are FussnoteA and FussnoteB in either order; the number of merged
// pairs. It neither marks a window changed nor refreshes one.
int FahrtenZusammenfassen(TLinienPlan& plan, const TEditorFahrtenZusammenfassenDaten& daten);

// The four fixed passes (10, 20 -> 21), (30, 40 -> 43), (21, 43 -> 5), (5, 50 -> 0); their counts added.
int Fahrten10bis50Zusammenfassen(TLinienPlan& plan);
