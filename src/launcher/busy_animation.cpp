#include "launcher/busy_animation.h"

#include "common/pending_messages.h"

#include <QLabel>
#include <QMovie>

namespace launcher {

void playBusyAnimation(LaunchRequest& request, QLabel& animation, QMovie& movie, std::function<void(bool busy)> alsoBusy)
{
    request.starting = [&animation, &movie, alsoBusy] {
        if (alsoBusy)
            alsoBusy(true);
        movie.stop();
        animation.raise();
        animation.show();
        movie.start();
        common::runPendingMessages();
    };
    request.windowLoaded = [&animation, &movie, alsoBusy] {
        if (alsoBusy)
            alsoBusy(false);
        animation.hide();
        movie.stop();
    };
}

}
