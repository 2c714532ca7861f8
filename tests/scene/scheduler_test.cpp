/*
 * Drives a scheduler by hand at 60 frames a second to pin down when waits end, in what order, and
 * what becomes of those still pending. The coroutines leave a letter or raise a counter once their
 * waits are over. RunFrames advances the Moment that the scheduler was given and then calls
 * RunDue, once a frame.
 */
#include "scene/scheduler.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "scene/script.h"

namespace kelvado {
namespace {

Routine NoteAfter(float seconds, char note, std::string* notes) {
  co_await Wait(seconds);
  *notes += note;
}

Routine NoteAfterBoth(float first, float second, char note, std::string* notes) {
  co_await Wait(first);
  co_await NoteAfter(second, note, notes);
}

// The coroutine keeps its own copy of the token, so the use count tells whether it still exists.
Routine Hold(std::shared_ptr<int> token) {
  co_await Wait(1.0f);
  ++*token;
}

Routine HoldInStretch(std::shared_ptr<int> token) {
  Routine stretch = Hold(token);
  co_await std::move(stretch);
}

class SchedulerTest : public testing::Test {
 protected:
  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
      ++now.frame;
      now.seconds = static_cast<double>(now.frame) / 60;
      scheduler.RunDue();
    }
  }

  Moment now;
  Script owner;
  Scheduler scheduler{now};
  std::string notes;
};

TEST_F(SchedulerTest, AWaitEndsInTheFirstLaterFrameThatIsLongEnoughAfterIt) {
  // 0.025 seconds is 1.5 frames and takes two. As a float, 0.1 is slightly more than 6 / 60, yet
  // its wait must end in frame 6, so the scheduler has to tolerate rounding.
  const std::pair<float, int> cases[]{{0.0f, 1},  {0.01f, 1},  {0.025f, 2}, {0.1f, 6},
                                      {1.0f, 60}, {2.3f, 138}, {8.3f, 498}, {17.3f, 1038}};
  for (const auto& [seconds, frames] : cases) {
    notes.clear();
    scheduler.Run(owner, NoteAfter(seconds, 'r', &notes));
    scheduler.CallAfter(seconds, [this] { notes += 'c'; });
    // This is still the frame in which the waits began, where not even a wait of 0 may end.
    scheduler.RunDue();
    RunFrames(frames - 1);
    EXPECT_EQ(notes, "") << seconds;
    RunFrames(1);
    EXPECT_EQ(notes, "rc") << seconds;
  }
}

TEST_F(SchedulerTest, RoutinesResumeInTheOrderTheirWaitsBeganAndBeforeDelayedCalls) {
  scheduler.CallAfter(1.0f, [this] { notes += 'd'; });
  scheduler.Run(owner, NoteAfterBoth(0.5f, 0.5f, 'c', &notes));
  scheduler.Run(owner, NoteAfter(1.0f, 'a', &notes));
  scheduler.Run(owner, NoteAfter(0.99f, 'b', &notes));
  scheduler.CallAfter(0.99f, [this] { notes += 'e'; });
  RunFrames(60);
  // All five fall due in frame 60, as 0.99 seconds is 59.4 frames. The last wait before 'c' begins
  // in frame 30, after those of 'a' and 'b'. The delayed calls keep the order they were made in,
  // although 'e' has the shorter delay.
  EXPECT_EQ(notes, "abcde");
}

TEST_F(SchedulerTest, EndingItFreesWaitingRoutinesWithoutRunningThem) {
  const auto token = std::make_shared<int>(0);
  {
    Scheduler ending(now);
    ending.Run(owner, HoldInStretch(token));
    EXPECT_GT(token.use_count(), 1);
  }
  EXPECT_EQ(token.use_count(), 1);
  EXPECT_EQ(*token, 0);
}

}  // namespace
}  // namespace kelvado
