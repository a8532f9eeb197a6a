#pragma once

#include <QCoreApplication>

namespace common {

// Lets pending window messages run.
inline void runPendingMessages()
{
    QCoreApplication::processEvents();
}

}
