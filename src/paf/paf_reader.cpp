#include "paf/paf_reader.h"

#include <array>

#include "format/names.h"
#include "format/places.h"

namespace treeloom {

PersonRecord ReadPerson(PafReader& reader, Rin rin) {
  std::array<std::uint8_t, kPersonRecordSize> bytes{};
  if (!reader.db.ReadRecord(PafFile::Indiv, rin, bytes)) bytes.fill(0);
  return DecodePerson(bytes, reader.variant, reader.texts.aboutText, reader.person);
}

PersonRecord LoadPerson(PafReader& reader, Rin rin) {
  PersonRecord record = ReadPerson(reader, rin);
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
  std::array<std::uint8_t, kMarriageRecordSize> bytes{};
  if (!reader.db.ReadRecord(PafFile::Marr, mrin, bytes)) bytes.fill(0);
  return DecodeMarriage(bytes, reader.variant, reader.texts.aboutText);
}

void LoadMarriageTexts(PafReader& reader, const MarriageRecord& marriage) {
  reader.marriage.marriageDateText = marriage.marriageDateText;
  reader.marriage.marriagePlaceText = BuildPlaceTexts(reader.db, marriage.marriagePlaceRefs);
}

}  // namespace treeloom
