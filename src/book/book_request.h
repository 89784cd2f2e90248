#pragma once
// Main menu choice 4: the BOOK of a chosen person's descendants, always written to the output
// file. BookRequest asks for the generations and the family; BookRun writes the whole BOOK.

#include <optional>

#include "config/settings.h"
#include "paf/paf_database.h"
#include "paf/paf_reader.h"
#include "platform/console.h"
#include "platform/text_files.h"
#include "search/search_for_family.h"

namespace treeloom {

// On the main menu screen (the PAF files already checked): tests the output file, showing
// "OUTPUT FILE NOT YET CORRECTLY CONFIGURED" for 1500 ms and returning when it cannot be made;
// creates it and keeps it open; asks for the number of generations (1 to 99) unless generations
// gives them; opens the PAF files of the data directory (a PafSession, closed again at the end)
// and takes the family chooseFamily gives (the family search unless given); with a family
// chosen, BookRun from its husband, or from the wife when the marriage records no husband. Left
// without a family, the output file stays empty. Uses the shell's settings copy.
void BookRequest(Console& console, SettingsCopy& config,
                 const FamilyChooser& chooseFamily = SearchForFamily,
                 std::optional<int> generations = std::nullopt);

// The whole BOOK from baseRin into out (as text or as an HTML document titled "Descendants of"
// and the base person's name), through reader (the Book variant on open PAF files):
// the person queue and, when Print Index is "Y", the name index (both in memory, no file), the
// walk with its index, the output file closed, then "FINISHED" with a 520 Hz tone and a key
// wait.
void BookRun(Console& console, SettingsCopy& config, PafReader& reader, TextOutputFile& out,
             Rin baseRin, int generationCount);

}  // namespace treeloom
