#pragma once
// Which colours a line symbol, a transport mode, a traffic day and a few fixed things are drawn in. The code
// names colour ids; the colour tables of the timetable system give each id its RGB or CMYK value. Colour
// system and output kind are passed through to the tables (output kind 0 automatic by the colour system,
// 1 always RGB, 2 always CMYK).
//
// Frame forms (FORM) of a line symbol: 1 and 11 round, 2 and 12 angled, 3 and 13 slanted, every other
// value square; a FORM above 9 marks an inverse symbol, whose two colours change places.
#include <cstdint>
#include <string>

#include "foundation/druck/Farben.h"

class TFarbTabellen;
class TGrundEinstellungen;
class TErweiterteEinstellungen;

// What the colour routines read. Not owned: the creation routine of the global objects sets the three
// references and resets them when it frees the objects. While one is nullptr its defaults apply: no colour
// tables (every id unknown), the default basic settings (line colours and place-kind colours on), the
// default grey level of the extended settings.
struct TFarbUmgebung {
    const TFarbTabellen* FarbTabellen = nullptr;
    const TGrundEinstellungen* GrundEinstellungen = nullptr;
    const TErweiterteEinstellungen* ErweiterteEinstellungen = nullptr;
};
extern TFarbUmgebung FarbUmgebung;

// The colour value of a colour id, or the default when the id is unknown.
TFarbe FarbIdFarbe(std::int32_t id, int farbSystem, TFarbe standard, int ausgabeArt);

// ---- transport modes and lines ----

// The colour ids and frame form of a transport mode (its high bit ignored).
void VerkehrsmittelFarbIds(int verkehrsmittel, std::int32_t& farbe, std::int32_t& farbe2, std::int32_t& form);
// The line list's values of the line (direction letter stripped); for a line the list does not know, those
// of its transport mode (a city bus).
void LinienFarbIds(const std::string& linie, std::int32_t& farbe, std::int32_t& farbe2, std::int32_t& form);
// As LinienFarbIds, but a line the list does not know takes the given mode.
void LinienFarbIdsMitVerkehrsmittel(const std::string& linie, int verkehrsmittel, std::int32_t& farbe,
                                    std::int32_t& farbe2, std::int32_t& form);

// The main colour and text colour of a mode or line with its FORM: with line colours on, the colours of
// FARBE and FARBE2 (grey 0x808080 and white when either is unknown); with them off black and white.
void VerkehrsmittelFarbenMitForm(int verkehrsmittel, int farbSystem, int ausgabeArt, TFarbe& hauptfarbe,
                                 TFarbe& textfarbe, std::int32_t& form);
void LinienFarbenMitForm(const std::string& linie, int farbSystem, int ausgabeArt, TFarbe& hauptfarbe,
                         TFarbe& textfarbe, std::int32_t& form);
// The two colours as a caller draws them: background = main colour, text = text colour; swapped when FORM
// is above 9.
void VerkehrsmittelFarbenSchema(int verkehrsmittel, int farbSystem, int ausgabeArt, TFarbe& text,
                                TFarbe& hintergrund);
void LinienFarbenSchema(const std::string& linie, int farbSystem, int ausgabeArt, TFarbe& text,
                        TFarbe& hintergrund);
// The same with colour system 0 and output kind 0.
void VerkehrsmittelFarben(int verkehrsmittel, TFarbe& text, TFarbe& hintergrund);
void LinienFarben(const std::string& linie, TFarbe& text, TFarbe& hintergrund);
void LinienFarbenUndForm(const std::string& linie, TFarbe& hauptfarbe, TFarbe& textfarbe, std::int32_t& form);
// The main colour of a mode.
TFarbe VerkehrsmittelFarbeSchema(int verkehrsmittel, int farbSystem, int ausgabeArt);
TFarbe VerkehrsmittelFarbe(int verkehrsmittel);
// The colour whose average of red, green and blue (integer division by 3) is lower; b when equal.
TFarbe DunklereFarbe(TFarbe a, TFarbe b);
// The darker of the line's main and text colour: readable as text on white paper.
TFarbe LinienSchriftfarbeSchema(const std::string& linie, int farbSystem, int ausgabeArt);
TFarbe LinienSchriftfarbe(const std::string& linie);

// ---- traffic days ----

// Elements of a timetable block.
enum TVerkehrstagElement : int {
    vteZeilenHintergrund = 1,  // background of a highlighted row
    vteKopfHintergrund = 2,    // background of the traffic-day heading
    vteZeitText = 3,           // time text
    vteKopfText = 4,           // heading text
};

// The colour schemes for days.
enum TFarbschema : int {
    fsGraustufen = 0,
    fsQuorada = 1,
    fsZMKAb2022 = 2,
    fsQLZ = 3,
    fsWKJ = 4,
    fsZHQHistorisch = 5,
    fsZMKBis2021 = 6,
};

// The colour of one element of a timetable block for a traffic day (1, 2, 3 or 8; other days use the
// fallback ids): the scheme's colour when coloured and highlighting are on; greys, black and white else.
TFarbe VerkehrstagFarbe(int verkehrstag, int element, bool farbig, bool hervorhebung, int schema,
                        int farbSystem, int ausgabeArt);
// The scheme's colour of an element for a traffic day; 0xC0C0C0 for an element outside 1..4 or an unknown
// scheme.
TFarbe FarbschemaFarbe(int verkehrstag, int element, int schema, int farbSystem, int ausgabeArt);

// ---- fixed rules ----

// Tariff class 1..8: colour id 210 + class; id 15 for any other; default white.
TFarbe TarifFarbe(int klasse, int farbSystem, int ausgabeArt);
// "ICE", "IC", "EC", "CNL": id 191; "D", "EN", "IR": id 193 (default black); any other text black.
TFarbe ZuggattungFarbe(const std::string& zuggattung, int farbSystem, int ausgabeArt);
// The list text colour of a place by its kind; the button-text colour with place-kind colours off.
TFarbe OrtsartFarbe(int ortsart);
