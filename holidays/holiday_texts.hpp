#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Every reason and line the holiday schedules' checks, store and update build in their own words,
// in one table: each in English and in Chinese, told apart by the message language
// (platform/message_language.hpp: Chinese under a Chinese locale, English otherwise). What is
// written into a schedule file (its heading line) is data, not a text of this table.
namespace qelmora::holidays {

enum class HolidayText {
    NameEmpty,
    NameBlankOrControl,
    NameTooLong,
    NoticeEmpty,
    NoticeTooLong,
    NoticeNotUtf8,
    NoticeControl,
    YearOutsideRange,
    TooManyNotices,
    DateNotOfYear,
    ProblemOfDate,
    DateTwice,
    DateOutOfOrder,
    ProblemOfLine,
    DataOfAnotherYear,
    TooManyDays,
    YearLineTwice,
    YearLineNeedsYear,
    UnrecognisedLine,
    DateBeforeYearLine,
    OffOrWorkExpected,
    HolidayNameMissing,
    PaperNotText,
    ProblemInPapers,
    DaysItem,
    ItemNotObject,
    ItemWithoutName,
    ItemWithoutDate,
    ItemWithoutOffDay,
    ItemDateInvalid,
    FileTooLarge,
    HoldsControlCharacters,
    YearLineMissing,
    DataTooLarge,
    NotJson,
    JsonNotObject,
    IntegerYearMissing,
    PapersNotArray,
    TooManyPapers,
    DaysArrayMissing,
    NotRegularFileNoLinks,
    CannotReadBecause,
    ProblemOfFile,
    WrittenFileUnreadable,
    WrittenFileDiffers,
    UpdateCancelled,
    NoConnection,
    ServerNotFound,
    CertificateRefused,
    RedirectRefused,
    CannotFetch,
    CannotFetchBecause,
    ServerAnsweredHttp,
    DataOverKilobytes,
    TimedOut,
    NotHttpAddress,
    InvalidData,
    CannotWriteFile,
    SourceWithoutYear,
    SourceNotHttp,
    YearInServerName,
    YearNotInRange,
    YearUpdated,
    YearNotPublished,
    YearNotUpdated,
};

// The number of texts, for the table's test.
inline constexpr int kHolidayTextCount = static_cast<int>(HolidayText::YearNotUpdated) + 1;

// The text in the current message language, with %1, %2 … replaced by the arguments in order.
[[nodiscard]] std::string Say(HolidayText text, std::initializer_list<std::string_view> arguments = {});

// The two forms as the table holds them, placeholders unreplaced.
[[nodiscard]] std::string_view EnglishText(HolidayText text);
[[nodiscard]] std::string_view ChineseText(HolidayText text);

}  // namespace qelmora::holidays
