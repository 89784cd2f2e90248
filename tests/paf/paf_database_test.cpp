/*
 * Checks how the record database opens the PAF files, counts their records and hands out names,
 * also when a file is cut short, oversized, empty or absent. Several tests turn a small
 * description into file bytes, patch those bytes and give them to a fixture whose database reads
 * them, so a patch has to come before the fixture is built. Record 0 of a written file is a
 * placeholder, which makes 1 the first usable number and count - 1 the last. The final test walks
 * persons, marriages, children and notes and then compares the files with what was written.
 */
#include "paf/paf_database.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <cctype>
#include <filesystem>

#include "paf/chains.h"
#include "paf/paf_reader.h"
#include "platform/run_time_error.h"
#include "support/paf_fixture.h"

namespace treeloom {
namespace {

using pafwriter::PafDescription;
using pafwriter::PafFiles;
using testing::Named;
using testing::PafFixture;

// Overwrites the 17 text bytes of NAME2.DAT record ref.
void SetNameField(PafFiles& files, int ref, const std::string& field) {
  std::string bytes = field;
  // Padding or cutting to the full field width keeps the replacement as long as what it replaces.
  // Otherwise every later record would shift away from its offset.
  bytes.resize(kNameTextSize, '\0');
  files.name2.replace(kNameRecordSize * ref + 2, kNameTextSize, bytes);
}

TEST(PafDatabaseTest, ReadNameTakesTheTextBeforeTheFirstNul) {
  PafDescription d;
  // With no persons these are the only names, in records 1 to 4, so 5 is the first reference past
  // the end. "x" and "y" merely hold places for the fields patched below.
  d.leadingNames = {"Smith", "x", "y", "Abcdefghijklmnopq"};
  PafFiles files = pafwriter::BuildPafFiles(d);
  // The explicit lengths are needed because a string built from a bare literal would stop at the
  // first NUL and lose the bytes under test.
  SetNameField(files, 2, std::string("Ann\0Bob", 7));
  SetNameField(files, 3, std::string("\0Bob", 4));
  PafFixture f(files);
  struct Case {
    NameRef ref;
    const char* text;
    int length;
  } cases[] = {
      {1, "Smith", 5},
      {2, "Ann", 3},   // bytes after the NUL are ignored
      {3, "", 0},      // a field that starts with a NUL
      {4, "Abcdefghijklmnopq", 17},  // no NUL at all: all 17 characters
      {0, "", -1},
      {-1, "", -1},
      {5, "", -1},     // past the end of the file
      {65535, "", -1},
  };
  for (const Case& c : cases) {
    const NameLookup name = f.db.ReadName(c.ref);
    EXPECT_EQ(name.text, c.text) << c.ref;
    // The length separates two cases that share an empty text: 0 is a record whose name is empty,
    // -1 is a reference with no record behind it.
    EXPECT_EQ(name.length, c.length) << c.ref;
  }
}

// The texts of a name are made once and handed out by reference: a reference taken before
// many other names are read still holds its own texts.
TEST(PafDatabaseTest, ReadNameKeepsEachNamesFormsInPlace) {
  PafDescription d;
  d.leadingNames = {"mcdonald", "Parish of Leeds", ""};
  // These names take records 4 to 203, name i landing in record i + 4, so record 203 holds
  // "Name199".
  for (int i = 0; i < 200; ++i) d.leadingNames.push_back("Name" + std::to_string(i));
  PafFiles files = pafwriter::BuildPafFiles(d);
  SetNameField(files, 3, "");
  PafFixture f(files);
  const NameLookup& surname = f.db.ReadName(1);
  const NameLookup& place = f.db.ReadName(2);
  const NameLookup& empty = f.db.ReadName(3);
  for (NameRef ref = 4; ref < 204; ++ref) f.db.ReadName(ref);
  // Comparing addresses shows that a second read returns the same object, not an equal copy.
  // Callers that keep a reference rely on this.
  EXPECT_EQ(&f.db.ReadName(1), &surname);
  EXPECT_EQ(surname.text, "mcdonald");
  EXPECT_EQ(surname.givenText, "mcdonald ");
  EXPECT_EQ(surname.surnameTexts[0], "mcdonald");
  // Index 0 is the surname as stored and index 1 its capital form, which keeps the small c of a
  // "Mc" prefix.
  EXPECT_EQ(surname.surnameTexts[1], "McDONALD");
  EXPECT_EQ(place.placeText, "Parish Leeds(?)");
  EXPECT_EQ(empty.length, 0);
  EXPECT_EQ(empty.givenText, "");
  EXPECT_EQ(empty.surnameTexts[1], "");
  EXPECT_EQ(f.db.ReadName(203).givenText, "Name199 ");
}

TEST(PafDatabaseTest, ReferencesAbove32767AreRecordNumbers) {
  PafDescription d;
  d.persons = {Named("Ann", "Smith", 'F')};
  // 40000 does not fit a signed 16-bit number, where it would turn into -25536 and look like an
  // absent reference. 65535 would likewise become -1.
  d.persons[0].raw.surnameRef = 40000;
  d.persons[0].raw.given1Ref = 65535;
  PafFiles files = pafwriter::BuildPafFiles(d);
  // Growing the file to 40001 records makes 40000 its last valid number. Reference 65535 still
  // lies past the end, which is why the given name comes out empty.
  files.name2.resize(kNameRecordSize * 40001, '\0');
  SetNameField(files, 40000, "Farquharson");
  PafFixture f(files);
  EXPECT_EQ(f.db.RecordCount(PafFile::Name), 40001);
  PafReader reader = f.Reader(Variant::Reports);
  const PersonRecord r = LoadPerson(reader, 1);
  EXPECT_EQ(r.surnameRef, 40000);
  EXPECT_EQ(r.given1Ref, 65535);
  EXPECT_EQ(f.person.surnameText, "Farquharson");
  EXPECT_EQ(f.person.given1Text, "");
}

TEST(PafDatabaseTest, CountsAndEndOfFileUseWholeRecordsOnly) {
  PafDescription d;
  d.persons = {Named("Ann", "Smith", 'F'), Named("Bob", "Smith", 'M'), Named("Cy", "Smith", 'M')};
  PafFiles files = pafwriter::BuildPafFiles(d);
  // A truncated last record in each file is not a record.
  files.indiv2 += std::string(50, 'x');
  files.name2 += std::string(10, 'x');
  PafFixture f(files);
  // Three persons plus the placeholder record give 4. The 50 extra bytes are less than one record
  // and add nothing.
  EXPECT_EQ(f.db.PersonCount(), 4);
  EXPECT_FALSE(f.db.AtEnd(PafFile::Indiv, 3));
  EXPECT_TRUE(f.db.AtEnd(PafFile::Indiv, 4));
  std::array<std::uint8_t, kPersonRecordSize> bytes{};
  EXPECT_TRUE(f.db.ReadRecord(PafFile::Indiv, 3, bytes));
  EXPECT_FALSE(f.db.ReadRecord(PafFile::Indiv, 4, bytes));
  // Record 0 exists in the file, yet a read of it is refused like one past the end, because 0
  // means "no record".
  EXPECT_FALSE(f.db.ReadRecord(PafFile::Indiv, 0, bytes));
  // "Smith" is stored once, so the names fill records 1 to 4 and the count is 5. Number 5 would
  // start in the 10 stray bytes and must read as absent.
  const std::int32_t names = f.db.RecordCount(PafFile::Name);
  EXPECT_EQ(f.db.ReadName(names).length, -1);
  EXPECT_EQ(f.db.ReadName(names - 1).length, 2);  // "Cy", the last whole record
}

// A file that claims more records than a 16-bit number can reach (damaged, or sparse and of
// any size) holds just the reachable ones: the run neither holds room for the rest nor reads
// them.
TEST(PafDatabaseTest, RecordsPastTheLastReachableOneAreNotPartOfTheFile) {
  PafDescription d;
  d.persons = {Named("Ann", "Smith", 'F'), Named("Bob", "Smith", 'M')};
  PafFixture f(pafwriter::BuildPafFiles(d));
  std::filesystem::resize_file(f.dir.File("INDIV2.DAT"), std::uintmax_t{64} << 30);  // 64 GB
  // The file grew after the fixture was built, so it is opened again before the count is checked.
  f.db.Open();
  // 65536 is the count of numbers from 0 to 65535, the reach of a 16-bit reference. The enlarged
  // file would have room for hundreds of millions of records.
  EXPECT_EQ(f.db.RecordCount(PafFile::Indiv), 65536);
  std::array<std::uint8_t, kPersonRecordSize> bytes{};
  EXPECT_TRUE(f.db.ReadRecord(PafFile::Indiv, 2, bytes));
  EXPECT_TRUE(f.db.ReadRecord(PafFile::Indiv, 65535, bytes));
  EXPECT_FALSE(f.db.ReadRecord(PafFile::Indiv, 65536, bytes));
}

TEST(PafDatabaseTest, AnEmptyFileHasNoRecords) {
  // These files lack even the placeholder record, so the count is 0 and a walk that starts at 1
  // ends at once.
  PafFixture f(PafFiles{});
  EXPECT_EQ(f.db.PersonCount(), 0);
  EXPECT_TRUE(f.db.AtEnd(PafFile::Indiv, 1));
  EXPECT_TRUE(f.db.AtEnd(PafFile::Name, 1));
}

TEST(PafDatabaseTest, ReadingAFileThatIsNotOpenIsTheFatalError) {
  PafDatabase db;
  db.Assign("nowhere\\");
  // Opening absent files does not throw. They stay closed, and the error comes with the first read
  // that needs one of them.
  db.Open();
  EXPECT_FALSE(db.IsOpen(PafFile::Name));
  EXPECT_EQ(db.AttachedName(PafFile::Marr), "nowhere\\MARR2.DAT");
  EXPECT_EQ(db.ReadName(0).length, -1);  // no read for an absent reference
  try {
    db.ReadName(1);
    FAIL() << "no error";
  } catch (const RunTimeError& e) {
    EXPECT_EQ(e.number(), io_error::kFileNotOpen);
    // The report shows the path with a forward slash, while the attached name above keeps the
    // backslash it was given.
    EXPECT_NE(e.Report().find("nowhere/NAME2.DAT"), std::string::npos) << e.Report();
  }
}

TEST(PafDatabaseTest, ReadOnlyLowerCaseFilesInAReadOnlyDirectoryStayUnchanged) {
  PafDescription d;
  pafwriter::PafPerson ann = Named("Ann", "Smith", 'F');
  ann.notes = std::string(300, 'n');
  ann.birthPlace.levels = {"Leeds", "York", "England", ""};
  d.persons = {ann, Named("Bob", "Jones", 'M'), Named("Cy", "Jones", 'M')};
  d.families.push_back({2, 1, {3}, {}, {}, {}});
  const PafFiles files = pafwriter::BuildPafFiles(d);
  testing::TempDir dir;
  const std::string& data = dir.path();
  pafwriter::WritePafFiles(files, data);
  for (PafFile file : kPafFiles) {
    std::string lower = PafFileName(file);
    // The cast to unsigned char matters because tolower is undefined for negative values other
    // than EOF.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Renaming has to come before the directory loses its write permission, which a rename needs.
    std::filesystem::rename(data + PafFileName(file), data + lower);
    ::chmod((data + lower).c_str(), 0444);
  }
  ::chmod(data.c_str(), 0555);

  PafDatabase db;
  db.Assign(data);
  db.Open();
  db.Open();  // opening again starts afresh
  for (PafFile file : kPafFiles) EXPECT_TRUE(db.IsOpen(file)) << PafFileName(file);
  CurrentPerson person;
  CurrentMarriage marriage;
  PafReader reader{db, {}, Variant::Book, person, marriage};
  // The walk goes through each kind of read. Ann's 300 note characters need two chained records,
  // and the marriage of Bob and Ann leads to their child Cy.
  for (Rin rin = 1; !db.AtEnd(PafFile::Indiv, rin); ++rin) {
    const PersonRecord r = LoadPerson(reader, rin);
    for (Mrin mrin : PersonMarriageChain(db, rin, r.firstMarriageMrin, r.sex)) {
      const MarriageRecord m = ReadMarriage(reader, mrin);
      LoadMarriageTexts(reader, m);
      ChildChain(reader, m.firstChildRin);
    }
    NotesChain(db, r.notesRef);
  }
  db.Close();
  EXPECT_EQ(dir.Read("name2.dat"), files.name2);
  EXPECT_EQ(dir.Read("indiv2.dat"), files.indiv2);
  EXPECT_EQ(dir.Read("marr2.dat"), files.marr2);
  EXPECT_EQ(dir.Read("notes2.dat"), files.notes2);
  // Cy is person 3 and the last one loaded, so his name is what remains in the current person.
  EXPECT_EQ(person.given1Text, "Cy ");
}

}  // namespace
}  // namespace treeloom
