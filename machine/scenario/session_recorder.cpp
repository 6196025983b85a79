#include "machine/scenario/session_recorder.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "machine/scenario/scenario_words.h"

namespace machine::host {
namespace {

constexpr int64_t kMicrosPerDay = 24LL * 3600 * 1000000;
// The replayed run may need a little longer than the real one to end (its calls cost virtual time),
// so the exit is checked this long after the program ended.
constexpr int64_t kExitMargin = 1000000;  // µs

// `clock HH:MM:SS.UUUUUU YYYY-MM-DD+HH:MM`: the time of day at the first call, and the day the run
// time's time() counts from: a UTC date and the offset that puts its midnight at `midnightEpoch`,
// the local offset when the host's day is the local one.
std::string clockLine(int64_t timeOfDay, int64_t midnightEpoch) {
  constexpr int64_t kDay = 86400;
  if (timeOfDay < 0) timeOfDay = 0;
  if (timeOfDay >= kMicrosPerDay) timeOfDay = kMicrosPerDay - 1;
  const std::time_t nowSeconds = std::time(nullptr);
  std::tm local{};
  localtime_r(&nowSeconds, &local);
  const int64_t localOffset = local.tm_gmtoff;
  const int64_t floorDay = midnightEpoch - ((midnightEpoch % kDay) + kDay) % kDay;
  int64_t dayStart = floorDay;
  for (int64_t d : {floorDay - kDay, floorDay + kDay}) {
    const int64_t offset = d - midnightEpoch, best = dayStart - midnightEpoch;
    if (std::llabs(offset) < kDay && std::llabs(offset - localOffset) < std::llabs(best - localOffset))
      dayStart = d;
  }
  const int64_t offset = dayStart - midnightEpoch, size = std::llabs(offset);
  const std::time_t day = std::time_t(dayStart);
  std::tm date{};
  gmtime_r(&day, &date);
  const int64_t seconds = timeOfDay / 1000000;
  char text[96];
  std::snprintf(text, sizeof text, "clock %02d:%02d:%02d.%06d %04d-%02d-%02d%c%02d:%02d", int(seconds / 3600),
                int(seconds / 60 % 60), int(seconds % 60), int(timeOfDay % 1000000), date.tm_year + 1900,
                date.tm_mon + 1, date.tm_mday, offset < 0 ? '-' : '+', int(size / 3600), int(size / 60 % 60));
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
  write(clockLine(origin_, host_.midnightEpoch()));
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
    writeAt(host_.now() - origin_, "expect running");
    stopped_ = true;
  } else {
    input("close");
  }
  // The program is ending: input from now on never reaches it in a replay.
  inputEnded_ = true;
}

bool SessionRecorder::finish(int status, std::string* error) {
  start();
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
    if ((buttons ^ buttons_) & bit)
      input(std::string(buttons & bit ? "press " : "release ") + buttonName(bit));
  }
  buttons_ = buttons;
  machine_->buttonsChanged(buttons);
}

void SessionRecorder::keyTyped(uint8_t scanCode, uint8_t character) {
  start();
  writeMove();
  input(keyCommand(scanCode, character));
  machine_->keyTyped(scanCode, character);
}

void SessionRecorder::modifiersChanged(uint8_t flags) {
  start();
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
  if (inputEnded_) return;
  writeAt(moveTime_, "move " + std::to_string(moveX_) + " " + std::to_string(moveY_));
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
  write("at " + millisecondsText(time) + " " + command);
}

void SessionRecorder::write(const std::string& line) {
  if (!writeError_.empty()) return;
  file_.writeLine(line, &writeError_);
}

}  // namespace machine::host
