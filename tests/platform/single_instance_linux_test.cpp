#include "platform/single_instance.hpp"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

namespace qelmora::platform {
namespace {

// Each test gets its own runtime folder, so that a running calendar is never disturbed.
class SingleInstanceTest : public ::testing::Test {
protected:
    QTemporaryDir runtimeFolder;
    void SetUp() override {
        ASSERT_TRUE(runtimeFolder.isValid());
        setenv("XDG_RUNTIME_DIR", runtimeFolder.path().toLocal8Bit().constData(), 1);
    }
};

TEST_F(SingleInstanceTest, SecondGuardIsRefusedWhileTheFirstLives) {
    auto first = std::make_unique<SingleInstanceGuard>("qelmora-test");
    EXPECT_TRUE(first->IsFirstInstance());
    EXPECT_FALSE(SingleInstanceGuard("qelmora-test").IsFirstInstance());
    EXPECT_TRUE(SingleInstanceGuard("another-program").IsFirstInstance());
    first.reset();
    EXPECT_TRUE(SingleInstanceGuard("qelmora-test").IsFirstInstance());
}

TEST_F(SingleInstanceTest, ACopyThatCrashedLeavesNoStaleMark) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Takes the mark and ends without running any destructor, as a crash would.
        auto* guard = new SingleInstanceGuard("qelmora-test");
        _exit(guard->IsFirstInstance() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(SingleInstanceGuard("qelmora-test").IsFirstInstance());
}

}  // namespace
}  // namespace qelmora::platform
