// The engine's headers come before Qt's: they use a namespace named like a Qt keyword.
#include "kiv/engine/engine.h"

#include "runwindow/restricted_stop.h"

#include "common/message_box.h"
#include "common/pending_messages.h"
#include "common/user_messages.h"

namespace runwindow {

void stopScriptNotAllowed(kiv::Engine& engine)
{
    engine.ProgramCounter = 0;
    engine.StopFlag = 1;
    tellScriptNotAllowed();
}

void tellScriptNotAllowed()
{
    // The launchers stop their busy animations themselves once the run window has loaded.
    common::runPendingMessages();
    common::runPendingMessages();
    common::fmsgbox& box = common::fmsgbox::instance();
    box.lemes = common::languageText(notAllowedText);
    box.Show();
}

}
