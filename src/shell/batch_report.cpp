#include "shell/batch_report.h"

#include <cerrno>
#include <cstring>
#include <optional>
#include <ostream>

#include "book/book_request.h"
#include "config/config_file.h"
#include "config/derive_settings.h"
#include "config/file_setup.h"
#include "format/names.h"
#include "paf/chains.h"
#include "paf/paf_session.h"
#include "platform/console.h"
#include "platform/cp437.h"
#include "platform/fd_writer.h"
#include "platform/interrupt.h"
#include "platform/latin_letters.h"
#include "platform/os_files.h"
#include "platform/printer_port.h"
#include "platform/run_time_error.h"
#include "platform/scripted_keyboard.h"
#include "platform/text_files.h"
#include "platform/text_screen.h"
#include "platform/virtual_clock.h"
#include "reports/descendancy_chart.h"
#include "reports/family_sheet_walk.h"
#include "screens/screen_helpers.h"
#include "search/birth_date_key.h"
#include "search/marriage_selection.h"
#include "search/name_search.h"

namespace treeloom {

namespace {

// Thrown for arguments the database cannot answer: exit 2.
struct BadRequest {
  std::vector<std::string> lines;
};
// Thrown when the settings or files do not allow the report: exit 1.
struct RunFailure {
  std::string line;
};

// One line of a message: the data's control bytes as their glyphs, never obeyed by the terminal.
void Complain(std::ostream& errors, const std::string& text) {
  errors << "treeloom: " << ControlBytesAsGlyphs(text) << "\n";
}

// The person's name as the search's confirmation screen shows it, in UTF-8; "" for a record
// that holds no name.
std::string NameOf(PafReader& reader, Rin rin) {
  BuildNameTexts(reader, ReadPerson(reader, rin));
  const CurrentPerson& p = reader.person;
  std::string name;
  for (std::string_view part : {p.given1Text, p.given2Text, p.given3Text, p.surnameText}) {
    const std::size_t start = part.find_first_not_of(' ');
    if (start == std::string_view::npos) continue;
    if (!name.empty()) name += ' ';
    name += part.substr(start, part.find_last_not_of(' ') - start + 1);
  }
  return Cp437TextToUtf8(name);
}

std::string PersonName(PafReader& reader, Rin rin) {
  const std::string name = NameOf(reader, rin);
  return name.empty() ? "(no name)" : name;
}

// "RIN n (name)", or "RIN n (no name)".
std::string RinAndName(PafReader& reader, Rin rin) {
  const std::string name = NameOf(reader, rin);
  return "RIN " + std::to_string(rin) + " (" + (name.empty() ? "no name" : name) + ")";
}

// The settings of the batch run: the user's, with the File destination and the output file.
// out: the output file, "" for OutputFileLocation of the settings.
SettingsSource BatchSource(const CommandLine& line, const std::string& out) {
  SettingsSource source = line.source;
  source.neverWrite = true;
  source.standardOutput = line.report.out == "-";
  if (source.programDirectory.empty())
    source.programDirectory = FindProgramDirectory(ProgramDirectoryVariant::Shell);
  source.overrides.push_back({"Printing Option", "F"});
  if (!out.empty()) {
    if (out.size() > kTextWidth) {
      throw BadRequest{{"--out: a path of more than " + std::to_string(kTextWidth) +
                        " characters cannot be a setting"}};
    }
    source.overrides.push_back({"OutputFileLocation", out});
  }
  return source;
}

// A name typed on the command line (UTF-8) in the code page of the PAF files, as the keyboard
// turns typed letters into it.
std::string TypedName(const std::string& utf8) {
  std::string text;
  Utf8Decoder decoder;
  for (const char byte : utf8) {
    if (const std::optional<char32_t> c = decoder.Feed(static_cast<std::uint8_t>(byte)))
      text += TransliterateToCp437(*c);
  }
  return text;
}

// The person the name search finds for --name, --given and --born: the one match, or a
// BadRequest saying that none or several match (the several listed).
Rin PersonByName(PafReader& reader, const ReportRequest& request, long highest) {
  PersonKey key;
  std::string asked;
  const auto name = [&](const std::optional<std::string>& typed, const char* option,
                        std::optional<NameRef>& ref) {
    if (!typed) return;
    asked += std::string(asked.empty() ? "" : " ") + option + " " + *typed;
    ref = FindNameRecord(reader, TypedName(*typed));
    if (!ref) {
      throw BadRequest{{"no name of the database is \"" + *typed + "\" (" + option +
                        "; names are matched exactly as stored, capitals included)"}};
    }
  };
  name(request.surname, "--name", key.surname);
  name(request.given, "--given", key.given1);
  if (request.born) {
    asked += std::string(asked.empty() ? "" : " ") + "--born " + *request.born;
    key.birth = ParseBirthDate(*request.born).value_or(BirthDateKey{});
  }
  std::vector<Rin> matches;
  for (Rin rin = 1; rin <= highest; ++rin) {
    if (PersonMatches(reader, rin, key)) matches.push_back(rin);
  }
  if (matches.size() == 1) return matches.front();
  if (matches.empty()) throw BadRequest{{"no person matches " + asked}};
  BadRequest list{{std::to_string(matches.size()) + " persons match " + asked +
                   "; choose one with --rin N:"}};
  for (const Rin rin : matches) {
    PersonMatches(reader, rin, key);
    const long born = BirthYear(reader.person.birthYearText);
    list.lines.push_back("  RIN " + std::to_string(rin) + ": " + PersonName(reader, rin) +
                         (born == 0 ? "" : ", born " + std::to_string(born)));
  }
  throw list;
}

// The family the report is about, as the family search would hand it over: the person and the
// marriage of the arguments. A person, marriage or list that the arguments do not settle is a
// BadRequest.
SearchResult SettleRequest(const SettingsCopy& copy, const ReportRequest& request) {
  PafSession paf(DataDirectory(copy.settings), ReaderTextsOf(copy.derived), Variant::Reports);
  PafReader& reader = paf.reader;
  const PafDatabase& db = paf.db;
  const long highest = db.PersonCount() - 1;
  // Record 0 of the person file is no person: an empty or one-record file has none at all.
  if (highest < 1) {
    throw RunFailure{"the person file " + ToOsPath(DataDirectory(copy.settings)) +
                     std::string(PafFileName(PafFile::Indiv)) + " holds no persons"};
  }
  const long found = request.rin != 0 ? request.rin : PersonByName(reader, request, highest);
  const std::string rinText = "RIN " + std::to_string(found);
  if (found > highest) {
    throw BadRequest{{rinText + " does not exist: RIN must be only 1 to " +
                      std::to_string(highest)}};
  }
  const Rin rin = static_cast<Rin>(found);
  const PersonRecord record = ReadPerson(reader, rin);
  const std::vector<Mrin> chain =
      record.firstMarriageMrin == 0
          ? std::vector<Mrin>{}
          : PersonMarriageChain(db, rin, record.firstMarriageMrin, record.sex);
  const std::string who = RinAndName(reader, rin);
  if (chain.empty()) throw BadRequest{{who + " is not married: the report has no family"}};
  if (request.marriage > static_cast<long>(chain.size())) {
    throw BadRequest{{who + " has " + std::to_string(chain.size()) + " marriage" +
                      (chain.size() == 1 ? "" : "s") + ", not " +
                      std::to_string(request.marriage)}};
  }
  if (chain.size() == 1 || request.marriage != 0) {
    const std::size_t chosen = request.marriage == 0 ? 0 : request.marriage - 1;
    return FamilyOfMarriage(reader, record, rin, chain[chosen]);
  }
  BadRequest list{{who + " has " + std::to_string(chain.size()) +
                   " marriages; choose one with --marriage K:"}};
  for (std::size_t i = 0; i < chain.size(); ++i) {
    const MarriageRecord m = ReadMarriage(reader, chain[i]);
    const Rin spouse = SpouseIn(m, rin, record.sex);
    list.lines.push_back("  " + std::to_string(i + 1) + ": MRIN " + std::to_string(chain[i]) +
                         (spouse == 0 ? ", no spouse"
                                      : ", spouse " + RinAndName(reader, spouse)));
  }
  throw list;
}

// The rows of the screen that hold text, for a report that stopped at a question.
std::string ScreenText(const TextScreen& screen) {
  std::string text;
  for (int row = 1; row <= kScreenRows; ++row) {
    const std::string line = screen.TextAt(row, 1, kScreenColumns);
    const std::size_t end = line.find_last_not_of(' ');
    if (end == std::string::npos) continue;
    const std::size_t start = line.find_first_not_of(' ');
    if (!text.empty()) text += " / ";
    text += line.substr(start, end - start + 1);
  }
  return Cp437TextToUtf8(text);
}

// The BOOK works on the shell's copy of the settings, with its notes options from the request.
void RunBook(Console& console, const SettingsSource& source, const ReportRequest& request,
             const FamilyChooser& family) {
  SettingsCopy config;
  config.settings.notesBlankLine = request.notesBlankLine;
  config.settings.notesOneLine = request.notesOneLine;
  config.settings.notesIndent = request.notesIndent;
  LoadSettings(config, source);
  DeriveSettings(console.screen, config);
  // As the main menu does before its choices.
  CheckPafFiles(console, config);
  BookRequest(console, config, family, static_cast<int>(request.generations));
}

// The report of the request for the family settled (every family with --all), on the batch
// run's console.
void RunReport(Console& console, const SettingsSource& source, const ReportRequest& request,
               const SearchResult& family) {
  const FamilyChooser given = [&family](Console&, const SettingsCopy&, PafReader&) {
    return family;
  };
  try {
    if (request.kind == "chart") {
      RunChart(console, source, given, static_cast<int>(request.generations));
    } else if (request.kind == "book") {
      RunBook(console, source, request, given);
    } else {
      const SheetStyle style = request.kind == "text" ? SheetStyle::Text : SheetStyle::Regular;
      if (request.all) {
        RunFamilySheets(console, source, style, EveryFamily);
      } else {
        RunFamilySheet(console, source, style, given);
      }
    }
  } catch (const KeyScriptExhausted&) {
    throw RunFailure{"the report stopped at a question: " + ScreenText(console.screen)};
  }
}

}  // namespace

int RunBatchReport(const CommandLine& line, std::ostream& errors) {
  const ReportRequest& request = line.report;
  InstallInterruptHandlers();
  // A FIFO as the output file whose reader goes away is a write error naming it; standard
  // output's closed pipe is the quiet end (TextOutputFile::StandardOutput).
  IgnoreBrokenPipes();
  try {
    const bool standardOutput = request.out == "-";
    const SettingsSource source = BatchSource(line, standardOutput ? "" : request.out.value_or(""));
    // The reports' screen, keys, clock and printer, without a terminal: the one key is for the
    // closing waits (the chart's after its index, the BOOK's after "FINISHED"), and nothing ever
    // goes to a printer, the destination being the file.
    TextScreen screen;
    ScriptedKeyboard keyboard("<Enter>");
    VirtualClock clock;
    MemoryPrinter printer;
    printer.accepting = false;
    Console console{screen, keyboard, clock, printer};
    SettingsCopy copy;
    LoadSettings(copy, source);
    DeriveSettings(screen, copy);
    // What the screens would have refused: PAF files missing.
    if (const std::string problem = PafFilesProblem(copy); !problem.empty()) {
      throw RunFailure{problem};
    }
    const SearchResult family = request.all ? SearchResult{} : SettleRequest(copy, request);
    // An output file that is one of the program's files, or that cannot be made: checked last,
    // once nothing else can stop the report, so that a refused request leaves an existing file
    // as it was.
    if (const std::string problem = OutputFileProblem(copy); !problem.empty()) {
      throw RunFailure{problem};
    }
    RunReport(console, source, request, family);
    return 0;
  } catch (const BadRequest& bad) {
    for (const std::string& text : bad.lines) Complain(errors, text);
    return 2;
  } catch (const RunFailure& failure) {
    Complain(errors, failure.line);
    return 1;
  } catch (const RunTimeError& error) {
    // A system call cut short by the signal is the signal's way out, not a file error.
    if (int signal = PendingInterrupt(); signal != 0) throw ProgramInterrupted{signal};
    Complain(errors, error.Report());
    return 1;
  }
}

}  // namespace treeloom
