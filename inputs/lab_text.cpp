// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// A lab data file's bytes as text: the checks that come before its table is parsed.
#include "inputs/lab_data.hpp"
#include "inputs/utf8_text.hpp"

namespace inputs {

namespace {

LabTextResult refused(std::string_view name, std::string_view problem) {
    return {std::nullopt, std::string(name) + ": " + std::string(problem) + "."};
}

bool starts_as_utf16(std::string_view bytes) {
    return bytes.substr(0, 2) == "\xFF\xFE" || bytes.substr(0, 2) == "\xFE\xFF";
}

} // namespace

LabTextResult lab_text_of_bytes(std::string_view bytes, std::string_view file_name) {
    if (bytes.size() > kMaxLabFileBytes) {
        return refused(file_name, kLabFileTooLarge);
    }
    if (starts_as_utf16(bytes)) {
        return refused(file_name, "the file is UTF-16 text; save it as UTF-8 (CSV UTF-8)");
    }
    if (bytes.find('\0') != std::string_view::npos) {
        return refused(file_name, "this is not a text file");
    }
    if (!utf8::is_valid(bytes)) {
        return refused(file_name, "the file is not UTF-8 text; save it as UTF-8 (CSV UTF-8)");
    }
    return {std::string(utf8::without_bom(bytes)), {}};
}

} // namespace inputs
