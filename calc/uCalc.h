// The design calculation: the input record, its defaults and validation, the results record, the
// driver with its thirteen stages and the helpers that the figures and the report share.
//
// Units of TInput are those the engineer types (mm, m, kN/m, kN, MPa, days, hours); inside
// TResults everything is mm, mm², mm⁴, N, N·mm and MPa, strains are plain ratios. Depths in the
// section are measured down from the top fibre, tendon heights up from the bottom edge; stresses
// are tension positive (SigCQP alone is compression positive).
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

constexpr int StationCount = 41; // station i lies at i·L/40 from the left bearing axis
constexpr int MidStation = 20;
constexpr int MaxTendons = 8;
constexpr int MaxPointLoads = 6;
constexpr int MaxLayers = 3;
constexpr int MaxChecks = 40;

using TStationArray = std::array<double, StationCount>;

// ---------------------------------------------------------------------------------------------
// Input

struct TTendon {
    std::int32_t Strands = 0; // a row with Strands <= 0 is ignored everywhere
    double YMid = 0;          // mm above the bottom edge at midspan (pretensioned: everywhere)
    double YEnd = 0;          // mm above the bottom edge at the member ends (post-tensioned)
};

struct TPointLoad {
    double A = 0;  // m from the left bearing axis
    double Gk = 0; // kN, permanent part
    double Qk = 0; // kN, variable part
};

struct TInput {
    std::string Projekt;
    std::string Nosac;
    std::string Izradio;
    double Bf = 0;
    double Hf = 0;
    double Bw = 0;
    double H = 0;
    double Hv = 0;
    double Bv = 0;
    double L = 0;
    double A = 0;
    double GammaCon = 0;
    double DG = 0;
    double QK = 0;
    std::int32_t LoadCount = 0;
    std::array<TPointLoad, MaxPointLoads> Loads{};
    double Psi0 = 0;
    double Psi1 = 0;
    double Psi2 = 0;
    double GamG = 0;
    double GamQ = 0;
    double Fck = 0;
    std::int32_t Cem = 0;
    double T0 = 0;
    double FckT0 = 0;
    double RH = 0;
    double TS = 0;
    double TInf = 0;
    double GamC = 0;
    double GamS = 0;
    double AlfaCC = 0;
    double AlfaCT = 0;
    double K6 = 0;
    std::int32_t Expo = 0;
    double WMax = 0;
    double Fpk = 0;
    double Fp01k = 0;
    double Ep = 0;
    double ApS = 0;
    double DiaS = 0;
    std::int32_t Rel = 0;
    double Rho = 0;
    bool Mode = false; // false = post-tensioned, true = pretensioned
    double Sig0 = 0;
    std::int32_t TendonCount = 0;
    std::array<TTendon, MaxTendons> Tendons{};
    double Mu = 0;
    double KW = 0;
    double Slip = 0;
    double DuctD = 0;
    bool Ends = false; // false = stressed from the left end only, true = from both ends
    double LBed = 0;
    double BedSlip = 0;
    double TBed = 0;
    double DTherm = 0;
    double Alfa1 = 0;
    double RSup = 0;
    double RInf = 0;
    double Fyk = 0;
    double Es = 0;
    double As1 = 0;
    double YAs1 = 0;
    double DiaAs1 = 0;
    double As2 = 0;
    double YAs2 = 0;
    double Cover = 0;
    double DiaSw = 0;
    double NLeg = 0;
    double Sw = 0;
    double CotT = 0;
    double Asf = 0;
    double CotTf = 0;
};

// ---------------------------------------------------------------------------------------------
// Results

struct TLayer {
    double Y1 = 0;
    double Y2 = 0;
    double B1 = 0;
    double B2 = 0;
};

struct TUlsState {
    double X = 0;
    double Fc = 0;
    double Zc = 0;
    double Fs1 = 0;
    double Fs2 = 0;
    double MRd = 0;
    double EpsS1 = 0;
    double SigS1 = 0;
    std::array<double, MaxTendons> EpsP{};
    std::array<double, MaxTendons> SigP{};
    std::array<double, MaxTendons> D{};
    std::array<double, MaxTendons> Fp{};
    bool Ok = false;
};

struct TShearState {
    std::int32_t I = 0;
    double D = 0;
    double Z = 0;
    double VEd0 = 0;
    double Vp = 0;
    double VEd = 0;
    double SigCp = 0;
    double BwNom = 0;
    double K = 0;
    double RhoL = 0;
    double VRdC62 = 0;
    double VMin = 0;
    double VRdCMin = 0;
    double VRdC = 0;
    double VRdS = 0;
    double VRdMax = 0;
    double AlphaCw = 0;
    double Nu1 = 0;
    double SigBotEd = 0;
    double AswS = 0;
    double AswSReq = 0;
    double RhoW = 0;
    double RhoWMin = 0;
    double SMax = 0;
    double AlphaL = 0;
    double Sy = 0;
    double Iy = 0;
    double Y = 0;
    double SigCpY = 0;
    double By = 0;
    bool Uncracked = false;
};

struct TCrackState {
    std::int32_t I = 0;
    bool Cracked = false;
    double M = 0;
    double P = 0;
    double XII = 0;
    double SigC = 0;
    double SigS = 0;
    double DSigP = 0;
    double Wk = 0;
    double SrMax = 0;
    double EpsDiff = 0;
    double RhoPEff = 0;
    double AcEff = 0;
    double HcEf = 0;
    double Xi1 = 0;
    double Nd = 0;
    double K1 = 0;
};

struct TCheck {
    std::string Title;
    std::string Clause;
    std::string Unit;
    double Effect = 0;
    double Limit = 0;
    bool Ok = false;
};

struct TResults {
    bool AllOk = false;
    // materials
    double Fcm = 0;
    double Fctm = 0;
    double Fctk005 = 0;
    double Ecm = 0;
    double Fcd = 0;
    double Fctd = 0;
    double Fyd = 0;
    double Fpd = 0;
    double Eta = 0;
    double Lambda = 0;
    double EpsCu3 = 0;
    double SCem = 0;
    double BetaCc = 0;
    double FckT0 = 0;
    double FcmT0 = 0;
    double FctmT0 = 0;
    double EcmT0 = 0;
    // section
    double Lmm = 0;
    double Lu = 0;
    double Beff = 0;
    double Beff1 = 0;
    std::array<TLayer, MaxLayers> Layers{};
    std::int32_t LayerCount = 0;
    double Ac = 0;
    double Yc = 0;
    double Ic = 0;
    double AcSt = 0;
    double U = 0;
    double H0 = 0;
    // creep and shrinkage
    double T0Adj = 0;
    double Alpha1 = 0;
    double Alpha2 = 0;
    double Alpha3 = 0;
    double PhiRH = 0;
    double BetaFcm = 0;
    double BetaT0 = 0;
    double Phi0 = 0;
    double BetaH = 0;
    double BetaC = 0;
    double Phi = 0;
    double EpsCd0 = 0;
    double BetaRH = 0;
    double Kh = 0;
    double BetaDs = 0;
    double EpsCd = 0;
    double EpsCaInf = 0;
    double BetaAs = 0;
    double EpsCa = 0;
    double EpsCs = 0;
    double EpsCsT0 = 0;
    double DEpsCs = 0;
    // loads and internal forces
    double G1 = 0;
    TStationArray X{};
    TStationArray Mg1{};
    TStationArray MG{};
    TStationArray MQ{};
    TStationArray VG{};
    TStationArray VQ{};
    TStationArray MEd{};
    TStationArray VEd{};
    TStationArray Mk{};
    TStationArray Mf{};
    TStationArray Mqp{};
    std::int32_t ICrit = 0;
    // tendons and prestress
    double Ap = 0;
    std::int32_t NTendons = 0;
    double SigPMax = 0;
    double SigP0 = 0;
    double PMax = 0;
    TStationArray Yp{};
    TStationArray Dp{};
    TStationArray Ecc{};
    TStationArray Slope{};
    TStationArray An{};
    TStationArray Yn{};
    TStationArray In{};
    TStationArray Ai{};
    TStationArray Yi{};
    TStationArray Ii{};
    double AlphaP = 0;
    double AlphaPT0 = 0;
    double AlphaS = 0;
    double CFric = 0;
    double Sag = 0;
    double Ls = 0;
    double DPLs = 0;
    double ThetaMid = 0;
    double JEl = 0;
    double LsApprox = 0;
    TStationArray PMu{};
    TStationArray P{};
    TStationArray DPEl{};
    TStationArray Pm0Eff{};
    TStationArray DPcsr{};
    TStationArray PmInfEff{};
    TStationArray Pm0{};
    TStationArray PmInf{};
    TStationArray SigCQP{};
    TStationArray DSigPr{};
    TStationArray SigPQP{};
    TStationArray LossNum{};
    TStationArray LossDen{};
    double DSigSl = 0;
    double DSigR = 0;
    double DSigTheta = 0;
    double Pi = 0;
    double Lpt = 0;
    double Lpt1 = 0;
    double Lpt2 = 0;
    double Fbpt = 0;
    double Fbpd = 0;
    double Lbpd = 0;
    double Alpha2P = 0;
    double SigPm0 = 0;
    TStationArray KTr0{};
    TStationArray KTrInf{};
    // service stresses [stage][factor][station]: stage 0 transfer, 1 characteristic,
    // 2 frequent, 3 quasi-permanent; factor 0 = rsup, 1 = rinf
    std::array<std::array<TStationArray, 2>, 4> SigTop{};
    std::array<std::array<TStationArray, 2>, 4> SigBot{};
    double SigPk = 0;
    double SigPkMax = 0;
    double SigDec = 0;
    std::int32_t IDec = 0;
    double YDec = 0;
    // bending resistance
    TStationArray MRd{};
    TStationArray Xu{};
    std::int32_t IUls = 0;
    TUlsState Uls{};
    double Mcr = 0;
    // shear
    TStationArray VRdC{};
    TStationArray VRdS{};
    TStationArray VRdMax{};
    TStationArray VEdRed{};
    TShearState Shear{};
    double VEd0 = 0;
    double VRdMax0 = 0;
    double DMEd = 0;
    double DFd = 0;
    double Dx = 0;
    double VEdF = 0;
    double VLimF = 0;
    double AsfReq = 0;
    double VRdMaxF = 0;
    double AsMin = 0;
    double AsProv = 0;
    // crack width
    TCrackState Crack{};
    double SigFMax = 0;
    // deflection
    TStationArray W0{};
    TStationArray WInf{};
    std::int32_t IDefl = 0;
    double EcEff = 0;
    double KappaCs = 0;
    // checks
    std::int32_t CheckCount = 0;
    std::array<TCheck, MaxChecks> Checks{};
    std::string Error;
};

// ---------------------------------------------------------------------------------------------
// Operations

// Fills the record with the built-in example beam.
void SetDefaults(TInput& input);

// The message of the last failing test, empty when the record can be calculated. Never throws.
std::string Validate(const TInput& input);

// A stage met a value that is not a finite number (a division by zero, the root of a negative
// number...). The message is Croatian and names the stage and the field. Calculate ends there;
// the fields written so far keep their values.
class TCalcError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Validates and, when the input is acceptable, runs the thirteen stages in order. The outcome is
// results.Error (validation) and results.AllOk; an arithmetic fault throws TCalcError.
void Calculate(const TInput& input, TResults& results);

// Calculate up to and including stage `lastStage` (1 = materials … 13 = checks), with the same
// validation and the same check of every field written; AllOk stays false before stage 13. For
// callers that need only early results (the automatic design rules a design out by its bending
// resistance before the crack and deflection searches).
void CalculateThrough(const TInput& input, TResults& results, int lastStage);

// The stages, in the order Calculate runs them.
void CalcMaterials(const TInput& input, TResults& results);
void CalcSection(const TInput& input, TResults& results);
void CalcCreepShrinkage(const TInput& input, TResults& results);
void CalcLoads(const TInput& input, TResults& results);
void CalcTendonLayout(const TInput& input, TResults& results);
void CalcNetIdealSections(const TInput& input, TResults& results);
void CalcPrestress(const TInput& input, TResults& results);
void CalcStresses(const TInput& input, TResults& results);
void CalcBending(const TInput& input, TResults& results);
void CalcShear(const TInput& input, TResults& results);
void CalcCrackWidth(const TInput& input, TResults& results);
void CalcDeflection(const TInput& input, TResults& results);
void BuildChecks(const TInput& input, TResults& results);

// ---------------------------------------------------------------------------------------------
// Helpers shared by the stages, the figures and the report

// exp(exponent·ln base) for base > 0, exactly 0 otherwise. Every power of the calculation.
double PowOrZero(double base, double exponent);

// Relaxation loss ratio Δσpr/σpi of class cls after t hours (EN 1992-1-1 3.3.2).
double RelaxRatio(std::int32_t cls, double rho1000, double mu, double t);

// A, S and I (S and I about the top fibre) of the section between two depths.
struct TSectionSums {
    double A = 0;
    double S = 0;
    double I = 0;
};
TSectionSums IntegrateLayers(const TResults& results, double yFrom, double yTo);
double AreaBetween(const TResults& results, double yFrom, double yTo);
double MomentBetween(const TResults& results, double yFrom, double yTo);
double WidthAt(const TInput& input, const TResults& results, double y);

// M (N·mm) and V (N) at x (mm) from the permanent (variable = false) or variable point loads.
struct TPointLoadEffect {
    double M = 0;
    double V = 0;
};
TPointLoadEffect PointLoadEffects(const TInput& input, bool variable, double L, double x);

// Height (mm above the bottom edge) of tendon row k, counted from 1, at x mm from the left
// bearing axis.
double TendonY(const TInput& input, std::int32_t k, double x);

// Post-tensioning force after friction at s mm from the stressing end, and the draw-in area.
double FrictionForce(const TResults& results, double s);
double DrawInArea(const TResults& results, double l);

// Fibre stress at depth y of station i from a prestress P, a moment M on the net section and a
// moment dM on the ideal section.
double StressAt(const TResults& results, int i, double y, double P, double M, double dM);

// Bending resistance helpers (6.1, 8.10.2.3).
double SteelStress(double eps, double E, double f);
double BondLimit(const TInput& input, const TResults& results, int i);
double ResidualForce(const TInput& input, const TResults& results, int i, double x, double limit,
                     TUlsState* state);
TUlsState UlsAtStation(const TInput& input, const TResults& results, int i);

// Shear design of one station (6.2).
TShearState ShearAtStation(const TInput& input, const TResults& results, int i);

// Cracked prestressed section under a moment (7.3.4).
struct TCrackedSection {
    bool Found = false;
    double Nd = 0;
    double X = 0;
    double SigC = 0;
    double SigS = 0;
    double DSigP = 0;
};
TCrackedSection CrackedSection(const TInput& input, const TResults& results, int i, double Ec,
                               double P, double M);

// Checks table helpers.
void AddCheck(TResults& results, const std::string& title, const std::string& clause,
              const std::string& unit, double effect, double limit);
double MaxCompression(const TResults& results, int c);
double MaxTension(const TResults& results, int c);

// ---------------------------------------------------------------------------------------------
// The Magnel diagram at the critical section

// One of the four classic stress limits at the critical section as a line in the plane of
// u = 1/P0 (1/N, P0 = Pm0Eff) and the tendons' eccentricity e about the net centroid (mm): the
// design satisfies it where A·u ≤ B0 + B1·e, on the side of the line the sign of A gives.
struct TMagnelLimit {
    std::string Name; // "T1", "T2" (transfer, rsup), "S1" (characteristic), "S2" (frequent)
    double A = 0;     // MPa
    double B0 = 0;    // 1/mm²
    double B1 = 0;    // 1/mm³
    bool Ok = false;  // the present design keeps the limit (its stress, as the checks compare)
};

struct TMagnel {
    std::int32_t I = 0;  // the station, ICrit
    double XM = 0;       // its distance from the left bearing axis, m
    double E = 0;        // Dp − Yn, mm
    double U = 0;        // 1 / Pm0Eff, 1/N (infinite without prestress)
    double EMax = 0;     // h − Yn − half the duct or strand − 50 mm
    bool Inside = false; // every limit kept and E ≤ EMax
    std::array<TMagnelLimit, 4> Limits{};
};

// T1: top fibre at transfer, σ ≤ fctm(t0); T2: bottom fibre at transfer, −σ ≤ k6·fck(t0);
// S1: top fibre, characteristic, −σ ≤ 0.6·fck; S2: bottom fibre, frequent, σ ≤ fctm. σ as
// StressAt gives it, with rsup·P0 at transfer and rinf·Pm∞ in service.
TMagnel MagnelDiagram(const TInput& input, const TResults& results);

// {"i":…,"x_m":…,"e":…,"u":…,"emax":…,"inside":…,"limits":[{"name":"T1","A":…,"B0":…,"B1":…},…]}
// with numbers in their shortest round-trip form (non-finite ones as null).
std::string MagnelToJson(const TMagnel& magnel);

// ---------------------------------------------------------------------------------------------
// The records as JSON and compared field by field

// One object with every field under its name, in declared order: station arrays as arrays,
// SigTop/SigBot as [stage][factor][station], Layers, Checks, Tendons and Loads as their first
// LayerCount, CheckCount, TendonCount and LoadCount rows, nested records as objects; numbers in
// their shortest round-trip form.
std::string InputToJson(const TInput& input);
std::string ResultsToJson(const TResults& results);
// {"input": {...}, "results": {...}}
std::string CalcToJson(const TInput& input, const TResults& results);

// The names of the top-level fields of the results record, in declared order.
std::vector<std::string_view> ResultsFieldNames();

// What of the records a study writes: the input or not, and of the results only the chosen
// top-level fields (one flag per name of ResultsFieldNames; none given: every field).
struct TJsonChoice {
    bool Input = true;
    std::vector<bool> Results;
};
// CalcToJson with that choice: {"input": {...}, "results": {...}} or {"results": {...}}.
std::string CalcToJson(const TInput& input, const TResults& results, const TJsonChoice& choice);

// A JSON text that cannot become input: its Croatian message says why and where.
class TJsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Patches input with a JSON object of the shape InputToJson writes: keys that are absent keep
// their values. Unknown keys, wrong types, lists longer than the tables and counts that disagree
// with their lists throw TJsonError and leave input unchanged. A list without its count key sets
// the count.
void InputFromJson(std::string_view text, TInput& input);

// Paths ("MEd[20]", "Uls.EpsP[1]", "Checks[3].Title") of the fields in which two records differ by
// more than relTol relative to the larger magnitude (0: exactly). Rows beyond a record's count
// are not compared; a different count is itself a difference.
std::vector<std::string> DifferentFields(const TResults& a, const TResults& b, double relTol = 0);
std::vector<std::string> DifferentFields(const TInput& a, const TInput& b, double relTol = 0);

} // namespace velmora
