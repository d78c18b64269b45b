#include "holidays/holiday_file_format.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "holidays/holiday_checks.hpp"
#include "holidays/holiday_texts.hpp"

namespace qelmora::holidays {
namespace {

constexpr std::string_view kOffWord = "off";
constexpr std::string_view kWorkWord = "work";
constexpr std::size_t kMaxDays = 400;
// How much of a line that cannot be read its message quotes.
constexpr std::size_t kQuotedCharacters = 20;
// How much of the source's address or path the header comment of a written file names.
constexpr std::size_t kMaxOriginCharacters = 200;

ScheduleRead Problem(std::string problem) { return {std::nullopt, std::move(problem)}; }

std::string LineProblem(int number, std::string_view problem) {
    return Say(HolidayText::ProblemOfLine, {std::to_string(number), problem});
}

std::optional<int> ParseYearWord(std::string_view text) {
    if (text.size() != 4 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    return std::stoi(std::string(text));
}

// A valid schedule, or the first problem of it; the year also against the expected one.
ScheduleRead Checked(HolidayYear year, std::optional<int> expectedYear) {
    if (expectedYear && year.year != *expectedYear) {
        return Problem(Say(HolidayText::DataOfAnotherYear, {std::to_string(year.year), std::to_string(*expectedYear)}));
    }
    if (year.days.size() > kMaxDays) return Problem(Say(HolidayText::TooManyDays));
    if (auto problem = ScheduleProblem(year)) return Problem(std::move(*problem));
    return {std::move(year), {}};
}

bool HasControlCharacters(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && c != '\t') || byte == 0x7F;
    });
}

std::optional<std::string> ParseTextLine(std::string_view line, HolidayYear& year, bool& yearSeen) {
    const std::size_t space = line.find(' ');
    const std::string_view word = line.substr(0, space);
    const std::string_view rest = space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
    if (word == "year") {
        if (yearSeen) return Say(HolidayText::YearLineTwice);
        const auto number = ParseYearWord(rest);
        if (!number) return Say(HolidayText::YearLineNeedsYear);
        year.year = *number;
        yearSeen = true;
        return std::nullopt;
    }
    if (word == "notice") {
        if (auto problem = NoticeProblem(rest)) return problem;
        if (year.notices.size() == kMaxNotices) return Say(HolidayText::TooManyNotices, {std::to_string(kMaxNotices)});
        year.notices.emplace_back(rest);
        return std::nullopt;
    }
    const auto date = ParseIsoDate(word);
    if (!date) return Say(HolidayText::UnrecognisedLine, {QuotedPart(line, kQuotedCharacters)});
    if (!yearSeen) return Say(HolidayText::DateBeforeYearLine);
    const std::size_t kindEnd = rest.find(' ');
    const std::string_view kind = rest.substr(0, kindEnd);
    if (kind != kOffWord && kind != kWorkWord) return Say(HolidayText::OffOrWorkExpected);
    if (kindEnd == std::string_view::npos) return Say(HolidayText::HolidayNameMissing);
    year.days.push_back({*date, kind == kOffWord ? DayKind::Off : DayKind::Work, std::string(rest.substr(kindEnd + 1))});
    return std::nullopt;
}

std::string NoticeOfPaper(const nlohmann::json& paper) {
    if (!paper.is_string()) throw std::invalid_argument(Say(HolidayText::PaperNotText));
    std::string text = paper.get<std::string>();
    if (const auto problem = NoticeProblem(text)) throw std::invalid_argument(Say(HolidayText::ProblemInPapers, {*problem}));
    return text;
}

HolidayDay DayOfJson(const nlohmann::json& entry, std::size_t index) {
    const std::string where = Say(HolidayText::DaysItem, {std::to_string(index + 1)});
    if (!entry.is_object()) throw std::invalid_argument(Say(HolidayText::ItemNotObject, {where}));
    const auto name = entry.find("name");
    const auto date = entry.find("date");
    const auto off = entry.find("isOffDay");
    if (name == entry.end() || !name->is_string()) throw std::invalid_argument(Say(HolidayText::ItemWithoutName, {where}));
    if (date == entry.end() || !date->is_string()) throw std::invalid_argument(Say(HolidayText::ItemWithoutDate, {where}));
    if (off == entry.end() || !off->is_boolean()) throw std::invalid_argument(Say(HolidayText::ItemWithoutOffDay, {where}));
    const auto parsed = ParseIsoDate(date->get<std::string>());
    if (!parsed) throw std::invalid_argument(Say(HolidayText::ItemDateInvalid, {where}));
    return {*parsed, off->get<bool>() ? DayKind::Off : DayKind::Work, name->get<std::string>()};
}

}  // namespace

ScheduleRead ParseHolidayText(std::string_view text, std::optional<int> expectedYear) {
    if (text.size() > kMaxScheduleBytes) return Problem(Say(HolidayText::FileTooLarge));
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    HolidayYear year;
    bool yearSeen = false;
    int number = 0;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++number;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        if (HasControlCharacters(line)) return Problem(LineProblem(number, Say(HolidayText::HoldsControlCharacters)));
        if (const auto problem = ParseTextLine(line, year, yearSeen)) return Problem(LineProblem(number, *problem));
        if (year.days.size() > kMaxDays) return Problem(Say(HolidayText::TooManyDays));
    }
    if (!yearSeen) return Problem(Say(HolidayText::YearLineMissing));
    return Checked(std::move(year), expectedYear);
}

ScheduleRead ParseHolidayJson(std::string_view text, std::optional<int> expectedYear) {
    if (text.size() > kMaxScheduleBytes) return Problem(Say(HolidayText::DataTooLarge));
    const nlohmann::json document = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (document.is_discarded()) return Problem(Say(HolidayText::NotJson));
    if (!document.is_object()) return Problem(Say(HolidayText::JsonNotObject));
    HolidayYear year;
    try {
        const auto number = document.find("year");
        if (number == document.end() || !number->is_number_integer()) return Problem(Say(HolidayText::IntegerYearMissing));
        // An unsigned number above the largest signed one reads back as a negative one: the
        // number is judged and named as the document wrote it.
        const bool inRange = number->is_number_unsigned() ? number->get<unsigned long long>() <= 9999
                                                          : number->get<long long>() >= 0 && number->get<long long>() <= 9999;
        const int value = inRange ? static_cast<int>(number->get<long long>()) : 0;
        if (!IsScheduleYear(value)) return Problem(Say(HolidayText::YearOutsideRange, {QuotedPart(number->dump(), 24)}));
        year.year = value;
        if (const auto papers = document.find("papers"); papers != document.end()) {
            if (!papers->is_array()) return Problem(Say(HolidayText::PapersNotArray));
            if (papers->size() > kMaxNotices) return Problem(Say(HolidayText::TooManyPapers, {std::to_string(kMaxNotices)}));
            for (const auto& paper : *papers) year.notices.push_back(NoticeOfPaper(paper));
        }
        const auto days = document.find("days");
        if (days == document.end() || !days->is_array()) return Problem(Say(HolidayText::DaysArrayMissing));
        if (days->size() > kMaxDays) return Problem(Say(HolidayText::TooManyDays));
        for (std::size_t i = 0; i < days->size(); ++i) year.days.push_back(DayOfJson((*days)[i], i));
    } catch (const std::exception& error) {
        return Problem(error.what());
    }
    std::stable_sort(year.days.begin(), year.days.end(),
                     [](const HolidayDay& a, const HolidayDay& b) { return a.date < b.date; });
    return Checked(std::move(year), expectedYear);
}

ScheduleRead ParseHolidaySchedule(std::string_view text, std::optional<int> expectedYear) {
    std::string_view body = text;
    if (body.substr(0, 3) == "\xEF\xBB\xBF") body.remove_prefix(3);
    const std::size_t first = body.find_first_not_of(" \t\r\n");
    if (first != std::string_view::npos && body[first] == '{') return ParseHolidayJson(body, expectedYear);
    return ParseHolidayText(text, expectedYear);
}

std::string FormatHolidayText(const HolidayYear& year, std::string_view origin) {
    std::string text = "# " + std::to_string(year.year) + "年节假日安排";
    if (!origin.empty()) {
        text.append("，取自 ").append(QuotedPart(origin, kMaxOriginCharacters));
    }
    text.append("\nyear ").append(std::to_string(year.year)).append("\n");
    for (const std::string& notice : year.notices) text.append("notice ").append(notice).append("\n");
    for (const HolidayDay& day : year.days) {
        text.append(IsoDate(day.date))
            .append(" ")
            .append(day.kind == DayKind::Off ? kOffWord : kWorkWord)
            .append(" ")
            .append(day.name)
            .append("\n");
    }
    return text;
}

}  // namespace qelmora::holidays
