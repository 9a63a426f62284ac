// "Automatsko dimenzioniranje…": the dialog for the input on screen.
#include "design_dialog.h"
#include "uMain.h"

namespace velmora {

TDesignDialog* TfrmMain::DesignClick() {
    ClearFaultMarks();
    TInput input = FInput;
    try {
        UIToInput(FormState(), input);
    } catch (const TCellError& e) {
        if (e.Place()) {
            ShowFault(*e.Place(), true);
        }
        FPrompts->ShowError(this, e.what());
        return nullptr;
    }
    // Window modal: the grids cannot change under the search, so its counts fit them when
    // applied.
    auto* dialog =
        new TDesignDialog(this, input, [this](const TInput& before, const TInput& design) {
            ApplyDesign(before, design);
        });
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
    return dialog;
}

} // namespace velmora
