// The save survives the game being killed at any moment: these tests kill a real process.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <exception>
#include <functional>

#include "engine/store/sqlite_store.hpp"
#include "tests/support/temp_folder.hpp"

namespace eng {
namespace {

// Runs `body` in a child process, which must end itself; returns its wait status.
int RunChild(const std::function<void()>& body) {
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    try {
      body();
    } catch (const std::exception& error) {
      std::fprintf(stderr, "child failed: %s\n", error.what());
    }
    _exit(3);  // body returned or threw: not what the test wanted
  }
  int status = 0;
  waitpid(child, &status, 0);
  return status;
}

enum class Death { Killed, Exited };

class SqliteDurability : public lk_test::TempFolderTest,
                         public ::testing::WithParamInterface<Death> {};

TEST_P(SqliteDurability, SavedValuesSurviveADeathWithoutClosing) {
  const auto path = temp / "save.db";
  const Death death = GetParam();
  const int status = RunChild([&] {
    SqliteStore store(path);
    store.SetInt("saved", 7);
    store.SetString("COIN", "123456789012345678901234567890");
    store.Save();
    store.SetInt("unsaved", 1);  // pending only
    if (death == Death::Killed) raise(SIGKILL);
    _exit(0);  // no destructors: the database is never closed
  });
  if (death == Death::Killed) {
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
  } else {
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  }
  // The commit still sits in the log that a clean close would have folded in.
  EXPECT_TRUE(std::filesystem::exists(temp / "save.db-wal"));

  SqliteStore reopened(path);
  EXPECT_EQ(reopened.GetInt("saved"), 7);
  EXPECT_EQ(reopened.GetString("COIN"), "123456789012345678901234567890");
  EXPECT_FALSE(reopened.HasKey("unsaved"));
}

INSTANTIATE_TEST_SUITE_P(Deaths, SqliteDurability, ::testing::Values(Death::Killed, Death::Exited),
                         [](const auto& testInfo) {
                           return testInfo.param == Death::Killed ? "Killed" : "Exited";
                         });

TEST(SqliteDurabilityUnderLoad, KillDuringSavesLeavesTheLastCompleteSave) {
  lk_test::TempFolder temp;
  const auto path = temp / "save.db";
  int acknowledgements[2];
  ASSERT_EQ(pipe(acknowledgements), 0);
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    close(acknowledgements[0]);
    try {
      SqliteStore store(path);
      for (std::int32_t round = 1;; ++round) {
        // Two keys per save: seeing them differ would mean a half-written save.
        store.SetInt("a", round);
        for (int filler = 0; filler < 20; ++filler) {
          store.SetInt("filler" + std::to_string(filler), round);
        }
        store.SetInt("b", round);
        store.Save();
        if (write(acknowledgements[1], &round, sizeof round) != sizeof round) _exit(4);
      }
    } catch (...) {
      _exit(3);
    }
  }
  close(acknowledgements[1]);
  std::int32_t lastAcknowledged = 0;
  std::int32_t round = 0;
  while (lastAcknowledged < 200 &&
         read(acknowledgements[0], &round, sizeof round) == sizeof round) {
    lastAcknowledged = round;
  }
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  close(acknowledgements[0]);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself: " << status;
  ASSERT_GE(lastAcknowledged, 200);

  SqliteStore reopened(path);
  const std::int32_t a = reopened.GetInt("a");
  EXPECT_EQ(reopened.GetInt("b"), a);
  EXPECT_EQ(reopened.GetInt("filler19"), a);
  EXPECT_GE(a, lastAcknowledged) << "an acknowledged save was lost";
}

}  // namespace
}  // namespace eng
