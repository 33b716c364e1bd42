#pragma once
// The operator information of one or more lines: the operators' contact data as the window
// "Verkehrsunternehmen" shows and prints them (TVerkehrsunternehmenInfoData, the print object), which
// operators serve the lines, the caption suffix, the digits of a telephone or telefax field, and the
// addresses that "E-Mail schreiben" and "Wechseln zur Homepage" open: each built with its fixed scheme from
// the parts of the field, or none when the field does not parse as an e-mail address or a host.
#include <string>
#include <vector>

#include "foundation/druck/DruckObjekte.h"
#include "foundation/listen/MyStringList.h"
#include "timetable/linien/Betreiber.h"

class TLinienliste;

class TVerkehrsunternehmenInfoData : public TDruckObjekt {
public:
    TVerkehrsunternehmenListe Unternehmen;
    std::string Zusatz;  // appended to the window's caption

    void Clear();
    void Assign(const TVerkehrsunternehmenInfoData& quelle);

    void KennungBerechnen() override;
    // "Verkehrsunternehmen" in bold, then each line of the contact texts, then a rule.
    void Drucken(TPrintData& druck, bool istLetztes) override;
};

// The operator codes of the lines (as the line list knows them), each once, in order of appearance.
TMyStringList VerkehrsunternehmenDerLinien(const TLinienliste* linienliste,
                                           const std::vector<std::string>& linien);
// " (Linie 510)" for one line, " (Linien 510 512)" for several.
std::string VerkehrsunternehmenZusatz(const std::vector<std::string>& linien);
// The message when no operator is known for the lines.
std::string KeineVerkehrsunternehmenText(const std::vector<std::string>& linien);

// The digits of a number field; with bisKlammer reading stops at the first "(".
std::string NummerZiffern(const std::string& feld, bool bisKlammer);

// "mailto:" + the address when the field (blanks around it aside) is one e-mail address (letters, digits
// and ". _ % + -" before the "@", a host name after it); empty otherwise.
std::string MailtoAdresse(const std::string& email);
// "http://" + host + path when the field (blanks around it aside, an "http://" or "https://" in front
// dropped) is a host name with at least one dot, optionally followed by a path of plain characters;
// empty otherwise.
std::string HomepageAdresse(const std::string& www);
