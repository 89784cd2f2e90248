#pragma once
// Where a report's words go into its file, in one of two forms. The reports and the BOOK write
// the same words, line ends, alignment and page furniture through a MarkupSink; the form decides
// how each is written. Text: the bytes as they always were (words, blanks and dots for alignment,
// CR LF, rules, form feeds). Html: one self-contained UTF-8 document in which the words are
// escaped and their code page 437 bytes become Unicode, the report's structure (title,
// headings, paragraphs, notes, list entries, table rows) becomes elements, numbers become links,
// and the page furniture is left to the browser's print style sheet.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text_files.h"

namespace treeloom {

enum class OutputForm { Text, Html };

// The parts of a report that the HTML form marks; the text form writes no markup for them.
enum class Block {
  Title,       // the report's title (a heading of the first level)
  Heading,     // a heading that starts a new printed page: a BOOK generation, an index
  Subheading,  // a children-list heading, a surname of the BOOK's index
  Paragraph,   // flowing words; the text form's line ends inside are blanks
  Notes,       // a person's notes: lines as stored, each line end kept
  ListEntry,   // a children-list or index entry, flowing
  IndexGroup,  // one surname of the chart's index with all its entries, flowing
  Line,        // one line of the text form, blanks kept (what no other block takes)
  Row,         // one labelled line of a table; alignment separates its cells
  Number,      // the number of a children-list entry, inline
  Footnote,    // the footnote of the pages, at the end of a report
};

class MarkupSink {
 public:
  // Writes into file, or into memory (a part of a line built before it is written).
  MarkupSink(TextOutputFile& file, OutputForm form) : file_(&file), form_(form) {}
  MarkupSink(std::string& memory, OutputForm form) : memory_(&memory), form_(form) {}

  OutputForm form() const { return form_; }
  bool IsHtml() const { return form_ == OutputForm::Html; }

  // Html: the document's head with title and styles, and the start of its body, once; later
  // calls do nothing. Text: nothing.
  void BeginDocument(std::string_view title);
  // Html: closes what is open and ends the document (when it was begun). Text: nothing.
  void EndDocument();

  // The text form's calls are written here, straight into the file or the memory; the HTML
  // form's in markup_sink.cpp.

  // Words of the report, in code page 437.
  void Words(std::string_view text) {
    if (IsHtml()) {
      HtmlWords(text);
    } else {
      Put(text);
    }
  }
  // count blanks among the words (those that stand for a cut word's part at a line's end).
  void Blanks(std::size_t count) {
    if (IsHtml()) {
      HtmlBlanks(count);
    } else if (count > 0) {
      PutRepeated(static_cast<int>(count), ' ');
    }
  }
  // A line end of the text form (CR LF). Html: in a Paragraph, ListEntry, IndexGroup or heading
  // a blank; in Notes a line break; it ends a Line or a Row; elsewhere nothing.
  void LineEnd() {
    if (IsHtml()) {
      HtmlLineEnd();
    } else {
      Put("\r\n");
    }
  }
  // count fill characters that line words up. Html: the next cell in a Row, else one blank.
  void Align(int count, char fill = ' ') {
    if (count <= 0) return;
    if (IsHtml()) {
      HtmlAlign();
    } else {
      PutRepeated(count, fill);
    }
  }
  // A whole line: lead fill characters that line it up, words, blanks and the line end. Text:
  // written in one piece. Html: Align, Words, Blanks and LineEnd in turn. Always inline: a
  // paragraph's line, the most frequent piece of a report, then goes into the file's buffer
  // with no call between; the HTML form's line is out of line.
  [[gnu::always_inline]] void Line(int lead, char fill, std::string_view words,
                                   std::size_t blanks) {
    if (IsHtml()) {
      HtmlLine(lead, fill, words, blanks);
    } else {
      PutLine(lead, fill, words, blanks);
    }
  }
  // Page furniture: page headers, footers, labels, the blank lines that fill a page, rule lines
  // of asterisks. Html: nothing.
  void Furniture(std::string_view text) {
    if (!IsHtml()) Put(text);
  }
  // A whole line of page furniture: lead copies of fill, text and the line end (a centred title
  // or label, a rule, a footnote), in one piece as Line writes it. Html: nothing.
  [[gnu::always_inline]] void FurnitureLine(int lead, char fill, std::string_view text) {
    if (!IsHtml()) PutLine(lead, fill, text, 0);
  }
  // count times c as page furniture (a rule, the blanks that centre a title). Html: nothing.
  void Furniture(int count, char c) {
    if (!IsHtml() && count > 0) PutRepeated(count, c);
  }
  // A form feed. Html: nothing (headings start their pages in print).
  void PageBreak() {
    if (!IsHtml()) Put("\f");
  }
  // A rule of width fill characters. Html: a horizontal rule.
  void Rule(char fill, int width) {
    if (IsHtml()) {
      HtmlRule(fill);
    } else if (width > 0) {
      PutRepeated(width, fill);
    }
  }

  // A rule of width fill characters and a line end, as Rule and LineEnd write them; the text
  // form's in one piece.
  void RuleLine(char fill, int width) {
    if (IsHtml()) {
      HtmlRule(fill);
      HtmlLineEnd();
    } else {
      PutLine(width, fill, {}, 0);
    }
  }

  // Opens a block; id names it as a link target, indent (in steps of one generation) moves it
  // right. Words outside any block go into a Line (or, after UseRowsForLines, a Row).
  void Open(Block block, std::string_view id = {}, int indent = 0);
  // Closes the block opened last (and a Line or Row still open inside it).
  void Close();
  // Words that lead to the block named target: a link in Html, the words alone in Text.
  void OpenLink(std::string_view target);
  void CloseLink();
  void Link(std::string_view target, std::string_view words);
  // text with the last occurrence of words in it a link to target (the number of a "see"
  // reference); text alone when words are not in it or target is empty.
  void WordsLinking(std::string_view text, std::string_view words, std::string_view target);
  // The lines outside any block become rows of a table (the labelled lines of a sheet), or
  // lines again.
  void UseRowsForLines(bool rows) { rowsForLines_ = rows; }

 private:
  void Put(std::string_view bytes) {
    if (memory_ != nullptr) {
      memory_->append(bytes);
    } else {
      file_->Write(bytes);
    }
  }
  // The text form's line: lead fill characters, words, blanks and CR LF.
  [[gnu::always_inline]] void PutLine(int lead, char fill, std::string_view words,
                                      std::size_t blanks) {
    if (memory_ != nullptr) {
      memory_->append(static_cast<std::size_t>(std::max(lead, 0)), fill);
      memory_->append(words).append(blanks, ' ').append("\r\n");
    } else {
      file_->WritePaddedLine(static_cast<std::size_t>(std::max(lead, 0)), fill, words, blanks);
    }
  }
  void PutRepeated(int count, char c) {
    if (memory_ != nullptr) {
      memory_->append(static_cast<std::size_t>(count), c);
    } else {
      file_->WriteRepeated(static_cast<std::size_t>(count), c);
    }
  }
  void HtmlLine(int lead, char fill, std::string_view words, std::size_t blanks);
  void HtmlWords(std::string_view text);
  void HtmlBlanks(std::size_t count);
  void HtmlLineEnd();
  void HtmlAlign();
  void HtmlRule(char fill);
  void OpenImplicit();
  void CloseImplicit();
  void CloseTable();
  bool Top(Block block) const { return !open_.empty() && open_.back() == block; }

  TextOutputFile* file_ = nullptr;
  std::string* memory_ = nullptr;
  OutputForm form_;
  std::vector<Block> open_;
  std::string escaped_;  // the HTML of the words being written, kept for its capacity
  bool begun_ = false;
  bool ended_ = false;
  bool tableOpen_ = false;
  bool rowsForLines_ = false;
  bool implicitOpen_ = false;  // the top of open_ was opened by words outside any block
};

// Appends text (code page 437) to html with "<", ">", "&" and both quotes escaped and every other
// byte as the UTF-8 of its glyph: control bytes as the screen shows them, byte 0 as a blank.
void AppendHtmlText(std::string& html, std::string_view text);

}  // namespace treeloom
