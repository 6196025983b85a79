// SPDX-License-Identifier: MIT
// Installed as machine/host/entry/program_info.h, where the program description was before, so that
// programs written against that place and name still build.
#pragma once

#include "machine/launch/program_info.h"

namespace machine::host {

using launch::ProgramInfo;

}  // namespace machine::host
