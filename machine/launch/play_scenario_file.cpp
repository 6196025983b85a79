// SPDX-License-Identifier: MIT
#include "machine/launch/play_scenario_file.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <utility>

#include "machine/scenario/runner.h"
#include "machine/scenario/session_movie.h"
#include "machine/scenario/watchdog.h"

namespace machine::launch {

using machine::scenario::ParseError;
using machine::scenario::Runner;
using machine::scenario::Scenario;
using machine::scenario::Watchdog;

namespace {

// Loads a scenario, runs the entry under a Runner and turns the outcome into an exit status. When
// a movie is asked for, the SessionMovie is opened first and follows the run, then is finished
// from the runner's final state. A Watchdog lives only for the run itself.
constexpr int kBadScenario = 2;

}  // namespace

int playScenarioFile(const char* path, int (*entry)(), const char* who,
                     const machine::scenario::MovieOptions& movie) {
  Scenario scenario;
  ParseError error;
  if (!machine::scenario::loadScenario(path, scenario, error)) {
    // Without a line number above zero, the message starts with the program's name instead of the
    // scenario's path.
    if (error.line > 0) {
      std::fprintf(stderr, "%s:%d: %s\n", path, error.line, error.message.c_str());
    } else {
      std::fprintf(stderr, "%s: %s\n", who, error.message.c_str());
    }
    return kBadScenario;
  }

  Runner runner(std::move(scenario), path);
  machine::scenario::SessionMovie outputs(movie, who);
  if (movie.any()) {
    if (!outputs.open()) return Runner::kFailed;
    runner.setFollower(&outputs);
  }
  // The inner block ends the watchdog's life before the output files are finished, which is no
  // longer the program's own run.
  Runner::Status status;
  {
    machine::host::ScriptedHost& host = runner.host();
    // _exit from the watchdog's thread: the program's own thread may be stuck anywhere.
    Watchdog watchdog([&host] { return host.activity(); }, std::chrono::seconds(30),
                      [who] {
                        std::fflush(stdout);
                        std::fprintf(stderr, "%s: the program made no call into the machine for 30 s\n", who);
                        _exit(1);
                      });
    status = runner.run(entry);
  }
  if (status != Runner::kPassed) std::fprintf(stderr, "%s\n", runner.failure().c_str());
  std::fflush(stdout);
  // Does not look at status, so a failed run still gets its files finished; trouble here turns
  // even a passed run into a failed one.
  if (movie.any() && !outputs.finish(runner.stoppedAt(), runner.host(), runner.origin()))
    status = Runner::kFailed;
  return status;
}

}  // namespace machine::launch
