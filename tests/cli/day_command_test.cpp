#include "cli/day_command.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qelmora::cli {
namespace {

TEST(DayCommand, PrintsTheDetailPanelTopToBottom) {
    struct Row {
        Date date;
        std::string text;
    };
    const std::vector<Row> rows{
        {{2012, 3, 8},
         "2012年3月 星期四\n8\n癸卯月 戊辰日\n壬辰龙年 二月 十六\n 九九第五天\n"
         " 除日  宜：除服,疗病,出行,拆卸,入宅\n       忌：求官,上任,开张,搬家,探病\n"},
        {{2012, 2, 2},  // before 立春: the year name and month of the year before
         "2012年2月 星期四\n2\n辛丑月 癸巳日\n辛卯兔年 正月 十一\n 五九第六天\n"
         " 定日  宜：交易,立券,会友,签约,纳畜\n       忌：种植,置业,卖田,掘井,造船\n"},
        {{2012, 5, 1},  // neither term nor seasonal text: the term line is one blank; a one-line advice
         "2012年5月 星期二\n1\n甲辰月 壬戌日\n壬辰龙年 四月 十一\n \n 破日  日值月破 大事不宜\n"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(RenderDayDetail(row.date), row.text) << row.date.year << "-" << row.date.month << "-" << row.date.day;
    }
}

}  // namespace
}  // namespace qelmora::cli
