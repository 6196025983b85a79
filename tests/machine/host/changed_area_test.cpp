// SPDX-License-Identifier: MIT
#include "machine/host/changed_area.h"

#include <gtest/gtest.h>

#include <vector>

namespace machine::host {
namespace {

// Checks how a list of changed rectangles grows, merges when full and gives way to a
// cover-everything state, plus the rectangle arithmetic beneath it. The helper copies entries in
// index order, so comparisons also pin their order.
std::vector<Rect> rects(const ChangedArea& c) {
  std::vector<Rect> v;
  for (int i = 0; i < c.count(); ++i) v.push_back(c[i]);
  return v;
}

TEST(ChangedArea, KeepsSeparateChangesApartAndMergesTouchingOnes) {
  ChangedArea c;
  EXPECT_TRUE(c.empty());
  c.add({5, 5, 0, 10});  // empty
  c.add({5, 5, 10, -1});
  EXPECT_TRUE(c.empty());

  c.add({0, 0, 10, 10});
  c.add({100, 100, 4, 4});
  EXPECT_EQ(rects(c), (std::vector<Rect>{{0, 0, 10, 10}, {100, 100, 4, 4}}));
  c.add({2, 2, 3, 3});    // inside the first
  c.add({10, 0, 5, 10});  // beside it, the same height: the union wastes nothing
  // Rows 102 and 103 overlap, so the union runs from y 100 to 108, giving height 8.
  c.add({100, 102, 4, 6});
  EXPECT_EQ(rects(c), (std::vector<Rect>{{0, 0, 15, 10}, {100, 100, 4, 8}}));
}

TEST(ChangedArea, AFullListMergesWhereTheLeastAreaIsWasted) {
  ChangedArea c;
  const Rect spots[] = {{0, 0, 2, 2}, {100, 0, 2, 2}, {0, 100, 2, 2}, {100, 100, 2, 2}};
  for (const Rect& r : spots) c.add(r);
  ASSERT_EQ(c.count(), ChangedArea::kMaxRects);
  // Joining the last spot gives 12 by 7, 84 in area, against 658 for the third and 1188 for the
  // second.
  c.add({90, 95, 4, 4});  // nearest the last
  EXPECT_EQ(rects(c), (std::vector<Rect>{spots[0], spots[1], spots[2], {90, 95, 12, 7}}));
}

TEST(ChangedArea, AllCoversEverythingUntilCleared) {
  ChangedArea c;
  c.add({1, 1, 1, 1});
  c.addAll();
  c.add({3, 3, 3, 3});
  EXPECT_TRUE(c.all());
  EXPECT_FALSE(c.empty());
  // The count is zero though everything changed, so callers must ask all() before trusting it.
  EXPECT_EQ(c.count(), 0);
  c.clear();
  EXPECT_TRUE(c.empty());
  EXPECT_FALSE(c.all());
}

TEST(Rect, UniteAndIntersect) {
  EXPECT_EQ(unite({0, 0, 0, 0}, {4, 5, 2, 2}), (Rect{4, 5, 2, 2}));
  EXPECT_EQ(unite({4, 5, 2, 2}, {0, 0, 0, 0}), (Rect{4, 5, 2, 2}));  // a hidden cursor's square adds nothing
  EXPECT_EQ(unite({0, 0, 2, 2}, {4, 5, 2, 2}), (Rect{0, 0, 6, 7}));
  EXPECT_EQ(intersect({0, 0, 10, 10}, {5, -5, 10, 10}), (Rect{5, 0, 5, 5}));
  const Rect apart = intersect({0, 0, 10, 10}, {20, 0, 5, 5});
  // Disjoint input may give a negative size, so emptiness means zero or less.
  EXPECT_TRUE(apart.width <= 0 || apart.height <= 0);
}

}  // namespace
}  // namespace machine::host
