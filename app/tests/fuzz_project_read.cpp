// libFuzzer target: any bytes read as a project file, transferred and saved again.
#include "uProject.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    static const TFormState startup = StartupForm();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    TFormState form = startup;
    ReadProject(bytes, form);
    // Whatever the file held, every list stands within its items.
    for (const TList list : AllLists()) {
        if (form.List(list) < 0 ||
            static_cast<std::size_t>(form.List(list)) >= ListInfo(list).Items.size()) {
            std::abort();
        }
    }
    TInput input;
    SetDefaults(input);
    try {
        UIToInput(form, input);
        if (input.TendonCount < 0 || input.TendonCount > MaxTendons || input.LoadCount < 0 ||
            input.LoadCount > MaxPointLoads) {
            std::abort();
        }
    } catch (const TCellError&) {
    }
    // A save is complete in one go: saving the same controls over its result changes nothing.
    try {
        const std::string saved = WriteProject(bytes, form);
        if (WriteProject(saved, form) != saved) {
            std::abort();
        }
    } catch (const TProjectTextError&) {
    }
    return 0;
}
