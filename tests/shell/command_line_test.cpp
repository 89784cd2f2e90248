// The command line: what each argument list asks for, and the one-line error of a bad one.
#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <sstream>

#include "config/config_file.h"

namespace treeloom {
namespace {

// Takes the arguments without a program name, by value, so that a call can pass a braced list. A
// charset left out goes on as null, and the result then rests on the arguments alone.
ParsedCommandLine Parse(std::vector<std::string> args, const char* charset = nullptr) {
  return ParseCommandLine(args, charset);
}

TEST(CommandLineTest, ActionsAndSources) {
  EXPECT_EQ(Parse({}).line.action, CommandAction::Run);
  EXPECT_EQ(Parse({"--help"}).line.action, CommandAction::Help);
  EXPECT_EQ(Parse({"-h"}).line.action, CommandAction::Help);
  EXPECT_EQ(Parse({"--version"}).line.action, CommandAction::Version);

  // A value may stand as the next argument or after "=", and this list mixes both forms. --data
  // arrives as an override of DataFileLocation while --config fills its own field, so exactly one
  // override is expected.
  const ParsedCommandLine p = Parse({"--data", "/srv/paf", "--config=my.ini", "--utf8"});
  ASSERT_EQ(p.error, "");
  EXPECT_EQ(p.line.source.configFile, "my.ini");
  ASSERT_EQ(p.line.source.overrides.size(), 1u);
  EXPECT_EQ(p.line.source.overrides[0].key, "DataFileLocation");
  EXPECT_EQ(p.line.source.overrides[0].value, "/srv/paf");
  EXPECT_TRUE(p.line.source.utf8OutputFile);

  // The arguments of p name no format, so this checks the default.
  EXPECT_EQ(p.line.source.outputForm, OutputForm::Text);
  EXPECT_EQ(Parse({"--format", "html"}).line.source.outputForm, OutputForm::Html);
  // --format is also taken after the word "report", among the options of the report itself.
  EXPECT_EQ(Parse({"report", "book", "--rin", "1", "--generations", "2", "--format=html"})
                .line.source.outputForm,
            OutputForm::Html);
  EXPECT_EQ(Parse({"--format", "pdf"}).error, "--format needs text or html, not \"pdf\"");
  EXPECT_EQ(Parse({"--format"}).error, "--format needs a value");

  // Without --utf8 the character set decides. Neither capitals nor the hyphen matter, as "utf-8"
  // and "UTF8" show, and CP437 leaves the option off.
  EXPECT_TRUE(Parse({}, "utf-8").line.source.utf8OutputFile);
  EXPECT_TRUE(Parse({}, "UTF8").line.source.utf8OutputFile);
  EXPECT_FALSE(Parse({}, "CP437").line.source.utf8OutputFile);
}

TEST(CommandLineTest, ReportOptionsInAnyOrder) {
  // --utf8 stands before "report" and --set after it, since the general options are valid on both
  // sides. The lone "-" after --out has to be read as its value, not as another option.
  const ParsedCommandLine p =
      Parse({"--utf8", "report", "book", "--notes-indent", "n", "--generations=12", "--rin", "7",
             "--set", "Surname First=Y", "--out", "-", "--marriage", "2"});
  ASSERT_EQ(p.error, "");
  const ReportRequest& r = p.line.report;
  EXPECT_EQ(p.line.action, CommandAction::Report);
  EXPECT_EQ(r.kind, "book");
  EXPECT_EQ(r.rin, 7);
  EXPECT_EQ(r.marriage, 2);
  EXPECT_EQ(r.generations, 12);
  EXPECT_EQ(r.out, "-");
  // The small "n" of the argument is stored as a capital. The other two --notes options were not
  // given, so the next two checks fix what the request holds by default.
  EXPECT_EQ(r.notesIndent, "N");
  EXPECT_EQ(r.notesBlankLine, "N");
  EXPECT_EQ(r.notesOneLine, "Y");
  ASSERT_EQ(p.line.source.overrides.size(), 1u);
  // The argument is split at "=", so a key with a blank in it stays whole.
  EXPECT_EQ(p.line.source.overrides[0].key, "Surname First");
  EXPECT_EQ(p.line.source.overrides[0].value, "Y");

  // --all takes the place of --rin or --name; with none of the three a text report is refused, as
  // the table in the next test shows.
  EXPECT_EQ(Parse({"report", "text", "--all"}).error, "");
}

TEST(CommandLineTest, BadArgumentsNameTheirFault) {
  // Several rows sit just outside a limit. --rin 0 is one below its range; the top of
  // --generations depends on the kind, so 31 fails for the chart and 100 for the book; 66
  // characters are one too many for Footnote1. "14 " fails by its trailing blank, because the
  // number must fill the whole value, and "include RIN" fails because keys are matched with their
  // capitals.
  const struct {
    std::vector<std::string> args;
    // The whole message is compared, so a new wording or limit in the parser must be carried over
    // here. Where a list has two faults the row also fixes which one is named: "report chart
    // --all" lacks --generations too, but the message is about --all.
    std::string error;
  } cases[] = {
      {{"--bogus"}, "unknown option --bogus"},
      {{"extra"}, "unexpected argument \"extra\""},
      {{"--config"}, "--config needs a value"},
      {{"--rin", "3"}, "unknown option --rin"},  // report options only after "report"
      {{"report"}, "report needs a kind: text, regular, chart or book"},
      {{"report", "tree"}, "unknown report kind \"tree\" (text, regular, chart or book)"},
      {{"report", "text"}, "report text needs --rin N or --name SURNAME"},
      {{"report", "text", "--rin", "0"}, "--rin needs a whole number from 1 to 65535, not \"0\""},
      {{"report", "text", "--rin", "x"}, "--rin needs a whole number from 1 to 65535, not \"x\""},
      {{"report", "text", "--all", "--rin", "3"},
       "--all prints every family: give no --rin, --name or --marriage with it"},
      {{"report", "text", "--all", "--name", "LEE"},
       "--all prints every family: give no --rin, --name or --marriage with it"},
      {{"report", "text", "--rin", "3", "--name", "LEE"},
       "give the person by --rin or by --name, not both"},
      {{"report", "text", "--name", "LEE", "--born", "about 1850"},
       "--born needs a year, or \"About\", \"Before\" or \"After\" and a year, not \"about 1850\""},
      {{"report", "text", "--name", ""}, "--name needs a value"},
      {{"report", "text", "--rin", "3", "--rin", "4"}, "--rin is given twice"},
      {{"report", "text", "--rin", "3", "--out", "a", "--out=b"}, "--out is given twice"},
      {{"--format", "html", "--format", "text"}, "--format is given twice"},
      {{"--data", "a", "--data", "b"}, "--data is given twice"},
      {{"report", "text", "--all", "--all"}, "--all is given twice"},
      {{"--gedcom", "a.ged", "--data", "b"}, "give --data DIR or --gedcom FILE, not both"},
      {{"report", "text", "--rin", "3", "--set", "Include RIN=Q"},
       "--set: Include RIN takes Y or N, not \"Q\""},
      {{"report", "text", "--rin", "3", "--set", "Print County=Yes"},
       "--set: Print County takes C, A or N, not \"Yes\""},
      {{"report", "text", "--rin", "3", "--set", "BackGroundColor=blue"},
       "--set: BackGroundColor takes a whole number (a colour), not \"blue\""},
      {{"report", "text", "--rin", "3", "--set", "ScreenCharacterColor=14 "},
       "--set: ScreenCharacterColor takes a whole number (a colour), not \"14 \""},
      {{"report", "text", "--rin", "3", "--set", "Footnote1=" + std::string(66, 'x')},
       "--set: Footnote1 takes a text of at most 65 characters, not \"" + std::string(66, 'x') +
           "\""},
      {{"report", "text", "--rin", "3", "--set", "include RIN=Y"},
       "--set: \"include RIN\" is not a setting of TREELOOM.INI"},
      {{"report", "chart", "--all"}, "--all is for the sheets (text, regular) only"},
      {{"report", "chart", "--rin", "3"}, "report chart needs --generations G"},
      {{"report", "chart", "--rin", "3", "--generations", "31"},
       "--generations needs a whole number from 1 to 30, not \"31\""},
      {{"report", "chart", "--rin", "3", "--generations", "0"},
       "--generations needs a whole number from 1 to 30, not \"0\""},
      {{"report", "book", "--rin", "3", "--generations", "100"},
       "--generations needs a whole number from 1 to 99, not \"100\""},
      {{"report", "text", "--rin", "3", "--generations", "2"},
       "--generations is for the chart and the book only"},
      {{"report", "text", "--rin", "3", "--notes-indent", "Y"},
       "the --notes options are for the book only"},
      {{"report", "book", "--rin", "3", "--generations", "2", "--notes-indent", "maybe"},
       "--notes-indent needs Y or N, not \"maybe\""},
      {{"report", "text", "--rin", "3", "--set", "Colour=1"},
       "--set: \"Colour\" is not a setting of TREELOOM.INI"},
      {{"report", "text", "--rin", "3", "--set", "Surname First"},
       "--set needs KEY=VALUE, not \"Surname First\""},
      {{"report", "text", "--rin", "3", "--out", ""}, "--out needs a file name or -"},
  };
  for (const auto& c : cases) {
    // All rows share one EXPECT line, so the joined arguments in the trace are what tells a
    // failing row from the others.
    std::string joined;
    for (const std::string& a : c.args) joined += a + " ";
    SCOPED_TRACE(joined);
    EXPECT_EQ(Parse(c.args).error, c.error);
  }
}

TEST(CommandLineTest, SetTakesEveryKeyOfTheFileAsItIsSpelled) {
  // Six settings go in: four come out as overrides and two as notices, and none is an error. The
  // title of 65 characters is the longest allowed, and a colour may be written with "$", which is
  // stored as typed. "After 1750" passes with its capital, where "about 1850" is refused in the
  // table above.
  const ParsedCommandLine p =
      Parse({"report", "text", "--name", "De Witt", "--given", "Cornelius", "--born", "After 1750",
             "--set", "Include RIN=y", "--set", "LeftMargin=5", "--set", "BackGroundColor=$1F",
             "--set", "Title_Name=" + std::string(65, 't'), "--set", "Print Size=C",
             "--set", "Preposition Before Places=a"});
  ASSERT_EQ(p.error, "");
  EXPECT_EQ(p.line.report.surname, "De Witt");
  EXPECT_EQ(p.line.report.given, "Cornelius");
  EXPECT_EQ(p.line.report.born, "After 1750");
  // Flattened to KEY=VALUE so that one comparison covers keys, values and their order, which is
  // the order of the command line.
  std::vector<std::string> stored;
  for (const SettingOverride& o : p.line.source.overrides) stored.push_back(o.key + "=" + o.value);
  // One-letter answers in capitals, as the menus store them; the unread lines store nothing.
  EXPECT_EQ(stored, (std::vector<std::string>{"Include RIN=Y", "BackGroundColor=$1F",
                                              "Title_Name=" + std::string(65, 't'),
                                              "Preposition Before Places=A"}));
  // Notices are kept apart from the error: the command line stays valid, and the user is told
  // which settings do nothing.
  EXPECT_EQ(p.notices, (std::vector<std::string>{
                           "--set: LeftMargin is a line of the settings file that no report "
                           "uses; it has no effect",
                           "--set: Print Size is always E for the reports; the value has no "
                           "effect"}));
}

TEST(CommandLineTest, SetTakesEveryLineOfADefaultSettingsFile) {
  Settings defaults;
  LoadDefaultSettings(defaults);
  // The text comes from the same function that produces the settings file, so a key added there
  // but unknown to --set fails this test.
  std::istringstream file(ConfigFileText(defaults));
  int keys = 0;
  for (std::string line; std::getline(file, line);) {
    // getline cuts at the line feed only. A carriage return left at the end would become part of
    // the value and spoil it.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Lines without "=" hold no setting, and --set would refuse them.
    if (line.find('=') == std::string::npos) continue;
    ++keys;
    const ParsedCommandLine p = Parse({"--set", line});
    EXPECT_EQ(p.error, "") << line;
    // Exactly one of the two must happen: the setting is stored, or a notice says that it has no
    // effect. A sum of 0 would mean a line dropped in silence.
    EXPECT_EQ(p.line.source.overrides.size() + p.notices.size(), 1u) << line;
  }
  // Without this count the test would also pass on an empty text, where the loop checks nothing.
  // It has to change whenever the file gains or loses a key.
  EXPECT_EQ(keys, 27);
}

}  // namespace
}  // namespace treeloom
