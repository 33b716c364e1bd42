#pragma once
// The picture viewer of the station plans: the plan picture in a scrollable view, a print button that writes
// the plan to a PDF file, and "S&chließen". Modeless; frees itself when closed.
#include <QtGui/QImage>
#include <QtWidgets/QDialog>
#include <string>

class QLabel;
class QPushButton;
class QScrollArea;

class TZugangsplanForm : public QDialog {
    Q_OBJECT
public:
    TZugangsplanForm(const QImage& bild, const std::string& caption, const std::string& dokumentTitel,
                     QWidget* parent = nullptr);

    const QImage& Bild() const { return FBild; }
    QLabel* ImagePlan;
    QScrollArea* ScrollBox;
    QPushButton* ButtonDrucken;
    QPushButton* ButtonSchliessen;

    // Asks for a PDF file (through the modal seam) and prints the plan into it.
    void ButtonDruckenClick();

private:
    QImage FBild;
    std::string FDokumentTitel;
};

// Opens the plan of the stop in a modeless viewer; nullptr (after a message) when there is none.
TZugangsplanForm* ZugangsplanZeigen(std::int32_t nr, const std::string& datenOrdner,
                                    QWidget* owner = nullptr);
TZugangsplanForm* AbfahrtsbereichePlanZeigen(std::int32_t nr, const std::string& datenOrdner,
                                             QWidget* owner = nullptr);
