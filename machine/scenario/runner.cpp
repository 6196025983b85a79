// SPDX-License-Identifier: MIT
#include "machine/scenario/runner.h"

#include <algorithm>
#include <exception>
#include <variant>

#include "machine/scenario/checks.h"
#include "machine/scenario/scenario_printer.h"

namespace machine::scenario {

using machine::host::ScriptedHost;

namespace {

// One visitor from a set of lambdas, one per kind of step.
template <class... Lambdas>
struct Overloaded : Lambdas... {
  using Lambdas::operator()...;
};
// Spelled out for compilers without deduction for aggregates (clang before 17).
template <class... Lambdas>
Overloaded(Lambdas...) -> Overloaded<Lambdas...>;

constexpr size_t kShownLine = 60;  // bytes of a scenario line a failure shows

}  // namespace

// The host's clock starts one machine step early, so that the program's first call sees the
// scenario's time of day exactly, as a recording of a real session took it.
Runner::Runner(Scenario scenario, std::string name)
    : scenario_(std::move(scenario)),
      name_(std::move(name)),
      host_(std::max<int64_t>(0, scenario_.startTime - ScriptedHost::kStep)) {
  host_.setMousePresent(!scenario_.noMouse);
  host_.setMidnightEpoch(scenario_.midnightEpoch);
}

// Plays the lines from the service hook while the program runs, then any lines left over. A normal
// return and ProgramExit both set ended_ and keep the status. ScenarioEnd needs no handling, since
// onService() has set done_ before throwing it, and ended_ stays false because the program was
// stopped, not finished.
Runner::Status Runner::run(const std::function<int(ScriptedHost&)>& program) {
  host_.setOnService([this] { onService(); });
  try {
    exitStatus_ = program(host_);
    ended_ = true;
  } catch (const ScenarioEnd&) {
  } catch (const machine::host::ProgramExit& e) {
    exitStatus_ = e.status;
    ended_ = true;
  } catch (const std::exception& e) {
    // A crash has no scenario line to blame, so the message carries only the name. Setting done_
    // keeps the remaining lines from running and replacing this failure.
    failure_ = name_ + ": the program failed: " + e.what();
    done_ = true;
  }
  // Removed before the leftover lines are performed below, so nothing they do on the host can
  // enter onService() again.
  host_.setOnService(nullptr);
  // The host goes away with the runner; nothing may reach it afterwards.
  if (&machine::host::current() == &host_) machine::host::install(nullptr);

  // The hook never saw a machine, so the scenario's time 0 is taken as now and stoppedAt_ becomes
  // 0.
  if (!started_) origin_ = host_.now();
  stoppedAt_ = host_.now() - origin_;
  // The program ended first: the remaining lines see its last state.
  if (!done_) {
    // The scenario counts as played to its end even if the program left early: ending at 300 with
    // an end time of 1000 gives 1000. A failing line below overrides this.
    stoppedAt_ = std::max(stoppedAt_, scenario_.endTime);
    while (next_ < scenario_.actions.size()) {
      const Action& a = scenario_.actions[next_++];
      std::string what = perform(a);
      if (!what.empty()) {
        fail(a, what);
        // The later of the two times: a program that ended at 500 and a failing line at 800 give
        // 800, while a failing line due at 400 gives 500.
        stoppedAt_ = std::max(host_.now() - origin_, a.time);
        break;
      }
    }
    done_ = true;
  }
  return failure_.empty() ? kPassed : kFailed;
}

void Runner::onService() {
  // Once done_ is set the hook does nothing, and calls made before the host has a machine do not
  // start the scenario's clock.
  if (done_ || host_.machine() == nullptr) return;
  if (!started_) {
    started_ = true;
    origin_ = host_.now();
    // Where the pointer starts: the machine's own idea until the scenario moves it.
    machine::host::Frame f = host_.frame();
    pointerX_ = f.cursor.x;
    pointerY_ = f.cursor.y;
  }
  const int64_t t = host_.now() - origin_;
  const std::vector<Action>& actions = scenario_.actions;
  if (follower_ != nullptr) follower_->follow(t, host_);
  // Every line that is due runs now, in the scenario's order, including several with the same
  // time. next_ moves on before the line is performed, so a line that fails is not run a second
  // time.
  while (next_ < actions.size() && actions[next_].time <= t) {
    const Action& a = actions[next_++];
    std::string what = perform(a);
    if (!what.empty()) {
      fail(a, what);
      done_ = true;
      // Thrown through the program's own frames to stop it where it is; run() catches it and finds
      // the reason in failure_.
      throw ScenarioEnd{};
    }
  }
  // Both conditions are needed: the program keeps running after the last line until the end time,
  // and a line due at or before the present has already run above.
  if (next_ == actions.size() && t >= scenario_.endTime) {
    done_ = true;
    throw ScenarioEnd{};
  }
  // The host must wake a sleeping program for whichever comes first: the next line, or the end
  // when none is left, or the follower's next time. These are scenario times, so the origin is
  // added: with origin 100, a line at 250 and a follower at 200, the wake time is 300.
  int64_t wake = next_ < actions.size() ? actions[next_].time : scenario_.endTime;
  if (follower_ != nullptr) wake = std::min(wake, follower_->nextTime());
  host_.setWakeTime(origin_ + wake);
}

// The position is remembered as well as sent, because a later glide starts from it.
void Runner::applyPointer(int x, int y) {
  pointerX_ = x;
  pointerY_ = y;
  host_.movePointer(x, y);
}

// Returns an empty string on success, otherwise the reason. Input to a program that has ended is a
// failure, while checks still run, so its files, output and exit status can be examined
// afterwards.
std::string Runner::perform(const Action& a) {
  if (const Input* input = std::get_if<Input>(&a.what)) {
    if (ended_) return "the program has already ended, with status " + std::to_string(exitStatus_);
    apply(*input);
    return "";
  }
  return check(std::get<Check>(a.what));
}

void Runner::apply(const Input& input) {
  // Buttons and modifiers are kept as masks and sent whole, so a press or hold adds to what is
  // already down and a release or free clears only its own bits: pressing 1 and then 2 sends 3,
  // and releasing 1 leaves 2.
  std::visit(Overloaded{
                 [&](const Move& m) { applyPointer(m.x, m.y); },
                 [&](const GlideStep& g) {
                   // The start is fixed at the first step because applyPointer() changes pointerX_
                   // and pointerY_ at each one. Steps must therefore begin at 1.
                   if (g.step == 1) {
                     glideFromX_ = pointerX_;
                     glideFromY_ = pointerY_;
                   }
                   // Multiplying before dividing keeps the integer rounding small and lands the
                   // last step exactly on the target: from 10 to 50 in 4 steps gives 20, 30, 40
                   // and 50.
                   applyPointer(glideFromX_ + (g.x - glideFromX_) * g.step / g.steps,
                                glideFromY_ + (g.y - glideFromY_) * g.step / g.steps);
                 },
                 [&](const Press& p) { host_.setButtons(buttons_ |= p.buttons); },
                 [&](const Release& r) { host_.setButtons(buttons_ &= ~r.buttons); },
                 [&](const Key& k) { host_.typeKey(k.scanCode, k.character); },
                 [&](const Hold& h) { host_.setModifiers(modifiers_ |= h.modifiers); },
                 [&](const Free& f) { host_.setModifiers(modifiers_ &= uint8_t(~f.modifiers)); },
                 [&](const Close&) { host_.requestQuit(); },
             },
             input);
}

// Each lambda must give std::string, as std::visit needs one result type; those that return bare
// literals say so explicitly. Dumps and shots count as checks too, so a file that cannot be
// written fails the scenario.
std::string Runner::check(const Check& check) {
  return std::visit(Overloaded{
                        [&](const Dump& d) { return writePgm(host_.frame(), d.path); },
                        [&](const Shot& s) -> std::string {
                          const std::vector<uint8_t> png = framePng(host_.frame());
                          // Tested before writing, so no empty file is made when there is no
                          // picture.
                          if (png.empty()) return "no graphics screen to shoot (text mode)";
                          return writeFile(s.path, png.data(), png.size());
                        },
                        [&](const ExpectPixels& e) { return checkScreen(e, host_.frame()); },
                        [&](const ExpectCount& e) { return checkScreen(e, host_.frame()); },
                        [&](const ExpectSeen& e) { return checkSeen(e, host_.frame()); },
                        [&](const ExpectCursorShown& e) { return checkCursor(e, host_.frame()); },
                        [&](const ExpectCursorAt& e) { return checkCursor(e, host_.frame()); },
                        [&](const ExpectSound& e) { return checkSound(e, host_.speakerLog()); },
                        [&](const ExpectExit& e) -> std::string {
                          // The status means something only once the program has ended, so that is
                          // checked first. A program still running fails this even if the expected
                          // status is 0, the initial value of exitStatus_.
                          if (!ended_)
                            return "expected the program to have ended with status " +
                                   std::to_string(e.status) + ", found it running";
                          if (exitStatus_ != e.status)
                            return "expected exit status " + std::to_string(e.status) + ", found " +
                                   std::to_string(exitStatus_);
                          return "";
                        },
                        [&](const ExpectRunning&) -> std::string {
                          if (ended_)
                            return "expected the program running, found it ended with status " +
                                   std::to_string(exitStatus_);
                          return "";
                        },
                        [&](const ExpectFile& e) { return checkFile(e); },
                        [&](const ExpectNoFile& e) { return checkFile(e); },
                        [&](const ExpectOutput& e) { return checkOutput(e, host_.standardOutput()); },
                    },
                    check);
}

void Runner::fail(const Action& a, const std::string& what) {
  std::string line = scenario_.lineText(a.line);
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.pop_back();
  // A line of only blanks has no such position, and substr would throw on npos, so it becomes
  // empty instead.
  size_t start = line.find_first_not_of(" \t");
  line = start == std::string::npos ? "" : line.substr(start);
  // A long line (a `type` of pages) is shown by its start.
  if (line.size() > kShownLine) line = escaped(line.substr(0, kShownLine)) + "...";
  // For example "NAME:12: expect sound 440: expected 440 Hz, found the speaker off", where 12 is
  // the line in the scenario.
  failure_ = name_ + ":" + std::to_string(a.line) + ": " + line + ": " + what;
}

}  // namespace machine::scenario
