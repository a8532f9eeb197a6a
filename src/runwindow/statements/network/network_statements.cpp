#include "runwindow/statements/network/network_statements.h"

#include "base/opcodes.h"
#include "kiv/engine/engine.h"
#include "kiv/engine/script_window.h"
#include "runwindow/statements/statement_host.h"

#include <memory>

namespace runwindow {

namespace {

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
    engine.registerStatement(kiv::opcode::RESEAU, [family](kiv::Engine& e) {
        execReseau(e, dynamic_cast<StatementHost*>(e.RunWindow), *family);
    });
    engine.registerStatement(kiv::opcode::TELECHARGE, [](kiv::Engine& e) { execTelecharge(e, dynamic_cast<StatementHost*>(e.RunWindow)); });
    engine.registerRunResource({ {}, [family] { family->serverCount = 0; }, {} });
}

}
