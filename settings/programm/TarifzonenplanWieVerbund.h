#pragma once
// Whether an edition draws the association's tariff-zone plan (the association's edition and its two
// regional editions); defined with the desktop settings, whose defaults depend on it too.
class TVersionsdaten;

bool TarifzonenplanWieVerbund(const TVersionsdaten& v);
