/*
 * Has the GEDCOM file of the command line converted through the cache and passes the resulting
 * directory on as a settings override, so the run takes it as its data directory.
 */
#include "shell/gedcom_data.h"

#include <ostream>

#include "config/settings.h"
#include "gedcom/gedcom_cache.h"
#include "platform/cp437.h"

namespace treeloom {

// line.gedcom must hold a value here.
bool UseGedcomFile(CommandLine& line, std::ostream& errors) {
  const std::string& file = *line.gedcom;
  try {
    const gedcom::CachedConversion cached =
        gedcom::ConvertIntoCache(file, gedcom::UserCacheDirectory());
    if (cached.converted) {
      for (const std::string& warning : cached.warnings) {
        errors << "treeloom: " << file << ": warning: " << ControlBytesAsGlyphs(warning) << "\n";
      }
      errors << "treeloom: " << file << ": " << cached.summary << "\n";
    }
    if (cached.directory.size() > kTextWidth) {
      errors << "treeloom: the cache directory " << ControlBytesAsGlyphs(cached.directory)
             << " is longer than the " << kTextWidth
             << " characters a data directory may have; set XDG_CACHE_HOME to a shorter path\n";
      return false;
    }
    // This has to happen before line.source goes to the program, because InitShell takes the
    // overrides from it once, at start-up.
    line.source.overrides.push_back({"DataFileLocation", cached.directory});
    return true;
  } catch (const gedcom::GedcomCacheError& error) {
    errors << "treeloom: " << ControlBytesAsGlyphs(error.what()) << "\n";
    return false;
  }
}

}  // namespace treeloom
