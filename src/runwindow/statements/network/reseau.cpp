// RESEAU: the computers of the local network, echoes, reverse look-ups, a
// route trace into a list box, and the preview web window.

#include "runwindow/statements/network/network_statements.h"

#include "kiv/engine/engine.h"
#include "kiv/engine/engine_host.h"
#include "kiv/engine/restricted.h"
#include "kiv/statements/shared/operand_reader.h"
#include "runwindow/control_kind.h"
#include "runwindow/statements/statement_host.h"

#include "base/number_text.h"
#include "base/pinger.h"
#include "base/text.h"
#include "forms/list_box.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace runwindow {

namespace {

constexpr int TwipsPerPixel = 15;
constexpr int TraceHops = 50;

std::string capitalizedName(const std::string& name)
{
    std::string result = base::lowerCase(name);
    if (!result.empty())
        result[0] = base::upperCase(result[0]);
    return result;
}

void traceRoute(kiv::Engine& engine, StatementHost* host, int element, int layer, const std::string& hostName)
{
    if (!host)
        return;
    const int kind = layer == 1 ? kind::List : kind::FList1;
    const auto info = controlKindInfo(kind);
    const int last = host->controlUpperBound(info->arrayName);
    auto* list = dynamic_cast<forms::ListBox*>(host->element(kind, std::clamp(element, 0, last)));
    if (!list)
        return;
    list->clear();
    if (hostName.empty())
        return;
    const kiv::EngineHost* languages = engine.host();
    base::RouteList route;
    route.clear = [list] { list->clear(); };
    route.addAndSelect = [list, host](const std::string& line) {
        list->setListIndex(list->addItem(base::TextView(line)));
        host->pumpMessages();
    };
    route.errorText = languages ? languages->languageText(359) : "Erreur";
    route.timeoutText = languages ? languages->languageText(367) : "Dépassement de délais";
    base::TraceRouteToList(hostName, TraceHops, route);
}

void showPreview(const std::vector<std::int64_t>& place, const std::string& address)
{
    if (!base::lowerCase(address).starts_with("http://") || !webPreview())
        return;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int screenWidth = screen ? screen->geometry().width() * TwipsPerPixel : 800 * TwipsPerPixel;
    const int screenHeight = screen ? screen->geometry().height() * TwipsPerPixel : 600 * TwipsPerPixel;
    WebPreviewRequest request;
    request.address = address;
    request.width = static_cast<int>(std::clamp<std::int64_t>(place[2], 4000, std::max(4000, screenWidth)));
    request.height = static_cast<int>(std::clamp<std::int64_t>(place[3], 1000, std::max(1000, screenHeight)));
    request.left = static_cast<int>(std::clamp<std::int64_t>(place[0], 0, std::max(0, screenWidth - request.width)));
    request.top = static_cast<int>(std::clamp<std::int64_t>(place[1], 0, std::max(0, screenHeight - request.height)));
    webPreview()(request);
}

} // namespace

void execReseau(kiv::Engine& engine, StatementHost* host, NetworkFamily& family)
{
    kiv::StatementOperands in(engine);
    const char option = in.option();
    // Echoes, look-ups, traces and web pages reach the network: a restricted run may not.
    if (option >= 'C' && option <= 'F' && kiv::refusedInRestrictedMode(engine))
        return;
    switch (option) {
    case 'A':
        family.serverCount = base::ListNetworkServers(family.serverNames);
        in.storeNumber(family.serverCount);
        break;
    case 'B': {
        const auto index = in.number();
        const auto target = index ? in.textVariable() : std::nullopt;
        if (!target)
            return;
        std::string name;
        if (family.serverCount >= 1) {
            const auto at = kiv::clampedWhole(*index, 0, family.serverCount - 1);
            name = capitalizedName(family.serverNames[static_cast<std::size_t>(at)]);
        }
        in.storeText(*target, base::TextView(name));
        break;
    }
    case 'C': {
        const auto hostName = in.trimmedText();
        if (!hostName)
            return;
        in.storeNumber(hostName->empty() ? 0 : base::PingHost(hostName->bytes()));
        break;
    }
    case 'D': {
        const auto hostName = in.trimmedText();
        const auto target = hostName ? in.textVariable() : std::nullopt;
        if (!target)
            return;
        in.storeText(*target, base::TextView(hostName->empty() ? std::string {} : base::ReverseLookup(hostName->bytes())));
        break;
    }
    case 'E': {
        const auto element = in.whole(-2147483648LL, 2147483647LL);
        const auto layer = element ? in.whole(0, 1) : std::nullopt;
        const auto hostName = layer ? in.trimmedText() : std::nullopt;
        if (!hostName)
            return;
        traceRoute(engine, host, static_cast<int>(*element), static_cast<int>(*layer), hostName->bytes());
        break;
    }
    case 'F': {
        std::vector<std::int64_t> place;
        for (int i = 0; i < 4; ++i) {
            const auto value = in.whole(-2147483648LL, 2147483647LL);
            if (!value)
                return;
            place.push_back(*value);
        }
        const auto address = in.trimmedText();
        if (!address)
            return;
        if (host)
            host->pumpMessages();
        showPreview(place, address->bytes());
        if (host)
            host->pumpMessages();
        break;
    }
    default:
        break;
    }
}

}
