// SPDX-License-Identifier: MIT
// Runs a program under the scripted host and plays a scenario to it: each line at its virtual time,
// from the host's service hook, so input changes and checks happen between the program's own polls.
#pragma once

#include <functional>
#include <string>

#include "machine/host/scripted/scripted_host.h"
#include "machine/scenario/scenario.h"

namespace machine::scenario {

class Runner {
 public:
  // 0: the scenario ran to its end and every expectation held; 1: an expectation or an input failed.
  enum Status { kPassed = 0, kFailed = 1 };

  // Something that follows the run as it plays, such as a time-lapse of the screen: called at each
  // step of the clock, with the scenario's time, before the lines of that moment run.
  class Follower {
   public:
    virtual ~Follower() = default;
    virtual void follow(int64_t time, machine::host::ScriptedHost& host) = 0;
    // The next scenario time it must be called at, even while the program sleeps.
    virtual int64_t nextTime() const = 0;
  };

  // `name` prefixes failure messages (normally the scenario file).
  Runner(Scenario scenario, std::string name);

  // Sets the follower of the next run (null for none); it must outlive the run.
  void setFollower(Follower* follower) { follower_ = follower; }

  // Starts the program on the host and plays the scenario. `program` runs it to its end and returns
  // its exit status, e.g. dos::runProgram with the program's entry.
  Status run(const std::function<int(machine::host::ScriptedHost&)>& program);
  Status run(int (*entry)());

  // After run(): the message for a failure ("NAME:LINE: the line: what was expected, found").
  const std::string& failure() const { return failure_; }
  bool programEnded() const { return ended_; }
  // After run(): the scenario time at which the run stopped (the scenario's end, or the failing line's time).
  int64_t stoppedAt() const { return stoppedAt_; }
  // Host time of the program's first call into the machine: scenario time 0.
  int64_t origin() const { return origin_; }
  int exitStatus() const { return exitStatus_; }
  machine::host::ScriptedHost& host() { return host_; }

 private:
  struct ScenarioEnd {};  // unwinds the program once the last line has run

  void onService();
  std::string perform(const Action& a);
  void apply(const Input& input);
  std::string check(const Check& check);
  void fail(const Action& a, const std::string& what);
  void applyPointer(int x, int y);

  Scenario scenario_;
  std::string name_;
  machine::host::ScriptedHost host_;
  size_t next_ = 0;
  bool started_ = false, done_ = false, ended_ = false;
  int64_t origin_ = 0;  // host time of the program's first machine call
  int64_t stoppedAt_ = 0;
  Follower* follower_ = nullptr;
  int exitStatus_ = 0;
  std::string failure_;
  // The scripted mouse and keyboard as the scenario left them.
  bool pointerKnown_ = false;
  int pointerX_ = 0, pointerY_ = 0, glideFromX_ = 0, glideFromY_ = 0;
  unsigned buttons_ = 0;
  uint8_t modifiers_ = 0;
};

}  // namespace machine::scenario
