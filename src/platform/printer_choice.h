#pragma once
// Which printer port the program writes to: the setting (the environment variable
// TREELOOM_PRINTER) names a path or, after "|", a command; without it, /dev/lp0.

#include <memory>
#include <optional>

#include "platform/printer_port.h"

namespace treeloom {

inline constexpr const char* kDefaultPrinterPath = "/dev/lp0";
inline constexpr const char* kPrinterVariable = "TREELOOM_PRINTER";
inline constexpr const char* kPrinterCodesVariable = "TREELOOM_PRINTER_CODES";

// The printer codes a setting names: "text", or "escp" and null or empty for the default; nothing
// for any other text.
std::optional<PrinterCodes> PrinterCodesNamed(const char* setting);

// setting may be null or empty (the default printer). With PrinterCodes::Text the port says so
// (Codes()) and the reports send it plain text.
std::unique_ptr<PrinterPort> ChoosePrinterPort(const char* setting,
                                               PrinterCodes codes = PrinterCodes::EscP);

}  // namespace treeloom
