#pragma once
// The node files of search method A (node index KNOTEN.IND and adjacency matrix KNOTEN.AJM) of a generated
// or imported timetable system, built from its stop list and line plans into its tables folder. The
// sample generator, the GTFS import and the planner benchmark write them through this one function.
#include <string>

struct TBeispielZiel;

// The all-pairs step grows with the cube of the nodes: by default a system of more nodes goes without
// node files (method A then finds none and the search runs on method B alone).
constexpr int MaxKnotenFurMatrix = 4000;

// The number of nodes (stops served by a line); the files are written only when it is at most maxKnoten,
// otherwise nothing is written. A failed build raises EInOutError naming KNOTEN.AJM and the reason.
int KnotenDateienSchreiben(const TBeispielZiel& ziel, int maxKnoten = MaxKnotenFurMatrix);
