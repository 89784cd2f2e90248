/*
 * Writes a described database to the fixture's temporary directory and opens it; both constructors
 * end in the one that takes finished files.
 */
#include "support/paf_fixture.h"

namespace treeloom::testing {

namespace {

// The path of dir, once the files are written into it.
std::string Written(const TempDir& dir, const pafwriter::PafFiles& files) {
  // Runs inside the initializer of session, so dir must stay declared before session: the
  // directory has to exist, and the files be in it, when the session opens the path.
  pafwriter::WritePafFiles(files, dir.path());
  return dir.path();
}

}  // namespace

PafFixture::PafFixture(const pafwriter::PafDescription& description)
    : PafFixture(pafwriter::BuildPafFiles(description)) {}

PafFixture::PafFixture(const pafwriter::PafFiles& files)
    : session(Written(dir, files), ReaderTexts{}, Variant::Reports) {
  derived.eventWords.aboutText = "about ";
  derived.countySuffix = " County";
}

pafwriter::PafPerson Named(const std::string& given, const std::string& surname, char sex) {
  pafwriter::PafPerson person;
  person.given[0] = given;
  person.surname = surname;
  person.sex = sex;
  return person;
}

}  // namespace treeloom::testing
