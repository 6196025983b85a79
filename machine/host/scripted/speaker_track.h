// SPDX-License-Identifier: MIT
// The scripted host's speaker as sound: its log of changes turned into samples, exact to the sample
// in virtual time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "machine/host/scripted/scripted_host.h"

namespace machine::host {

// The number of samples at `rate` a second in `micros` µs (the samples whose time falls before it).
uint64_t samplesIn(int64_t micros, int rate);

// The speaker from host time `from` to `to` as mono samples at `rate` a second, the square wave at
// the window's amplitude, handed to `out` a block at a time. The tone at `from` is the log's last
// change up to then; each later change starts its tone afresh at the first sample at or after its
// time. False as soon as `out` returns false.
bool speakerTrack(const std::vector<ScriptedHost::SpeakerChange>& log, int64_t from, int64_t to, int rate,
                  const std::function<bool(const int16_t* samples, size_t count)>& out);

}  // namespace machine::host
