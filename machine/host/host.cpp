// SPDX-License-Identifier: MIT
#include "machine/host/host.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <thread>

namespace machine::host {
namespace {

// Serves build tools and anything that runs before a real host is installed: a real clock, no
// input, no display, no sound.
class HeadlessHost final : public Host {
 public:
  HeadlessHost() {
    const LocalDay day = localDayNow();
    startOfDay_ = day.timeOfDay;
    midnight_ = day.midnightEpoch;
    // Elapsed time comes from the steady clock, so a change of the system time cannot move now()
    // backwards, and it counts on past midnight instead of wrapping to 0.
    start_ = std::chrono::steady_clock::now();
  }
  void attach(Machine*) override {}
  int64_t now() override {
    auto elapsed = std::chrono::steady_clock::now() - start_;
    return startOfDay_ + std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count();
  }
  int64_t midnightEpoch() override { return midnight_; }
  void service(bool) override {}
  void sleepUntil(int64_t time) override {
    int64_t wait = time - now();
    if (wait > 0) std::this_thread::sleep_for(std::chrono::microseconds(wait));
  }
  bool mousePresent() override { return false; }
  void displayOpened(int, int) override {}
  void displayClosed() override {}
  void speaker(unsigned) override {}
  void writeStandardOutput(const char* data, size_t size) override {
    std::fwrite(data, 1, size, stdout);
    std::fflush(stdout);
  }

 private:
  int64_t startOfDay_ = 0;
  int64_t midnight_ = 0;
  std::chrono::steady_clock::time_point start_;
};

Host* installed = nullptr;

}  // namespace

void Host::writeStandardError(const char* data, size_t size) {
  std::fwrite(data, 1, size, stderr);
  std::fflush(stderr);
}

LocalDay localDayNow() {
  std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  // At 01:02:03 this is 3600 + 120 + 3 = 3723, so timeOfDay is 3723000000 and midnightEpoch is t -
  // 3723.
  const int64_t secondsToday = int64_t(local.tm_hour) * 3600 + local.tm_min * 60 + local.tm_sec;
  return {secondsToday * 1000000, int64_t(t) - secondsToday};
}

Host& current() {
  if (installed == nullptr) {
    // Built at the first call that finds no host, which is when its clock starts; after
    // install(nullptr) the same object serves again, its clock still running.
    static HeadlessHost headless;
    installed = &headless;
  }
  return *installed;
}

// Only the pointer is kept: the caller still owns the host and must keep it alive while it is
// installed.
void install(Host* host) {
  installed = host;
}

}  // namespace machine::host
