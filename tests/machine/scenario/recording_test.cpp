// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdio>

#include "machine/dos/pc.h"
#include "machine/dos/program.h"
#include "machine/scenario/runner.h"
#include "machine/scenario/session_recorder.h"
#include "tests/machine/scenario/replay_fixture.h"
#include "tests/support/file_bytes.h"
#include "tools/replay/demo_program.h"

namespace machine::scenario {
namespace {

using fixture::parsed;
using machine::host::ScriptedHost;
using test_support::readText;

struct Outcome {
  std::string page, output;
  std::vector<ScriptedHost::SpeakerChange> speaker;
};

// A session of the demo recorded as a real host would record it: the scenario plays the user, the
// recorder stands between the host and the machine. Leaves the recording in `recordingPath`.
Outcome recordSession(const std::string& recordingPath) {
  Runner runner(parsed("clock 13:45:07\n"
                       "wait 100\n"
                       "drag left 10 10 300 200 37\n"
                       "hold shift\n"
                       "glide 5 400 13\n"
                       "free shift\n"
                       "press right\n"
                       "glide 600 20 29\n"
                       "release right\n"
                       "type s\n"
                       "wait 150\n"
                       "type hi\n"
                       "key F1\n"
                       "type q\n"
                       "dump recording_original.pgm\n"),
                "original");
  EXPECT_EQ(runner.run([&](ScriptedHost& host) {
    SessionRecorder recorder(host, "demo");
    std::string error;
    EXPECT_TRUE(recorder.open(recordingPath, &error)) << error;
    const int status = dos::runProgram(recorder, replay::demoMain);
    EXPECT_TRUE(recorder.finish(status, &error)) << error;
    // The recorder goes away here: the checks after the end see the machine itself.
    host.attach(&dos::pc());
    machine::host::install(nullptr);
    return status;
  }),
            Runner::kPassed)
      << runner.failure();
  EXPECT_EQ(runner.exitStatus(), 3);
  Outcome o{readText("recording_original.pgm"), runner.host().standardOutput(), runner.host().speakerLog()};
  std::remove("recording_original.pgm");
  return o;
}

TEST(Recording, ReplayingARecordingGivesTheSameRun) {
  const Outcome original = recordSession("recording_test.scn");
  std::string text = readText("recording_test.scn");
  std::remove("recording_test.scn");
  // The time of day and the day the program started at.
  ASSERT_NE(text.find("\nclock 13:45:07.000000 2000-01-01+00:00\n"), std::string::npos) << text;
  // The program ended: the last line is its exit status; the screen it left is kept.
  ASSERT_NE(text.find("expect exit 3\n"), std::string::npos) << text;
  text += "dump recording_replayed.pgm\n";

  Scenario scenario;
  ParseError error;
  ASSERT_TRUE(parseScenario(text, scenario, error)) << error.line << ": " << error.message << "\n" << text;
  Runner replayed(std::move(scenario), "recording");
  EXPECT_EQ(replayed.run(replay::demoMain), Runner::kPassed) << replayed.failure() << "\n" << text;
  const std::string page = readText("recording_replayed.pgm");
  std::remove("recording_replayed.pgm");

  ASSERT_EQ(original.page.size(), 15u + 640 * 480);
  EXPECT_TRUE(page == original.page);
  EXPECT_EQ(original.output, "hi");
  EXPECT_EQ(replayed.host().standardOutput(), original.output);
  ASSERT_EQ(replayed.host().speakerLog().size(), original.speaker.size());
  for (size_t i = 0; i < original.speaker.size(); ++i) {
    EXPECT_EQ(replayed.host().speakerLog()[i].time, original.speaker[i].time) << i;
    EXPECT_EQ(replayed.host().speakerLog()[i].hz, original.speaker[i].hz) << i;
  }
}

}  // namespace
}  // namespace machine::scenario
