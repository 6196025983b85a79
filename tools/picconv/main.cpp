// SPDX-License-Identifier: MIT
// picconv: pictures, icons, icon sets and button pictures to PNG and back (see picconv --help).
#include "tools/picconv/commands.h"

int main(int argc, char** argv) {
  return picconv::picconvMain(argc, argv);
}
