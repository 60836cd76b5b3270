// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "inputs/lab_data.hpp"
#include "thermo/mixture.hpp"

#include <map>
#include <string>

namespace cli {

// The data's pressure as the lab command uses it (mmHg) and shows it (in `unit`).
struct LabPressure {
    double P;
    double shown;
    std::string unit;
};

// Everything `brevant-cli lab` was asked, checked before anything is computed.
struct LabRequest {
    std::string name;
    thermo::Mixture mixture;
    bool own = false; // a mixture file's
    std::string data_name;
    inputs::LabData data;
    LabPressure pressure;
    std::string component;
    double alpha;
    std::string format;
    std::string mixture_file; // --write-mixture, empty without it
    std::string mixture_model;
    std::string data_path;
    bool replace_mixture = false; // --overwrite with --write-mixture
};

// Reads --data and checks every option of the lab command; throws BadInput naming the problem.
LabRequest lab_request(const std::map<std::string, std::string>& options);

} // namespace cli
