#pragma once
// The transfer rules of the sample, derived from the network so that both sizes get them:
//   LISTEN\UMSTZEIT.LST  minimum transfer times at every stop served by two or more lines: an inactive rule
//                        at the first such stop, a night rule between night buses and the other lines, a
//                        rule between trains (by mode pattern) and the other lines, and one between the
//                        other lines
//   LISTEN\UMSTKNOT.LST  transfer nodes: every station with the stops within walking distance of it
//   LISTEN\EXPLUMST.LST  a regional bus and a train that meet twice may be changed between only at the
//                        stop outside the town
//   LISTEN\SPITZUM.LST   step-free changes between trams and buses at their shared stops
#include <string>
#include <vector>

struct TBeispielNetz;

// Minutes of the rules (the checks of the sample rely on them).
constexpr int UmsteigeMinutenNacht = 4;
constexpr int UmsteigeMinutenZug = 6;
constexpr int UmsteigeMinutenAllgemein = 3;
constexpr int UmsteigeMinutenInaktiv = 30;
// Stops within this distance (metres) of a station belong to its transfer node.
constexpr int UmsteigeknotenRadius = 600;

// Writes the four lists into the list folder (a system text path ending with "\").
void UmsteigeListenSchreiben(const std::string& listenOrdner, const TBeispielNetz& netz);

// The stations served by a train and another line, except the first one of the network (the main hub):
// the transfer stops that a user may switch off (D lines of TARIFINF.LST).
std::vector<int> AbschaltbareUmsteigeHaltestellen(const TBeispielNetz& netz);

// Transport-mode helpers of the sample's lines.
