#pragma once
// The families behind the expected reports, kept as text beside the expected files so that a
// reader sees a report's input and its output together. A family file holds, one item a line:
//
//   # a comment; blank lines are skipped too
//   person 1: John Henry / Smith / M
//     birth: 12 Mar 1850 @ Leeds, York, England
//     death: abt 3 Feb 1920/1921 @ Boston, Suffolk, Massachusetts
//     burial: @ Boston, Suffolk, Massachusetts
//     notes: \1Came to Boston.\0Worked as a cooper.\0
//     marriages: 3 2
//   family 1: 1 + 2 > 6 7 8
//     marriage: 1875 @ Boston, Suffolk, Massachusetts
//
// A person is up to three given names, the surname and the sex letter; an event is a date (a
// qualifier abt, bef or aft, a day, a month, the year and a second year of a dual date, each
// but the year optional) and a place after "@", whose levels run from the smallest, an empty
// level left blank (", , , USA"). Notes are the stored bytes, with \0, \1 and \\ for the bytes
// 0, 1 and the backslash. "marriages" lists the person's marriages in chain order. A family is
// husband + wife (0 for none) > the children, eldest first. Persons and families are numbered
// from 1 in the order of the file, and the numbers are checked.

#include <string>

#include "pafwriter/paf_writer.h"

namespace treeloom::testing {

// The description of a family file's text; a line it cannot read throws std::runtime_error
// naming the line.
pafwriter::PafDescription ParseFamilyText(const std::string& text);

}  // namespace treeloom::testing

#ifdef TREELOOM_SOURCE_DIR
#include "platform/text_files.h"

namespace treeloom::testing {

// The description of tests/data/<path>.
inline pafwriter::PafDescription FamilyFile(const std::string& path) {
  return ParseFamilyText(ReadWholeFile(std::string(TREELOOM_SOURCE_DIR) + "/tests/data/" + path));
}

}  // namespace treeloom::testing
#endif
