#pragma once
// A printer for the printout tests of departure and arrival plans: every page is a recording surface of
// A4 at 254 dots per inch (one dot is 0.1 mm, so a position in cm is 100 dots), kept with what was drawn on
// it; and a progress window that records its messages and cancels on a condition.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/druck/Canvas.h"
#include "foundation/druck/DruckAusgabe.h"
#include "foundation/druck/DruckObjekte.h"
#include "foundation/druck/EnhCanvas.h"
#include "tests/common/AufzeichnenderCanvas.h"
#include "timetable/GlobaleObjekte.h"

class AbAnPlanAufzeichnung : public TDruckAusgabe {
public:
    static constexpr int Breite = 2100;
    static constexpr int Hoehe = 2970;

    void SetTitle(const std::string& titel) override { Titel = titel; }
    void SetOrientation(int ausrichtung) override { Ausrichtung = ausrichtung; }
    void SetCopies(int) override {}
    void BeginDoc() override {
        ++Auftraege;
        Seite();
    }
    void EndDoc() override {
        Schliessen();
        Beendet = true;
    }
    void Abort() override {
        Schliessen();
        Abgebrochen = true;
    }
    void NewPage() override { Seite(); }
    int PageWidth() const override { return Breite; }
    int PageHeight() const override { return Hoehe; }
    TEnhCanvas& DruckCanvas() override { return *enh_; }

    std::vector<std::unique_ptr<AufzeichnenderCanvas>> Seiten;
    std::string Titel;
    int Ausrichtung = -1;
    int Auftraege = 0;
    bool Beendet = false;
    bool Abgebrochen = false;

    // Every text of every page joined by "|".
    std::string AlleTexte() const {
        std::string alle;
        for (const auto& s : Seiten) alle += s->AlleTexte();
        return alle;
    }

private:
    void Seite() {
        Schliessen();
        Seiten.push_back(std::make_unique<AufzeichnenderCanvas>(Breite, Hoehe, 254));
        canvas_ = std::make_unique<TCanvas>(Seiten.back().get(), false);
        canvas_->Begin();
        enh_ = std::make_unique<TEnhCanvas>(canvas_.get(), SpecialCharacters);
    }
    void Schliessen() {
        enh_.reset();
        if (canvas_) canvas_->End();
        canvas_.reset();
    }
    std::unique_ptr<TCanvas> canvas_;
    std::unique_ptr<TEnhCanvas> enh_;
};

class AbAnPlanTestFortschritt : public TDruckFortschritt {
public:
    void MeldungSetzen(const std::string& text) override {
        Meldungen.push_back(text);
        if (Abbrechen && Abbrechen(text)) abgebrochen_ = true;
    }
    bool IstAbgebrochen() const override { return abgebrochen_; }

    std::vector<std::string> Meldungen;
    std::function<bool(const std::string&)> Abbrechen;

private:
    bool abgebrochen_ = false;
};
