#pragma once
// A program directory for runs of reports 1 to 3: its TREELOOM.INI, a PAF database in a folder
// beside it and the output file, all in one temporary directory.

#include <string>

#include "config/settings.h"
#include "pafwriter/paf_writer.h"
#include "search/search_for_family.h"
#include "support/temp_dir.h"

namespace treeloom::testing {

class ReportSetup {
 public:
  // The default settings, with the data folder and the output file of this directory and the
  // given Printing Option.
  explicit ReportSetup(const std::string& printingOption = "F");

  // Writes settings as TREELOOM.INI; the next report run reads it.
  void WriteConfig() const;
  void WriteDatabase(const pafwriter::PafDescription& description) const;

  const std::string& ProgramDirectory() const { return dir.path(); }
  std::string DataDirectory() const { return dir.File("data/"); }
  std::string OutputText() const { return dir.Read("out.txt"); }

  TempDir dir;
  Settings settings;
};

// A family handed to a report as the search would hand it: the husband, or the wife when the
// marriage records no husband, as the confirmed person.
inline FamilyChooser GivenFamily(Mrin mrin, Rin husband, Rin wife) {
  return [=](Console&, const SettingsCopy&, PafReader&) {
    return SearchResult{true, husband != 0 ? husband : wife, mrin, husband, wife};
  };
}

}  // namespace treeloom::testing
