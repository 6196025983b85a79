// SPDX-License-Identifier: MIT
// Helpers of the replay tests: scenarios from text.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "machine/scenario/scenario.h"

namespace machine::scenario::fixture {

// The scenario of `text`, which must parse.
inline Scenario parsed(const std::string& text) {
  Scenario s;
  ParseError e;
  EXPECT_TRUE(parseScenario(text, s, e)) << e.line << ": " << e.message;
  return s;
}

}  // namespace machine::scenario::fixture
