#pragma once
// Counting results into an orders list: the counts (SBE, NORMAL) of a counting list go into the matching
// orders; the equivalence groups are numbered per line (AQUIVGRP2), the weights (PRO_PER) and counted
// orders are summed per hour and per time layer, the counts of each time layer extrapolated, and counted
// trips that match no order are appended.
class TCSVDocument;

// Merges the counting list into the orders list (row 0 of each holds the column names, found whatever
// their case and saved upper-cased). Both lists are checked first: a missing column or a weight that is
// no number is told (message box) and leaves both lists as they were; false then. Orders that already
// have counts are told one by one. True when the orders list holds the result (and may be saved).
bool ZaehlungZuAuftraegenZuordnen(TCSVDocument& auftraege, TCSVDocument& zaehlung);
