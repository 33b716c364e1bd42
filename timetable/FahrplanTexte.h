#pragma once
// The timetable's own notations in one include: line keys, stop names, time values, typography,
// fare-area codes and fare levels, transport-mode codes, timetable periods, stopping-point letters,
// route texts and the storage form of stored user keys. All of them are pure routines.
#include "foundation/Fahrplanperiode.h"
#include "foundation/TextVerschleierung.h"
#include "timetable/HaltepunktBuchstabe.h"
#include "timetable/HaltestellenName.h"
#include "timetable/LinienName.h"
#include "timetable/Preisstufen.h"
#include "timetable/TarifgebietCodes.h"
#include "timetable/Typografie.h"
#include "timetable/VerkehrsmittelCodes.h"
#include "timetable/Verlaufstext.h"
#include "timetable/Zeitwerte.h"
