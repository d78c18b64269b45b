// The official holiday layer in the Qt program: the badges drawn in the day cells, the tray item
// that switches them and is kept in the settings, the notice below the calendar panel and the
// background run of the update.
#include <QAction>
#include <QImage>
#include <QLabel>
#include <QSettings>
#include <QTest>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "app/about_box.hpp"
#include "app/calendar_window.hpp"
#include "app/day_cell_label.hpp"
#include "app/main_window.hpp"
#include "tests/app/assembled_main_window.hpp"
#include "calendarview/window_layout.hpp"
#include "tests/support/contrast.hpp"
#include "tests/support/qt_literal.hpp"
#include "tests/support/screenshot.hpp"
#include "tests/support/temp_home.hpp"

namespace qelmora {
namespace {

using testing::Q;
using presenter::MenuCommand;
using presenter::ProgramTimer;

template <typename Condition>
bool Eventually(Condition condition) {
    for (int attempt = 0; attempt < 500 && !condition(); ++attempt) QTest::qWait(10);
    return condition();
}

QColor ColourOf(const layout::Rgb& rgb) { return {rgb.red, rgb.green, rgb.blue}; }

// The program on 16 February 2026 with the shipped schedules of the source tree, an empty user
// folder and a settings file of its own.
class HolidayLayerTest : public ::testing::Test {
protected:
    testing::TempHome home;
    LocalDateTime now{2026, 2, 16, 9, 0, 0};
    std::filesystem::path settings = home.ConfigHome() / "Qelmora" / "Qelmora.conf";
    std::vector<UserMessage> messages;

    struct Start {
        xDate calendar;
        TForm2 aboutBox;
        AssembledMainWindow form;
        Start(HolidayLayerTest& test)
            : calendar([&test] { return test.now; }),
              form(calendar, [this]() -> TForm2& { return aboutBox; }, Residency::Window,
                   ShellEnvironment{test.home.Path() / "UserInfo.ini", [&test] { return test.now; }, "/opt/qelmora/bin/qelmora",
                                    test.settings,
                                    holidays::HolidayFolders{QELMORA_SHIPPED_HOLIDAYS, test.home.Path() / "holidays"}}) {
            form.EndProgramNow = [] {};
            form.ShowMessage = [&test](const UserMessage& message) { test.messages.push_back(message); };
            form.show();
            form.Timer(ProgramTimer::Hide)->stop();
        }
        [[nodiscard]] DayCellLabel* Day(int day) {
            const ShownMonth& shown = calendar.Presenter().Shown();
            return static_cast<DayCellLabel*>(
                calendar.CalendarCells[static_cast<std::size_t>(FirstDayCell(shown.year, shown.month) + day - 1)]);
        }
        // The share of the badge's corner that shows colour, from the cell as it is drawn.
        [[nodiscard]] double BadgeShare(int day, const layout::Rgb& colour) {
            const QImage image = Day(day)->grab().toImage();
            const layout::Box& badge = layout::kHolidayBadge;
            int matching = 0;
            for (int y = badge.top; y < badge.Bottom(); ++y) {
                for (int x = badge.left; x < badge.Right(); ++x) matching += image.pixelColor(x, y) == ColourOf(colour);
            }
            return static_cast<double>(matching) / (badge.width * badge.height);
        }
    };
};

TEST_F(HolidayLayerTest, BadgesAreDrawnAndTheItemSwitchesThemAndTheChoiceLasts) {
    {
        Start start(*this);
        ASSERT_NE(start.form.Action(MenuCommand::HolidayLayer), nullptr);
        EXPECT_TRUE(start.form.Action(MenuCommand::HolidayLayer)->isCheckable());
        EXPECT_TRUE(start.form.Action(MenuCommand::HolidayLayer)->isChecked());
        struct Row {
            int day;
            HolidayBadge badge;
            const char* tip;
        };
        for (const Row& row : std::vector<Row>{{17, HolidayBadge::Off, "春节 · 休"},
                                               {14, HolidayBadge::Work, "春节 · 调休上班"},
                                               {24, HolidayBadge::None, nullptr}}) {
            EXPECT_EQ(start.Day(row.day)->Marks().badge, row.badge) << row.day;
            if (row.tip != nullptr) {
                EXPECT_TRUE(start.Day(row.day)->toolTip().startsWith(Q(row.tip))) << row.day;
            }
        }
        // The fill around the glyph, and in a day without a badge the cell's own background.
        EXPECT_GT(start.BadgeShare(17, layout::kHolidayOffBadge), 0.4);
        EXPECT_GT(start.BadgeShare(14, layout::kHolidayWorkBadge), 0.4);
        EXPECT_EQ(start.BadgeShare(24, layout::kHolidayOffBadge), 0.0);
        EXPECT_EQ(start.BadgeShare(24, layout::kSilver), 1.0);
        EXPECT_FALSE(start.calendar.CalendarControls[control::HolidayNotice]->isVisible());
        start.form.showNormal();
        testing::SaveScreenshotIfAsked(start.form, QStringLiteral("holidays-february-2026"));

        start.form.Action(MenuCommand::HolidayLayer)->trigger();
        EXPECT_FALSE(start.form.Action(MenuCommand::HolidayLayer)->isChecked());
        EXPECT_EQ(start.Day(17)->Marks().badge, HolidayBadge::None);
        EXPECT_EQ(start.BadgeShare(17, layout::kHolidayOffBadge), 0.0);
        EXPECT_FALSE(start.Day(17)->toolTip().contains(Q("春节 · 休")));
    }
    const QSettings qt(QString::fromStdString(settings.string()), QSettings::IniFormat);
    EXPECT_FALSE(qt.value(QStringLiteral("Calendar/Holidays")).toBool());
    Start again(*this);
    EXPECT_FALSE(again.form.Action(MenuCommand::HolidayLayer)->isChecked());
    EXPECT_EQ(again.Day(17)->Marks().badge, HolidayBadge::None);
    EXPECT_TRUE(again.form.Action(MenuCommand::TraditionalFestivals)->isChecked()) << "the festival choice is its own";
}

// 2027 has no shipped schedule: the line below the calendar panel says so, outside every text of
// the panel; 2025 has one and 2006 lies before the schedules: no line.
TEST_F(HolidayLayerTest, TheNoticeOfAMissingYearLiesBelowThePanel) {
    Start start(*this);
    start.form.showNormal();
    QLabel* notice = start.calendar.CalendarControls[control::HolidayNotice];
    start.calendar.Presenter().ApplyQuery("2027", "3");
    ASSERT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->text(), Q("尚未载入2027年的节假日安排，可在托盘菜单中选择“更新节假日安排…”。"));
    QWidget* panel = start.calendar.CalendarControls[control::CalendarPanel];
    EXPECT_FALSE(notice->geometry().intersects(panel->geometry()));
    EXPECT_TRUE(start.form.rect().contains(notice->geometry()));
    EXPECT_LE(notice->sizeHint().width(), notice->width()) << "the whole line fits";
    testing::SaveScreenshotIfAsked(start.form, QStringLiteral("holidays-notice-2027"));
    for (const char* year : {"2025", "2006"}) {
        start.calendar.Presenter().ApplyQuery(year, "3");
        EXPECT_FALSE(notice->isVisible()) << year;
    }
}

// The badges' colours keep their contrast on every cell background, dark desktop or not: they draw
// their own fill and text.
TEST(HolidayBadgeColours, TextAndFillKeepTheirContrast) {
    for (const layout::Rgb& fill : {layout::kHolidayOffBadge, layout::kHolidayWorkBadge}) {
        EXPECT_GE(testing::ContrastRatio(ColourOf(layout::kHolidayBadgeText), ColourOf(fill)), 4.5);
        for (const layout::Rgb& cell : {layout::kSilver, layout::kSelectedDay}) {
            EXPECT_GE(testing::ContrastRatio(ColourOf(fill), ColourOf(cell)), 3.0);
        }
    }
    EXPECT_GE(testing::ContrastRatio(ColourOf(*layout::kHolidayNotice.text), ColourOf(layout::kActiveBorder)), 4.5);
}

// The update's work runs off the window's thread and its end comes back on it.
TEST_F(HolidayLayerTest, BackgroundWorkRunsOffTheWindowsThreadAndEndsOnIt) {
    Start start(*this);
    QThread* workThread = nullptr;
    QThread* doneThread = nullptr;
    start.form.RunInBackground([&] { workThread = QThread::currentThread(); },
                               [&] { doneThread = QThread::currentThread(); });
    ASSERT_TRUE(Eventually([&] { return doneThread != nullptr; }));
    EXPECT_NE(workThread, QThread::currentThread());
    EXPECT_EQ(doneThread, QThread::currentThread());
}

// A server on the loopback address that takes connections (the system completes them from its
// backlog) and never answers.
class SilentServer {
public:
    SilentServer() {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd_, 8) != 0 ||
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            throw std::runtime_error("no loopback server");
        }
        port_ = ntohs(address.sin_port);
    }
    ~SilentServer() { ::close(fd_); }
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;
    [[nodiscard]] int Port() const { return port_; }
    // A connection waits in the backlog.
    [[nodiscard]] bool Called() const {
        pollfd waiting{fd_, POLLIN, 0};
        return ::poll(&waiting, 1, 0) == 1;
    }

private:
    int fd_ = -1;
    int port_ = 0;
};

// 关闭退出程序 while the update waits on a server that never answers: the fetch is abandoned, so
// the worker, which an ending Qt program waits for, ends at once and nothing is installed.
TEST_F(HolidayLayerTest, QuittingDuringAnUpdateEndsItsFetchAtOnce) {
    SilentServer server;
    std::filesystem::create_directories(settings.parent_path());
    std::ofstream(settings) << "[Calendar]\nHolidaySource=http://127.0.0.1:" << server.Port() << "/{year}.json\n";
    Start start(*this);
    start.form.Presenter().MenuChosen(presenter::MenuCommand::UpdateHolidays);
    ASSERT_TRUE(start.form.Presenter().HolidayUpdateRunning());
    ASSERT_TRUE(Eventually([&] { return server.Called(); }));
    ASSERT_EQ(QThreadPool::globalInstance()->activeThreadCount(), 1) << "the update waits for its answer";

    start.form.Presenter().MenuChosen(presenter::MenuCommand::Quit);
    // What an ending program waits for, bounded: without the abandon the worker waits out the
    // fetch's time-out of 20 s a year.
    EXPECT_TRUE(QThreadPool::globalInstance()->waitForDone(2000));
    EXPECT_TRUE(start.form.Presenter().Ending());
    EXPECT_FALSE(std::filesystem::exists(home.Path() / "holidays"));
}

}  // namespace
}  // namespace qelmora
