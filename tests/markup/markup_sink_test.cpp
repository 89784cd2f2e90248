// The two forms of the output file: the same calls write the text form's bytes unchanged and
// an HTML document whose words are escaped and in Unicode, whose structure is elements.
#include "markup/markup_sink.h"

#include <gtest/gtest.h>

namespace treeloom {
namespace {

TEST(HtmlTextTest, EscapesMarkupAndShowsEveryByteAsItsGlyph) {
  const struct {
    std::string text, html;
  } cases[] = {
      {"Smith & <Jones>", "Smith &amp; &lt;Jones&gt;"},
      {"\"Polly\" O'Neil", "&quot;Polly&quot; O&#39;Neil"},
      {"M\x81ller \x84lund", "Müller älund"},  // code page 437 letters
      {"a\x01z\x1B\x7F", "a☺z←⌂"},             // control bytes as the screen shows them
      {std::string("a\0b", 3), "a b"},         // byte 0 has no glyph: a blank
      {"\xE1\xFF", "ß\u00A0"},
      {"</p><script>", "&lt;/p&gt;&lt;script&gt;"},
  };
  for (const auto& c : cases) {
    std::string html;
    AppendHtmlText(html, c.text);
    EXPECT_EQ(html, c.html) << c.text;
  }
}

// A small report written through the sink: a heading, a paragraph broken over two lines, a
// numbered entry with a link, labelled lines with alignment, notes and furniture.
void WriteSample(MarkupSink& out) {
  out.BeginDocument("Family of <Ann>");
  out.Furniture("****\r\n");
  out.Open(Block::Heading, "generation1");
  out.Words("  FIRST GENERATION");
  out.LineEnd();
  out.Close();
  out.Open(Block::Paragraph, "p1");
  out.Words("Ann & Tom were");
  out.LineEnd();
  out.Words("married.");
  out.LineEnd();
  out.Close();
  out.Open(Block::ListEntry, "c2");
  out.Open(Block::Number);
  out.Link("p2", "+");
  out.Align(3);
  out.Words("2");
  out.Close();
  out.Align(1);
  out.Words("Bob");
  out.LineEnd();
  out.Close();
  out.UseRowsForLines(true);
  out.Words("BORN: 1850");
  out.Align(13);
  out.Words("PLACE: Leeds");
  out.LineEnd();
  out.Rule('=', 5);
  out.LineEnd();
  out.UseRowsForLines(false);
  out.Open(Block::Notes, {}, 2);
  out.Words(" one");
  out.LineEnd();
  out.Words(" two");
  out.Close();
  out.PageBreak();
  out.Words("last line");
  out.LineEnd();
  out.EndDocument();
}

TEST(MarkupSinkTest, TextFormWritesTheWordsAlignmentAndFurnitureAsTheyAre) {
  std::string text;
  MarkupSink out(text, OutputForm::Text);
  WriteSample(out);
  EXPECT_EQ(text,
            "****\r\n  FIRST GENERATION\r\nAnn & Tom were\r\nmarried.\r\n+   2 Bob\r\n"
            "BORN: 1850             PLACE: Leeds\r\n=====\r\n one\r\n two\flast line\r\n");
}

TEST(MarkupSinkTest, HtmlFormIsOneDocumentOfElements) {
  std::string html;
  MarkupSink out(html, OutputForm::Html);
  WriteSample(out);
  const std::string head = html.substr(0, html.find("<body>"));
  EXPECT_EQ(html.rfind("<!DOCTYPE html>\n", 0), 0u);
  EXPECT_NE(head.find("<meta charset=\"utf-8\">"), std::string::npos);
  EXPECT_NE(head.find("<title>Family of &lt;Ann&gt;</title>"), std::string::npos);
  EXPECT_NE(head.find("@media print"), std::string::npos);
  EXPECT_EQ(html.find("<script"), std::string::npos);
  EXPECT_EQ(html.find("****"), std::string::npos);
  EXPECT_EQ(html.substr(html.find("<body>")),
            "<body>\n"
            "<h2 id=\"generation1\">  FIRST GENERATION\n</h2>\n"
            "<p id=\"p1\">Ann &amp; Tom were\nmarried.\n</p>\n"
            "<div class=\"entry\" id=\"c2\"><span class=\"num\"><a href=\"#p2\">+</a> 2</span> "
            "Bob\n</div>\n"
            "<table>\n<tr><td>BORN: 1850</td><td>PLACE: Leeds</td></tr>\n</table>\n"
            "<hr class=\"double\">\n"
            "<div class=\"notes\" style=\"margin-left:4em\"> one<br>\n two</div>\n"
            "<div class=\"line\">last line</div>\n"
            "</body>\n</html>\n");
}

}  // namespace
}  // namespace treeloom
