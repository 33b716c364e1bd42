#pragma once
// The result window's lower list "ListBoxFahrt": the selected journey row by row, owner-drawn. Each row holds
// only its code (shell/fahrt/FahrtDetailzeilen.h); the painting builds the visible row from the code and the
// journey's points. A transfer row carries a small button that asks for the transfer-time menu.
#include <QtWidgets/QListWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shell/fahrt/FahrtDetailzeilen.h"
#include "shell/fahrt/ListBoxButtons.h"

class QPainter;
#include "planner/fahrt/Fahrt.h"

class TFahrtDetailListe : public QListWidget {
public:
    explicit TFahrtDetailListe(QWidget* parent = nullptr);

    // Clears the rows and the buttons and, for a journey with points, adds the codes; each transfer row
    // gets its button. Without a journey the list stays empty.
    // The points come from the display model when one is given (else from the journey's legs).
    void Detailzeilen(const TFahrt* fahrt, const TDetailOptionen& optionen, const TDetailDaten* daten = nullptr);
    std::vector<std::string> Codes() const;
    // The point number of the selected "P" row after row 0, else 0.
    int GewaehlterPunkt() const;
    // The arrival and departure around the selected transfer row, 0 and 0 when none is selected.
    void GewaehlterUmstieg(int& an, int& ab) const;

    // The ticks that decide what rows show.
    bool Tarif = false;
    bool Mobilitaet = false;
    bool LinienfarbenVerwenden = true;
    // Whether the transfer-time actions are offered (the buttons are painted only then).
    bool UmstiegsknoepfeZeigen = false;
    // The explanation lines of the travel-time row, filled while that row is painted.
    std::vector<std::string> Distanzinfo;
    TListBoxButtons Umstiegsknoepfe;
    // The transfer button was released inside itself: the transfer-time menu opens at the point.
    std::function<void(const QPoint&)> UmstiegsmenueOeffnen;

    const TDetailDaten& Daten() const { return FDaten; }
    void ListBoxFahrtDrawItem(QPainter& painter, int zeile, const QRect& rechteck, bool ausgewaehlt);

protected:
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;

private:
    // A row being painted: the canvases, its rectangle, the width of an "x", and whether it has the focus.
    struct TZeilenMalen {
        class TEnhCanvas& Enh;
        QPainter& Painter;
        const QRect& R;
        int W;
        bool Fokus;
    };
    void PunktZeichnen(const TZeilenMalen& z, int n);
    std::string PunktName(const TZeilenMalen& z, int n, char buchstabe) const;
    void AbfahrtZeichnen(const TZeilenMalen& z, int n, int x, int minuten);
    void UmstiegZeichnen(const TZeilenMalen& z, int zeile, int n, bool ausgewaehlt);
    void TarifzeileZeichnen(const TZeilenMalen& z, const std::string& art, bool farben);
    void LinienBadge(QPainter& painter, const TDetailPunkt& p, int rechts, const QRect& r);

    TDetailDaten FDaten;
    std::unique_ptr<TFahrt> FFahrt;  // a copy: the list may lose the journey while its rows show
    TDetailOptionen FOptionen;
};
