// SPDX-License-Identifier: MIT
#include "machine/launch/pictures_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <system_error>

#include "machine/dos/file_access.h"

namespace machine::launch {
namespace {

// Turns the user's environment into the path PICTURES/paintbox and moves the process there.
// programsPicturesFolder finds the home and configuration folders, reads user-dirs.dirs and passes
// its text to userPicturesFolder, which parses it without touching the disk. The result is only a
// path, empty when no absolute home folder is known; nothing is created until enterFolder gets it.
constexpr const char* kKey = "XDG_PICTURES_DIR=";
// user-dirs.dirs is a few lines; a larger file is not one.
constexpr size_t kLargestUserDirs = 64 * 1024;

// The value of a line KEY="VALUE" (after the key), unescaped and with $HOME put in; "" when it is
// not a value xdg-user-dir would give.
std::string folderOf(const std::string& quoted, const std::string& home) {
  if (quoted.size() < 2 || quoted.front() != '"') return {};
  std::string value;
  size_t i = 1;
  for (; i < quoted.size() && quoted[i] != '"'; ++i) {
    // The escaped character is added in the same pass, so a quote after a backslash joins the
    // value instead of ending it.
    if (quoted[i] == '\\' && i + 1 < quoted.size()) ++i;
    value += quoted[i];
  }
  if (i == quoted.size()) return {};  // no closing quote
  if (value == "$HOME") return home;
  // Skips the five characters of "$HOME" and keeps the slash: "$HOME/Art" with home /home/u gives
  // /home/u/Art. "$HOMEX" matches neither form and is refused.
  if (value.rfind("$HOME/", 0) == 0) return home + value.substr(5);
  if (!value.empty() && value.front() == '/') return value;
  return {};
}

std::string readUserDirs(const std::string& path) {
  std::FILE* file = dos::openForReading(path.c_str());
  if (file == nullptr) return {};
  // One byte over the limit, so that a file that is too large shows itself by filling the buffer.
  std::string text(kLargestUserDirs + 1, '\0');
  text.resize(std::fread(text.data(), 1, text.size(), file));
  std::fclose(file);
  return text.size() > kLargestUserDirs ? std::string() : text;
}

}  // namespace

std::string userPicturesFolder(const std::string& home, const std::string& userDirs) {
  std::string folder = home + "/Pictures";
  std::istringstream lines(userDirs);
  for (std::string line; std::getline(lines, line);) {
    const size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line.compare(start, std::strlen(kKey), kKey) != 0) continue;
    const size_t end = line.find_last_not_of(" \t\r");
    // The key ends in '=', which is no blank, so end lies at or after it and the length cannot go
    // below zero.
    const std::string found = folderOf(line.substr(start + std::strlen(kKey), end + 1 - start - std::strlen(kKey)), home);
    // A malformed line leaves the folder found so far in place.
    if (!found.empty()) folder = found;
  }
  return folder;
}

std::string programsPicturesFolder() {
  std::string home;
  if (const char* h = std::getenv("HOME"); h != nullptr && h[0] == '/') {
    home = h;
  } else if (const passwd* user = ::getpwuid(::getuid()); user != nullptr && user->pw_dir != nullptr &&
                                                           user->pw_dir[0] == '/') {
    home = user->pw_dir;
  } else {
    return {};
  }
  while (home.size() > 1 && home.back() == '/') home.pop_back();
  std::string config = home + "/.config";
  if (const char* c = std::getenv("XDG_CONFIG_HOME"); c != nullptr && c[0] == '/') config = c;
  return userPicturesFolder(home, readUserDirs(config + "/user-dirs.dirs")) + "/paintbox";
}

bool enterFolder(const std::string& folder, std::string* error) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  // The error code decides, not the return value, which is also false when the folder already
  // exists.
  if (ec) {
    *error = ec.message();
    return false;
  }
  if (::chdir(folder.c_str()) != 0) {
    *error = std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace machine::launch
