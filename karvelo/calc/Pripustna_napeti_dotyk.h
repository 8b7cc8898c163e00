// Unit Pripustna_napeti_dotyk: the permissible contact stress of pinion and wheel by ISO 6336-2.
// Every influence factor (ZL, ZV, ZR, ZW) has a reference (endurance) and a static value; its value
// for the required life is interpolated between them on a log-log scale.  The permissible stress
// follows the S-N curve between the static and the reference stress, with the options of
// permissible pitting and of the Haibach tail below the endurance limit.
#pragma once

#include <span>

namespace karvelo {

// SigmaHP1, SigmaHP2 (and their static, reference and knee values, NHstat1/2, ZN1/2) for the
// working cycles of the load input.  A static stress not above the reference one shows its
// message and clears ResumeCalculation.
void ComputePermissibleContactStress();
// The work record of the gear with the smaller SigmaHlim (the pinion on a tie): its SigmaHlim,
// static end (ContactStaticEnd), endurance cycles NHlim and required cycles NL.
void SelectWeakerMaterialData();
// The static end of the pinion's or the wheel's contact curve: NLstatH1 / NLstatH2 below the
// endurance cycles, else where qH and ZNTstat put it (StaticEndCycles).
double ContactStaticEnd(bool wheel);
// ZNT1stat, ZNT2stat by material class.
void SetStaticLifeFactorsZNT();
// ZLref (unless entered), ZLstat, ZL.
void ComputeLubricantFactorZL();
// v, ZVref (unless entered), ZVstat, ZV.
void ComputeVelocityFactorZV();
// rho1, rho2, rhored, ZRref (unless entered), ZRstat, ZR.
void ComputeRoughnessFactorZR();
// ZW2ref, ZW2stat (each unless entered), ZW.
void ComputeWorkHardeningFactorZW();

// Working cycles N1, N2 of pinion and wheel: for a spectrum the equivalent cycles of its methodics
// (for contact or, with `bending`, for bending), else the required cycles NL1, NL2 (first converted
// from the life NL1h when lives are given in hours).
void DetermineWorkingCycles(bool bending, double& N1, double& N2);
// A factor that may be given directly: its flag, its value and the name of the factor it makes.
struct DirectFactor {
    bool given;
    double value;
    const char* what;
};
// False, after the stop "<what> can not be calculated from these input data.", when a factor that
// is given is not greater than 0.
bool DirectFactorsPositive(std::span<const DirectFactor> factors);
// A life factor for N cycles between its static value (up to Nstat cycles) and its reference
// value (from Nlim cycles), interpolated on a log-log scale.
double InterpolateLifeFactor(double N, double Nlim, double Nstat, double reference, double statical);
// While one lives, InterpolateLifeFactor gives a factor it interpolated before for arguments all the
// same to the bit without interpolating it again, and takes the logarithm of a span once: a
// permissible stress unit reads the factors shown, those at the knee and those of the life factor
// on the same spans.  Only the outermost one keeps them, and they go with it.
class LifeFactorReuse {
public:
    LifeFactorReuse();
    ~LifeFactorReuse();
    LifeFactorReuse(const LifeFactorReuse&) = delete;
    LifeFactorReuse& operator=(const LifeFactorReuse&) = delete;

private:
    bool outermost_;
};

}  // namespace karvelo
