#pragma once
// Helpers that place forms on the screen and walk the application's forms and components. A form is a
// top-level QWidget (main window, dialog or plain window; popups and tool tips are not forms); the
// components a form owns are its QObject children.
#include <QtCore/QMargins>
#include <QtCore/QRect>
#include <QtCore/QSize>
#include <functional>
#include <string>

#include "foundation/druck/FormGeometrie.h"

class QLineEdit;
class QObject;
class QWidget;

// The size of the primary screen in pixels (an empty size when there is no screen).
QSize BildschirmGroesse();

// Places the form relative to the control (FormPositionBerechnen) and keeps it on the screen. The
// control's bounds are taken in screen coordinates; without a control the form is only kept on the screen.
void FormPositionieren(QWidget* form, const QWidget* control, int modus);

// The frame the window system draws around the form's client area: its own once it has been framed, else
// that of another framed window of the application (the frames of one window manager are alike), else the
// last one seen in this run; none before the first window has been framed.
QMargins FensterRahmen(const QWidget* form);

// Centres the form on the primary screen, halves rounded toward zero: left = the screen's left + (screen
// width - form width) div 2, top the same way, the form's own size without its frame (a form "centred on
// the screen"). Nothing without a screen.
void FormBildschirmMitte(QWidget* form);

// Places the form beside the control's window (FormDanebenBerechnen), in screen coordinates.
void FormDanebenPositionieren(QWidget* form, const QWidget* control);

// The bounds that a window record keeps of a form: the top-left corner of its frame (pos()) and the size
// of its client area, in its normal state also while it is maximised or minimised. FormGrenzenSetzen
// gives exactly this form back, so storing and restoring never moves a window.
TFormRechteck FormGrenzenLesen(const QWidget* form);
// The same as left, top, width and height.
QRect FormGrenzenRechteck(const QWidget* form);

// Applies saved bounds (as FormGrenzenLesen takes them): an empty rectangle is refused (false, the form is
// left alone); a rectangle off the screen is pulled back, and the window with its frame is kept whole on
// the screen (FormGrenzenAufBildschirm); with nurPosition only left and top are applied (move), else the
// whole rectangle (move and resize) and then the window state (0 normal, 1 minimised, 2 maximised),
// minimised being restored as normal. A stored size smaller than the minimum size of the form's layout is
// not taken: the form keeps its size and only moves.
bool FormGrenzenSetzen(QWidget* form, const TFormRechteck& rechteck, int fensterZustand, bool nurPosition);

// What FensterEinpassen may change of a window: its place and size; only its size (a window the window
// manager is still to place); only its place (the window keeps the size it has).
enum class TEinpassen { LageUndGroesse, NurGroesse, NurLage };

// Fits the window with its frame into the available area of its screen (FensterRechteckEinpassen; the
// screen under the window's centre, else the window's own, else the primary one): moved inside, and made
// smaller only where it is larger than the area, never below its minimum size. The frame is the window's
// own once the window system has drawn it, else the one it will get (FensterRahmen, before the first
// window of a run the style's title bar and borders). A child widget, a popup and a minimised, maximised
// or full-screen window are left alone. True when the window changed.
bool FensterEinpassen(QWidget* fenster, TEinpassen art = TEinpassen::LageUndGroesse);

// Sets the flat look (auto-raise) of every tool button the owner holds, not looking into other forms.
void SpeedButtonsFlachSetzen(QObject* besitzer, bool flach);

// Shows a window application-modal and returns when it is closed (hidden): the modal show of a main
// window, which has no exec() of its own.
void FensterModalZeigen(QWidget* fenster);

// Depth-first search through every form of the application and everything it owns for the first object
// whose name equals the given name exactly; nullptr when none (and for an empty name).
QObject* KomponenteSuchen(const std::string& name);

// Calls the method for every form of the application, depth-first, each form before the forms it owns.
void FuerAlleForms(const std::function<void(QWidget*)>& methode);

// A folder chooser (through the modal seam) that starts at the edit box's text when that is an existing
// folder; on OK the choice goes into the edit box and the result is true. The process's current folder is
// restored afterwards in every case.
bool VerzeichnisWaehlen(QLineEdit* edit);
