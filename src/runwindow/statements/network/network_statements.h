#pragma once

// The network statements of the run window: RESEAU (the computers of the
// local network, echoes, name look-ups, route traces into a list box and the
// preview web window) and TELECHARGE (downloads into variables, files, text
// boxes, rich-text boxes and pictures).

#include "base/network_servers.h"

#include <cstdint>
#include <functional>
#include <string>

namespace kiv {
class Engine;
}

namespace runwindow {

class StatementHost;

struct NetworkFamily {
    base::NetworkServerNames serverNames;
    std::int16_t serverCount = 0; // LanServerCount
};

// The preview web window RESEAU F opens modally: the address and its place in twips.
struct WebPreviewRequest {
    std::string address;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};
// Set by the application that has the preview window; none: RESEAU F shows nothing.
void setWebPreview(std::function<void(const WebPreviewRequest&)> show);

void registerNetworkStatements(kiv::Engine& engine);

// window is null when the program has no run window; the options that need one then do nothing.
void execReseau(kiv::Engine& engine, StatementHost* host, NetworkFamily& family);
void execTelecharge(kiv::Engine& engine, StatementHost* host);

const std::function<void(const WebPreviewRequest&)>& webPreview();

}
