// The field lists of the calculation's records, in declared order.
#include "field_table.h"

namespace velmora {

// The name is the member's own spelling, so the lists cannot drift from the records. One field
// per line, so that adding a field is adding a line.
// clang-format off
#define FIELD(R, name) TField<R>{#name, &R::name}
// Ties an array of rows to the field that counts them: ROWS(TInput, Loads, LoadCount) gives
// {"Loads", &TInput::Loads, &TInput::LoadCount}, with Stage left at 0. The member's type must be
// one of the alternatives of TFieldMember, or the line does not compile.
#define ROWS(R, name, count) TField<R>{#name, &R::name, &R::count}
// The initializers are positional, so the nullptr only fills the Count slot to reach Stage.
// RESULT(Fcm, StageMaterials) becomes {"Fcm", &TResults::Fcm, nullptr, 1}. An array listed this
// way counts as wholly in use.
#define RESULT(name, stage) TField<TResults>{#name, &TResults::name, nullptr, stage}
// For a results table with a row count: UsedEntries then stops at that count, so rows beyond it
// are not written to the JSON.
#define RESULT_ROWS(name, count, stage) TField<TResults>{#name, &TResults::name, &TResults::count, stage}

namespace {

// This order is the order of the keys in the JSON. A member of TInput without a line here would be
// left out by the writer, and the reader would refuse its key as unknown. A count may stand before
// or after its rows, because the reader takes the plain fields in a first pass and the counted
// rows in a second. Each ROWS line needs its count listed as a FIELD as well, since CountName
// looks the count's name up in this same list.
const TField<TInput> InputFields[] = {
    FIELD(TInput, Projekt),
    FIELD(TInput, Nosac),
    FIELD(TInput, Izradio),
    FIELD(TInput, Bf),
    FIELD(TInput, Hf),
    FIELD(TInput, Bw),
    FIELD(TInput, H),
    FIELD(TInput, Hv),
    FIELD(TInput, Bv),
    FIELD(TInput, L),
    FIELD(TInput, A),
    FIELD(TInput, GammaCon),
    FIELD(TInput, DG),
    FIELD(TInput, QK),
    FIELD(TInput, LoadCount),
    ROWS(TInput, Loads, LoadCount),
    FIELD(TInput, Psi0),
    FIELD(TInput, Psi1),
    FIELD(TInput, Psi2),
    FIELD(TInput, GamG),
    FIELD(TInput, GamQ),
    FIELD(TInput, Fck),
    FIELD(TInput, Cem),
    FIELD(TInput, T0),
    FIELD(TInput, FckT0),
    FIELD(TInput, RH),
    FIELD(TInput, TS),
    FIELD(TInput, TInf),
    FIELD(TInput, GamC),
    FIELD(TInput, GamS),
    FIELD(TInput, AlfaCC),
    FIELD(TInput, AlfaCT),
    FIELD(TInput, K6),
    FIELD(TInput, Expo),
    FIELD(TInput, WMax),
    FIELD(TInput, Fpk),
    FIELD(TInput, Fp01k),
    FIELD(TInput, Ep),
    FIELD(TInput, ApS),
    FIELD(TInput, DiaS),
    FIELD(TInput, Rel),
    FIELD(TInput, Rho),
    FIELD(TInput, Mode),
    FIELD(TInput, Sig0),
    FIELD(TInput, TendonCount),
    ROWS(TInput, Tendons, TendonCount),
    FIELD(TInput, Mu),
    FIELD(TInput, KW),
    FIELD(TInput, Slip),
    FIELD(TInput, DuctD),
    FIELD(TInput, Ends),
    FIELD(TInput, LBed),
    FIELD(TInput, BedSlip),
    FIELD(TInput, TBed),
    FIELD(TInput, DTherm),
    FIELD(TInput, Alfa1),
    FIELD(TInput, RSup),
    FIELD(TInput, RInf),
    FIELD(TInput, Fyk),
    FIELD(TInput, Es),
    FIELD(TInput, As1),
    FIELD(TInput, YAs1),
    FIELD(TInput, DiaAs1),
    FIELD(TInput, As2),
    FIELD(TInput, YAs2),
    FIELD(TInput, Cover),
    FIELD(TInput, DiaSw),
    FIELD(TInput, NLeg),
    FIELD(TInput, Sw),
    FIELD(TInput, CotT),
    FIELD(TInput, Asf),
    FIELD(TInput, CotTf),
};

// Fields of one row of Tendons. The reader puts the row's path in front of these names, so an
// error in the second row's end position is reported for "Tendons[1].YEnd".
const TField<TTendon> TendonFields[] = {
    FIELD(TTendon, Strands),
    FIELD(TTendon, YMid),
    FIELD(TTendon, YEnd),
};

// Names need to be unique only within one list: A stands here and in the input list, but a lookup
// searches the list of one record type, so the two do not clash.
const TField<TPointLoad> PointLoadFields[] = {
    FIELD(TPointLoad, A),
    FIELD(TPointLoad, Gk),
    FIELD(TPointLoad, Qk),
};

// The stage of a results field is the driver stage that writes it.
const TField<TResults> ResultsFields[] = {
    RESULT(AllOk, StageChecks),
    RESULT(Fcm, StageMaterials),
    RESULT(Fctm, StageMaterials),
    RESULT(Fctk005, StageMaterials),
    RESULT(Ecm, StageMaterials),
    RESULT(Fcd, StageMaterials),
    RESULT(Fctd, StageMaterials),
    RESULT(Fyd, StageMaterials),
    RESULT(Fpd, StageMaterials),
    RESULT(Eta, StageMaterials),
    RESULT(Lambda, StageMaterials),
    RESULT(EpsCu3, StageMaterials),
    RESULT(SCem, StageMaterials),
    RESULT(BetaCc, StageMaterials),
    RESULT(FckT0, StageMaterials),
    RESULT(FcmT0, StageMaterials),
    RESULT(FctmT0, StageMaterials),
    RESULT(EcmT0, StageMaterials),
    RESULT(Lmm, StageSection),
    RESULT(Lu, StageSection),
    RESULT(Beff, StageSection),
    RESULT(Beff1, StageSection),
    RESULT_ROWS(Layers, LayerCount, StageSection),
    RESULT(LayerCount, StageSection),
    RESULT(Ac, StageSection),
    RESULT(Yc, StageSection),
    RESULT(Ic, StageSection),
    RESULT(AcSt, StageSection),
    RESULT(U, StageSection),
    RESULT(H0, StageSection),
    RESULT(T0Adj, StageCreepShrinkage),
    RESULT(Alpha1, StageCreepShrinkage),
    RESULT(Alpha2, StageCreepShrinkage),
    RESULT(Alpha3, StageCreepShrinkage),
    RESULT(PhiRH, StageCreepShrinkage),
    RESULT(BetaFcm, StageCreepShrinkage),
    RESULT(BetaT0, StageCreepShrinkage),
    RESULT(Phi0, StageCreepShrinkage),
    RESULT(BetaH, StageCreepShrinkage),
    RESULT(BetaC, StageCreepShrinkage),
    RESULT(Phi, StageCreepShrinkage),
    RESULT(EpsCd0, StageCreepShrinkage),
    RESULT(BetaRH, StageCreepShrinkage),
    RESULT(Kh, StageCreepShrinkage),
    RESULT(BetaDs, StageCreepShrinkage),
    RESULT(EpsCd, StageCreepShrinkage),
    RESULT(EpsCaInf, StageCreepShrinkage),
    RESULT(BetaAs, StageCreepShrinkage),
    RESULT(EpsCa, StageCreepShrinkage),
    RESULT(EpsCs, StageCreepShrinkage),
    RESULT(EpsCsT0, StageCreepShrinkage),
    RESULT(DEpsCs, StageCreepShrinkage),
    RESULT(G1, StageLoads),
    RESULT(X, StageLoads),
    RESULT(Mg1, StageLoads),
    RESULT(MG, StageLoads),
    RESULT(MQ, StageLoads),
    RESULT(VG, StageLoads),
    RESULT(VQ, StageLoads),
    RESULT(MEd, StageLoads),
    RESULT(VEd, StageLoads),
    RESULT(Mk, StageLoads),
    RESULT(Mf, StageLoads),
    RESULT(Mqp, StageLoads),
    RESULT(ICrit, StageLoads),
    RESULT(Ap, StageTendonLayout),
    RESULT(NTendons, StageTendonLayout),
    RESULT(SigPMax, StagePrestress),
    RESULT(SigP0, StagePrestress),
    RESULT(PMax, StagePrestress),
    RESULT(Yp, StageTendonLayout),
    RESULT(Dp, StageTendonLayout),
    RESULT(Ecc, StageTendonLayout),
    RESULT(Slope, StageTendonLayout),
    RESULT(An, StageNetIdealSections),
    RESULT(Yn, StageNetIdealSections),
    RESULT(In, StageNetIdealSections),
    RESULT(Ai, StageNetIdealSections),
    RESULT(Yi, StageNetIdealSections),
    RESULT(Ii, StageNetIdealSections),
    RESULT(AlphaP, StageNetIdealSections),
    RESULT(AlphaPT0, StageNetIdealSections),
    RESULT(AlphaS, StageNetIdealSections),
    RESULT(CFric, StagePrestress),
    RESULT(Sag, StagePrestress),
    RESULT(Ls, StagePrestress),
    RESULT(DPLs, StagePrestress),
    RESULT(ThetaMid, StagePrestress),
    RESULT(JEl, StagePrestress),
    RESULT(LsApprox, StagePrestress),
    RESULT(PMu, StagePrestress),
    RESULT(P, StagePrestress),
    RESULT(DPEl, StagePrestress),
    RESULT(Pm0Eff, StagePrestress),
    RESULT(DPcsr, StagePrestress),
    RESULT(PmInfEff, StagePrestress),
    RESULT(Pm0, StagePrestress),
    RESULT(PmInf, StagePrestress),
    RESULT(SigCQP, StagePrestress),
    RESULT(DSigPr, StagePrestress),
    RESULT(SigPQP, StagePrestress),
    RESULT(LossNum, StagePrestress),
    RESULT(LossDen, StagePrestress),
    RESULT(DSigSl, StagePrestress),
    RESULT(DSigR, StagePrestress),
    RESULT(DSigTheta, StagePrestress),
    RESULT(Pi, StagePrestress),
    RESULT(Lpt, StagePrestress),
    RESULT(Lpt1, StagePrestress),
    RESULT(Lpt2, StagePrestress),
    RESULT(Fbpt, StagePrestress),
    RESULT(Fbpd, StagePrestress),
    RESULT(Lbpd, StagePrestress),
    RESULT(Alpha2P, StagePrestress),
    RESULT(SigPm0, StagePrestress),
    RESULT(KTr0, StagePrestress),
    RESULT(KTrInf, StagePrestress),
    RESULT(SigTop, StageStresses),
    RESULT(SigBot, StageStresses),
    RESULT(SigPk, StageChecks),
    RESULT(SigPkMax, StageChecks),
    RESULT(SigDec, StageChecks),
    RESULT(IDec, StageChecks),
    RESULT(YDec, StageChecks),
    RESULT(MRd, StageBending),
    RESULT(Xu, StageBending),
    RESULT(IUls, StageBending),
    RESULT(Uls, StageBending),
    RESULT(Mcr, StageDeflection),
    RESULT(VRdC, StageShear),
    RESULT(VRdS, StageShear),
    RESULT(VRdMax, StageShear),
    RESULT(VEdRed, StageShear),
    RESULT(Shear, StageShear),
    RESULT(VEd0, StageShear),
    RESULT(VRdMax0, StageShear),
    RESULT(DMEd, StageShear),
    RESULT(DFd, StageShear),
    RESULT(Dx, StageShear),
    RESULT(VEdF, StageShear),
    RESULT(VLimF, StageShear),
    RESULT(AsfReq, StageShear),
    RESULT(VRdMaxF, StageShear),
    RESULT(AsMin, StageShear),
    RESULT(AsProv, StageShear),
    RESULT(Crack, StageCrackWidth),
    RESULT(SigFMax, StageCrackWidth),
    RESULT(W0, StageDeflection),
    RESULT(WInf, StageDeflection),
    RESULT(IDefl, StageDeflection),
    RESULT(EcEff, StageDeflection),
    RESULT(KappaCs, StageDeflection),
    RESULT(CheckCount, StageChecks),
    RESULT_ROWS(Checks, CheckCount, StageChecks),
    RESULT(Error, StageNone),
};

// Fields of one row of Layers. Stage stays 0 in the lists of nested records; the stage of a nested
// value is the one given to the results field that holds it.
const TField<TLayer> LayerFields[] = {
    FIELD(TLayer, Y1),
    FIELD(TLayer, Y2),
    FIELD(TLayer, B1),
    FIELD(TLayer, B2),
};

// X and MRd are also names in the results list. A nested record is written as an object of its
// own, so "MRd" and "Uls.MRd" remain two separate values. Arrays in here, such as EpsP, have no
// count and are therefore written and read at full length.
const TField<TUlsState> UlsFields[] = {
    FIELD(TUlsState, X),
    FIELD(TUlsState, Fc),
    FIELD(TUlsState, Zc),
    FIELD(TUlsState, Fs1),
    FIELD(TUlsState, Fs2),
    FIELD(TUlsState, MRd),
    FIELD(TUlsState, EpsS1),
    FIELD(TUlsState, SigS1),
    FIELD(TUlsState, EpsP),
    FIELD(TUlsState, SigP),
    FIELD(TUlsState, D),
    FIELD(TUlsState, Fp),
    FIELD(TUlsState, Ok),
};

// Several names, such as VRdC, VRdS and VRdMax, repeat those of the results list. They point into
// TShearState, so a change to one of these lines leaves the results field of the same name alone.
const TField<TShearState> ShearFields[] = {
    FIELD(TShearState, I),
    FIELD(TShearState, D),
    FIELD(TShearState, Z),
    FIELD(TShearState, VEd0),
    FIELD(TShearState, Vp),
    FIELD(TShearState, VEd),
    FIELD(TShearState, SigCp),
    FIELD(TShearState, BwNom),
    FIELD(TShearState, K),
    FIELD(TShearState, RhoL),
    FIELD(TShearState, VRdC62),
    FIELD(TShearState, VMin),
    FIELD(TShearState, VRdCMin),
    FIELD(TShearState, VRdC),
    FIELD(TShearState, VRdS),
    FIELD(TShearState, VRdMax),
    FIELD(TShearState, AlphaCw),
    FIELD(TShearState, Nu1),
    FIELD(TShearState, SigBotEd),
    FIELD(TShearState, AswS),
    FIELD(TShearState, AswSReq),
    FIELD(TShearState, RhoW),
    FIELD(TShearState, RhoWMin),
    FIELD(TShearState, SMax),
    FIELD(TShearState, AlphaL),
    FIELD(TShearState, Sy),
    FIELD(TShearState, Iy),
    FIELD(TShearState, Y),
    FIELD(TShearState, SigCpY),
    FIELD(TShearState, By),
    FIELD(TShearState, Uncracked),
};

// Spelling matters beyond this file: the names become JSON keys, so renaming a member of
// TCrackState also renames its key in the output.
const TField<TCrackState> CrackFields[] = {
    FIELD(TCrackState, I),
    FIELD(TCrackState, Cracked),
    FIELD(TCrackState, M),
    FIELD(TCrackState, P),
    FIELD(TCrackState, XII),
    FIELD(TCrackState, SigC),
    FIELD(TCrackState, SigS),
    FIELD(TCrackState, DSigP),
    FIELD(TCrackState, Wk),
    FIELD(TCrackState, SrMax),
    FIELD(TCrackState, EpsDiff),
    FIELD(TCrackState, RhoPEff),
    FIELD(TCrackState, AcEff),
    FIELD(TCrackState, HcEf),
    FIELD(TCrackState, Xi1),
    FIELD(TCrackState, Nd),
    FIELD(TCrackState, K1),
};

// Fields of one row of Checks. Each row up to CheckCount becomes a JSON object with these keys in
// this order; with CheckCount at 0 the list is written as [].
const TField<TCheck> CheckFields[] = {
    FIELD(TCheck, Title),
    FIELD(TCheck, Clause),
    FIELD(TCheck, Unit),
    FIELD(TCheck, Effect),
    FIELD(TCheck, Limit),
    FIELD(TCheck, Ok),
};
// clang-format on

} // namespace

#undef FIELD
#undef ROWS
#undef RESULT
#undef RESULT_ROWS

// The primary template is declared but has no body, so asking for the fields of a record without a
// specialization here fails at link time. A new record type needs a list, a specialization and its
// declaration in the header.
template <>
std::span<const TField<TInput>> FieldsOf<TInput>() {
    // The span takes its length from the array, so a line added to a list needs no number changed
    // elsewhere. The arrays live as long as the program, which keeps the spans and the names in
    // them valid for callers that store them.
    return InputFields;
}

// Reached through the rows of TInput::Tendons, when the JSON code meets a class that is neither an
// array nor a string and treats it as a nested record.
template <>
std::span<const TField<TTendon>> FieldsOf<TTendon>() {
    return TendonFields;
}

// Used for the rows of TInput::Loads, of which the writer visits the first LoadCount.
template <>
std::span<const TField<TPointLoad>> FieldsOf<TPointLoad>() {
    return PointLoadFields;
}

// Position in this list has a meaning: the flags of TJsonChoice::Results are matched to the fields
// by index. Inserting or moving a line shifts the meaning of the flags after it, and the size
// check in CalcToJson notices a changed number of fields but not a changed order. Callers should
// take the order from ResultsFieldNames.
template <>
std::span<const TField<TResults>> FieldsOf<TResults>() {
    return ResultsFields;
}

// Used for the rows of TResults::Layers; the count belongs to the results record, not to the
// layer.
template <>
std::span<const TField<TLayer>> FieldsOf<TLayer>() {
    return LayerFields;
}

// Gives the nested record's fields to the same ForEachField walk as the outer record, so the
// writer needs no code specific to TUlsState.
template <>
std::span<const TField<TUlsState>> FieldsOf<TUlsState>() {
    return UlsFields;
}

// The flags that choose results fields do not reach into this list: a nested record is written
// whole or not at all.
template <>
std::span<const TField<TShearState>> FieldsOf<TShearState>() {
    return ShearFields;
}

// As with the other nested records, the walk follows the list order, which fixes the order of the
// keys inside the object.
template <>
std::span<const TField<TCrackState>> FieldsOf<TCrackState>() {
    return CrackFields;
}

// Used for the rows of TResults::Checks, whose number in use is CheckCount.
template <>
std::span<const TField<TCheck>> FieldsOf<TCheck>() {
    return CheckFields;
}

} // namespace velmora
