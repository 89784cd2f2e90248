/*
 * Delivers interrupts in three ways, by raised signals, by a direct call of RecordInterrupt and by
 * an installed poll, and checks that ThrowIfInterrupted or CheckInterrupt turns them into a
 * ProgramInterrupted. The pending signal and the poll outlive a single test, so the tests take
 * what they recorded and the last one removes its poll.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "platform/interrupt.h"

namespace treeloom {
namespace {

// Installs the program's handlers for one test and puts the previous ones back afterwards.
class InterruptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // With a null new action sigaction only reports, so this must run before the install, or
    // TearDown would put the program's own handlers back.
    for (int i = 0; i < 3; ++i) sigaction(kSignals[i], nullptr, &saved_[i]);
    InstallInterruptHandlers();
  }
  void TearDown() override {
    for (int i = 0; i < 3; ++i) sigaction(kSignals[i], &saved_[i], nullptr);
  }
  static constexpr int kSignals[3] = {SIGINT, SIGTERM, SIGHUP};
  struct sigaction saved_[3] {};
};

TEST_F(InterruptTest, SignalBecomesProgramInterruptedOnce) {
  for (int signal : kSignals) {
    EXPECT_NO_THROW(ThrowIfInterrupted());
    std::raise(signal);
    EXPECT_EQ(PendingInterrupt(), signal);
    try {
      ThrowIfInterrupted();
      ADD_FAILURE() << "no ProgramInterrupted for signal " << signal;
    } catch (const ProgramInterrupted& interruption) {
      EXPECT_EQ(interruption.signal, signal);
    }
    EXPECT_EQ(PendingInterrupt(), 0) << "the signal is taken";
  }
}

TEST_F(InterruptTest, CtrlCReadAsAKeyCountsAsSigint) {
  RecordInterrupt(SIGINT);
  EXPECT_EQ(PendingInterrupt(), SIGINT);
  EXPECT_THROW(ThrowIfInterrupted(), ProgramInterrupted);
}

// The terminal's poll is asked at the 32nd check once 10 ms have passed, and what it records
// ends the work at that check.
TEST_F(InterruptTest, ThePollIsAskedEveryFewChecksAtMostEveryTenMilliseconds) {
  // Static, since a lambda without captures can still reach them.
  static int polls = 0;
  static bool typeCtrlC = false;
  polls = 0;
  SetInterruptPoll(
      [](void*) {
        ++polls;
        if (typeCtrlC) RecordInterrupt(SIGINT);
      },
      nullptr);
  const auto checks = [](int n) {
    for (int i = 0; i < n; ++i) CheckInterrupt();
  };
  checks(31);
  EXPECT_EQ(polls, 0);
  checks(1);
  EXPECT_EQ(polls, 1);
  checks(64);
  EXPECT_EQ(polls, 1) << "less than 10 ms since the last poll";
  std::this_thread::sleep_for(std::chrono::milliseconds(11));
  typeCtrlC = true;
  // The 32nd check after the sleep asks the poll, so of the 128 checks up to there only numbers 32
  // and 128 do.
  checks(31);
  EXPECT_THROW(CheckInterrupt(), ProgramInterrupted);
  EXPECT_EQ(polls, 2);
  SetInterruptPoll(nullptr, nullptr);
  typeCtrlC = false;
  checks(1000);
  EXPECT_EQ(polls, 2);
}

}  // namespace
}  // namespace treeloom
