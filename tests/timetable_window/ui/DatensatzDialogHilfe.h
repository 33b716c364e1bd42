#pragma once
// What the window tests of the list editors' record dialogs share: typing into a field as a user does,
// answering the dialog of one class through the modal seam (every other question with OK, its text kept),
// and the marks of the two modes (edit: " bearbeiten", OK enabled; view-only: " ansehen", OK disabled and
// the red "Nur zur Ansicht").
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <functional>
#include <string>
#include <vector>

#include "foundation/system/Text1252.h"
#include "tests/common/ModalAntworter.h"
#include "timetable_window/ui/listen/ListenEditorDatensatzDialog.h"

// The keys of the text, one by one; a character beyond ASCII (an umlaut) comes as the text of its key.
inline void ZeichenTippen(QWidget* feld, const std::string& text) {
    for (const QChar c : AnsiZuQString(text)) {
        if (c.unicode() < 128) {
            QTest::keyClick(feld, c.toLatin1());
            continue;
        }
        QTest::sendKeyEvent(QTest::Press, feld, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, feld, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

inline void FeldTippen(QLineEdit* edit, const std::string& text) {
    edit->setFocus();
    edit->selectAll();
    if (text.empty()) QTest::keyClick(edit, Qt::Key_Delete);
    ZeichenTippen(edit, text);
}

inline void FeldTippen(QComboBox* box, const std::string& text) {
    box->lineEdit()->selectAll();
    if (text.empty()) QTest::keyClick(box->lineEdit(), Qt::Key_Delete);
    ZeichenTippen(box->lineEdit(), text);
}

inline void FeldTippen(QPlainTextEdit* memo, const std::string& text) {
    memo->selectAll();
    if (text.empty()) QTest::keyClick(memo, Qt::Key_Delete);
    ZeichenTippen(memo, text);
}

inline std::string FeldText(const QLineEdit* edit) {
    return QStringZuAnsi(edit->text());
}

// Answers the dialogs of class D with the function; other questions with OK, their texts in Meldungen.
template <class D>
class DatensatzDialogAntwort {
public:
    explicit DatensatzDialogAntwort(std::function<int(D&)> antwort)
        : FAntworter([this, antwort = std::move(antwort)](TModalAnfrage& a) {
              if (auto* d = qobject_cast<D*>(a.Dialog)) {
                  ++Aufrufe;
                  return antwort(*d);
              }
              Meldungen.push_back(a.Text);
              return static_cast<int>(mrOk);
          }) {}
    int Aufrufe = 0;
    std::vector<std::string> Meldungen;

private:
    ModalAntworter FAntworter;
};

// The caption and the marks of the mode.
inline void ModusPruefen(TListenEditorDatensatzDialog& d, const std::string& titel, bool nurAnsicht) {
    EXPECT_EQ(QStringZuAnsi(d.windowTitle()), titel + (nurAnsicht ? " ansehen" : " bearbeiten"));
    EXPECT_EQ(d.ButtonOK->isEnabled(), !nurAnsicht) << titel;
    EXPECT_EQ(d.LabelNurAnsicht->isVisibleTo(&d), nurAnsicht) << titel;
    EXPECT_EQ(QStringZuAnsi(d.LabelNurAnsicht->text()), "Nur zur Ansicht");
}

// In view-only mode: OK does nothing, the next-record button steps without confirming.
inline int NurAnsichtWeiter(TListenEditorDatensatzDialog& d) {
    d.ButtonOK->click();
    EXPECT_EQ(d.result(), 0);
    d.ButtonNaechster->click();
    EXPECT_EQ(d.Navigation, 2);
    return d.result();
}
