#pragma once
// The survey commands of the main window's menu "&QLM": each chooses its files, runs one evaluation and
// offers to save the result. The owner is the main window (for the short notice).
class QWidget;

void ActionQLMFahrtenAusVDVExecute(QWidget* owner);
void ActionQLMAnrufFahrtenEinlesenExecute(QWidget* owner);
void ActionQLMEinsteigerHEinlesenExecute(QWidget* owner);
void ActionQLMFahrtenlisteWTageZusammenfassenExecute(QWidget* owner);
void ActionQLMZahlungZuAuftrageHinzufugenExecute(QWidget* owner);
void ActionQLMSQQKMZExecute(QWidget* owner);
void ActionQLMSQQYVTExecute(QWidget* owner);
void ActionQLMAbAnListeWQDExecute(QWidget* owner);
