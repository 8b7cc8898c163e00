// Unit Pripustna_napeti_N: the permissible stress at N cycles, on the S-N curves that the
// permissible contact and tooth-root stresses follow: the static stress up to its cycles, down to
// the reference stress at the endurance cycles, and beyond them the reference stress or the
// Haibach tail.  The permissible stress units rate a case with them, and the equivalent stresses
// of a spectrum rate theirs against them.
#pragma once

namespace karvelo {

// Permissible stress at N >= Nlim cycles: the reference stress, or by kMethodicsHaibach the
// tail that falls to 0.85 of it at 1e10 cycles.  The tail's exponent ln(Nlim/1e10)/ln(0.85) is
// the curve's own: the case's Haibach exponents (qH_1 .. qF_2, entered with the material and used
// by the damage sums) are left as they are, so that a calculation depends on the case alone.
double PermissibleBeyondEndurance(double reference, double Nlim, double N);

// The contact curve of one gear: from the static stress SigmaHPstat down to the reference stress
// SigmaHPref at NHlim cycles (exponent qH); with pitting permissible through the knee at 1e7
// cycles, exponent qHknee from there to NHlim (the knee stress is where that segment reaches
// 1e7 cycles: 1.3 times the reference stress with the exponent of the material classes).  FollowContactCurve sets SigmaHP and ZN for N
// working cycles, the static end NHstat and the knee stress SigmaHPknee (pitting only).
struct ContactCurve {
    double& SigmaHP;
    double& ZN;
    double& NHstat;
    double& SigmaHPknee;
    double SigmaHPstat, SigmaHPref, NHlim, qH, qHknee;
    bool pitting;
};
void FollowContactCurve(ContactCurve c, double N);
// Permissible contact stress at N cycles on that curve, as SigmaHP1 and SigmaHP2 follow it.
double PermissibleContactStressAt(double N, double stat, double ref, double NHlim, double qH, double qHknee,
                                  bool pitting);

// The tooth-root curve of one gear: from the static stress down to the reference stress at NFlim
// cycles (exponent qF).  FollowBendingCurve sets its static end NFstat, SigmaFP and YN for N
// working cycles.
void FollowBendingCurve(double N, double stat, double ref, double NFlim, double qF, double& NFstat, double& SigmaFP,
                        double& YN);
// Permissible tooth-root stress at N cycles on that curve, as SigmaFP1 and SigmaFP2 follow it.
double PermissibleBendingStressAt(double N, double stat, double ref, double NFlim, double qF);

}  // namespace karvelo
