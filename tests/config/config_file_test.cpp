/*
 * Checks how settings turn into the text of TREELOOM.INI and how that text turns back into
 * settings. The text tests stay in memory: ConfigFileText produces the lines and ParseConfigText
 * fills a Settings from them. The file tests wrap the same settings in a SettingsCopy, whose
 * programDirectory decides where the file is written and read. A fresh Settings holds empty
 * strings and zero colours, so a parsed value can be told from an untouched one.
 */
#include "config/config_file.h"

#include <gtest/gtest.h>

#include "platform/run_time_error.h"
#include "support/temp_dir.h"

namespace treeloom {
namespace {

using testing::TempDir;

TEST(ConfigFileTest, DefaultsWriteExactlyTheFortyTwoLines) {
  Settings s;
  LoadDefaultSettings(s);
  // The whole text is compared, so section order, blank lines, CR LF ends and keys with an empty
  // value all count. Parsing matches keys literally, so a key respelled on the writing side alone
  // would lose its value on the next read.
  const std::string expected =
      "[Configuration Paramaters]\r\n\r\n[SET PATHS]\r\nDataFileLocation=C:\\PAF\\DATA\\\r\n"
      "OutputFileLocation=C:\\book.txt\r\n\r\n[SCREEN CONFIGURATION]\r\n"
      "ScreenCharacterColor=0\r\nBackGroundColor=11\r\n\r\n[PRINTING CONFIGURATION]\r\n"
      "Printing Option=S\r\nTypeOfPrinter=\r\nPrint Size=E\r\n\r\n[PAGE FORMAT]\r\n"
      "Print Title=N\r\nTitle_Name=Type your own TITLE here\r\nPrint Footnote1=Y\r\n"
      "Footnote1=MyName, Anywhere USA 99001\r\nLeftMargin=\r\nRightMargin=\r\nTopMargin=\r\n"
      "BottomMargin=\r\n\r\n[GENERAL Configuration]\r\nPrint County=C\r\nPrint Notes=Y\r\n"
      "Include RIN=N\r\nAbbreviate Event=N\r\nPreposition Before Places=I\r\n"
      "Capatilize Surname=Y\r\nSurname First=N\r\nIndex=\r\nInclude Notes=\r\n"
      "BlankLineBetweeNotes=\r\n\r\n[FAMILY GROUP SHEET (STANDARD]\r\n"
      "OmitBlankDate/PlaceLines=\r\n\r\n[DESCENDANCY CHART]\r\nPrint Index=Y\r\n";
  EXPECT_EQ(ConfigFileText(s), expected);
}

TEST(ConfigFileTest, WrittenDefaultsReadBackUnchanged) {
  Settings defaults;
  LoadDefaultSettings(defaults);
  Settings read;
  // The target starts empty, not with defaults, so a value that failed to parse would show up as a
  // difference in the text.
  ParseConfigText(ConfigFileText(defaults), read);
  EXPECT_EQ(ConfigFileText(read), ConfigFileText(defaults));
}

// Keys must match in case and spacing, and the value starts right after the first "=", so
// "D:\X=Y\" keeps its own "=". Blanks are not trimmed before the cut: " Y" in a field one
// character wide becomes " ", not "Y".
TEST(ConfigFileTest, ValuesAreKeptAsTheyStandAndCutToTheirWidth) {
  struct Case {
    std::string line;
    std::string Settings::*field;
    std::string expected;
  } cases[] = {
      {"Print Notes=Yes", &Settings::printNotes, "Y"},
      {"Surname First=Yes", &Settings::surnameFirst, "Yes"},
      {"Print Notes= Y", &Settings::printNotes, " "},
      {"DataFileLocation =D:\\X\\", &Settings::dataFileLocation, ""},
      {"datafilelocation=D:\\X\\", &Settings::dataFileLocation, ""},
      {"DataFileLocation=D:\\X=Y\\", &Settings::dataFileLocation, "D:\\X=Y\\"},
      {"Title_Name=" + std::string(80, 't'), &Settings::titleName, std::string(66, 't')},
      {"Footnote1= a b ", &Settings::footnote1, " a b "},
      {"Print Size=C", &Settings::printSize, "C"},
  };
  for (const Case& c : cases) {
    Settings s;
    ParseConfigText(c.line + "\r\n", s);
    EXPECT_EQ(s.*c.field, c.expected) << c.line;
  }
}

TEST(ConfigFileTest, LinesEndInCrLfOrLfAndTheLaterKeyWins) {
  Settings s;
  ParseConfigText("[SET PATHS]\nDataFileLocation=first\r\nNoEquals\nUnknown Key=1\n"
                  "DataFileLocation=second\nOutputFileLocation=out.txt",
                  s);
  // Lines without "=" and unknown keys are passed over without stopping the parse. The last line
  // has no line end and still counts.
  EXPECT_EQ(s.dataFileLocation, "second");
  EXPECT_EQ(s.outputFileLocation, "out.txt");
}

TEST(ConfigFileTest, LinesOverTheLimitAreCutBeforeTheyAreParsed) {
  Settings s;
  // The "=" stands beyond character 255, so the line has no "=" once cut.
  ParseConfigText(std::string(260, 'x') + "Print Notes=Y\r\nDataFileLocation=" +
                      std::string(300, 'd') + "\r\n",
                  s);
  EXPECT_EQ(s.printNotes, "");
  // "DataFileLocation=" takes 17 of the 255 characters kept, which leaves 238 for the value.
  EXPECT_EQ(s.dataFileLocation, std::string(255 - 17, 'd'));
}

// The text after leading blanks must be a number as a whole, or the result is 0: "14 " and "1x"
// both fail. "$" marks hexadecimal, with any sign before it. The range is that of a signed 16-bit
// integer, so 99999 gives 0 while $FFFF wraps to -1.
TEST(ConfigFileTest, ColourNumbers) {
  struct Case {
    const char* text;
    int expected;
  } cases[] = {
      {"14", 14},  {"14 ", 0},    {"  14", 14}, {"$E", 14},    {"$e", 14},  {"+7", 7},
      {"-3", -3},  {"", 0},       {"$", 0},     {"abc", 0},    {"1x", 0},   {"132", 132},
      {"-$10", -16}, {"99999", 0}, {"$FFFF", -1}, {"-", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseColorNumber(c.text), c.expected) << '"' << c.text << '"';
}

// Parsing does not fill in defaults; a caller that wants them must load them itself.
TEST(ConfigFileTest, AMissingKeyLeavesItsFieldEmpty) {
  Settings s;
  ParseConfigText("[SET PATHS]\r\nDataFileLocation=D:\\PAF\\\r\n", s);
  EXPECT_EQ(s.dataFileLocation, "D:\\PAF\\");
  EXPECT_EQ(s.printCounty, "");
  EXPECT_EQ(s.screenCharacterColor, 0);
  EXPECT_EQ(s.backGroundColor, 0);
}

TEST(ConfigFileTest, FileRoundTripInTheProgramDirectory) {
  TempDir dir;
  SettingsCopy copy;
  copy.programDirectory = dir.path().substr(0, dir.path().size() - 1);  // no trailing "/"
  EXPECT_FALSE(ConfigFileExists(copy));
  // The existence check also completes the directory in place by adding the missing "/", even when
  // it finds no file.
  EXPECT_EQ(copy.programDirectory, dir.path());
  LoadDefaultSettings(copy.settings);
  copy.settings.dataFileLocation = "D:\\GEN\\";
  WriteConfigFile(copy);
  EXPECT_TRUE(ConfigFileExists(copy));
  SettingsCopy again;
  again.programDirectory = dir.path();
  ReadConfigFile(again);
  EXPECT_EQ(again.settings.dataFileLocation, "D:\\GEN\\");
  EXPECT_EQ(dir.Read("TREELOOM.INI"), ConfigFileText(copy.settings));
}

TEST(ConfigFileTest, AFileThatCannotBeWrittenIsARunTimeError) {
  SettingsCopy copy;
  copy.programDirectory = "/nonexistent-treeloom-dir/";
  LoadDefaultSettings(copy.settings);
  EXPECT_THROW(WriteConfigFile(copy), RunTimeError);
}

TEST(ProgramDirectoryTest, IsTheExecutablesDirectory) {
  std::string dir = FindProgramDirectory(ProgramDirectoryVariant::Shell);
  ASSERT_FALSE(dir.empty());
  EXPECT_EQ(dir.back(), '/');
  // The variant makes no difference to the result within one running executable.
  EXPECT_EQ(dir, FindProgramDirectory(ProgramDirectoryVariant::Report));
}

}  // namespace
}  // namespace treeloom
