#pragma once
// The phrases of a person and of a person's parents that the text-style sheet and the
// descendency chart both write into ParagraphBuffer. What differs between the reports comes in
// as parameters: the words before the parents, the RIN of the annotation, whether the name is a
// child's.

#include <string>
#include <string_view>

#include "config/settings.h"
#include "format/place_phrases.h"
#include "paf/paf_reader.h"
#include "paf/records.h"
#include "paf/shared_phrases.h"
#include "reports/report_output.h"

namespace treeloom {

// A paragraph longer than this is written as soon as it passes it.
inline constexpr std::size_t kParagraphWriteLength = 150;

// Appends the current person's name, with the RIN annotation of rin, then the birth, death and
// burial, their place phrases through places. childLine: the person is printed as a child, so an
// unnamed one shows as "[Son] " or "[Daughter] ". The event words, the county word and the RIN
// setting come from derived.
void PersonSentence(std::string& buffer, PlacePhrases& places, PafReader& paf,
                    const DerivedSettings& derived, Rin rin, bool childLine);

// Appends the parent whose name texts were just built to out's ParagraphBuffer. The first parent
// named opens the phrase with childWord (three blanks first when the paragraph was already
// written); the mother after the father joins it with " and ". The last parent closes it with
// "."; a paragraph then longer than kParagraphWriteLength is written, and true returned (what
// follows goes on from a written paragraph). includeRin: the parent's name carries its RIN.
bool ParentsPhrase(ReportOutput& out, PafReader& paf, std::string_view childWord, bool includeRin,
                   Parent parent, Rin fatherRin, Rin motherRin);

// Appends the place word and the current marriage's place levels joined (through places);
// nothing when the levels join to nothing (a fourth level without a third), so no word stands
// before nothing.
void MarriagePlacePhrase(std::string& buffer, PlacePhrases& places, const PafReader& paf,
                         const DerivedSettings& derived);

}  // namespace treeloom
