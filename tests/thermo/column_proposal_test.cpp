// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "thermo/column_proposal.hpp"
#include "thermo/component_data.hpp"

#include <cmath>
#include <gtest/gtest.h>

using namespace thermo;

namespace {

// The Explore page's first settings.
const ColumnSettings kDefaults{0.3, 1, 0.8, 0.02, RefluxSetting::MultipleOfMinimum, 1.5};

} // namespace

// A student's first click must work whatever system is chosen: where an azeotrope blocks the
// first settings, the proposal can be stepped off; elsewhere they stay as they are.
TEST(ColumnProposal, EveryBuiltInSystemGetsSettingsThatWork) {
    for (const double P : {760.0, 200.0}) {
        for (const auto& [key, record] : system_dict) {
            const Mixture& mixture = resolve_system(key);
            const ColumnResult given = step_off_stages(mixture, P, kDefaults);
            const ColumnProposal proposal = propose_column(mixture, P, kDefaults);
            const ColumnResult proposed = step_off_stages(mixture, P, proposal.column);
            EXPECT_EQ(proposed.refusal, ColumnRefusal::None) << key << " at " << P;
            const bool blocked = given.refusal == ColumnRefusal::Azeotrope ||
                                 given.refusal == ColumnRefusal::ZeroMinimum;
            EXPECT_EQ(proposal.changed, blocked) << key << " at " << P;
            EXPECT_EQ(proposal.refused, blocked ? given.refusal : ColumnRefusal::None) << key;
            if (!proposal.changed) {
                EXPECT_EQ(proposal.column.xD, kDefaults.xD) << key;
                continue;
            }
            if (proposal.azeotrope) {
                EXPECT_LT(proposal.column.xD, proposal.azeotrope->x) << key << " at " << P;
            }
            EXPECT_LT(proposal.column.xB, proposal.column.zF) << key;
            EXPECT_LT(proposal.column.zF, proposal.column.xD) << key;
        }
    }
}

TEST(ColumnProposal, HexaneEthanolMovesBelowItsAzeotrope) {
    const Mixture& mixture = resolve_system("Hexane-Ethanol");
    const ColumnProposal proposal = propose_column(mixture, 760, kDefaults);
    ASSERT_TRUE(proposal.changed);
    ASSERT_TRUE(proposal.azeotrope);
    EXPECT_NEAR(proposal.azeotrope->x, 0.666, 0.001);
    EXPECT_TRUE(proposal.azeotrope->minimum_boiling);
    // Two decimals, inside the range the vapour is richer than the liquid.
    for (const double x : {proposal.column.xD, proposal.column.zF, proposal.column.xB}) {
        EXPECT_DOUBLE_EQ(x * 100, std::round(x * 100)) << x;
    }
    EXPECT_EQ(proposal.column.xB, kDefaults.xB);
}
