#pragma once
// The station plans of a stop in the picture viewer of the line outputs (LinienausgabeDienste): the access
// plan, and the departure-areas plan with its legend and its own print. Without the viewer's slot nothing
// opens, and the commands that call these stay disabled (StationsplanFensterVorhanden).
#include <QtGui/QImage>
#include <cstdint>
#include <string>
#include <vector>

class QWidget;
struct TAbBereichEintrag;

bool StationsplanFensterVorhanden();

// Open the plan of stop nr in a new modeless viewer and give it; nullptr (after the loader's message) when
// the stop has no plan, or when no viewer is registered. datenOrdner ends with "\".
QWidget* ZugangsplanZeigen(std::int32_t nr, const std::string& datenOrdner);
QWidget* AbfahrtsbereichePlanZeigen(std::int32_t nr, const std::string& datenOrdner);

// Prints the departure-areas plan with its legend on the program's printer: portrait, the document title
// "Abfahrtsbereiche " + the plan key, 100 units per centimetre with fonts scaled by 1.4, the plan at
// (50, 50) as wide as the page less 1 cm and the legend at 8 points. The current folder stays what it was;
// the job is ended also after an error, which is shown.
void AbfahrtsbereichePlanDrucken(const QImage& plan, const std::vector<TAbBereichEintrag>& eintraege,
                                 const std::string& schluessel);
