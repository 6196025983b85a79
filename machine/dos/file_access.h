// SPDX-License-Identifier: MIT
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
int readWholeFile(const char* name, std::size_t limit, std::string& bytes);  ///< the same, as text

/// Why a read of a file failed, for a message: "not a regular file" for a FIFO, a device or a socket,
/// "larger than LIMIT bytes" (or MB) for EFBIG, else the system's words ("Is a directory").
std::string readFailure(int error, std::size_t limit);

/// A file written under a temporary name beside the file it is to become, and put in its place whole:
/// every save goes through one. The temporary file is NAME.PID.part in the folder of the file that
/// is replaced (NAME.PID-2.part, -3, ... when a file of that name is in the way, which is never
/// touched); commit() flushes it to the disk, renames it over the file and flushes the folder last,
/// so the new name survives a power cut. An existing file keeps its permissions; a symbolic link is
/// written through (the file it leads to is replaced, the link stays); a name that is not a regular
/// file is left alone (open gives EISDIR for a folder, ENXIO for a FIFO, a device or a socket). A folder that
/// cannot be flushed at all (some file systems) loses nothing by it; a flush that fails is reported.
class FileReplacement {
 public:
  FileReplacement() = default;
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;
  /// Closes the temporary file; one that was not committed stays, as a crash would leave it.
  ~FileReplacement();

  /// Creates the temporary file for `name`: 0, or the errno value of the failure.
  int open(const char* name);
  /// Appends `size` bytes, handed to the system at once: 0, or the errno value of the failure.
  int write(const void* data, std::size_t size);
  /// Flushes, closes and renames the temporary file over the file, then flushes the folder: 0, or
  /// the errno value of the step that failed. Before the rename a failure leaves the temporary file
  /// (see discard); a failed folder flush comes after it, with the new file in place.
  int commit();
  /// Cuts the temporary file back to its first `size` bytes, to be written on from there (a writer
  /// of lines takes back the half of one that a full disk let through): 0, or the errno value.
  int truncate(std::size_t size);
  /// Closes and removes the temporary file, if it is still there.
  void discard();

  bool isOpen() const { return fd_ >= 0; }                         ///< between open and commit or discard
  const std::string& temporaryPath() const { return temporary_; }  ///< "" before open

 private:
  int fd_ = -1;
  std::string target_, folder_, temporary_;
};

/// Makes `name` hold exactly `size` bytes from `data`, through a FileReplacement. Returns 0 when
/// saved; otherwise the errno value of the step that failed, with `name` as it was before and no
/// temporary file left behind (but for a failed folder flush, which comes last: the new file is in
/// place and may not survive a power cut).
int saveFile(const char* name, const void* data, std::size_t size);

/// Tests make a save fail at one of its steps: when a hook is set, each step asks it first, and a
/// non-zero answer is taken as that step's errno. A failing Write has written part of its data.
enum class SaveStep { Create, Write, Sync, Rename, SyncFolder };
using SaveFaultHook = int (*)(SaveStep step);  ///< the errno a step is to fail with, or 0
void setSaveFaultHook(SaveFaultHook hook);     ///< null for none

}  // namespace dos
