#pragma once
// TDruckzielWahren keeps the printer's output (format and file) and its document name as they were before a
// print job and puts them back when the job is over: a file chosen in the job's print dialog serves that one
// job, so a later print without the dialog goes to the default printer (or, without one, through the print
// dialog again) instead of overwriting that file; and the job's title, which the job sets before its dialog
// so that the dialog proposes it as the PDF file's name, is not proposed to the next job.
#include <string>

class TEnhPrinter;

class TDruckzielWahren {
public:
    explicit TDruckzielWahren(TEnhPrinter& drucker);
    ~TDruckzielWahren();
    TDruckzielWahren(const TDruckzielWahren&) = delete;
    TDruckzielWahren& operator=(const TDruckzielWahren&) = delete;

private:
    TEnhPrinter& drucker_;
    int format_ = 0;
    std::string datei_;  // UTF-8 path
    std::string titel_;  // UTF-8
};

// The print dialog of one job through the modal seam: the job's title goes to the printer first, so that the
// dialog proposes it as the name of a PDF file. A command that prints without asking passes mitDialog false:
// its job then gets the dialog only when the printer has nowhere to go (no printer installed, no file
// chosen), so that it reaches the dialog's PDF printer. True when the job may start; false when the dialog
// was cancelled, or confirmed without a target, which the message KeinDruckerMeldung then says.
bool DruckdialogFuerAuftrag(TEnhPrinter& drucker, const std::string& titel, bool mitDialog = true);
