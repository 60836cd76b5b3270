// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include <exception>

namespace thermo {

// What a MINPACK callback does around our code: no C++ exception may unwind through MINPACK's
// C frames (undefined behaviour natively, a trap in WebAssembly). A throw is kept and MINPACK is
// told to stop (a negative iflag); the caller rethrows it once MINPACK has returned.
class MinpackGuard {
public:
    template <class F> int run(F&& body) noexcept {
        try {
            return body();
        } catch (...) {
            error_ = std::current_exception();
            return -1;
        }
    }
    // After the MINPACK call: the callback's exception, if there was one, continues from here.
    void rethrow_if_failed() const {
        if (error_) {
            std::rethrow_exception(error_);
        }
    }

private:
    std::exception_ptr error_;
};

} // namespace thermo
