// The notes of the BOOK: the three options of their layout and notes that run over a record.
#include "book/book_notes.h"

#include <gtest/gtest.h>

#include "support/book_setup.h"
#include "support/paf_builders.h"

namespace treeloom {
namespace {

using pafwriter::PafDescription;
using testing::BookSetup;
using testing::Bytes;
using testing::Person;

// One note of one record: a break at position 1, a line continued after filler, a piece that
// begins with "*", a blank after filler.
const std::string kNote = Bytes("\1Ab\0Cd\1*E\0 f\0");

struct NotesCase {
  const char* blankLine;
  const char* oneLine;
  const char* indent;
  const char* text;
};

TEST(BookNotesTest, EveryCombinationOfTheThreeOptions) {
  const NotesCase cases[] = {
      {"N", "Y", "Y", "  Ab   Cd\r\n\r\n  *E   \r\n f\r\n"},
      {"Y", "Y", "Y", "  Ab   Cd\r\n\r\n\r\n  *E   \r\n f\r\n"},
      {"N", "Y", "N", "Ab Cd\r\n\r\n*E \r\n f\r\n"},
      {"Y", "Y", "N", "Ab Cd\r\n\r\n\r\n*E \r\n f\r\n"},
      {"N", "N", "Y", "  Ab   \r\nCd\r\n  *E   \r\n\r\n f\r\n"},
      {"Y", "N", "Y", "  Ab   \r\nCd\r\n\r\n  *E   \r\n\r\n f\r\n"},
      {"N", "N", "N", "Ab \r\nCd\r\n*E \r\n\r\n f\r\n"},
      {"Y", "N", "N", "Ab \r\nCd\r\n\r\n*E \r\n\r\n f\r\n"},
  };
  PafDescription d;
  d.persons = {Person("Ann", "", 'F', 1900)};
  d.persons[0].notes = kNote;
  for (const NotesCase& c : cases) {
    SCOPED_TRACE(std::string(c.blankLine) + c.oneLine + c.indent);
    BookSetup book;
    book.config.settings.notesBlankLine = c.blankLine;
    book.config.settings.notesOneLine = c.oneLine;
    book.config.settings.notesIndent = c.indent;
    book.config.settings.printIndex = "N";
    // Generation 1 alone: the paragraph, then the notes; a person without surname gets a
    // heading that ends with the given name's blank.
    const std::string text = book.WriteBook(d, 1, 1);
    const std::string notes = text.substr(text.find("\r\n\r\n----- NOTES"));
    EXPECT_EQ(notes, std::string("\r\n\r\n----- NOTES FOR Ann :\r\n") + c.text);
  }
}

TEST(BookNotesTest, FillerAndTheLastByteCarryIntoTheNextRecord) {
  // The first record ends in filler; the second begins with a blank: a new piece (its byte
  // before is the filler) that also follows filler, so it ends the line.
  PafDescription d;
  d.persons = {Person("Ann", "Lee", 'F')};
  d.persons[0].notes =
      "\1" + std::string(252, 'x') + std::string(1, '\0') + " y" + std::string(1, '\1') + "z";
  BookSetup book;
  book.config.settings.printIndex = "N";
  const std::string text = book.WriteBook(d, 1, 1);
  EXPECT_EQ(text.substr(text.find("----- NOTES")),
            "----- NOTES FOR Ann LEE:\r\n  " + std::string(252, 'x') + "   \r\n y\r\n  z\r\n");
}

}  // namespace
}  // namespace treeloom
