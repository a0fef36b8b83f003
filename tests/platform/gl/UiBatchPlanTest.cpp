#include <gtest/gtest.h>

#include <vector>

#include "platform/gl/UiBatchPlan.h"

using platform::UiBatchPlan;

namespace {

// Two kinds of item, as a HUD has them: translucent panels and the labels on them.
constexpr uint64_t kPanel = 1, kLabel = 2;

TEST(UiBatchPlanTest, PanelsAndLabelsApartShareTwoDrawsOverlapsKeepTheirOrder) {
    UiBatchPlan plan;
    // Three panels across the top, each with its label on it, in list order.
    std::vector<size_t> got;
    for (float x : {0.0f, 200.0f, 400.0f}) {
        got.push_back(plan.place(kPanel, {x, 600, x + 150, 660}));
        got.push_back(plan.place(kLabel, {x + 10, 610, x + 140, 650}));
    }
    EXPECT_EQ(got, (std::vector<size_t>{0, 1, 0, 1, 0, 1}));
    EXPECT_EQ(plan.batches(), 2u);
    // A panel laid over an earlier label must be drawn after it: a third batch, and a label
    // on that panel a fourth, after its panel.
    EXPECT_EQ(plan.place(kPanel, {20, 620, 60, 640}), 2u);
    EXPECT_EQ(plan.place(kLabel, {25, 625, 55, 635}), 3u);
    // Far from all of them, a panel still joins the first panel batch.
    EXPECT_EQ(plan.place(kPanel, {900, 10, 1000, 40}), 0u);
    EXPECT_EQ(plan.kind(2), kPanel);
    EXPECT_EQ(plan.kind(3), kLabel);
}

TEST(UiBatchPlanTest, ItemsThatOnlyTouchAreKeptInOrderAndClearStartsAgain) {
    UiBatchPlan plan;
    EXPECT_EQ(plan.place(kLabel, {0, 0, 100, 20}), 0u);
    EXPECT_EQ(plan.place(kPanel, {200, 0, 300, 20}), 1u);
    // Shares the panel's edge at x = 300: it may not go back into the first label batch.
    EXPECT_EQ(plan.place(kLabel, {300, 0, 350, 20}), 2u);
    EXPECT_EQ(plan.place(kLabel, {303, 30, 350, 50}), 0u) << "clear of the panel";
    plan.clear();
    EXPECT_EQ(plan.batches(), 0u);
    EXPECT_EQ(plan.place(kPanel, {150, 0, 180, 20}), 0u);
}

} // namespace
