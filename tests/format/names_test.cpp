#include "format/names.h"

#include <gtest/gtest.h>

namespace treeloom {
namespace {

TEST(SurnameTextTest, CapitalisationRules) {
  struct Case {
    const char* stored;
    bool capitalize;
    const char* text;
  } cases[] = {
      {"Smith", true, "SMITH"},        {"Smith", false, "Smith"},
      {"McDonald", true, "McDONALD"},  {"MacLeod", true, "MacLEOD"},
      {"MCDONALD", false, "McDONALD"}, {"MACLEOD", false, "MacLEOD"},
      {"De Witt", true, "De WITT"},    {"de Witt", false, "de Witt"},
      {"DE", true, "DE"},              {"D' ARCY", true, "D' ARCY"},
      {"MC DONALD", true, "Mc DONALD"}, {"Mcdonald", false, "Mcdonald"},
      {"macleod", true, "MacLEOD"},    {"M", true, "M"},
      {"MC", true, "Mc"},              {"Le Roux", false, "Le Roux"},
      // Code page 437 letters with a capital in the code page: ä ö ü é å æ ñ ç.
      {"L\x84mmerhirt", true, "L\x8EMMERHIRT"}, {"L\x84mmerhirt", false, "L\x84mmerhirt"},
      {"\x94\x81\x82\x86\x91\xA4\x87", true, "\x99\x9A\x90\x8F\x92\xA5\x80"},
      // Letters without one stay: á í ó ú ß ÿ â.
      {"\xA0\xA1\xA2\xA3\xE1\x98\x83", true, "\xA0\xA1\xA2\xA3\xE1\x98\x83"},
      // A capital second letter before a blank is small again, accented too.
      {"D\x84 Silva", true, "D\x84 SILVA"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SurnameText(c.stored, c.capitalize), c.text) << c.stored << " " << c.capitalize;
  }
}

// The texts BuildNameTexts leaves for the example persons.
CurrentPerson Person(const char* given1, const char* given2, const char* surname,
                     const char* sex = "M") {
  CurrentPerson p;
  p.given1Text = given1;
  p.given2Text = given2;
  p.surnameText = surname;
  p.sexLetter = sex;
  return p;
}

TEST(FormatNameTest, BothVariantsWithPlaceholders) {
  const NameLine plain{}, child{true, false}, childSpouse{true, true};
  struct Case {
    CurrentPerson person;
    bool surnameFirst;
    NameLine line;
    const char* book;
    const char* reports;
  } cases[] = {
      {Person("John ", "Henry ", "SMITH"), false, plain, "John Henry SMITH ", "John Henry SMITH"},
      {Person("John ", "Henry ", "SMITH"), true, plain, "SMITH, John Henry ", "SMITH, John Henry "},
      {Person("", "", "SMITH"), false, plain, "_____ SMITH ", "_____ SMITH"},
      {Person("Mary ", "", ""), false, plain, "Mary _____ ", "Mary _____"},
      {Person("", "", ""), true, plain, "_____, _____ ", "_____, _____ "},
      {Person("", "", "SMITH", "M"), false, child, "[Son] SMITH ", "[Son] SMITH"},
      {Person("", "", "SMITH", "F"), false, child, "[Daughter] SMITH ", "[Daughter] SMITH"},
      {Person("", "", "SMITH", "U"), false, child, "_____ SMITH ", "_____ SMITH"},
      {Person("Ann ", "", "SMITH", "F"), false, child, "Ann SMITH ", "Ann SMITH"},
      // Only the BOOK's spouse lines keep an unnamed child's placeholder.
      {Person("", "", "SMITH", "M"), false, childSpouse, "_____ SMITH ", "[Son] SMITH"},
      {Person("", "", "SMITH", "M"), false, plain, "_____ SMITH ", "_____ SMITH"},
      // A missing spouse: no surname placeholder in the reports, and none before the comma.
      {Person("*UNKNOWN*", "", ""), false, plain, "*UNKNOWN*_____ ", "*UNKNOWN*"},
      {Person("*UNKNOWN*", "", ""), true, plain, "_____, *UNKNOWN*", "*UNKNOWN*"},
  };
  for (const Case& c : cases) {
    CurrentPerson book = c.person, reports = c.person;
    EXPECT_EQ(FormatName(book, c.surnameFirst, Variant::Book, c.line), c.book);
    EXPECT_EQ(FormatName(reports, c.surnameFirst, Variant::Reports, c.line), c.reports);
    // AppendName puts the same name after what the text holds.
    CurrentPerson appended = c.person;
    std::string text = "1 ";
    AppendName(text, appended, c.surnameFirst, Variant::Book, c.line);
    EXPECT_EQ(text, std::string("1 ") + c.book);
  }
}

TEST(FormatNameTest, PlaceholdersStayInTheCurrentPerson) {
  CurrentPerson p = Person("", "", "", "F");
  FormatName(p, false, Variant::Reports, {true, false});
  EXPECT_EQ(p.given1Text, "[Daughter] ");
  EXPECT_EQ(p.surnameText, "_____");
  // A second mention shows the same texts, on any line.
  EXPECT_EQ(FormatName(p, false, Variant::Reports), "[Daughter] _____");
}

}  // namespace
}  // namespace treeloom
