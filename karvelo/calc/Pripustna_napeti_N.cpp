/*
 * Builds and evaluates S-N curves: an SnCurve maps cycles to a permissible stress and a stress to
 * cycles to failure on log-log segments, and the builders fit each segment's exponent through its
 * end points. For each gear and strength case, the last curve BuildGearCurve made is kept in a 2
 * by 2 table together with the points it was made through. GearCurve gives that curve back only
 * while the current results yield the same points to the bit; otherwise it builds a curve without
 * keeping it.
 */
#include "karvelo/calc/Pripustna_napeti_N.h"

#include <cmath>
#include <limits>

#include "karvelo/calc/MaterialClasses.h"

namespace karvelo {

namespace {

// Exponent of the log-log straight line from (Na, sa) to (Nb, sb): N = Na (sa / s)^e.
double Exponent(double Na, double sa, double Nb, double sb) {
    // E.g. (1e5, 1000) to (5e7, 500) gives ln(500)/ln(2), about 8.97. The logs are taken in
    // Extended before narrowing.
    return static_cast<double>(std::log(Extended{Nb} / Na) / std::log(Extended{sa} / sb));
}

}  // namespace

double StaticEndCycles(double staticCycles, double Nlim, double lifeFactor, double q) {
    // Static cycles of 0, or at or above Nlim, fall to the line. E.g. Nlim 5e7, life factor 1.6, q
    // 13.22: 1.6^13.22 is about 500, giving 1e5 cycles.
    if (staticCycles > 0 && staticCycles < Nlim) return staticCycles;
    return static_cast<double>(Nlim / std::pow(Extended{lifeFactor}, Extended{q}));
}

double SnCurve::PermissibleAt(double N) const {
    return static_cast<double>(StressToFail(N, G.CalcMethodics == kMethodicsHaibach));
}

Extended SnCurve::CyclesToFailure(Extended s, bool haibach) const {
    constexpr Extended never = std::numeric_limits<Extended>::infinity();
    // A stress that is not positive, NaN included, gives infinite cycles: no damage.
    if (!(s > 0)) return never;
    // The segments are tested from the highest stress down, so each later test needs only its
    // lower bound.
    if (s > stat) return 0;
    if (s == stat) return nstat;
    if (HasKnee() && s >= knee) return nknee * std::pow(knee / s, Extended{qUpper});
    if (s >= ref) return nlim * std::pow(ref / s, Extended{q});
    return haibach && qBelow > 0 ? nlim * std::pow(ref / s, Extended{qBelow}) : never;
}

Extended SnCurve::StressToFail(Extended N, bool haibach) const {
    // Mirrors CyclesToFailure, testing cycles from the fewest up.
    if (N <= nstat) return stat;
    if (HasKnee() && N <= nknee) return knee * std::pow(nknee / N, 1 / Extended{qUpper});
    if (N <= nlim) return ref * std::pow(nlim / N, 1 / Extended{q});
    return haibach && qBelow > 0 ? ref * std::pow(nlim / N, 1 / Extended{qBelow}) : Extended{ref};
}

SnCurve SlopedCurve(double stat, double ref, double nlim, double q, double qBelow) {
    SnCurve c;
    c.stat = stat;
    // Where the line of exponent q through (nlim, ref) reaches stat, e.g. nlim 5e7, ref/stat 0.5
    // and q 8.97 give about 1e5.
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
    // The static end is held to nlim. At nlim the straight branch's exponent comes out 0 (the log
    // of 1), so the curve steps at the endurance cycles.
    c.nstat = nstat < nlim ? nstat : nlim;
    c.ref = ref;
    c.nlim = nlim;
    c.qBelow = qBelow;
    // The knee is used only strictly between the static end and the endurance cycles and above the
    // reference stress.
    if (c.nstat < nknee && nknee < nlim && ref < knee) {
        c.q = Exponent(nknee, knee, nlim, ref);
        if (knee < stat) {
            c.knee = knee;
            c.nknee = nknee;
            c.qUpper = Exponent(c.nstat, stat, nknee, knee);
        } else {
            // ISO's curve capped at the static stress, which the segment below the knee meets later.
            c.nstat = static_cast<double>(nknee * std::pow(Extended{knee} / stat, Extended{c.q}));
        }
    } else {
        c.q = Exponent(c.nstat, stat, nlim, ref);
    }
    return c;
}

namespace {

// The curve each permissible stress unit built last, by wheel and contact, with its points.
struct KeptCurve {
    bool held = false;
    CurvePoints points{};
    SnCurve curve;
};
// Indexed [wheel][contact]; only BuildGearCurve writes it.
KeptCurve kept[2][2];

static_assert(sizeof(CurvePoints) == 7 * sizeof(double), "the points are compared as their bits");

SnCurve Through(const CurvePoints& p) {
    return CurveThroughPoints(p.stat, p.nstat, p.knee, p.nknee, p.ref, p.nlim, p.qBelow);
}

}  // namespace

CurvePoints GearCurvePoints(bool wheel, bool contact) {
    const GlobalData& g = G;
    // A tooth root curve has no knee. A contact knee of 0, where pitting is not permissible, is
    // left out by CurveThroughPoints.
    if (!contact)
        return wheel ? CurvePoints{g.Sigmafpb2stat, g.NFstat2, 0, 0, g.Sigmafpb2ref, g.NFlim2, g.qF_2}
                     : CurvePoints{g.Sigmafpb1stat, g.NFstat1, 0, 0, g.Sigmafpb1ref, g.NFlim1, g.qF_1};
    if (wheel)
        return {g.SigmaHP2stat, g.NHstat2, g.PittingAllowed2 ? g.SigmaHP2knee : 0, kPittingKneeCycles, g.SigmaHP2ref,
                g.NHlim2,       g.qH_2};
    return {g.SigmaHP1stat, g.NHstat1, g.PittingAllowed1 ? g.SigmaHP1knee : 0, kPittingKneeCycles, g.SigmaHP1ref,
            g.NHlim1,       g.qH_1};
}

SnCurve GearCurve(bool wheel, bool contact) {
    const CurvePoints points = GearCurvePoints(wheel, contact);
    const KeptCurve& k = kept[wheel][contact];
    // A curve built from other points is not kept, so every call with changed points builds it
    // again.
    if (k.held && SameBits(k.points, points)) return k.curve;
    return Through(points);
}

SnCurve BuildGearCurve(bool wheel, bool contact, const CurvePoints& points) {
    KeptCurve& k = kept[wheel][contact];
    k.held = true;
    k.points = points;
    k.curve = Through(points);
    return k.curve;
}

}  // namespace karvelo
