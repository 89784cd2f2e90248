#include "paf/paf_reader.h"

#include <array>

#include "format/dates.h"
#include "format/names.h"

namespace treeloom {
namespace {

// Points the four place level texts of refs at the database's texts of their names.
void BuildPlaceTexts(const PafDatabase& db, const PlaceRefs& refs, PlaceTexts& texts) {
  for (std::size_t level = 0; level < refs.size(); ++level) {
    texts[level] = db.ReadName(refs[level]).placeText;
  }
}

std::array<std::uint8_t, kPersonRecordSize> PersonBytes(const PafDatabase& db, Rin rin) {
  std::array<std::uint8_t, kPersonRecordSize> bytes{};
  if (!db.ReadRecord(PafFile::Indiv, rin, bytes)) bytes.fill(0);
  return bytes;
}

std::array<std::uint8_t, kMarriageRecordSize> MarriageBytes(const PafDatabase& db, Mrin mrin) {
  std::array<std::uint8_t, kMarriageRecordSize> bytes{};
  if (!db.ReadRecord(PafFile::Marr, mrin, bytes)) bytes.fill(0);
  return bytes;
}

}  // namespace

PersonRecord ReadPerson(PafReader& reader, Rin rin) {
  return DecodePerson(PersonBytes(reader.db, rin), reader.variant, reader.person);
}

PersonRecord LoadPerson(PafReader& reader, Rin rin) {
  const PersonRecord record = ReadPerson(reader, rin);
  CurrentPerson& p = reader.person;
  DecodeDate(record.birthDate, reader.variant, reader.texts.aboutText, p.birthDateText);
  DecodeDate(record.deathDate, reader.variant, reader.texts.aboutText, p.deathDateText);
  BuildNameTexts(reader, record);
  BuildPlaceTexts(reader.db, record.birthPlaceRefs, p.birthPlaceText);
  BuildPlaceTexts(reader.db, record.deathPlaceRefs, p.deathPlaceText);
  BuildPlaceTexts(reader.db, record.burialPlaceRefs, p.burialPlaceText);
  return record;
}

MarriageRecord ReadMarriage(PafReader& reader, Mrin mrin) {
  return DecodeMarriage(MarriageBytes(reader.db, mrin));
}

void LoadMarriageTexts(PafReader& reader, const MarriageRecord& marriage) {
  DecodeDate(marriage.marriageDate, reader.variant, reader.texts.aboutText,
             reader.marriage.marriageDateText);
  BuildPlaceTexts(reader.db, marriage.marriagePlaceRefs, reader.marriage.marriagePlaceText);
}

void BuildNameTexts(PafReader& reader, const PersonRecord& record) {
  CurrentPerson& person = reader.person;
  person.given1Text = reader.db.ReadName(record.given1Ref).givenText;
  person.given2Text = reader.db.ReadName(record.given2Ref).givenText;
  person.given3Text = reader.db.ReadName(record.given3Ref).givenText;
  person.surnameText =
      reader.db.ReadName(record.surnameRef).surnameTexts[reader.texts.capitalizeSurnames ? 1 : 0];
}

std::string FormatName(PafReader& reader, NameLine line) {
  return FormatName(reader.person, reader.texts.surnameFirstOn, reader.variant, line);
}

}  // namespace treeloom
