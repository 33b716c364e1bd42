#pragma once
// The station plans of a stop: access plans ("Zugang.ind" / "Zugang.dat") and departure-area plans
// ("AbBPlan.ind" / "AbBPlan.dat") in the data folder. The index is a text file of lines "key;offset"; the
// picture file holds PNG pictures one after another, a plan being the picture that begins at its offset.
#include <QtGui/QImage>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class QPainter;
class THaltestellen;

enum class TPlanArt { Zugangsplan, Abfahrtsbereiche };

// The offset of the plan key: the first line whose first field equals the key without regard to case and
// whose second field is a whole number of at least 0. Empty lines, lines beginning with "%", lines with
// fewer than two fields and lines with another second field are skipped. Fields are separated by ";", a
// quoted field is taken without its quotes, blanks before a field are skipped.
std::optional<std::int64_t> PlanIndexOffset(std::string_view indexText, const std::string& schluessel);

// The PNG picture at the offset of the picture file. An offset outside the file, or a picture that does not
// decode, raises EInOutError naming the file.
QImage PlanBildLesen(const std::string& datDatei, std::int64_t offset);

// The plan of a stop: every missing key, index, entry or file and an undecodable picture is reported to the
// user (kind "Fehler") and gives a null picture. datenOrdner ends with "\".
QImage StationsplanLaden(TPlanArt art, std::int32_t nr, const THaltestellen& haltestellen,
                         const std::string& datenOrdner);

// Caption of the picture viewer: "Zugangsplan <name> - Quorada" / "Abfahrtsbereiche <name> - Quorada",
// the stop's name without its leading marker.
std::string StationsplanTitel(TPlanArt art, std::int32_t nr, const THaltestellen& haltestellen);

// Draws the picture into the rectangle from (x, y) of width w, keeping its proportions; returns its bottom.
int StationsplanZeichnen(QPainter& painter, int x, int y, int w, const QImage& bild);

// Prints the plan to a PDF file: portrait A4, units of 1/100 cm, the picture at (50, 50) as wide as the page
// less 1 cm; the document title names the plan. False (with the reason in fehler) when the file cannot be
// written.
bool StationsplanDrucken(const QImage& bild, const std::string& dokumentTitel, const std::string& pdfDatei,
                         std::string* fehler = nullptr);
