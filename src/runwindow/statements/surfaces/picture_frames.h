#pragma once

// The run window's 25 picture frames OPicture(0..24) and the sheet as the
// picture targets of the statements: 0..24 a frame, 25 the sheet. Frames
// 0..19 lie on the sheet, frames 20..24 inside the image viewers (20 on the
// fixed layer); all are picture boxes with a persistent image, no border and
// pixel scale, hidden until a statement shows them.

namespace forms {
class PictureBox;
}

namespace runwindow {

class StatementHost;

constexpr int pictureFrameCount = 25;
constexpr int sheetTarget = 25;

// Frame n (0..24), the frames made on first use; nullptr outside 0..24.
forms::PictureBox* pictureFrame(StatementHost& host, int n);
// A frame or, for 25, the sheet; nullptr outside 0..25.
forms::PictureBox* pictureTarget(StatementHost& host, int n);

}
