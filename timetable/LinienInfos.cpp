/*
 * Stores line information records: an active flag, the FPL and LIN lists, a position letter, four
 * numbers AL/AT/AW/AH, a stop list HST, a MAST list and a text. Columns are read and written by
 * header name. Clear sets the defaults that every unreadable or missing column keeps, and saving
 * leaves the numbers empty where they hold their default. Loading goes through the line-checked
 * loader.
 */
#include "timetable/LinienInfos.h"

#include <algorithm>

#include "foundation/Fehler.h"
#include "foundation/Zeichenklassen.h"
#include "timetable/QDSZeilenPruefung.h"

namespace {

// Only A, F and K are accepted, after uppercasing the first character; anything else, including
// empty text, gives 'F'. So "k" gives 'K' and "x" gives 'F'.
char PosAusText(const std::string& text) {
    if (text.empty()) return 'F';
    const char c = AsciiGross(text[0]);
    return (c == 'A' || c == 'F' || c == 'K') ? c : 'F';
}

// Writes an empty field when the value equals its default, with three decimals otherwise: AL 0
// gives "", AW 2.5 gives the number text.
std::string RealText(double wert, double auslassen) {
    return wert == auslassen ? std::string() : ZahlZuText(wert, 3);
}

}  // namespace

TLinienInfo::TLinienInfo(std::int32_t tag, TQDSTabelle* tabelle) : TQDSExemplarRec(tag, tabelle) {
    Clear();
}

std::string TLinienInfo::DisplayText() const {
    return LIN.GetCommaText();
}

void TLinienInfo::Clear() {
    // These defaults are the fallback for ReadFields, which always clears first and passes the
    // current field as the value used when conversion fails.
    AKTIV = true;
    FPL.Clear();
    POS = 'F';
    AL = AT = 0;
    AW = AH = 1;
    LIN.Clear();
    HST.Clear();
    MAST.Clear();
    TEXT.clear();
    Lesefehler.clear();
}

void TLinienInfo::Assign(const TQDSRec& quelle) {
    const auto* q = dynamic_cast<const TLinienInfo*>(&quelle);
    if (!q) ZuweisungsFehler(quelle);
    AKTIV = q->AKTIV;
    FPL.Assign(q->FPL);
    POS = q->POS;
    AL = q->AL;
    AT = q->AT;
    AW = q->AW;
    AH = q->AH;
    LIN.Assign(q->LIN);
    HST.Assign(q->HST);
    MAST.Assign(q->MAST);
    TEXT = q->TEXT;
}

bool TLinienInfo::Equals(const TQDSRec& anderer) const {
    const auto* a = dynamic_cast<const TLinienInfo*>(&anderer);
    if (!a) VergleichsFehler(anderer);
    return AKTIV == a->AKTIV && FPL == a->FPL && POS == a->POS && AL == a->AL && AT == a->AT && AW == a->AW &&
           AH == a->AH && LIN == a->LIN && HST == a->HST && MAST == a->MAST && TEXT == a->TEXT;
}

void TLinienInfo::ReadFields(const TMyStringList& werte, const TMyStringList& kopf) {
    Clear();
    const int n = std::min(werte.Count(), kopf.Count());
    for (int i = 0; i < n; ++i) {
        const std::string& name = kopf[i];
        const std::string& wert = werte[i];
        if (name == "AKTIV") {
            // Because Clear just ran, unreadable text keeps the default: a bad AKTIV stays true, a
            // bad AW stays 1.
            AKTIV = TextZuBool(wert, AKTIV);
        } else if (name == "FPL") {
            FPL.SetListText(wert);
        } else if (name == "POS") {
            POS = PosAusText(wert);
        } else if (name == "AL") {
            AL = TextZuZahl(wert, AL);
        } else if (name == "AT") {
            AT = TextZuZahl(wert, AT);
        } else if (name == "AW") {
            AW = TextZuZahl(wert, AW);
        } else if (name == "AH") {
            AH = TextZuZahl(wert, AH);
        } else if (name == "LIN") {
            LIN.SetListText(wert);
        } else if (name == "HST") {
            // HST is the only column whose conversion error is caught here; the list is emptied,
            // the error recorded, and the rest of the row is still read.
            try {
                HST.SetSpaceText(wert);
            } catch (const EConvertError& e) {
                HST.Clear();
                LesefehlerAnhaengen(Lesefehler, "HST: " + e.Message);
            }
        } else if (name == "MAST") {
            MAST.SetListText(wert);
        } else if (name == "TEXT") {
            TEXT = HochkommasEntfernen(wert);
        }
    }
}

void TLinienInfo::WriteFields(TMyStringList& werte, const TMyStringList& kopf) const {
    werte.Clear();
    for (const std::string& name : kopf) {
        if (name == "AKTIV")
            werte.Add(BoolZuText(AKTIV));
        else if (name == "FPL")
            werte.Add(FPL.GetListText());
        else if (name == "POS")
            werte.Add(std::string(1, POS));
        else if (name == "AL")
            werte.Add(RealText(AL, 0));
        else if (name == "AT")
            werte.Add(RealText(AT, 0));
        else if (name == "AW")
            werte.Add(RealText(AW, 1));
        else if (name == "AH")
            werte.Add(RealText(AH, 1));
        else if (name == "LIN")
            werte.Add(LIN.GetListText());
        else if (name == "HST")
            werte.Add(HST.GetSpaceText());
        else if (name == "MAST")
            werte.Add(MAST.GetListText());
        else if (name == "TEXT")
            werte.Add(TEXT);
        else
            werte.Add(std::string());
    }
}

TLinienInfos::TLinienInfos(std::int32_t tag) : TQDSTabelle(tag, &QDSRecErzeugen<TLinienInfo>) {
    // The header fixes the column order for written files; files with other headers are still read
    // by name.
    Header.SetSemicolonText("AKTIV;FPL;POS;AL;AT;AW;AH;LIN;HST;MAST;TEXT");
}

std::int32_t TLinienInfos::LoadFromFile(const std::string& dateiName) {
    // Replaces the table's loading with the line-checked loader; Load discards the count this
    // returns.
    return QDSTabelleZeilengeprueftLaden<TLinienInfo>(*this, dateiName);
}

void TLinienInfos::Load(const std::string& dateiName) {
    LoadFromFile(dateiName);
}

void TLinienInfos::Save(const std::string& dateiName) {
    SaveToFile(dateiName);
}

TLinienInfo* TLinienInfos::Items(int index) const {
    // Gives nullptr when the entry is not a TLinienInfo.
    return dynamic_cast<TLinienInfo*>(TQDSTabelle::Items(index));
}
