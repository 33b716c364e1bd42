#pragma once
// What the record dialogs of the list editors (timetable_window/ui/ListenEditor...Dialog.h) show and take
// over, without the dialogs: per dialog the texts and states of its fields filled from a record, and the
// checks and transfer of the fields into the record. A refused entry shows its message (a whole number by
// its field name, a real number with a decimal comma, a list item that is no whole number with the
// conversion's own message), leaves the record unchanged and gives false. Lists of words and numbers are
// read with blanks or commas between the items and shown joined by single blanks.
//
// The footnote dialog has its own file (ListenEditorFussnotenEingabe.h).
#include <array>
#include <string>
#include <vector>

class TEinstiegshinweis;
class TEinstiegshinweisUmdrehenRec;
class TExplizitUmsteigenRec;
class THStPlanVULinie;
class TIntegerList;
class TKomplFussnote;
class TLinienInfo;
class TLinienVerkehrsunternehmen;
class TMyStringList;
class TQDSSondertag;
class TUmsteigezeit;

// One item of a fixed choice list: its text and the letter it stands for.
struct TBuchstabenEintrag {
    const char* Text;
    char Buchstabe;
};

// The position of the item with the letter (case-sensitive), -1 when none.
int BuchstabenPosition(const std::vector<TBuchstabenEintrag>& liste, char buchstabe);

// Every line break ("\r\n", "\r" or "\n") replaced by one blank.
std::string ZeilenumbruecheAlsLeerzeichen(const std::string& text);
// Reads a list of whole numbers; an item that is no whole number shows the conversion's message (Fehler,
// OK) and gives false, the list unchanged.
bool ZahlenlisteLesen(const std::string& text, TIntegerList& liste);
// Reads a list of words (a line break counts as a blank).
void WortlisteLesen(const std::string& text, TMyStringList& liste);

// ---- line information ("Linieninfo") ----

// "Kopfnote (K)", "Fußnote (F)", "Aufkleber (A)".
const std::vector<TBuchstabenEintrag>& LinienInfoPositionen();
// The 14 kinds of timetable output, "Stadtfahrplan (S)" to "Alle außer Alter Quorada-Haltestellenfahrplan
// (n)": a capital restricts the text to that output, a small letter to all outputs but that one.
const std::vector<TBuchstabenEintrag>& LinienInfoFahrplanarten();

struct TLinienInfoEingabe {
    bool Aktiv = true;
    int Position = -1;                     // item of LinienInfoPositionen, -1 none
    std::vector<bool> Verwendung;          // per item of LinienInfoFahrplanarten: ticked
    std::array<std::string, 4> Aufkleber;  // left, top, width, height in cm
    std::string Linien;
    std::string Haltestellen;
    std::string Masten;
    std::string Text;
};

// The sticker fields are enabled only while the position is "Aufkleber (A)".
bool LinienInfoAufkleberAktiv(int position);
TLinienInfoEingabe LinienInfoEingabeAnzeigen(const TLinienInfo& info);
// The four sticker values must be real numbers ("Links", "Oben", "Breite", "Höhe", whether enabled or
// not), the stops whole numbers; POS "F" when no position is chosen; the text becomes one line.
bool LinienInfoEingabeUebernehmen(const TLinienInfoEingabe& eingabe, TLinienInfo& info);

// ---- boarding hints ("Einstiegshinweis", "Umdrehen von Einstiegshinweisen") ----

// "vorne aussteigen (V)", "in der Mitte aussteigen (M)", "hinten aussteigen (H)".
const std::vector<TBuchstabenEintrag>& EinstiegshinweisOrte();

struct TEinstiegshinweisEingabe {
    bool Aktiv = true;
    int Ort = -1;  // item of EinstiegshinweisOrte, -1 none (stored as a blank)
    std::string Haltestelle;
    std::string AusLinien;
    std::string EinLinien;
    std::string Bemerkung;
};

TEinstiegshinweisEingabe EinstiegshinweisEingabeAnzeigen(const TEinstiegshinweis& hinweis);
// The stop must be a whole number ("Haltestelle").
bool EinstiegshinweisEingabeUebernehmen(const TEinstiegshinweisEingabe& eingabe, TEinstiegshinweis& hinweis);

struct TEinstiegshinweisUmdrehenEingabe {
    bool Aktiv = true;
    std::string Linie;
    std::string Strecke;
};

TEinstiegshinweisUmdrehenEingabe EinstiegshinweisUmdrehenEingabeAnzeigen(
    const TEinstiegshinweisUmdrehenRec& regel);
// The stretch must be a list of whole numbers (a reversal stop is negative).
bool EinstiegshinweisUmdrehenEingabeUebernehmen(const TEinstiegshinweisUmdrehenEingabe& eingabe,
                                                TEinstiegshinweisUmdrehenRec& regel);

// ---- stop-timetable logos and footers ----

constexpr const char* KeinLogo = "<kein Logo>";
// The left and right logo lists: "<kein Logo>" and every logo the program draws for those places.
std::vector<std::string> HStPlanSeitenlogoListe();
// The info-logo list: "<kein Logo>" and "INFOLINE".
std::vector<std::string> HStPlanInfologoListe();

struct THStPlanVULinieEingabe {
    std::string Linien;
    std::string LogoLinks;
    std::string LogoInfo;
    std::string LogoRechts;
    std::string TextOben;
    std::string TextUnten;
};

THStPlanVULinieEingabe HStPlanVULinieEingabeAnzeigen(const THStPlanVULinie& zeile);
// No checks: "<kein Logo>" stores an empty logo, any other text as typed.
void HStPlanVULinieEingabeUebernehmen(const THStPlanVULinieEingabe& eingabe, THStPlanVULinie& zeile);

// ---- transfer times ("Umsteigezeiten") ----

constexpr int MindestzeitGrenze = 1440;
// The minutes of a typed text: a whole number clamped to -1440..1440 (however long), else the last valid
// value.
int MinutenLesen(const std::string& text, int letzterWert);

struct TUmsteigezeitEingabe {
    bool Aktiv = true;
    bool Nacht = false;
    std::string Haltestelle;
    std::string Linien1;
    std::string Linien2;
    int Minuten = 0;
    std::string Bemerkung;
};

TUmsteigezeitEingabe UmsteigezeitEingabeAnzeigen(const TUmsteigezeit& zeit);
// The stop must be a whole number ("Haltestelle").
bool UmsteigezeitEingabeUebernehmen(const TUmsteigezeitEingabe& eingabe, TUmsteigezeit& zeit);

// ---- special days ("Sondertag") ----

// The calendar letters of a number text: for a whole number n the decimal text of ((n - 1) div 26) + 1
// followed by the letter 'A' + ((n - 1) mod 26) (division truncated toward zero); empty otherwise.
std::string KalenderbuchstabenBerechnen(const std::string& nummer);

struct TSondertagEingabe {
    std::string Nummer;
    std::string Name;
    std::string Kalenderbuchstaben;
};

// The number, the name and the stored letters (unchanged, even where the number would give others).
TSondertagEingabe SondertagEingabeAnzeigen(const TQDSSondertag& tag);
// The number must be a whole number ("Nummer"); KALB takes the letter field as it stands.
bool SondertagEingabeUebernehmen(const TSondertagEingabe& eingabe, TQDSSondertag& tag);

// ---- complementary footnotes ("Komplementäre Fußnoten") ----

struct TKomplFussnoteEingabe {
    std::string Kompl;
    std::string Fussnote;
    std::string Bemerkung;
};

TKomplFussnoteEingabe KomplFussnoteEingabeAnzeigen(const TKomplFussnote& fussnote);
// The footnote must be a whole number ("Fußnote"), the list one of whole numbers.
bool KomplFussnoteEingabeUebernehmen(const TKomplFussnoteEingabe& eingabe, TKomplFussnote& fussnote);

// ---- line operators ("Linienverkehrsunternehmen") ----

struct TLinienVerkehrsunternehmenEingabe {
    std::string Linie;
    std::string Unternehmen;
};

TLinienVerkehrsunternehmenEingabe LinienVerkehrsunternehmenEingabeAnzeigen(
    const TLinienVerkehrsunternehmen& zeile);
// No checks: the line as typed, the operators as a list of words.
void LinienVerkehrsunternehmenEingabeUebernehmen(const TLinienVerkehrsunternehmenEingabe& eingabe,
                                                 TLinienVerkehrsunternehmen& zeile);

// ---- explicit transfer stops ("Explizite Umsteigehaltestellen") ----

struct TExplizitUmsteigenEingabe {
    std::string Linien;
    std::string Haltestellen;
};

TExplizitUmsteigenEingabe ExplizitUmsteigenEingabeAnzeigen(const TExplizitUmsteigenRec& zeile);
// The stops must be a list of whole numbers.
bool ExplizitUmsteigenEingabeUebernehmen(const TExplizitUmsteigenEingabe& eingabe,
                                         TExplizitUmsteigenRec& zeile);
