/*
 * A QDS table whose rows hold HST, WHST, MAST, LINIE and ZIELNR, matched to file columns by header
 * name. ReadFields clears a row and fills each field from the column of the same name; WriteFields
 * gives one value per header column. LoadFromFile hands the whole file to the row-checked loader,
 * and LadenWennVorhanden empties the table instead of reading when the file is absent.
 */
#include "timetable/AbBereichListe.h"

#include <algorithm>

#include "foundation/Fehler.h"
#include "foundation/Pfade.h"
#include "timetable/QDSZeilenPruefung.h"

TAbBereichListeRec::TAbBereichListeRec(std::int32_t tag, TQDSTabelle* tabelle)
    : TQDSExemplarRec(tag, tabelle) {
    Clear();
}

void TAbBereichListeRec::Clear() {
    HST = 0;
    WHST = 0;
    // '\0' stands for an empty MAST cell; WriteFields writes it back as an empty field, so an
    // empty cell reads and writes back unchanged.
    MAST = '\0';
    LINIE.clear();
    ZIELNR.Clear();
    Lesefehler.clear();
}

void TAbBereichListeRec::ReadFields(const TMyStringList& werte, const TMyStringList& kopf) {
    Clear();
    // Only columns present in both lists are read: a row shorter than the header keeps its cleared
    // values for the missing columns, and values beyond the header are ignored.
    const int n = std::min(werte.Count(), kopf.Count());
    for (int i = 0; i < n; ++i) {
        const std::string& name = kopf[i];
        const std::string& wert = werte[i];
        if (name == "HST") {
            GanzzahlSpalteLesen("HST", wert, HST, Lesefehler);
        } else if (name == "WHST") {
            OptionaleGanzzahlSpalteLesen("WHST", wert, WHST, Lesefehler);
        } else if (name == "MAST") {
            // Only the first character is kept, so "AB" reads as 'A'.
            MAST = wert.empty() ? '\0' : wert[0];
        } else if (name == "LINIE") {
            LINIE = wert;
        } else if (name == "ZIELNR") {
            // A ZIELNR that does not convert is cleared and its message appended to Lesefehler, so
            // the rest of the row still loads.
            try {
                ZIELNR.SetSpaceText(wert);
            } catch (const EConvertError& e) {
                ZIELNR.Clear();
                LesefehlerAnhaengen(Lesefehler, "ZIELNR: " + e.Message);
            }
        }
    }
}

void TAbBereichListeRec::WriteFields(TMyStringList& werte, const TMyStringList& kopf) const {
    werte.Clear();
    // An unknown column name still gets an empty value, so the output always has as many fields as
    // the header has columns.
    for (const std::string& name : kopf) {
        if (name == "HST")
            werte.Add(std::to_string(HST));
        else if (name == "WHST")
            werte.Add(std::to_string(WHST));
        else if (name == "MAST")
            werte.Add(MAST == '\0' ? std::string() : std::string(1, MAST));
        else if (name == "LINIE")
            werte.Add(LINIE);
        else if (name == "ZIELNR")
            werte.Add(ZIELNR.GetSpaceText());
        else
            werte.Add(std::string());
    }
}

TAbBereichListe::TAbBereichListe(std::int32_t tag) : TQDSTabelle(tag, &QDSRecErzeugen<TAbBereichListeRec>) {
    // ZIELNM has no field: ReadFields skips it and WriteFields writes it empty.
    Header.SetSemicolonText("HST;WHST;MAST;LINIE;ZIELNM;ZIELNR");
}

std::int32_t TAbBereichListe::LoadFromFile(const std::string& dateiName) {
    return QDSTabelleZeilengeprueftLaden<TAbBereichListeRec>(*this, dateiName);
}

void TAbBereichListe::LadenWennVorhanden(const std::string& dateiName) {
    // With no file the table is emptied, so rows from an earlier load do not stay behind.
    if (DateiExistiert(dateiName))
        LoadFromFile(dateiName);
    else
        Clear();
}

TAbBereichListeRec* TAbBereichListe::Items(int index) const {
    // nullptr when the row at index is not a TAbBereichListeRec.
    return dynamic_cast<TAbBereichListeRec*>(TQDSTabelle::Items(index));
}
