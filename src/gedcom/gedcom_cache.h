#pragma once
// A GEDCOM file opened directly: converted once into PAF files in the user's cache, in a
// directory named by the file's content, and found there again while the file is unchanged.
//
// The cache directory is made for the user alone (mode 0700) and must be a directory of the
// user's own, not a link. A conversion is written into a new directory beside its place and
// renamed into it, so a run that stops half way leaves nothing that looks converted, and two runs
// converting the same file at once both end with the same whole files. An entry that is not a
// directory of four regular PAF files (a link planted there, a stray file) is removed, never
// followed, and converted anew.

#include <stdexcept>
#include <string>
#include <vector>

namespace treeloom::gedcom {

// A file that cannot be read or converted, or a cache that cannot be used: one line naming it.
class GedcomCacheError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct CachedConversion {
  std::string directory;  // the PAF files' directory, ending in "/"
  bool converted = false;  // false: found in the cache, nothing converted
  // When converted: the conversion's warnings (UTF-8) and its summary line.
  std::vector<std::string> warnings;
  std::string summary;
};

// $XDG_CACHE_HOME/treeloom/ (an absolute XDG_CACHE_HOME only), else $HOME/.cache/treeloom/.
// Empty when neither is set.
std::string UserCacheDirectory();

// The PAF files of the GEDCOM file at gedcomPath, in cacheDirectory (created when missing).
CachedConversion ConvertIntoCache(const std::string& gedcomPath,
                                  const std::string& cacheDirectory);

}  // namespace treeloom::gedcom
