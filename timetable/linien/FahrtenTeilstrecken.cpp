/*
 * Loads the part-route table through its Felder description and looks up, for a stop sequence, the
 * public line numbers of the first row whose HSTFLG contains that sequence as one contiguous run.
 */
#include "timetable/linien/FahrtenTeilstrecken.h"

#include "timetable/grund/QDSZeilenPruefung.h"

const std::array<TQDSFeld<TFahrtenTeilstrecke>, 3> TFahrtenTeilstrecke::Felder = {{
    {"LIN", &TFahrtenTeilstrecke::LIN},
    {"EXTLIN", &TFahrtenTeilstrecke::EXTLIN},
    {"HSTFLG", &TFahrtenTeilstrecke::HSTFLG, &GanzzahllisteSpalte<&TFahrtenTeilstrecke::HSTFLG>},
}};

TFahrtenTeilstrecke::TFahrtenTeilstrecke(std::int32_t tag, TQDSTabelle* tabelle)
    : TQDSFelderRec(tag, tabelle) {
    Clear();
}

void TFahrtenTeilstrecke::Clear() {
    LIN.Clear();
    EXTLIN.Clear();
    HSTFLG.Clear();
    Lesefehler.clear();
}

TFahrtenTeilstrecken::TFahrtenTeilstrecken(std::int32_t tag)
    : TQDSTabelle(tag, &QDSRecErzeugen<TFahrtenTeilstrecke>) {
    Header.SetSemicolonText("LIN;EXTLIN;HSTFLG");
}

std::int32_t TFahrtenTeilstrecken::LoadFromFile(const std::string& dateiName) {
    return QDSTabelleZeilengeprueftLaden<TFahrtenTeilstrecke>(*this, dateiName);
}

TFahrtenTeilstrecke* TFahrtenTeilstrecken::Items(int index) const {
    // Unlike the other tables, there is no fallback to the first row for an index past the end.
    return dynamic_cast<TFahrtenTeilstrecke*>(TQDSTabelle::Items(index));
}

bool TFahrtenTeilstrecken::TeilstreckeSuchen(const TIntegerList& haltestellen, std::string& extLinien) const {
    // The text is cleared first, so a false result always leaves it empty.
    extLinien.clear();
    for (int i = 0; i < Count(); ++i) {
        const TFahrtenTeilstrecke* rec = Items(i);
        // The first matching row in table order wins; later rows that also contain the run are
        // ignored.
        if (rec && rec->HSTFLG.ContainsRun(haltestellen)) {
            extLinien = rec->EXTLIN.GetCommaText();
            return true;
        }
    }
    return false;
}
