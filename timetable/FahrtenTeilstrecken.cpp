/*
 * Holds the partial-route records of trips and their table, which is read from and written to a
 * semicolon-headed file whose columns are matched by name. Each record has two lists, LIN and
 * EXTLIN, and a blank-separated number sequence, HSTFLG. The table loads through the row-checking
 * loader. TeilstreckeSuchen walks the records in file order and returns the EXTLIN of the first
 * one whose HSTFLG accepts the given stop sequence through ContainsRun.
 */
#include "timetable/FahrtenTeilstrecken.h"

#include <algorithm>

#include "foundation/Fehler.h"
#include "timetable/QDSZeilenPruefung.h"

TFahrtenTeilstrecke::TFahrtenTeilstrecke(std::int32_t tag, TQDSTabelle* tabelle)
    : TQDSExemplarRec(tag, tabelle) {
    Clear();
}

void TFahrtenTeilstrecke::Clear() {
    LIN.Clear();
    EXTLIN.Clear();
    HSTFLG.Clear();
    Lesefehler.clear();
}

void TFahrtenTeilstrecke::Assign(const TQDSRec& quelle) {
    const auto* q = dynamic_cast<const TFahrtenTeilstrecke*>(&quelle);
    if (!q) ZuweisungsFehler(quelle);
    LIN.Assign(q->LIN);
    EXTLIN.Assign(q->EXTLIN);
    HSTFLG.Assign(q->HSTFLG);
}

void TFahrtenTeilstrecke::ReadFields(const TMyStringList& werte, const TMyStringList& kopf) {
    Clear();
    // Only columns present in both the value row and the header are read. Surplus values or header
    // names beyond the shorter list are ignored, and unknown column names leave their field as
    // Clear set it.
    const int n = std::min(werte.Count(), kopf.Count());
    for (int i = 0; i < n; ++i) {
        if (kopf[i] == "LIN") {
            LIN.SetListText(werte[i]);
        } else if (kopf[i] == "EXTLIN") {
            EXTLIN.SetListText(werte[i]);
        } else if (kopf[i] == "HSTFLG") {
            // A malformed HSTFLG clears only that field and adds its message to Lesefehler. LIN
            // and EXTLIN of the same row still load.
            try {
                HSTFLG.SetSpaceText(werte[i]);
            } catch (const EConvertError& e) {
                HSTFLG.Clear();
                LesefehlerAnhaengen(Lesefehler, "HSTFLG: " + e.Message);
            }
        }
    }
}

void TFahrtenTeilstrecke::WriteFields(TMyStringList& werte, const TMyStringList& kopf) const {
    // One value is written per header column, in header order, with empty text for unknown names.
    // The row therefore always has as many values as the header, even for custom headers.
    werte.Clear();
    for (const std::string& name : kopf) {
        if (name == "LIN")
            werte.Add(LIN.GetListText());
        else if (name == "EXTLIN")
            werte.Add(EXTLIN.GetListText());
        else if (name == "HSTFLG")
            werte.Add(HSTFLG.GetSpaceText());
        else
            werte.Add(std::string());
    }
}

TFahrtenTeilstrecken::TFahrtenTeilstrecken(std::int32_t tag)
    : TQDSTabelle(tag, &QDSRecErzeugen<TFahrtenTeilstrecke>) {
    Header.SetSemicolonText("LIN;EXTLIN;HSTFLG");
}

std::int32_t TFahrtenTeilstrecken::LoadFromFile(const std::string& dateiName) {
    return QDSTabelleZeilengeprueftLaden<TFahrtenTeilstrecke>(*this, dateiName);
}

TFahrtenTeilstrecke* TFahrtenTeilstrecken::Items(int index) const {
    return dynamic_cast<TFahrtenTeilstrecke*>(TQDSTabelle::Items(index));
}

// extLinien is emptied first, so on a miss the caller gets false and an empty string. When several
// records match, only the earliest in the table counts, and null items are skipped.
bool TFahrtenTeilstrecken::TeilstreckeSuchen(const TIntegerList& haltestellen, std::string& extLinien) const {
    extLinien.clear();
    for (int i = 0; i < Count(); ++i) {
        const TFahrtenTeilstrecke* rec = Items(i);
        if (rec && rec->HSTFLG.ContainsRun(haltestellen)) {
            extLinien = rec->EXTLIN.GetCommaText();
            return true;
        }
    }
    return false;
}
