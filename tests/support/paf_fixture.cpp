#include "support/paf_fixture.h"

namespace treeloom::testing {

PafFixture::PafFixture(const pafwriter::PafDescription& description)
    : PafFixture(pafwriter::BuildPafFiles(description)) {}

PafFixture::PafFixture(const pafwriter::PafFiles& files) {
  pafwriter::WritePafFiles(files, dir.path());
  derived.eventWords.aboutText = "about ";
  derived.countySuffix = " County";
  db.Assign(dir.path());
  db.Open();
}

pafwriter::PafPerson Named(const std::string& given, const std::string& surname, char sex) {
  pafwriter::PafPerson person;
  person.given[0] = given;
  person.surname = surname;
  person.sex = sex;
  return person;
}

}  // namespace treeloom::testing
