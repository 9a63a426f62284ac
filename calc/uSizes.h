// The fixed sizes of the calculation's records: the stations along the beam and the rows of its
// tables. Every record is a plain struct of fixed-size arrays of these lengths.
#pragma once

#include <array>

namespace velmora {

// Station i lies at i·L/40 from the left bearing axis: 0 the left support, 20 midspan, 40 the
// right support.
constexpr int StationCount = 41;
constexpr int MidStation = 20;

constexpr int MaxTendons = 8;    // rows of the tendon table (cables or strand layers)
constexpr int MaxPointLoads = 6; // rows of the point-load table
constexpr int MaxLayers = 3;     // layers of the cross-section: flange, haunch, web
constexpr int MaxChecks = 40;    // room in the checks table

// One value per station.
using TStationArray = std::array<double, StationCount>;

} // namespace velmora
