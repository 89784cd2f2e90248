/*
 * Turns the argument list into a ParsedCommandLine holding the action, the settings source, the
 * report request, notices and the first error. ParseCommandLine takes words from the
 * ArgumentReader and hands each to Option or Word, which draw any value from the same reader, so
 * the position stays in step. A failure stores its message in result.error and travels up as false
 * or an empty optional, which ends the parsing. Rules that concern several options wait until all
 * the words are read, so those options may come in any order.
 */
#include "shell/command_line.h"

#include <cctype>
#include <set>
#include <string_view>
#include <utility>

#include "config/config_file.h"
#include "config/setting_checks.h"
#include "search/birth_date_key.h"
#include "search/whole_number.h"

namespace treeloom {

namespace {

// CheckReport and the limit of --generations compare against these same spellings; a new kind has
// to be placed there as well.
constexpr const char* kKinds[] = {"text", "regular", "chart", "book"};

bool IsKind(const std::string& word) {
  for (const char* kind : kKinds) {
    if (word == kind) return true;
  }
  return false;
}

// Compares without regard to case. The casts are needed because std::tolower is undefined for a
// negative char.
bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

// The arguments one at a time; an option's value is the text after "=" or the next argument.
class ArgumentReader {
 public:
  // Keeps a reference, so args must outlive the reader.
  explicit ArgumentReader(const std::vector<std::string>& args) : args_(args) {}
  bool Done() const { return next_ >= args_.size(); }
  // The next word; for "--name=value" the name, the value kept for Value().
  std::string Next() {
    // There is no range check: call only while Done() is false.
    std::string word = args_[next_++];
    // A value belongs to its own word; without this, one left unread would be given to the next
    // option.
    inlineValue_.reset();
    if (word.rfind("--", 0) == 0) {
      // The first "=" splits, so "--set=KEY=VALUE" gives the name "--set" and the value
      // "KEY=VALUE".
      const std::size_t eq = word.find('=');
      if (eq != std::string::npos) {
        inlineValue_ = word.substr(eq + 1);
        word.resize(eq);
      }
    }
    return word;
  }
  // The text after "=" wins, even when empty: "--out=" yields "" and not a missing value, so
  // callers test for empty themselves. Otherwise the next argument is consumed whatever it looks
  // like, which is how "--out -" gets its dash.
  std::optional<std::string> Value() {
    if (inlineValue_) return std::exchange(inlineValue_, std::nullopt);
    if (Done()) return std::nullopt;
    return args_[next_++];
  }
  // Lets an option without a value refuse one, since Next has already cut it from the word.
  bool HasInlineValue() const { return inlineValue_.has_value(); }

 private:
  const std::vector<std::string>& args_;
  std::size_t next_ = 0;
  std::optional<std::string> inlineValue_;
};

// The options that --set and the flags aside take one value: given twice, which one was meant is
// not clear.
bool IsSingleValueOption(const std::string& option) {
  // Each --set adds its own override, so it may be repeated. Flags don't call Value and so don't
  // reach this test.
  return option != "--set";
}

// Gathers the result while the words go by. The saw flags record that an option was given, which
// CheckReport needs where the field alone would not show it.
struct Parser {
  ParsedCommandLine result;
  ArgumentReader reader;
  bool sawReport = false;
  bool sawRin = false, sawGenerations = false, sawNotes = false;
  std::set<std::string> given;  // the value options seen so far

  explicit Parser(const std::vector<std::string>& args) : reader(args) {}

  // Keeps the first message only, and returns false so that a bool method can end with "return
  // Fail(...)".
  bool Fail(std::string message) {
    if (result.error.empty()) result.error = std::move(message);
    return false;
  }

  // An empty return means that the error is already stored and the caller has only to give up. The
  // option enters the set before its value is read, and ParseCommandLine later looks there for
  // --data.
  std::optional<std::string> Value(const std::string& option) {
    if (IsSingleValueOption(option) && !given.insert(option).second) {
      Fail(option + " is given twice");
      return std::nullopt;
    }
    std::optional<std::string> value = reader.Value();
    if (!value) Fail(option + " needs a value");
    return value;
  }

  // --set KEY=VALUE: a key of TREELOOM.INI as the file spells it, with a value its menu would
  // take; a key no report reads is taken with a notice that it does nothing.
  bool Set(const std::string& option) {
    const std::optional<std::string> setting = Value(option);
    if (!setting) return false;
    // Only the first "=" separates, so a value may contain more of them.
    const std::size_t eq = setting->find('=');
    if (eq == std::string::npos) return Fail("--set needs KEY=VALUE, not \"" + *setting + "\"");
    const std::string key = setting->substr(0, eq);
    const SettingCheck check = CheckSetting(key, setting->substr(eq + 1));
    switch (check.verdict) {
      case SettingCheck::Verdict::Unknown:
        return Fail("--set: \"" + key + "\" is not a setting of " + kConfigFileName);
      case SettingCheck::Verdict::Refused:
        return Fail("--set: " + check.message);
      // The parsing goes on, but no override is stored.
      case SettingCheck::Verdict::NoEffect:
        result.notices.push_back("--set: " + check.message);
        return true;
      case SettingCheck::Verdict::Stored:
        // Stores the value handed back by the check, not the text as typed.
        result.line.source.overrides.push_back({key, check.value});
        return true;
    }
    return true;
  }

  // --name, --given, --born: the person by the name search's form.
  bool SearchField(const std::string& option, std::optional<std::string>& field) {
    const std::optional<std::string> text = Value(option);
    if (!text) return false;
    if (text->empty()) return Fail(option + " needs a value");
    // Parsed here only to refuse bad text early; the field keeps the words as typed, and the batch
    // run parses them again.
    if (option == "--born" && !ParseBirthDate(*text)) {
      return Fail("--born needs a year, or \"About\", \"Before\" or \"After\" and a year, not \"" +
                  *text + "\"");
    }
    field = *text;
    return true;
  }

  // Both bounds are included. The text follows WholeNumber's rules, so "+5" and "005" are both 5.
  std::optional<long> Number(const std::string& option, long lowest, long highest) {
    const std::optional<std::string> text = Value(option);
    if (!text) return std::nullopt;
    const std::optional<long> number = WholeNumber(*text);
    if (!number || *number < lowest || *number > highest) {
      Fail(option + " needs a whole number from " + std::to_string(lowest) + " to " +
           std::to_string(highest) + ", not \"" + *text + "\"");
      return std::nullopt;
    }
    return number;
  }

  bool YesNo(const std::string& option, std::string& field) {
    const std::optional<std::string> text = Value(option);
    if (!text) return false;
    // Comparing whole strings also refuses "" and "Yes", so the first character taken below exists
    // and is the whole answer.
    if (*text != "Y" && *text != "N" && *text != "y" && *text != "n")
      return Fail(option + " needs Y or N, not \"" + *text + "\"");
    field.assign(1, static_cast<char>(std::toupper(static_cast<unsigned char>((*text)[0]))));
    sawNotes = true;
    return true;
  }

  // Handles one option, with its value if it takes one. The tests on sawReport make the report's
  // options unknown until "report KIND" has been read: "--rin 5 report text" fails at --rin, while
  // --config or --data may stand on either side.
  bool Option(const std::string& word) {
    CommandLine& line = result.line;
    ReportRequest& report = line.report;
    if (word == "--help" || word == "-h") {
      line.action = CommandAction::Help;
    } else if (word == "--version") {
      line.action = CommandAction::Version;
    } else if (word == "--utf8") {
      line.source.utf8OutputFile = true;
    } else if (word == "--format") {
      const std::optional<std::string> form = Value(word);
      if (!form) return false;
      if (*form == "text") {
        line.source.outputForm = OutputForm::Text;
      } else if (*form == "html") {
        line.source.outputForm = OutputForm::Html;
      } else {
        return Fail("--format needs text or html, not \"" + *form + "\"");
      }
    } else if (word == "--config") {
      const std::optional<std::string> file = Value(word);
      if (!file) return false;
      if (file->empty()) return Fail("--config needs a file name");
      line.source.configFile = *file;
    } else if (word == "--data") {
      const std::optional<std::string> dir = Value(word);
      if (!dir) return false;
      if (dir->empty()) return Fail("--data needs a directory");
      // Becomes an ordinary override, in the same list and order as those of --set.
      line.source.overrides.push_back({"DataFileLocation", *dir});
    } else if (word == "--set") {
      return Set(word);
    } else if (word == "--gedcom") {
      const std::optional<std::string> file = Value(word);
      if (!file) return false;
      if (file->empty()) return Fail("--gedcom needs a GEDCOM file");
      line.gedcom = *file;
    } else if (sawReport && word == "--name") {
      return SearchField(word, report.surname);
    } else if (sawReport && word == "--given") {
      return SearchField(word, report.given);
    } else if (sawReport && word == "--born") {
      return SearchField(word, report.born);
    } else if (sawReport && word == "--rin") {
      // Starting at 1 keeps 0 free to mean that no RIN was given, which is how the batch run reads
      // report.rin.
      const std::optional<long> rin = Number(word, 1, 65535);
      if (!rin) return false;
      report.rin = *rin;
      sawRin = true;
    } else if (sawReport && word == "--marriage") {
      // Here too 0 stays reserved: CheckReport and the batch run take it as no marriage asked for.
      const std::optional<long> number = Number(word, 1, 65535);
      if (!number) return false;
      report.marriage = *number;
    } else if (sawReport && word == "--generations") {
      // The kind is known: it follows "report" before any of its options.
      const std::optional<long> number = Number(word, 1, report.kind == "chart" ? 30 : 99);
      if (!number) return false;
      report.generations = *number;
      sawGenerations = true;
    } else if (sawReport && word == "--out") {
      const std::optional<std::string> out = Value(word);
      if (!out) return false;
      if (out->empty()) return Fail("--out needs a file name or -");
      report.out = *out;
    } else if (sawReport && word == "--all") {
      if (reader.HasInlineValue()) return Fail("--all takes no value");
      // This flag does not pass through Value, so it has to catch its own repetition.
      if (report.all) return Fail("--all is given twice");
      report.all = true;
    } else if (sawReport && word == "--notes-blank-line") {
      return YesNo(word, report.notesBlankLine);
    } else if (sawReport && word == "--notes-one-line") {
      return YesNo(word, report.notesOneLine);
    } else if (sawReport && word == "--notes-indent") {
      return YesNo(word, report.notesIndent);
    } else {
      return Fail("unknown option " + word);
    }
    return true;
  }

  // Takes the words that are not options. Only the first "report" is accepted; a second one, or
  // any other word, is an unexpected argument.
  bool Word(const std::string& word) {
    if (!sawReport && word == "report") {
      sawReport = true;
      result.line.action = CommandAction::Report;
      if (reader.Done()) return Fail("report needs a kind: text, regular, chart or book");
      // The kind is read at once, because the options after it depend on it. In "report --rin 5"
      // the word "--rin" is therefore refused as a kind.
      const std::string kind = reader.Next();
      if (!IsKind(kind))
        return Fail("unknown report kind \"" + kind + "\" (text, regular, chart or book)");
      result.line.report.kind = kind;
      return true;
    }
    return Fail("unexpected argument \"" + word + "\"");
  }

  // The report's options against its kind.
  bool CheckReport() {
    const ReportRequest& report = result.line.report;
    const bool sheet = report.kind == "text" || report.kind == "regular";
    if (report.all && !sheet) return Fail("--all is for the sheets (text, regular) only");
    // Tests whether the fields are present, not what they hold; --given or --born alone is enough
    // to ask for a person.
    const bool byName = report.surname || report.given || report.born;
    if (report.all && (sawRin || byName || report.marriage != 0))
      return Fail("--all prints every family: give no --rin, --name or --marriage with it");
    if (sawRin && byName) return Fail("give the person by --rin or by --name, not both");
    if (!report.all && !sawRin && !byName)
      return Fail("report " + report.kind + " needs --rin N or --name SURNAME");
    // Together with the next test this makes --generations forbidden for the sheets and required
    // for the chart and the book.
    if (sheet && sawGenerations) return Fail("--generations is for the chart and the book only");
    if (!sheet && !sawGenerations) return Fail("report " + report.kind + " needs --generations G");
    if (report.kind != "book" && sawNotes) return Fail("the --notes options are for the book only");
    return true;
  }
};

}  // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args, const char* charset) {
  Parser parser(args);
  // charset may be null. It can only switch UTF-8 on, and no argument switches it off again.
  if (charset != nullptr && (SameLetters(charset, "UTF-8") || SameLetters(charset, "UTF8"))) {
    parser.result.line.source.utf8OutputFile = true;
  }
  while (!parser.reader.Done()) {
    const std::string word = parser.reader.Next();
    // A lone "-" counts as a word and is refused by Word; as the value of --out it has already
    // been consumed and does not arrive here.
    const bool ok =
        word.rfind("-", 0) == 0 && word != "-" ? parser.Option(word) : parser.Word(word);
    if (!ok) return parser.result;
  }
  // Checked after the loop, so the order of the two does not matter, and for every action, not
  // just a report.
  if (parser.result.line.gedcom && parser.given.count("--data") != 0) {
    parser.Fail("give --data DIR or --gedcom FILE, not both");
    return parser.result;
  }
  // Help and version answer whatever else was given.
  const CommandAction action = parser.result.line.action;
  // The returned bool can be dropped, because a failed check has left its message in the result
  // returned next.
  if (action == CommandAction::Report) parser.CheckReport();
  return parser.result;
}

// The kinds, ranges and defaults are spelled out by hand: a change to kKinds or to the limits in
// Option, such as 30 and 99 generations, must be repeated here.
std::string UsageText() {
  return "usage: treeloom [--config FILE] [--data DIR | --gedcom FILE] [--utf8]\n"
         "                [--format text|html]\n"
         "       treeloom report KIND [options]   KIND: text, regular, chart or book\n"
         "       treeloom --help | --version\n"
         "\n"
         "  --config FILE           use FILE as the settings file (created with the defaults)\n"
         "  --data DIR              the PAF data directory for this run (saved only when you\n"
         "                          save the configuration)\n"
         "  --utf8                  write the output file in UTF-8 (also TREELOOM_CHARSET=UTF-8)\n"
         "  --format text|html      the output file as text (the default) or as a web page\n"
         "  --gedcom FILE           convert the GEDCOM file (kept in ~/.cache/treeloom/) and\n"
         "                          use it as the data directory of this run\n"
         "\n"
         "report options:\n"
         "  --rin N                 the person, as typed at \"Which RIN?\"\n"
         "  --name SURNAME          or the person found by name, exactly as stored, with\n"
         "  [--given NAME]          the first given name and the birth year (\"1850\",\n"
         "  [--born YEAR]           \"About 1850\", \"Before 1850\", \"After 1850\")\n"
         "  --marriage K            the K-th marriage of the person's list (default 1 when\n"
         "                          there is only one)\n"
         "  --all                   text, regular: every family, in MRIN order, into one file\n"
         "  --generations G         chart: 1 to 30; book: 1 to 99\n"
         "  --out FILE|-            the output file (default: OutputFileLocation); - is\n"
         "                          standard output\n"
         "  --set KEY=VALUE         one setting of TREELOOM.INI for this run only\n"
         "  --notes-blank-line Y|N  book: a blank line between notes (default N)\n"
         "  --notes-one-line Y|N    book: each paragraph of a note as one line (default Y)\n"
         "  --notes-indent Y|N      book: the beginning of each paragraph indented (default Y)\n";
}

}  // namespace treeloom
