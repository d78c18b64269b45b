#include "platform/single_instance.hpp"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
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

// Sets environment variables for one test and restores them after.
class Environment {
public:
    void Set(const char* name, const std::string& value) {
        if (!saved_.contains(name)) {
            const char* old = std::getenv(name);
            saved_[name] = old != nullptr ? std::optional<std::string>(old) : std::nullopt;
        }
        setenv(name, value.c_str(), 1);
    }
    ~Environment() {
        for (const auto& [name, value] : saved_) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
    }

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

// A runtime folder that cannot take the lock file (read-only, or not a folder at all; a plain
// file here, as the tests may run as root) must not let two copies run: the lock goes to the
// next per-user place, and where no place can hold it, the copy says so.
TEST_F(SingleInstanceTest, AnUnusableRuntimeFolderFallsBackAndNeverLetsTwoCopiesRunUnnoticed) {
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const std::string notAFolder = (scratch.path() + QStringLiteral("/plain-file")).toStdString();
    std::ofstream(notAFolder) << "x";
    Environment environment;
    environment.Set("XDG_RUNTIME_DIR", notAFolder + "/runtime");
    environment.Set("XDG_CACHE_HOME", scratch.path().toStdString());

    auto first = std::make_unique<SingleInstanceGuard>("qelmora-test");
    EXPECT_TRUE(first->IsFirstInstance());
    EXPECT_FALSE(first->MarkUnavailable());
    const SingleInstanceGuard second("qelmora-test");
    EXPECT_FALSE(second.IsFirstInstance()) << "the second copy must find the first one's lock";
    first.reset();

    environment.Set("XDG_CACHE_HOME", notAFolder + "/cache");
    environment.Set("TMPDIR", notAFolder + "/tmp");
    const SingleInstanceGuard nowhere("qelmora-test");
    EXPECT_TRUE(nowhere.IsFirstInstance());
    EXPECT_TRUE(nowhere.MarkUnavailable()) << "a copy without a lock must know it, to say so";
}

}  // namespace
}  // namespace qelmora::platform
