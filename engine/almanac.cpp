#include "engine/almanac.hpp"

#include <array>
#include <string_view>

#include "engine/utf8_list.hpp"

namespace qelmora {
namespace {

// Advice texts numbered 1 to 12 in the order 开 闭 建 除 满 平 定 执 破 危 成 收. The items are
// written in simplified characters, as the rest of the calendar is, and separated by a comma
// throughout (the printed almanac mixed in traditional forms and full stops).
constexpr std::array<std::string_view, 12> kOfficerAdvice{
    " 开日  宜：疗病,结婚,交易,入仓,求职\n       忌：安葬,动土,针灸",
    " 闭日  宜：祭祀,交易,收财,安葬\n       忌：宴会,安床,出行,嫁娶,移徙",
    " 建日  宜：出行,上任,会友,上书,见工\n       忌：动土,开仓,嫁娶,纳采",
    " 除日  宜：除服,疗病,出行,拆卸,入宅\n       忌：求官,上任,开张,搬家,探病",
    " 满日  宜：祈福,祭祀,结亲,开市,交易\n       忌：服药,求医,栽种,动土,迁移",
    " 平日  宜：祭祀,修坟,涂泥,余事勿取\n       忌：移徙,入宅,嫁娶,开市,安葬",
    " 定日  宜：交易,立券,会友,签约,纳畜\n       忌：种植,置业,卖田,掘井,造船",
    " 执日  宜：祈福,祭祀,求子,结婚,立约\n       忌：开市,交易,搬家,远行",
    " 破日  日值月破 大事不宜",
    " 危日  宜：经营,交易,求官,纳畜,动土\n       忌：登高,行船,安床,入宅,博彩",
    " 成日  宜：祈福,入学,开市,求医,成服\n       忌：词讼,安门,移徙",
    " 收日  宜：祭祀,求财,签约,嫁娶,订盟\n       忌：开市,安床,安葬,入宅,破土",
};

struct Festival {
    std::uint16_t month;
    std::uint16_t day;
    std::string_view name;
};

constexpr std::array<Festival, 12> kFestivals{{
    {1, 1, "元旦"},
    {2, 14, "情人节"},
    {3, 8, "妇女节"},
    {3, 12, "植树节"},
    {4, 4, "清明节"},
    {5, 1, "劳动节"},
    {5, 4, "青年节"},
    {6, 1, "儿童节"},
    {7, 1, "党生日"},
    {8, 1, "建军节"},
    {9, 10, "教师节"},
    {10, 1, "国庆节"},
}};

}  // namespace

std::string DayOfficerAdvice(int monthBranchIndex, int dayBranchIndex) {
    if (monthBranchIndex < 0 || monthBranchIndex > 12 || dayBranchIndex < 0 || dayBranchIndex > 12) return {};
    const int number = detail::Modulo(dayBranchIndex - monthBranchIndex, 12) + 1;
    return std::string(kOfficerAdvice[static_cast<std::size_t>(number - 1)]);
}

std::string SolarFestivalName(int month, int day) {
    for (const Festival& festival : kFestivals) {
        if (festival.month == month && festival.day == day) return std::string(festival.name);
    }
    return "无";
}

}  // namespace qelmora
