/*
 * Reads GEDCOM text line by line and builds a tree of nodes from the level numbers. Each line that
 * is not blank is split into level, cross-reference, tag and value, then attached to the latest
 * node one level above it. A list of pointers to the currently open nodes, one for each level,
 * finds that parent. The first malformed line ends the whole parse with an error carrying its
 * number.
 */
#include "gedcom/gedcom_reader.h"

#include <cctype>

namespace treeloom::gedcom {
namespace {

constexpr int kDeepestLevel = 99;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

GedcomNode ParseLine(std::string_view text, int line) {
  std::size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  GedcomNode node;
  node.line = line;
  const std::size_t levelStart = i;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
  // Two digits at most, so std::stoi cannot overflow and "007" is refused.
  if (i == levelStart || i - levelStart > 2) {
    throw GedcomError(line, "a line must begin with its level number");
  }
  node.level = std::stoi(std::string(text.substr(levelStart, i - levelStart)));
  if (i == text.size() || !IsBlank(text[i])) throw GedcomError(line, "no tag after the level");
  while (i < text.size() && IsBlank(text[i])) ++i;
  // Only an "@" before the tag is a cross-reference; in "1 HUSB @I1@" the pointer becomes the
  // value. The stored name keeps both "@" signs.
  if (i < text.size() && text[i] == '@') {
    const std::size_t close = text.find('@', i + 1);
    if (close == std::string_view::npos || close == i + 1) {
      throw GedcomError(line, "a cross-reference must be written @name@");
    }
    node.xref = std::string(text.substr(i, close - i + 1));
    i = close + 1;
    if (i == text.size() || !IsBlank(text[i])) {
      throw GedcomError(line, "no tag after the cross-reference");
    }
    while (i < text.size() && IsBlank(text[i])) ++i;
  }
  const std::size_t tagStart = i;
  while (i < text.size() && !IsBlank(text[i])) ++i;
  node.tag = std::string(text.substr(tagStart, i - tagStart));
  if (node.tag.empty()) throw GedcomError(line, "no tag after the level");
  for (char c : node.tag) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') {
      throw GedcomError(line, "\"" + node.tag + "\" is not a tag");
    }
  }
  // Just one blank is skipped: further blanks, and those at the line's end, belong to the value.
  if (i < text.size()) node.value = std::string(text.substr(i + 1));
  return node;
}

}  // namespace

GedcomError::GedcomError(int line, const std::string& message)
    : std::runtime_error("line " + std::to_string(line) + ": " + message), line_(line) {}

// Looks at direct children only. The pointer leads into `children`, so it holds only while that
// vector is neither changed nor destroyed.
const GedcomNode* GedcomNode::Child(std::string_view childTag) const {
  for (const GedcomNode& child : children) {
    if (child.tag == childTag) return &child;
  }
  return nullptr;
}

std::vector<GedcomNode> ParseGedcom(std::string_view bytes) {
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  std::vector<GedcomNode> records;
  std::vector<GedcomNode*> open;  // the node at each level of the current record
  int line = 0;
  std::size_t at = 0;
  while (at < bytes.size()) {
    std::size_t end = at;
    while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n') ++end;
    const std::string_view text = bytes.substr(at, end - at);
    at = end;
    // CR is tried before LF, so CR LF counts as one line end.
    if (at < bytes.size() && bytes[at] == '\r') ++at;
    if (at < bytes.size() && bytes[at] == '\n') ++at;
    // Blank lines are counted too, which keeps error numbers equal to those of the file.
    ++line;
    bool blank = true;
    for (char c : text) blank = blank && IsBlank(c);
    if (blank) continue;

    GedcomNode node = ParseLine(text, line);
    if (records.empty() && (node.level != 0 || node.tag != "HEAD")) {
      throw GedcomError(line, "a GEDCOM file begins with \"0 HEAD\"");
    }
    // The size of `open` is the last level plus one: after a level 2 line it is 3, so level 3 may
    // follow but 4 may not. This must come before the resize, which would otherwise add null
    // pointers.
    if (node.level > static_cast<int>(open.size()) || node.level > kDeepestLevel) {
      throw GedcomError(line, "level " + std::to_string(node.level) + " follows level " +
                                  std::to_string(open.size() - 1));
    }
    // Drops the pointers at this level and deeper before the node is added, because a growing
    // vector may move the siblings they point to. The parent, now last in `open`, stays where it
    // is.
    open.resize(node.level);
    if (node.level == 0) {
      records.push_back(std::move(node));
      open.push_back(&records.back());
    } else {
      open.back()->children.push_back(std::move(node));
      open.push_back(&open.back()->children.back());
    }
  }
  if (records.empty()) throw GedcomError(1, "the file is empty");
  return records;
}

}  // namespace treeloom::gedcom
