/*
 * Writes the HTML form of a report as a stream of tags and escaped words. The open blocks form a
 * stack, open_: Open pushes one, Close pops one, and words that arrive while the stack is empty
 * open a Line or Row of their own, which the next line end closes. The table around rows is not on
 * that stack but kept in tableOpen_, so that consecutive rows share one table. BeginDocument comes
 * first and EndDocument last, closing whatever is still open.
 */
#include "markup/markup_sink.h"

#include <algorithm>

#include "platform/cp437.h"

namespace treeloom {

namespace {

// The styles of every document: the screen reads as a page of a book, print gives clean pages
// with a new page before each page-starting heading.
constexpr std::string_view kStyle =
    "body{font-family:Georgia,'Times New Roman',serif;max-width:46em;margin:2em auto;"
    "padding:0 1em;line-height:1.45}\n"
    "h1{font-size:1.4em;text-align:center}\n"
    "h1~h1{break-before:page;page-break-before:always}\n"
    "h2{font-size:1.2em;text-align:center;margin-top:2em;"
    "break-before:page;page-break-before:always}\n"
    "h3{font-size:1em;margin:1.2em 0 .4em}\n"
    "p{margin:.4em 0}\n"
    ".line{white-space:pre-wrap}\n"
    ".notes{margin:.4em 0 .4em 2em;font-size:.95em}\n"
    ".entry{margin:.15em 0 .15em 4em;text-indent:-4em}\n"
    ".num{display:inline-block;min-width:3.5em;text-align:right;margin-right:.5em}\n"
    ".index{margin-left:2em;text-indent:-2em}\n"
    ".footnote{font-size:.9em;border-top:1px solid #888;padding-top:.3em}\n"
    "table{border-collapse:collapse;margin:.2em 0}\n"
    "td{padding:0 1.5em 0 0;vertical-align:top}\n"
    "hr{border:0;border-top:1px solid #888}\n"
    "a{color:#1a4d8f}\n"
    "@page{margin:2cm}\n"
    "@media print{body{max-width:none;margin:0;padding:0}a{color:inherit;"
    "text-decoration:none}h1,h2,h3{break-after:avoid;page-break-after:avoid}"
    "p,.entry,tr{break-inside:avoid;page-break-inside:avoid}}\n";

// The element that opens a block, and the one that closes it.
std::string_view OpeningTag(Block block) {
  // The tags lack their ">" because Open may still add an id and a style; it also adds the first
  // cell of a Row.
  switch (block) {
    case Block::Title:
      return "<h1";
    case Block::Heading:
      return "<h2";
    case Block::Subheading:
      return "<h3";
    case Block::Paragraph:
      return "<p";
    case Block::Notes:
      return "<div class=\"notes\"";
    case Block::ListEntry:
      return "<div class=\"entry\"";
    case Block::IndexGroup:
      return "<p class=\"index\"";
    case Block::Line:
      return "<div class=\"line\"";
    case Block::Row:
      return "<tr";
    case Block::Number:
      return "<span class=\"num\"";
    case Block::Footnote:
      return "<p class=\"footnote\"";
  }
  return "<div";
}

std::string_view ClosingTag(Block block) {
  switch (block) {
    case Block::Title:
      return "</h1>\n";
    case Block::Heading:
      return "</h2>\n";
    case Block::Subheading:
      return "</h3>\n";
    case Block::Paragraph:
    case Block::IndexGroup:
    case Block::Footnote:
      return "</p>\n";
    case Block::Notes:
    case Block::ListEntry:
    case Block::Line:
      return "</div>\n";
    case Block::Row:
      // A row always has one cell open, from Open, OpenImplicit or the last HtmlAlign, so the cell
      // ends here with the row.
      return "</td></tr>\n";
    case Block::Number:
      return "</span>";
  }
  return "</div>\n";
}

// Blocks in which a line end is mere white space: the browser shows the newline as a blank and
// wraps the words itself.
bool Flows(Block block) {
  return block == Block::Paragraph || block == Block::ListEntry || block == Block::IndexGroup ||
         block == Block::Footnote || block == Block::Title || block == Block::Heading ||
         block == Block::Subheading || block == Block::Number;
}

}  // namespace

void AppendHtmlText(std::string& html, std::string_view text) {
  for (const char c : text) {
    switch (c) {
      case '<':
        html += "&lt;";
        break;
      case '>':
        html += "&gt;";
        break;
      case '&':
        html += "&amp;";
        break;
      case '"':
        html += "&quot;";
        break;
      case '\'':
        html += "&#39;";
        break;
      default: {
        // char may be signed, so a byte from 0x80 up could be negative; as unsigned it compares
        // rightly and reaches the table as 128 to 255. Byte 0x82, for example, is é and becomes
        // the two bytes C3 A9. CR and LF become glyphs here too, so line ends must come through
        // LineEnd.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F) {
          html += c;
        } else if (byte == 0) {
          html += ' ';
        } else {
          AppendUtf8(html, Cp437ToUnicode(byte));
        }
      }
    }
  }
}

void MarkupSink::BeginDocument(std::string_view title) {
  if (!IsHtml() || begun_) return;
  begun_ = true;
  std::string head =
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>";
  AppendHtmlText(head, title);
  head += "</title>\n<style>\n";
  head += kStyle;
  head += "</style>\n</head>\n<body>\n";
  Put(head);
}

void MarkupSink::EndDocument() {
  if (!IsHtml() || !begun_ || ended_) return;
  while (!open_.empty()) Close();
  // After the blocks, since a row still open must end before its table does.
  CloseTable();
  ended_ = true;
  Put("</body>\n</html>\n");
}

void MarkupSink::CloseTable() {
  if (!tableOpen_) return;
  tableOpen_ = false;
  Put("</table>\n");
}

// Called with open_ empty, so an implicit block is the sole entry of the stack; CloseImplicit
// relies on this when it takes the top as its own.
void MarkupSink::OpenImplicit() {
  const Block block = rowsForLines_ ? Block::Row : Block::Line;
  if (block == Block::Row && !tableOpen_) {
    Put("<table>\n");
    tableOpen_ = true;
  }
  if (block != Block::Row) CloseTable();
  Put(block == Block::Row ? "<tr><td>" : "<div class=\"line\">");
  open_.push_back(block);
  implicitOpen_ = true;
}

void MarkupSink::CloseImplicit() {
  if (!implicitOpen_) return;
  implicitOpen_ = false;
  Put(ClosingTag(open_.back()));
  open_.pop_back();
}

void MarkupSink::HtmlLine(int lead, char fill, std::string_view words, std::size_t blanks) {
  Align(lead, fill);
  Words(words);
  Blanks(blanks);
  LineEnd();
}

void MarkupSink::HtmlWords(std::string_view text) {
  // Empty text must not open a block, or it would leave an empty line or row in the page.
  if (text.empty()) return;
  if (open_.empty()) OpenImplicit();
  escaped_.clear();
  AppendHtmlText(escaped_, text);
  Put(escaped_);
}

void MarkupSink::HtmlBlanks(std::size_t count) {
  static constexpr std::string_view kBlanks = "                                ";
  while (count > 0) {
    const std::size_t piece = std::min(count, kBlanks.size());
    HtmlWords(kBlanks.substr(0, piece));
    count -= piece;
  }
}

void MarkupSink::HtmlLineEnd() {
  // With nothing open the line had no words, so a blank line of the text form leaves no trace in
  // the HTML.
  if (open_.empty()) return;
  // This ends just the lines that words opened themselves. A Line or Row opened through Open
  // passes all three tests, writes nothing and stays open until Close.
  if (implicitOpen_) {
    CloseImplicit();
  } else if (Top(Block::Notes)) {
    Put("<br>\n");
  } else if (Flows(open_.back())) {
    Put("\n");
  }
}

// With rows for lines, Words("Born"), Align(4, '.'), Words("1850") and LineEnd give one row,
// "<tr><td>Born</td><td>1850</td></tr>". An Align before the first words finds nothing open and
// writes nothing, so a line's indentation makes no empty cell.
void MarkupSink::HtmlAlign() {
  if (Top(Block::Row)) {
    Put("</td><td>");
  } else if (!open_.empty()) {
    Put(" ");
  }
}

void MarkupSink::HtmlRule(char fill) {
  CloseImplicit();
  if (!open_.empty()) return;  // no rule inside a block
  CloseTable();
  Put(fill == '=' ? "<hr class=\"double\">\n" : "<hr>\n");
}

void MarkupSink::Open(Block block, std::string_view id, int indent) {
  if (!IsHtml()) return;
  CloseImplicit();
  // A table goes on just as long as rows follow one another; another block at the outer level ends
  // it first.
  if (open_.empty() && block != Block::Row) CloseTable();
  if (block == Block::Row && !tableOpen_) {
    Put("<table>\n");
    tableOpen_ = true;
  }
  std::string tag(OpeningTag(block));
  if (!id.empty()) {
    tag += " id=\"";
    AppendHtmlText(tag, id);
    tag += "\"";
  }
  // An indent of 3 gives 6em. The inline style replaces the left margin of the block's class and
  // does not add to it.
  if (indent > 0) tag += " style=\"margin-left:" + std::to_string(indent * 2) + "em\"";
  tag += block == Block::Row ? "><td>" : ">";
  Put(tag);
  open_.push_back(block);
}

void MarkupSink::Close() {
  if (!IsHtml()) return;
  CloseImplicit();
  if (open_.empty()) return;
  Put(ClosingTag(open_.back()));
  open_.pop_back();
}

void MarkupSink::OpenLink(std::string_view target) {
  if (!IsHtml()) return;
  // Without this, a link at the start of a line would have its words open the Line or Row inside
  // the "a" element. For the same reason no LineEnd should come between OpenLink and CloseLink
  // there: it would close the block around an open link.
  if (open_.empty()) OpenImplicit();
  std::string tag = "<a href=\"#";
  // Escaped just as Open escapes an id, so the same name given to both meets in the browser.
  AppendHtmlText(tag, target);
  tag += "\">";
  Put(tag);
}

void MarkupSink::CloseLink() {
  if (IsHtml()) Put("</a>");
}

void MarkupSink::Link(std::string_view target, std::string_view words) {
  OpenLink(target);
  Words(words);
  CloseLink();
}

void MarkupSink::WordsLinking(std::string_view text, std::string_view words,
                              std::string_view target) {
  // rfind finds empty words at the end of any text, which would make an empty link, so they count
  // as not found. For "12 Ann, see 12" and "12" the position is 12: the first number stays plain
  // and the last becomes the link.
  const std::size_t at = words.empty() ? std::string_view::npos : text.rfind(words);
  if (!IsHtml() || target.empty() || at == std::string_view::npos) {
    Words(text);
    return;
  }
  Words(text.substr(0, at));
  Link(target, words);
  Words(text.substr(at + words.size()));
}

}  // namespace treeloom
