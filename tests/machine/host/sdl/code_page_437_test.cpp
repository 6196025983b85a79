#include "machine/host/sdl/code_page_437.h"

#include <gtest/gtest.h>

#include <set>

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

}  // namespace
}  // namespace machine::host
