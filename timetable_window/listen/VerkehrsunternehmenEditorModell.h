#pragma once
// The operator editor's list (VUNTERN.LST in the list folder) without its window: the operators' grid, the
// check of a typed short code, the contact data the editor copies to the clipboard.
//
// The grid shows per operator its VU, ABK (bold), NAME, STRASSE, ORT, TEL, FAX, EMAIL and WWW; an empty list
// shows "<leer>" in the first column. The standard order is by VU (ordinal, case-sensitive). The editor keeps
// no column widths: its window record is its own (TVerkehrsunternehmenEditor).
#include <string>

#include "timetable_window/listen/ListenEditorModell.h"

class TQDSVerkehrsunternehmen;

class TVerkehrsunternehmenEditorModell : public TListenEditorModell {
public:
    TVerkehrsunternehmenEditorModell(TListenEditorEinstellungen* gemeinsam);
    std::string ZellenText(int spalte, int index) const override;
    std::unique_ptr<TQDSTabelle> TabelleErzeugen() const override;
    int TabellePruefen(TMyStringList& meldungen, std::vector<TQDSRec*>& datensaetze) override;
    void NachAenderung() override;
};

// The path of VUNTERN.LST: programmordner (with "\") + lstPfad + "VUNTERN.LST".
std::string VerkehrsunternehmenDateipfad(const std::string& programmordner, const std::string& lstPfad);

// The fields of the operator record dialog.
struct TVerkehrsunternehmenEingabe {
    std::string VU, Name, Abk, Strasse, Ort, Telefon, Telefax, Internet, EMail;
};

TVerkehrsunternehmenEingabe VerkehrsunternehmenEingabeAnzeigen(const TQDSVerkehrsunternehmen& vu);
// The short code trimmed of blanks, its letters a-z in upper case.
std::string VerkehrsunternehmenKuerzel(const std::string& eingabe);
// The short code (VerkehrsunternehmenKuerzel) may hold only 'A'-'Z', '0'-'9' and '_' (an empty code passes;
// the list's check reports it): otherwise the error "Das Kürzel enthält nicht erlaubte Zeichen." with the
// rule, and false with the record unchanged. Else every field is written, the others as typed.
bool VerkehrsunternehmenEingabeUebernehmen(const TVerkehrsunternehmenEingabe& eingabe,
                                           TQDSVerkehrsunternehmen& vu);

// What the editor copies of an operator.
enum class TVerkehrsunternehmenAngabe { EMail, Homepage, Telefon };
// Only the plus signs and the digits of a telephone number.
std::string TelefonnummerZiffern(const std::string& telefon);
// Puts the operator's e-mail address, homepage or telephone number (its plus signs and digits) on the
// clipboard; when there is none, the error "Für dieses Verkehrsunternehmen ist keine ... eingetragen." and
// false.
bool VerkehrsunternehmenAngabeKopieren(const TQDSVerkehrsunternehmen& vu, TVerkehrsunternehmenAngabe angabe);
