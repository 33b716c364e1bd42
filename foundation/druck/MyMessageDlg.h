#pragma once
// The program's one message box. Every message (error, warning, information, question) goes through
// MyMessageDlg: a text with inline mark-up, a dialog kind, a set of buttons and optionally a check box
// whose state comes back to the caller. The box is shown through the modal seam, so logic code can
// call it and tests answer it. The window itself is TMyMessageForm (foundation/ui/MyMessageForm.h);
// its geometry is computed here.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/druck/Canvas.h"
#include "foundation/system/ModalSeam.h"

class TSpecialCharacters;

// Optional in/out options of one message. The caller creates, fills, passes and frees it; the box only
// reads it and writes the check-box state back.
class TMyMessageDlgInfo {
public:
    TMyMessageDlgInfo() { Reset(); }

    // FocusButton := OK, SpecialCharacters := none; the check-box fields stay as they are.
    void Reset();

    TMeldungsKnopf FocusButton = mbOK;                // button with the keyboard focus when the box opens
    TSpecialCharacters* SpecialCharacters = nullptr;  // symbols of the mark-up, not owned
    std::string CheckBoxCaption;                      // not empty: the box shows a check box
    bool CheckBoxChecked = false;                     // in: initial state; out: state when the box closed
};

// Shows the message box centred on the screen and returns the result of the pressed button.
int MyMessageDlg(const std::string& Text, TMeldungsArt Kind, std::uint16_t Buttons, int HelpContext,
                 TMyMessageDlgInfo* Info = nullptr);

// The same at a position: X and Y place the left and top edge in screen pixels (negative: centred).
// HelpFile names the help file of the Help button (empty: the program's help file).
int MyMessageDlgPosHelp(const std::string& Text, TMeldungsArt Kind, std::uint16_t Buttons, int HelpContext,
                        int X, int Y, const std::string& HelpFile, TMyMessageDlgInfo* Info = nullptr);

// Caption of a dialog kind; kind 4 (and anything beyond) has none of its own: the application's title.
std::string MeldungsTitel(TMeldungsArt Kind);

// Component name, caption and result of a button.
const char* KnopfName(TMeldungsKnopf Knopf);
const char* KnopfBeschriftung(TMeldungsKnopf Knopf);

// Only bits 0 to 12 of a button set count.
constexpr std::uint16_t kAlleKnoepfe = 0x1FFF;

// The default button (pressed by Enter when no button has the focus) and the cancel button (pressed by
// Escape and by nothing else) of a set; -1 when the chosen button is not in the set.
int StandardKnopf(std::uint16_t Buttons);
int AbbruchKnopf(std::uint16_t Buttons);

// a * b / c rounded to the nearest integer, halves away from zero; -1 when c is 0.
int MulDivRunden(int a, int b, int c);

// Measures of the box, derived from the average character width and the character height of its font.
struct TMyMessageMasse {
    int HM = 0;  // horizontal margin
    int VM = 0;  // vertical margin
    int HS = 0;  // horizontal spacing
    int VS = 0;  // vertical spacing
    int BW = 0;  // button width (the same for every button)
    int BH = 0;  // button height
    int BS = 0;  // button spacing
};
TMyMessageMasse MyMessageMasse(int Zeichenbreite, int Zeichenhoehe);

struct TMyMessageKnopfLage {
    TMeldungsKnopf Knopf;
    TRect Rechteck;
};

// Geometry of the box in client pixels (right and bottom exclusive).
struct TMyMessageLayout {
    TMyMessageMasse Masse;
    int ClientBreite = 0;
    int ClientHoehe = 0;
    bool MitSymbol = false;  // kinds 0 to 3 show a 32 x 32 icon
    TRect Symbol;            // the icon's place when MitSymbol
    TRect TextRect;          // where the text is painted
    bool MitCheckBox = false;
    TRect CheckBox;                            // the check box's place when MitCheckBox
    std::vector<TMyMessageKnopfLage> Knoepfe;  // in bit order, left to right
};

// Lays out the box from the measured text size (TW, TH) and, with a check box, its width and height
// (CheckBoxBreite 0: no check box).
TMyMessageLayout MyMessageLayoutBerechnen(const TMyMessageMasse& Masse, int TW, int TH, TMeldungsArt Kind,
                                          std::uint16_t Buttons, int CheckBoxBreite, int CheckBoxHoehe);
