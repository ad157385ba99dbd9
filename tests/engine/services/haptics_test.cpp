#include "engine/services/haptics.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::HapticType;

const std::vector<HapticType> kAllKinds{HapticType::Selection, HapticType::Success, HapticType::Failure,
                                        HapticType::MediumImpact};

TEST(Haptics, RecordsEveryRequest) {
    engine::Haptics haptics;
    for (HapticType type : kAllKinds) haptics.Play(type);
    haptics.Play(HapticType::Selection);
    auto expected = kAllKinds;
    expected.push_back(HapticType::Selection);
    EXPECT_EQ(haptics.Played(), expected);
    haptics.ClearPlayed();
    EXPECT_TRUE(haptics.Played().empty());
}

}  // namespace
