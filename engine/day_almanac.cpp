#include "engine/day_almanac.hpp"

#include "engine/day_clash.hpp"
#include "engine/fetus_god.hpp"
#include "engine/god_directions.hpp"
#include "engine/lunar_mansion.hpp"
#include "engine/nayin.hpp"
#include "engine/pengzu_taboos.hpp"
#include "engine/pentads.hpp"

namespace qelmora {

DayAlmanac DayAlmanacOf(SolarDate date) {
    DayAlmanac almanac;
    almanac.dayStemBranch = DayStemBranch(date);
    almanac.yearStemBranch = YearStemBranch(date);
    almanac.monthBranch = SolarMonthBranch(date);
    almanac.dayNayin = NayinName(almanac.dayStemBranch);
    almanac.yearNayin = NayinName(almanac.yearStemBranch);
    const DayClash clash = ClashOf(almanac.dayStemBranch);
    almanac.clash = ClashText(clash);
    almanac.sha = ShaText(clash);
    almanac.pengZu = PengZuTaboos(almanac.dayStemBranch);
    almanac.dayGod = PathGodOf(almanac.monthBranch, almanac.dayStemBranch.branch);
    const LunarMansion mansion = LunarMansionOf(date);
    almanac.mansion = mansion.name;
    almanac.mansionLuck = MansionLuckName(mansion);
    almanac.fetusGod = FetusGodPlace(almanac.dayStemBranch);
    almanac.joyGod = JoyGodDirection(almanac.dayStemBranch.stem);
    almanac.wealthGod = WealthGodDirection(almanac.dayStemBranch.stem);
    almanac.pentad = PentadOf(date);
    almanac.hours = TwelveHoursOf(almanac.dayStemBranch);
    return almanac;
}

}  // namespace qelmora
