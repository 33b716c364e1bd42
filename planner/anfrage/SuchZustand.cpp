/*
 * Builds a search's working state from the request's time and kind.
 */
#include "planner/anfrage/SuchZustand.h"

#include "planner/anfrage/Fahrtwunsch.h"

TSuchZustand::TSuchZustand(const TFahrtwunsch& wunsch) : Zeit1(wunsch.Zeit1), ZeitArt(wunsch.ZeitArt) {}
