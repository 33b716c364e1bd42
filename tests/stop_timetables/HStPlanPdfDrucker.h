#pragma once
// A printer for the print runs of stop timetables that writes every job into a PDF file of its own in a
// folder, named and titled by the job's title (as a file printer does), and a progress window that
// records its messages and cancels on a condition. Abort leaves no file. For a run whose files no check
// reads, the pages can be drawn on a recording surface of the same size and resolution instead
// (OhneDateien): Qt's PDF writer allocates two 10 MB buffers per page, which under the address sanitizer
// cost most of a long run's time.
#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtGui/QPageLayout>
#include <QtGui/QPageSize>
#include <QtGui/QPdfWriter>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/druck/Canvas.h"
#include "foundation/druck/DruckAusgabe.h"
#include "foundation/druck/DruckObjekte.h"
#include "foundation/druck/EnhCanvas.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/Text1252.h"
#include "stop_timetables/zeichnen/HStPlanZeichnung.h"
#include "tests/common/AufzeichnenderCanvas.h"
#include "timetable/GlobaleObjekte.h"

class HStPlanPdfDrucker : public TDruckAusgabe {
public:
    explicit HStPlanPdfDrucker(std::filesystem::path ordner) : ordner_(std::move(ordner)) {}

    void SetTitle(const std::string& titel) override { titel_ = titel; }
    void SetOrientation(int ausrichtung) override { quer_ = ausrichtung == 1; }
    void SetCopies(int) override {}
    void BeginDoc() override {
        const int dpi = HStPlanEinheitenProCm * 254 / 100;
        const QPageLayout seite(QPageSize(QPageSize::A4),
                                quer_ ? QPageLayout::Landscape : QPageLayout::Portrait,
                                QMarginsF(0, 0, 0, 0));
        QPaintDevice* geraet = nullptr;
        if (OhneDateien) {
            const QRect pixel = seite.paintRectPixels(dpi);
            flaeche_ = std::make_unique<AufzeichnenderCanvas>(pixel.width(), pixel.height(), dpi);
            geraet = flaeche_.get();
        } else {
            const std::filesystem::path datei = Datei(titel_);
            pdf_ = std::make_unique<QPdfWriter>(QString::fromStdString(datei.string()));
            pdf_->setResolution(dpi);
            pdf_->setPageLayout(seite);
            pdf_->setTitle(AnsiZuQString(titel_));
            geraet = pdf_.get();
        }
        canvas_ = std::make_unique<TCanvas>(geraet, false);
        if (!canvas_->Begin()) throw EQdException("Der Druckauftrag konnte nicht gestartet werden.");
        enh_ = std::make_unique<TEnhCanvas>(canvas_.get(), SpecialCharacters);
        ++Auftraege;
        Titel.push_back(titel_);
    }
    void EndDoc() override {
        Schliessen();
        if (!OhneDateien) Dateien.push_back(Datei(titel_));
    }
    void Abort() override {
        Schliessen();
        if (!OhneDateien) std::filesystem::remove(Datei(titel_));
        ++Abgebrochen;
    }
    void NewPage() override {
        if (pdf_) pdf_->newPage();
        ++Seiten;
    }
    int PageWidth() const override { return pdf_ ? pdf_->width() : flaeche_ ? flaeche_->width() : 0; }
    int PageHeight() const override { return pdf_ ? pdf_->height() : flaeche_ ? flaeche_->height() : 0; }
    TEnhCanvas& DruckCanvas() override { return *enh_; }

    std::filesystem::path Datei(const std::string& titel) const { return ordner_ / (titel + ".pdf"); }

    bool OhneDateien = false;  // pages drawn on a recording surface, no file written
    int Auftraege = 0;
    int Abgebrochen = 0;
    int Seiten = 0;  // new pages started
    std::vector<std::string> Titel;
    std::vector<std::filesystem::path> Dateien;  // the files of the jobs ended

private:
    void Schliessen() {
        enh_.reset();
        if (canvas_) canvas_->End();
        canvas_.reset();
        pdf_.reset();
        flaeche_.reset();
    }

    std::filesystem::path ordner_;
    std::string titel_;
    bool quer_ = false;
    std::unique_ptr<QPdfWriter> pdf_;
    std::unique_ptr<AufzeichnenderCanvas> flaeche_;
    std::unique_ptr<TCanvas> canvas_;
    std::unique_ptr<TEnhCanvas> enh_;
};

// A progress window that records its messages; it counts as cancelled once abbrechen says so.
class HStPlanTestFortschritt : public TDruckFortschritt {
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

#include "stop_timetables/lauf/HStPlaeneDrucken.h"

// The window side of a print run in a test: the PDF printer, a recording progress window, the print
// dialog's answer and the disabling recorded.
class HStPlanTestFenster : public THStPlanDruckFenster {
public:
    explicit HStPlanTestFenster(std::filesystem::path ordner) : Drucken(std::move(ordner)) {}

    TDruckAusgabe& Drucker() override { return Drucken; }
    bool DruckerWaehlen() override {
        ++DruckDialoge;
        return DruckDialogOk;
    }
    TDruckFortschritt& FortschrittOeffnen() override {
        ++FortschrittGeoeffnet;
        return Fortschritt;
    }
    void FortschrittTitel(const std::string& titel) override { Titel.push_back(titel); }
    void FortschrittSchliessen() override { ++FortschrittGeschlossen; }
    void FensterSperren(bool gesperrt) override { Gesperrt.push_back(gesperrt); }

    HStPlanPdfDrucker Drucken;
    HStPlanTestFortschritt Fortschritt;
    bool DruckDialogOk = true;
    int DruckDialoge = 0;
    int FortschrittGeoeffnet = 0;
    int FortschrittGeschlossen = 0;
    std::vector<std::string> Titel;
    std::vector<bool> Gesperrt;
};
