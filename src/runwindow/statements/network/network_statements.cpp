#include "runwindow/statements/network/network_statements.h"

#include "kiv/engine/engine.h"
#include "runwindow/run_window.h"

#include <memory>

namespace runwindow {

namespace {
constexpr int opcodeTelecharge = 81;
constexpr int opcodeReseau = 133;

std::function<void(const WebPreviewRequest&)>& previewHook()
{
    static std::function<void(const WebPreviewRequest&)> show;
    return show;
}
}

void setWebPreview(std::function<void(const WebPreviewRequest&)> show)
{
    previewHook() = std::move(show);
}

const std::function<void(const WebPreviewRequest&)>& webPreview()
{
    return previewHook();
}

void registerNetworkStatements(kiv::Engine& engine)
{
    const auto family = std::make_shared<NetworkFamily>();
    engine.registerStatement(opcodeReseau, [family](kiv::Engine& e) {
        execReseau(e, dynamic_cast<RunWindow*>(e.RunWindow), *family);
    });
    engine.registerStatement(opcodeTelecharge, [](kiv::Engine& e) { execTelecharge(e, dynamic_cast<RunWindow*>(e.RunWindow)); });
    engine.registerRunResource({ {}, [family] { family->serverCount = 0; }, {} });
}

}
