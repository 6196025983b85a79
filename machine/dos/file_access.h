/// \file
/// The run time's file services for the programs' own files: a read that never blocks and a save
/// that either replaces a file whole or leaves it as it was.
#pragma once

#include <cstddef>
#include <cstdio>

namespace dos {

/// Opens `name` for byte-exact reading ("rb"), or gives null with errno set. Only a regular file is
/// opened: a folder (EISDIR), a FIFO, a device or a socket (ENXIO) is refused like a missing file
/// (ENOENT), and the open never waits, whatever the name refers to.
std::FILE* openForReading(const char* name);

/// Makes `name` hold exactly `size` bytes from `data`. The bytes go to a new temporary file in the
/// same folder (a name starting with ".~save-", made unique with O_EXCL, which no earlier save can
/// leave in the way), are flushed to the disk, and the temporary file is renamed over `name`; the
/// folder is flushed last, so the new name survives a power cut. An existing file keeps its
/// permissions; a symbolic link is written through (the file it leads to is replaced). Returns 0 when saved;
/// otherwise the errno value of the step that failed, with `name` as it was before and no temporary file left
/// behind.
int saveFile(const char* name, const void* data, std::size_t size);

/// Tests make a save fail at one of its steps: when a hook is set, each step asks it first, and a
/// non-zero answer is taken as that step's errno. A failing Write has written part of the data.
enum class SaveStep { Create, Write, Sync, Rename, SyncFolder };
using SaveFaultHook = int (*)(SaveStep step);  ///< the errno a step is to fail with, or 0
void setSaveFaultHook(SaveFaultHook hook);     ///< null for none

}  // namespace dos
