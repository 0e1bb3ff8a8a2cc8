/*
 * Checks a sparse slot container against a plain vector that stands for the same list. One test
 * applies random resizes, fills, resets and remaps to both and compares them after each step, by
 * index and by forEach. The other fills few of many slots and counts what is held.
 */
#include "render_model/SparsePointSlots.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include <gtest/gtest.h>

namespace {

using chart::SparsePointSlots;
using Slot = std::shared_ptr<int32_t>;

// The dense list the slots stand for: a slot per index, remapped as the point views remap theirs.
void remapDense(std::vector<Slot>& dense, const std::vector<int32_t>& order) {
  // An empty list stays empty and does not take the length of the order.
  if (dense.empty()) return;
  std::vector<Slot> remapped(order.size());
  for (std::size_t k = 0; k < order.size(); ++k)
    if (order[k] >= 0 && static_cast<std::size_t>(order[k]) < dense.size())
      remapped[k] = dense[static_cast<std::size_t>(order[k])];
  dense.swap(remapped);
}

void expectSame(const SparsePointSlots<Slot>& sparse, const std::vector<Slot>& dense) {
  ASSERT_EQ(sparse.size(), dense.size());
  std::size_t filled = 0;
  for (std::size_t i = 0; i < dense.size(); ++i) {
    EXPECT_EQ(sparse[i], dense[i]) << "slot " << i;
    if (dense[i]) {
      ++filled;
    }
  }
  EXPECT_EQ(sparse[dense.size()], nullptr);
  std::vector<std::size_t> visited;
  sparse.forEach([&](std::size_t i, const Slot& slot) {
    visited.push_back(i);
    EXPECT_EQ(slot, dense[i]) << "slot " << i;
  });
  EXPECT_TRUE(std::is_sorted(visited.begin(), visited.end()));
  EXPECT_LE(sparse.filled(), dense.size());
  // filled() may count slots that hold null, so it is checked as a range and not for an exact
  // number.
  EXPECT_GE(sparse.filled(), filled);
}

// Filling, emptying, resizing and remapping in any order read as the dense list does.
TEST(SparsePointSlotsTest, ReadsAsTheDenseListItStandsForUnderEveryOperation) {
  std::mt19937 random(68);
  for (int32_t round = 0; round < 40; ++round) {
    SCOPED_TRACE(round);
    SparsePointSlots<Slot> sparse;
    std::vector<Slot> dense;
    for (int32_t step = 0; step < 60; ++step) {
      const uint32_t what = random() % 5;
      // An empty list is resized first, as the index draws below would divide by zero.
      if (what == 0 || dense.empty()) {
        const std::size_t n = random() % 24;
        sparse.resize(n);
        dense.resize(n);
      } else if (what == 1 || what == 2) {
        const std::size_t i = random() % dense.size();
        Slot value = std::make_shared<int32_t>(step);
        sparse.slot(i) = value;
        dense[i] = value;
      } else if (what == 3) {
        const std::size_t i = random() % dense.size();
        sparse.reset(i);
        dense[i].reset();
      } else {
        std::vector<int32_t> order(random() % 24);
        // Draws -3 to 26 against at most 23 slots, so both negative and too large entries can
        // occur.
        for (int32_t& o : order) o = static_cast<int32_t>(random() % 30) - 3;
        sparse.remap(order);
        remapDense(dense, order);
      }
      expectSame(sparse, dense);
    }
  }
}

TEST(SparsePointSlotsTest, HoldsOnlyTheFilledSlots) {
  SparsePointSlots<Slot> sparse;
  sparse.resize(1000000);
  // Indexes 0, 6666 and on to 150 * 6666 = 999900 make 151 slots; cutting to 6666 later leaves
  // index 0 alone.
  for (std::size_t i = 0; i < 1000000; i += 6666) sparse.slot(i) = std::make_shared<int32_t>(1);
  EXPECT_EQ(sparse.size(), 1000000u);
  EXPECT_EQ(sparse.filled(), 151u);
  // Asking is not filling.
  EXPECT_EQ(sparse[1], nullptr);
  EXPECT_EQ(sparse.filled(), 151u);
  sparse.resize(6666);
  EXPECT_EQ(sparse.filled(), 1u);
}

}  // namespace
