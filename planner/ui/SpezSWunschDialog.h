#pragma once
// "Weitere Sonderwünsche": four switches of the search engine, for internal use and tests.
#include <QtWidgets/QDialog>

#include "planner/anfrage/Sonderwunsche.h"

class QCheckBox;

class TSpezSWunschDialog : public QDialog {
    Q_OBJECT

public:
    explicit TSpezSWunschDialog(QWidget* parent = nullptr);

    QCheckBox* CheckBoxNurUSAR;
    QCheckBox* CheckBoxKeinUmstiegRuckrichtung;
    QCheckBox* CheckBoxKeinUmstiegBusSchiff;
    QCheckBox* CheckBoxKeineRueckwaertssuche;
    TSonderwunsche Sonderwunsche;
};

// Shows the dialog with a copy of the wishes; on OK the four switches are read into the copy and the copy
// is copied back (true); on Cancel nothing changes (false).
bool SpezSonderwunscheBearbeiten(QWidget* owner, TSonderwunsche& wunsche);
