// SPDX-License-Identifier: MIT
#include "machine/host/sdl/code_page_437.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <set>
#include <string>

namespace machine::host {
namespace {

TEST(CodePage437, TypedTextBecomesCodePageCharacters) {
  struct Case {
    const char* utf8;
    std::string want;
  };
  const Case cases[] = {
      {"a Z~", "a Z~"},
      {"\xC3\xA9", "\x82"},                      // é
      {"\xC3\x87\xC3\xBC", "\x80\x81"},          // Çü
      {"\xC3\xBF", "\x98"},                      // ÿ
      {"\xC2\xBD\xC2\xA3", "\xAB\x9C"},          // ½£
      {"\xE2\x96\x91\xE2\x88\x9A", "\xB0\xFB"},  // ░√
      {"\xC2\xA0", "\xFF"},                      // no-break space
      {"\xE2\x82\xAC", ""},                      // € is not in the code page
      {"\xF0\x9F\x98\x80x", "x"},                // nor is an emoji
      {"\t\x7F", ""},                            // control characters come as keys, not text
      {"\xC3", ""},                              // cut short at the end
      {"\xC3"
       "a",
       "a"},  // cut short by an ASCII byte, which stays
      {"\xA9"
       "b",
       "b"},  // stray continuation byte
      {"\xFF"
       "c",
       "c"},  // invalid lead byte
  };
  for (const Case& c : cases) EXPECT_EQ(utf8ToCodePage437(c.utf8), c.want) << c.utf8;
}

TEST(CodePage437, UpperHalfHasOneUnicodeCharacterPerNumber) {
  // Every number 128-255 is reached, so the table has no duplicates and no holes.
  std::set<int> reached;
  for (char32_t c = 0xA0; c < 0x2600; ++c) {
    const int n = codePage437(c);
    if (n >= 128) {
      EXPECT_TRUE(reached.insert(n).second) << "number " << n << " twice";
    }
  }
  EXPECT_EQ(reached.size(), 128u);
  EXPECT_EQ(codePage437(U'\u2588'), 0xDB);  // full block
  EXPECT_EQ(codePage437(U'\u03B1'), 0xE0);  // alpha
}

// Each of the upper half's characters, as the C library's own code page 437 spells it in UTF-8,
// types as its number.
TEST(CodePage437, AgreesWithTheSystemsCodePage) {
  iconv_t convert = iconv_open("UTF-8", "CP437");
  if (convert == iconv_t(-1)) GTEST_SKIP() << "no code page 437 in this C library";
  for (int n = 128; n < 256; ++n) {
    char in = char(n), out[8] = {};
    char *from = &in, *to = out;
    size_t left = 1, room = sizeof out;
    ASSERT_NE(iconv(convert, &from, &left, &to, &room), size_t(-1)) << n;
    EXPECT_EQ(utf8ToCodePage437(out), std::string(1, char(n))) << n;
  }
  iconv_close(convert);
}

}  // namespace
}  // namespace machine::host
