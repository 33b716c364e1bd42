#pragma once
// The survey commands of the main window's menu "&QLM": fills their slots (HauptfensterDienste, by the
// action's name) when the program starts.
void QLMAktionenAnmelden();
