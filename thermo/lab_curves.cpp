// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "lab_curves.hpp"

#include "lab_tables.hpp"

namespace thermo {

std::vector<LabModelCurves> lab_model_curves(const Mixture& mixture, const LabPoints& data,
                                             const LabAnalysis& analysis,
                                             const std::string& shown_fit, int N) {
    std::vector<LabModelCurves> curves;
    for (const LabModelResult& model : analysis.models) {
        // Only the builtin result and the named fit are drawn, and failed results are skipped, so
        // the vector can hold zero, one or two entries.
        const bool shown =
            model.name == "builtin" || (!shown_fit.empty() && model.name == shown_fit);
        if (!shown || !model.ok) {
            continue;
        }
        // The copy keeps the mixture's Antoine data and swaps in the model's constants, so both
        // lines are computed with this model at the data's pressure.
        Mixture drawn = mixture;
        drawn.model = model.model;
        const DiagramResult bubble = compute_diagram(drawn, data.P, N);
        const DewLine dew = isobaric_dew_line(drawn, data.P, N);
        // An untrusted line becomes an empty vector rather than dropping the model, so its
        // deviations are still returned.
        curves.push_back({model_title(model), model.fitted,
                          bubble.trusted ? bubble.points : std::vector<DiagramPoint>{},
                          dew.trusted ? dew.points : std::vector<DewLinePoint>{},
                          model.deviations.points});
    }
    return curves;
}

} // namespace thermo
