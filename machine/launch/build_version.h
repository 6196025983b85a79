// SPDX-License-Identifier: MIT
// The version the build was made from; the definitions are generated at build time.
#pragma once

namespace machine::launch {

extern const char* const kBuildVersion;  // the project version, e.g. "1.0.0"
extern const char* const kBuildCommit;   // the git commit (with "-dirty" for local changes), or ""

}  // namespace machine::launch
