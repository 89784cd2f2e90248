// The converter on whole files: the sample family and the real GEDCOM files of the shared data
// folder, converted, written with the PAF 2 writer and read back through the program's reader.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "gedcom/converter.h"
#include "paf/chains.h"
#include "paf/paf_reader.h"
#include "platform/text_files.h"
#include "support/paf_fixture.h"
#include "support/shared_data.h"

namespace treeloom {
namespace {

using testing::HasSharedData;
using testing::MissingSharedData;
using testing::PafFixture;
using testing::SharedDataPath;

gedcom::Conversion ConvertFile(const std::string& path) {
  return gedcom::ConvertGedcom(ReadWholeFile(path));
}

// The qualifier is not looked at: a date whose year, month, day and dual offset are all 0 counts
// as empty, whatever its qualifier.
bool IsEmpty(const pafwriter::PafDate& d) {
  return d.year == 0 && d.month == 0 && d.day == 0 && d.dualYearOffset == 0;
}

// The reader gives each given name with a space behind it, so that the three can be joined as they
// are: "Thomas" is expected as "Thomas ", and a name that is missing as "" without the space.
std::string GivenText(const std::string& given) { return given.empty() ? "" : given + " "; }

void ExpectPlace(const PlaceTexts& texts, const pafwriter::PafPlace& place, const char* what,
                 int rin) {
  // Only whether a level is filled is compared, not its text. The exact texts are checked in the
  // tests of single persons below.
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(texts[i].empty(), place.levels[i].empty())
        << what << " level " << i + 1 << " RIN " << rin;
  }
}

// A person's marriages in the order the writer chains them: the listed ones, then the others.
std::vector<Mrin> ExpectedMarriages(const pafwriter::PafDescription& d, int rin) {
  // The listed marriages come first, in their own order. With {3} listed and the person also named
  // in families 1 and 3, the result is {3, 1}.
  std::vector<Mrin> chain(d.persons[rin - 1].marriages.begin(), d.persons[rin - 1].marriages.end());
  // MRINs count from 1 and the vector from 0, so MRIN m is families[m - 1]. Going upwards appends
  // the marriages that are not listed in MRIN order.
  for (std::size_t m = 1; m <= d.families.size(); ++m) {
    const pafwriter::PafFamily& f = d.families[m - 1];
    const bool names = f.husband == rin || f.wife == rin;
    // The search leaves out a marriage that is already in the chain, so none is entered twice. An
    // unknown spouse is 0 and cannot match, as RINs start at 1.
    if (names && std::find(chain.begin(), chain.end(), static_cast<Mrin>(m)) == chain.end()) {
      chain.push_back(static_cast<Mrin>(m));
    }
  }
  return chain;
}

// The texts are joined as the records hold them, with the NUL bytes that fill up the last record.
// Whoever compares the result has to pad the expected text in the same way.
std::string NoteText(const PafDatabase& db, NotesRef ref) {
  std::string text;
  for (const NotesRecord& record : NotesChain(db, ref)) text += record.noteText;
  return text;
}

// Loads every person and every marriage of the database in both variants and compares what the
// reader gives with the description it was written from.
void CheckEveryPersonAndMarriage(const pafwriter::PafDescription& d) {
  PafFixture f(d);
  // The database counts one record more than there are persons, because a record 0 stands before
  // RIN 1. The check is an ASSERT, since the loops below load every RIN up to that count.
  ASSERT_EQ(f.db.PersonCount(), static_cast<std::int32_t>(d.persons.size() + 1));
  // Indexed by RIN, so element 0 stays unused. A person who is nobody's child keeps 0, which is
  // also what the record holds for no parents.
  std::vector<Mrin> parents(d.persons.size() + 1, 0);
  for (std::size_t m = 1; m <= d.families.size(); ++m) {
    // A child listed in two families would keep only the later one here. The converter leaves a
    // child in one family only, so the order of the families does not matter.
    for (int child : d.families[m - 1].children) parents[child] = static_cast<Mrin>(m);
  }
  for (Variant variant : {Variant::Book, Variant::Reports}) {
    PafReader reader = f.Reader(variant);
    for (int rin = 1; rin <= static_cast<int>(d.persons.size()); ++rin) {
      const pafwriter::PafPerson& p = d.persons[rin - 1];
      // LoadPerson works in two ways: it returns the record with its links (parents, first
      // marriage, notes) and leaves the texts in f.person, where the next call replaces them.
      const PersonRecord r = LoadPerson(reader, rin);
      const CurrentPerson& c = f.person;
      EXPECT_EQ(c.given1Text, GivenText(p.given[0])) << "RIN " << rin;
      EXPECT_EQ(c.given2Text, GivenText(p.given[1])) << "RIN " << rin;
      EXPECT_EQ(c.given3Text, GivenText(p.given[2])) << "RIN " << rin;
      // Only the length is compared, because the reader may capitalize the surname. That changes
      // letters but not their number: in code page 437 both ü and Ü are one byte.
      EXPECT_EQ(c.surnameText.size(), p.surname.size()) << "RIN " << rin;
      // A RIN that no person of the file has is an empty record with the sex '\0'. The expected
      // string then holds one NUL byte and is not empty.
      EXPECT_EQ(c.sexLetter, std::string(1, p.sex)) << "RIN " << rin;
      EXPECT_EQ(c.birthDateText.empty(), IsEmpty(p.birthDate)) << "RIN " << rin;
      EXPECT_EQ(c.deathDateText.empty(), IsEmpty(p.deathDate)) << "RIN " << rin;
      ExpectPlace(c.birthPlaceText, p.birthPlace, "birth", rin);
      ExpectPlace(c.deathPlaceText, p.deathPlace, "death", rin);
      ExpectPlace(c.burialPlaceText, p.burialPlace, "burial", rin);
      EXPECT_EQ(r.parentsMrin, parents[rin]) << "RIN " << rin;
      EXPECT_EQ(PersonMarriageChain(f.db, rin, r.firstMarriageMrin, r.sex),
                ExpectedMarriages(d, rin))
          << "RIN " << rin;
      std::string notes = p.notes;
      // Rounds up to whole records of 254 bytes: 300 bytes give (300 + 253) / 254 = 2 records, so
      // 508 bytes, while 254 stay 254. Empty notes stay empty, which matches a person without a
      // notes chain.
      notes.resize((notes.size() + 253) / 254 * 254, '\0');
      EXPECT_EQ(NoteText(f.db, r.notesRef), notes) << "RIN " << rin;
      // Ends the check at the first person that differs, so that one mistake in a file of
      // thousands does not fill the output. HasFailure() looks at the whole test, so an earlier
      // failed check ends it too.
      if (::testing::Test::HasFailure()) return;
    }
    for (int mrin = 1; mrin <= static_cast<int>(d.families.size()); ++mrin) {
      const pafwriter::PafFamily& family = d.families[mrin - 1];
      const MarriageRecord m = ReadMarriage(reader, mrin);
      // ReadMarriage gives only the record with its links. This call fills f.marriage with the
      // date and place texts, so it has to come before they are compared.
      LoadMarriageTexts(reader, m);
      EXPECT_EQ(m.husbandRin, family.husband) << "MRIN " << mrin;
      EXPECT_EQ(m.wifeRin, family.wife) << "MRIN " << mrin;
      EXPECT_EQ(f.marriage.marriageDateText.empty(), IsEmpty(family.marriageDate))
          << "MRIN " << mrin;
      ExpectPlace(f.marriage.marriagePlaceText, family.marriagePlace, "marriage", mrin);
      // The child chain starts at the last child of the description and ends at the first:
      // children {5, 4, 6} are read as 6, 4, 5.
      const std::vector<Rin> eldestFirst(family.children.rbegin(), family.children.rend());
      EXPECT_EQ(ChildChain(reader, m.firstChildRin), eldestFirst) << "MRIN " << mrin;
      if (::testing::Test::HasFailure()) return;
    }
  }
}

class SampleFamilyTest : public ::testing::Test {
 protected:
  SampleFamilyTest()
      : conversion(ConvertFile(std::string(TREELOOM_SOURCE_DIR) + "/sample/sample.ged")),
        f(conversion.description) {
    // Set in the constructor's body, when the reader member already exists. It holds for every
    // test of this class, which is why the surnames below are expected in capitals.
    reader.texts.capitalizeSurnames = true;
  }
  // The order of these three members matters: f is written from conversion.description and reader
  // is made from f, and members are initialized in the order in which they are declared.
  gedcom::Conversion conversion;
  PafFixture f;
  PafReader reader = f.Reader(Variant::Reports);
};

TEST_F(SampleFamilyTest, ConvertsWithoutWarnings) {
  EXPECT_EQ(conversion.description.persons.size(), 50u);
  EXPECT_EQ(conversion.description.families.size(), 19u);
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(conversion.warnings.empty()) << conversion.warnings.front();
}

TEST_F(SampleFamilyTest, EveryPersonAndMarriageLoads) {
  CheckEveryPersonAndMarriage(conversion.description);
}

TEST_F(SampleFamilyTest, PersonsReadBackAsWritten) {
  const PersonRecord thomas = LoadPerson(reader, 1);
  EXPECT_EQ(f.person.given1Text, "Thomas ");
  EXPECT_EQ(f.person.surnameText, "ASHWORTH");
  // The second year of a dual date is printed in full: the year 1731 with an offset of 1 gives
  // 1731/1732.
  EXPECT_EQ(f.person.birthDateText, "12 Feb 1731/1732");
  EXPECT_EQ(f.person.birthPlaceText, (PlaceTexts{"Leeds", "York", "England", ""}));
  EXPECT_EQ(f.person.deathDateText, "about 1801");
  EXPECT_EQ(NotesChain(f.db, thomas.notesRef).size(), 2u);  // the long note spans two records

  // The texts as the reader gives them with capitalized surnames: the prefixes Mac, Mc and De keep
  // their small letters, and a missing name is an empty text.
  struct Case {
    Rin rin;
    const char* given1;
    const char* surname;
  } names[] = {
      {2, "Margaret ", "MacLEOD"},
      {8, "Am\x82lie ", "DUBOIS"},
      {9, "Hannah ", ""},
      {10, "Robert ", "McDONALD"},
      {11, "Cornelius ", "De WITT"},
      {25, "", "HALE"},
      {5, "", "ASHWORTH"},
      {40, "", ""},
      {44, "Sophie ", "M\x9ALLER"},  // ü in capitals
  };
  for (const Case& c : names) {
    LoadPerson(reader, c.rin);
    EXPECT_EQ(f.person.given1Text, c.given1) << c.rin;
    EXPECT_EQ(f.person.surnameText, c.surname) << c.rin;
  }

  LoadPerson(reader, 6);
  EXPECT_EQ(f.person.birthPlaceText[0], "Dover(?)");
  EXPECT_EQ(f.person.deathPlaceText, (PlaceTexts{"Hartford", "Hartford", "Connecticut", "USA"}));
  const PersonRecord amelie = LoadPerson(reader, 8);
  // A line of a note starts with the byte \x01, so the nine bytes are that one and the eight of
  // "PARENTS:".
  EXPECT_EQ(NotesChain(f.db, amelie.notesRef).front().noteText.substr(0, 9), "\x01PARENTS:");
  LoadPerson(reader, 4);
  // Without a day the text keeps the space that would stand between day and month.
  EXPECT_EQ(f.person.birthDateText, " May 1758");
}

TEST_F(SampleFamilyTest, MarriagesAndChildrenInTheirOrder) {
  const PersonRecord john = LoadPerson(reader, 3);
  EXPECT_EQ(PersonMarriageChain(f.db, 3, john.firstMarriageMrin, john.sex),
            (std::vector<Mrin>{2, 3, 4}));
  const PersonRecord elizabeth = LoadPerson(reader, 4);
  EXPECT_EQ(PersonMarriageChain(f.db, 4, elizabeth.firstMarriageMrin, elizabeth.sex),
            (std::vector<Mrin>{5, 6}));
  // The chain runs from the youngest; the reports print it reversed, eldest (John) first.
  const MarriageRecord first = ReadMarriage(reader, 1);
  EXPECT_EQ(ChildChain(reader, first.firstChildRin), (std::vector<Rin>{6, 5, 4, 3}));
  LoadMarriageTexts(reader, first);
  EXPECT_EQ(f.marriage.marriageDateText, "10 Jun 1755");
  // MRIN 4 is the third marriage in John's chain {2, 3, 4}.
  const MarriageRecord third = ReadMarriage(reader, 4);
  LoadMarriageTexts(reader, third);
  EXPECT_EQ(f.marriage.marriageDateText, "after 1800");
  EXPECT_EQ(ReadMarriage(reader, 7).wifeRin, 0);  // William's wife is unknown
}

// The sizes count numbers, not people: where the RINs come from the cross-references, a number the
// file leaves out is an empty record and counts too.
struct RealFile {
  const char* name;
  std::size_t persons;   // the highest RIN
  std::size_t families;  // the highest MRIN
};

// Shown by the test output in place of the struct's bytes.
void PrintTo(const RealFile& file, std::ostream* out) { *out << file.name; }

class RealDataTest : public ::testing::TestWithParam<RealFile> {};

TEST_P(RealDataTest, ConvertsAndEveryPersonAndMarriageLoads) {
  // A file that is not in the shared data folder skips its test instead of failing it, so the
  // suite also runs without that folder.
  if (!HasSharedData(GetParam().name)) GTEST_SKIP() << MissingSharedData(GetParam().name);
  const gedcom::Conversion conversion = ConvertFile(SharedDataPath(GetParam().name));
  EXPECT_EQ(conversion.description.persons.size(), GetParam().persons);
  EXPECT_EQ(conversion.description.families.size(), GetParam().families);
  CheckEveryPersonAndMarriage(conversion.description);
}

INSTANTIATE_TEST_SUITE_P(SharedData, RealDataTest,
                         ::testing::Values(RealFile{"royal92.ged", 3010, 1422},
                                           RealFile{"Queen.ged", 11382, 6078},
                                           RealFile{"pres2020.ged", 2343, 1126},
                                           RealFile{"kennedy.ged", 208, 75},
                                           RealFile{"bach.ged", 33, 14}),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           // GoogleTest allows only letters, digits and underscores in these
                           // names, so the ending goes: "royal92.ged" becomes "royal92".
                           return name.substr(0, name.find('.'));
                         });

// A few persons checked by hand against the GEDCOM text.
class RealPersonsTest : public ::testing::Test {
 protected:
  // Opens the converted file, or gives nothing when it is not in the shared data folder.
  std::unique_ptr<PafFixture> Open(const std::string& name) {
    if (!HasSharedData(name)) return nullptr;
    auto fixture = std::make_unique<PafFixture>(ConvertFile(SharedDataPath(name)).description);
    // Set on the fixture before a reader is made from it, whereas the sample tests set it on the
    // reader they already have.
    fixture->derived.capitalizeSurnames = true;
    return fixture;
  }
};

TEST_F(RealPersonsTest, Royal92ExportedByPaf) {
  auto f = Open("royal92.ged");
  if (!f) GTEST_SKIP() << MissingSharedData("royal92.ged");
  PafReader reader = f->Reader(Variant::Reports);
  const PersonRecord victoria = LoadPerson(reader, 1);
  EXPECT_EQ(f->person.given1Text, "Victoria ");
  EXPECT_EQ(f->person.surnameText, "HANOVER");
  EXPECT_EQ(f->person.birthDateText, "24 May 1819");
  EXPECT_EQ(f->person.birthPlaceText, (PlaceTexts{"Kensington", "Palace", "London", "England"}));
  // Three parts of a place are the city, the state or country and the country.
  EXPECT_EQ(f->person.deathPlaceText,
            (PlaceTexts{"Osborne House", "", "Isle Wight(?)", "England"}));
  EXPECT_EQ(PersonMarriageChain(f->db, 1, victoria.firstMarriageMrin, victoria.sex),
            (std::vector<Mrin>{1}));
  LoadPerson(reader, 2);
  // The names can be joined without a separator, as each of them ends with its own space.
  EXPECT_EQ(
      std::string(f->person.given1Text).append(f->person.given2Text).append(f->person.given3Text),
      "Albert Augustus Charles ");
  EXPECT_EQ(f->person.surnameText, "");
  const MarriageRecord m = ReadMarriage(reader, 1);
  EXPECT_EQ(m.husbandRin, 2);
  EXPECT_EQ(m.wifeRin, 1);
  EXPECT_EQ(ChildChain(reader, m.firstChildRin), (std::vector<Rin>{11, 10, 9, 8, 7, 6, 5, 4, 3}));
  LoadMarriageTexts(reader, m);
  EXPECT_EQ(f->marriage.marriageDateText, "10 Feb 1840");
  EXPECT_EQ(f->marriage.marriagePlaceText,
            (PlaceTexts{"Chapel Royal", "", "St. James Palace", "England"}));
}

TEST_F(RealPersonsTest, ModernFilesWithAccentsAndFiveLevelPlaces) {
  auto kennedy = Open("kennedy.ged");
  if (!kennedy) GTEST_SKIP() << MissingSharedData("kennedy.ged");
  PafReader reader = kennedy->Reader(Variant::Reports);
  const PersonRecord jfk = LoadPerson(reader, 104);  // @I104@
  EXPECT_EQ(std::string(kennedy->person.given1Text).append(kennedy->person.given2Text),
            "John Fitzgerald ");
  EXPECT_EQ(kennedy->person.surnameText, "KENNEDY");
  EXPECT_EQ(kennedy->person.deathDateText, "22 Nov 1963");
  // "Brookline, , Norfolk County, MA, USA" in the header's form "City, Zip_Code, County, State,
  // Country": the postal code goes.
  EXPECT_EQ(kennedy->person.birthPlaceText,
            (PlaceTexts{"Brookline", "Norfolk County", "MA", "USA"}));
  const std::string note = NoteText(kennedy->db, jfk.notesRef);
  EXPECT_EQ(note.substr(0, 37), "\x01John F. Kennedy's charismatic person");
  // The length is given because the text holds a NUL, at which a string made from the bare literal
  // would end: 5 + 2 + 9 = 16 bytes. The literal is split because the c of "childhood" would be
  // read as another hex digit of \x01.
  EXPECT_NE(note.find(std::string("early\0\x01" "childhood", 16)), std::string::npos);
  // The second \x01 in a row stands for an empty line between the two paragraphs.
  EXPECT_NE(note.find(std::string("1940.\0\x01\x01With the 1944", 20)), std::string::npos);

  auto bach = Open("bach.ged");
  auto pres = Open("pres2020.ged");
  auto queen = Open("Queen.ged");
  // By now the checks of kennedy.ged have run. If one of these three files is missing, only the
  // checks that follow are skipped, and the message names the first missing one.
  if (!bach || !pres || !queen) {
    GTEST_SKIP() << MissingSharedData(!bach ? "bach.ged" : !pres ? "pres2020.ged" : "Queen.ged");
  }
  PafReader bachReader = bach->Reader(Variant::Reports);
  LoadPerson(bachReader, 11);
  EXPECT_EQ(std::string(bach->person.given1Text).append(bach->person.given2Text),
            "Maria Elisabetha ");
  EXPECT_EQ(bach->person.surnameText, "L\x8EMMERHIRT");

  PafReader presReader = pres->Reader(Variant::Reports);
  LoadPerson(presReader, 2186);
  // Code page 437 has í and á only as small letters, so capitalizing leaves them as they are. The
  // literal is split because the C after \xA1 would be read as a hex digit.
  EXPECT_EQ(pres->person.surnameText,
            "ZELN\xA1"
            "CKOV\xA0");

  PafReader queenReader = queen->Reader(Variant::Reports);
  LoadPerson(queenReader, 3062);
  // Four words have to go into three names. Joining them checks that none is lost, wherever they
  // are divided.
  EXPECT_EQ(std::string(queen->person.given1Text)
                .append(queen->person.given2Text)
                .append(queen->person.given3Text),
            "Elizabeth II Alexandra Mary ");
  EXPECT_EQ(queen->person.surnameText, "WINDSOR");
  EXPECT_EQ(queen->person.birthDateText, "21 Apr 1926");
  EXPECT_EQ(queen->person.birthPlaceText, (PlaceTexts{"17 Bruton St.", "London", "W1", "England"}));
}

}  // namespace
}  // namespace treeloom
