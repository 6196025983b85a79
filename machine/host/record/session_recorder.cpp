#include "machine/host/record/session_recorder.h"

#include <cstdio>
#include <ctime>

#include "machine/host/record/scenario_words.h"

namespace machine::host {
namespace {

constexpr int64_t kMicrosPerDay = 24LL * 3600 * 1000000;
// The replayed run may need a little longer than the real one to end (its calls cost virtual time),
// so the exit is checked this long after the program ended.
constexpr int64_t kExitMargin = 1000000;  // µs

// `clock HH:MM:SS.UUUUUU YYYY-MM-DD+HH:MM`: the time of day at the first call and the day that the
// run time's time() counts from, with the local offset from UTC that makes it that day's midnight.
std::string clockLine(int64_t timeOfDay, int64_t midnightEpoch) {
  if (timeOfDay < 0) timeOfDay = 0;
  if (timeOfDay >= kMicrosPerDay) timeOfDay = kMicrosPerDay - 1;
  const std::time_t nowSeconds = std::time(nullptr);
  std::tm local{};
  localtime_r(&nowSeconds, &local);
  const long offset = local.tm_gmtoff;
  const std::time_t dayStart = std::time_t(midnightEpoch + offset);
  std::tm day{};
  gmtime_r(&dayStart, &day);
  const int64_t seconds = timeOfDay / 1000000;
  char text[96];
  std::snprintf(text, sizeof text, "clock %02d:%02d:%02d.%06d %04d-%02d-%02d%c%02ld:%02ld",
                int(seconds / 3600), int(seconds / 60 % 60), int(seconds % 60), int(timeOfDay % 1000000),
                day.tm_year + 1900, day.tm_mon + 1, day.tm_mday, offset < 0 ? '-' : '+',
                (offset < 0 ? -offset : offset) / 3600, (offset < 0 ? -offset : offset) / 60 % 60);
  return text;
}

std::string keyCommand(uint8_t scanCode, uint8_t character) {
  const KeyCode code{scanCode, character};
  if (const char* name = keyName(code)) return std::string("key ") + name;
  // A space would end the line as trailing blanks do, which editors drop.
  KeyCode typed{};
  if (character != ' ' && characterKey(char(character), typed) && typed == code)
    return std::string("type ") + char(character);
  return "key " + std::to_string(scanCode) + " " + std::to_string(character);
}

const char* buttonName(unsigned bit) {
  return bit == 1 ? "left" : bit == 2 ? "right" : "middle";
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
  write("# " + header_ + ", recorded " + date);
  write("# Replay it in a copy of the folder the program started in: replay PROGRAM FILE");
  return writeError_.empty();
}

void SessionRecorder::attach(Machine* machine) {
  machine_ = machine;
  host_.attach(this);
}

void SessionRecorder::programCalled() {
  if (!started_) {
    started_ = true;
    origin_ = host_.now();
    write(clockLine(origin_, host_.midnightEpoch()));
  }
  // The program may have read the mouse since the last move came.
  if (movePending_ && machine_->buttonReads() != readsAtMove_) writeMove();
}

void SessionRecorder::service(bool idle) {
  programCalled();
  try {
    host_.service(idle);
  } catch (const ProgramExit&) {
    quitTaken();
    throw;
  }
}

void SessionRecorder::sleepUntil(int64_t time) {
  programCalled();
  try {
    host_.sleepUntil(time);
  } catch (const ProgramExit&) {
    quitTaken();
    throw;
  }
}

// The host ends the program on a quit request: the window closed (input the replay gives as
// `close`) or a signal, which stops the recording with the program still running.
void SessionRecorder::quitTaken() {
  if (stopped_) return;
  writeMove();
  if (stoppedBySignal_ && stoppedBySignal_()) {
    write("# The recording was stopped here.");
    input("expect running");
    stopped_ = true;
  } else {
    input("close");
  }
}

bool SessionRecorder::finish(int status, std::string* error) {
  writeMove();
  if (!stopped_) {
    write("# The program ended here, with status " + std::to_string(status) + ".");
    writeAt(host_.now() - origin_ + kExitMargin, "expect exit " + std::to_string(status));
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
  writeMove();
  for (unsigned bit = 1; bit <= 4; bit <<= 1) {
    if ((buttons ^ buttons_) & bit)
      input(std::string(buttons & bit ? "press " : "release ") + buttonName(bit));
  }
  buttons_ = buttons;
  machine_->buttonsChanged(buttons);
}

void SessionRecorder::keyTyped(uint8_t scanCode, uint8_t character) {
  writeMove();
  input(keyCommand(scanCode, character));
  machine_->keyTyped(scanCode, character);
}

void SessionRecorder::modifiersChanged(uint8_t flags) {
  writeMove();
  for (unsigned bit = 1; bit < 0x100; bit <<= 1) {
    const char* name = modifierName(uint8_t(bit));
    if (name != nullptr && ((flags ^ modifiers_) & bit))
      input(std::string(flags & bit ? "hold " : "free ") + name);
  }
  modifiers_ = flags;
  machine_->modifiersChanged(flags);
}

void SessionRecorder::writeMove() {
  if (!movePending_) return;
  movePending_ = false;
  writeAt(moveTime_, "move " + std::to_string(moveX_) + " " + std::to_string(moveY_));
}

void SessionRecorder::input(const std::string& command) {
  writeAt(started_ ? host_.now() - origin_ : 0, command);
}

void SessionRecorder::writeAt(int64_t time, const std::string& command) {
  if (stopped_) return;
  // Lines go out in order of time: a step never comes before the one written last.
  if (time < lastTime_) time = lastTime_;
  lastTime_ = time;
  write("at " + millisecondsText(time) + " " + command);
}

void SessionRecorder::write(const std::string& line) {
  if (!writeError_.empty()) return;
  file_.writeLine(line, &writeError_);
}

}  // namespace machine::host
