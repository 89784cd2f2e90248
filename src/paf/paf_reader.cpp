#include "paf/paf_reader.h"

#include <array>
#include <utility>

#include "format/names.h"
#include "format/places.h"

namespace treeloom {
namespace {

// The text of a NAME2.DAT reference: empty for an absent or empty name.
std::string NameText(const PafDatabase& db, NameRef ref) {
  NameLookup name = db.ReadName(ref);
  if (name.length < 1) return "";
  name.text.resize(static_cast<std::size_t>(name.length));
  return std::move(name.text);
}

std::string GivenText(const PafDatabase& db, NameRef ref) {
  std::string text = NameText(db, ref);
  if (!text.empty()) text += ' ';
  return text;
}

PlaceTexts BuildPlaceTexts(const PafDatabase& db, const PlaceRefs& refs) {
  PlaceTexts texts;
  for (std::size_t level = 0; level < refs.size(); ++level) {
    texts[level] = NameText(db, refs[level]);
    MarkUncertainPlace(texts[level]);
  }
  return texts;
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
  return DecodePersonLinks(PersonBytes(reader.db, rin), reader.variant, reader.person);
}

PersonRecord LoadPerson(PafReader& reader, Rin rin) {
  PersonRecord record =
      DecodePerson(PersonBytes(reader.db, rin), reader.variant, reader.texts.aboutText, reader.person);
  CurrentPerson& p = reader.person;
  p.birthDateText = record.birthDateText;
  p.deathDateText = record.deathDateText;
  BuildNameTexts(reader, record);
  p.birthPlaceText = BuildPlaceTexts(reader.db, record.birthPlaceRefs);
  p.deathPlaceText = BuildPlaceTexts(reader.db, record.deathPlaceRefs);
  p.burialPlaceText = BuildPlaceTexts(reader.db, record.burialPlaceRefs);
  return record;
}

MarriageRecord ReadMarriage(PafReader& reader, Mrin mrin) {
  return DecodeMarriage(MarriageBytes(reader.db, mrin), reader.variant, reader.texts.aboutText);
}

MarriageRecord ReadMarriageLinks(PafReader& reader, Mrin mrin) {
  return DecodeMarriageLinks(MarriageBytes(reader.db, mrin));
}

void LoadMarriageTexts(PafReader& reader, const MarriageRecord& marriage) {
  reader.marriage.marriageDateText = marriage.marriageDateText;
  reader.marriage.marriagePlaceText = BuildPlaceTexts(reader.db, marriage.marriagePlaceRefs);
}

void BuildNameTexts(PafReader& reader, const PersonRecord& record) {
  CurrentPerson& person = reader.person;
  person.given1Text = GivenText(reader.db, record.given1Ref);
  person.given2Text = GivenText(reader.db, record.given2Ref);
  person.given3Text = GivenText(reader.db, record.given3Ref);
  const std::string surname = NameText(reader.db, record.surnameRef);
  person.surnameText =
      surname.empty() ? "" : SurnameText(surname, reader.texts.capitalizeSurnames);
}

std::string FormatName(PafReader& reader, NameLine line) {
  return FormatName(reader.person, reader.texts.surnameFirstOn, reader.variant, line);
}

}  // namespace treeloom
