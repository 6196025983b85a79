// SPDX-License-Identifier: MIT
// Names of ".cut" files: the text typed into the "File: " field followed by ".cut".
#pragma once

namespace cutedit {

constexpr int kNameBufferSize = 13;  // 8 characters, ".cut" and the NUL

// Fills `name` with `text` and ".cut". Returns false, leaving `name` empty, when the text would name
// a file outside the current folder (it holds a '/') or does not fit.
bool makeCutFileName(const char* text, char (&name)[kNameBufferSize]);

}  // namespace cutedit
