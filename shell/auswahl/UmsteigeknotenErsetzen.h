#pragma once
// A stop that belongs to a transfer node cannot be chosen on its own: the choosers replace it by the node
// stop and tell the user.
#include <cstdint>
#include <string>

class THaltestellen;
class TOrt;
class TUmsteigeknoten;

// The notice shown when stop hst is replaced by the node stop knoten.
std::string UmsteigeknotenHinweis(const THaltestellen& haltestellen, std::int32_t hst, std::int32_t knoten);

// The node stop of hst (hst itself when it is no member of a node, or without a node table). When it
// differs, the notice is shown (kind "Informationen", OK).
std::int32_t UmsteigeknotenErsetzen(std::int32_t hst, const THaltestellen& haltestellen,
                                    const TUmsteigeknoten* knoten);
// The same for a chosen place: a stop place's stop (and record number) becomes its node stop; for the
// other kinds each of the place's nearby stops is replaced so.
void UmsteigeknotenErsetzen(TOrt& ort, const THaltestellen& haltestellen, const TUmsteigeknoten* knoten);
