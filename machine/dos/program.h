// SPDX-License-Identifier: MIT
/// \file
/// Runs a program on the machine under a host.
#pragma once

#include "machine/host/host.h"

namespace dos {

/// Resets the machine (BIOS clock from the host's time, empty keyboard, mouse driver present or not as
/// the host says), attaches the host and runs the entry. Returns the entry's result, or the status
/// given to exit.
int runProgram(machine::host::Host& host, int (*entry)());

/// The reset part of runProgram alone, for tests that call machine services directly: installs and
/// attaches the host and resets the machine's state.
void attachHost(machine::host::Host& host);

}  // namespace dos
