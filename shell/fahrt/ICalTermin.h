#pragma once
// The command "Als Termin (iCal) speichern..." of the result window without its windows: the export data
// filled from the desktop settings (section "iCalExport") and the shown journey, the calendar written to
// its file, the dialog's values stored back, and the mail that hands the file on.
#include <string>
#include <vector>

#include "foundation/zeit/DatumZeit.h"
#include "shell/fahrt/FahrtDetailzeilen.h"

class TDesktopEinstellungen;
class TFahrt;
class TICalExportDaten;
struct TPlanerUmgebung;

// Settings into the export data: lead time, folder (only when one is stored; else the data keep their
// default folder), action, salutation, recipient history, reminder; the file name is the date as
// "yyyymmdd", "_" and ICalDateiname of start + "_" + destination; the recipient is the newest address
// of the history.
void ICalExportDatenFuellen(TICalExportDaten& daten, const TDesktopEinstellungen& desktop,
                            const std::string& start, const std::string& ziel, TDateTime datum);
// After a successful save: the dialog's values into the settings (lead time, folder, action, salutation,
// reminder on, minutes, text, sound, the further options); a given recipient moves to the front of the
// history (taken out where it was), which keeps the four newest.
void ICalEinstellungenUebernehmen(const TICalExportDaten& daten, TDesktopEinstellungen& desktop);
// The most addresses the recipient history keeps.
constexpr int ICalEMailHistoryMax = 4;

// The file: the folder with a "\" added unless it ends in one (or in ":"), the file name and ".ics".
std::string ICalDateipfad(const TICalExportDaten& daten);
// The lines with CR LF after each.
std::string ICalDateiInhalt(const std::vector<std::string>& zeilen);

// Builds the calendar of the journey and writes it into its file (the whole file through a temporary file,
// so a failed save leaves neither a part file nor a changed old file). Every failure is reported: a journey
// without a calendar date, a calendar that could not be built ("Die Erstellung der Verbindung im
// iCal-Format ist fehlgeschlagen."), a file error ("Fehler beim Speichern der Datei " name ...). Only after a
// successful save the settings (may be none) take the dialog's values. The path written, empty when none.
std::string ICalTerminSpeichern(const TICalExportDaten& daten, const TDetailDaten& detail,
                                const TFahrt& fahrt, const std::vector<std::string>& codes, bool tarif,
                                TDesktopEinstellungen* desktop, const TPlanerUmgebung& umgebung);

// The mail that carries the file: "Termin: " + start + " -> " + destination, and the text with the
// salutation (trimmed, none when empty), the journey's start, destination and date, the notes on the
// attachment and the product's web address.
std::string ICalMailBetreff(const std::string& start, const std::string& ziel);
std::string ICalMailText(const std::string& anrede, const std::string& start, const std::string& ziel,
                         TDateTime datum);
// Sends the saved file by mail to the data's recipient (MailMitAnhangSenden); the result of the send.
int ICalMailSenden(const TICalExportDaten& daten, const std::string& pfad, const std::string& start,
                   const std::string& ziel, TDateTime datum);
