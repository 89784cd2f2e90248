#pragma once
// The two variants of decoding, formatting and search: the BOOK's and that of reports 1 to 3.

namespace treeloom {

// Book: date texts of at most 20 characters, unknown month "(Date Unknown)", names ending in a
// blank, year texts with the first year only. Reports: 22 characters, "Unknown", names without
// the trailing blank, year texts carrying a dual date's second year.
enum class Variant { Book, Reports };

}  // namespace treeloom
