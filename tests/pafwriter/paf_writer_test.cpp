/*
 * Checks the writer that turns a description of persons and families into the bytes of the PAF
 * files. BuildPafFiles gives out record numbers, shares name records, and works out the links
 * between persons, marriages, children and notes. PackDate packs a date into four bytes, and
 * WritePafFiles puts the finished bytes on disk. The tests read fields back through small helpers
 * with fixed record sizes and offsets, so they check the layout without using the reader.
 * Descriptions that contradict themselves or do not fit the fields must be refused with
 * PafWriteError.
 */
#include "pafwriter/paf_writer.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace treeloom::pafwriter {
namespace {

// Reads a 16-bit field stored low byte first. The casts keep a byte such as 0xA1 from becoming
// negative and spoiling the result, and at() throws if the field lies outside the file. Offset 76
// of person 1 is byte 92 + 76 = 168.
int U16(const std::string& file, std::size_t recordSize, int record, int offset) {
  const std::size_t at = recordSize * static_cast<std::size_t>(record) + offset;
  return static_cast<unsigned char>(file.at(at)) | static_cast<unsigned char>(file.at(at + 1)) << 8;
}
int Person(const PafFiles& f, int rin, int offset) { return U16(f.indiv2, 92, rin, offset); }
int Marriage(const PafFiles& f, int mrin, int offset) { return U16(f.marr2, 28, mrin, offset); }
// Returns all 17 text bytes including the NUL padding, so callers must pad the expected text or
// compare only its beginning.
std::string NameText(const PafFiles& f, int ref) { return f.name2.substr(21 * ref + 2, 17); }
std::string Bytes(const std::string& file, std::size_t at, std::size_t n) {
  return file.substr(at, n);
}

PafPerson Named(std::string given, std::string surname, char sex) {
  PafPerson p;
  p.given[0] = std::move(given);
  p.surname = std::move(surname);
  p.sex = sex;
  return p;
}

// A date packs into 12 bits of year, 5 of month, 5 of day and 2 of qualifier, followed by one byte
// for the second year. For 12 March 1850 the year is 0x73A, and month 00011, day 01100 and
// qualifier 10 make 0x1B2, giving 73 A1 B2. With year, month and day all 0 the qualifier is left
// out, so an absent date is all zeros apart from the last byte.
TEST(PackDateTest, PacksYearMonthDayQualifierAndDualYear) {
  struct Case {
    PafDate date;
    std::array<std::uint8_t, 4> bytes;
  } cases[] = {
      {{1850, 3, 12, DateQualifier::Exact, 0}, {0x73, 0xA1, 0xB2, 0x00}},
      {{1750, 0, 0, DateQualifier::About, 1}, {0x6D, 0x60, 0x01, 0x01}},
      {{1900, 0, 0, DateQualifier::Before, 0}, {0x76, 0xC0, 0x00, 0x00}},
      {{1900, 12, 31, DateQualifier::After, 0}, {0x76, 0xC6, 0x7F, 0x00}},
      {{0, 13, 0, DateQualifier::Exact, 0}, {0x00, 0x06, 0x82, 0x00}},
      {{0, 0, 0, DateQualifier::Exact, 0}, {0, 0, 0, 0}},
      {{0, 0, 0, DateQualifier::Before, 1}, {0, 0, 0, 1}},
      {{4095, 31, 31, DateQualifier::After, 255}, {0xFF, 0xFF, 0xFF, 0xFF}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PackDate(c.date), c.bytes) << c.date.year << "-" << c.date.month << "-" << c.date.day;
  }
  // Each of these is one past what its field can hold: 4095 for the year, 31 for the day and 255
  // for the last byte.
  EXPECT_THROW(PackDate({4096, 0, 0, DateQualifier::Exact, 0}), PafWriteError);
  EXPECT_THROW(PackDate({1900, 32, 0, DateQualifier::Exact, 0}), PafWriteError);
  EXPECT_THROW(PackDate({1900, 1, 1, DateQualifier::Exact, 256}), PafWriteError);
}

TEST(PafWriterTest, RecordSizesAndPlaceholderRecords) {
  PafDescription d;
  d.persons = {Named("Ann", "Smith", 'F')};
  d.persons[0].notes = "x";
  // A family without any members still gets a marriage record, so marriage numbers always follow
  // the positions in the list.
  d.families.push_back({});
  const PafFiles f = BuildPafFiles(d);
  EXPECT_EQ(f.indiv2.size(), 2 * 92u);
  EXPECT_EQ(f.marr2.size(), 2 * 28u);
  EXPECT_EQ(f.notes2.size(), 2 * 256u);
  // Two names and the placeholder make three records. Record 0 stays zero in each file because the
  // number 0 stands for "none" in every link.
  EXPECT_EQ(f.name2.size(), 3 * 21u);
  EXPECT_EQ(f.indiv2.substr(0, 92), std::string(92, '\0'));
  EXPECT_EQ(f.marr2.substr(0, 28), std::string(28, '\0'));
  EXPECT_EQ(f.notes2.substr(0, 256), std::string(256, '\0'));
  EXPECT_EQ(f.name2.substr(0, 21), std::string(21, '\0'));
}

TEST(PafWriterTest, PersonFieldsAtTheirOffsets) {
  PafPerson p;
  p.given = {"John", "Henry", "Paul"};
  p.surname = "Smith";
  p.sex = 'M';
  p.birthDate = {1850, 3, 12, DateQualifier::Exact, 0};
  p.birthPlace.levels = {"Boston", "Suffolk", "Massachusetts", ""};
  p.christeningDate = {1850, 4, 1, DateQualifier::Exact, 0};
  p.christeningPlace.levels = {"Boston", "", "", ""};
  p.deathDate = {1750, 0, 0, DateQualifier::About, 1};
  p.deathPlace.levels = {"", "", "", "USA"};
  p.burialDate = {1900, 0, 0, DateQualifier::Before, 0};
  p.burialPlace.levels = {"Salem", "", "", ""};
  PafDescription d;
  d.persons = {p};
  const PafFiles f = BuildPafFiles(d);

  // Texts get NAME2.DAT records in the order they are first met; a repeated text reuses its record.
  const int expected[][2] = {{0, 1},  {2, 2},  {4, 3},  {6, 4},    // names
                             {15, 5}, {17, 6}, {19, 7}, {21, 0},   // birth place
                             {27, 5}, {29, 0}, {31, 0}, {33, 0},   // christening
                             {39, 0}, {41, 0}, {43, 0}, {45, 8},   // death place
                             {51, 9}, {53, 0}, {55, 0}, {57, 0},   // burial place
                             {74, 0}, {76, 0}, {78, 0}, {90, 0}};  // links, notes
  // The pairs are a field's offset and its expected number. A date and its four places take 12
  // bytes, so the places start at 15, 27, 39 and 51. The christening place shows reuse: its
  // "Boston" is again record 5.
  for (const auto& [offset, value] : expected) EXPECT_EQ(Person(f, 1, offset), value) << offset;
  const char* texts[] = {"",       "Smith",   "John",          "Henry", "Paul",
                         "Boston", "Suffolk", "Massachusetts", "USA",   "Salem"};
  // The empty first entry of the list stands for the placeholder, so the index equals the record
  // number.
  for (int ref = 1; ref <= 9; ++ref) {
    std::string text = texts[ref];
    EXPECT_EQ(NameText(f, ref), text + std::string(17 - text.size(), '\0'));
  }
  EXPECT_EQ(f.name2.size(), 10 * 21u);
  EXPECT_EQ(f.indiv2[92 + 10], 'M');
  // The length is given because the date bytes contain a NUL, at which a plain literal would end.
  EXPECT_EQ(Bytes(f.indiv2, 92 + 11, 4), std::string("\x73\xA1\xB2\x00", 4));
  EXPECT_EQ(Bytes(f.indiv2, 92 + 23, 4), std::string("\x73\xA2\x06\x00", 4));
  EXPECT_EQ(Bytes(f.indiv2, 92 + 35, 4), std::string("\x6D\x60\x01\x01", 4));
  EXPECT_EQ(Bytes(f.indiv2, 92 + 47, 4), std::string("\x76\xC0\x00\x00", 4));
  // The burial place ends at byte 58 and the links start at 74. The 15 bytes between them must
  // stay zero.
  EXPECT_EQ(Bytes(f.indiv2, 92 + 59, 15), std::string(15, '\0'));
}

TEST(PafWriterTest, NamesOfSeventeenCharactersFillTheFieldAndLongerAreRefused) {
  PafDescription d;
  d.persons = {Named("Bartholomewsonnes", "", 'M')};
  const PafFiles f = BuildPafFiles(d);
  EXPECT_EQ(NameText(f, 1), "Bartholomewsonnes");
  // The text takes bytes 2 to 18 of the 21-byte record. With 17 characters no NUL is left in the
  // field, and the last two bytes must not be touched.
  EXPECT_EQ(Bytes(f.name2, 21 + 19, 2), std::string(2, '\0'));

  d.persons = {Named("Bartholomewsonness", "", 'M')};
  EXPECT_THROW(BuildPafFiles(d), PafWriteError);
}

TEST(PafWriterTest, LeadingNamesKeepTheirOwnRecordsAndPersonsUseTheFirst) {
  PafDescription d;
  // Leading names are not merged, so the same text sits in records 1 and 2. A person's surname is
  // looked up and finds record 1, so the raw reference is the way to reach the second copy.
  d.leadingNames = {"Smith", "Smith"};
  d.persons = {Named("Ann", "Smith", 'F'), Named("Bob", "", 'M')};
  d.persons[1].raw.surnameRef = 2;
  const PafFiles f = BuildPafFiles(d);
  EXPECT_EQ(NameText(f, 2).substr(0, 5), "Smith");
  EXPECT_EQ(Person(f, 1, 0), 1);
  EXPECT_EQ(Person(f, 2, 0), 2);
  EXPECT_EQ(Person(f, 1, 2), 3);
}

TEST(PafWriterTest, ChildrenChainRunsFromTheYoungestToTheEldest) {
  PafDescription d;
  d.persons.resize(5);
  // Children are listed eldest first, but the marriage points to the last one, and each child
  // points to the next older: 5, 4, 3, then 0.
  d.families.push_back({1, 2, {3, 4, 5}, {1880, 6, 1, DateQualifier::Exact, 0}, {}, {}});
  d.families[0].marriagePlace.levels = {"Leeds", "York", "England", ""};
  const PafFiles f = BuildPafFiles(d);
  EXPECT_EQ(Marriage(f, 1, 0), 1);
  EXPECT_EQ(Marriage(f, 1, 2), 2);
  EXPECT_EQ(Marriage(f, 1, 4), 5);  // the youngest
  EXPECT_EQ(Person(f, 5, 74), 4);
  EXPECT_EQ(Person(f, 4, 74), 3);
  EXPECT_EQ(Person(f, 3, 74), 0);  // the eldest ends the chain
  for (int child : {3, 4, 5}) EXPECT_EQ(Person(f, child, 78), 1);
  EXPECT_EQ(Person(f, 1, 78), 0);
  EXPECT_EQ(Bytes(f.marr2, 28 + 6, 4), std::string("\x75\x83\x06\x00", 4));
  // The persons have no names, so the places of the marriage are the first texts met and take
  // records 1 to 3.
  for (int level = 0; level < 3; ++level) EXPECT_EQ(Marriage(f, 1, 10 + 2 * level), level + 1);
  EXPECT_EQ(Marriage(f, 1, 16), 0);
  EXPECT_EQ(Bytes(f.marr2, 28 + 18, 5), std::string(5, '\0'));
  EXPECT_EQ(f.marr2[28 + 27], '\0');
}

TEST(PafWriterTest, MarriageChainsForHusbandAndWife) {
  // Person 1 marries 2, then 3, then 4; person 3 marries 5 first and 1 later.
  PafDescription d;
  d.persons = {Named("A", "", 'M'), Named("B", "", 'F'), Named("C", "", 'F'), Named("D", "", 'F'),
               Named("E", "", 'M')};
  // Marriage 3 lies on two chains at once. Its husband link leads on to person 1's marriage 4,
  // while its wife link is 0 because it is person 3's last. A walk must therefore take the link
  // that fits the person's role.
  d.families = {{5, 3, {}, {}, {}, {}},
                {1, 2, {}, {}, {}, {}},
                {1, 3, {}, {}, {}, {}},
                {1, 4, {}, {}, {}, {}},
                {0, 4, {}, {}, {}, {}}};
  const PafFiles f = BuildPafFiles(d);
  EXPECT_EQ(Person(f, 1, 76), 2);
  EXPECT_EQ(Marriage(f, 2, 23), 3);
  EXPECT_EQ(Marriage(f, 3, 23), 4);
  EXPECT_EQ(Marriage(f, 4, 23), 0);
  EXPECT_EQ(Person(f, 3, 76), 1);
  EXPECT_EQ(Marriage(f, 1, 25), 3);
  EXPECT_EQ(Marriage(f, 3, 25), 0);
  EXPECT_EQ(Person(f, 4, 76), 4);
  EXPECT_EQ(Marriage(f, 4, 25), 5);  // on to the marriage without a husband
  EXPECT_EQ(Marriage(f, 5, 0), 0);
  EXPECT_EQ(Marriage(f, 1, 23), 0);
  EXPECT_EQ(Person(f, 2, 76), 2);
  EXPECT_EQ(Marriage(f, 2, 25), 0);
}

TEST(PafWriterTest, ListedMarriagesComeFirstInTheirOwnOrder) {
  PafDescription d;
  d.persons = {Named("A", "", 'M'), Named("B", "", 'F'), Named("C", "", 'F'), Named("D", "", 'F')};
  d.families = {{1, 2, {}, {}, {}, {}}, {1, 3, {}, {}, {}, {}}, {1, 4, {}, {}, {}, {}}};
  // The listed marriages lead the chain and the unlisted ones follow in family order, so {3, 1}
  // becomes 3, 1, 2.
  d.persons[0].marriages = {3, 1};
  const PafFiles f = BuildPafFiles(d);
  EXPECT_EQ(Person(f, 1, 76), 3);
  EXPECT_EQ(Marriage(f, 3, 23), 1);
  EXPECT_EQ(Marriage(f, 1, 23), 2);
  EXPECT_EQ(Marriage(f, 2, 23), 0);

  // Person 2 is only in marriage 1. The lists fail because they repeat a marriage, name one she is
  // not part of, or use a number with no marriage behind it.
  for (std::vector<int> wrong : {std::vector<int>{1, 1}, {2}, {4}, {0}}) {
    d.persons[1].marriages = wrong;
    EXPECT_THROW(BuildPafFiles(d), PafWriteError) << wrong.front();
  }
}

TEST(PafWriterTest, ManyMarriagesAndChildrenAndOddSex) {
  PafDescription d;
  d.persons.push_back(Named("Much", "Married", 'X'));
  for (int i = 0; i < 12; ++i) d.persons.push_back(Named("Wife", "", 'F'));
  PafFamily big{1, 2, {}, {}, {}, {}};
  for (int i = 0; i < 31; ++i) {
    d.persons.push_back(Named("Child", "", i % 2 ? 'M' : 'F'));
    // A person's number is the size of the list just after it was added, as numbering starts at 1.
    // The children become 14 to 44.
    big.children.push_back(static_cast<int>(d.persons.size()));
  }
  d.families.push_back(big);
  for (int w = 3; w <= 13; ++w) d.families.push_back({1, w, {}, {}, {}, {}});
  const PafFiles f = BuildPafFiles(d);
  EXPECT_EQ(f.indiv2[92 + 10], 'X');
  int mrin = Person(f, 1, 76);
  int marriages = 0;
  // The limits here and in the loop below lie above the expected 12 marriages and 31 children.
  // They let a chain that loops fail the test instead of running forever.
  while (mrin != 0 && marriages < 20) {
    ++marriages;
    EXPECT_EQ(Marriage(f, mrin, 0), 1);
    mrin = Marriage(f, mrin, 23);
  }
  EXPECT_EQ(marriages, 12);
  int rin = Marriage(f, 1, 4);
  std::vector<int> chain;
  while (rin != 0 && chain.size() < 40) {
    chain.push_back(rin);
    rin = Person(f, rin, 74);
  }
  std::vector<int> expected(big.children.rbegin(), big.children.rend());
  EXPECT_EQ(chain, expected);
}

TEST(PafWriterTest, NotesFillChainedRecordsWithTheSeparatorsAsGiven) {
  // The text has 9 + 250 + 1 + 4 = 264 bytes. The first record takes 254, and the second gets five
  // a's, the NUL, "tail" and 244 bytes of padding. The split goes by byte count alone, so neither
  // separator ends a record.
  std::string text = std::string("PARENTS:\x01", 9) + std::string(250, 'a') + '\0' + "tail";
  PafDescription d;
  d.persons = {Named("A", "", 'M'), Named("B", "", 'F')};
  d.persons[0].notes = text;
  d.persons[1].notes = "short";
  const PafFiles f = BuildPafFiles(d);
  ASSERT_EQ(f.notes2.size(), 4 * 256u);
  EXPECT_EQ(Person(f, 1, 90), 1);
  EXPECT_EQ(U16(f.notes2, 256, 1, 0), 2);
  EXPECT_EQ(Bytes(f.notes2, 256 + 2, 254), text.substr(0, 254));
  EXPECT_EQ(U16(f.notes2, 256, 2, 0), 0);
  EXPECT_EQ(Bytes(f.notes2, 512 + 2, 254),
            text.substr(254) + std::string(254 - (text.size() - 254), '\0'));
  // Records 1 and 2 belong to the first person, so the second person's notes begin at 3.
  EXPECT_EQ(Person(f, 2, 90), 3);
  EXPECT_EQ(Bytes(f.notes2, 768 + 2, 5), "short");
}

TEST(PafWriterTest, RawFieldsReplaceTheDerivedValues) {
  PafDescription d;
  d.persons = {Named("A", "", 'M'), Named("B", "", 'F'), Named("C", "", 'M')};
  // Raw numbers are written as they are, even when they lead nowhere or back to the same person,
  // which is how damaged files can be built. An entry left empty keeps the derived value, like the
  // surname here.
  d.persons[2].raw = {{}, 40000, {}, {}, 3, 9, 7, 500};
  d.families.push_back({1, 2, {3}, {}, {}, {0, 0, 2, 1, 1}});
  const PafFiles f = BuildPafFiles(d);
  const int person[][2] = {{0, 0}, {2, 40000}, {74, 3}, {76, 9}, {78, 7}, {90, 500}};
  for (const auto& [offset, value] : person) EXPECT_EQ(Person(f, 3, offset), value) << offset;
  // A raw 0 counts as a value: it replaces husband 1 and wife 2 in the marriage record.
  const int family[][2] = {{0, 0}, {2, 0}, {4, 2}, {23, 1}, {25, 1}};
  for (const auto& [offset, value] : family) EXPECT_EQ(Marriage(f, 1, offset), value) << offset;
  // Person 1 still points to the marriage, although its record no longer names him. Chains are
  // worked out from the described members, not from the raw fields.
  EXPECT_EQ(Person(f, 1, 76), 1);  // the derived links of the others stay
}

TEST(PafWriterTest, InconsistentDescriptionsAreRefused) {
  auto build = [](std::vector<PafFamily> families) {
    PafDescription d;
    d.persons.resize(3);
    d.families = std::move(families);
    // The build is returned as a function so that it runs, and throws, inside EXPECT_THROW. It
    // copies the description, which is gone once the outer function returns.
    return [d] { BuildPafFiles(d); };
  };
  // The refused cases are, in order: a husband who does not exist, child number 0, a child in two
  // families, one person as both husband and wife, and a child listed twice in a family.
  EXPECT_THROW(build({{4, 0, {}, {}, {}, {}}})(), PafWriteError);
  EXPECT_THROW(build({{0, 0, {0}, {}, {}, {}}})(), PafWriteError);
  EXPECT_THROW(build({{1, 2, {3}, {}, {}, {}}, {0, 0, {3}, {}, {}, {}}})(), PafWriteError);
  EXPECT_THROW(build({{1, 1, {}, {}, {}, {}}})(), PafWriteError);
  EXPECT_THROW(build({{1, 2, {3, 3}, {}, {}, {}}})(), PafWriteError);
  PafDescription tooMany;
  // The largest 16-bit number is 65535, so person 65536 could not be referred to.
  tooMany.persons.resize(65536);
  EXPECT_THROW(BuildPafFiles(tooMany), PafWriteError);
}

TEST(PafWriterTest, WritesTheFourFiles) {
  testing::TempDir dir;
  PafDescription d;
  d.persons = {Named("Ann", "Smith", 'F')};
  const PafFiles f = BuildPafFiles(d);
  WritePafFiles(f, dir.path());
  EXPECT_EQ(dir.Read("NAME2.DAT"), f.name2);
  EXPECT_EQ(dir.Read("INDIV2.DAT"), f.indiv2);
  EXPECT_EQ(dir.Read("MARR2.DAT"), f.marr2);
  EXPECT_EQ(dir.Read("NOTES2.DAT"), f.notes2);
  // A directory that does not exist is reported as an error and is not created.
  EXPECT_THROW(WritePafFiles(f, dir.File("missing/")), PafWriteError);
}

}  // namespace
}  // namespace treeloom::pafwriter
