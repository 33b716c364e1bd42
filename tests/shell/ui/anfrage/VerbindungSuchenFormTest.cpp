// The search window on the sample timetable system: a search shows its marks while it runs and ends with
// the journeys, "Suche abbrechen" ends it at once, "Teilschritt beenden" during method A lets method B go on;
// a mark repaints its own label alone.
#include <gtest/gtest.h>

#include <QtCore/QPointer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "foundation/druck/ProgrammSchriften.h"
#include "foundation/druck/SchriftNamen.h"
#include "foundation/druck/TmpFont.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Pfade.h"
#include "foundation/system/Text1252.h"
#include "planner/anfrage/Fahrtwunsch.h"
#include "planner/fahrt/Fahrt.h"
#include "planner/fahrt/Fahrten.h"
#include "planner/grund/PlanerUmgebung.h"
#include "planner/methode_b/LinKombi.h"
#include "settings/QuoradaEinstellungen.h"
#include "settings/ablage/Programmstart.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "shell/anfrage/ErgebnisAusgabe.h"
#include "shell/start/FahrplansystemLader.h"
#include "shell/ui/anfrage/FensterSuchTreiber.h"
#include "shell/ui/anfrage/UhrzeitDatumHinweisDialog.h"
#include "shell/ui/anfrage/VerbindungSuchenForm.h"
#include "tests/common/Bildschirmfoto.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/TestOrdner.h"
#include "tests/planner/LaufendeUhr.h"
#include "tests/shell/BeispielGlobaleObjekte.h"
#include "timetable/GlobaleObjekte.h"

namespace {

// The sample system of the build folder loaded into the global objects, and a request on it.
class VerbindungSuchenFormTest : public ::testing::Test {
protected:
    // Loaded first, freed last: every other member may use the global objects.
    BeispielGlobaleObjekte beispiel{BeispielOrdner()};

    void SetUp() override {
        wunsch = BeispielWunsch(umgebung);
        altePumpe = EreignisPumpeSetzen([this] {
            QCoreApplication::processEvents();
            if (BeimPumpen) BeimPumpen();
        });
    }
    void TearDown() override {
        EreignisPumpeSetzen(altePumpe);
        wunsch.reset();
    }

    int Suchen(TVerbindungSuchenForm& form) {
        form.Zurucksetzen();
        form.Fahrtwunsch = wunsch.get();
        form.AlteKombinationen = &alte;
        form.FertigeKombinationen = &fertige;
        form.Fahrten = &fahrten;
        form.show();
        return form.Suchen(0, false);
    }

    TPlanerUmgebung umgebung;
    std::unique_ptr<TFahrtwunsch> wunsch;
    TAlteKombinationenListe alte;
    TFertigeKombinationen fertige;
    TFahrten fahrten;
    std::function<void()> BeimPumpen;

private:
    TPumpFunktion altePumpe;
};

}  // namespace

TEST_F(VerbindungSuchenFormTest, ZeigtDieMarkenWaehrendDerSucheUndFindetDieFahrten) {
    TVerbindungSuchenForm form(umgebung);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Suchen"));
    bool fotografiert = false;
    BeimPumpen = [&] {
        // The check of the second pass is running: the first pass has its mark.
        if (!fotografiert && form.LabelPrufenStatus->text() == SuchMarkeText(smLaeuft) &&
            !form.LabelLinienAnz[0]->text().isEmpty() &&
            form.LabelLinienAnz[0]->text() != SuchMarkeText(smOffen)) {
            const QImage bild = Bildschirmfoto(form, "VerbindungSuchenForm");
            EXPECT_GT(bild.width(), 100);
            EXPECT_EQ(form.LabelSuchenStatus->text(), SuchMarkeText(smFertig));
            fotografiert = true;
        }
    };
    Suchen(form);
    EXPECT_TRUE(fotografiert);
    EXPECT_FALSE(form.Abbruch());
    EXPECT_EQ(form.KombiGrenze(), 80);
    ASSERT_GT(fahrten.Count(), 0);
    const TFahrt& beste = *fahrten.GetItem(0);
    EXPECT_EQ(beste.TeilFahrten.GetItem(beste.TeilFahrten.Count() - 1)->TFZielzeit, 955);
    EXPECT_EQ(form.LabelRechnenStatus->text(), SuchMarkeText(smFertig));
    EXPECT_FALSE(form.PanelJobs->isVisible());
}

TEST_F(VerbindungSuchenFormTest, SucheAbbrechenBeendetSieSofort) {
    TVerbindungSuchenForm form(umgebung);
    int pumpen = 0;
    BeimPumpen = [&] {
        if (++pumpen == 1) QTest::mouseClick(form.ButtonAbbrechen, Qt::LeftButton);
    };
    Suchen(form);
    EXPECT_TRUE(form.Abbruch());
    EXPECT_EQ(fahrten.Count(), 0);
    EXPECT_LT(pumpen, 10);
}

TEST_F(VerbindungSuchenFormTest, TeilschrittBeendenWaehrendMethodeALaesstMethodeBWeitersuchen) {
    TVerbindungSuchenForm form(umgebung);
    // The A* search lets events run at every expansion, so the click comes while it runs. Then the clock
    // stands still: method B goes on without pumping at every step (which took most of the test's time).
    TLaufendeUhr uhr;
    int imAStern = 0;
    bool geklickt = false;
    BeimPumpen = [&] {
        if (form.LabelSuchenStatus->text() == SuchMarkeText(smAStern)) ++imAStern;
        if (!geklickt && imAStern == 2) {
            QTest::mouseClick(form.ButtonUberspringen, Qt::LeftButton);
            geklickt = true;
            uhr.Anhalten();
        }
    };
    Suchen(form);
    EXPECT_TRUE(geklickt);
    EXPECT_FALSE(form.Abbruch());
    EXPECT_GT(fahrten.Count(), 0);
}

TEST_F(VerbindungSuchenFormTest, EineDiagnoseZeigtDenHinweisMitDerStarthaltestelle) {
    // At three on a Sunday morning nothing leaves Rabenwald Hbf within the search window.
    wunsch->Start->Nummer = 1;
    wunsch->Ziel->Nummer = 27;
    wunsch->Zeit1 = wunsch->Zeit2 = 300;
    wunsch->Fahrttag.Datum = DatumKodieren(2026, 3, 15);
    wunsch->Fahrttag.AusKalenderLaden(umgebung);
    std::vector<int> codes;
    std::string zeilen;
    ModalAntworter antworter([&](TModalAnfrage& a) {
        if (auto* hinweis = qobject_cast<TUhrzeitDatumHinweisDialog*>(a.Dialog)) {
            codes.push_back(hinweis->Code());
            for (const std::string& z : hinweis->Zeilen()) zeilen += z + "\n";
        }
        return static_cast<int>(mrOk);
    });
    TVerbindungSuchenForm form(umgebung);
    EXPECT_EQ(Suchen(form), 3);
    ASSERT_FALSE(codes.empty());
    EXPECT_EQ(codes.front(), 23);
    EXPECT_NE(zeilen.find("Rabenwald Hbf"), std::string::npos) << zeilen;
}

// The program's driver keeps the owner's search window between runs, hidden, and a later run begins with
// every pass mark at "not yet run"; a driver without an owner frees its own window.
TEST_F(VerbindungSuchenFormTest, DerTreiberBehaeltDasFensterDesEigentuemers) {
    DesktopEinstellungen->ASternVerwenden = false;
    DesktopEinstellungen->QdAlgorithmusVerwenden = true;
    QWidget hauptfenster;
    TErgebnisListe ausgabe;
    TVerbindungSuchenForm* erstes = nullptr;
    {
        TFensterSuchTreiber treiber(umgebung, &hauptfenster);
        erstes = &treiber.Form();
        treiber.Suchen(*wunsch, alte, fertige, ausgabe.Fahrten, ausgabe, 0);
        EXPECT_TRUE(erstes->isVisible());
        EXPECT_GT(ausgabe.Fahrten.Count(), 0);
        EXPECT_NE(erstes->LabelLinienAnz[0]->text(), SuchMarkeText(smOffen)) << "method B ran passes";
    }
    EXPECT_FALSE(erstes->isVisible());
    {
        TFensterSuchTreiber treiber(umgebung, &hauptfenster);
        EXPECT_EQ(&treiber.Form(), erstes);
        treiber.Form().Zurucksetzen();
        for (QLabel* l : treiber.Form().LabelLinienAnz) EXPECT_EQ(l->text(), SuchMarkeText(smOffen));
        EXPECT_TRUE(treiber.Form().LabelLinienAnzX->text().isEmpty());
    }
    EXPECT_EQ(hauptfenster.findChildren<TVerbindungSuchenForm*>().size(), 1);

    QPointer<TVerbindungSuchenForm> eigenes;
    {
        TFensterSuchTreiber treiber(umgebung, nullptr);
        eigenes = &treiber.Form();
        EXPECT_NE(eigenes.data(), erstes);
    }
    EXPECT_TRUE(eigenes.isNull());
}

// A mark that changes while the window shows repaints its own label and nothing else: the window is not laid
// out anew (every label keeps its place and size) and no other label is painted again.
TEST_F(VerbindungSuchenFormTest, EineMarkeMaltNurIhrLabel) {
    // The marks in the program's marks font, as the program installs it at its start.
    ASSERT_EQ(ProgrammSchriftenInstallieren(ProgrammVerzeichnis, *TmpFont1, *TmpFont2, *TmpFont3, false), "");
    ASSERT_TRUE(SchriftVorhanden("Wingdings"));
    TVerbindungSuchenForm form(umgebung);
    form.show();
    QApplication::processEvents();
    const QList<QLabel*> labels = form.findChildren<QLabel*>();
    std::map<QLabel*, QRect> plaetze;
    for (QLabel* l : labels) plaetze[l] = l->geometry();
    struct TMalZaehler : QObject {
        std::map<QObject*, int> Gemalt;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::Paint) ++Gemalt[o];
            return false;
        }
    } zaehler;
    for (QLabel* l : labels) l->installEventFilter(&zaehler);
    const std::pair<QLabel*, TSuchMarke> schritte[] = {
        {form.LabelSuchenStatus, smAStern},      {form.LabelSuchenStatus, smLaeuft},
        {form.LabelSuchenStatus, smFertig},      {form.LabelPrufenStatus, smLaeuft},
        {form.LabelRechnenStatus, smFertig},     {form.LabelLinienAnz[0], smNeueFahrten},
        {form.LabelLinienAnz[1], smNichtsNeues}, {form.LabelSuchenStatus, smLeer}};
    for (const auto& [label, marke] : schritte) {
        zaehler.Gemalt.clear();
        SuchMarkeZeigen(label, marke);
        QApplication::processEvents();
        EXPECT_EQ(label->text(), SuchMarkeText(marke));
        for (QLabel* l : labels) {
            EXPECT_EQ(l->geometry(), plaetze[l])
                << QStringZuAnsi(l->objectName()) << " after " << QStringZuAnsi(label->objectName());
            if (l != label) {
                EXPECT_EQ(zaehler.Gemalt[l], 0) << QStringZuAnsi(l->objectName()) << " painted again";
            }
        }
    }
    Bildschirmfoto(form, "VerbindungSuchenForm_Marken");
}

// A mark label paints the picture of its mark, which the window made when it was made, and a label of a
// fixed text the picture of its text, made when the window was first shown: each mark in every mark label,
// and each fixed text, looks exactly as a plain label of the same font and size shows it.
TEST_F(VerbindungSuchenFormTest, EineMarkeSiehtAusWieIhrZeichen) {
    ASSERT_EQ(ProgrammSchriftenInstallieren(ProgrammVerzeichnis, *TmpFont1, *TmpFont2, *TmpFont3, false), "");
    TVerbindungSuchenForm form(umgebung);
    form.show();
    QApplication::processEvents();
    const TSuchMarke marken[] = {smOffen, smAStern, smLaeuft, smFertig, smNichtsNeues, smNeueFahrten, smLeer};
    for (QLabel* label :
         {form.LabelSuchenStatus, form.LabelRechnenStatus, form.LabelLinienAnz[0], form.LabelLinienAnz[9]}) {
        for (TSuchMarke marke : marken) {
            SuchMarkeZeigen(label, marke);
            if (marke != smLeer) {
                ASSERT_EQ(form.MarkenBilder().count(label->text()), 1u) << static_cast<int>(marke);
                EXPECT_EQ(form.MarkenBilder().at(label->text()).deviceIndependentSize(),
                          QSizeF(label->size()));
            }
            QLabel schlicht(&form);
            schlicht.setFont(label->font());
            schlicht.setFixedSize(label->size());
            schlicht.setText(label->text());
            EXPECT_EQ(label->grab().toImage(), schlicht.grab().toImage())
                << QStringZuAnsi(label->objectName()) << " mark " << static_cast<int>(marke);
        }
    }
    form.hide();
    form.show();
    QApplication::processEvents();
    for (const char* name : {"Label1", "Label2", "Label3", "Label4"}) {
        QLabel* label = form.findChild<QLabel*>(QString::fromLatin1(name));
        ASSERT_NE(label, nullptr) << name;
        QLabel schlicht(label->text(), &form);
        schlicht.setFixedSize(label->size());
        EXPECT_EQ(label->grab().toImage(), schlicht.grab().toImage()) << name;
    }
}
