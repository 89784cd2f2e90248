#pragma once
// Which printer port the program writes to: the setting (the environment variable
// TREELOOM_PRINTER) names a path or, after "|", a command; without it, /dev/lp0.

#include <memory>

#include "platform/printer_port.h"

namespace treeloom {

inline constexpr const char* kDefaultPrinterPath = "/dev/lp0";
inline constexpr const char* kPrinterVariable = "TREELOOM_PRINTER";

// setting may be null or empty (the default printer).
std::unique_ptr<PrinterPort> ChoosePrinterPort(const char* setting);

}  // namespace treeloom
