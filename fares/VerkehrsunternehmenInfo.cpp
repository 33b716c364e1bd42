/*
 * Prints the operators' contact data as a print object and turns contact fields into usable
 * addresses. The print object copies and clears its operator list and caption suffix, derives an
 * identifier from the operators' codes and names, and prints a bold heading followed by the
 * contact text split at carriage returns. The free functions collect the operator codes of lines
 * without repeats, build the caption suffix and the "none known" message, and pick the digits out
 * of number fields. They also build mailto and http addresses only when the field parses, with
 * IstHostname as the host check both share.
 */
#include "fares/VerkehrsunternehmenInfo.h"

#include <cmath>

#include "foundation/druck/EnhCanvas.h"
#include "foundation/text/TextHelfer.h"
#include "foundation/text/Zeichenklassen.h"
#include "timetable/linien/Linien.h"

namespace {

// Only ASCII letters count, so a label or local part with umlauts or other non-ASCII bytes is
// rejected.
bool IstBuchstabeOderZiffer(char c) {
    return IstZiffer(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// A host name: labels of letters, digits and "-" (not at either end), 1 to 63 characters each, joined by
// single dots, at least two labels.
bool IstHostname(const std::string& host) {
    // The whole name may be at most 253 characters; an empty name fails at once.
    if (host.empty() || host.size() > 253) return false;
    int labels = 0;
    std::size_t anfang = 0;
    while (true) {
        // The last label runs to the end of the string, so a trailing dot ("a.b.") or a double dot
        // ("a..b") yields an empty label and rejects the name.
        const std::size_t punkt = host.find('.', anfang);
        const std::string label =
            host.substr(anfang, punkt == std::string::npos ? std::string::npos : punkt - anfang);
        if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') return false;
        for (char c : label)
            if (!IstBuchstabeOderZiffer(c) && c != '-') return false;
        ++labels;
        if (punkt == std::string::npos) break;
        anfang = punkt + 1;
    }
    // A single label such as "localhost" passes every label check but fails here.
    return labels >= 2;
}

}  // namespace

void TVerkehrsunternehmenInfoData::Clear() {
    Unternehmen.Clear();
    Zusatz.clear();
}

void TVerkehrsunternehmenInfoData::Assign(const TVerkehrsunternehmenInfoData& quelle) {
    // Self-assignment returns early, so the list is never assigned from itself.
    if (&quelle == this) return;
    Unternehmen.Assign(&quelle.Unternehmen);
    Zusatz = quelle.Zusatz;
}

// Each operator at index i adds i plus the length of its VU code. Each NAME byte, read unsigned,
// is weighted by its 1-based position minus 10, so the first nine characters subtract and later
// ones add. Example: VU "X" with NAME "AB" at index 0 gives 0 + 1 + 65·(−9) + 66·(−8) = −1112.
void TVerkehrsunternehmenInfoData::KennungBerechnen() {
    std::int64_t summe = 0;
    for (int i = 0; i < Unternehmen.Count(); ++i) {
        const TVerkehrsunternehmen* vu = Unternehmen.GetVU(i);
        summe += i + static_cast<std::int64_t>(vu->VU.size());
        for (std::size_t k = 1; k <= vu->NAME.size(); ++k)
            summe += static_cast<std::int64_t>(static_cast<unsigned char>(vu->NAME[k - 1])) *
                     (static_cast<std::int64_t>(k) - 10);
    }
    // The 64-bit sum is narrowed to 32 bits.
    Kennung = static_cast<std::int32_t>(summe);
}

void TVerkehrsunternehmenInfoData::Drucken(TPrintData& d, bool istLetztes) {
    d.CurCanvas->SetTextAlign(TA_BASELINE);
    // A new page starts when fewer than nine line heights remain, so the heading does not stand
    // alone at the foot of a page.
    if (d.FrameBottom - d.Y < 9 * d.LineHeight) d.NewPage();
    TEnhCanvas& c = *d.CurCanvas;
    const std::string schrift = d.Druckschrift();
    c.SetFont(schrift, fsBold, 10);
    c.TextOut(d.X, d.Y, "Verkehrsunternehmen");
    d.NewLine();
    c.SetFont(schrift, 0, 10);
    const std::string text = Unternehmen.KontaktTexte();
    std::size_t anfang = 0;
    // Lines are split at each '\r'; an empty text prints one empty line, and a text ending in '\r'
    // prints an empty last line.
    while (anfang <= text.size()) {
        const std::size_t cr = text.find('\r', anfang);
        const std::string zeile =
            text.substr(anfang, cr == std::string::npos ? std::string::npos : cr - anfang);
        c.TextOut(d.X, d.Y, zeile);
        d.NewLine();
        if (cr == std::string::npos) break;
        anfang = cr + 1;
    }
    d.AbschlussLinie(istLetztes);
}

TMyStringList VerkehrsunternehmenDerLinien(const TLinienliste* linienliste,
                                           const std::vector<std::string>& linien) {
    TMyStringList codes;
    // Without a line list the result is empty.
    if (!linienliste) return codes;
    for (const std::string& linie : linien)
        if (const TMyStringList* vu = linienliste->VerkehrsunternehmenDerLinie(linie))
            codes.AddUniqueStrings(*vu);
    return codes;
}

namespace {
std::string LinienText(const std::vector<std::string>& linien) {
    std::string text;
    for (std::size_t i = 0; i < linien.size(); ++i) text += (i > 0 ? " " : "") + linien[i];
    return text;
}
}  // namespace

std::string VerkehrsunternehmenZusatz(const std::vector<std::string>& linien) {
    return (linien.size() == 1 ? " (Linie " : " (Linien ") + LinienText(linien) + ")";
}

std::string KeineVerkehrsunternehmenText(const std::vector<std::string>& linien) {
    return "Es sind keine Informationen über Verkehrsunternehmen verfügbar (Linien: " + LinienText(linien) +
           ").";
}

// Example: "0431 (12) 34" gives "0431" with bisKlammer and "04311234" without.
std::string NummerZiffern(const std::string& feld, bool bisKlammer) {
    std::string ziffern;
    for (char c : feld) {
        if (bisKlammer && c == '(') break;
        if (IstZiffer(c)) ziffern += c;
    }
    return ziffern;
}

std::string MailtoAdresse(const std::string& email) {
    const std::string a = Getrimmt(email);
    const std::size_t at = a.find('@');
    // Rejected: no '@', an '@' in first place, or a second '@'.
    if (at == std::string::npos || at == 0 || a.find('@', at + 1) != std::string::npos) return {};
    const std::string lokal = a.substr(0, at);
    const std::string host = a.substr(at + 1);
    // lokal is not empty here because at > 0, so front() and back() are valid.
    if (lokal.size() > 64 || lokal.front() == '.' || lokal.back() == '.' ||
        lokal.find("..") != std::string::npos)
        return {};
    for (char c : lokal)
        if (!IstBuchstabeOderZiffer(c) && std::string("._%+-").find(c) == std::string::npos) return {};
    if (!IstHostname(host)) return {};
    return "mailto:" + lokal + "@" + host;
}

std::string HomepageAdresse(const std::string& www) {
    std::string a = Getrimmt(www);
    // The scheme is compared on the upper-cased prefix, so any letter case matches, and at most
    // one scheme is removed.
    for (const std::string_view schema : {"HTTP://", "HTTPS://"}) {
        if (AsciiGrossText(std::string_view(a).substr(0, schema.size())) == schema) {
            a = a.substr(schema.size());
            break;
        }
    }
    // The path keeps its leading '/'. Example: "host.example/fahrplan" gives host "host.example"
    // and path "/fahrplan"; a blank in the path rejects the whole field.
    const std::size_t schraeg = a.find('/');
    const std::string host = a.substr(0, schraeg);
    const std::string pfad = schraeg == std::string::npos ? std::string() : a.substr(schraeg);
    if (!IstHostname(host)) return {};
    for (char c : pfad)
        if (!IstBuchstabeOderZiffer(c) && std::string("/-._~%").find(c) == std::string::npos) return {};
    return "http://" + host + pfad;
}
