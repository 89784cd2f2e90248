/*
 * Checks the way from GEDCOM text to the description of a PAF 2 database, from the small steps up
 * to the whole: dates, character sets and line parsing first, then complete conversions. Most
 * converter tests put a few records into a small file, convert it and look at both the description
 * and the warnings. Persons and families are vectors whose index is the RIN or MRIN less 1, and 0
 * stands for an unknown person. Input that cannot be read throws an error, while data that PAF 2
 * cannot hold only gives a warning. Warnings of one kind can share a line, so the tests check the
 * counts by kind as well.
 */
#include <gtest/gtest.h>

#include "gedcom/character_set.h"
#include "gedcom/conversion_report.h"
#include "gedcom/converter.h"
#include "gedcom/gedcom_date.h"
#include "gedcom/gedcom_reader.h"
#include "platform/key_translation.h"

namespace treeloom::gedcom {
namespace {

using pafwriter::DateQualifier;

std::string Gedcom(const std::string& body, const std::string& charset = "UTF-8") {
  return "0 HEAD\n1 CHAR " + charset + "\n" + body + "0 TRLR\n";
}

// A literal with its NUL bytes.
template <std::size_t N>
std::string Bytes(const char (&text)[N]) {
  // N also counts the NUL that the compiler puts at the end, so N - 1 drops just that one. Making
  // the string from the pointer alone would stop at the first NUL inside the text.
  return std::string(text, N - 1);
}

// Looks for a part of a warning, so a test can quote the words that matter to it. More than one
// warning may match, which is why some tests also check the number of warnings.
bool HasWarning(const Conversion& c, const std::string& part) {
  for (const std::string& w : c.warnings) {
    if (w.find(part) != std::string::npos) return true;
  }
  return false;
}

// Joins the warnings for the message of a failed check, which then shows what was warned instead.
std::string AllWarnings(const Conversion& c) {
  std::string all;
  for (const std::string& w : c.warnings) all += w + "\n";
  return all;
}

TEST(GedcomDateTest, QualifiersPartialDatesAndDualYears) {
  // A date is kept as far as it can be read from its start: "18 Oct 1101 Tarsus" gives the date
  // and a problem, "Tarsus 1101" only a problem. Of a span the first year stays, as After for BET
  // and Exact for FROM, and the lost second year is a problem. "TO 1860" alone loses nothing and
  // becomes Before.
  struct Case {
    const char* text;
    int year, month, day;
    DateQualifier qualifier;
    // The distance from the first year to the second: 1750/51 gives 1, 1699/00 crosses the century
    // and gives 1 as well, 1750/1752 gives 2.
    int dual;
    bool whole;  // no warning
  } cases[] = {
      {"12 MAR 1850", 1850, 3, 12, DateQualifier::Exact, 0, true},
      {"MAR 1850", 1850, 3, 0, DateQualifier::Exact, 0, true},
      {"1850", 1850, 0, 0, DateQualifier::Exact, 0, true},
      {"12 mar", 0, 3, 12, DateQualifier::Exact, 0, true},
      {"ABT 1750/51", 1750, 0, 0, DateQualifier::About, 1, true},
      {"abt. 1750", 1750, 0, 0, DateQualifier::About, 0, true},
      {"EST 1700", 1700, 0, 0, DateQualifier::About, 0, true},
      {"CAL 1700", 1700, 0, 0, DateQualifier::About, 0, true},
      {"BEF 3 JAN 1900", 1900, 1, 3, DateQualifier::Before, 0, true},
      {"AFT DEC 1900", 1900, 12, 0, DateQualifier::After, 0, true},
      {"12 FEB 1699/00", 1699, 2, 12, DateQualifier::Exact, 1, true},
      {"1750/1752", 1750, 0, 0, DateQualifier::Exact, 2, true},
      {"@#DJULIAN@ 5 MAY 1600", 1600, 5, 5, DateQualifier::Exact, 0, true},
      {"INT 1850 (family bible)", 1850, 0, 0, DateQualifier::Exact, 0, true},
      {"FROM 1850", 1850, 0, 0, DateQualifier::Exact, 0, true},
      {"TO 1860", 1860, 0, 0, DateQualifier::Before, 0, true},
      {"BET 1850 AND 1860", 1850, 0, 0, DateQualifier::After, 0, false},
      {"FROM 1850 TO 1860", 1850, 0, 0, DateQualifier::Exact, 0, false},
      {"1850 (or so)", 1850, 0, 0, DateQualifier::Exact, 0, false},
      {"(in the war)", 0, 0, 0, DateQualifier::Exact, 0, false},
      {"500 B.C.", 0, 0, 0, DateQualifier::Exact, 0, false},
      {"@#DHEBREW@ 5600", 0, 0, 0, DateQualifier::Exact, 0, false},
      {"32 MAR 1850", 0, 0, 0, DateQualifier::Exact, 0, false},
      {"5000", 0, 0, 0, DateQualifier::Exact, 0, false},
      {"1076 or 1088", 1076, 0, 0, DateQualifier::Exact, 0, false},
      {"18 Oct 1101 Tarsus", 1101, 10, 18, DateQualifier::Exact, 0, false},
      {"23 AD", 23, 0, 0, DateQualifier::Exact, 0, true},
      {"ABT 900 A.D.", 900, 0, 0, DateQualifier::About, 0, true},
      {"Tarsus 1101", 0, 0, 0, DateQualifier::Exact, 0, false},
      {"SPRING 1850", 0, 0, 0, DateQualifier::Exact, 0, false},
      {"", 0, 0, 0, DateQualifier::Exact, 0, true},
  };
  for (const Case& c : cases) {
    const ParsedDate parsed = ParseGedcomDate(c.text);
    EXPECT_EQ(parsed.date.year, c.year) << c.text;
    EXPECT_EQ(parsed.date.month, c.month) << c.text;
    EXPECT_EQ(parsed.date.day, c.day) << c.text;
    EXPECT_EQ(parsed.date.dualYearOffset, c.dual) << c.text;
    // Where no date could be read all three numbers are 0, and the qualifier of such a date is not
    // compared.
    if (c.year + c.month + c.day > 0) {
      EXPECT_EQ(parsed.date.qualifier, c.qualifier) << c.text;
    }
    // An empty problem means that nothing of the text was lost. The empty text is such a case: it
    // gives no date and no problem.
    EXPECT_EQ(parsed.problem.empty(), c.whole) << c.text << ": " << parsed.problem;
  }
}

TEST(CharacterSetTest, AccentsBecomeCodePage437) {
  // A letter that code page 437 lacks falls back to the nearest it has: ő becomes o, Œ becomes OE.
  // In UTF-8 a combining mark follows its letter, in ANSEL it comes before it. Of two marks the
  // one with a 437 form is kept, so ü is left of ǖ. A byte that is not valid UTF-8 becomes a
  // question mark.
  struct Case {
    CharacterSet set;
    std::string in;
    std::string out;
  } cases[] = {
      // clang-format off
      {CharacterSet::Utf8, "Ren\xC3\xA9 M\xC3\xBCller", "Ren\x82 M\x81ller"},
      {CharacterSet::Utf8, "Rene\xCC\x81", "Ren\x82"},             // e and a combining acute
      {CharacterSet::Utf8, "\xC5\x81\xC3\xB3\x64\xC5\xBA", "L\xA2\x64z"},  // "Łódź": no Ł, ź
      {CharacterSet::Utf8, "\xC5\x91", "o"},                        // ő without its mark
      {CharacterSet::Utf8, "\xC5\x92uvre", "OEuvre"},
      {CharacterSet::Utf8, "bad\xFF!", "bad?!"},
      {CharacterSet::Utf8, "\xE2\x80\x99", "'"},
      {CharacterSet::Ansel, "Ren\xE2\x65", "Ren\x82"},              // the mark comes first
      {CharacterSet::Ansel, "M\xE8uller \xF0\x43\x65\x64ric", "M\x81ller \x80\x65\x64ric"},
      {CharacterSet::Ansel, "\xE8\xE5u", "\x81"},                   // ǖ has no 437 form: ü
      {CharacterSet::Ansel, "\xA5thelred \xB2", "\x92thelred o"},
      {CharacterSet::Ansel, "a\xE2", "a"},                          // a mark without a letter
      {CharacterSet::Ascii, "Plain", "Plain"},
      {CharacterSet::IbmPc, "Ren\x82", "Ren\x82"},
      {CharacterSet::Ansi, "Ren\xE9 \x8C", "Ren\x82 OE"},
      {CharacterSet::Utf8, Bytes("a\x01\x62\0c\td"), "a b c d"},  // no separator bytes
      // clang-format on
  };
  for (const Case& c : cases) {
    // The last case matters for the notes, where the bytes 0 and 1 end and start lines: if a text
    // could bring its own, it would break its lines in wrong places. They become spaces, as does a
    // tab.
    EXPECT_EQ(ToCodePage437(c.in, c.set), c.out) << c.in;
  }
  // The name is found whatever its case.
  EXPECT_EQ(CharacterSetNamed("ansel"), CharacterSet::Ansel);
  EXPECT_EQ(CharacterSetNamed("UTF-8"), CharacterSet::Utf8);
  EXPECT_EQ(CharacterSetNamed("IBMPC"), CharacterSet::IbmPc);
  // An unknown name gives no set here. ConvertGedcom makes a warning of it and goes on, as the
  // test with "KLINGON" below shows.
  EXPECT_EQ(CharacterSetNamed("EBCDIC"), std::nullopt);
}

TEST(GedcomReaderTest, ParsesLevelsCrossReferencesAndLineEnds) {
  // The text mixes all that the parser has to accept: a byte order mark, line ends of \r\n, \r and
  // \n, an empty line, an indented line and a last line without an end.
  const auto records = ParseGedcom(
      "\xEF\xBB\xBF"
      "0 HEAD\r\n1 CHAR ANSEL\r\n\r\n0 @I1@ INDI\r1 NAME  Ann /Lee/ \r"
      "2 GIVN Ann\n  1 SEX F\n0 TRLR");
  ASSERT_EQ(records.size(), 3u);
  const GedcomNode& indi = records[1];
  EXPECT_EQ(indi.xref, "@I1@");
  EXPECT_EQ(indi.tag, "INDI");
  // The empty third line is counted, so that the numbers agree with those of a text editor.
  EXPECT_EQ(indi.line, 4);
  ASSERT_EQ(indi.children.size(), 2u);
  EXPECT_EQ(indi.children[0].value, " Ann /Lee/ ");  // only the one delimiter is dropped
  EXPECT_EQ(indi.children[0].children[0].tag, "GIVN");
  EXPECT_EQ(indi.Child("SEX")->value, "F");
  EXPECT_EQ(indi.Child("SEX")->line, 7);
  // A tag that is not there gives a null pointer, so a caller has to check before using the node.
  EXPECT_EQ(indi.Child("BIRT"), nullptr);
}

TEST(GedcomReaderTest, MalformedInputNamesItsLine) {
  struct Case {
    std::string text;
    int line;
    const char* message;
  } cases[] = {
      {"0 HEAD\n1 CHAR UTF-8\nNAME Ann\n", 3, "level number"},
      {"0 HEAD\n1 SOUR x\n3 VERS 1\n", 3, "level 3 follows level 1"},
      {"0 HEAD\n1\n", 2, "no tag"},
      {"0 HEAD\n0 @I1 INDI\n", 2, "@name@"},
      {"0 HEAD\n0 @I1@\n", 2, "no tag after the cross-reference"},
      {"0 HEAD\n1 NA:ME x\n", 2, "is not a tag"},
      {"1 NAME Ann\n", 1, "0 HEAD"},
      {"\x89PNG\r\n\x1A\n", 1, "level number"},
      {"", 1, "empty"},
      {"0 HEAD\n0 @I1@ INDI\n0 @I1@ INDI\n0 TRLR\n", 3, "defined twice"},
  };
  for (const Case& c : cases) {
    try {
      ConvertGedcom(c.text);
      // Reached only when the conversion threw nothing. ADD_FAILURE does not stop the test, so the
      // other cases still run.
      ADD_FAILURE() << "no error for: " << c.text;
    } catch (const GedcomError& e) {
      EXPECT_EQ(e.line(), c.line) << c.text;
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
      // rfind with position 0 tries only the start of the text, so this checks that the message
      // begins with the line number.
      EXPECT_EQ(std::string(e.what()).rfind("line " + std::to_string(c.line) + ": ", 0), 0u);
    }
  }
}

// A name the converter wrote is found as the user types it: the keyboard turns the typed UTF-8
// into the very bytes the converter wrote.
TEST(CharacterSetTest, TypedNamesGiveTheBytesTheConverterWrote) {
  for (const char* name : {"Łukasz Wójcik", "Ángel Núñez", "Søren Ærø", "Œuvre–Straße", "Dvořák",
                           "Nguyễn Thị", "Ōtsuka"}) {
    SCOPED_TRACE(name);
    // A new translator for each name, so that nothing left over from one name can reach the next.
    KeyTranslator keys;
    std::string typed;
    for (const char byte : std::string(name)) {
      // One byte need not give one code: the first byte of a two-byte letter is not yet a letter,
      // and Œ ends up as the two letters OE. The cast keeps bytes from 0x80 upwards from becoming
      // negative.
      for (const int code : keys.Translate(static_cast<unsigned char>(byte))) {
        typed += static_cast<char>(code);
      }
    }
    EXPECT_EQ(typed, ToCodePage437(name, CharacterSet::Utf8));
  }
  // The loop only shows that keyboard and converter agree. This line holds one result to a fixed
  // text, so that both cannot change together unseen.
  EXPECT_EQ(ToCodePage437("Łukasz", CharacterSet::Utf8), "Lukasz");
}

TEST(ConverterTest, NamesSexAndEvents) {
  const Conversion c =
      ConvertGedcom(Gedcom("0 @I1@ INDI\n1 NAME John Henry Paul Peter /McDonald/ Jr.\n1 SEX M\n"
                           "1 BIRT\n2 DATE ABT 1750/51\n2 PLAC Leeds, York, England\n"
                           "1 CHR\n2 DATE 3 APR 1750\n1 DEAT\n2 DATE BEF 1800\n2 PLAC , , , USA\n"
                           "1 BURI\n2 PLAC Salem\n"
                           "0 @I2@ INDI\n1 NAME /De Witt/\n1 SEX F\n"
                           "0 @I3@ INDI\n1 NAME Mary\n"
                           "0 @I4@ INDI\n1 NAME\n2 GIVN Ann Beth\n2 SURN Lee\n1 SEX X\n"));
  const auto& p = c.description.persons;
  ASSERT_EQ(p.size(), 4u);
  // There are three slots for given names, and the third takes all that is left: "Paul Peter".
  EXPECT_EQ(p[0].given, (std::array<std::string, 3>{"John", "Henry", "Paul Peter"}));
  EXPECT_EQ(p[0].surname, "McDonald");
  EXPECT_EQ(p[0].sex, 'M');
  EXPECT_EQ(p[0].birthDate.year, 1750);
  EXPECT_EQ(p[0].birthDate.dualYearOffset, 1);
  EXPECT_EQ(p[0].birthDate.qualifier, DateQualifier::About);
  // A place of three parts leaves level 2 empty: the parts go to levels 1, 3 and 4.
  EXPECT_EQ(p[0].birthPlace.levels, (std::array<std::string, 4>{"Leeds", "", "York", "England"}));
  EXPECT_EQ(p[0].christeningDate.month, 4);
  EXPECT_EQ(p[0].deathDate.qualifier, DateQualifier::Before);
  // With four parts each keeps its position, the empty ones too, so USA stays at level 4.
  EXPECT_EQ(p[0].deathPlace.levels, (std::array<std::string, 4>{"", "", "", "USA"}));
  EXPECT_EQ(p[0].burialPlace.levels[0], "Salem");
  EXPECT_TRUE(HasWarning(c, "@I1@: name suffix \"Jr.\" not kept")) << AllWarnings(c);
  EXPECT_EQ(p[1].given, (std::array<std::string, 3>{}));
  EXPECT_EQ(p[1].surname, "De Witt");
  EXPECT_EQ(p[1].sex, 'F');
  EXPECT_EQ(p[2].given[0], "Mary");
  EXPECT_EQ(p[2].surname, "");
  // A person without SEX gets U, and so does the unknown letter X of @I4@ below.
  EXPECT_EQ(p[2].sex, 'U');
  // The NAME line of @I4@ is empty, so the names come from its GIVN and SURN lines.
  EXPECT_EQ(p[3].given[1], "Beth");
  EXPECT_EQ(p[3].surname, "Lee");
  EXPECT_EQ(p[3].sex, 'U');
  // The lost suffix is the only warning: neither the missing SEX nor the X gives one.
  EXPECT_EQ(c.warnings.size(), 1u) << AllWarnings(c);
}

TEST(ConverterTest, AccentedNamesInAnselAndUtf8) {
  // In ANSEL the accent \xE2 stands before the e it belongs to. The literal is split there because
  // the e would otherwise be read as a hex digit.
  const std::string body =
      "0 @I1@ INDI\n1 NAME Ren\xE2"
      "e /M\xE8uller/\n";
  const Conversion ansel = ConvertGedcom(Gedcom(body, "ANSEL"));
  EXPECT_EQ(ansel.description.persons[0].given[0], "Ren\x82");
  EXPECT_EQ(ansel.description.persons[0].surname, "M\x81ller");
  const Conversion utf8 =
      ConvertGedcom(Gedcom("0 @I1@ INDI\n1 NAME Ren\xC3\xA9 /M\xC3\xBCller/\n"));
  EXPECT_EQ(utf8.description.persons[0].given[0], "Ren\x82");
  EXPECT_EQ(utf8.description.persons[0].surname, "M\x81ller");
  // A file without CHAR is ANSEL; a byte order mark makes it UTF-8; an unknown set is warned.
  EXPECT_EQ(ConvertGedcom("0 HEAD\n" + body + "0 TRLR\n").description.persons[0].given[0],
            "Ren\x82");
  const Conversion bom =
      ConvertGedcom("\xEF\xBB\xBF" + Gedcom("0 @I1@ INDI\n1 NAME Ren\xC3\xA9\n", "ANSEL"));
  EXPECT_EQ(bom.description.persons[0].given[0], "Ren\x82");
  // The unknown name gives only a warning, and the file is converted all the same.
  EXPECT_TRUE(HasWarning(ConvertGedcom(Gedcom(body, "KLINGON")), "\"KLINGON\" is not known"));
  // Warnings quote the texts in UTF-8, whatever the file's set.
  const Conversion longName =
      ConvertGedcom(Gedcom("0 @I1@ INDI\n1 NAME Bartholom\xE2"
                           "ewsonness\n",
                           "ANSEL"));
  // The limit of 17 counts the bytes of code page 437, where é is one: the name has 18 and loses
  // its last s. In the UTF-8 of the warning the é takes two bytes.
  EXPECT_TRUE(HasWarning(longName, "\"Bartholom\xC3\xA9wsonnes\"")) << AllWarnings(longName);
  // UTF-16 in either byte order, with its byte order mark.
  const std::u16string text =
      u"0 HEAD\r\n1 CHAR UNICODE\r\n0 @I1@ INDI\r\n1 NAME Ren\u00e9e\r\n0 TRLR\r\n";
  for (bool little : {true, false}) {
    // The mark is U+FEFF, written low byte first as FF FE and high byte first as FE FF.
    std::string bytes = little ? "\xFF\xFE" : "\xFE\xFF";
    // Each unit of the text is a whole character, so writing its two bytes in the chosen order is
    // all that is needed.
    for (char16_t unit : text) {
      const char low = static_cast<char>(unit & 0xFF), high = static_cast<char>(unit >> 8);
      bytes += little ? std::string{low, high} : std::string{high, low};
    }
    const Conversion utf16 = ConvertGedcom(bytes);
    ASSERT_EQ(utf16.description.persons.size(), 1u);
    EXPECT_EQ(utf16.description.persons[0].given[0],
              "Ren\x82"
              "e")
        << little;
    EXPECT_TRUE(utf16.warnings.empty()) << little;
  }
}

TEST(ConverterTest, PafLimitsAreWarnedNamingTheRecord) {
  const Conversion c =
      ConvertGedcom(Gedcom("0 @I1@ INDI\n1 NAME Bartholomewsonness /Abcdefghijklmnopq/\n"
                           "1 BIRT\n2 PLAC Oak Grove Cemetery, Parker, Nevada, Arkansas, USA\n"
                           "0 @I2@ INDI\n1 NAME Bartholomewsonness /Smith/\n"
                           "1 DEAT\n2 DATE 500 B.C.\n2 PLAC A,B,C,D,E,F\n"));
  const auto& p = c.description.persons;
  // The name has 18 letters, one more than PAF 2 holds, so the last s is cut.
  EXPECT_EQ(p[0].given[0], "Bartholomewsonnes");
  EXPECT_EQ(p[0].surname, "Abcdefghijklmnopq");  // exactly 17 fits
  EXPECT_EQ(p[0].birthPlace.levels,
            (std::array<std::string, 4>{"Oak Grove Cemeter", "Nevada", "Arkansas", "USA"}));
  // Of six parts the last three fill levels 2 to 4 and the others are joined in level 1. In the
  // same way "Oak Grove Cemetery, Parker" came together above, before it was cut to 17 characters.
  EXPECT_EQ(p[1].deathPlace.levels[0], "A, B, C");
  // A year before Christ cannot be held, so the date is left empty and not stored as the year 500.
  EXPECT_EQ(p[1].deathDate.year, 0);
  const std::string all = AllWarnings(c);
  // The same name is cut in both persons. The warning names the first record and only counts the
  // other.
  EXPECT_TRUE(HasWarning(c,
                         "@I1@: given name \"Bartholomewsonness\" cut to 17 characters: "
                         "\"Bartholomewsonnes\" (and in 1 more record)"))
      << all;
  EXPECT_TRUE(HasWarning(c, "@I1@: place level \"Oak Grove Cemetery, Parker\" cut")) << all;
  EXPECT_TRUE(HasWarning(c, "@I2@: date \"500 B.C.\"")) << all;
  // Four things were lost, but the two equal name cuts share a line.
  EXPECT_EQ(c.warnings.size(), 3u) << all;
  // The counts take every case by itself: two given names and one place level make 3 cuts, though
  // only two warnings speak of them.
  EXPECT_EQ(c.warningCounts,
            (std::map<std::string, int>{{"BC date", 1}, {"cut to 17 characters", 3}}));
}

TEST(ConverterTest, SuffixesAndEmptyPlaceLevelsKeepWhatPafCanHold) {
  const Conversion c = ConvertGedcom(Gedcom(
      "0 @I1@ INDI\n1 NAME John Henry /Smith/ Jr.\n"
      "1 BIRT\n2 PLAC Oak Grove, , Parker, Nevada, USA\n"
      "0 @I2@ INDI\n1 NAME /Tudor/ III\n1 DEAT\n2 PLAC Kew, , , , , England\n"
      "0 @I3@ INDI\n1 NAME Ann Beth Cat /Lee/ Sr.\n1 BURI\n2 PLAC A, , C\n"));
  const auto& p = c.description.persons;
  // A suffix goes into the next free slot for given names, and nothing is warned since nothing is
  // lost. Only when all three are taken, as for @I3@, is it left out.
  EXPECT_EQ(p[0].given, (std::array<std::string, 3>{"John", "Henry", "Jr."}));
  // Without given names the suffix takes the first slot.
  EXPECT_EQ(p[1].given, (std::array<std::string, 3>{"III", "", ""}));
  EXPECT_EQ(p[2].given, (std::array<std::string, 3>{"Ann", "Beth", "Cat"}));
  EXPECT_EQ(p[0].birthPlace.levels,
            (std::array<std::string, 4>{"Oak Grove", "Parker", "Nevada", "USA"}));
  // Unless a place has exactly four parts, its empty ones are dropped first. Kew and England
  // remain, and two parts go to levels 1 and 3.
  EXPECT_EQ(p[1].deathPlace.levels, (std::array<std::string, 4>{"Kew", "", "England", ""}));
  EXPECT_EQ(p[2].burialPlace.levels, (std::array<std::string, 4>{"A", "", "C", ""}));
  const std::string all = AllWarnings(c);
  EXPECT_TRUE(HasWarning(c, "@I3@: name suffix \"Sr.\" not kept: the three given names are taken"))
      << all;
  EXPECT_EQ(c.warnings.size(), 1u) << all;
  EXPECT_EQ(c.warningCounts, (std::map<std::string, int>{{"name suffix", 1}}));
}

TEST(ConverterTest, MoreRecordsThanPafCanNumberAreRefused) {
  std::string body;
  // One more than 65535, the highest number that fits into the two bytes a RIN has in the files.
  for (int i = 1; i <= 65536; ++i) body += "0 @I" + std::to_string(i) + "@ INDI\n";
  try {
    ConvertGedcom(Gedcom(body));
    ADD_FAILURE() << "no error";
  } catch (const ConversionError& e) {
    // This is a ConversionError and not a GedcomError: the text itself can be read, and the
    // message gives the number of persons instead of a line.
    EXPECT_NE(std::string(e.what()).find("65536 persons"), std::string::npos) << e.what();
  }
}

TEST(ConverterTest, FamiliesKeepChildOrderAndEachPersonsMarriageOrder) {
  const Conversion c = ConvertGedcom(
      Gedcom("0 @H@ INDI\n1 SEX M\n1 FAMS @F2@\n1 FAMS @F9@\n1 FAMS @F1@\n"
             "0 @W1@ INDI\n1 SEX F\n0 @W2@ INDI\n1 SEX F\n"
             "0 @C1@ INDI\n1 FAMC @F1@\n1 FAMC @F8@\n0 @C2@ INDI\n0 @C3@ INDI\n"
             "0 @F1@ FAM\n1 HUSB @H@\n1 WIFE @W1@\n1 CHIL @C2@\n1 CHIL @C1@\n1 CHIL @C3@\n"
             "1 MARR\n2 DATE 1 JUN 1880\n2 PLAC Lyon, Rhone, France\n"
             "0 @F2@ FAM\n1 HUSB @H@\n1 WIFE @W2@\n1 CHIL @C3@\n1 CHIL @NOBODY@\n"
             "0 @F3@ FAM\n1 WIFE @W2@\n"));
  const auto& d = c.description;
  ASSERT_EQ(d.families.size(), 3u);
  // The cross-references do not all end in numbers, so RINs follow the file: H is 1, W1 and W2 are
  // 2 and 3, C1 to C3 are 4 to 6. The CHIL lines name C2, C1, C3, which gives 5, 4, 6.
  EXPECT_EQ(d.families[0].children, (std::vector<int>{5, 4, 6}));
  EXPECT_EQ(d.families[0].marriageDate.year, 1880);
  EXPECT_EQ(d.families[0].marriagePlace.levels[3], "France");
  EXPECT_EQ(d.families[1].children, (std::vector<int>{}));  // C3 already belongs to F1
  EXPECT_EQ(d.families[2].husband, 0);
  // The FAMS lines name F2, F9 and F1. F9 does not exist and drops out, and the other two keep
  // their order, not that of the file's families.
  EXPECT_EQ(d.persons[0].marriages, (std::vector<int>{2, 1}));
  const std::string all = AllWarnings(c);
  EXPECT_TRUE(HasWarning(c, "@F2@: child @C3@ is already a child of @F1@")) << all;
  EXPECT_TRUE(HasWarning(c, "@F2@: CHIL @NOBODY@ is not a person of the file")) << all;
  // Links to families the file does not hold.
  EXPECT_TRUE(HasWarning(c, "@H@: FAMS @F9@ is not a family of the file; left out")) << all;
  EXPECT_TRUE(HasWarning(c, "@C1@: FAMC @F8@ is not a family of the file; left out")) << all;
  // The missing families of FAMS and FAMC are counted as one kind.
  EXPECT_EQ(c.warningCounts.at("missing family"), 2) << all;

  // The written chain puts the first CHIL last, so the reports, reading it reversed, list the
  // children in CHIL order; the husband's chain follows his FAMS lines.
  const pafwriter::PafFiles f = pafwriter::BuildPafFiles(d);
  // Reads a number of two bytes, low byte first. The casts matter: a plain char may be signed, and
  // a byte from 0x80 upwards would then spoil the other half.
  auto u16 = [](const std::string& file, std::size_t at) {
    return static_cast<unsigned char>(file[at]) | static_cast<unsigned char>(file[at + 1]) << 8;
  };
  std::vector<int> chain;
  // A marriage record has 28 bytes with the first child at offset 4, a person record has 92 with
  // the next child at offset 74. Record 0 comes first, so number n starts at n times the size. The
  // limit of 5 ends the loop should the chain run in a circle.
  for (int rin = u16(f.marr2, 28 + 4); rin != 0 && chain.size() < 5;
       rin = u16(f.indiv2, 92 * rin + 74)) {
    chain.push_back(rin);
  }
  EXPECT_EQ(chain, (std::vector<int>{6, 4, 5}));
  // The husband's record holds his first marriage at offset 76, here MRIN 2.
  EXPECT_EQ(u16(f.indiv2, 92 + 76), 2);
  // From marriage 2 the husband's chain goes on at offset 23, to marriage 1. Together with the
  // check above this is the order 2, 1 of his FAMS lines.
  EXPECT_EQ(u16(f.marr2, 2 * 28 + 23), 1);
}

TEST(ConverterTest, NotesWithContinuationsAndNoteRecords) {
  const Conversion c = ConvertGedcom(
      Gedcom("0 @I1@ INDI\n1 NOTE First line of a para\n2 CONC graph.\n2 CONT Second line.\n"
             "2 CONT\n2 CONT New paragraph with @@home.\n1 NOTE @N1@\n"
             "0 @I2@ INDI\n1 NOTE @N9@\n"
             "0 @N1@ NOTE PARENTS:  John Smith and Mary Jones.\n1 CONT  \n1 CONC\n"));
  const auto& p = c.description.persons;
  // Each line starts with \x01 and ends with a NUL, and an empty line adds only a further \x01.
  // CONC joins without a space, CONT starts a new line, and @@ stands for one @. An empty line
  // separates the two notes, while the blank lines at the end are dropped.
  EXPECT_EQ(p[0].notes, Bytes("\x01"
                              "First line of a paragraph.\0\x01Second line.\0\x01\x01"
                              "New paragraph with @home.\0\x01\x01"
                              "PARENTS:  John Smith and Mary Jones.\0"));
  EXPECT_EQ(p[1].notes, "");
  EXPECT_TRUE(HasWarning(c, "@I2@: note @N9@ is not in the file")) << AllWarnings(c);
  // Lines that are all blank give no bytes, so such a person has no notes.
  EXPECT_EQ(NoteBytes({"", "  ", ""}), "");
  EXPECT_EQ(NoteBytes({"Only"}), Bytes("\x01Only\0"));
}

TEST(ConverterTest, NoteLinesNeverBeginWhereARecordBoundaryHidesThem) {
  constexpr std::size_t kRecord = pafwriter::kNoteTextSize;
  // A first line of every length around the end of the first and the second record, then an
  // empty line, a short line and a one-letter line.
  for (std::size_t length = 240; length <= 2 * kRecord + 4; ++length) {
    // Skips the lengths that end far from a boundary. With records of 254 bytes, 240 to 262 and
    // 498 to 512 are tried.
    if (length > 262 && length < 2 * kRecord - 10) continue;
    const std::vector<std::string> lines = {std::string(length, 'a'), "", "bbb", "c", "dd"};
    const std::string b = NoteBytes(lines);
    std::vector<std::string> texts;
    // Reads the bytes back much as a report does: 0 and 1 separate lines, all from 2 upwards is
    // text. Texts collects the lines found, to be compared with the input at the end.
    for (std::size_t i = 0; i < b.size(); ++i) {
      const unsigned char c = static_cast<unsigned char>(b[i]);
      const bool followOn = i >= kRecord;
      // A line starts at a text byte that has a separator, or nothing at all, before it.
      const bool starts = c >= 2 && (i == 0 || static_cast<unsigned char>(b[i - 1]) <= 1);
      if (starts) {
        texts.emplace_back();
        // The sheets begin a line only from position 3 of a follow-on record; the BOOK's line
        // break before it must not be at position 1, where it is not read.
        EXPECT_TRUE(!followOn || i % kRecord >= 2) << length << " at " << i;
        // For i = 0 the index stays at 0 and the check meets the text byte itself, so it fails: a
        // note must not begin without its \x01.
        EXPECT_EQ(b[i - (i > 0 ? 1 : 0)], '\x01') << length << " at " << i;
        // The \x01 before a line must not be the first byte of a follow-on record. With 254 bytes
        // a record, a line may not start at 255, as its mark would stand at 254. The first record
        // is excepted, since its mark belongs at 0.
        EXPECT_TRUE(i < kRecord + 1 || (i - 1) % kRecord != 0) << length << " at " << i;
      }
      // There is a text to add to: the first text byte counts as a start and has opened one.
      if (c >= 2) texts.back() += static_cast<char>(c);
      // A 0 at a record's start after a line end would end the line a second time.
      if (c == 0 && followOn && i % kRecord == 0) {
        EXPECT_GE(static_cast<unsigned char>(b[i - 1]), 2) << length << " at " << i;
      }
    }
    // The empty line has no text byte and so does not appear. All others come back whole, which
    // shows that a boundary neither splits a line nor joins two.
    EXPECT_EQ(texts, (std::vector<std::string>{lines[0], "bbb", "c", "dd"})) << length;
  }
}

TEST(ConverterTest, GivenNamesInBracketsOrQuotesStayOne) {
  const struct {
    const char* given;
    std::vector<std::string> names;
  } cases[] = {
      {"Rosemary (Rose Marie)", {"Rosemary", "(Rose Marie)"}},
      {"John Francis \"Honey Fitz\"", {"John", "Francis", "\"Honey Fitz\""}},
      {"\"Jack\" Thomas", {"\"Jack\"", "Thomas"}},
      {"Anne [Nancy] Lee", {"Anne", "[Nancy]", "Lee"}},
      {"George (10th/11th Earl of)", {"George", "(10th/11th Earl of)"}},
      {"Mary ( Molly )", {"Mary", "( Molly )"}},
      {"Ann (never closed", {"Ann", "(never closed"}},
      {"  Plain   names ", {"Plain", "names"}},
  };
  // A space inside brackets or quotes does not divide names. A bracket that is never closed takes
  // the rest of the text, and several spaces in a row count as one.
  for (const auto& c : cases) EXPECT_EQ(GivenNames(c.given), c.names) << c.given;
  // Beyond the three slots the names share the third, as before.
  const Conversion conversion = ConvertGedcom(
      Gedcom("0 @I1@ INDI\n1 NAME Rosemary (Rose Marie) Ann Lee /Kennedy/\n"));
  EXPECT_EQ(conversion.description.persons[0].given,
            (std::array<std::string, 3>{"Rosemary", "(Rose Marie)", "Ann Lee"}));
}

TEST(ConverterTest, PlacesMapOntoThePafLevels) {
  using Levels = std::array<std::string, 4>;
  // For each part of a place, the PAF level from 1 to 4 it goes to, or 0 if it is left out. {4, 2,
  // 1} thus turns Oxford, Oxon, England around.
  const std::vector<int> kennedyForm = {1, 0, 2, 3, 4};  // City, Zip_Code, County, State, Country
  // Without a form the number of parts decides: one goes to level 1, two to 1 and 3, three to 1, 3
  // and 4, and four stay in place. Of more, the last three go to 2 to 4 and the rest share level
  // 1. Empty parts are dropped first, except in a place of four.
  const struct {
    std::vector<std::string> parts;
    std::vector<int> form;
    Levels levels;
  } cases[] = {
      {{"Boston"}, {}, {"Boston", "", "", ""}},
      {{"London", "England"}, {}, {"London", "", "England", ""}},
      {{"Richmond", "Virginia", "USA"}, {}, {"Richmond", "", "Virginia", "USA"}},
      {{"Salem", "Essex", "Massachusetts", "USA"}, {}, {"Salem", "Essex", "Massachusetts", "USA"}},
      {{"Hyannis", "", "", "MA", "USA"}, {}, {"Hyannis", "", "MA", "USA"}},
      {{"Seoul", "", "Korea"}, {}, {"Seoul", "", "Korea", ""}},
      {{"Kew", "", "", ""}, {}, {"Kew", "", "", ""}},  // four positions stay where they stand
      {{"", "Suffolk", "", "USA"}, {}, {"", "Suffolk", "", "USA"}},
      {{"Ward 5", "Boston", "Suffolk", "MA", "USA"}, {}, {"Ward 5, Boston", "Suffolk", "MA", "USA"}},
      {{"Hyannis", "", "", "MA", "USA"}, kennedyForm, {"Hyannis", "", "MA", "USA"}},
      {{"Brookline", "02146", "Norfolk County", "MA", "USA"},
       kennedyForm,
       {"Brookline", "Norfolk County", "MA", "USA"}},
      // A place with another number of parts than the form follows the rules without it.
      {{"London", "England"}, kennedyForm, {"London", "", "England", ""}},
      {{"Oxford", "Oxon", "England"}, {4, 2, 1}, {"England", "Oxon", "", "Oxford"}},
      {{"", "", ""}, {}, {"", "", "", ""}},
  };
  for (const auto& c : cases) {
    // The parts joined by commas, only to show in a failure message which case it was.
    std::string shown;
    for (const std::string& part : c.parts) shown += part + ",";
    EXPECT_EQ(PlaceLevels(c.parts, c.form), c.levels) << shown;
  }
  // The header's form is read from PLAC FORM; a postal code it names is left out with a warning.
  const Conversion conversion = ConvertGedcom(
      "0 HEAD\n1 CHAR UTF-8\n1 PLAC\n2 FORM City, Zip_Code, County, State, Country\n"
      "0 @I1@ INDI\n1 BIRT\n2 PLAC Ann Arbor, 48109, Washtenaw County, MI, USA\n"
      "1 DEAT\n2 PLAC Richmond, Virginia, USA\n0 TRLR\n");
  const auto& p = conversion.description.persons[0];
  EXPECT_EQ(p.birthPlace.levels, (Levels{"Ann Arbor", "Washtenaw County", "MI", "USA"}));
  // This place has three parts and the form five, so the form does not apply and level 2 stays
  // empty.
  EXPECT_EQ(p.deathPlace.levels, (Levels{"Richmond", "", "Virginia", "USA"}));
  EXPECT_TRUE(HasWarning(conversion, "\"48109\" is a part of the place form")) << AllWarnings(conversion);
  EXPECT_EQ(conversion.warningCounts, (std::map<std::string, int>{{"place part", 1}}));
}

TEST(ConverterTest, WhatPafCannotHoldIsKeptWhereItCanBeAndCountedWhereNot) {
  const Conversion c = ConvertGedcom(Gedcom(
      "0 @I1@ INDI\n1 NAME George (10th/11th Earl of) /DUNBAR/\n1 SEX M\n1 BAPM\n2 DATE 12 FEB 1863\n"
      "2 PLAC Boston, Suffolk, MA, USA\n1 BIRT\n2 DATE 23 AD\n1 BIRT\n2 DATE 1 JAN 30\n"
      "1 OCCU Weaver\n1 NAME Geordie /Dunbar/\n1 CHAN\n2 DATE 1 JAN 2000\n"
      "0 @I2@ INDI\n1 CHR\n2 DATE 1 MAY 1900\n1 BAPM\n2 DATE 2 MAY 1900\n1 OCCU Smith\n"
      "1 DEAT\n2 DATE 18 Oct 1101 Tarsus\n1 BURI\n2 DATE 500 BC\n"
      "0 @F1@ FAM\n1 HUSB @I1@\n1 MARR\n1 MARR\n1 DIV\n"));
  const auto& p = c.description.persons;
  // The name has four slashes. The last two enclose the surname, so the one in "10th/11th" stays
  // part of a given name.
  EXPECT_EQ(p[0].surname, "DUNBAR");
  EXPECT_EQ(p[0].given[0], "George");
  EXPECT_EQ(p[0].christeningDate.year, 1863);  // the baptism, as there is no CHR
  EXPECT_EQ(p[0].christeningPlace.levels[0], "Boston");
  // The first BIRT counts. The second, with the year 30, is left out and counted as a second
  // birth.
  EXPECT_EQ(p[0].birthDate.year, 23);
  EXPECT_EQ(p[1].christeningDate.day, 1);  // the CHR, not the BAPM
  EXPECT_EQ(p[1].deathDate.year, 1101);
  EXPECT_EQ(p[1].deathDate.day, 18);
  const std::string all = AllWarnings(c);
  EXPECT_TRUE(HasWarning(c, "@I1@: name \"George (10th/11th Earl of) /DUNBAR/\" has more than "
                            "one pair of slashes; the last pair is the surname \"DUNBAR\""))
      << all;
  // The warning is shared by records with the same tag: both persons have an OCCU. The DIV of the
  // family is not in its number but does count among the other facts below.
  EXPECT_TRUE(HasWarning(c, "@I1@: OCCU left out: PAF 2 has no field for it (and in 1 more"))
      << all;
  EXPECT_TRUE(HasWarning(c, "@I2@: date \"18 Oct 1101 Tarsus\": the date is kept")) << all;
  // The three other facts are the two OCCU and the DIV; the CHAN record is not counted. The cut is
  // "(10th/11th Earl of)" with its 19 characters. The second christening is that of @I2@, as the
  // BAPM of @I1@ filled an empty field.
  EXPECT_EQ(c.warningCounts, (std::map<std::string, int>{{"BC date", 1},
                                                         {"cut to 17 characters", 1},
                                                         {"name with several slashes", 1},
                                                         {"other facts", 3},
                                                         {"second birth", 1},
                                                         {"second christening", 1},
                                                         {"second marriage", 1},
                                                         {"second name", 1},
                                                         {"words after a date", 1}}))
      << all;
}

TEST(ConverterTest, CrossReferenceNumbersBecomeRinsWhenTheyAllCan) {
  // @I5@ stands before @I2@, so that numbers taken from the cross-references differ from the order
  // of the file.
  const std::string persons =
      "0 @I5@ INDI\n1 NAME Ann /Lee/\n1 FAMS @F2@\n0 @I2@ INDI\n1 NAME Bob /Lee/\n"
      "1 SEX M\n1 FAMS @F2@\n";
  const Conversion numbered =
      ConvertGedcom(Gedcom(persons + "0 @F2@ FAM\n1 HUSB @I2@\n1 WIFE @I5@\n"));
  const auto& d = numbered.description;
  // The vector reaches to the highest number, 5, although the file has two persons. @I5@ is
  // therefore at index 4.
  ASSERT_EQ(d.persons.size(), 5u);
  EXPECT_TRUE(numbered.rinsFromXrefs);
  EXPECT_EQ(d.persons[4].given[0], "Ann");
  EXPECT_EQ(d.persons[1].given[0], "Bob");
  EXPECT_EQ(d.persons[0].sex, '\0');  // RIN 1 is an empty record
  // Runs in step with the persons, with an empty text for each RIN that nobody has.
  EXPECT_EQ(numbered.personXrefs, (std::vector<std::string>{"", "@I2@", "", "", "@I5@"}));
  ASSERT_EQ(d.families.size(), 2u);
  EXPECT_EQ(d.families[1].husband, 2);
  EXPECT_EQ(d.families[1].wife, 5);
  EXPECT_EQ(d.persons[4].marriages, (std::vector<int>{2}));
  // Written and read back, the empty records are there and the links hold.
  const pafwriter::PafFiles files = pafwriter::BuildPafFiles(d);
  // Five persons and the record 0 before them.
  EXPECT_EQ(files.indiv2.size(), 6 * pafwriter::kPersonRecordSize);

  // Mixed letters, a number 0 or a number too big: file order.
  for (const char* other : {"@P7@", "@I0@", "@I65536@", "@I3a@", "@I02@"}) {
    // @I3a@ goes on after its number, and @I02@ would get the same RIN as @I2@. One such reference
    // is enough to number all persons in file order.
    const Conversion inOrder = ConvertGedcom(
        Gedcom(persons + "0 " + other + " INDI\n1 NAME Cy\n0 @F2@ FAM\n1 HUSB @I2@\n"));
    EXPECT_FALSE(inOrder.rinsFromXrefs) << other;
    EXPECT_EQ(inOrder.description.persons.size(), 3u) << other;
    EXPECT_EQ(inOrder.description.persons[0].given[0], "Ann") << other;
    // Persons and families are decided apart: @F2@ still gives its MRIN when the RINs follow the
    // file.
    EXPECT_TRUE(inOrder.mrinsFromXrefs) << other;
  }
  // The list names each person by RIN.
  EXPECT_EQ(PersonList(numbered),
            "    2  @I2@       Bob Lee\n"
            "    5  @I5@       Ann Lee\n");
}

TEST(ConverterTest, OtherStructuralProblemsAreWarned) {
  // Written out without Gedcom(), which would add the TRLR whose absence is tested here.
  const Conversion c = ConvertGedcom(
      "0 HEAD\n0 @I1@ INDI\n1 SEX M\n0 INDI\n0 @I2@ INDI\n1 SEX F\n"
      "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I1@\n1 NOTE x\n0 @F2@ FAM\n1 HUSB @I2@\n1 NOTE y\n");
  // The INDI without a cross-reference gives no person, since nothing could refer to it.
  EXPECT_EQ(c.description.persons.size(), 2u);
  // A person named as both spouses stays the husband, and the wife becomes unknown.
  EXPECT_EQ(c.description.families[0].wife, 0);
  const std::string all = AllWarnings(c);
  EXPECT_TRUE(HasWarning(c, "line 4: INDI without a cross-reference")) << all;
  EXPECT_TRUE(HasWarning(c, "@F2@: the husband's sex is not M")) << all;
  EXPECT_FALSE(HasWarning(c, "@F1@: the husband's sex")) << all;
  // Both families have a note. They share one warning, which names the first and counts the other.
  EXPECT_TRUE(HasWarning(c,
                         "@F1@: PAF 2 keeps no notes of a marriage; the note is left out "
                         "(and in 1 more record)"))
      << all;
  EXPECT_TRUE(HasWarning(c, "@F1@: the husband is also the wife")) << all;
  // A missing TRLR gives only a warning, and the records read up to there are converted.
  EXPECT_TRUE(HasWarning(c, "does not end with a TRLR record")) << all;
}

}  // namespace
}  // namespace treeloom::gedcom
