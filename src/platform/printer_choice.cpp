/*
 * Builds the printer port in two steps: the setting's text picks a device or a command, then a
 * wrapper goes round that port when plain text is wanted, changing only what Codes() answers.
 */
#include "platform/printer_choice.h"

#include <string>

#include "platform/command_printer.h"
#include "platform/device_printer.h"

namespace treeloom {

namespace {

// A port that takes plain text: the bytes pass as they come, the port only says what it takes.
class PlainTextPrinter : public PrinterPort {
 public:
  explicit PlainTextPrinter(std::unique_ptr<PrinterPort> port) : port_(std::move(port)) {}
  bool Send(std::string_view bytes) override { return port_->Send(bytes); }
  // Must be forwarded: the base class's EndJob returns true without ending anything, so the
  // wrapped port's job would stay open.
  bool EndJob() override { return port_->EndJob(); }
  std::string Name() const override { return port_->Name(); }
  PrinterCodes Codes() const override { return PrinterCodes::Text; }
  std::string StartFailure() const override { return port_->StartFailure(); }

 private:
  std::unique_ptr<PrinterPort> port_;
};

std::unique_ptr<PrinterPort> PortOf(const std::string& text) {
  // Tested first because front() needs a non-empty text.
  if (text.empty()) return std::make_unique<DevicePrinter>(kDefaultPrinterPath);
  // "|lp -o raw" runs "lp -o raw"; a space after the bar stays in the command.
  if (text.front() == '|') return std::make_unique<CommandPrinter>(text.substr(1));
  return std::make_unique<DevicePrinter>(text);
}

}  // namespace

std::optional<PrinterCodes> PrinterCodesNamed(const char* setting) {
  const std::string text = setting != nullptr ? setting : "";
  // Only these two spellings match: "Escp" gives nothing.
  if (text.empty() || text == "escp" || text == "ESCP") return PrinterCodes::EscP;
  if (text == "text" || text == "TEXT") return PrinterCodes::Text;
  return std::nullopt;
}

std::unique_ptr<PrinterPort> ChoosePrinterPort(const char* setting, PrinterCodes codes) {
  std::unique_ptr<PrinterPort> port = PortOf(setting != nullptr ? setting : "");
  if (codes == PrinterCodes::Text) return std::make_unique<PlainTextPrinter>(std::move(port));
  return port;
}

}  // namespace treeloom
