#include "karvelo/calc/Pripustna_napeti_N.h"

#include <cmath>
#include <limits>

#include "karvelo/calc/MaterialClasses.h"

namespace karvelo {

namespace {

// Exponent of the log-log straight line from (Na, sa) to (Nb, sb): N = Na (sa / s)^e.
double Exponent(double Na, double sa, double Nb, double sb) {
    return static_cast<double>(std::log(Extended{Nb} / Na) / std::log(Extended{sa} / sb));
}

}  // namespace

double PermissibleBeyondEndurance(double reference, double Nlim, double N) {
    if (G.CalcMethodics != kMethodicsHaibach) return reference;
    const double tailExponent =
        static_cast<double>(std::log(Extended{Nlim} / kHaibachTailEnd) / std::log(kHaibachTailFall));
    // An endurance limit at or beyond the tail's end leaves no tail.
    if (!(tailExponent > 0)) return reference;
    return static_cast<double>(reference * std::pow(Extended{Nlim} / N, 1 / Extended{tailExponent}));
}

double SnCurve::PermissibleAt(double N) const {
    if (N <= nstat) return stat;
    if (N >= nlim) return PermissibleBeyondEndurance(ref, nlim, N);
    if (HasKnee() && N <= nknee) return static_cast<double>(knee * std::pow(Extended{nknee} / N, 1 / Extended{qUpper}));
    return static_cast<double>(ref * std::pow(Extended{nlim} / N, 1 / Extended{q}));
}

Extended SnCurve::CyclesToFailure(Extended s, bool haibach) const {
    constexpr Extended never = std::numeric_limits<Extended>::infinity();
    if (!(s > 0)) return never;
    if (s > stat) return 0;
    if (s == stat) return nstat;
    if (HasKnee() && s >= knee) return nknee * std::pow(knee / s, Extended{qUpper});
    if (s >= ref) return nlim * std::pow(ref / s, Extended{q});
    return haibach ? nlim * std::pow(ref / s, Extended{qBelow}) : never;
}

Extended SnCurve::StressToFail(Extended N, bool haibach) const {
    if (N <= nstat) return stat;
    if (HasKnee() && N <= nknee) return knee * std::pow(nknee / N, 1 / Extended{qUpper});
    if (N <= nlim) return ref * std::pow(nlim / N, 1 / Extended{q});
    return haibach ? ref * std::pow(nlim / N, 1 / Extended{qBelow}) : Extended{ref};
}

SnCurve SlopedCurve(double stat, double ref, double nlim, double q, double qBelow) {
    SnCurve c;
    c.stat = stat;
    c.nstat = static_cast<double>(nlim * std::pow(Extended{ref} / stat, Extended{q}));
    c.ref = ref;
    c.nlim = nlim;
    c.q = q;
    c.qBelow = qBelow;
    return c;
}

SnCurve CurveThroughPoints(double stat, double nstat, double knee, double nknee, double ref, double nlim,
                           double qBelow) {
    SnCurve c;
    c.stat = stat;
    c.nstat = nstat;
    c.ref = ref;
    c.nlim = nlim;
    c.qBelow = qBelow;
    if (nstat < nknee && nknee < nlim && ref < knee && knee < stat) {
        c.knee = knee;
        c.nknee = nknee;
        c.qUpper = Exponent(nstat, stat, nknee, knee);
        c.q = Exponent(nknee, knee, nlim, ref);
    } else {
        c.q = Exponent(nstat, stat, nlim, ref);
    }
    return c;
}

SnCurve GearCurve(bool wheel, bool contact) {
    const GlobalData& g = G;
    if (!contact)
        return wheel ? SlopedCurve(g.Sigmafpb2stat, g.Sigmafpb2ref, g.NFlim2, g.qF2, g.qF_2)
                     : SlopedCurve(g.Sigmafpb1stat, g.Sigmafpb1ref, g.NFlim1, g.qF1, g.qF_1);
    if (wheel)
        return g.PittingAllowed2 ? CurveThroughPoints(g.SigmaHP2stat, g.NHstat2, g.SigmaHP2knee, kPittingKneeCycles,
                                                      g.SigmaHP2ref, g.NHlim2, g.qH_2)
                                 : SlopedCurve(g.SigmaHP2stat, g.SigmaHP2ref, g.NHlim2, g.qH2, g.qH_2);
    return g.PittingAllowed1 ? CurveThroughPoints(g.SigmaHP1stat, g.NHstat1, g.SigmaHP1knee, kPittingKneeCycles,
                                                  g.SigmaHP1ref, g.NHlim1, g.qH_1)
                             : SlopedCurve(g.SigmaHP1stat, g.SigmaHP1ref, g.NHlim1, g.qH1, g.qH_1);
}

}  // namespace karvelo
