/*
 * Converts between the blocked-line list and the dialog's edit text with its check boxes. The text
 * is padded with blanks so that a boxed special line can be found as " name " and be removed or
 * added. Only the first SonderlinienMitBox special lines take part; other names stay in the text
 * as they are.
 */
#include "planner/anfrage/SperrLinienText.h"

#include <algorithm>

#include "foundation/listen/LinienList.h"
#include "planner/anfrage/Sonderwunsche.h"
#include "timetable/tarif/TarifInfoSonderlinien.h"

int SonderlinienMitBox(const TSonderlinien* sonderlinien) {
    return sonderlinien ? std::min(sonderlinien->Count(), SonderlinienBoxen) : 0;
}

std::string GesperrteLinienText(const TSonderwunsche& wunsche, const TSonderlinien* sonderlinien,
                                TSonderlinienHaken& haken) {
    haken.fill(false);
    // The leading blank lets the first name match the " name " pattern as well.
    std::string t = " ";
    for (int i = 0; i < wunsche.SperrLinien.Count(); ++i) t += wunsche.SperrLinien.Items(i) + " ";
    for (int n = 0; n < SonderlinienMitBox(sonderlinien); ++n) {
        const std::string& linie = sonderlinien->Items(n)->Linie;
        haken[static_cast<std::size_t>(n)] = !wunsche.IstGesperrt(linie);
        if (!haken[static_cast<std::size_t>(n)]) {
            const std::string muster = " " + linie + " ";
            // Only the first occurrence is removed. Replacing it with one blank keeps its
            // neighbours separated.
            if (const auto pos = t.find(muster); pos != std::string::npos) t.replace(pos, muster.size(), " ");
        }
    }
    // These two steps strip the padding blanks added at the start and by the last name.
    if (!t.empty()) t.erase(0, 1);
    if (!t.empty()) t.pop_back();
    return t;
}

void SperrLinienLesen(const std::string& editText, const TSonderlinien* sonderlinien,
                      const TSonderlinienHaken& haken, TLinienList& ziel) {
    ziel.Clear();
    std::string t = " " + editText;
    // An empty edit text stays a lone blank. Adding the unticked line "U1" then gives " U1 ",
    // which is stripped to "U1".
    if (t != " ") t += " ";
    for (int n = 0; n < SonderlinienMitBox(sonderlinien); ++n) {
        const std::string& linie = sonderlinien->Items(n)->Linie;
        const std::string muster = " " + linie + " ";
        const auto pos = t.find(muster);
        if (haken[static_cast<std::size_t>(n)]) {
            // A ticked box wins over the text: the line is allowed even if the user typed it.
            if (pos != std::string::npos) t.replace(pos, muster.size(), " ");
        } else if (pos == std::string::npos) {
            t += linie + " ";
        }
    }
    if (!t.empty()) t.erase(0, 1);
    if (!t.empty()) t.pop_back();
    ziel.SetCommaText(t);
}
