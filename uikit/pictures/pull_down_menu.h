// SPDX-License-Identifier: MIT
/// \file
/// A drop-down list of up to ten one-line items, 100 pixels wide with a drop shadow, opened while the
/// left button is held on its menu title. It saves the screen beneath it and puts it back on close.
#pragma once

#include <cstdint>

namespace uikit {

/// A drop-down list of up to ten items, run while the left button is held on its menu title.
class PullDownMenu {
 public:
  static constexpr int16_t kNothing = 11;     ///< run's result when no item is chosen
  static constexpr int kSlots = 80;           ///< item slots the menu holds
  static constexpr int kSlotSize = 10;        ///< bytes of a slot, NUL included
  static constexpr int16_t kItemHeight = 15;  ///< pixels per item

  PullDownMenu();
  ~PullDownMenu();
  PullDownMenu(const PullDownMenu&) = delete;
  PullDownMenu& operator=(const PullDownMenu&) = delete;

  /// items: slots of 10 characters; item k in slot k, slot 0 is not read.
  void init(int16_t x, int16_t y, int16_t count, const char (*items)[kSlotSize]);
  int16_t run();                           ///< 1..count for the chosen item, 11 for none
  void close();                            ///< puts the screen back, lets go of the images
  int16_t isOpen() const { return open; }  ///< 1 from run until close

  int16_t getSelected() const { return selected; }  ///< the highlighted item, 11 for none

 private:
  bool insideBody(int16_t px, int16_t py) const;

  int16_t open = 0;
  int16_t x = 0;
  int16_t y = 0;
  int16_t width = 100;
  int16_t height = 0;
  int16_t count = 0;
  char items[kSlots][kSlotSize] = {};
  int16_t selected = kNothing;
  int16_t highlightX = 0;
  int16_t highlightY = 0;
  uint8_t* savedBackground = nullptr;
  uint8_t* highlightImage = nullptr;
};

}  // namespace uikit
