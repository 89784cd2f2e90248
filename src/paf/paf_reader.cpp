#include "paf/paf_reader.h"

#include <array>

#include "format/dates.h"
#include "format/names.h"

namespace treeloom {
namespace {

// Points the four place level texts of refs at the database's texts of their names. The four
// names are looked up before any text is written, so the table of names is not read again
// after each level's store. In line, as LoadPerson makes three places for every person.
inline void BuildPlaceTexts(const PafDatabase& db, const PlaceRefs& refs, PlaceTexts& texts) {
  // Many a person has no death or burial place: its four empty levels are written at once.
  if ((refs[0] | refs[1] | refs[2] | refs[3]) == 0) {
    texts = {};
    return;
  }
  std::array<const NameLookup*, 4> names;
#pragma GCC unroll 4
  for (std::size_t level = 0; level < refs.size(); ++level)
    names[level] = &db.ReadName(refs[level]);
#pragma GCC unroll 4
  for (std::size_t level = 0; level < refs.size(); ++level) texts[level] = names[level]->placeText;
}

// The record bytes of every RIN and MRIN that is no record of its file.
constexpr std::array<std::uint8_t, kPersonRecordSize> kEmptyRecord{};
static_assert(kPersonRecordSize >= kMarriageRecordSize);

// The bytes of record n of file, where they lie (PafDatabase::RecordBytes), or all 0 for an
// absent record; decoded at once, before the file is read again.
template <std::size_t kSize>
std::span<const std::uint8_t> RecordOrEmpty(const PafDatabase& db, PafFile file, std::int32_t n,
                                            std::array<std::uint8_t, kSize>& scratch) {
  const std::span<const std::uint8_t> bytes = db.RecordBytes(file, n, scratch);
  return bytes.empty() ? std::span<const std::uint8_t>(kEmptyRecord).first(kSize) : bytes;
}

// The given-name and surname texts of the four references.
[[gnu::always_inline]] inline void WriteNameTexts(PafReader& reader, NameRef surnameRef,
                                                  NameRef given1Ref, NameRef given2Ref,
                                                  NameRef given3Ref) {
  CurrentPerson& person = reader.person;
  person.given1Text = reader.db.ReadName(given1Ref).givenText;
  person.given2Text = reader.db.ReadName(given2Ref).givenText;
  person.given3Text = reader.db.ReadName(given3Ref).givenText;
  person.surnameText =
      reader.db.ReadName(surnameRef).surnameTexts[reader.texts.capitalizeSurnames ? 1 : 0];
}

// ReadPerson, and LoadPersonTexts, in line in the functions made of them: LoadPerson takes
// both for every person a report prints, with no call between.
[[gnu::always_inline]] inline PersonRecord ReadRecord(PafReader& reader, Rin rin) {
  std::array<std::uint8_t, kPersonRecordSize> scratch;
  return DecodePerson(RecordOrEmpty(reader.db, PafFile::Indiv, rin, scratch), reader.variant,
                      reader.person, reader.yearTexts);
}

[[gnu::always_inline]] inline void WritePersonTexts(PafReader& reader, const PersonRecord& record,
                                                    PersonTexts texts) {
  CurrentPerson& p = reader.person;
  const bool all = texts == PersonTexts::All;
  DecodeDate(record.birthDate, reader.variant, reader.texts.aboutText, p.birthDateText);
  if (all) {
    DecodeDate(record.deathDate, reader.variant, reader.texts.aboutText, p.deathDateText);
  } else {
    p.deathDateText.clear();
  }
  WriteNameTexts(reader, record.surnameRef, record.given1Ref, record.given2Ref, record.given3Ref);
  BuildPlaceTexts(reader.db, record.birthPlaceRefs, p.birthPlaceText);
  p.birthPlaceRefs = record.birthPlaceRefs;
  if (all) {
    BuildPlaceTexts(reader.db, record.deathPlaceRefs, p.deathPlaceText);
    BuildPlaceTexts(reader.db, record.burialPlaceRefs, p.burialPlaceText);
    p.deathPlaceRefs = record.deathPlaceRefs;
    p.burialPlaceRefs = record.burialPlaceRefs;
  } else {
    p.deathPlaceText = {};
    p.burialPlaceText = {};
    p.deathPlaceRefs = {};
    p.burialPlaceRefs = {};
  }
}

}  // namespace

PersonRecord ReadPerson(PafReader& reader, Rin rin) { return ReadRecord(reader, rin); }

void ReadPersonNames(PafReader& reader, Rin rin) {
  std::array<std::uint8_t, kPersonRecordSize> scratch;
  const PersonNameRefs refs =
      DecodePersonNames(RecordOrEmpty(reader.db, PafFile::Indiv, rin, scratch), reader.variant,
                        reader.person, reader.yearTexts);
  WriteNameTexts(reader, refs.surnameRef, refs.given1Ref, refs.given2Ref, refs.given3Ref);
}

PersonRecord LoadPerson(PafReader& reader, Rin rin) {
  const PersonRecord record = ReadRecord(reader, rin);
  WritePersonTexts(reader, record, PersonTexts::All);
  return record;
}

void LoadPersonTexts(PafReader& reader, const PersonRecord& record, PersonTexts texts) {
  WritePersonTexts(reader, record, texts);
}

MarriageRecord ReadMarriage(PafReader& reader, Mrin mrin) {
  std::array<std::uint8_t, kMarriageRecordSize> scratch;
  return DecodeMarriage(RecordOrEmpty(reader.db, PafFile::Marr, mrin, scratch));
}

void LoadMarriageTexts(PafReader& reader, const MarriageRecord& marriage) {
  DecodeDate(marriage.marriageDate, reader.variant, reader.texts.aboutText,
             reader.marriage.marriageDateText);
  BuildPlaceTexts(reader.db, marriage.marriagePlaceRefs, reader.marriage.marriagePlaceText);
  reader.marriage.marriagePlaceRefs = marriage.marriagePlaceRefs;
}

void BuildNameTexts(PafReader& reader, const PersonRecord& record) {
  WriteNameTexts(reader, record.surnameRef, record.given1Ref, record.given2Ref, record.given3Ref);
}

std::string FormatName(PafReader& reader, NameLine line) {
  return FormatName(reader.person, reader.texts.surnameFirstOn, reader.variant, line);
}

}  // namespace treeloom
