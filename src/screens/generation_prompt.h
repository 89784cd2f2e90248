#pragma once
// The number of generations that the Descendency Chart and the BOOK ask for before their family
// search: a one- or two-digit number typed at row 20.

#include "platform/console.h"

namespace treeloom {

// Writes the prompt (rows 18 and 19 as the main menu has them, ":" at row 20, column 38 in the
// highlight colour, "Enter a number from 1 to 30 " at row 22, column 25) in characterColor and
// reads the number: a first key "1" to "9" echoed at row 20, column 40, then Enter or a digit
// echoed at column 41 (a key that is no character shows a blank; an extended key is one key);
// after a second digit one more key is read at column 42 and ignored. Any other key, or a
// number above maxGenerations (30 for the chart, 99 for the BOOK), blanks the echo, shows
// "NOT A NUMBER" at row 21, column 35 for 1500 ms and asks again. The screen is not cleared
// first; the text colour is characterColor afterwards. Returns 1 to maxGenerations.
int AskGenerations(Console& console, int characterColor, int maxGenerations);

}  // namespace treeloom
