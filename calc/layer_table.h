// Area sums of the section from the top fibre down to a depth, for the searches that evaluate
// them hundreds of times per station (neutral axis at failure, cracked section, shear levels).
// The sums are those of IntegrateLayers (0, y), with the constants of each layer worked out once.
#pragma once

#include "stage_helpers.h"
#include "uResults.h"

namespace velmora {

struct TLayerLine {
    double Y1 = 0;
    double Y2 = 0;
    double E = 0;                  // width of the layer's line at depth 0
    double G = 0;                  // slope of the width
    double C2 = 0, C3 = 0, C4 = 0; // powers of Y1
};

struct TLayerTable {
    int Count = 0;
    std::array<TLayerLine, MaxLayers> Lines{};
};

inline TLayerTable MakeLayerTable(const TResults& results) {
    TLayerTable table;
    table.Count = results.LayerCount < MaxLayers ? results.LayerCount : MaxLayers;
    for (int k = 0; k < table.Count; ++k) {
        const TLayer& layer = results.Layers[k];
        TLayerLine& line = table.Lines[k];
        line.Y1 = layer.Y1 > 0 ? layer.Y1 : 0.0; // the sums start at the top fibre
        line.Y2 = layer.Y2;
        line.G = (layer.B2 - layer.B1) / (layer.Y2 - layer.Y1);
        line.E = layer.B1 - line.G * layer.Y1;
        line.C2 = line.Y1 * line.Y1;
        line.C3 = line.C2 * line.Y1;
        line.C4 = line.C3 * line.Y1;
    }
    return table;
}

// Which of the sums a caller needs; the searches skip the others.
enum class TSumsWanted { Area, AreaMoment, All };

// A, S and I of the part of the section between the top fibre and depth y (those not wanted
// stay 0).
inline TSectionSums SumsFromTop(const TLayerTable& table, double y,
                                TSumsWanted wanted = TSumsWanted::All) {
    TSectionSums sums;
    for (int k = 0; k < table.Count; ++k) {
        const TLayerLine& line = table.Lines[k];
        const double c = line.Y1;
        const double d = y < line.Y2 ? y : line.Y2;
        if (d > c) {
            const double d2 = d * d;
            const double d3 = d2 * d;
            sums.A += (d - c) * line.E + line.G * (d2 - line.C2) / 2;
            if (wanted != TSumsWanted::Area) {
                sums.S += line.E * (d2 - line.C2) / 2 + line.G * (d3 - line.C3) / 3;
            }
            if (wanted == TSumsWanted::All) {
                sums.I += line.E * (d3 - line.C3) / 3 + line.G * (d3 * d - line.C4) / 4;
            }
        }
    }
    return sums;
}

} // namespace velmora
