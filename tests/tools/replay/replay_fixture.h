// Helpers of the replay tests: scenarios from text, and reading back the files a scenario wrote.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "tools/replay/scenario.h"

namespace replay::testing {

// The scenario of `text`, which must parse.
inline Scenario parsed(const std::string& text) {
  Scenario s;
  ParseError e;
  EXPECT_TRUE(parseScenario(text, s, e)) << e.line << ": " << e.message;
  return s;
}

// A file's bytes as a string, empty for a missing file.
inline std::string contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace replay::testing
