#include "cli/terminal_texts.hpp"

#include <array>
#include <vector>

#include "platform/message_language.hpp"

namespace qelmora::cli {
namespace {

struct TextForms {
    Text text;
    std::string_view english;
    std::string_view chinese;
};

constexpr std::array<TextForms, kTextCount> kTexts{{
    {Text::TryHelp, "Try 'qelmora-cal --help'.", "用法见 'qelmora-cal --help'。"},
    {Text::YearRange, "the year must be a number from 1901 to 2050: '%1'", "年份应为 1901 至 2050 的数字：'%1'"},
    {Text::MonthRange, "the month must be a number from 1 to 12: '%1'", "月份应为 1 至 12 的数字：'%1'"},
    {Text::NotADate, "not a date YYYY-MM-DD within 1901-01-01 to 2050-12-31: '%1'",
     "不是 1901-01-01 至 2050-12-31 之间 YYYY-MM-DD 形式的日期：'%1'"},
    {Text::DateOutsideCalendar, "the computer's date lies outside the years 1901-2050",
     "计算机的日期不在 1901 至 2050 年之内"},
    {Text::DateOutsideGiveYears, "the computer's date lies outside the years 1901-2050: give the years",
     "计算机的日期不在 1901 至 2050 年之内：请给出年份"},
    {Text::DateOutsideGiveFrom, "the computer's date lies outside the years 1901-2050: give --from YEAR",
     "计算机的日期不在 1901 至 2050 年之内：请用 --from 给出年份"},
    {Text::FirstDateAfterSecond, "the first date comes after the second", "第一个日期在第二个日期之后"},
    {Text::UnexpectedArguments, "unexpected arguments", "多余的参数"},
    {Text::UnexpectedArgument, "unexpected argument '%1'", "多余的参数 '%1'"},
    {Text::UnknownOption, "unknown option '%1'", "未知的选项 '%1'"},
    {Text::NeedsValue, "%1 needs a value", "%1 后面应有一个值"},
    {Text::GivenTwice, "%1 is given twice", "%1 给出了两次"},
    {Text::NoTraditionalWithGridOnly, "--no-traditional goes with a month grid only", "--no-traditional 只用于月历"},
    {Text::NoHolidaysWithGridOnly, "--no-holidays goes with a month grid only", "--no-holidays 只用于月历"},
    {Text::TsvTakesTwoDates, "--tsv takes two dates", "--tsv 需要两个日期"},
    {Text::DayTakesOneDate, "day takes one date", "day 需要一个日期"},
    {Text::CannotWriteOutput, "cannot write the output", "无法写出输出"},
    {Text::HolidaysTakesOneYear, "holidays takes at most one year", "holidays 最多接受一个年份"},
    {Text::PassedOver, "passed over %1", "已略过 %1"},
    {Text::NoScheduleLoaded,
     "no holiday schedule of %1 is loaded; 'qelmora-cal holidays update' fetches it, 'qelmora-cal holidays import "
     "FILE' installs one",
     "没有 %1 年的节假日安排；'qelmora-cal holidays update' 可以取得，'qelmora-cal holidays import 文件' 可以安装"},
    {Text::NoSuchFile, "no such file", "文件不存在"},
    {Text::FolderNotFile, "a folder, not a file", "这是文件夹，不是文件"},
    {Text::NotRegularFile, "not a regular file", "不是普通文件"},
    {Text::LargerThanKilobytes, "larger than %1 KB", "大于 %1 KB"},
    {Text::ImportTakesOneFile, "import takes one file", "import 需要一个文件"},
    {Text::CannotRead, "cannot read %1: %2", "无法读取 %1：%2"},
    {Text::NoValidSchedule, "%1 is no valid holiday schedule: %2; nothing was installed",
     "%1 不是有效的节假日安排：%2；未安装任何内容"},
    {Text::ListsNoDays, "%1 lists no days of %2 (not yet published); nothing was installed",
     "%1 没有列出 %2 年的日期（尚未发布）；未安装任何内容"},
    {Text::NoUserFolder, "there is no user data folder to install into", "没有可写入的用户数据目录，无法安装"},
    {Text::CannotWrite, "cannot write %1: %2", "无法写入 %1：%2"},
    {Text::InstalledSchedule, "installed the holiday schedule of %1 (%2 days) as %3",
     "已安装 %1 年的节假日安排（%2 天），保存为 %3"},
    {Text::TimeoutRange, "--timeout takes a number of seconds from 1 to 600: '%1'", "--timeout 应为 1 至 600 的秒数：'%1'"},
    {Text::SourceUnusable, "the source '%1' cannot be used: %2", "来源 '%1' 不可用：%2"},
    {Text::NotUpdated, "not updated: %1", "未更新：%1"},
    {Text::SolarOrLunar, "a reminder is either --solar or --lunar", "提醒只能是 --solar（阳历）或 --lunar（阴历）之一"},
    {Text::AddTakesDateAndNote, "add takes a date YYYY-MM-DD and a note", "add 需要一个 YYYY-MM-DD 日期和一条备注"},
    {Text::AddTakesOneNote, "add takes one note: quote it when it holds blanks", "add 只接受一条备注：含有空白时请加引号"},
    {Text::NoteNotUtf8, "the note is not UTF-8 text", "备注不是 UTF-8 文本"},
    {Text::SavedReminder, "saved the %1 reminder %2 in %3", "已保存%1提醒 %2，写入 %3"},
    {Text::DeletedReminder, "deleted the %1 reminder %2 from %3", "已删除%1提醒 %2，取自 %3"},
    {Text::NoReminderToDelete, "%1 has no %2 reminder (%3); nothing was deleted", "%1 没有%2提醒（%3）；未删除任何内容"},
    {Text::DeleteTakesOneDate, "delete takes one date YYYY-MM-DD", "delete 需要一个 YYYY-MM-DD 日期"},
    {Text::NextTakesOneCount, "next takes at most one count", "next 最多接受一个数目"},
    {Text::CountRange, "the count must be a number from 1 to %1: '%2'", "数目应为 1 至 %1 的数字：'%2'"},
    {Text::YearsRange, "--years takes a number from 1 to %1: '%2'", "--years 应为 1 至 %1 的数字：'%2'"},
    {Text::RemindersTakesOneFile, "reminders takes at most one file", "reminders 最多接受一个文件"},
    {Text::SolarKind, "solar", "阳历"},
    {Text::LunarKind, "lunar", "阴历"},
    {Text::UndecodableLine,
     "warning: %1: line %2 is not text in the file's encoding (GBK or UTF-8) and not listed; the file keeps it as it is",
     "警告：%1：第 %2 行不是文件编码（GBK 或 UTF-8）的文本，未列出；文件中的这一行保持原样"},
    {Text::UndecodableLines,
     "warning: %1: lines %2 are not text in the file's encoding (GBK or UTF-8) and not listed; the file keeps them as "
     "they are",
     "警告：%1：第 %2 行不是文件编码（GBK 或 UTF-8）的文本，未列出；文件中的这些行保持原样"},
}};

const TextForms& FormsOf(Text text) { return kTexts[static_cast<std::size_t>(text)]; }

std::string Filled(std::string_view form, std::initializer_list<std::string_view> arguments) {
    const std::vector<std::string_view> values(arguments);
    std::string text;
    for (std::size_t i = 0; i < form.size(); ++i) {
        const bool placeholder = form[i] == '%' && i + 1 < form.size() && form[i + 1] >= '1' && form[i + 1] <= '9';
        const std::size_t index = placeholder ? static_cast<std::size_t>(form[i + 1] - '1') : 0;
        if (placeholder && index < values.size()) {
            text.append(values[index]);
            ++i;
        } else {
            text += form[i];
        }
    }
    return text;
}

}  // namespace

std::string Say(Text text, std::initializer_list<std::string_view> arguments) {
    const TextForms& forms = FormsOf(text);
    return Filled(platform::InMessageLanguage(forms.english, forms.chinese), arguments);
}

std::string_view EnglishText(Text text) { return FormsOf(text).english; }

std::string_view ChineseText(Text text) { return FormsOf(text).chinese; }

}  // namespace qelmora::cli
