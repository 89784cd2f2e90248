/*
 * Parses a text script into a queue of key codes and hands them out one per read. Add may be
 * called again to append, and ReadKey takes from the front. An extended key fills two entries, so
 * it needs two reads and counts twice in Remaining.
 */
#include "platform/scripted_keyboard.h"

#include <cctype>
#include <map>
#include <string>

namespace treeloom {

namespace {

// Named keys: one code, or the extended prefix 0 and a second code.
const std::map<std::string, std::pair<int, int>>& NamedKeys() {
  static const std::map<std::string, std::pair<int, int>> names = [] {
    std::map<std::string, std::pair<int, int>> m = {
        {"Enter", {key::kEnter, -1}},   {"Esc", {key::kEsc, -1}},
        {"Bs", {key::kBackspace, -1}},  {"Tab", {key::kTab, -1}},
        {"Lt", {'<', -1}},              {"PgDn", {0, key::kPageDown}},
        {"PgUp", {0, key::kPageUp}},    {"Up", {0, key::kUp}},
        {"Down", {0, key::kDown}},      {"Left", {0, key::kLeft}},
        {"Right", {0, key::kRight}},    {"Home", {0, key::kHome}},
        {"End", {0, key::kEnd}},        {"Ins", {0, key::kInsert}},
        {"Del", {0, key::kDelete}},
    };
    // <F3> becomes 0 and then kF1 + 2, which relies on consecutive codes for F1 to F10.
    for (int f = 1; f <= 10; ++f) m["F" + std::to_string(f)] = {0, key::kF1 + f - 1};
    return m;
  }();
  return names;
}

}  // namespace

void ScriptedKeyboard::Add(std::string_view script) {
  for (std::size_t i = 0; i < script.size(); ++i) {
    char c = script[i];
    std::size_t close = script.find('>', i);
    // A "<" with no ">" after it, or with one directly after it as in "<>", is a plain character.
    if (c == '<' && close != std::string_view::npos && close > i + 1) {
      std::string name(script.substr(i + 1, close - i - 1));
      if (std::isdigit(static_cast<unsigned char>(name[0]))) {
        // Only the low byte is kept: <27> gives 27 and <300> gives 44.
        codes_.push_back(std::stoi(name) & 0xFF);
      } else {
        auto it = NamedKeys().find(name);
        // Keys ahead of the unknown name are already queued and stay there.
        if (it == NamedKeys().end()) throw std::invalid_argument("unknown key <" + name + ">");
        codes_.push_back(it->second.first);
        if (it->second.second >= 0) codes_.push_back(it->second.second);
      }
      i = close;
      continue;
    }
    // The cast keeps bytes from 128 up positive where char is signed.
    codes_.push_back(static_cast<unsigned char>(c));
  }
}

int ScriptedKeyboard::ReadKey() {
  if (codes_.empty()) throw KeyScriptExhausted();
  int code = codes_.front();
  codes_.pop_front();
  return code;
}

}  // namespace treeloom
