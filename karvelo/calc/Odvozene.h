// Unit Odvozene: what a case holds that follows from its inputs, kept to the inputs it follows
// from.  The nominal load in its other unit and KA where the load mode fixes it are derived where
// they are taken.  The results of a spectrum (its equivalent loads and stresses, the level
// stresses, the KA of the approximate methodics) and the service lives carry the key of the inputs
// they were computed from (CaseInputsKey); once the inputs differ from it they no longer stand and
// are withdrawn where they would be shown or taken, whichever window or command changed them.
#pragma once

#include <functional>
#include <string>

#include "karvelo/calc/Soubory.h"

namespace karvelo {

struct GlobalData;

// The inputs of a case as its data file holds them, without what a calculation gives: the results
// of a spectrum (its equivalent loads and stresses, level stresses, KA) and the service lives.
// Empty when the case cannot be stored; an empty key is that of no result.
std::string CaseInputsKey(const GlobalData& g);

// The case as its inputs alone give it: every value derived from them (see GlobalData) at a value
// of its own, so that two cases of the same inputs are the same.
GlobalData InputsOf(const GlobalData& g);

// Save data: what is derived brought into line (results the inputs no longer give are not saved
// as theirs), then WriteCaseFiles.
CaseFileNames SaveCase(const std::string& chosenName, const std::string& time, const std::string& date);
// Load data: ReadCaseFile; the equivalent loads and stresses the file holds are then the loaded
// inputs' own.  A required safety factor is taken as its field shows it (where the file holds the
// requirement twice, the copy among the inputs).  The service-life results the file holds are
// rated again for the loaded inputs as the service-life window's spectrum rates them, with their
// marks; where they cannot be (no spectrum by Miner or Haibach, a requirement not above 0, a
// spectrum refused) they are withdrawn and a message says why.  Withdrawing the shown results, the
// window refresh and the spectrum window are the command's.
void LoadCase(const std::string& fileName);

// The eight equivalent loads of G 0 in both units; its four equivalent stresses 0.
void ZeroEquivalentLoads();
void ZeroEquivalentStresses();

// The results of the spectrum, or the service lives, were just computed from the inputs as they
// stand: they stand until the inputs change.  The lives take their marks (LifeOverStaticF1 ..)
// with them: a level of the spectrum over the static strength of its case, its stress times the
// required safety factor for lives (such a life is 0), as the level stresses and static limits
// stand (a limit not computed judges no level).
void StampSpectrumResults(GlobalData& g);
void StampServiceLives(GlobalData& g);

// The results of a spectrum (load mode 2), or the service lives, stand for the inputs as they are.
bool SpectrumResultsStand(const GlobalData& g);
bool ServiceLivesStand(const GlobalData& g);

// A required safety factor of the service life as its field shows it (4 decimals): what the case
// holds and the lives are computed for.
double RequiredSafetyAsShown(double x);
// The first required safety factor (kRequiredSafetyFactors) that is no requirement, not above 0,
// or -1: no life is computed for it.
int RefusedRequiredSafety(const GlobalData& g);
// The refusal of rating that requirement, naming its field.
std::string RequiredSafetyMessage(int k);

// What the case (G) derives, brought into line with its inputs as they stand:
// - the nominal load in the other unit, where the nominal load is an input;
// - a spectrum's required lives from its table (DeriveSpectrumLives);
// - KA 1 where the load mode fixes it: a spectrum by Miner or Haibach (its levels are actual
//   loads) and equivalent loads given, with the factors not given 1 for the latter but KFbeta,
//   which follows from their KHbeta unless given itself;
// - KHbeta from the contact pattern, on the face width as it is;
// - a full body's rim down to the axis (no web, hub or bore; a full pinion is shrink fitted) and
//   the modification amounts of method C not entered, from the pinion's grade;
// - the results of a spectrum that no longer stand: withdrawn (0, and KA 0 for the approximate
//   methodics, whose KA is one of them);
// - service lives that no longer stand: withdrawn (LifeValid false).
void BringDerivedIntoLine();
// The first five only: what a command that computes the results afresh takes.
void DeriveLoadOfMode();
// KHbeta (of G) from the contact pattern length bcal on the face width as it is.
void ComputeKHbetaFromContactPattern();
// A full body has no web, hub or bore: its rim reaches the axis.
void TakeFullBody(double& sR, double& sd, double& dh, double& bs, double df);
// The modification amounts of method C not entered: the helix slope tolerance of the pinion's
// grade, the relief over 0.7 b1.
void DeriveMethodCAmounts(GlobalData& g);
// A spectrum runs at the mean speed of its levels (with their totals of cycles and hours); a
// speed typed for all levels, which it equals but for rounding, stays as typed.  What a spectrum
// calculation takes; the speed and totals are one level's inputs otherwise, so a switch of the
// mode through the spectrum leaves them.
void DeriveSpectrumSpeed();
// The mean speed of a spectrum's levels taken as its speed, unless the speed equals it but for
// rounding (a speed typed, or one a saved case holds, stays as it is).
void TakeMeanSpeed(GlobalData& g, double mean);

// `convert` changes the unit the case is held in, not the case: results that stood before it
// stand after it.
void ConvertKeepingResults(GlobalData& g, const std::function<void()>& convert);

// g holds the inputs of `from`: it takes the results `from` holds for them, the spectrum's (with
// KA where it is one of them) and the service lives' validity, with their keys.
void TakeResultsOf(GlobalData& g, const GlobalData& from);

// The largest of the four equivalent loads in the unit the loads are given in, 0 when none is.
double LargestEquivalentLoad(const GlobalData& g);

// The equivalent loads given directly, which of them are given, and the speed and lives they are
// given for, kept aside as the case leaves the direct mode (GivenLoadsKept).
void SetGivenLoadsAside(GlobalData& g);
// A case whose load is one level or given equivalent loads made a spectrum (its load mode is still
// the one it leaves): its level table is the case's own load as one level, at its speed and for
// its pinion's cycles (or hours), in the absolute mode: the nominal load, or of the equivalent
// loads given the largest, as one level takes them.  A table the case left for the direct mode in
// the loading window's showing (SpectrumTableLeft) stays.  The lives are the table's.  The
// equivalent loads given are set aside, and those of the spectrum, its results, are none yet.
void MakeSpectrumOfLoad(GlobalData& g);
// The direct equivalent loads taken again: those kept aside as given have their values and flags
// back, in the unit the loads are held in now (converted as a unit switch converts them); the
// others are none.  With `lives` (from a spectrum, whose speed and lives follow from its levels)
// also the speed and lives they were given for, in the unit they were given in (SpectrumInCycles).
void TakeGivenEquivalentLoadsBack(GlobalData& g, bool lives);

// An approximate spectrum (figure A.3, equation A.2) rated as one load: its nominal load times its
// KA.  Where that KA is below 1 (its largest equivalent load below the nominal load) the one load
// is the largest equivalent load with KA 1, the same load on the teeth with a KA that the
// one-level field takes.
void TakeApproximateLoadAsOneLoad(GlobalData& g);

}  // namespace karvelo
