// Installed as machine/host/entry/program_entry.h, where the program entry was before, so that
// programs written against that place still build.
#pragma once

#include "machine/launch/launch_program.h"
