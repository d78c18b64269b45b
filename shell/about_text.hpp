#pragma once

#include <string_view>

// The text of the about box: the version history and a short description, wrapped by hand.
namespace qelmora {

inline constexpr std::string_view kAboutCaption = "关于  Qelmora";
inline constexpr std::string_view kAboutCloseCaption = "返   回";

inline constexpr std::string_view kAboutText =
    "2012.03.08   v2.1  增加了日期提醒功能，只需要在日期\n"
    "                   上面双击鼠标，就可以出现提醒内容\n"
    "                   设置对话框，保存和删除提醒。\n"
    "2012.02.11   v1.2  更改了三伏天算法的错误\n"
    "2012.02.09   v1.1  增加黄历禁忌的算法\n"
    "2012.02.02   v1.0  完成基本功能\n"
    "\n"
    "说明：\n"
    "    软件可以查询1901年到2050年间的阴阳历，包括天干\n"
    "地支年月日的内容，还有三伏和数九的具体日期。\n"
    "    写这个软件，学到了很多古老的中国文化，时间仓促，\n"
    "难免有错误之处，还请大家提出修改意见，以便进一步完\n"
    "善。我的邮箱：\n"
    "             author@example.com\n"
    "             calendar@example.com\n"
    "             feedback@example.com\n"
    "\n"
    "\n";

}  // namespace qelmora
