#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "presenter/export_action.hpp"
#include "presenter/export_presenter.hpp"
#include "tests/presenter/temp_folder.hpp"

// The export apart from the program: the layers proposed, the file asked for only after them, and
// what the user is told.
namespace qelmora::presenter {
namespace {

class FakeExportView : public ExportView {
public:
    std::optional<CalendarLayers> layers = CalendarLayers{};
    std::optional<std::string> file;
    std::vector<CalendarLayers> proposedLayers;
    std::vector<std::string> proposedFiles;
    std::vector<UserMessage> told;

    std::optional<CalendarLayers> ChooseExportLayers(const CalendarLayers& proposed) override {
        proposedLayers.push_back(proposed);
        return layers;
    }
    std::optional<std::string> ChooseExportFile(const std::string& proposedPath) override {
        proposedFiles.push_back(proposedPath);
        return file;
    }
    void Tell(const UserMessage& message) override { told.push_back(message); }
};

std::string Utf8(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

class ExportPresenterTest : public ::testing::Test {
protected:
    testing::TempFolder folder;
    reminders::ReminderStore store{folder.Path() / "UserInfo.ini"};
    FakeExportView view;
    ExportPresenter exporter{view, {folder.Path(), [] { return reminders::UtcTimestamp{2012, 3, 8, 2, 0, 0}; }}, store,
                             std::nullopt, [] { return LocalDateTime{2012, 3, 8, 10, 0, 0}; }};
};

// The grid's layers are proposed until the user chose once, then the last choice; a cancelled
// choice asks for no file, a cancelled file writes nothing, and either says nothing.
TEST_F(ExportPresenterTest, ProposesTheGridThenTheLastChoiceAndCancelledDoesNothing) {
    const CalendarLayers grid{true, false, false};
    view.layers.reset();
    exporter.Run(grid);
    EXPECT_TRUE(view.proposedFiles.empty());
    view.layers = CalendarLayers{false, true, true};
    exporter.Run(grid);
    exporter.Run(grid);
    ASSERT_EQ(view.proposedLayers.size(), 3U);
    EXPECT_TRUE(view.proposedLayers[0].holidays && view.proposedLayers[1].holidays);
    EXPECT_FALSE(view.proposedLayers[2].holidays);
    EXPECT_TRUE(view.proposedLayers[2].festivals && view.proposedLayers[2].terms);
    EXPECT_EQ(view.proposedFiles, (std::vector<std::string>(2, Utf8(folder.Path() / "Qelmora-reminders.ics"))));
    EXPECT_TRUE(view.told.empty());
}

// The file dialog starts in the home folder; the chosen file gets this and the next nine years'
// reminders, stamped with the UTC clock, and the user is told what it holds.
TEST_F(ExportPresenterTest, WritesTheChosenFileAndSaysWhatItHolds) {
    store.WriteReminder("03月08日", "10,阳历的");
    view.layers = CalendarLayers{false, false, true};
    view.file = Utf8(folder.Path() / "日历.ics");
    exporter.Run({});
    ASSERT_EQ(view.told.size(), 1U);
    EXPECT_EQ(view.proposedFiles, (std::vector<std::string>{Utf8(folder.Path() / "Qelmora-reminders.ics")}));
    const std::string ics = testing::ReadBytes(folder.Path() / "日历.ics");
    EXPECT_NE(ics.find("BEGIN:VCALENDAR"), std::string::npos);
    EXPECT_NE(ics.find("DTSTAMP:20120308T020000Z"), std::string::npos);
    EXPECT_NE(ics.find("阳历的"), std::string::npos);
    EXPECT_NE(ics.find("春分"), std::string::npos) << "the solar terms chosen beside the reminders";
    view.layers = CalendarLayers{};
    view.told.clear();
    exporter.Run({});
    ASSERT_EQ(view.told.size(), 1U);
    EXPECT_EQ(view.told[0], (UserMessage{Tone::Information, "Qelmora", "提醒已导出到日历文件：" + *view.file,
                                         "共 10 个日程，2012 年至 2021 年。"}));
}

TEST_F(ExportPresenterTest, AFileThatCannotBeWrittenIsTold) {
    view.file = Utf8(folder.Path());  // a folder cannot be written as a file
    exporter.Run({});
    ASSERT_EQ(view.told.size(), 1U);
    EXPECT_EQ(view.told[0].tone, Tone::Error);
    EXPECT_EQ(view.told[0].text.rfind("Unable to write to ", 0), 0U) << view.told[0].text;
}

TEST(FillNumbers, ReplacesEachPlaceOnce) {
    EXPECT_EQ(FillNumbers("共 %1 个日程，%2 年至 %3 年。", {7, 2026, 2035}), "共 7 个日程，2026 年至 2035 年。");
    EXPECT_EQ(FillNumbers("%2-%1", {1, 2}), "2-1");
}

}  // namespace
}  // namespace qelmora::presenter
