#include "cli/terminal_texts.hpp"

#include <array>

#include "platform/message_language.hpp"

namespace qelmora::cli {
namespace {

constexpr platform::TextTable<Text, kTextCount> kTexts{{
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
    // The month grid's line when the current or the next year has no schedule loaded: the
    // window's notice, with the terminal's way to update.
    {Text::ScheduleNotLoadedNotice, "The holiday schedule of %1 is not loaded; update it with qelmora-cal holidays update.",
     "尚未载入%1年的节假日安排，可用 qelmora-cal holidays update 更新。"},
    {Text::Usage,
    "Usage:\n"
    "  qelmora-cal                    this month as a grid\n"
    "  qelmora-cal YEAR MONTH         that month (YEAR 1901-2050, MONTH 1-12)\n"
    "  --no-traditional               with either grid: leave out the traditional festivals\n"
    "  --no-holidays                  with either grid: leave out the badges of the official days off\n"
    "                                 and adjusted working days\n"
    "  qelmora-cal day YYYY-MM-DD     that day as the calendar window's detail panel shows it, then its\n"
    "                                 almanac as the almanac window shows it\n"
    "  qelmora-cal --tsv FROM TO      one tab-separated line per date, FROM and TO as YYYY-MM-DD\n"
    "                                 within 1901-01-01 to 2050-12-31, inclusive\n"
    "  qelmora-cal reminders [FILE]   the reminders of FILE (UserInfo.ini), else of the program's own\n"
    "                                 file, one tab-separated line each: key, kind, hour code, note\n"
    "  qelmora-cal reminders add YYYY-MM-DD --solar|--lunar --hour all|10|12|17 NOTE\n"
    "                                 save the date's reminder, as the reminder editor does\n"
    "  qelmora-cal reminders delete YYYY-MM-DD --solar|--lunar\n"
    "                                 delete the date's reminder of that kind\n"
    "  qelmora-cal reminders next [N] the next N reminders from today (10 when N is omitted), one\n"
    "                                 tab-separated line each: date, key, kind, hour code, note\n"
    "  qelmora-cal ics [--from YEAR] [--years N] [-o OUT] [--holidays] [--festivals] [--terms]\n"
    "                                 the reminders of N years from YEAR (this year, 10 years) as an\n"
    "                                 iCalendar file for phone and web calendars, to OUT or the output;\n"
    "                                 with all-day events for the official days off and adjusted working\n"
    "                                 days, the festivals and the solar terms as asked\n"
    "  qelmora-cal holidays [YEAR]    the official holiday schedule of YEAR (this year) as it is used\n"
    "  qelmora-cal holidays import FILE\n"
    "                                 check FILE (the common per-year JSON or the program's own format)\n"
    "                                 and install it into the user's holiday folder\n"
    "  qelmora-cal holidays update [--source TEMPLATE] [--timeout SECONDS] [YEAR...]\n"
    "                                 fetch the schedules of the years (this and the next) from TEMPLATE,\n"
    "                                 a URL in which {year} stands for the year, and install them\n"
    "  qelmora-cal --help             this text\n"
    "\n"
    "add, delete, next and ics work on the program's own reminder file, or on FILE with --file FILE.\n"
    "\n"
    "The user's holiday folder ($XDG_DATA_HOME/Qelmora/holidays, %APPDATA%\\Qelmora\\holidays) holds\n"
    "one YYYY.txt a year; its files take precedence over the ones installed with the program.\n"
    "\n"
    "Exit status: 0 on success, 1 when the output cannot be written, 2 on a wrong argument, a date\n"
    "outside 1901-2050, a reminder the editor would refuse (with its message), a reminder file\n"
    "that cannot be read or written, a holiday file refused by import (with the reason), or an\n"
    "update in which a year failed (each named).\n",
    "用法：\n"
    "  qelmora-cal                    本月的月历\n"
    "  qelmora-cal 年 月              该月的月历（年 1901-2050，月 1-12）\n"
    "  --no-traditional               用于月历：不列出传统节日\n"
    "  --no-holidays                  用于月历：不标出法定假日的“休”和调休上班日的“班”\n"
    "  qelmora-cal day YYYY-MM-DD     该日的信息（与万年历窗口的详情栏相同），以及该日的黄历\n"
    "                                 （与黄历窗口相同）\n"
    "  qelmora-cal --tsv 起 止        每个日期一行、以制表符分隔的数据；起、止为 1901-01-01 至\n"
    "                                 2050-12-31 之间 YYYY-MM-DD 形式的日期，包括两端\n"
    "  qelmora-cal reminders [文件]   列出文件（UserInfo.ini）中的提醒，未给出时为程序自己的提醒\n"
    "                                 文件；每条一行，以制表符分隔：键、种类、时刻代码、备注\n"
    "  qelmora-cal reminders add YYYY-MM-DD --solar|--lunar --hour all|10|12|17 备注\n"
    "                                 保存该日的提醒，与提醒编辑窗口相同\n"
    "  qelmora-cal reminders delete YYYY-MM-DD --solar|--lunar\n"
    "                                 删除该日该种类的提醒\n"
    "  qelmora-cal reminders next [N] 从今天起的 N 条提醒（未给出 N 时为 10 条），每条一行，以\n"
    "                                 制表符分隔：日期、键、种类、时刻代码、备注\n"
    "  qelmora-cal ics [--from 年] [--years N] [-o 输出文件] [--holidays] [--festivals] [--terms]\n"
    "                                 从该年起（默认今年）N 年（默认 10 年）的提醒，写成供手机和\n"
    "                                 网页日历导入的 iCalendar 文件，写入输出文件或标准输出；按所给\n"
    "                                 选项加入法定假日和调休上班日、节日、节气的全天事件\n"
    "  qelmora-cal holidays [年]      该年（默认今年）所用的法定节假日安排\n"
    "  qelmora-cal holidays import 文件\n"
    "                                 检查文件（常见的每年一个的 JSON 格式或程序自己的格式），\n"
    "                                 并安装到用户的节假日文件夹\n"
    "  qelmora-cal holidays update [--source 模板] [--timeout 秒数] [年...]\n"
    "                                 从模板（一个网址，其中的 {year} 代表年份）取得各年（默认今年\n"
    "                                 和明年）的安排并安装\n"
    "  qelmora-cal --help             本说明\n"
    "\n"
    "add、delete、next 和 ics 使用程序自己的提醒文件，或用 --file 文件 指定的文件。\n"
    "\n"
    "用户的节假日文件夹（$XDG_DATA_HOME/Qelmora/holidays，%APPDATA%\\Qelmora\\holidays）中每年\n"
    "一个 YYYY.txt；其中的文件优先于随程序安装的文件。\n"
    "\n"
    "退出状态：成功为 0；输出无法写出为 1；参数有误、日期不在 1901-2050 年之内、提醒编辑窗口\n"
    "也会拒绝的提醒（附其消息）、提醒文件无法读写、import 拒绝的节假日文件（附原因），或更新中\n"
    "有年份失败（逐一列出）时为 2。\n"},
}};

static_assert(platform::InEnumerationOrder(kTexts));

}  // namespace

std::string Say(Text text, std::initializer_list<std::string_view> arguments) {
    return platform::Say(kTexts, text, arguments);
}

std::string_view EnglishText(Text text) { return platform::FormsOf(kTexts, text).english; }

std::string_view ChineseText(Text text) { return platform::FormsOf(kTexts, text).chinese; }

}  // namespace qelmora::cli
