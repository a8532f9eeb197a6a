#pragma once

// The drive the disc tests address: a name only, every reply comes from a scripted transport.

#include <string>

inline const std::string Drive = "/dev/sr0";
