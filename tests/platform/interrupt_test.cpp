#include <gtest/gtest.h>

#include <csignal>

#include "platform/interrupt.h"

namespace treeloom {
namespace {

// Installs the program's handlers for one test and puts the previous ones back afterwards.
class InterruptTest : public ::testing::Test {
 protected:
  void SetUp() override {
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

}  // namespace
}  // namespace treeloom
