#pragma once
// The sample timetable system of the build folder loaded into the global objects, and the data of the
// editing dialogs filled from its plans as the line-timetable window fills them.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <memory>
#include <string>

#include "foundation/system/Text1252.h"
#include "tests/common/Bildschirmfoto.h"
#include "tests/common/NichtsAbgeschnitten.h"
#include "tests/common/TestOrdner.h"
#include "tests/shell/BeispielGlobaleObjekte.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/grund/LinienName.h"
#include "timetable/haltestellen/Haltestelle.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "timetable/plaene/LinienPlan.h"
#include "timetable_window/editor/FahrtAttributeEingebenDaten.h"
#include "timetable_window/editor/GrunddatenEingebenDaten.h"
#include "timetable_window/editor/HStAttributeEingebenDaten.h"

class EditorDialogBeispiel : public ::testing::Test {
protected:
    std::shared_ptr<TLinienPlan> Plan(const std::string& linie, int vtag) {
        auto plan = Gesamtfahrplan->LinienPlanHolen(linie, vtag);
        EXPECT_TRUE(plan) << linie << "-" << vtag;
        return plan;
    }

    BeispielGlobaleObjekte beispiel{BeispielOrdner()};
};

inline TFahrtAttributeEingebenDaten FahrtAttributeAusPlan(const TLinienPlan& plan, int fahrt) {
    TFahrtAttributeEingebenDaten d;
    d.FahrtNr = fahrt;
    d.Attribut = plan.GetAttribute(fahrt);
    d.Flags = plan.FahrtByte[static_cast<std::size_t>(fahrt)];
    return d;
}

inline THStAttributeEingebenDaten HStAttributeAusPlan(const TLinienPlan& plan, int zeile) {
    THStAttributeEingebenDaten d;
    d.Zeile = zeile;
    const THaltestelle* h = plan.GetAnzeigeHaltestelle(zeile);
    d.HStName = h ? h->Name : std::string();
    d.Attribut = plan.HStAttribute.GetAttribut(zeile);
    d.Flags = plan.GetHStFlags(zeile);
    return d;
}

// The dialog of a modal request as the handler of the modal seam gets it, shown and laid out.
template <class D>
D* GezeigterDialog(TModalAnfrage& a) {
    auto* dialog = qobject_cast<D*>(a.Dialog);
    if (!dialog) return nullptr;
    dialog->show();
    QApplication::processEvents();
    return dialog;
}

// Replaces the text of an edit as a user does: select everything, type.
inline void Tippen(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, text);
}
inline void Tippen(QLineEdit* edit, const char* text) {
    Tippen(edit, AnsiZuQString(text));
}

// Takes the screenshot of the dialog and checks that nothing in it is clipped.
inline void Fotografieren(QWidget* dialog, const std::string& name) {
    const QImage bild = Bildschirmfoto(dialog, name);
    EXPECT_GT(BildFarben(bild), 3) << name;
    NichtsAbgeschnitten(dialog, name);
}
