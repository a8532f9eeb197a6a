#pragma once

// The busy animation a tool plays while a stored program starts.

#include "launcher/stored_program_launch.h"

#include <functional>

class QLabel;
class QMovie;

namespace launcher {

// Sets the request's steps so that the animation shows, raised and playing
// from its first frame, once the program has compiled, and stops and hides
// once the run window has loaded. alsoBusy, when given, is told true before
// the animation shows and false before it hides.
void playBusyAnimation(LaunchRequest& request, QLabel& animation, QMovie& movie, std::function<void(bool busy)> alsoBusy = {});

}
