#pragma once
// The lines of a GEDCOM file as a tree of records: "level [@xref@] tag [value]".

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace treeloom::gedcom {

struct GedcomNode {
  int level = 0;
  std::string xref;   // "@I1@", or empty
  std::string tag;    // "INDI", "NAME", ...
  std::string value;  // the rest of the line after the blank that follows the tag
  int line = 0;       // line number in the file, from 1
  std::vector<GedcomNode> children;

  // The first child with this tag, or nullptr.
  const GedcomNode* Child(std::string_view childTag) const;
};

// Input that is not GEDCOM, with the line where that shows.
class GedcomError : public std::runtime_error {
 public:
  GedcomError(int line, const std::string& message);
  int line() const { return line_; }

 private:
  int line_;
};

// The level-0 records of a file. Lines may end in CR LF, LF or CR; blank lines are skipped;
// a UTF-8 byte order mark at the start is skipped. A line without a level number or a tag, a
// level more than one deeper than the line before it, or a file that does not begin with
// "0 HEAD" is a GedcomError.
std::vector<GedcomNode> ParseGedcom(std::string_view bytes);

}  // namespace treeloom::gedcom
