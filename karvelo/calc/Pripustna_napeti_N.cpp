#include "karvelo/calc/Pripustna_napeti_N.h"

#include <algorithm>
#include <cmath>

#include "karvelo/calc/Global.h"
#include "karvelo/calc/MaterialClasses.h"

namespace karvelo {

double PermissibleBeyondEndurance(double reference, double Nlim, double N) {
    if (G.CalcMethodics != kMethodicsHaibach) return reference;
    using Ext = long double;
    const double tailExponent = static_cast<double>(std::log(Ext{Nlim} / kHaibachTailEnd) / std::log(kHaibachTailFall));
    // An endurance limit at or beyond the tail's end leaves no tail.
    if (!(tailExponent > 0)) return reference;
    return static_cast<double>(reference * std::pow(Ext{Nlim} / N, 1 / Ext{tailExponent}));
}

void FollowContactCurve(ContactCurve c, double N) {
    using Ext = long double;
    c.NHstat = static_cast<double>(c.NHlim * std::pow(Ext{c.SigmaHPref} / c.SigmaHPstat, Ext{c.qH}));
    if (c.pitting) {
        // The knee is where the segment of exponent qHknee through the reference stress reaches 1e7
        // cycles, so that the curve runs on through it; a knee that segment does not give is taken
        // halfway between the reference and the static stress.
        const Ext knee = c.SigmaHPref * std::pow(Ext{c.NHlim} / kPittingKneeCycles, 1 / Ext{c.qHknee});
        c.SigmaHPknee =
            std::isfinite(knee) && knee > c.SigmaHPref ? static_cast<double>(knee) : (c.SigmaHPref + c.SigmaHPstat) / 2;
        c.NHstat = static_cast<double>(kPittingKneeCycles * std::pow(Ext{c.SigmaHPknee} / c.SigmaHPstat, Ext{c.qH}));
    }
    Ext sigma;
    if (N <= c.NHstat) {
        sigma = c.SigmaHPstat;
    } else if (N >= c.NHlim) {
        sigma = PermissibleBeyondEndurance(c.SigmaHPref, c.NHlim, N);
    } else if (c.pitting) {
        if (N <= kPittingKneeCycles)
            sigma = c.SigmaHPknee * std::pow(Ext{kPittingKneeCycles} / N, 1 / Ext{c.qH});
        else
            sigma = c.SigmaHPref * std::pow(Ext{c.NHlim} / N, 1 / Ext{c.qHknee});
    } else {
        sigma = c.SigmaHPref * std::pow(Ext{c.NHlim} / N, 1 / Ext{c.qH});
    }
    // A knee above the static stress leaves the static stress the highest the curve gives.
    c.SigmaHP = static_cast<double>(std::min(sigma, Ext{c.SigmaHPstat}));
    c.ZN = c.SigmaHP / c.SigmaHPref;
}

double PermissibleContactStressAt(double N, double stat, double ref, double NHlim, double qH, double qHknee,
                                  bool pitting) {
    double SigmaHP = 0, ZN = 0, NHstat = 0, knee = 0;
    FollowContactCurve({SigmaHP, ZN, NHstat, knee, stat, ref, NHlim, qH, qHknee, pitting}, N);
    return SigmaHP;
}

void FollowBendingCurve(double N, double stat, double ref, double NFlim, double qF, double& NFstat, double& SigmaFP,
                        double& YN) {
    using Ext = long double;
    NFstat = static_cast<double>(NFlim * std::pow(Ext{ref} / stat, Ext{qF}));
    Ext sigma;
    if (N <= NFstat) {
        sigma = stat;
    } else if (N < NFlim) {
        sigma = ref * std::pow(Ext{NFlim} / N, 1 / Ext{qF});
    } else {
        sigma = PermissibleBeyondEndurance(ref, NFlim, N);
    }
    SigmaFP = static_cast<double>(sigma);
    YN = SigmaFP / ref;
}

double PermissibleBendingStressAt(double N, double stat, double ref, double NFlim, double qF) {
    double NFstat = 0, SigmaFP = 0, YN = 0;
    FollowBendingCurve(N, stat, ref, NFlim, qF, NFstat, SigmaFP, YN);
    return SigmaFP;
}

}  // namespace karvelo
