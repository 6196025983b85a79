// SPDX-License-Identifier: MIT
#include "machine/scenario/session_recorder.h"

#include <ctime>

#include "machine/scenario/scenario_printer.h"
#include "machine/scenario/scenario_words.h"

namespace machine::scenario {

using host::Host;
using host::Machine;
using host::ProgramExit;

namespace {

// The replayed run may need a little longer than the real one to end (its calls cost virtual time),
// so the exit is checked this long after the program ended.
constexpr int64_t kExitMargin = 1000000;  // µs

// The offset from UTC of the local time now, in seconds east: the clock line writes its day with it
// when the host's day is the local one.
int64_t localOffset() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_gmtoff;
}

}  // namespace

SessionRecorder::SessionRecorder(Host& host, std::string header, std::function<bool()> stoppedBySignal)
    : host_(host), header_(std::move(header)), stoppedBySignal_(std::move(stoppedBySignal)) {}

bool SessionRecorder::open(const std::string& path, std::string* error) {
  if (!file_.open(path, error)) return false;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char date[32];
  std::strftime(date, sizeof date, "%Y-%m-%d %H:%M:%S", &local);
  // One write: the file holds both lines or is removed (a disk full from the start).
  write("# " + header_ + ", recorded " + date +
        "\n# Replay it in a copy of the folder the program started in: replay PROGRAM FILE");
  if (writeError_.empty()) return true;
  *error = writeError_;
  return false;
}

void SessionRecorder::attach(Machine* machine) {
  machine_ = machine;
  host_.attach(this);
}

// The program's first call sets the start, at the time the program sees when the call returns (or
// when input comes during it), as the replay tool counts it.
void SessionRecorder::start() {
  if (started_) return;
  started_ = true;
  origin_ = host_.now();
  write(printClock(origin_, host_.midnightEpoch(), localOffset()));
}

void SessionRecorder::programCalled() {
  // The program may have read the mouse since the last move came.
  if (movePending_ && machine_->buttonReads() != readsAtMove_) writeMove();
}

// A call into the host: the program's reads are looked at first, and a quit request it throws is
// recorded on its way to the machine.
template <class Call>
void SessionRecorder::passOn(const Call& call) {
  programCalled();
  try {
    call();
  } catch (const ProgramExit&) {
    quitTaken();
    throw;
  }
  start();
}

void SessionRecorder::service(bool idle) {
  passOn([&] { host_.service(idle); });
}

void SessionRecorder::serviceInterrupt() {
  passOn([&] { host_.serviceInterrupt(); });
}

void SessionRecorder::sleepUntil(int64_t time) {
  passOn([&] { host_.sleepUntil(time); });
}

// The host ends the program on a quit request: the window closed (input the replay gives as
// `close`) or a signal, which stops the recording with the program still running.
void SessionRecorder::quitTaken() {
  start();
  if (stopped_) return;
  writeMove();
  if (stoppedBySignal_ && stoppedBySignal_()) {
    write("# The recording was stopped here.");
    writeAt(host_.now() - origin_, printStep(ExpectRunning{}));
    stopped_ = true;
  } else {
    input(printStep(Close{}));
  }
  // The program is ending: input from now on never reaches it in a replay.
  inputEnded_ = true;
}

bool SessionRecorder::finish(int status, std::string* error) {
  start();
  writeMove();
  if (!stopped_) {
    write("# The program ended here, with status " + std::to_string(status) + ".");
    writeAt(host_.now() - origin_ + kExitMargin, printStep(ExpectExit{status}));
    stopped_ = true;
  }
  if (!writeError_.empty()) {
    *error = writeError_;
    return false;
  }
  return file_.commit(error);
}

bool SessionRecorder::cursorShown() {
  return machine_->frame().cursor.visible;
}

void SessionRecorder::pointerMoved(int x, int y) {
  // A move the program never read is replaced by this one; one it read stays in the recording.
  if (movePending_ && machine_->buttonReads() != readsAtMove_) writeMove();
  start();
  const bool shown = cursorShown();
  machine_->pointerMoved(x, y);
  movePending_ = true;
  moveX_ = x;
  moveY_ = y;
  moveTime_ = host_.now() - origin_;
  readsAtMove_ = machine_->buttonReads();
  // Entering the conditional-off area hides the cursor: the move must be there to hide it again.
  if (cursorShown() != shown) writeMove();
}

void SessionRecorder::buttonsChanged(unsigned buttons) {
  start();
  writeMove();
  for (unsigned bit = 1; bit <= 4; bit <<= 1) {
    if ((buttons ^ buttons_) & bit) input(buttons & bit ? printStep(Press{bit}) : printStep(Release{bit}));
  }
  buttons_ = buttons;
  machine_->buttonsChanged(buttons);
}

void SessionRecorder::keyTyped(uint8_t scanCode, uint8_t character) {
  start();
  writeMove();
  input(printStep(Key{scanCode, character}));
  machine_->keyTyped(scanCode, character);
}

void SessionRecorder::modifiersChanged(uint8_t flags) {
  start();
  writeMove();
  for (unsigned bit = 1; bit < 0x100; bit <<= 1) {
    const uint8_t b = uint8_t(bit);
    if (modifierName(b) != nullptr && ((flags ^ modifiers_) & bit))
      input(flags & bit ? printStep(Hold{b}) : printStep(Free{b}));
  }
  modifiers_ = flags;
  machine_->modifiersChanged(flags);
}

void SessionRecorder::writeMove() {
  if (!movePending_) return;
  movePending_ = false;
  if (inputEnded_) return;
  writeAt(moveTime_, printStep(Move{moveX_, moveY_}));
}

void SessionRecorder::input(const std::string& command) {
  if (inputEnded_) return;
  writeAt(host_.now() - origin_, command);
}

void SessionRecorder::writeAt(int64_t time, const std::string& command) {
  if (stopped_) return;
  // Lines go out in order of time: a step never comes before the one written last.
  if (time < lastTime_) time = lastTime_;
  lastTime_ = time;
  write(printAt(time, command));
}

void SessionRecorder::write(const std::string& line) {
  if (!writeError_.empty()) return;
  file_.writeLine(line, &writeError_);
}

}  // namespace machine::scenario
