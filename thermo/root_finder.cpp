// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "root_finder.hpp"

#include "minpack_guard.hpp"

#include <cmath>
#include <cminpack.h>

namespace thermo {

namespace {

// Bundles the residual with its guard so that the C callback can reach both through hybrd's void*
// context pointer.
struct Call {
    const Residual& residual;
    MinpackGuard guard;
};

int residual_trampoline(void* context, int /*n*/, const double* u, double* fvec, int /*iflag*/) {
    auto& call = *static_cast<Call*>(context);
    // The residual runs inside guard.run, and the value from run goes back to hybrd as the
    // callback's status. Any failure recorded here is reported by rethrow_if_failed once hybrd has
    // returned.
    return call.guard.run([&] {
        fvec[0] = call.residual(u[0]);
        return 0;
    });
}

} // namespace

RootResult solve_hybrd(const Residual& residual, double start) {
    constexpr int n = 1;
    constexpr int lr = n * (n + 1) / 2;
    double u[n] = {start};
    double fvec[n] = {0};
    double diag[n] = {1.0};
    double fjac[n * n] = {0};
    double r[lr] = {0};
    double qtf[n] = {0};
    double wa1[n], wa2[n], wa3[n], wa4[n];
    int nfev = 0;

    const double xtol = std::sqrt(dpmpar(1));
    const int maxfev = 200 * (n + 1);
    Call call{residual, {}};
    // ml = mu = 0 makes hybrd build the full 1×1 Jacobian by forward differences. epsfcn 0 bases
    // the difference step on machine precision, and mode 2 keeps the given diag of 1.
    const int info =
        hybrd(residual_trampoline, &call, n, u, fvec, xtol, maxfev,
              /*ml=*/n - 1, /*mu=*/n - 1, /*epsfcn=*/0.0, diag, /*mode=*/2, /*factor=*/100.0,
              /*nprint=*/0, &nfev, fjac, n, r, lr, qtf, wa1, wa2, wa3, wa4);
    call.guard.rethrow_if_failed();
    // The last iterate is returned whatever info says, so callers judge convergence from info and
    // residual.
    return {u[0], info, nfev, fvec[0]};
}

} // namespace thermo
