#pragma once
// Stands in for the line outputs' picture viewer while a test runs: keeps every plan the shell hands over
// and shows it in a plain window of its own, so that screenshots show what the viewer would get.
#include <QtGui/QPixmap>
#include <QtWidgets/QLabel>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/system/Text1252.h"
#include "shell/ui/dienste/LinienausgabeDienste.h"

class StationsplanFensterFaenger {
public:
    StationsplanFensterFaenger() : alt_(LinienausgabeDienste().ZugangsplanFormZeigen) {
        LinienausgabeDienste().ZugangsplanFormZeigen = [this](const TZugangsplanAuftrag& a) -> QWidget* {
            Auftraege.push_back(a);
            auto fenster = std::make_unique<QLabel>();
            fenster->setWindowTitle(AnsiZuQString(a.Caption));
            fenster->setPixmap(QPixmap::fromImage(a.Bild));
            fenster->adjustSize();
            fenster->show();
            Fenster.push_back(std::move(fenster));
            return Fenster.back().get();
        };
    }
    ~StationsplanFensterFaenger() { LinienausgabeDienste().ZugangsplanFormZeigen = alt_; }
    StationsplanFensterFaenger(const StationsplanFensterFaenger&) = delete;
    StationsplanFensterFaenger& operator=(const StationsplanFensterFaenger&) = delete;

    std::vector<TZugangsplanAuftrag> Auftraege;
    std::vector<std::unique_ptr<QLabel>> Fenster;

private:
    std::function<QWidget*(const TZugangsplanAuftrag&)> alt_;
};
