#pragma once
// The nine lists of the timetable system that the list editors edit, each a TListenEditorModell with its
// table, record class, caption, column captions, bold and marker columns, sort order and cell texts:
//
//   TUmsteigezeitenEditorModell                  "Umsteigezeiten"                   UMSTZEIT
//   TSondertageEditorModell                      "Sondertage"                       SONDERTG
//   TFussnotenEditorModell                       "Fußnoten"                         FUSSNOTE
//   TKomplFussnotenEditorModell                  "Komplementäre Fußnoten"           KOMPLFN
//   TLinienVerkehrsunternehmenEditorModell       "Linienverkehrsunternehmen"        LINVU
//   TEinstiegshinweiseEditorModell               "Einstiegshinweise"                EINSTEIG
//   TEinstiegshinweisUmdrehenEditorModell        "Umdrehen von Einstiegshinweisen"  EINHUMDR
//   TExplizitUmsteigenEditorModell               "Explizite Umsteigehaltestellen"   EXPLUMST
//   TLinienInfoEditorModell                      "Linieninformationstexte"          LININFO
//
// The files lie in the list folder (program folder + the setting LSTPath + name + ".LST"). Each model
// takes its part of the shared list-editor settings; a cell of a record index outside the table is
// empty, except "<leer>" in the marker column of an empty list.
#include <memory>
#include <string>
#include <vector>

#include "timetable_window/listen/ListenEditorModell.h"

class TListenEditorIndivEinstellungen;

enum class TListenEditorArt {
    Umsteigezeiten,
    Sondertage,
    Fussnoten,
    KomplFussnoten,
    LinienVerkehrsunternehmen,
    Einstiegshinweise,
    EinstiegshinweisUmdrehen,
    ExplizitUmsteigen,
    LinienInfo,
};

// A list of the family: its kind, file name without ".LST" and window caption.
struct TListenEditorListe {
    TListenEditorArt Art;
    const char* Listenname;
    const char* Titel;
};

// The nine lists in the order above.
const std::vector<TListenEditorListe>& ListenEditorListen();
// The list of that file name (without ".LST", any letter case) or caption; nullptr when none.
const TListenEditorListe* ListenEditorListeSuchen(const std::string& name);

// The model of a list. gemeinsam: the shared list-editor settings (none: the model's own); haltestellen:
// the stop list (the transfer-time and boarding-hint tables are made with it, and stop columns resolve
// through it).
std::unique_ptr<TListenEditorModell> ListenEditorModellErzeugen(TListenEditorArt art,
                                                                TListenEditorEinstellungen* gemeinsam,
                                                                THaltestellen* haltestellen);

// The path of the list's file in the timetable system: programmordner (with "\") + lstPfad + name + ".LST".
std::string ListenEditorDateipfad(const std::string& programmordner, const std::string& lstPfad,
                                  const TListenEditorListe& liste);

class TUmsteigezeitenEditorModell : public TListenEditorModell {
public:
    TUmsteigezeitenEditorModell(TListenEditorEinstellungen* gemeinsam, THaltestellen* haltestellen);
    std::string ZellenText(int spalte, int index) const override;
    std::unique_ptr<TQDSTabelle> TabelleErzeugen() const override;
    std::string Lesefehler(const TQDSRec& datensatz) const override;
    void NachAenderung() override;

private:
    THaltestellen* FHaltestellen;
};

class TSondertageEditorModell : public TListenEditorModell {
public:
    TSondertageEditorModell(TListenEditorEinstellungen* gemeinsam, THaltestellen* haltestellen);
    std::string ZellenText(int spalte, int index) const override;
    std::unique_ptr<TQDSTabelle> TabelleErzeugen() const override;
    int TabellePruefen(TMyStringList& meldungen, std::vector<TQDSRec*>& datensaetze) override;
};

class TFussnotenEditorModell : public TListenEditorModell {
public:
    TFussnotenEditorModell(TListenEditorEinstellungen* gemeinsam, THaltestellen* haltestellen);
    std::string ZellenText(int spalte, int index) const override;
    std::unique_ptr<TQDSTabelle> TabelleErzeugen() const override;
    int TabellePruefen(TMyStringList& meldungen, std::vector<TQDSRec*>& datensaetze) override;
    std::string Lesefehler(const TQDSRec& datensatz) const override;
    void NachAenderung() override;
    // A footnote writes its text and special text in the DOS code page.
    bool FelderImDOSZeichensatz() const override;

    // The column colours by the basic setting "LinienfarbenVerwenden": the early-trip replacements (4-6)
    // dark blue, the first section (8-10) dark green, the second (11-13) dark red; none when off.
    void SpaltenfarbenSetzen(bool linienfarbenVerwenden);
};

class TKomplFussnotenEditorModell : public TListenEditorModell {
public:
    TKomplFussnotenEditorModell(TListenEditorEinstellungen* gemeinsam, THaltestellen* haltestellen);
    std::string ZellenText(int spalte, int index) const override;
    std::unique_ptr<TQDSTabelle> TabelleErzeugen() const override;
    std::string Lesefehler(const TQDSRec& datensatz) const override;
};

class TLinienVerkehrsunternehmenEditorModell : public TListenEditorModell {
public:
    TLinienVerkehrsunternehmenEditorModell(TListenEditorEinstellungen* gemeinsam,
                                           THaltestellen* haltestellen);
    std::string ZellenText(int spalte, int index) const override;
    std::unique_ptr<TQDSTabelle> TabelleErzeugen() const override;
    int TabellePruefen(TMyStringList& meldungen, std::vector<TQDSRec*>& datensaetze) override;
};

class TEinstiegshinweiseEditorModell : public TListenEditorModell {
public:
    TEinstiegshinweiseEditorModell(TListenEditorEinstellungen* gemeinsam, THaltestellen* haltestellen);
    std::string ZellenText(int spalte, int index) const override;
    std::unique_ptr<TQDSTabelle> TabelleErzeugen() const override;
    std::string Lesefehler(const TQDSRec& datensatz) const override;

private:
    THaltestellen* FHaltestellen;
};

class TEinstiegshinweisUmdrehenEditorModell : public TListenEditorModell {
public:
    TEinstiegshinweisUmdrehenEditorModell(TListenEditorEinstellungen* gemeinsam, THaltestellen* haltestellen);
    std::string ZellenText(int spalte, int index) const override;
    std::unique_ptr<TQDSTabelle> TabelleErzeugen() const override;
    std::string Lesefehler(const TQDSRec& datensatz) const override;
};

class TExplizitUmsteigenEditorModell : public TListenEditorModell {
public:
    TExplizitUmsteigenEditorModell(TListenEditorEinstellungen* gemeinsam, THaltestellen* haltestellen);
    std::string ZellenText(int spalte, int index) const override;
    std::unique_ptr<TQDSTabelle> TabelleErzeugen() const override;
    std::string Lesefehler(const TQDSRec& datensatz) const override;
    void NachAenderung() override;
};

class TLinienInfoEditorModell : public TListenEditorModell {
public:
    TLinienInfoEditorModell(TListenEditorEinstellungen* gemeinsam, THaltestellen* haltestellen);
    std::string ZellenText(int spalte, int index) const override;
    std::unique_ptr<TQDSTabelle> TabelleErzeugen() const override;
    std::string Lesefehler(const TQDSRec& datensatz) const override;
};
