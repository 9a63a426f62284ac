// The design calculation as other folders include it. Each piece is a header of its own:
//   uSizes.h       the stations and the sizes of the tables
//   uInput.h       TInput with its rows, SetDefaults, Validate
//   uOptions.h     the record's choices by name: method, stressing ends, cement, exposure,
//   relaxation uResults.h     TResults (the nested records in uResultParts.h) uRows.h        the
//   rows of the tables in use, UsedTendons, a station index within the beam uCalculate.h Calculate,
//   CalculateThrough, the thirteen stages, TCalcError uFormulas.h    formulas the figures and the
//   report evaluate again (TendonY, StressAt …) uMagnel.h      the Magnel diagram at the critical
//   section uCalcJson.h    the records as JSON, input from JSON, records compared field by field
#pragma once

#include "uCalcJson.h"
#include "uCalculate.h"
#include "uFormulas.h"
#include "uInput.h"
#include "uMagnel.h"
#include "uOptions.h"
#include "uResults.h"
#include "uRows.h"
#include "uSizes.h"
