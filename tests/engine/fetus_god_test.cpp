#include "engine/fetus_god.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace qelmora {
namespace {

// The stem's part of the house (甲己 门, 乙庚 碓磨, 丙辛 厨灶, 丁壬 仓库, 戊癸 房床) and the
// branch's (子午 碓, 丑未 厕, 寅申 炉, 卯酉 门, 辰戌 栖, 巳亥 床).
const char* StemPart(int stem) {
    const char* parts[] = {"门", "碓磨", "厨灶", "仓库", "房床"};
    return parts[stem % 5];
}
const char* BranchPart(int branch) {
    const char* parts[] = {"碓", "厕", "炉", "门", "栖", "床"};
    return parts[branch % 6];
}

// Where the god stays, in the order it walks through them over the sixty days.
const std::vector<std::string> kWalk{"外东南", "外正南", "外西南", "外正西", "外西北", "外正北", "房内北", "房内中",
                                     "房内南", "房内西", "房内东", "房内中", "外东北", "外正东", "外东南"};

// Every place ends in three characters saying where: 外东南, 房内北.
std::string WhereOf(std::string_view place) { return std::string(place.substr(place.size() - 3 * 3)); }

TEST(FetusGod, SixtyDistinctPlacesOfTheStemsAndBranchesParts) {
    std::set<std::string_view> places;
    std::vector<std::string> walk;
    for (int index = 0; index < 60; ++index) {
        const StemBranch day = StemBranchAt(index);
        const std::string place(FetusGodPlace(day));
        places.insert(FetusGodPlace(day));
        EXPECT_NE(place.find(StemPart(day.stem)), std::string::npos) << index << " " << place;
        EXPECT_NE(place.find(BranchPart(day.branch)), std::string::npos) << index << " " << place;
        const std::string where = WhereOf(place);
        if (walk.empty() || walk.back() != where) walk.push_back(where);
    }
    EXPECT_EQ(places.size(), 60u);
    EXPECT_EQ(walk, kWalk);
    EXPECT_EQ(FetusGodPlace({1, 1}), "碓磨厕外东南");
}

}  // namespace
}  // namespace qelmora
