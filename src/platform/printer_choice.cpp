#include "platform/printer_choice.h"

#include <string>

#include "platform/command_printer.h"
#include "platform/device_printer.h"

namespace treeloom {

std::unique_ptr<PrinterPort> ChoosePrinterPort(const char* setting) {
  std::string text = setting != nullptr ? setting : "";
  if (text.empty()) return std::make_unique<DevicePrinter>(kDefaultPrinterPath);
  if (text.front() == '|') return std::make_unique<CommandPrinter>(text.substr(1));
  return std::make_unique<DevicePrinter>(text);
}

}  // namespace treeloom
