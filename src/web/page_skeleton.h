#pragma once

// The text of every page made from nothing: eight lines joined by CR LF.

#include <string>

namespace web {

std::string pageSkeleton();

}
