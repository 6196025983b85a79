// replay's scenario reader: any file either parses or is refused with an error that names a line
// the file has.
#include <algorithm>
#include <cstdio>
#include <string>

#include "machine/scenario/scenario.h"
#include "tests/fuzz/fuzz_machine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::writeFile("fz.scn", data, size);
  replay::Scenario scenario;
  replay::ParseError error;
  if (replay::loadScenario("fz.scn", scenario, error)) return 0;
  const std::string text(reinterpret_cast<const char*>(data), size);
  const int lines =
      int(std::count(text.begin(), text.end(), '\n')) + (text.empty() || text.back() == '\n' ? 0 : 1);
  FUZZ_CHECK(error.line >= 1 && error.line <= lines);
  FUZZ_CHECK(!error.message.empty());
  return 0;
}
