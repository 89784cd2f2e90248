#pragma once
// A value for one key of TREELOOM.INI given on the command line (--set KEY=VALUE), checked as the
// configuration menus check what is typed there: a one-letter setting takes only its letters
// (in either case, stored in capitals), a colour a number, a text no more than the menu takes.

#include <string>
#include <string_view>

namespace treeloom {

struct SettingCheck {
  enum class Verdict {
    Stored,    // value is the setting's new value
    NoEffect,  // a line of the file that no report reads; message says so
    Refused,   // message names what the key takes
    Unknown,   // no line of the file has this key
  };
  Verdict verdict = Verdict::Unknown;
  std::string value;
  std::string message;
};

// The key as the file spells it ("Include RIN", "LeftMargin"), capitals and blanks included.
SettingCheck CheckSetting(std::string_view key, std::string_view value);

}  // namespace treeloom
