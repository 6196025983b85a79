// SPDX-License-Identifier: MIT
// The folder the programs work in when the desktop menu starts them: PICTURES/paintbox, where
// PICTURES is the user's pictures folder as xdg-user-dir names it (XDG_PICTURES_DIR in
// user-dirs.dirs), else ~/Pictures.
#pragma once

#include <string>

namespace machine::launch {

// The pictures folder that the text of a user-dirs.dirs file names for the home folder HOME: its
// last XDG_PICTURES_DIR line, "$HOME/..." or an absolute path in double quotes with backslash
// escapes; HOME/Pictures when it names none.
std::string userPicturesFolder(const std::string& home, const std::string& userDirs);

// The programs' folder in the pictures folder of the user running them, from HOME (else the
// password database) and $XDG_CONFIG_HOME/user-dirs.dirs (else ~/.config/user-dirs.dirs); "" when
// the user has no home folder.
std::string programsPicturesFolder();

// Makes FOLDER (and the folders above it) when missing and makes it the current folder; false
// with the reason in *error when that cannot be done.
bool enterFolder(const std::string& folder, std::string* error);

}  // namespace machine::launch
