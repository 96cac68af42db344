#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "engine/platform/Platform.h"

namespace {

TEST(Platform, AnOpenedLinkLeavesNoProcessBehind) {
  eng::Platform platform("", "");
  platform.SetUrlOpener("true");  // exits at once, like a browser launcher handing over
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(platform.OpenUrl("https://localhost/privacy"));
  EXPECT_FALSE(platform.OpenUrl("file:///etc/passwd"));
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (platform.runningOpeners() > 0 && std::chrono::steady_clock::now() < until) {
    platform.Update();  // the engine calls it every frame
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(platform.runningOpeners(), 0u);
  // No child is left for anyone to reap: no zombie.
  errno = 0;
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);
}

TEST(Platform, HeadlessOpensNothing) {
  eng::Platform platform("", "");
  platform.SetHeadless(true);
  platform.SetUrlOpener("/nonexistent/opener");
  EXPECT_TRUE(platform.OpenUrl("https://localhost/store"));
  EXPECT_EQ(platform.runningOpeners(), 0u);
}

}  // namespace
