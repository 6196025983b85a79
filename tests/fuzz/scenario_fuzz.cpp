// SPDX-License-Identifier: MIT
// replay's scenario reader: any file either parses, holding no control bytes but tabs and line
// ends, or is refused with one short line that names a line the file has.
#include <algorithm>
#include <cstdio>
#include <string>

#include "machine/scenario/scenario.h"
#include "tests/fuzz/fuzz_machine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::writeFile("fz.scn", data, size);
  machine::scenario::Scenario scenario;
  machine::scenario::ParseError error;
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (machine::scenario::loadScenario("fz.scn", scenario, error)) {
    // Nothing but tabs and line ends among the control bytes of a file that parses.
    for (size_t i = 0; i < size; ++i) {
      const unsigned char c = data[i];
      const bool lineEnd = c == '\n' || (c == '\r' && (i + 1 == size || data[i + 1] == '\n'));
      FUZZ_CHECK(!((c < 32 || c == 127) && c != '\t' && !lineEnd));
    }
    return 0;
  }
  const int lines =
      int(std::count(text.begin(), text.end(), '\n')) + (text.empty() || text.back() == '\n' ? 0 : 1);
  FUZZ_CHECK(error.line >= 1 && error.line <= lines);
  FUZZ_CHECK(!error.message.empty());
  // A refusal quotes only the start of what was wrong: one short line, whatever the input.
  FUZZ_CHECK(error.message.size() < 400 && error.message.find('\n') == std::string::npos);
  return 0;
}
