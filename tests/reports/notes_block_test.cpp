// The notes block: the separator and heading of the sheets, the byte rules of the note text,
// the chart's indentation and the size switches on the printer.
#include "reports/notes_block.h"

#include <gtest/gtest.h>

#include "config/derive_settings.h"
#include "paf/paf_session.h"
#include "pafwriter/paf_writer.h"
#include "reports/descendancy_chart.h"
#include "reports/family_sheet_walk.h"
#include "support/console_fixture.h"
#include "support/temp_dir.h"

namespace treeloom {
namespace {

using testing::ConsoleFixture;
using testing::TempDir;

// One NOTES2.DAT record's text: the bytes given, padded with 0 bytes to 254.
std::string Record(const std::string& bytes) {
  std::string text = bytes;
  text.resize(254, '\0');
  return text;
}

std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

class NotesBlockTest : public ::testing::Test {
 protected:
  NotesBlockTest() {
    john.given1 = "JOHN ";
    john.surname = "SMITH";
    john.hasNotes = true;
    out.lineCount = 10;  // below the page header
  }
  void ToFile(const char* size) {
    out.destination = Destination::File;
    copy.settings.outputFileLocation = dir.File("report.txt");
    CreateOutputFile(out, copy);
    SetPrintSize(out, size);
  }
  std::string FileText() {
    CloseOutputFile(out);
    return dir.Read("report.txt");
  }

  ConsoleFixture f;
  SettingsCopy copy;
  Settings& settings = copy.settings;
  ReportOutput out{f.console, copy};
  Indentation indentation;
  TempDir dir;
  PersonNotes john;
};

TEST_F(NotesBlockTest, ZeroRunsEndALineOnceAndOneJoinsWithoutTheBlank) {
  out.style = kTextSheetPage;
  ToFile("F");
  john.records = {Record(std::string("First\0\0\0Second\1Third\0\0Last", 27))};
  WriteNotesBlock(out, john, false);
  EXPECT_EQ(FileText(), "\r\nNOTES FOR JOHN SMITH:\r\n First\r\n SecondThird\r\n Last\r\n");
  EXPECT_EQ(out.lineCount, 15);
  EXPECT_EQ(out.printSize, "F");  // the text sheet's file keeps its size
  EXPECT_FALSE(out.notesInProgress);
}

// A run of 0 bytes of any length, shorter or longer than the eight bytes looked at together,
// ends one line, and the text after it begins the next.
TEST_F(NotesBlockTest, ARunOfZeroBytesOfAnyLengthEndsOneLine) {
  ToFile("F");
  std::string bytes;
  std::string expected;
  for (const std::size_t run : {1u, 7u, 8u, 9u, 15u, 16u, 17u}) {
    bytes += "R" + std::to_string(run) + std::string(run, '\0');
    expected += " R" + std::to_string(run) + "\r\n";
  }
  john.records = {Record(bytes + "end")};
  WriteNotesBlock(out, john, false);
  EXPECT_EQ(FileText(), expected + " end\r\n");
}

TEST_F(NotesBlockTest, ChartIndentsByGenerationAndContinuationRecordsGoOnTheOpenLine) {
  out.style = ChartPageStyle(indentation);
  indentation.generation = 2;
  ToFile("C");
  // The first record is full. The second one's 0 byte ends that line, and a line begins only
  // from its third position on: "ab" gets no indentation, "cd" does.
  john.records = {"Note" + std::string(250, '-'), Record(std::string("\0ab\0cd", 6))};
  WriteNotesBlock(out, john, false);
  EXPECT_EQ(FileText(),
            Blanks(6) + "Note" + std::string(250, '-') + "\r\nab\r\n" + Blanks(6) + "cd\r\n");
  EXPECT_EQ(out.printSize, "C");
}

TEST_F(NotesBlockTest, NoteWithoutLineEndLeavesItsLastLineOpen) {
  out.style = ChartPageStyle(indentation);
  ToFile("C");
  john.records = {std::string(254, 'x')};
  WriteNotesBlock(out, john, false);
  EXPECT_EQ(FileText(), Blanks(3) + std::string(254, 'x'));
}

TEST_F(NotesBlockTest, TextSheetOnThePrinterSwitchesToCondensedForTheNotesAndBack) {
  out.style = kTextSheetPage;
  out.destination = Destination::Printer;
  SetPrintSize(out, "E");
  john.surname = {};
  john.records = {Record("Hi")};
  WriteNotesBlock(out, john, true);
  EXPECT_EQ(f.printer.received,
            "\r\n" + Blanks(10) + std::string(65, '_') + "\r\n" +      // the husband's separator
                "\r\n" + Blanks(10) + "NOTES FOR JOHN _____:\r\n" +    // the heading at pica
                "\x1B\x31\x12\x1B\x30\x0F" + Blanks(17) + " Hi\r\n" +  // the text condensed
                "\x1B\x31\x0F\x1B\x30\x12");
  EXPECT_EQ(out.printSize, "E");
  EXPECT_EQ(out.lineWidth, 65);
}

TEST_F(NotesBlockTest, ChartAndRegularSheetOnThePrinterStayCondensed) {
  out.destination = Destination::Printer;
  out.style = ChartPageStyle(indentation);
  indentation.generation = 3;
  SetPrintSize(out, "C");
  john.records = {Record("Hi")};
  WriteNotesBlock(out, john, true);  // the chart has no separator and no heading
  EXPECT_EQ(f.printer.received, "\x1B\x31\x12\x1B\x30\x0F" + Blanks(17 + 8 + 1) + "Hi\r\n");

  f.printer.received.clear();
  out.style = kRegularSheetPage;
  john.hasNotes = false;
  john.records.clear();
  WriteNotesBlock(out, john, true);  // the husband's separator even without notes
  EXPECT_EQ(f.printer.received, "\r\n" + Blanks(17) + std::string(110, '_') + "\r\n");
  EXPECT_EQ(out.printSize, "C");
}

TEST_F(NotesBlockTest, ChartPageBreakInsideANoteOnThePrinterSwitchesPitchAroundFooterAndHeader) {
  out.destination = Destination::Printer;
  out.style = ChartPageStyle(indentation);
  out.baseName = "JOHN SMITH";
  SetPrintSize(out, "C");
  out.lineCount = 0;
  NextLine(out);
  out.lineCount = 75;
  john.records = {Record(std::string("A\0B", 3))};
  WriteNotesBlock(out, john, false);

  const std::string pica = "\x1B\x31\x0F\x1B\x30\x12";
  const std::string condensed = "\x1B\x31\x12\x1B\x30\x0F";
  const std::string margin = Blanks(10);
  const std::string topMargin = "\r\n\r\n\r\n\r\n\r\n\r\n";
  const std::string header = topMargin + margin + Blanks(20) + "Descendants of JOHN SMITH\r\n" +
                             margin + std::string(65, '_') + "\r\n" + condensed;
  const std::string expected =
      pica + header + condensed +                            // page 1, the note
      Blanks(17 + 3) + "A\r\n" + Blanks(17 + 3) + "B\r\n" +  // lines 76 and 77
      pica + margin + std::string(65, '_') + "\r\n" + margin + Blanks(30) + "Page 1\r\n\f" +
      header;  // the footer at pica, page 2 condensed again
  EXPECT_EQ(f.printer.received, expected);
  EXPECT_EQ(out.printSize, "C");
  EXPECT_EQ(out.lineCount, 8);
}

TEST_F(NotesBlockTest, ScreenSeparatorFillsTheRowWithoutCountingIt) {
  out.style = kTextSheetPage;
  SetPrintSize(out, "E");
  john.hasNotes = false;
  WriteNotesBlock(out, john, true);
  EXPECT_EQ(f.screen.RowText(2), std::string(80, '_'));
  EXPECT_EQ(f.screen.Row(), 3);
  EXPECT_EQ(out.lineCount, 11);
}

TEST_F(NotesBlockTest, NotesOfHusbandAndWifeAreReadAlongTheirChains) {
  pafwriter::PafDescription family;
  pafwriter::PafPerson husband;
  husband.given = {"JOHN", "HENRY", ""};
  husband.surname = "SMITH";
  husband.sex = 'M';
  husband.notes = std::string("Born at sea.\0Sailor.", 20);
  pafwriter::PafPerson wife;
  wife.given = {"MARY", "", ""};
  wife.sex = 'F';
  wife.notes = std::string(254, 'x') + "yz";  // two records
  family.persons = {husband, wife};
  pafwriter::PafFamily marriage1;
  marriage1.husband = 1;
  marriage1.wife = 2;
  family.families = {marriage1};
  pafwriter::WritePafFiles(pafwriter::BuildPafFiles(family), dir.path());
  PafSession paf(dir.path(), ReaderTextsOf(copy.derived), Variant::Reports);
  PafReader& reader = paf.reader;

  out.style = kTextSheetPage;
  ToFile("F");
  NotesBlock(out, reader, 0, PersonRecord{}, 1);
  NotesBlock(out, reader, 1, ReadPerson(reader, 1), 1);
  NotesBlock(out, reader, 2, ReadPerson(reader, 2), 1);
  EXPECT_EQ(FileText(), "\r\n" + std::string(78, '_') + "\r\n" +  // separator
                            "\r\nNOTES FOR JOHN HENRY SMITH:\r\n Born at sea.\r\n Sailor.\r\n" +
                            "\r\nNOTES FOR MARY _____:\r\n " + std::string(254, 'x') + "yz\r\n");
  EXPECT_EQ(paf.person.given1Text, "MARY ");
}

// The blocks of a run share the room of their texts: a short note after a long one prints its
// own record alone.
TEST_F(NotesBlockTest, AShortNoteAfterALongOnePrintsNothingOfIt) {
  pafwriter::PafDescription family;
  pafwriter::PafPerson first;
  first.given = {"ANN", "", ""};
  first.surname = "ASH";
  first.notes = std::string(254, 'a') + std::string(254, 'b') + "c";  // three records
  pafwriter::PafPerson second = first;
  second.given = {"BEN", "", ""};
  second.notes = "Short.";
  family.persons = {first, second};
  pafwriter::WritePafFiles(pafwriter::BuildPafFiles(family), dir.path());
  PafSession paf(dir.path(), ReaderTextsOf(copy.derived), Variant::Reports);

  out.style = kTextSheetPage;
  ToFile("F");
  NotesBlock(out, paf.reader, 1, ReadPerson(paf.reader, 1), 0);
  NotesBlock(out, paf.reader, 2, ReadPerson(paf.reader, 2), 0);
  EXPECT_EQ(FileText(), "\r\nNOTES FOR ANN ASH:\r\n " + std::string(254, 'a') +
                            std::string(254, 'b') + "c\r\n" +
                            "\r\nNOTES FOR BEN ASH:\r\n Short.\r\n");
}

}  // namespace
}  // namespace treeloom
