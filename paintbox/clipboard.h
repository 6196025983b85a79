// SPDX-License-Identifier: MIT
// The clipboard: the region of the last scissor cut or the picture of the last load.
#pragma once

#include "uikit/pictures/picture.h"

namespace paintbox {

extern uikit::Picture clipboard;

}  // namespace paintbox
