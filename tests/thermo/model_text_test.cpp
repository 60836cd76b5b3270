// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "thermo/model_text.hpp"

#include <gtest/gtest.h>

// model_text writes Greek symbols with 6 significant digits for display. model_key_text writes a
// lowercase key with spelled-out names and every digit needed to read the value back. Only NRTL
// shows a third parameter, Ideal shows none, and trailing zeros are dropped, so -0.009424 stays
// short in both.
TEST(ModelText, NamesTheModelAndItsParametersForPeopleAndForFiles) {
    using thermo::ModelKind;
    const struct {
        thermo::ActivityModel model;
        const char* text;
        const char* keys;
    } cases[] = {
        {{ModelKind::Ideal, {}}, "Ideal Solution (Raoult's Law)", "ideal"},
        {{ModelKind::Wilson, {0.1388, 0.9296, 0}},
         "Wilson: Λ12 = 0.1388, Λ21 = 0.9296",
         "wilson: Lambda12 = 0.1388, Lambda21 = 0.9296"},
        {{ModelKind::Nrtl, {0.6, -0.1, 0.3}},
         "NRTL: τ12 = 0.6, τ21 = -0.1, α = 0.3",
         "nrtl: tau12 = 0.6, tau21 = -0.1, alpha = 0.3"},
        {{ModelKind::VanLaar, {-0.843, -0.578, 0}},
         "van Laar: A12 = -0.843, A21 = -0.578",
         "vanlaar: A12 = -0.843, A21 = -0.578"},
        {{ModelKind::Margules, {1, 2, 0}},
         "Margules: A12 = 1, A21 = 2",
         "margules: A12 = 1, A21 = 2"},
        // A fitted mixture's parameters: 6 significant digits for people, all for files.
        {{ModelKind::VanLaar, {1.7867123456789011, -0.009424, 0}},
         "van Laar: A12 = 1.78671, A21 = -0.009424",
         "vanlaar: A12 = 1.7867123456789011, A21 = -0.009424"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(thermo::model_text(c.model), c.text);
        EXPECT_EQ(thermo::model_key_text(c.model), c.keys);
    }
}
