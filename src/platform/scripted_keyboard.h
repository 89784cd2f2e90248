#pragma once
// A keyboard that plays back a script written as text: plain characters stand for themselves,
// and <Enter>, <Esc>, <Bs>, <Tab>, <F1>..<F10>, <PgDn>, <PgUp>, <Up>, <Down>, <Left>, <Right>,
// <Home>, <End>, <Ins>, <Del>, <Lt> (a literal "<") and <NN> (a decimal code) name other keys.
// Reading past the end of the script throws KeyScriptExhausted, so a test never hangs.

#include <deque>
#include <stdexcept>
#include <string_view>

#include "platform/keyboard.h"

namespace treeloom {

struct KeyScriptExhausted : std::runtime_error {
  KeyScriptExhausted() : std::runtime_error("key script exhausted") {}
};

class ScriptedKeyboard : public Keyboard {
 public:
  ScriptedKeyboard() = default;
  explicit ScriptedKeyboard(std::string_view script) { Add(script); }

  // Appends the keys of a script; throws std::invalid_argument on an unknown <name>.
  void Add(std::string_view script);
  int ReadKey() override;
  bool Empty() const { return codes_.empty(); }
  std::size_t Remaining() const { return codes_.size(); }

 private:
  std::deque<int> codes_;
};

}  // namespace treeloom
