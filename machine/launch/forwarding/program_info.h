// Installed as machine/host/entry/program_info.h, where the program description was before, so that
// programs written against that place still build.
#pragma once

#include "machine/launch/program_info.h"
