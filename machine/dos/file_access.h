/// \file
/// The run time's file services for the programs' own files: a read that never blocks and a save
/// that either replaces a file whole or leaves it as it was.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace dos {

/// Opens `name` for byte-exact reading ("rb"), or gives null with errno set. Only a regular file is
/// opened: a folder (EISDIR), a FIFO, a device or a socket (ENXIO) is refused like a missing file
/// (ENOENT), and the open never waits, whatever the name refers to.
std::FILE* openForReading(const char* name);

/// Reads the whole of `name`, opened as openForReading opens it, into `bytes`. A file larger than
/// `limit` bytes is refused (EFBIG) before any of it is read, and so is one that grows past `limit`
/// while it is read. Returns 0, or the errno value of what failed, with `bytes` empty.
int readWholeFile(const char* name, std::size_t limit, std::vector<std::uint8_t>& bytes);
int readWholeFile(const char* name, std::size_t limit, std::string& bytes);

/// Why a read of a file failed, for a message: "not a regular file" for a FIFO, a device or a socket,
/// "larger than LIMIT bytes" (or MB) for EFBIG, else the system's words ("Is a directory").
std::string readFailure(int error, std::size_t limit);

/// Makes `name` hold exactly `size` bytes from `data`. The bytes go to a new temporary file in the
/// same folder (a name starting with ".~save-", made unique with O_EXCL, which no earlier save can
/// leave in the way), are flushed to the disk, and the temporary file is renamed over `name`; the
/// folder is flushed last, so the new name survives a power cut. An existing file keeps its
/// permissions; a symbolic link is written through (the file it leads to is replaced); a name that is
/// not a regular file is left alone (EISDIR for a folder, ENXIO for a FIFO, a device or a socket). Returns 0
/// when saved; otherwise the errno value of the step that failed, with `name` as it was before and no
/// temporary file left behind.
int saveFile(const char* name, const void* data, std::size_t size);

/// Tests make a save fail at one of its steps: when a hook is set, each step asks it first, and a
/// non-zero answer is taken as that step's errno. A failing Write has written part of the data.
enum class SaveStep { Create, Write, Sync, Rename, SyncFolder };
using SaveFaultHook = int (*)(SaveStep step);  ///< the errno a step is to fail with, or 0
void setSaveFaultHook(SaveFaultHook hook);     ///< null for none

}  // namespace dos
