/*
 * Holds departure-area records per stop and line. Each record notes why a line of its file could
 * not be read, so loading keeps the good lines and reports the bad ones through
 * QDSTabelleZeilengeprueftLaden.
 */
#include "timetable/haltestellen/AbBereichListe.h"

#include "foundation/system/Pfade.h"
#include "timetable/grund/QDSZeilenPruefung.h"

// HST must be a whole number, WHST may be empty, and ZIELNR is a blank-separated list. A bad value
// leaves its default from Clear and notes a reason.
const std::array<TQDSFeld<TAbBereichListeRec>, 5> TAbBereichListeRec::Felder = {{
    {"HST", &TAbBereichListeRec::HST, &GanzzahlSpalte<&TAbBereichListeRec::HST>},
    {"WHST", &TAbBereichListeRec::WHST, &OptionaleGanzzahlSpalte<&TAbBereichListeRec::WHST>},
    // The first character; none for an empty text.
    {"MAST", &TAbBereichListeRec::MAST,
     [](TAbBereichListeRec& r, const char*, const std::string& w) { r.MAST = w.empty() ? '\0' : w.front(); },
     [](const TAbBereichListeRec& r) { return r.MAST == '\0' ? std::string() : std::string(1, r.MAST); }},
    {"LINIE", &TAbBereichListeRec::LINIE},
    {"ZIELNR", &TAbBereichListeRec::ZIELNR, &GanzzahllisteSpalte<&TAbBereichListeRec::ZIELNR>},
}};

TAbBereichListeRec::TAbBereichListeRec(std::int32_t tag, TQDSTabelle* tabelle)
    : TQDSSpaltenRec(tag, tabelle) {
    // Clear sets the defaults that a column keeps when its value does not convert.
    Clear();
}

void TAbBereichListeRec::Clear() {
    HST = 0;
    WHST = 0;
    MAST = '\0';
    LINIE.clear();
    ZIELNR.Clear();
    Lesefehler.clear();
}

TAbBereichListe::TAbBereichListe(std::int32_t tag) : TQDSTabelle(tag, &QDSRecErzeugen<TAbBereichListeRec>) {
    Header.SetSemicolonText("HST;WHST;MAST;LINIE;ZIELNM;ZIELNR");
}

std::int32_t TAbBereichListe::LoadFromFile(const std::string& dateiName) {
    // Bad lines are removed and then reported by a thrown EInOutError. The good lines stay loaded
    // even so.
    return QDSTabelleZeilengeprueftLaden<TAbBereichListeRec>(*this, dateiName);
}

void TAbBereichListe::LadenWennVorhanden(const std::string& dateiName) {
    // A missing file empties the table instead of raising an error.
    if (DateiExistiert(dateiName))
        LoadFromFile(dateiName);
    else
        Clear();
}

TAbBereichListeRec* TAbBereichListe::Items(int index) const {
    // Gives null for a record of another class.
    return dynamic_cast<TAbBereichListeRec*>(TQDSTabelle::Items(index));
}
