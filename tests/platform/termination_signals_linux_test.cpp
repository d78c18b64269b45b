#include "platform/termination_signals.hpp"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <vector>

namespace qelmora::platform {
namespace {

TEST(TerminationSignals, EachSignalReachesTheEventLoopAsOneRequest) {
    int argc = 1;
    char name[] = "termination_signals_test";
    char* argv[] = {name, nullptr};
    QCoreApplication application(argc, argv);
    int requests = 0;
    WatchTerminationRequests([&] { ++requests; });
    const std::vector<int> signalNumbers{SIGTERM, SIGINT, SIGHUP};
    for (std::size_t index = 0; index < signalNumbers.size(); ++index) {
        std::raise(signalNumbers[index]);
        const int expected = static_cast<int>(index) + 1;
        for (int attempt = 0; attempt < 200 && requests < expected; ++attempt) QTest::qWait(10);
        EXPECT_EQ(requests, expected) << "signal " << signalNumbers[index];
    }
}

}  // namespace
}  // namespace qelmora::platform
