#include "holidays/holiday_texts.hpp"

#include <array>

#include "platform/message_language.hpp"

namespace qelmora::holidays {
namespace {

using T = HolidayText;

constexpr platform::TextTable<HolidayText, kHolidayTextCount> kTexts{{
    {T::NameEmpty, "the name is empty", "名称为空"},
    {T::NameBlankOrControl, "the name holds blanks or control characters, or is not UTF-8 text",
     "名称含有空白、控制字符或不是 UTF-8 文本"},
    {T::NameTooLong, "the name is too long (%1 characters at most)", "名称过长（最多 %1 个字）"},
    {T::NoticeEmpty, "a notice is empty", "notice 的文字为空"},
    {T::NoticeTooLong, "a notice is too long (%1 bytes at most)", "notice 的文字过长（最多 %1 字节）"},
    {T::NoticeNotUtf8, "a notice is not UTF-8 text", "notice 的文字不是 UTF-8 文本"},
    {T::NoticeControl, "a notice holds control characters or invisible format characters",
     "notice 的文字含有控制字符或不可见的格式字符"},
    {T::YearOutsideRange, "the year %1 lies outside 1901 to 2050", "年份 %1 不在 1901 至 2050 年之内"},
    {T::TooManyNotices, "too many notices (%1 at most)", "notice 过多（最多 %1 条）"},
    {T::DateNotOfYear, "the date %1 does not belong to %2", "日期 %1 不属于 %2 年"},
    {T::ProblemOfDate, "%1: %2", "%1 的%2"},
    {T::DateTwice, "the date %1 appears twice", "日期 %1 出现两次"},
    {T::DateOutOfOrder, "the date %1 is out of order", "日期 %1 未按顺序排列"},
    {T::ProblemOfLine, "line %1: %2", "第 %1 行：%2"},
    {T::DataOfAnotherYear, "the data is of %1, not of %2", "数据是 %1 年的，不是 %2 年的"},
    {T::TooManyDays, "too many dates", "日期过多"},
    {T::YearLineTwice, "year may appear only once", "year 只能出现一次"},
    {T::YearLineNeedsYear, "year must be followed by a four-digit year", "year 后应为四位数字的年份"},
    {T::UnrecognisedLine, "unrecognised line: %1", "无法识别的行：%1"},
    {T::DateBeforeYearLine, "a date comes before the year line", "日期出现在 year 行之前"},
    {T::OffOrWorkExpected, "a date must be followed by off or work", "日期之后应为 off 或 work"},
    {T::HolidayNameMissing, "the holiday's name is missing", "缺少节日名称"},
    {T::PaperNotText, "every item of papers must be text", "papers 的每一项应为文字"},
    {T::ProblemInPapers, "in papers, %1", "papers 中的%1"},
    {T::DaysItem, "item %1 of days", "days 第 %1 项"},
    {T::ItemNotObject, "%1 is not an object", "%1不是对象"},
    {T::ItemWithoutName, "%1 has no text name", "%1缺少文字 name"},
    {T::ItemWithoutDate, "%1 has no text date", "%1缺少文字 date"},
    {T::ItemWithoutOffDay, "%1 has no true or false isOffDay", "%1缺少真假值 isOffDay"},
    {T::ItemDateInvalid, "%1 has an invalid date", "%1的日期无效"},
    {T::FileTooLarge, "the file is too large", "文件过大"},
    {T::HoldsControlCharacters, "holds control characters", "含有控制字符"},
    {T::YearLineMissing, "the year line is missing", "缺少 year 行"},
    {T::DataTooLarge, "the data is too large", "数据过大"},
    {T::NotJson, "not valid JSON", "不是有效的 JSON"},
    {T::JsonNotObject, "the JSON's outermost value must be an object", "JSON 的最外层应为对象"},
    {T::IntegerYearMissing, "the integer year is missing", "缺少整数 year"},
    {T::PapersNotArray, "papers must be an array", "papers 应为数组"},
    {T::TooManyPapers, "too many papers (%1 at most)", "papers 过多（最多 %1 项）"},
    {T::DaysArrayMissing, "the array days is missing", "缺少数组 days"},
    {T::NotRegularFileNoLinks, "not a regular file (symbolic links are not read)", "不是普通文件（符号链接不被读取）"},
    {T::CannotReadBecause, "cannot be read: %1", "无法读取：%1"},
    {T::ProblemOfFile, "%1: %2", "%1：%2"},
    {T::WrittenFileUnreadable, "the written file cannot be read back (%1); nothing was changed",
     "写成的文件无法读回（%1），未作改动"},
    {T::WrittenFileDiffers, "the written file reads back differently; nothing was changed",
     "写成的文件读回的内容不同，未作改动"},
    {T::UpdateCancelled, "the program ended; the update was cancelled", "程序结束，更新已取消"},
    {T::NoConnection, "no connection to the server", "无法连接服务器"},
    {T::ServerNotFound, "server not found (its name cannot be resolved)", "找不到服务器（名称无法解析）"},
    {T::CertificateRefused, "the server's certificate was refused", "服务器的证书未通过检查"},
    {T::RedirectRefused, "the server's redirect was refused (to an http address, or too many)",
     "服务器的转向未被接受（转向 http 地址或转向过多）"},
    {T::CannotFetch, "the data cannot be fetched", "无法取得数据"},
    {T::CannotFetchBecause, "the data cannot be fetched: %1", "无法取得数据：%1"},
    {T::ServerAnsweredHttp, "the server answered HTTP %1", "服务器答复 HTTP %1"},
    {T::DataOverKilobytes, "the data is larger than %1 KB", "数据超过 %1 KB"},
    {T::TimedOut, "timed out", "超时"},
    {T::NotHttpAddress, "the address is not an http or https address", "地址不是 http 或 https 地址"},
    {T::InvalidData, "invalid data: %1", "数据无效：%1"},
    {T::CannotWriteFile, "cannot write %1: %2", "无法写入 %1：%2"},
    {T::SourceWithoutYear, "the source address holds no {year}", "来源地址中没有 {year}"},
    {T::SourceNotHttp, "the source address is not an http or https address", "来源地址不是 http 或 https 地址"},
    {T::YearInServerName, "{year} may not stand in the server's name", "{year} 不能出现在服务器名中"},
    {T::YearNotInRange, "the year lies outside 1901 to 2050", "年份不在 1901 至 2050 年之内"},
    {T::YearUpdated, "%1: updated (%2 days)", "%1年：已更新（%2 天）"},
    {T::YearNotPublished, "%1: not yet published; nothing was changed", "%1年：尚未发布，未作改动"},
    {T::YearNotUpdated, "%1: not updated: %2", "%1年：未更新：%2"},
}};

static_assert(platform::InEnumerationOrder(kTexts));

}  // namespace

std::string Say(HolidayText text, std::initializer_list<std::string_view> arguments) {
    return platform::Say(kTexts, text, arguments);
}

std::string_view EnglishText(HolidayText text) { return platform::FormsOf(kTexts, text).english; }

std::string_view ChineseText(HolidayText text) { return platform::FormsOf(kTexts, text).chinese; }

}  // namespace qelmora::holidays
