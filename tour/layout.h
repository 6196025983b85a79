// SPDX-License-Identifier: MIT
// Where the tour's pieces sit on its 640x480 screen.
#pragma once

#include <cstdint>

namespace tour {

// The white heading across the top.
constexpr int16_t kHeadingBottom = 12;

// The raised column of controls on the left.
constexpr int16_t kColumnLeft = 10;
constexpr int16_t kColumnTop = 22;
constexpr int16_t kColumnWidth = 160;
constexpr int16_t kColumnHeight = 420;
constexpr int16_t kControlLeft = 24;  // buttons and check boxes

// The desk the window lies on, to its right.
constexpr int16_t kDeskLeft = 180;
constexpr int16_t kDeskTop = 22;
constexpr int16_t kDeskRight = 629;
constexpr int16_t kDeskBottom = 442;

// The animated icon.
constexpr int16_t kWheelX = 74;
constexpr int16_t kWheelY = 330;

// The sunken status line along the bottom.
constexpr int16_t kStatusLeft = 10;
constexpr int16_t kStatusTop = 452;
constexpr int16_t kStatusWidth = 619;
constexpr int16_t kStatusHeight = 20;

}  // namespace tour
