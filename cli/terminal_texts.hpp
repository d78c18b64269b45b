#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Every line the terminal calendar writes in its own words, in one table: each in English and in
// Chinese, told apart by the message language (platform/message_language.hpp: Chinese under a
// Chinese locale, English otherwise). The specified store headline ("Unable to read %s") and the
// column names of the tab-separated outputs are data, not texts of this table.
namespace qelmora::cli {

enum class Text {
    TryHelp,
    YearRange,
    MonthRange,
    NotADate,
    DateOutsideCalendar,
    DateOutsideGiveYears,
    DateOutsideGiveFrom,
    FirstDateAfterSecond,
    UnexpectedArguments,
    UnexpectedArgument,
    UnknownOption,
    NeedsValue,
    GivenTwice,
    NoTraditionalWithGridOnly,
    NoHolidaysWithGridOnly,
    TsvTakesTwoDates,
    DayTakesOneDate,
    CannotWriteOutput,
    HolidaysTakesOneYear,
    PassedOver,
    NoScheduleLoaded,
    NoSuchFile,
    FolderNotFile,
    NotRegularFile,
    LargerThanKilobytes,
    ImportTakesOneFile,
    CannotRead,
    NoValidSchedule,
    ListsNoDays,
    NoUserFolder,
    CannotWrite,
    InstalledSchedule,
    TimeoutRange,
    SourceUnusable,
    NotUpdated,
    SolarOrLunar,
    AddTakesDateAndNote,
    AddTakesOneNote,
    NoteNotUtf8,
    SavedReminder,
    DeletedReminder,
    NoReminderToDelete,
    DeleteTakesOneDate,
    NextTakesOneCount,
    CountRange,
    YearsRange,
    RemindersTakesOneFile,
    SolarKind,
    LunarKind,
    UndecodableLine,
    UndecodableLines,
    ScheduleNotLoadedNotice,
    Usage,
};

// The number of texts, for the table's test.
inline constexpr int kTextCount = static_cast<int>(Text::Usage) + 1;

// The text in the current message language, with %1, %2 … replaced by the arguments in order.
[[nodiscard]] std::string Say(Text text, std::initializer_list<std::string_view> arguments = {});

// The two forms as the table holds them, placeholders unreplaced.
[[nodiscard]] std::string_view EnglishText(Text text);
[[nodiscard]] std::string_view ChineseText(Text text);

}  // namespace qelmora::cli
