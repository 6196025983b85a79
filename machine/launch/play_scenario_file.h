// SPDX-License-Identifier: MIT
// Plays a scenario file to a program headless: what the replay tool does for one program, and what
// a program's --replay option does for itself.
#pragma once

#include "machine/scenario/movie_options.h"

namespace machine::launch {

// Reads the scenario at `path` and, when it is sound, runs `entry` under it in the current folder.
// Returns 0 when the scenario ran to its end and every expectation held; 1 when one failed, or the
// program made no call into the machine for 30 s of real time; 2 for a scenario that cannot be read
// or is malformed. Failures are one line on standard error; messages that name no scenario line
// start with `who`. `movie` names the files the run also makes (a GIF of the screen, a WAV of the
// speaker); one that cannot be written makes the status 1, with the reason on standard error.
int playScenarioFile(const char* path, int (*entry)(), const char* who,
                     const machine::scenario::MovieOptions& movie = {});

}  // namespace machine::launch
