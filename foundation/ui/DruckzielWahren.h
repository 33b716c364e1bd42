#pragma once
// TDruckzielWahren keeps the printer's output (format and file) as it was before a print dialog and puts
// it back when the job is over: a file chosen in the dialog serves that one job, so a later print without
// the dialog goes to the default printer (or fails for lack of one) instead of overwriting that file.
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
};
