// Reading a recording: the calls of one kind, the texts, and the state a call was drawn with.
#pragma once

#include "recording_surface.h"

#include <string>
#include <vector>

namespace velmora {

// A drawing call with the pen, brush and font current when it was made.
struct TDrawnCall {
    TSurfaceCall Call;
    TSurfaceCall Pen;   // last Pen call before it
    TSurfaceCall Brush; // last SolidBrush or ClearBrush call before it
};

inline std::vector<TDrawnCall> Drawn(const TRecordingSurface& surface, TSurfaceCall::TKind kind) {
    std::vector<TDrawnCall> out;
    TSurfaceCall pen;
    TSurfaceCall brush;
    for (const TSurfaceCall& call : surface.Calls) {
        if (call.Kind == TSurfaceCall::Pen) {
            pen = call;
        } else if (call.Kind == TSurfaceCall::SolidBrush || call.Kind == TSurfaceCall::ClearBrush) {
            brush = call;
        } else if (call.Kind == kind) {
            out.push_back({call, pen, brush});
        }
    }
    return out;
}

inline std::vector<TSurfaceCall> Texts(const TRecordingSurface& surface) {
    std::vector<TSurfaceCall> out;
    for (const TSurfaceCall& call : surface.Calls) {
        if (call.Kind == TSurfaceCall::Text) {
            out.push_back(call);
        }
    }
    return out;
}

inline int Width(const TSurfaceCall& text) {
    int w = 0;
    for (const int a : text.Advances) {
        w += a;
    }
    return w;
}

// Texts whose string equals s.
inline std::vector<TSurfaceCall> TextsEqual(const TRecordingSurface& surface,
                                            const std::u16string& s) {
    std::vector<TSurfaceCall> out;
    for (const TSurfaceCall& call : Texts(surface)) {
        if (call.String == s) {
            out.push_back(call);
        }
    }
    return out;
}

} // namespace velmora
