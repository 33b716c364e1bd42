#pragma once
// Small wrappers around services of the desktop: the scaling of sizes laid out at 96 pixels per inch,
// the colours of the visual style, plain text for the clipboard, the known folders for downloads and
// documents, the state of a key, the current UTC time, an MD5 digest as hexadecimal text and a
// diagnostic rendering of a text with its character codes. The shell's "open" lives in
// foundation/system/ShellAusfuehren.h.
#include <QtGui/QIcon>
#include <string>

#include "foundation/druck/Farben.h"
#include "foundation/zeit/DatumZeit.h"

// Module state, set once by SystemHelferInitialisieren when the program starts.
extern double DpiFactor;  // the screen's pixels per inch / 96
extern TFarbe ThemedBtnFace;
extern TFarbe ThemedEditBackground;
extern TFarbe ThemedEditBorder;

// The start of the program: DpiFactor from the primary screen and the three colours of the visual style.
// Needs the application object; without a screen the factor stays 1.
void SystemHelferInitialisieren();

// Runden(size * DpiFactor), halves to even; X for widths, Y for heights.
int DpiScaleX(int groesse);
int DpiScaleY(int groesse);

// True while a visual style is active: the palette of the application's style stands in for it, so the
// answer is true as soon as the application object exists.
bool ThemesAktiv();

// The colour the visual style gives the property of a class, part and state, as a palette colour; the
// default without a style or for a property the style does not know. Known: "Button" part 1 state 1
// property 3821 (button face), "Edit" part 3 state 1 property 3802 (edit background), "Edit" part 6
// state 1 property 3801 (edit border).
TFarbe ThemeColor(const std::string& klasse, int teil, int zustand, int eigenschaft, TFarbe standard);

// ThemedBtnFace while ThemesAktiv, else the button face 1.2 times lighter.
TFarbe ButtonFaceColor();

// The system colours of the palette as palette colours: button face, window background, window text.
TFarbe SystemButtonFace();
TFarbe SystemWindow();
TFarbe SystemWindowText();

// The program's icon of that name (resource ":/icons/<name>.png" or ".ico"); a null icon when none.
QIcon LoadIconByName(const std::string& name);

// Puts the text on the clipboard as plain text, as it is; an empty text changes nothing.
void CopyTextToClipboard(const std::string& text);

// The text with every character below code 32 replaced by a blank, then " (Hex.:" and, for every
// character of the text as given, a blank and its two upper-case hexadecimal digits, then ")".
std::string TextMitHex(const std::string& text);

// MD5 digest of the text's bytes as 32 upper-case hexadecimal digits.
std::string MD5Hex(const std::string& text);

// The user's downloads and documents folders as text paths (no trailing separator); empty when the
// desktop names none.
std::string DownloadsOrdner();
std::string DokumenteOrdner();

// Virtual key codes that IsKeyDown understands.
constexpr int VK_LBUTTON = 0x01;
constexpr int VK_RBUTTON = 0x02;
constexpr int VK_MBUTTON = 0x04;
constexpr int VK_SHIFT = 0x10;
constexpr int VK_CONTROL = 0x11;
constexpr int VK_MENU = 0x12;
constexpr int VK_LWIN = 0x5B;
constexpr int VK_RWIN = 0x5C;
constexpr int VK_LSHIFT = 0xA0;
constexpr int VK_RSHIFT = 0xA1;
constexpr int VK_LCONTROL = 0xA2;
constexpr int VK_RCONTROL = 0xA3;
constexpr int VK_LMENU = 0xA4;
constexpr int VK_RMENU = 0xA5;

// True while the key is held down. The desktop only tells the state of the modifier keys and the mouse
// buttons; every other key answers false.
bool IsKeyDown(int virtuellerKey);

// The current UTC date and time, milliseconds included: the local time of the clock that logic reads
// (JetztDatumZeit, the modal seam's clock, which a test may fix) converted to UTC by the machine's time
// zone.
TDateTime NowUTC();
