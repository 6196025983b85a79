// SPDX-License-Identifier: MIT
#include "paintbox/clipboard.h"

namespace paintbox {

uikit::Picture clipboard;

}  // namespace paintbox
