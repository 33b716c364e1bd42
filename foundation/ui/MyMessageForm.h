#pragma once
// The window of the program's message box: a text with inline mark-up, word-wrapped to at most half the
// screen width, the icon of the dialog kind, a row of buttons chosen as a set and optionally a check
// box. MyMessageDlg (foundation/druck/MyMessageDlg.h) shows it through the modal seam.
#include <QtWidgets/QDialog>
#include <map>
#include <memory>
#include <string>

#include "foundation/druck/Canvas.h"
#include "foundation/druck/MyMessageDlg.h"

class QCheckBox;
class QPushButton;

class TMyMessageForm : public QDialog {
    Q_OBJECT
public:
    explicit TMyMessageForm(QWidget* parent = nullptr);

    std::string Text;                                 // the message with its mark-up
    TRect TextRect;                                   // where the text is painted (client pixels)
    TSpecialCharacters* SpecialCharacters = nullptr;  // copied from the info, not owned
    QCheckBox* CheckBox = nullptr;                    // component "CheckBox", or none

    int HelpContext = 0;
    std::string HelpFile;  // help file of the Help button; empty: the program's help file

    // The geometry the box was laid out with.
    const TMyMessageLayout& Layout() const { return layout_; }

    // The button of an identifier, none when it is not in the set.
    QPushButton* Knopf(TMeldungsKnopf knopf) const;
    // Default button (Enter when no button has the focus) and cancel button (Escape); none when absent.
    QPushButton* StandardKnopf() const { return standard_; }
    QPushButton* AbbruchKnopf() const { return abbruch_; }

    // The form's font as the canvas's font.
    TFont CanvasSchrift() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

public slots:
    // The title bar's close box and Alt+F4 end the box with the result of Cancel.
    void reject() override;

private:
    void HelpClick();

    friend std::unique_ptr<TMyMessageForm> CreateMyMessageDialog(const std::string&, TMeldungsArt,
                                                                 std::uint16_t, TMyMessageDlgInfo*);
    TMyMessageLayout layout_;
    std::map<TMeldungsKnopf, QPushButton*> knoepfe_;
    QPushButton* standard_ = nullptr;
    QPushButton* abbruch_ = nullptr;
};

// Builds and lays out the box without showing it; the caller shows and frees it.
std::unique_ptr<TMyMessageForm> CreateMyMessageDialog(const std::string& Text, TMeldungsArt Kind,
                                                      std::uint16_t Buttons, TMyMessageDlgInfo* Info);

// The help file of the program: "HILFE\quorada.chm" in the folder of the program file.
std::string ProgrammHilfeDatei();
