// Main menu choice 4 on the screen: an output file that cannot be made, a search left without a
// person, and a family chosen through the search.
#include "book/book_request.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "config/derive_settings.h"
#include "pafwriter/paf_writer.h"
#include "support/book_setup.h"
#include "support/paf_builders.h"

namespace treeloom {
namespace {

// The BOOK's program directory with the WARD family: Emma, whose marriage records no husband,
// and her son Carl.
struct RequestSetup : testing::BookSetup {
  RequestSetup() {
    std::filesystem::create_directory(dir.File("data"));
    pafwriter::PafDescription d;
    d.persons = {testing::Person("Emma", "Ward", 'F'), testing::Person("Carl", "Ward", 'M')};
    d.families = {testing::Family(0, 1, {2})};
    pafwriter::WritePafFiles(pafwriter::BuildPafFiles(d), dir.File("data/"));
    DeriveSettings(f.screen, config);
    config.pafFilesFound = true;  // checked by the main menu
  }
};

TEST(BookRequestTest, AWifeWithoutHusbandIsTheBaseAndTheRunEndsWithFinished) {
  RequestSetup r;
  // Two generations, the search by RIN 1, confirmed; a key after "FINISHED".
  r.f.keys.Add("2<Enter>11<Enter>y ");
  BookRequest(r.f.console, r.config);
  EXPECT_TRUE(r.f.keys.Empty());
  const std::string text = r.dir.Read("book.txt");
  // No events: the period follows the name's blank, written with the head.
  EXPECT_NE(text.find("\r\n***** 1 ***** Emma WARD .  Married to [*UNKNOWN*].\r\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("\r\n     2 Carl WARD.\r\n"), std::string::npos) << text;
  EXPECT_EQ(r.f.screen.TextAt(14, 36, 8), "FINISHED");
  EXPECT_EQ(r.f.screen.At(14, 36).fg, 8);
  EXPECT_TRUE(r.f.screen.At(14, 36).blink);
  ASSERT_EQ(r.f.clock.tones.size(), 1u);
  EXPECT_EQ(r.f.clock.tones[0].hertz, 520);
  EXPECT_EQ(r.f.clock.tones[0].milliseconds, 400);
  EXPECT_FALSE(r.config.outputFileReady);
  EXPECT_FALSE(r.dir.Exists("perslist.$$$"));
  EXPECT_FALSE(r.dir.Exists("index.$$$"));
}

TEST(BookRequestTest, LeavingTheSearchLeavesTheOutputFileEmpty) {
  RequestSetup r;
  r.dir.Write("book.txt", "an earlier report");
  r.f.keys.Add("3<Enter><Esc>");
  BookRequest(r.f.console, r.config);
  EXPECT_TRUE(r.f.keys.Empty());
  EXPECT_EQ(r.dir.Read("book.txt"), "");
}

TEST(BookRequestTest, AnOutputFileThatCannotBeMadeAsksNoGenerations) {
  RequestSetup r;
  r.config.settings.outputFileLocation = r.dir.File("missing/book.txt");
  std::vector<std::string> shown;
  r.f.clock.onDelay = [&](int ms) {
    if (ms == 1500) shown.push_back(r.f.screen.TextAt(17, 22, 40));
  };
  BookRequest(r.f.console, r.config);  // no key is read
  EXPECT_EQ(shown, std::vector<std::string>{"OUTPUT FILE NOT YET CORRECTLY CONFIGURED"});
  EXPECT_EQ(r.f.screen.At(17, 22).fg, 4);
  EXPECT_FALSE(r.config.outputFileReady);
}

}  // namespace
}  // namespace treeloom
