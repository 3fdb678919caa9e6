/*
 * Checks a queue ordered by priority and then by arrival, and the pair of numbers that serves as
 * its key. Filled and Drain turn the order into a short text that can be compared at a glance.
 */
#include <string>

#include <gtest/gtest.h>

#include "frame/containers/priority_queue.h"

namespace zv {
namespace {

using Queue = PriorityQueue<std::string>;

Queue Filled() {
  Queue queue;
  queue.Enqueue("A", 5);
  queue.Enqueue("B", 1);
  queue.Enqueue("C", 5);
  return queue;
}

std::string Drain(Queue& queue) {
  std::string items;
  while (queue.Count() > 0) items += queue.Dequeue();
  return items;
}

TEST(PriorityQueue, GivesTheSmallestPriorityFirstAndTiesInOrderOfArrival) {
  Queue queue = Filled();
  EXPECT_EQ(queue.Front(), "B");
  // C has priority 5 and was the third to arrive, counted from 1.
  EXPECT_TRUE(queue.GetKey(2)->Equals(Pair<int>{5, 3}));
  EXPECT_EQ(Drain(queue), "BAC");

  queue = Filled();
  // Reinserting A gives it a new arrival number, which puts it behind the C of equal priority.
  // Dequeue by name then takes the C nearest the front, the one with priority 0.
  queue.Reinsert("A", 5);
  queue.Enqueue("C", 0);
  EXPECT_EQ(queue.Dequeue("C"), "C");
  EXPECT_EQ(Drain(queue), "BCA");
}

TEST(PriorityQueue, WhatIsNotThereChangesNothing) {
  Queue queue = Filled();
  queue.Reinsert("X", 0);
  EXPECT_EQ(queue.Dequeue("X"), "");
  EXPECT_EQ(queue.Count(), 3);
  for (const int index : {-1, 3}) {
    EXPECT_EQ(queue.Item(index), "");
    EXPECT_FALSE(queue.GetKey(index));
  }

  queue.Clear();
  EXPECT_EQ(queue.Dequeue(), "");
  queue.Enqueue("D", 0);
  // Clear does not restart the arrival count, so after three items D is the fourth.
  EXPECT_EQ(queue.GetKey(0)->Second, 4);
}

TEST(Pair, ComparesBothValuesInOrder) {
  const Pair<int> pair{1, 2};
  EXPECT_FALSE(pair.Equals(Pair<int>{1, 3}));
  EXPECT_FALSE(pair.Equals(Pair<long>{1, 2}));
  EXPECT_EQ(pair.GetHashCode(), (Pair<int>{2, 1}.GetHashCode()));
  EXPECT_EQ(PairComparer<int>::Compare(pair, {2, 0}), -1);
  EXPECT_EQ(PairComparer<int>::Compare(pair, {1, 0}), 1);
  EXPECT_EQ(PairComparer<int>::Compare(pair, pair), 0);
}

}  // namespace
}  // namespace zv
