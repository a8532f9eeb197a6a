#pragma once

// The vector registers' state at the start of the engine's float work.
//
// On x86-64, code built for AVX that leaves the upper halves of the 256-bit registers in
// use when it returns (Qt 6.4's memory fill, under QImage::fill and QPainter's solid spans,
// takes its value in a ymm register and so returns without VZEROUPPER) makes every SSE
// instruction after it wait on those halves: the render's transforms, cull and lighting,
// plain SSE, ran three to four times slower after the picture was cleared. VZEROUPPER
// ends that state; it changes no value the program holds between calls.

namespace render3d {

// VZEROUPPER on x86-64 processors with AVX; nothing elsewhere.
void ClearUpperVectorState();

}
